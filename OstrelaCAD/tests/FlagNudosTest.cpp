// Showing the network nodes numbers them first when the drawing has none yet.
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {
namespace {

using FlagNudosTest = EngineTest;

TEST_F(FlagNudosTest, ShowingTheNodesBuildsThemOnce) {
  sgOnNewDocument();
  CCapa* red = motor->NuevaCapa("red", kCFlagCalculo);
  const double a[] = {0, 0, 0, 5, 0, 0}, b[] = {5, 0, 0, 5, 5, 0};
  motor->AnadeEntidad(new CLinea(CLinea::PuntosXYZ{a, 2}, nullptr, 0), red);
  motor->AnadeEntidad(new CLinea(CLinea::PuntosXYZ{b, 2}, nullptr, 0), red);
  ASSERT_TRUE(motor->m_nudos.empty());
  view->Limpia();
  sgModificaGFlag(cad::kGFlagNodes, 1);
  EXPECT_FALSE(motor->m_nudos.empty());
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);
  const CNudo* primero = motor->m_nudos.front().get();
  sgModificaGFlag(cad::kGFlagNodes, 0);
  sgModificaGFlag(cad::kGFlagNodes, 1);
  EXPECT_EQ(motor->m_nudos.front().get(), primero);  // kept, not searched again
}

}  // namespace
}  // namespace cadtest

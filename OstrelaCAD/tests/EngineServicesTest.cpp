// Shared services of the engine: message boxes over the host frame, the one-dialog rule and the
// change of draw properties of the selection or the current ones.
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/EntidadPrueba.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/MessageBox.h"

namespace cadtest {
namespace {

using EngineServicesTest = EngineTest;

TEST_F(EngineServicesTest, MessageBoxesNeedTheFrameAndCarryTheLibrarysCaption) {
  kv::MessageBoxScript script;
  script.Answer(IDYES).Answer(IDNO).Answer(IDOK);
  EXPECT_EQ(motor->PreguntaSiNo("¿Seguro?"), 1);
  EXPECT_EQ(motor->PreguntaSiNo("¿Seguro?"), 0);
  cad::ExportacionSinResultado([&] { motor->MuestraMensaje(cad::IDS_LISTO, MB_ICONINFORMATION); });
  ASSERT_EQ(script.Boxes().size(), 3u);
  EXPECT_EQ(script.Boxes()[0].owner, frame->GetSafeHwnd());
  EXPECT_EQ(script.Boxes()[0].type, MB_ICONQUESTION | MB_YESNO);
  EXPECT_EQ(script.Boxes()[2].text, "Listo");
  EXPECT_EQ(script.Boxes()[2].caption, "OstrelaCAD");

  motor->m_hWndFrame = nullptr;
  EXPECT_EQ(motor->PreguntaSiNo("¿Seguro?"), 0);  // nobody is asked
  EXPECT_EQ(script.Boxes().size(), 3u);
}

TEST_F(EngineServicesTest, OneEngineDialogAtATime) {
  CTestHost primero, segundo;
  EXPECT_TRUE(motor->EntraDialogo(&primero));
  EXPECT_FALSE(motor->EntraDialogo(&segundo));
  EXPECT_EQ(GetFocus(), primero.GetSafeHwnd());
  motor->SaleDialogo();
  EXPECT_TRUE(motor->EntraDialogo(&segundo));
  motor->SaleDialogo();
}

TEST_F(EngineServicesTest, DrawPropertyChangeOfTheSelectionIsOneOperation) {
  motor->CambiaPropiedadDibujo(3, 1);  // nothing selected: the current properties take it
  EXPECT_EQ(motor->m_propiedadesActuales.colorLinea, 3);
  EXPECT_TRUE(view->Privados().empty());

  sgDeleteContents();
  sgOnNewDocument();
  auto* a = new CEntidadPrueba(kTipoLinea, 0, 1, 1, 0);
  auto* b = new CEntidadPrueba(kTipoLinea, 0, 1, 1, 0);
  motor->AnadeEntidad(a);
  motor->AnadeEntidad(b);
  motor->m_seleccion = {a, b};
  view->Limpia();
  motor->CambiaPropiedadDibujo(5, 4 | 1);
  EXPECT_EQ(a->m_props, (tagLOGDRAWPROP{5, 256, 5, 256}));
  EXPECT_EQ(b->m_props.colorRelleno, 5);
  const auto privados = view->Privados();
  ASSERT_EQ(privados.size(), 3u);
  EXPECT_EQ(privados[0].message, cad::kMsgOperationStarts);
  EXPECT_EQ(privados[0].wParam, 10003u);  // the fill colour is the highest property named
  EXPECT_EQ(privados[0].lParam, 5);
  EXPECT_EQ(privados[1].message, cad::kMsgDrawingModified);
  EXPECT_EQ(privados[2].message, cad::kMsgOperationDone);
  EXPECT_EQ(motor->m_propiedadesActuales.colorRelleno, 256);  // the current ones stay
  motor->m_seleccion.clear();
}

}  // namespace
}  // namespace cadtest

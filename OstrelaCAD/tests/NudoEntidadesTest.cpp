// Connection nodes made into drawing entities: a filled circle and the node's number per node, on
// the chosen layer, leaving the current layer and fill style as they were.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {
namespace {

using NudoEntidadesTest = EngineTest;

TEST_F(NudoEntidadesTest, EveryNodeBecomesAFilledCircleAndItsNumberOnTheLayer) {
  CCapa* actual = motor->NuevaCapa("0", kCFlagActual);
  // The current layer is not the target, so the checks after the conversion can tell whether the
  // function switched back.
  motor->AsignaCapaActual(actual);
  CCapa* nudos = motor->NuevaCapa("Nudos", 0);
  // 5e-7 apart: one node; 2e-6 apart: two.
  const double a[3] = {10, 20, 0}, b[3] = {10 + 5e-7, 20 + 5e-7, 5e-7}, c[3] = {10 + 2e-6, 20, 0};
  const CNudo* na = motor->BuscaOCreaNudo(a);
  EXPECT_EQ(motor->BuscaOCreaNudo(b), na);
  const CNudo* nc = motor->BuscaOCreaNudo(c);
  ASSERT_NE(nc, na);
  ASSERT_EQ(motor->m_nudos.size(), 2u);
  // Fill style 0 with fill colour 3: the circles must be given style 1 yet keep this colour, and
  // the texts must have style 0.
  sgSetCurrentDrawProperties(7, 0, 3, 0);

  // An unknown layer id gives 0 and adds nothing. Trying it first means that the four entities
  // counted later all come from the one valid call.
  EXPECT_EQ(sgConvierteNudosEnEntidades(nudos->m_id + 100, 4), 0);
  EXPECT_EQ(nudos->m_entidades.GetCount(), 0);
  ASSERT_EQ(sgConvierteNudosEnEntidades(nudos->m_id, 4), 1);

  EXPECT_EQ(motor->m_capaActual, actual);
  EXPECT_EQ(motor->m_propiedadesActuales.estiloRelleno, 0);
  EXPECT_EQ(actual->m_entidades.GetCount(), 0);
  std::vector<CEntidad*> hechas;
  for (POSITION pos = nudos->m_entidades.GetHeadPosition(); pos;) hechas.push_back(nudos->m_entidades.GetNext(pos));
  ASSERT_EQ(hechas.size(), 4u);
  // Entities go in as circle and text for each node, in the order the nodes were created, so node
  // i owns positions 2i and 2i + 1.
  const CNudo* orden[2] = {na, nc};
  for (int i = 0; i < 2; ++i) {
    auto* circulo = dynamic_cast<CCurva*>(hechas[2 * i]);
    auto* texto = dynamic_cast<CTexto*>(hechas[2 * i + 1]);
    ASSERT_NE(circulo, nullptr);
    ASSERT_NE(texto, nullptr);
    // With a text height of 4 the radius is 1, and the number starts 1 to the right of the centre
    // and 1 below it: the node at (10, 20) has its text at (11, 19).
    EXPECT_DOUBLE_EQ(circulo->m_radio, 1);
    EXPECT_DOUBLE_EQ(circulo->m_centro.x, orden[i]->m_x);
    EXPECT_EQ(circulo->m_props.estiloRelleno, 1);
    EXPECT_EQ(circulo->m_props.colorRelleno, 3);
    EXPECT_DOUBLE_EQ(texto->m_altura, 4);
    EXPECT_DOUBLE_EQ(texto->m_insercion.x, orden[i]->m_x + 1);
    EXPECT_DOUBLE_EQ(texto->m_insercion.y, orden[i]->m_y - 1);
    EXPECT_EQ(texto->m_angulo, 0);
    CString numero;
    numero.Format("%ld", long(orden[i]->m_numero));
    EXPECT_STREQ(texto->m_texto.GetString(), numero.GetString());
    EXPECT_EQ(texto->m_props.estiloRelleno, 0);
  }
}

TEST_F(NudoEntidadesTest, AFailureWhilePlacingTheTextsLeavesLayerAndFillAsTheyWere) {
  CCapa* actual = motor->NuevaCapa("0", kCFlagActual);
  motor->AsignaCapaActual(actual);
  CCapa* nudos = motor->NuevaCapa("Nudos", 0);
  const double a[3] = {1, 2, 0};
  motor->BuscaOCreaNudo(a);
  sgSetCurrentDrawProperties(7, 0, 3, 0);
  // The host fails on the second entity added: the node's number.
  int anadidas = 0;
  // The first entity message is the circle's, so throwing at the second interrupts the conversion
  // while the layer and fill style may still be changed. Other messages get 0.
  view->m_manejador = [&](UINT message, WPARAM, LPARAM) -> LRESULT {
    if (message == cad::kMsgEntityAdded && ++anadidas == 2) throw std::runtime_error("host failure");
    return 0;
  };
  EXPECT_THROW(sgConvierteNudosEnEntidades(nudos->m_id, 4), std::runtime_error);
  // The handler refers to a local counter, so it is removed before the test ends.
  view->m_manejador = nullptr;
  EXPECT_EQ(motor->m_capaActual, actual);
  // The pointer and the flags both record the current layer, and both have to be restored.
  EXPECT_TRUE(actual->m_flags & kCFlagActual);
  EXPECT_FALSE(nudos->m_flags & kCFlagActual);
  EXPECT_EQ(motor->m_propiedadesActuales.estiloRelleno, 0);
}

}  // namespace
}  // namespace cadtest

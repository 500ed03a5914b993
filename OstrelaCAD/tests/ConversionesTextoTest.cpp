// The property bar's conversions: a multiline text becomes a leader and back, keeping the id and
// the place in the layer, as one operation for the host; without a style nothing changes.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "OstrelaCAD/Entities/Puntero.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {

// Draws texts and leaders through the sg calls, selects one entity and runs a conversion, which
// works on that selection. A conversion leaves an object of another class under the same id, so
// the cases look the entity up again instead of keeping a pointer. The fixture's view records what
// the host is told.
class ConversionesTexto : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sgOnNewDocument();
  }
  DWORD MTexto(double x, double y, const char* texto, double altura = 0.5) {
    const double punto[3] = {x, y, 0};
    return sgMTexto(punto, 0.0, 0, 8, texto, altura, 0.0, "Arial", 0, nullptr, 0);
  }
  void SoloSeleccionada(DWORD id) {
    sgAnularSeleccion();
    sgSeleccionaEntidad(id, 1, 0);
  }
  int PosicionEnCapa(DWORD id) {
    // The id must exist, since the entity is used unchecked. GetNext returns the current element
    // and moves pos on, so i is the zero-based index of the element being compared.
    const CEntidad* e = motor->BuscaEntidad(id);
    int i = 0;
    for (POSITION pos = e->m_capa->m_entidades.GetHeadPosition(); pos; ++i)
      if (e->m_capa->m_entidades.GetNext(pos) == e) return i;
    return -1;
  }
};

TEST_F(ConversionesTexto, ATextBecomesALeaderWithItsIdPlaceAndTextAndBack) {
  sgLinea(0, 0, 1, 1);
  const DWORD id = MTexto(2, 3, "Válvula");
  sgLinea(5, 5, 6, 6);
  SoloSeleccionada(id);
  view->Limpia();
  ASSERT_EQ(motor->ConvierteEnPuntero(), 1);
  auto* puntero = dynamic_cast<CPuntero*>(motor->BuscaEntidad(id));
  ASSERT_NE(puntero, nullptr);
  EXPECT_EQ(puntero->m_texto, "Válvula");
  // The text was drawn between two lines, so it holds index 1; a replacement added at the end of
  // the list would give 2.
  EXPECT_EQ(PosicionEnCapa(id), 1);
  const double h = motor->m_estilosAcotacion.pEstiloActual->dAlturaTexto;
  EXPECT_NEAR(puntero->DamePuntoTexto().x - puntero->DamePuntoFlecha().x, 2 * h, 1e-9);
  const auto hechas = view->De(cad::kMsgOperationDone);
  ASSERT_EQ(hechas.size(), 1u);
  EXPECT_EQ(hechas[0].wParam, WPARAM(cad::kOpEntityEdit));
  EXPECT_EQ(hechas[0].lParam, LPARAM(id));
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);

  // Nothing is selected again here, so this passes only if the first conversion left the leader
  // selected.
  ASSERT_EQ(motor->ConvierteEnTextoMultilinea(), 1);
  auto* texto = dynamic_cast<CMTexto*>(motor->BuscaEntidad(id));
  ASSERT_NE(texto, nullptr);
  EXPECT_EQ(texto->m_texto, "Válvula");
  EXPECT_EQ(PosicionEnCapa(id), 1);
  EXPECT_EQ(motor->m_seleccion.front(), texto);
}

TEST_F(ConversionesTexto, ANewTextTakesTheFontOfTheNearestTextOfItsLayer) {
  MTexto(0, 0, "lejos", 2.0);
  MTexto(10, 10, "cerca", 0.75);
  const DWORD puntero = sgPuntero(9, 9, 10, 10, "nota", motor->m_estilosAcotacion.DameIdActual());
  SoloSeleccionada(puntero);
  ASSERT_EQ(motor->ConvierteEnTextoMultilinea(), 1);
  // From (9, 9) the text at (10, 10) is about 1.41 away and the one at (0, 0) about 12.7, so the
  // height is 0.75 and not 2.0.
  EXPECT_DOUBLE_EQ(static_cast<CMTexto*>(motor->BuscaEntidad(puntero))->m_altura, 0.75);
}

TEST_F(ConversionesTexto, WithoutALeaderNearAndWithoutAStyleNothingChanges) {
  const DWORD id = MTexto(2, 3, "texto");
  SoloSeleccionada(id);
  // The text stays selected, so the missing style is what stops the conversion.
  motor->m_estilosAcotacion.pEstiloActual = nullptr;
  view->Limpia();
  EXPECT_EQ(motor->ConvierteEnPuntero(), 0);
  EXPECT_NE(dynamic_cast<CMTexto*>(motor->BuscaEntidad(id)), nullptr);
  EXPECT_TRUE(view->Privados().empty());
  EXPECT_EQ(motor->ConvierteEnTextoMultilinea(), 0) << "not a leader";
  sgAnularSeleccion();
  EXPECT_EQ(motor->ConvierteEnPuntero(), 0);
}

}  // namespace cadtest

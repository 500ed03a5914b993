// Hyperlinks: setting and reading one, stepping through the entities that share a "#" link,
// following from lines and circles, the drawing's list of links, and the line spacing of texts.
#include <gtest/gtest.h>

#include <cstring>

#include "OstrelaCAD/Engine/Action.h"
#include "OstrelaCAD/Engine/Zoom.h"
#include "OstrelaCAD/Entities/Interlineado.h"
#include "OstrelaCAD/tests/HerrVistaFixture.h"

namespace cadtest {

class Hipervinculos : public VistaHerramientasTest {
 protected:
  // The new document comes after the base set-up, so the view is prepared again and the messages
  // of both steps are dropped.
  void SetUp() override {
    VistaHerramientasTest::SetUp();
    sgOnNewDocument();
    VistaInicial(RectanguloMundo{0, 6, 8, 0});
    OlvidaMensajes();
  }
  // Draws a line half a unit long at y = 1 and gives it the link. The x positions keep the lines
  // of a test apart.
  DWORD Con(const char* enlace, double x) {
    const DWORD id = sgLinea(x, 1, x + 0.5, 1);
    sgSetHipervinculo(id, enlace);
    return id;
  }
  void SoloSeleccionada(DWORD id) {
    sgAnularSeleccion();
    sgSeleccionaEntidad(id, 1, 0);
  }
  // Gives 0 unless exactly one entity is selected, so comparing with an id also checks that
  // nothing else is selected.
  DWORD Seleccionada() const { return motor->m_seleccion.size() == 1 ? motor->m_seleccion[0]->m_id : 0; }
};

TEST_F(Hipervinculos, SteppingThroughASharedInternalLinkWrapsAround) {
  const DWORD a = Con("#x", 1), b = Con("#x", 2), c = Con("#x", 3);
  Con("#X", 4);  // another link: the case differs
  // Starting in the middle shows both the order and the wrap: from b to c, then past the end to a,
  // then back to b. The "#X" line is never visited.
  SoloSeleccionada(b);
  EXPECT_EQ(sgSeguirHipervinculo(), 1);
  EXPECT_EQ(Seleccionada(), c);
  EXPECT_EQ(sgSeguirHipervinculo(), 1);
  EXPECT_EQ(Seleccionada(), a);
  EXPECT_EQ(sgSeguirHipervinculo(), 1);
  EXPECT_EQ(Seleccionada(), b);
}

TEST_F(Hipervinculos, ALinkCarriedByOneEntityShowsItAgainAndCaseKeepsLinksApart) {
  const DWORD solo = Con("#solo", 1);
  const DWORD mayusculas = Con("#SOLO", 2);
  SoloSeleccionada(solo);
  // The only carrier is also the starting point, so the step comes back to it and still answers 1.
  EXPECT_EQ(sgSeguirHipervinculo(), 1);
  EXPECT_EQ(Seleccionada(), solo);
  EXPECT_EQ(motor->SigueHipervinculo("#SOLO"), 1);
  EXPECT_EQ(Seleccionada(), mayusculas);
  // Differs in case from both links present, so no entity matches and the answer is 0.
  EXPECT_EQ(motor->SigueHipervinculo("#Solo"), 0);
}

TEST_F(Hipervinculos, AnotherToolShowsWithoutTouchingTheSelection) {
  const DWORD a = Con("#x", 1);
  Con("#x", 2);
  SoloSeleccionada(a);
  // With the line tool current the call still answers 1, but the selection stays on a instead of
  // moving to the other carrier.
  Actual(kHerrLinea);
  EXPECT_EQ(sgSeguirHipervinculo(), 1);
  EXPECT_EQ(Seleccionada(), a);
}

TEST_F(Hipervinculos, WithoutALinkALineLeadsToItsFarEndAndACircleStays) {
  EXPECT_EQ(sgSeguirHipervinculo(), 0) << "nothing selected";
  // The line ends at x = 30, well outside the view of x from 0 to 8, so going to the far end must
  // move the view.
  const DWORD linea = sgLinea(1, 1, 30, 1);
  SoloSeleccionada(linea);
  // A copy, so that it keeps the old limits after the zoom changes.
  const RectanguloMundo antes = motor->ZoomActual()->m_visible;
  EXPECT_EQ(sgSeguirHipervinculo(), 1);
  EXPECT_GT(motor->ZoomActual()->m_visible.xmin, antes.xmin) << "the view went to x = 30";
  const DWORD circulo = sgCirculo(2, 2, 1);
  SoloSeleccionada(circulo);
  const RectanguloMundo quieta = motor->ZoomActual()->m_visible;
  EXPECT_EQ(sgSeguirHipervinculo(), 1);
  EXPECT_EQ(motor->ZoomActual()->m_visible.xmin, quieta.xmin);
  // This differs from the result of following: the circle answers 0 here although following it
  // gave 1. The line answers 1 without carrying a link, since it has an end to go to.
  EXPECT_EQ(motor->SeleccionTieneHipervinculo(), 0);
  SoloSeleccionada(linea);
  EXPECT_EQ(motor->SeleccionTieneHipervinculo(), 1);
}

TEST_F(Hipervinculos, SettingTheSameLinkFilesNothingAndBuffersAreCutWithoutTerminator) {
  const DWORD id = Con("abcdefgh", 1);
  // An open action is needed to count the copies filed for undo. Setting the same text returns 0
  // and files none; the change to "abc" further down files one.
  sgCreateAction(77);
  EXPECT_EQ(sgSetHipervinculo(id, "abcdefgh"), 0);
  EXPECT_EQ(motor->m_acciones.m_abierta->NumeroCopias(CAction::kModificada), 0);
  EXPECT_EQ(sgSetHipervinculo(999, "x"), 0);
  // One byte longer than the size passed, so the sixth byte shows whether the call writes past its
  // limit of 5.
  char buffer[6];
  std::memset(buffer, '*', sizeof buffer);
  EXPECT_EQ(sgGetHipervinculo(id, buffer, 5), 1);
  // Eight characters are cut to five and no terminator is added, so a caller cannot treat a full
  // buffer as a string.
  EXPECT_EQ(std::memcmp(buffer, "abcde*", 6), 0);
  EXPECT_EQ(sgSetHipervinculo(id, "abc"), 1);
  EXPECT_EQ(motor->m_acciones.m_abierta->NumeroCopias(CAction::kModificada), 1);
  sgEndAction(77);
  EXPECT_EQ(sgGetHipervinculo(id, buffer, 5), 1);
  // A shorter link is padded with zeros up to the size given: "abc" and two zeros overwrite the
  // earlier "abcde", and the sixth byte stays.
  EXPECT_EQ(std::memcmp(buffer, "abc\0\0*", 6), 0);
  std::memset(buffer, '*', sizeof buffer);
  // An unknown id returns 0 and leaves the buffer as it was.
  EXPECT_EQ(sgGetHipervinculo(999, buffer, 5), 0);
  EXPECT_EQ(buffer[0], '*');
}

TEST_F(Hipervinculos, TheListHoldsEachVisibleLinkOnceInOrder) {
  Con("b", 1);
  Con("B", 2);
  Con("a", 3);
  Con("b", 4);
  CCapa* oculta = motor->NuevaCapa("Oculta", kCFlagOculta);
  const DWORD escondida = sgLinea(0, 0, 1, 1);
  motor->BuscaEntidad(escondida)->CambiarCapa(*motor, oculta, 0);
  // The digit sorts before every letter used here, so if the hidden layer were counted this link
  // would come first in the list.
  sgSetHipervinculo(escondida, "0oculto");
  std::vector<CString> lista;
  ASSERT_EQ(motor->DameHipervinculos(lista), 1);
  // Four visible links give three entries because "b" occurs twice. The order is by character
  // code, so the capital "B" comes before "a".
  ASSERT_EQ(lista.size(), 3u);
  EXPECT_EQ(lista[0], "B");
  EXPECT_EQ(lista[1], "a");
  EXPECT_EQ(lista[2], "b");
}

TEST_F(Hipervinculos, LineSpacingPlacesTextsBelowAndAbove) {
  // Both start at -1 so that the values checked must have been written by the call.
  double factor = -1, suma = -1;
  sgGetInterlineado(&factor, &suma);
  EXPECT_DOUBLE_EQ(factor, 0.2);
  EXPECT_DOUBLE_EQ(suma, 0.0);
  CTexto texto("abc", {0, 0, 0, 1}, 0, 1, 0, "Arial", false, false, false, false, nullptr, 0);
  const double bajo = texto.m_puntos[cad::kInfIzq].y, alto = texto.m_puntos[cad::kSupIzq].y;
  struct Caso {
    // The gap is the factor times the height of 2, plus the added amount: 0.2 * 2 + 0 = 0.4 and
    // 0.5 * 2 + 1 = 2. Above the text the height itself is added, giving 2.4 and 4.
    double factor, suma, debajo, encima;
  } const casos[] = {{0.2, 0.0, 0.4, 2.4}, {0.5, 1.0, 2.0, 4.0}};
  for (const Caso& c : casos) {
    sgSetInterlineado(c.factor, c.suma);
    double angulo, punto[4];
    int alineacion = 0;
    ASSERT_EQ(texto.PosicionTexto(angulo, punto, alineacion, 2, 3), 1);
    EXPECT_NEAR(bajo - punto[1], c.debajo, 1e-9) << c.factor;
    ASSERT_EQ(texto.PosicionTexto(angulo, punto, alineacion, 2, 6), 1);
    EXPECT_NEAR(punto[1] - alto, c.encima, 1e-9) << c.factor;
  }
  // Puts back the spacing read at the start, so that nothing run later finds the changed values.
  sgSetInterlineado(0.2, 0.0);
}

}  // namespace cadtest

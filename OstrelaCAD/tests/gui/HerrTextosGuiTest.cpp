// The text, label, multiline text and leader tools through real clicks on the host's view: the
// property sheet on the preview at the start, the refusals of an empty or unreadably small text,
// the continuous run without the sheet, the multiline text's width and angle from its two clicks.
#include <cmath>

#include "OstrelaCAD/Engine/ComandosHerramienta.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Etiqueta.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "OstrelaCAD/Entities/Puntero.h"
#include "OstrelaCAD/Tools/HerrEtiqueta.h"
#include "OstrelaCAD/Tools/HerrMTexto.h"
#include "OstrelaCAD/Tools/HerrPuntero.h"
#include "OstrelaCAD/tests/gui/HerrEdicionFixture.h"
#include "OstrelaCAD/tests/gui/HojaPrevia.h"

namespace {

using cadtest::IniciaConHoja;

// Sent as a tool command in the label test, which then expects an angle of pi / 2.
constexpr UINT kNoventaGrados = 40015;

// The previews, the continuous flag and the ortho flag hold their values after a test body ends,
// so TearDown puts back what these tests change. The tests set the preview's text directly, and a
// confirmed sheet or a direct start then works with that text.
class HerrTextosGuiTest : public cadtest::HerrEdicionFixture {
 protected:
  HerrTextosGuiTest() : HerrEdicionFixture("Kelvora - textos") {}
  void TearDown() override {
    CHerr::Comun().continua = false;
    sgModificaGFlag(cad::kGFlagOrtho, 0);
    // These three tools share the CHerrTexto base and can be cleared in one loop. The leader tool
    // has a class and preview of its own, hence the separate line below.
    for (int herramienta : {kHerrTexto, kHerrEtiqueta, kHerrMTexto}) Previa(herramienta).AsignarTexto("");
    Puntero().DamePrevia().AsignarTexto("");
    HerrEdicionFixture::TearDown();
  }
  // The id must be that of a tool derived from CHerrTexto, since the cast result is dereferenced
  // unchecked. The leader goes through Puntero() instead.
  static CHerrTexto& Herramienta(int id) { return *dynamic_cast<CHerrTexto*>(motor().BuscaHerramienta(id)); }
  static CTexto& Previa(int id) { return Herramienta(id).DamePrevia(); }
  static CHerrPuntero& Puntero() { return *dynamic_cast<CHerrPuntero*>(motor().BuscaHerramienta(kHerrPuntero)); }
  // A finished placement leaves the new entity selected, so the tests find it as the first of the
  // selection. With an empty selection at(0) throws, which ends the test as a failure.
  static const CTexto& Colocado() { return *dynamic_cast<const CTexto*>(motor().m_seleccion.at(0)); }
  // DameTexto fills a string it is given; returning it by value lets the tests compare in one
  // expression.
  static CString TextoDe(const CTexto& t) {
    CString texto;
    t.DameTexto(texto);
    return texto;
  }
};

TEST_F(HerrTextosGuiTest, AnEmptyTextIsRefusedWith10245AndACancelledSheetGivesThePointer) {
  // The 1 comes back although the tool is refused, so it does not tell that the tool started; the
  // check that the tool is not current does.
  EXPECT_EQ(IniciaConHoja(kHerrTexto, PSBTN_OK), 1);
  ASSERT_EQ(m_cajas.textos.size(), 1u);
  EXPECT_STREQ(m_cajas.textos[0], "No ha escrito el texto correspondiente a la entidad. Imposible seguir.");
  EXPECT_EQ(sgEsHerramientaActual(kHerrTexto), 0);
  Previa(kHerrTexto).AsignarTexto("Sala");
  EXPECT_EQ(IniciaConHoja(kHerrTexto, PSBTN_CANCEL), 1);
  // Still the one box of the first start: cancelling shows no message.
  EXPECT_EQ(m_cajas.textos.size(), 1u);
  EXPECT_EQ(sgEsHerramientaActual(kHerrTexto), 0);
}

TEST_F(HerrTextosGuiTest, AHeightOfHalfALogicalUnitIsAcceptedAndJustBelowItRefusedWith10246) {
  CTexto& previa = Previa(kHerrTexto);
  previa.AsignarTexto("Sala");
  // World heights times m_escala give logical units, the measure in which the limit of 0.5
  // applies.
  const double k = motor().m_escala;
  double media = 0.5 / k;
  // The division may round down, so that media * k lands just under 0.5 and would be refused. One
  // step to the next double, upwards while media is below 1, brings it to the limit again.
  if (media * k < 0.5) media = std::nextafter(media, 1.0);
  previa.m_altura = 0.49 / k;
  // Started on the engine directly, not through the helper that answers the sheet, so the
  // preview's height is what gets judged.
  motor().SeleccionaHerramienta(kHerrTexto, 0, 1);
  ASSERT_EQ(m_cajas.textos.size(), 1u);
  EXPECT_TRUE(m_cajas.textos[0].Find("muy pequeña") >= 0);
  EXPECT_EQ(sgEsHerramientaActual(kHerrTexto), 0);
  previa.m_altura = media;
  motor().SeleccionaHerramienta(kHerrTexto, 0, 1);
  // The count stays at 1, so the accepted height raised no box of its own.
  EXPECT_EQ(m_cajas.textos.size(), 1u);
  EXPECT_EQ(sgEsHerramientaActual(kHerrTexto), 1);
}

TEST_F(HerrTextosGuiTest, AContinuousRunPlacesTheSameTextAgainWithoutTheSheetOnTheLayerCurrentAtStart) {
  const auto antes = Dibujo();
  Previa(kHerrTexto).AsignarTexto("Compresor 1");
  EXPECT_EQ(IniciaConHoja(kHerrTexto, PSBTN_OK), 1);
  ASSERT_EQ(sgEsHerramientaActual(kHerrTexto), 1);
  // Set after the sheet has been confirmed. From here a finished text leaves the tool active, and
  // the clicks at (4, 6) and (4, 9) place another one without a new start.
  CHerr::Comun().continua = true;
  // Kept before the current layer changes, to compare both texts with it.
  CCapa* inicial = motor().m_capaActual;
  Mueve(4, 4);
  Captura("cad_texto_paso0.png");
  Clic(4, 4);
  // The trace is photographed with the cursor at (8, 8), but the angle comes from the click at (8,
  // 4): from (4, 4) that is dx 4, dy 0, so angle 0.
  Mueve(8, 8);
  Captura("cad_texto_paso1.png");
  Clic(8, 4);
  EXPECT_EQ(TextoDe(Colocado()), "Compresor 1");
  EXPECT_EQ(Colocado().m_angulo, 0);
  EXPECT_EQ(Colocado().m_insercion.x, 4);
  EXPECT_EQ(Colocado().m_capa, inicial);
  // Another layer made current meanwhile: the text still goes to the one of the start.
  sgNuevaCapa("Rotulos", 0, nullptr);
  ASSERT_EQ(motor().AsignaCapaActualPorNombre("Rotulos"), 1);
  // Without a real change of layer the later check on m_capa would pass for nothing.
  ASSERT_NE(motor().m_capaActual, inicial);
  // Taken between the two placements: one undo must take away the second text and leave the first.
  const auto antesDelSegundo = Dibujo();
  Clic(4, 6);
  // From (4, 6) to (4, 9) is dx 0, dy 3, a quarter turn.
  Clic(4, 9);
  EXPECT_EQ(TextoDe(Colocado()), "Compresor 1");
  EXPECT_NEAR(Colocado().m_angulo, M_PI / 2, 1e-12);
  EXPECT_EQ(Colocado().m_capa, inicial);
  const auto despues = Dibujo();
  ASSERT_EQ(despues.size(), antes.size() + 2);
  DeshaceYRehace(antesDelSegundo);
  EXPECT_EQ(Dibujo(), despues);
}

TEST_F(HerrTextosGuiTest, TheHostsLabelIsPlacedAtTheStepOneMenusAngle) {
  const auto antes = Dibujo();
  // Text and height come from the host's call, so no sheet has to be answered and the tool is
  // current at once.
  sgEtiqueta("Secador", 0.5);
  ASSERT_EQ(sgEsHerramientaActual(kHerrEtiqueta), 1);
  Mueve(6, 6);
  Captura("cad_etiqueta_rastro.png");
  // One click fixes the place; the label is not finished until an angle is chosen, here by the
  // command on the next line, given straight to the engine without opening a menu.
  Clic(6, 6);
  ASSERT_TRUE(cad::EjecutaComandoHerramienta(motor(), kNoventaGrados));
  const auto* etiqueta = dynamic_cast<const CEtiqueta*>(&Colocado());
  ASSERT_NE(etiqueta, nullptr);
  EXPECT_EQ(TextoDe(*etiqueta), "Secador");
  EXPECT_EQ(etiqueta->m_altura, 0.5);
  EXPECT_NEAR(etiqueta->m_angulo, M_PI / 2, 1e-12);
  Captura("cad_etiqueta.png");
  DeshaceYRehace(antes);
}

TEST_F(HerrTextosGuiTest, AMultilineTextTakesItsWidthAndAngleFromTheTwoClicks) {
  const auto antes = Dibujo();
  Previa(kHerrMTexto).AsignarTexto("Compresor de tornillo con secador");
  motor().SeleccionaHerramienta(kHerrMTexto, 0, 1);
  Mueve(1, 1);
  Captura("cad_mtexto_paso0.png");
  Clic(1, 1);
  EXPECT_EQ(UltimoMensaje(), 3001u);
  Mueve(4, 5);
  Captura("cad_mtexto_paso1.png");
  // From (1, 1) to (4, 5) is dx 3, dy 4: a width of 5 and an angle of atan2(4, 3), about 53.13
  // degrees.
  Clic(4, 5);
  const auto* texto = dynamic_cast<const CMTexto*>(&Colocado());
  ASSERT_NE(texto, nullptr);
  EXPECT_NEAR(texto->DameAncho(), 5, 1e-12);
  EXPECT_NEAR(texto->m_angulo, std::atan2(4, 3), 1e-12);
  EXPECT_EQ(TextoDe(*texto), "Compresor de tornillo con secador");
  DeshaceYRehace(antes);
}

TEST_F(HerrTextosGuiTest, AMultilineTextOverOnePlanPointIsAsWideAsTheHeightDifferenceAtAngle0) {
  Previa(kHerrMTexto).AsignarTexto("Bajante");
  motor().SeleccionaHerramienta(kHerrMTexto, 0, 1);
  Clic(1, 1);
  // After one click the base point stands in m_puntos[1]. Raising it by hand leaves dx and dy at 0
  // on the second click, so the length is 2 from z alone, and with no direction in plan the angle
  // must be exactly 0.
  Herramienta(kHerrMTexto).m_puntos[1].z = 2;  // the first point 2 above the plane of the second
  Clic(1, 1);
  const auto* texto = dynamic_cast<const CMTexto*>(&Colocado());
  ASSERT_NE(texto, nullptr);
  EXPECT_NEAR(texto->DameAncho(), 2, 1e-12);
  EXPECT_EQ(texto->m_angulo, 0);
}

TEST_F(HerrTextosGuiTest, WithOrthoAMultilineTextLiesAlongAGridAxis) {
  // With snap on, the 5.3 of the second click could be pulled to a grid point and the expected
  // width would change.
  sgModificaGFlag(cad::kGFlagGridSnap, 0);
  sgModificaGFlag(cad::kGFlagOrtho, 1);
  Previa(kHerrMTexto).AsignarTexto("Ramal");
  motor().SeleccionaHerramienta(kHerrMTexto, 0, 1);
  Clic(1, 1);
  // dx is 3 and dy 4.3; the larger one wins, so the text stands upright with width 4.3 instead of
  // the slanted length of about 5.24.
  Clic(4, 5.3);
  const auto* texto = dynamic_cast<const CMTexto*>(&Colocado());
  ASSERT_NE(texto, nullptr);
  EXPECT_NEAR(texto->m_angulo, M_PI / 2, 1e-12);
  EXPECT_NEAR(texto->DameAncho(), 4.3, 0.05);  // the cursor's world point, to a pixel
}

TEST_F(HerrTextosGuiTest, TwoContinuousLeadersShareTheSheetsTextAndStyleAndTheLayerOfTheStart) {
  const auto antes = Dibujo();
  Puntero().DamePrevia().AsignarTexto("Filtro");
  EXPECT_EQ(IniciaConHoja(kHerrPuntero, PSBTN_OK), 1);
  ASSERT_EQ(sgEsHerramientaActual(kHerrPuntero), 1);
  CHerr::Comun().continua = true;
  // The layer changes before the first click here, so even the first leader shows that the layer
  // is fixed at the start and not at the click.
  CCapa* inicial = motor().m_capaActual;
  sgNuevaCapa("Rotulos", 0, nullptr);
  ASSERT_EQ(motor().AsignaCapaActualPorNombre("Rotulos"), 1);
  Clic(4, 4);
  EXPECT_EQ(UltimoMensaje(), 3351u);
  Mueve(8, 7);
  Captura("cad_puntero_rastro.png");
  Clic(8, 7);
  const auto antesDelSegundo = Dibujo();
  Clic(12, 2);
  Clic(15, 5);
  const auto despues = Dibujo();
  ASSERT_EQ(despues.size(), antes.size() + 2);
  std::vector<const CPuntero*> punteros;
  // Walks the start layer's own list, so whatever is found is proven to lie on that layer. The
  // list gives untyped pointers, hence the cast to CEntidad before the type test.
  for (POSITION pos = inicial->m_entidades.GetHeadPosition(); pos;)
    if (auto* p = dynamic_cast<const CPuntero*>(static_cast<CEntidad*>(inicial->m_entidades.GetNext(pos))))
      punteros.push_back(p);
  // Both new leaders are here, so neither went to Rotulos; the assertion also guards the indexing
  // below.
  ASSERT_EQ(punteros.size(), 2u);
  for (const CPuntero* p : punteros) {
    CString texto;
    p->DameTexto(texto);
    EXPECT_EQ(texto, "Filtro");
    EXPECT_EQ(p->DameIdEstilo(), motor().m_estilosAcotacion.DameIdActual());
  }
  // The arrow tip comes from the first click and the text point from the second. The 12 further
  // down tells the second leader from the first and relies on the list keeping the order of
  // placement.
  EXPECT_EQ(punteros[0]->DamePuntoFlecha().x, 4);
  EXPECT_EQ(punteros[0]->DamePuntoTexto().x, 8);
  EXPECT_EQ(punteros[1]->DamePuntoFlecha().x, 12);
  Captura("cad_punteros.png");
  DeshaceYRehace(antesDelSegundo);
  EXPECT_EQ(Dibujo(), despues);
}

}  // namespace

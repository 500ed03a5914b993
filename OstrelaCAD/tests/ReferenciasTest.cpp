// Object snap: every kind on lines, circles, arcs and blocks at a click and on a move, the Shift
// and tool rules, ties, the intersection work limit, hover detection, the settings exports and
// the property bar's commands.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Referencias.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Ui/MessageBox.h"

namespace cadtest {
namespace {

constexpr double kPi = 3.14159265358979323846;
const tagLOGDRAWPROP kProps{3, 1, 5, 0};

// A drawing of 10 pixels per unit: a line (0,0)-(10,0) crossed by (5,-3)-(5,3), a circle of
// radius 2 at (20,0), a quarter arc of radius 2 at (30,0) from (32,0) to (30,2), and a block at
// (40,0) of a 2 x 1 rectangle with connection points (2,0) and (2,1).
class ReferenciasTest : public ToleranceEngineTest {
 protected:
  void SetUp() override {
    ToleranceEngineTest::SetUp();
    motor->m_escala = 10;
    m_capa = motor->NuevaCapa("0", kCFlagActual);
    Anade(new CLinea(0, 0, 10, 0, &kProps));
    Anade(new CLinea(5, -3, 5, 3, &kProps));
    Anade(new CCurva({20, 0, 0, 1}, 2, 0, 0, &kProps, 0));
    Anade(new CCurva({30, 0, 0, 1}, 2, 0, kPi / 2, &kProps, 0));
    CLinea rectangulo(CLinea::Rectangulo{0, 1, 2, 0}, &kProps);
    auto simbolo = std::make_unique<CSimbolo>("Ref", cad::PuntoMundo{0, 0, 0, 1}, WORD(1),
                                              std::vector<const CEntidad*>{&rectangulo},
                                              std::vector<cad::PuntoMundo>{{2, 0, 0, 1}, {2, 1, 0, 1}});
    const double escala[2] = {1, 1};
    Anade(new CBloque(motor->AnadeSimbolo(std::move(simbolo)), &kProps, {40, 0, 0, 1}, 0, escala));
    view->Limpia();
  }
  CEntidad* Anade(CEntidad* entidad, CCapa* capa = nullptr) {
    motor->AnadeEntidad(entidad, capa ? capa : m_capa);
    return entidad;
  }
  CCapa* m_capa = nullptr;
};

struct Caso {
  int tipo;
  cad::PuntoMundo anterior, cursor;
  double x, y;
};

// One case per kind and shape; the cursor lies within the 5-pixel pick box of its entity.
const Caso kCasos[] = {
    {kRefFinal, {}, {0.1, 0.05}, 0, 0},                  // line end
    {kRefMedio, {}, {4.8, 0.1}, 5, 0},                   // line middle
    {kRefCercano, {}, {3.3, 0.2}, 3.3, 0},               // line nearest
    {kRefPerpendicular, {4, 5}, {4.3, 0.1}, 4, 0},       // foot from the previous point
    {kRefInterseccion, {}, {5.2, 0.1}, 5, 0},            // the two lines cross
    {kRefCentro, {}, {21.9, 0.1}, 20, 0},                // circle centre
    {kRefTangente, {24, 0}, {21.1, 1.8}, 21, std::sqrt(3.0)},  // tangent from (24, 0)
    {kRefFinal, {}, {31.9, 0.1}, 32, 0},                 // arc end
    {kRefCentro, {}, {30.1, 1.9}, 30, 0},                // arc centre
    {kRefInsercion, {}, {40.1, 0.5}, 40, 0},             // block insertion
    {kRefConexion, {}, {41.9, 0.1}, 42, 0},              // block connection point
};

TEST_F(ReferenciasTest, AClickSnapsToEachKindOnLinesCirclesArcsAndBlocks) {
  for (const Caso& c : kCasos) {
    motor->m_refEntActual = c.tipo;
    cad::PuntoMundo mundo = c.cursor;
    CPoint vista;
    ASSERT_EQ(motor->BuscaPuntoRefEnt(vista, c.anterior, mundo, false), 1) << c.tipo << " at " << c.cursor.x;
    EXPECT_NEAR(mundo.x, c.x, 1e-9) << c.tipo;
    EXPECT_NEAR(mundo.y, c.y, 1e-9) << c.tipo;
    EXPECT_EQ(vista, motor->ConviertePuntoALogico(c.x, c.y)) << c.tipo;
  }
}

TEST_F(ReferenciasTest, AMoveSnapsToEachAutomaticKindWithinTheRadius) {
  motor->SeleccionaHerramienta(kHerrLinea, 0, 0);
  motor->HerramientaActual()->estado = 1;  // perpendicular and tangent need a fixed point
  motor->m_radioRefEntAutomatica = 30;     // three units: the centres lie within it too
  for (const Caso& c : kCasos) {
    motor->m_tiposRefEntAutomatica = BitReferencia(c.tipo);
    cad::PuntoMundo mundo = c.cursor;
    CPoint vista;
    ASSERT_EQ(motor->BuscaPuntoRefEntAutomatico(vista, c.anterior, mundo, false), c.tipo) << c.cursor.x;
    EXPECT_NEAR(mundo.x, c.x, 1e-9) << c.tipo;
    EXPECT_NEAR(mundo.y, c.y, 1e-9) << c.tipo;
    EXPECT_EQ(vista, motor->ConviertePuntoALogico(c.x, c.y)) << c.tipo;
  }
}

TEST_F(ReferenciasTest, NoKindShiftOrAnUnknownKindKeepTheRawPoint) {
  const cad::PuntoMundo cursor{21.9, 0.1, 0, 1};
  cad::PuntoMundo mundo = cursor;
  CPoint vista(7, 7);
  EXPECT_EQ(motor->BuscaPuntoRefEnt(vista, {}, mundo, false), 0);  // no manual kind
  motor->m_refEntActual = kRefCentro;
  EXPECT_EQ(motor->BuscaPuntoRefEnt(vista, {}, mundo, true), 0);  // Shift held
  EXPECT_EQ(mundo.x, cursor.x);
  EXPECT_EQ(vista, CPoint(7, 7));

  EXPECT_EQ(sgModificaRefEnt(950), unsigned(kRefCentro));
  EXPECT_EQ(sgEstadoRefEnt(), 950u);
  EXPECT_EQ(motor->BuscaPuntoRefEnt(vista, {}, mundo, false), 2);
  EXPECT_EQ(mundo.x, cursor.x);
  // A click away from every entity finds nothing of a known kind either.
  motor->m_refEntActual = kRefFinal;
  mundo = {15, 15, 0, 1};
  EXPECT_EQ(motor->BuscaPuntoRefEnt(vista, {}, mundo, false), 2);
}

TEST_F(ReferenciasTest, TheAutomaticSearchWaitsWhileAManualKindIsChosenUnlessShiftIsHeld) {
  motor->m_tiposRefEntAutomatica = BitReferencia(kRefFinal);
  motor->m_refEntActual = kRefMedio;
  cad::PuntoMundo mundo{0.3, 0.2, 0, 1};
  CPoint vista;
  EXPECT_EQ(motor->BuscaPuntoRefEntAutomatico(vista, {}, mundo, false), kRefNinguna);
  EXPECT_EQ(mundo.x, 0.3);
  EXPECT_EQ(motor->BuscaPuntoRefEntAutomatico(vista, {}, mundo, true), kRefFinal);
  EXPECT_EQ(mundo.x, 0);
  // Outside the radius (10 pixels, one unit here) nothing is found.
  mundo = {-1.5, 0, 0, 1};
  EXPECT_EQ(motor->BuscaPuntoRefEntAutomatico(vista, {}, mundo, true), kRefNinguna);
  motor->m_tiposRefEntAutomatica = 0;
  mundo = {0.3, 0.2, 0, 1};
  EXPECT_EQ(motor->BuscaPuntoRefEntAutomatico(vista, {}, mundo, true), kRefNinguna);
}

TEST_F(ReferenciasTest, OnATieTheEarlierKindWins) {
  // The end (0,0) and the nearest point of a line at y = 0.6 are both 0.3 from the cursor.
  Anade(new CLinea(-5, 0.6, 5, 0.6, &kProps));
  motor->m_tiposRefEntAutomatica = BitReferencia(kRefFinal) | BitReferencia(kRefCercano);
  cad::PuntoMundo mundo{0, 0.3, 0, 1};
  CPoint vista;
  EXPECT_EQ(motor->BuscaPuntoRefEntAutomatico(vista, {}, mundo, false), kRefFinal);
  EXPECT_NEAR(mundo.y, 0, 1e-12);
}

TEST_F(ReferenciasTest, AToolThatHasNotStartedGetsNoPerpendicularOrTangent) {
  motor->SeleccionaHerramienta(kHerrLinea, 0, 0);
  ASSERT_EQ(motor->HerramientaActual()->estado, 0);
  for (int tipo : {kRefPerpendicular, kRefTangente}) {
    motor->m_tiposRefEntAutomatica = BitReferencia(tipo);
    cad::PuntoMundo mundo{21.1, 1.8, 0, 1};
    CPoint vista;
    EXPECT_EQ(motor->BuscaPuntoRefEntAutomatico(vista, {24, 0, 0, 1}, mundo, false), kRefNinguna) << tipo;
  }
}

TEST_F(ReferenciasTest, HiddenLayersAndHiddenEntitiesAreNoCandidates) {
  CCapa* oculta = motor->NuevaCapa("Oculta", kCFlagOculta);
  Anade(new CLinea(50, 0, 60, 0, &kProps), oculta);
  CEntidad* escondida = Anade(new CLinea(70, 0, 80, 0, &kProps));
  escondida->m_flags |= kEFlagOculta;
  std::vector<CEntidad*> lista;
  const double rect[4] = {49, 1, 81, -1};
  EXPECT_EQ(motor->EntidadesEnRectanguloSnap(rect, false, lista), 0);
  const double punto[2] = {55, 0};
  EXPECT_EQ(motor->EntidadesEnPuntoSnap(punto, lista), 0);
}

TEST_F(ReferenciasTest, CandidatesComeLaterLayerFirstAndOnlyFromCalculationLayersWhenAsked) {
  CCapa* calculo = motor->NuevaCapa("Calculo", kCFlagCalculo);
  CEntidad* tuberia = Anade(new CLinea(0, 0, 10, 0, &kProps), calculo);
  std::vector<CEntidad*> lista;
  const double rect[4] = {-0.5, 0.5, 0.5, -0.5};
  ASSERT_EQ(motor->EntidadesEnRectanguloSnap(rect, false, lista), 2);
  EXPECT_EQ(lista[0], tuberia);
  lista.clear();
  ASSERT_EQ(motor->EntidadesEnRectanguloSnap(rect, true, lista), 1);
  EXPECT_EQ(lista[0], tuberia);
}

// A zigzag of n segments between y = -0.4 and y = 0.4 over x = 0 .. 1.
CLinea* Zigzag(int n, double desfase) {
  std::vector<double> puntos;
  for (int i = 0; i <= n; ++i) puntos.insert(puntos.end(), {double(i) / n, (i % 2 ? 0.4 : -0.4) + desfase});
  return new CLinea(CLinea::Puntos2D{puntos.data(), n + 1});
}

TEST_F(ReferenciasTest, DenseIntersectionsTurnTheAutomaticKindOffOnce) {
  motor->VaciaDibujo();
  m_capa = motor->NuevaCapa("0", kCFlagActual);
  Anade(Zigzag(3500, 0));
  Anade(Zigzag(3500, 0.05));
  motor->m_tiposRefEntAutomatica = BitReferencia(kRefInterseccion) | BitReferencia(kRefFinal);
  int mensajes = 0;
  const auto anterior = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& r) {
    CString esperado;
    esperado.LoadString(cad::IDS_INTERSECCION_AUTOMATICA_LENTA);
    EXPECT_EQ(r.text, esperado);
    ++mensajes;
    return IDOK;
  });
  for (int vez = 0; vez < 2; ++vez) {
    cad::PuntoMundo mundo{0.5, 0, 0, 1};
    CPoint vista;
    motor->BuscaPuntoRefEntAutomatico(vista, {}, mundo, false);
  }
  kv::SetMessageBoxHook(anterior);
  EXPECT_EQ(mensajes, 1);
  EXPECT_EQ(motor->m_tiposRefEntAutomatica, BitReferencia(kRefFinal));
  EXPECT_EQ(cad::ReadSetting(cad::kValueAutoSnapKinds, -1), int(BitReferencia(kRefFinal)));
}

TEST_F(ReferenciasTest, HoverReportsANewEntityOfACalculationLayerOnce) {
  CCapa* calculo = motor->NuevaCapa("Calculo", kCFlagCalculo);
  CEntidad* tuberia = Anade(new CLinea(0, 5, 10, 5, &kProps), calculo);
  view->Limpia();
  EXPECT_FALSE(motor->BuscaEntidadBajoCursor({3, 5.2, 0, 1}));  // G-flag 0x8000 is off
  motor->ModificaGFlag(cad::kGFlagHover, 1);
  EXPECT_FALSE(motor->BuscaEntidadBajoCursor({3, 0.2, 0, 1}));  // the line at y = 0 is not for calculation
  EXPECT_TRUE(motor->BuscaEntidadBajoCursor({3, 5.2, 0, 1}));
  EXPECT_TRUE(motor->BuscaEntidadBajoCursor({4, 5.1, 0, 1}));
  const auto avisos = view->De(cad::kMsgHoverEntity);
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0].wParam, WPARAM(tuberia->DameTipo()));
  EXPECT_EQ(avisos[0].lParam, LPARAM(tuberia->m_id));
  EXPECT_FALSE(motor->BuscaEntidadBajoCursor({3, 7, 0, 1}));  // two units away, outside the radius
}

// The host's tool tips hang on this: the pointer tool asks after each move, tells the host of a new
// entity under the cursor once, and forgets it off every entity so coming back tells again.
TEST_F(ReferenciasTest, ThePointerToolReportsTheEntityUnderTheCursorAndForgetsItOffIt) {
  CCapa* calculo = motor->NuevaCapa("Calculo", kCFlagCalculo);
  CEntidad* tuberia = Anade(new CLinea(0, 5, 10, 5, &kProps), calculo);
  motor->ModificaGFlag(cad::kGFlagHover, 1);
  motor->SeleccionaHerramienta(kHerrVertices, 0, 0);
  ASSERT_TRUE(motor->HerramientaActual()->MuestraInfoEntidad());
  const CPoint sobre = motor->ConviertePuntoALogico(3, 5), lejos = motor->ConviertePuntoALogico(3, 500);
  view->Limpia();
  sgOnMouseMove(0, sobre);
  sgOnMouseMove(0, sobre + CSize(1, 0));  // still on it: nothing new
  auto avisos = view->De(cad::kMsgHoverEntity);
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0].lParam, LPARAM(tuberia->m_id));
  sgOnMouseMove(0, lejos);
  sgOnMouseMove(0, sobre);
  EXPECT_EQ(view->De(cad::kMsgHoverEntity).size(), 2u);

  // A tool that shows no information asks nothing.
  motor->SeleccionaHerramienta(kHerrLinea, 0, 0);
  view->Limpia();
  sgOnMouseMove(0, lejos);
  sgOnMouseMove(0, sobre);
  EXPECT_TRUE(view->De(cad::kMsgHoverEntity).empty());
}

TEST_F(ReferenciasTest, ExportsKeepAndStoreTheAutomaticSettings) {
  motor->m_tiposRefEntAutomatica = 0x1;
  sgAlternateAutRefEntBit(0x3);
  EXPECT_EQ(sgIsAutRefEntBitEnabled(0x3), 1);
  sgAlternateAutRefEntBit(0x3);
  EXPECT_EQ(sgIsAutRefEntBitEnabled(0x1), 0);
  EXPECT_EQ(cad::ReadSetting(cad::kValueAutoSnapKinds, -1), 0);

  sgAsignaPropiedadesAutRefEnt(0x41, 12.7, 1);
  unsigned tipos = 0;
  double distancia = 0;
  int soloCalculo = 0;
  sgObtienePropiedadesAutRefEnt(&tipos, &distancia, &soloCalculo);
  EXPECT_EQ(tipos, 0x41u);
  EXPECT_EQ(distancia, 12.0);
  EXPECT_EQ(soloCalculo, 1);
  EXPECT_EQ(cad::ReadSetting(cad::kValueAutoSnapKinds, -1), 0x41);
  EXPECT_EQ(cad::ReadSetting(cad::kValueAutoSnapDistance, -1), 12);
  EXPECT_EQ(cad::ReadSetting(cad::kValueAutoSnapCalcLayers, -1), 1);

  // A radius that is no length keeps the one before; a huge one is capped.
  for (double malo : {std::nan(""), -3.0, HUGE_VAL}) {
    sgAsignaPropiedadesAutRefEnt(0x1, malo, 0);
    sgObtienePropiedadesAutRefEnt(&tipos, &distancia, &soloCalculo);
    EXPECT_EQ(distancia, 12.0) << malo;
    EXPECT_EQ(tipos, 0x1u);
  }
  sgAsignaPropiedadesAutRefEnt(0x1, 1e9, 0);
  sgObtienePropiedadesAutRefEnt(&tipos, &distancia, &soloCalculo);
  EXPECT_EQ(distancia, 1000.0);
}

TEST_F(ReferenciasTest, ASelfCrossingPolylineSnapsToItsOwnCrossing) {
  // A bow tie away from the other entities: it crosses itself at (55, 0), and nowhere near its
  // vertices.
  const double bow[] = {50, -2, 0, 60, 2, 0, 60, -2, 0, 50, 2, 0};
  Anade(new CLinea(CLinea::PuntosXYZ{bow, 4}, &kProps, 0));
  const cad::PuntoMundo cursor{55.1, 0.1, 0, 1};
  motor->m_refEntActual = kRefInterseccion;
  cad::PuntoMundo mundo = cursor;
  CPoint vista;
  ASSERT_EQ(motor->BuscaPuntoRefEnt(vista, {}, mundo, false), 1);
  EXPECT_NEAR(mundo.x, 55, 1e-9);
  EXPECT_NEAR(mundo.y, 0, 1e-9);

  motor->m_refEntActual = kRefNinguna;
  motor->m_tiposRefEntAutomatica = BitReferencia(kRefInterseccion);
  mundo = cursor;
  EXPECT_EQ(motor->BuscaPuntoRefEntAutomatico(vista, {}, mundo, false), kRefInterseccion);
  EXPECT_NEAR(mundo.x, 55, 1e-9);
  EXPECT_NEAR(mundo.y, 0, 1e-9);
}

TEST_F(ReferenciasTest, PropertyBarCommandsChooseTheManualKindAndToggleAutomaticKinds) {
  motor->m_tiposRefEntAutomatica = 0;
  struct Comando {
    UINT id;
    int refEnt;
    DWORD automaticas;
  };
  const Comando comandos[] = {
      {33804, kRefCentro, 0},       {33801, kRefNinguna, 0},   {33810, kRefTangente, 0},
      {40043, kRefTangente, 0x1},   {40049, kRefTangente, 0x41}, {40043, kRefTangente, 0x40},
  };
  for (const Comando& c : comandos) {
    ASSERT_TRUE(motor->EjecutaComandoReferencia(c.id)) << c.id;
    EXPECT_EQ(motor->m_refEntActual, c.refEnt) << c.id;
    EXPECT_EQ(motor->m_tiposRefEntAutomatica, c.automaticas) << c.id;
    EXPECT_EQ(motor->MarcaComandoReferencia(c.id), c.id < cad::kComandoAutRefPrimero || (c.automaticas & BitReferencia(kRefFinal + int(c.id) - 40043)) ? 1 : 0) << c.id;
  }
  EXPECT_EQ(motor->MarcaComandoReferencia(33801), 0);
  EXPECT_FALSE(motor->EjecutaComandoReferencia(33811));
  EXPECT_FALSE(motor->EjecutaComandoReferencia(40053));
}

}  // namespace
}  // namespace cadtest

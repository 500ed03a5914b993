// A layer's entities: freed with the layer, removing links and the entities links end on, handing
// entities to a converter, picking by grip, and crossing windows that test the entities' own geometry.
#include <gtest/gtest.h>

#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/EntidadPrueba.h"

namespace cadtest {
namespace {

// A link between two entities by id.
class CEnlacePrueba : public CEntidadPrueba {
 public:
  CEnlacePrueba(DWORD a, DWORD b) : CEntidadPrueba(kTipoLinea, 0, 1, 1, 0), m_a(a), m_b(b) {}
  bool EsDeClase(int code) const override { return code == kClaseEnlace; }
  bool ConectaA(DWORD id) const override { return id == m_a || id == m_b; }
  DWORD m_a, m_b;
};

// A converter that notes what it was handed.
class CConversorPrueba : public CConversorDibujo {
 public:
  std::vector<DWORD> ids;
};

class CLineaExportada : public CLinea {
 public:
  using CLinea::CLinea;
  int ExportarConversor(CConversorDibujo& conversor) const override {
    static_cast<CConversorPrueba&>(conversor).ids.push_back(m_id);
    return 1;
  }
};

// An entity that counts the times it is freed.
class CEntidadContada : public CEntidadPrueba {
 public:
  explicit CEntidadContada(int& liberadas) : m_liberadas(liberadas) {}
  ~CEntidadContada() override { ++m_liberadas; }
  int& m_liberadas;
};

TEST(CapaLiberada, FreesEachOfItsEntitiesOnce) {
  // Places filed as entities come, or left for later as a layer being loaded leaves them; with
  // entities taken out before.
  for (const bool comoCargada : {false, true}) {
    SCOPED_TRACE(comoCargada);
    int liberadas = 0;
    {
      CCapa capa("Capa", 0);
      if (comoCargada) capa.m_entidades.Reserva(40);
      for (int i = 0; i < 40; ++i) capa.m_entidades.AddTail(new CEntidadContada(liberadas));
      delete capa.m_entidades.RemoveHead();
      CEntidad* quitada = capa.m_entidades.GetAt(capa.m_entidades.FindIndex(10));
      capa.m_entidades.RemoveAt(capa.m_entidades.Find(quitada));
      delete quitada;
      EXPECT_EQ(liberadas, 2);
    }
    EXPECT_EQ(liberadas, 40);
  }
}

class CapaEntidades : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sgOnNewDocument();
    capa = motor->m_capaActual;
  }
  CCapa* capa = nullptr;
};

TEST_F(CapaEntidades, RemovingALinkFreesItsEndsUnlessAnotherLinkStays) {
  auto* a = new CLinea(0, 0, 1, 0);
  auto* b = new CLinea(5, 0, 6, 0);
  auto* c = new CLinea(9, 0, 10, 0);
  const DWORD ia = motor->AnadeEntidad(a), ib = motor->AnadeEntidad(b), ic = motor->AnadeEntidad(c);
  for (CLinea* l : {a, b, c}) l->m_flags |= kEFlagConectada;
  auto* ab = new CEnlacePrueba(ia, ib);
  auto* bc = new CEnlacePrueba(ib, ic);
  motor->AnadeEntidad(ab);
  motor->AnadeEntidad(bc);
  sgCreateAction(1);
  motor->EliminaEntidad(ab, true);
  EXPECT_FALSE(a->m_flags & kEFlagConectada);  // no link left on it
  EXPECT_TRUE(b->m_flags & kEFlagConectada);   // bc still ends on it
  EXPECT_EQ(motor->m_acciones.m_abierta->NumeroCopias(CAction::kModificada), 1);
  sgEndAction(1);

  // Deleting an entity links end on deletes those links.
  motor->EliminaEntidad(c, true);
  EXPECT_EQ(capa->m_entidades.GetCount(), 2);
  EXPECT_EQ(motor->BuscaEntidad(ic), nullptr);
  EXPECT_FALSE(b->m_flags & kEFlagConectada);  // its last link went with c
}

TEST_F(CapaEntidades, ExportHandsOnlyEntitiesWithSomethingToDraw) {
  const DWORD una = motor->AnadeEntidad(new CLineaExportada(0, 0, 1, 1));
  motor->AnadeEntidad(new CLineaExportada());  // no vertices: degenerate
  const DWORD otra = motor->AnadeEntidad(new CLineaExportada(2, 2, 3, 3));
  CConversorPrueba conversor;
  EXPECT_EQ(capa->ExportarEntidades(conversor), 1);
  EXPECT_EQ(conversor.ids, (std::vector<DWORD>{una, otra}));
}

TEST_F(CapaEntidades, GripPickFindsTheEntityDrawnLast) {
  motor->m_toleranciaMundo = 0.1;
  auto* abajo = new CLinea(0, 0, 5, 0);
  auto* arriba = new CLinea(5, 0, 5, 5);
  motor->AnadeEntidad(abajo);
  motor->AnadeEntidad(arriba);
  const double p[3] = {5.05, 0.05, 0};
  EXPECT_EQ(capa->EntidadConVerticeCercano(p), arriba);
  const double solo[3] = {0.05, 0, 0};
  EXPECT_EQ(capa->EntidadConVerticeCercano(solo), abajo);
  const double lejos[3] = {2.5, 0, 0};
  EXPECT_EQ(capa->EntidadConVerticeCercano(lejos), nullptr);
}

TEST_F(CapaEntidades, CrossingWindowsTestTheGeometryNotTheExtents) {
  // A diagonal whose extents meet the window although the line passes beside it.
  auto* diagonal = new CLinea(0, 10, 10, 0);
  auto* cruza = new CLinea(-5, 1, 5, 1);
  auto* dentro = new CLinea(1, 1, 2, 2);
  motor->AnadeEntidad(diagonal);
  motor->AnadeEntidad(cruza);
  motor->AnadeEntidad(dentro);
  const double ventana[4] = {0.5, 3, 3, 0.5};  // xmin, ymax, xmax, ymin
  std::vector<CEntidad*> lista;
  EXPECT_TRUE(capa->EntidadesEnVentana(ventana, lista, 0));
  EXPECT_EQ(lista, std::vector<CEntidad*>{dentro});
  lista.clear();
  EXPECT_TRUE(capa->EntidadesEnVentana(ventana, lista, 1));
  EXPECT_EQ(lista, (std::vector<CEntidad*>{cruza, dentro}));
}

}  // namespace
}  // namespace cadtest

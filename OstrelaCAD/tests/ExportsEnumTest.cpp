// The enumerations: what each walks and in which order, the index, stopping, the working entity
// they leave, and callbacks that delete entities and layers under the walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/tests/DibujoPrueba.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"

namespace cadtest {
namespace {

// What the callbacks saw; a callback is a plain function, so the test's state is global.
struct Llamada {
  int indice;
  DWORD id;
  std::string nombre;
  unsigned tipoTrabajo;
};
std::vector<Llamada> g_llamadas;
int g_pararEn = -1;  // the call (1-based) that answers 0

int Anota(int indice, DWORD id) {
  unsigned tipo = 0;
  sgDameTipo(&tipo);
  g_llamadas.push_back({indice, id, "", tipo});
  return int(g_llamadas.size()) == g_pararEn ? 0 : 1;
}

int AnotaNombre(int indice, DWORD id, const char* nombre) {
  g_llamadas.push_back({indice, id, nombre, 0});
  return int(g_llamadas.size()) == g_pararEn ? 0 : 1;
}

// Deletes every selected entity at the first call, the one given included.
int BorraSeleccion(int indice, DWORD id) {
  if (indice == 0) cad::g_motor->BorraSeleccion();
  g_llamadas.push_back({indice, id, "", 0});
  return 1;
}

// Deletes every layer, with its entities, at the first call.
int BorraCapas(int indice, DWORD id) {
  if (indice == 0) {
    std::vector<DWORD> capas;
    sgObtenerCapas(capas);
    for (DWORD capa : capas) sgBorraCapa(capa, 1);
  }
  g_llamadas.push_back({indice, id, "", 0});
  return 1;
}

class ExportsEnumTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_llamadas.clear();
    g_pararEn = -1;
    sgNuevaCapaEx("A", kCFlagActual, 7, 0, 7, 0);
    sgNuevaCapaEx("B", 0, 7, 0, 7, 0);
    a = motor->BuscaCapaPorNombre("A");
    b = motor->BuscaCapaPorNombre("B");
    linea = motor->AnadeEntidad(new CLinea(0, 0, 1, 0), a);
    circulo = sgCirculo(5, 5, 1);
    const double xyz[] = {0, 0, 0, 1, 0, 0, 1, 1, 0};
    polilinea = motor->AnadeEntidad(new CLinea(CLinea::PuntosXYZ{xyz, 3}), b);
  }

  std::vector<DWORD> Ids() const {
    std::vector<DWORD> ids;
    for (const Llamada& l : g_llamadas) ids.push_back(l.id);
    return ids;
  }
  void Selecciona(const std::vector<DWORD>& ids) {
    std::vector<CEntidad*> entidades;
    for (DWORD id : ids) entidades.push_back(motor->BuscaEntidad(id));
    motor->AlternaSeleccionEntidades(entidades);
  }

  kv::ModuleScope modulo{cad::CadModule()};
  CCapa *a = nullptr, *b = nullptr;
  DWORD linea = 0, circulo = 0, polilinea = 0;
};

TEST_F(ExportsEnumTest, AnEmptySelectionAnswersOneWithoutACall) {
  EXPECT_EQ(sgEnumSelectedEntities(Anota), 1);
  EXPECT_TRUE(g_llamadas.empty());
}

TEST_F(ExportsEnumTest, WithoutACallbackNothingIsWalked) {
  sgSeleccionaEntidad(linea, 0, 0);
  const WORD categoria = 0;
  EXPECT_EQ(sgEnumSelectedEntities(nullptr), 0);
  EXPECT_EQ(sgEnumLayers(nullptr), 0);
  EXPECT_EQ(sgEnumLayerEntities(a->m_id, nullptr), 0);
  EXPECT_EQ(sgEnumSymbols(categoria, nullptr), 0);
  EXPECT_EQ(sgEnumXRefs(nullptr), 0);
}

TEST_F(ExportsEnumTest, TheSelectionIsWalkedInItsOrderEachEntityWorkingInItsCall) {
  Selecciona({polilinea, linea, circulo});
  EXPECT_EQ(sgEnumSelectedEntities(Anota), 1);
  ASSERT_EQ(Ids(), (std::vector<DWORD>{polilinea, linea, circulo}));
  EXPECT_EQ(g_llamadas[0].tipoTrabajo, 2u);
  EXPECT_EQ(g_llamadas[1].tipoTrabajo, 1u);
  EXPECT_EQ(g_llamadas[2].tipoTrabajo, 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g_llamadas[std::size_t(i)].indice, i);
  EXPECT_EQ(motor->m_idTrabajo, circulo);  // the last one visited
}

TEST_F(ExportsEnumTest, ACallbackAnsweringZeroStopsTheWalkAtOnce) {
  struct Caso {
    const char* nombre;
    int (*recorrer)();
  };
  const Caso casos[] = {
      {"capas", [] { return sgEnumLayers(Anota); }},
      {"entidades de capa", [] { return sgEnumLayerEntities(cad::g_motor->BuscaCapaPorNombre("A")->m_id, Anota); }},
      {"selección", [] { return sgEnumSelectedEntities(Anota); }},
  };
  Selecciona({linea, circulo, polilinea});
  for (const Caso& c : casos) {
    g_llamadas.clear();
    g_pararEn = 2;
    EXPECT_EQ(c.recorrer(), 0) << c.nombre;
    EXPECT_EQ(g_llamadas.size(), 2u) << c.nombre;
  }
}

TEST_F(ExportsEnumTest, LayersAndTheirEntitiesGoInDrawingOrder) {
  EXPECT_EQ(sgEnumLayers(Anota), 1);
  EXPECT_EQ(Ids(), (std::vector<DWORD>{a->m_id, b->m_id}));
  g_llamadas.clear();
  sgTrabajarConEntidad(polilinea);
  EXPECT_EQ(sgEnumLayers(Anota), 1);
  EXPECT_EQ(motor->m_idTrabajo, polilinea);  // layers leave the working entity alone

  g_llamadas.clear();
  EXPECT_EQ(sgEnumLayerEntities(a->m_id, Anota), 1);
  EXPECT_EQ(Ids(), (std::vector<DWORD>{linea, circulo}));
  EXPECT_EQ(g_llamadas[1].tipoTrabajo, 3u);
  g_llamadas.clear();
  EXPECT_EQ(sgEnumLayerEntities(12345, Anota), 1);  // no such layer
  EXPECT_TRUE(g_llamadas.empty());
}

TEST_F(ExportsEnumTest, SymbolsOfACategoryComeWithTheirNames) {
  CLinea trazo(0, 0, 1, 1);
  auto simbolo = [&](const char* nombre, WORD categoria) {
    return motor->AnadeSimbolo(std::make_unique<CSimbolo>(nombre, cad::PuntoMundo{0, 0, 0, 1}, categoria,
                                                          std::vector<const CEntidad*>{&trazo}))->m_id;
  };
  const DWORD valvula = simbolo("Válvula", 3), filtro = simbolo("Filtro", 4), tanque = simbolo("Tanque", 3);
  EXPECT_EQ(sgEnumSymbols(3, AnotaNombre), 1);
  ASSERT_EQ(Ids(), (std::vector<DWORD>{valvula, tanque}));
  EXPECT_EQ(g_llamadas[0].nombre, "Válvula");
  EXPECT_EQ(g_llamadas[1].indice, 1);
  g_llamadas.clear();
  EXPECT_EQ(sgEnumSymbols(9, AnotaNombre), 1);
  EXPECT_TRUE(g_llamadas.empty());
  g_pararEn = 1;
  EXPECT_EQ(sgEnumSymbols(4, AnotaNombre), 0);
  EXPECT_EQ(Ids(), (std::vector<DWORD>{filtro}));
}

TEST_F(ExportsEnumTest, LinkedDrawingsAreAllWalkedWhateverTheCallbacksAnswer) {
  EXPECT_EQ(sgEnumXRefs(AnotaNombre), 0);  // none
  EXPECT_TRUE(g_llamadas.empty());

  const auto carpeta = CarpetaPrueba("ExportsEnumTest");
  CDatosGraficos plano;
  plano.AnadeEntidad(new CLinea(10, 5, 30, 25), plano.NuevaCapa("Plano", kCFlagActual));
  const CString ruta = RutaDe(carpeta / "plano.od");
  GuardaDibujo(plano, ruta);
  const double punto[3] = {0, 0, 0};
  const DWORD primero = sgVinculo(ruta, punto, 0, nullptr, 0);
  const DWORD segundo = sgVinculo(ruta, punto, 0, nullptr, 0);
  ASSERT_NE(primero, 0u);
  g_pararEn = 1;
  for (int vez = 0; vez < 2; ++vez) {
    g_llamadas.clear();
    EXPECT_EQ(sgEnumXRefs(AnotaNombre), 1);
    ASSERT_EQ(Ids(), (std::vector<DWORD>{primero, segundo}));
    EXPECT_EQ(g_llamadas[0].indice, 0);  // from 0 on every walk
    EXPECT_EQ(g_llamadas[1].indice, 1);
    EXPECT_EQ(CString(g_llamadas[0].nombre.c_str()), static_cast<CEntidadVinculo*>(motor->BuscaEntidad(primero))->DameCamino());
  }
}

TEST_F(ExportsEnumTest, ACallbackMayDeleteEntitiesAndLayersUnderTheWalk) {
  Selecciona({linea, circulo, polilinea});
  EXPECT_EQ(sgEnumSelectedEntities(BorraSeleccion), 1);
  EXPECT_EQ(Ids(), (std::vector<DWORD>{linea}));  // the others were gone before their turn
  EXPECT_EQ(sgExisteEntidad(circulo), 0);
  EXPECT_EQ(motor->m_entidadTrabajo, nullptr);

  g_llamadas.clear();
  motor->AnadeEntidad(new CLinea(0, 0, 2, 0), b);
  EXPECT_EQ(sgEnumLayers(BorraCapas), 1);
  EXPECT_EQ(g_llamadas.size(), 1u);

  sgNuevaCapaEx("C", kCFlagActual, 7, 0, 7, 0);
  const DWORD c = motor->BuscaCapaPorNombre("C")->m_id;
  for (int i = 0; i < 3; ++i) sgCirculo(i, 0, 1);
  g_llamadas.clear();
  EXPECT_EQ(sgEnumLayerEntities(c, BorraCapas), 1);
  EXPECT_EQ(g_llamadas.size(), 1u);
  EXPECT_EQ(sgDameNumeroEntidades(), 0u);
}

}  // namespace
}  // namespace cadtest

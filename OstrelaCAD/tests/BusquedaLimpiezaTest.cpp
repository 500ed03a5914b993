// The clean-up search: what each row finds and never finds, duplicates against a plain all-pairs
// search, deletions that skip findings gone meanwhile, and a stop that ends a step.
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/EstiloAcotacion.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/BusquedaLimpieza.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {
namespace {

using cad::BusquedaLimpieza;
using cad::kFilasLimpieza;

// Shared by every line these tests create, so the lines differ only in geometry and layer.
constexpr tagLOGDRAWPROP kProps{7, 0, 7, 0};

// Holds one search bound to the fixture's engine. A test fills the drawing, runs BuscaTodo, then
// reads rows with Fila and deletes with Eliminar. The findings are ids, so they can be looked up
// again after entities have gone.
class BusquedaLimpiezaTest : public EngineTest {
 protected:
  // The base SetUp has to come first because the search is built on *motor. The new document
  // supplies the current layer that most tests draw on.
  void SetUp() override {
    EngineTest::SetUp();
    sgOnNewDocument();
    busqueda = std::make_unique<BusquedaLimpieza>(*motor, BusquedaLimpieza::Avisos{});
  }
  // Every step in order, as the dialog runs them.
  void BuscaTodo() {
    // A failed ASSERT returns from this helper only: the later steps are not run, but the calling
    // test carries on with its own expectations.
    ASSERT_TRUE(busqueda->Inicio());
    ASSERT_TRUE(busqueda->CapasVacias());
    ASSERT_TRUE(busqueda->EstilosNoUsados());
    ASSERT_TRUE(busqueda->EntidadesDefectuosas());
    ASSERT_TRUE(busqueda->LongitudNula());
    ASSERT_TRUE(busqueda->AreaNula());
    ASSERT_TRUE(busqueda->Solapadas());
  }
  // The layer owns the line once it is added. Callers that need the line after a deletion keep its
  // m_id, not the pointer.
  CLinea* Linea(CCapa* capa, double x1, double y1, double x2, double y2) {
    auto* l = new CLinea(x1, y1, x2, y2, &kProps);
    motor->AnadeEntidad(l, capa);
    return l;
  }
  // The empty braces set every row to false, so Eliminar is asked for the chosen row and no other.
  static std::array<bool, kFilasLimpieza> Solo(int fila) {
    std::array<bool, kFilasLimpieza> filas{};
    filas[std::size_t(fila)] = true;
    return filas;
  }

  // Declared before the search, so it is constructed first and destroyed last.
  kv::ModuleScope m_modulo{cad::CadModule()};
  std::unique_ptr<BusquedaLimpieza> busqueda;
};

TEST_F(BusquedaLimpiezaTest, ADrawingWithOnlyLayerZeroFindsNothing) {
  ASSERT_EQ(motor->m_capas.size(), 1u);
  BuscaTodo();
  EXPECT_EQ(busqueda->Total(), 0);
  EXPECT_EQ(busqueda->Grupos(), 0);
}

TEST_F(BusquedaLimpiezaTest, CurrentZeroAndProtectedLayersAreNeverFoundEmpty) {
  CCapa* actual = motor->NuevaCapa("Actual", 0);
  motor->AsignaCapaActual(actual);
  motor->NuevaCapa("Protegida", kCFlagProtegida);
  CCapa* vacia = motor->NuevaCapa("Vacía", 0);
  CCapa* llena = motor->NuevaCapa("Llena", 0);
  Linea(llena, 0, 0, 1, 1);
  BuscaTodo();
  // Layer "0", "Actual" and "Protegida" hold no entities either, yet only "Vacía" is listed;
  // "Llena" is left out because of its one line.
  EXPECT_EQ(busqueda->Fila(cad::kFilaCapasVacias), std::vector<DWORD>{vacia->m_id});
  EXPECT_EQ(busqueda->Eliminar(Solo(cad::kFilaCapasVacias)), 0) << "layers are not counted as entities";
  EXPECT_EQ(motor->BuscaCapaPorNombre("Vacía"), nullptr);
  EXPECT_NE(motor->BuscaCapaPorNombre("Actual"), nullptr);
}

TEST_F(BusquedaLimpiezaTest, AnUnusedCurrentStyleIsFoundAndSurvivesTheDeletion) {
  CTablaEstilosAcotacion& tabla = motor->m_estilosAcotacion;
  const DWORD otro = tabla.NuevoEstilo(0);
  const DWORD actual = tabla.NuevoEstilo(0);
  // The table keeps the current style as a pointer, while the findings are ids, hence the lookup.
  tabla.pEstiloActual = tabla.BuscarEstilo(actual);
  BuscaTodo();
  EXPECT_EQ(busqueda->Fila(cad::kFilaEstilos), (std::vector<DWORD>{otro, actual})) << "\"Estándar\" is never found";
  // Being current does not keep a style out of the row, so it is the deletion that has to pass
  // over it: both ids are handed in and only otro goes.
  busqueda->Eliminar(Solo(cad::kFilaEstilos));
  EXPECT_EQ(tabla.BuscarEstilo(otro), nullptr);
  EXPECT_NE(tabla.BuscarEstilo(actual), nullptr);
  EXPECT_NE(tabla.BuscarEstiloPorNombre("Estándar"), nullptr);
}

TEST_F(BusquedaLimpiezaTest, ThreeEqualLinesLeaveTheFirstAndOtherLayersAreApart) {
  CCapa* capa = motor->m_capaActual;
  CCapa* otra = motor->NuevaCapa("Otra", 0);
  const CLinea* primera = Linea(capa, 0, 0, 10, 0);
  const CLinea* segunda = Linea(capa, 10, 0, 0, 0);  // the other way round
  Linea(capa, 5, 5, 6, 6);
  const CLinea* tercera = Linea(capa, 0, 0, 10, 0);
  Linea(otra, 0, 0, 10, 0);
  BuscaTodo();
  const int lineas = cad::kFilaPrimerSolapado;
  // The first line stays out of its own group. The reversed line and the third one are listed in
  // drawing order, while the line from (5,5) and the one on "Otra" match nothing.
  EXPECT_EQ(busqueda->Fila(lineas), (std::vector<DWORD>{segunda->m_id, tercera->m_id}));
  EXPECT_EQ(busqueda->Total(), 2);
  // Taken before the deletion, so that the check afterwards does not depend on a pointer into the
  // drawing.
  const DWORD idPrimera = primera->m_id;
  EXPECT_EQ(busqueda->Eliminar(Solo(lineas)), 2);
  EXPECT_NE(motor->BuscaEntidad(idPrimera), nullptr);
  EXPECT_EQ(busqueda->Fila(lineas).size(), 0u);
}

// Lines whose extents are not numbers (a damaged file) sort last and meet no other line; the
// duplicates between them are still found.
TEST_F(BusquedaLimpiezaTest, ExtentsThatAreNoNumbersLeaveTheOtherDuplicatesFound) {
  CCapa* capa = motor->m_capaActual;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<DWORD> esperadas;
  for (int i = 0; i < 40; ++i) {
    // Comparisons with NaN are false, which can upset a sort that relies on plain less-than.
    // Mixing one such line into each round puts them between the good ones: round 3 adds
    // (NaN,3)-(1,3), then (3,0)-(4,0) twice.
    Linea(capa, nan, i, 1, i);
    Linea(capa, i, 0, i + 1, 0);
    // Of each pair the second copy is the duplicate, so 40 ids are expected, in the order drawn.
    esperadas.push_back(Linea(capa, i, 0, i + 1, 0)->m_id);
  }
  BuscaTodo();
  EXPECT_EQ(busqueda->Fila(cad::kFilaPrimerSolapado), esperadas);
}

TEST_F(BusquedaLimpiezaTest, FindingsGoneMeanwhileAreSkipped) {
  CCapa* capa = motor->m_capaActual;
  Linea(capa, 0, 0, 1, 0);
  const DWORD dos = Linea(capa, 0, 0, 1, 0)->m_id;
  Linea(capa, 0, 0, 1, 0);
  BuscaTodo();
  ASSERT_EQ(busqueda->Fila(cad::kFilaPrimerSolapado).size(), 2u);
  // The row still lists the second and third lines when the second is removed behind the search's
  // back. Eliminar then counts just the third, and the first is the one entity left.
  motor->EliminaEntidad(motor->BuscaEntidad(dos), true);
  EXPECT_EQ(busqueda->Eliminar(Solo(cad::kFilaPrimerSolapado)), 1);
  EXPECT_EQ(capa->m_entidades.GetCount(), 1);
}

TEST_F(BusquedaLimpiezaTest, AStopEndsTheStepAtItsNextCheck) {
  int comprobaciones = 0;
  // The callback answers true on its first call only, so the first Inicio is stopped and the
  // second runs through. The counter is declared before the search because the lambda holds a
  // reference to it.
  BusquedaLimpieza detenida(*motor, {nullptr, [&] { return ++comprobaciones == 1; }, nullptr, nullptr});
  Linea(motor->m_capaActual, 0, 0, 1, 0);
  EXPECT_FALSE(detenida.Inicio());
  EXPECT_TRUE(detenida.Inicio());
}

// The all-pairs search the duplicates must equal: for each unmarked entity, every other entity of
// its layer it finds equal is marked and filed by its type.
std::array<std::vector<DWORD>, kFilasLimpieza> TodosLosPares(const CDatosGraficos& motor) {
  std::array<std::vector<DWORD>, kFilasLimpieza> filas;
  for (const auto& capa : motor.m_capas) {
    std::vector<CEntidad*> entidades;
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) entidades.push_back(capa->m_entidades.GetNext(pos));
    std::vector<bool> marcada(entidades.size(), false);
    for (std::size_t i = 0; i < entidades.size(); ++i) {
      // A marked entity no longer looks for equals itself; this is what leaves one of each group
      // unlisted.
      if (marcada[i]) continue;
      for (std::size_t j = 0; j < entidades.size(); ++j) {
        if (i == j || !entidades[i]->EsIgual(*entidades[j])) continue;
        marcada[j] = true;
        const int tipo = entidades[j]->DameTipo();
        // The type plus 4 has to agree with the search's own row numbers, since the results are
        // compared row by row.
        std::vector<DWORD>& fila = filas[std::size_t(tipo + 4)];
        // An entity can be met twice, as equality within a tolerance need not carry over. If A
        // equals B and B equals C but A does not equal C, A marks B, B is skipped, and C finds B
        // again.
        if (std::find(fila.begin(), fila.end(), entidades[j]->m_id) == fila.end()) fila.push_back(entidades[j]->m_id);
      }
    }
  }
  return filas;
}

TEST_F(BusquedaLimpiezaTest, DuplicatesEqualTheAllPairsSearchOnTwoThousandEntities) {
  CCapa* capas[2] = {motor->m_capaActual, motor->NuevaCapa("Red", kCFlagCalculo)};
  // The fixed seed repeats the same drawing on each run, though another standard library may turn
  // it into different coordinates.
  std::mt19937 azar(3);
  std::uniform_real_distribution<double> posicion(0, 100), paso(-2, 2);
  std::uniform_int_distribution<int> copia(0, 9);
  std::vector<std::array<double, 4>> hechas;
  for (int i = 0; i < 2000; ++i) {
    std::array<double, 4> l{posicion(azar), posicion(azar), 0, 0};
    l[2] = l[0] + paso(azar);
    l[3] = l[1] + paso(azar);
    // The first pass has nothing to copy, and a remainder by a size of zero is undefined, so it is
    // sent to the default case.
    switch (hechas.empty() ? 9 : copia(azar)) {
      case 0: l = hechas[std::size_t(i) % hechas.size()]; break;                      // the same
      case 1: l = hechas[std::size_t(i) % hechas.size()], std::swap(l[0], l[2]), std::swap(l[1], l[3]); break;  // reversed
      case 2: l = hechas[std::size_t(i) % hechas.size()], l[0] += 5e-7; break;         // within the tolerance
      case 3: l = hechas[std::size_t(i) % hechas.size()], l[0] += 1e-5; break;         // not equal
      default: break;
    }
    hechas.push_back(l);
    // Every seventh entity has three vertices, given as x, y, z triples, the last one unit to the
    // right of the second. As 7 is odd these alternate between the layers: 0 goes to the first, 7
    // to the second, 14 to the first.
    if (i % 7 == 0) {
      const double puntos[9] = {l[0], l[1], 0, l[2], l[3], 0, l[2] + 1, l[3], 0};
      motor->AnadeEntidad(new CLinea(CLinea::PuntosXYZ{puntos, 3}, &kProps, 0), capas[i % 2]);
    } else {
      Linea(capas[i % 2], l[0], l[1], l[2], l[3]);
    }
  }
  // Before the search: the duplicate marks it leaves are flags, and entities with other flags are
  // never equal.
  const auto esperadas = TodosLosPares(*motor);
  BuscaTodo();
  int encontradas = 0;
  for (int fila = cad::kFilaPrimerSolapado; fila < kFilasLimpieza; ++fila) {
    std::vector<DWORD> halladas = busqueda->Fila(fila), todas = esperadas[std::size_t(fila)];
    // Both lists are sorted because only their content has to agree, not the order of discovery.
    std::sort(halladas.begin(), halladas.end());
    std::sort(todas.begin(), todas.end());
    EXPECT_EQ(halladas, todas) << "row " << fila;
    encontradas += int(halladas.size());
  }
  // Two empty results would also be equal, so this makes sure the drawing really contained
  // duplicates.
  EXPECT_GT(encontradas, 300);
}

}  // namespace
}  // namespace cadtest

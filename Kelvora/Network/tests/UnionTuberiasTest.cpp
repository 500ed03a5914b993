// Pipe runs along the axes: a drawn polyline laid out as runs, and two selected entities joined.
#include <vector>

#include "Kelvora/Network/calculo/UnionTuberias.h"
#include "Kelvora/Network/plano/RedibujoAplazado.h"
#include "Kelvora/Network/tests/AyudaCalculo.h"
#include "OstrelaCAD/Tools/Herr.h"

namespace {

using Lista = std::vector<CString>;

class UnionTuberias : public CalculoTest {
 protected:
  void SetUp() override {
    CalculoTest::SetUp();
    Piezas({10, 20, 30, 40, 50});
    SimboloToma();
  }
  // A polyline through the (x, y) pairs.
  static DWORD Polilinea(const std::vector<double>& xy) {
    std::vector<double> filas;
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) filas.insert(filas.end(), {xy[i], xy[i + 1], 0});
    return sgPolilinea(filas.data(), int(filas.size() / 3), 0);
  }
  static void Selecciona(std::initializer_list<DWORD> ids) {
    const std::vector<DWORD> lista(ids);
    sgAnularSeleccion();
    sgSeleccionaEntidades(lista.data(), int(lista.size()), 1, 0);
  }
  // A consumer's symbol with a single point, where it is inserted.
  static void SimboloToma() {
    const std::vector<DWORD> dibujo = {sgRectangulo(-0.5, -0.5, 3, 1), sgEtiqueta(-0.4, 0.6, "KVRF_TOMA_PRUEBA", 0.1, 0),
                                       sgEtiqueta(-0.4, 0.8, CargarCadena(kTipoAparato), 0.1, 0), sgCirculo(0, 0, 0.2),
                                       sgPuntero(0, 0, 0, 0.3, "0", 0)};
    sgSetHipervinculo(dibujo[0], "#BLOCKDEF");
    sgSetHipervinculo(dibujo[2], "#CATEGORY");
    kv::MessageBoxScript creados;
    creados.Answer(IDOK);
    sgConvertirSeleccionEnBloque(0);
    for (DWORD id : dibujo) sgBorrar(id);
    ASSERT_NE(sgGetIdSimbolo("KVRF_TOMA_PRUEBA"), 0u);
  }
  static DWORD Toma(double x, double y) { return sgSimbolo("KVRF_TOMA_PRUEBA", x, y, 0, 1.0); }
};

TEST_F(UnionTuberias, thePerpendicularTestNeedsTheFootOnTheSegmentAndNoEndLevelWithThePoint) {
  const struct {
    Punto p, s1, s2;
    bool dentro;
  } casos[] = {
      {{1, 3}, {4, 1}, {0, 0}, true},     // foot at (1.65, 0.41)
      {{5, 3}, {4, 1}, {0, 0}, false},    // foot beyond (4, 1)
      {{0, 3}, {4, 1}, {0, 0}, false},    // level with the origin in x
      {{2, 1}, {4, 1}, {0, 0}, false},    // level with (4, 1) in y
      {{2, 5}, {0, 0}, {4, 4}, true},     // foot at (3.5, 3.5)
  };
  for (const auto& caso : casos)
    EXPECT_EQ(PerpendicularDentroDeSegmento(caso.p, caso.s1, caso.s2), caso.dentro) << caso.p.x << "," << caso.p.y;
}

TEST_F(UnionTuberias, aPolylineBecomesRunsAlongTheAxesTurningWhereItsStartProjects) {
  // (0,0)→(3,4): the start is level with the origin, so the corner is under the end's y.
  // (3,4)→(7,1): (3,4) projects inside (7,1)→(0,0), so the corner is at the end's x.
  // (7,1)→(7,3): already vertical, one run.
  ASSERT_EQ(ConvertirPolilineaEnTramos(*proyecto, Polilinea({0, 0, 3, 4, 7, 1, 7, 3})), 1);
  EXPECT_EQ(Tramos(), (Lista{"0,0-0,4", "0,4-3,4", "3,4-7,4", "7,4-7,1", "7,1-7,3"}));
  EXPECT_EQ(ConvertirPolilineaEnTramos(*proyecto, Toma(9, 9)), 0);  // a single point
  EXPECT_EQ(ConvertirPolilineaEnTramos(*proyecto, 987654), 0);
}

TEST_F(UnionTuberias, theLayoutDefersPartialRedrawsAndGivesTheFlagBackAsItFoundIt) {
  for (const int antes : {0, 1}) {
    sgModificaGFlag(kGFlagSinRedibujoParcial, antes);
    ASSERT_EQ(ConvertirPolilineaEnTramos(*proyecto, Polilinea({0, 0, 2, 0})), 1);
    EXPECT_EQ(sgEstadoGFlag(kGFlagSinRedibujoParcial) != 0, antes != 0);
  }
  sgModificaGFlag(kGFlagSinRedibujoParcial, 0);
  EXPECT_EQ(Tramos(), (Lista{"0,0-2,0", "0,0-2,0"}));
}

TEST_F(UnionTuberias, aPipePolylineEndedIsHiddenAndLaidOutInTheToolsAction) {
  const DWORD polilinea = Polilinea({0, 0, 0, 3, 2, 3});
  Selecciona({polilinea});
  sgSetToolData(kHerrPolilinea, kTipoConducto);
  proyecto->OnInicioOperacion(kHerrPolilinea, 0);
  proyecto->OnFinOperacion(kHerrPolilinea);
  EXPECT_EQ(Tramos(), (Lista{"0,0-0,3", "0,3-2,3"}));
  EXPECT_EQ(sgDameNumeroEntSel(), 0);
  const DWORD capa = sgDameIdenCapa("~App~polylines~");
  ASSERT_NE(capa, 0u);
  EXPECT_EQ(sgDamePrimeraEntidadCapa(capa), polilinea);
  EXPECT_TRUE(sgEstadoCFlag(capa, 2));
  EXPECT_EQ(sgGetToolData(kHerrPolilinea), 0u);
  // One undo takes the polyline's runs away together.
  ASSERT_EQ(proyecto->Deshacer(), 1);
  EXPECT_TRUE(Tramos().empty());
}

TEST_F(UnionTuberias, twoSelectedEntitiesAreJoinedFromTheirClosestEnds) {
  const struct {
    const char* caso;
    std::vector<double> a, b;  // polylines; one pair of numbers is a single-point symbol
    Lista tramos;
  } casos[] = {
      {"end to end", {0, 0, 2, 0}, {5, 3, 8, 3}, {"2,0-2,3", "2,3-5,3"}},
      // (10,1)-(9,2) is closest, but each end projects inside the other pipe: the next pair.
      {"overlapping", {0, 0, 10, 1}, {9, 2, 20, 3}, {"0,0-0,2", "0,2-5,2", "5,2-9,2"}},
      {"point to pipe", {1, 1}, {4, 6, 4, 2}, {"1,1-1,2", "1,2-4,2"}},
      {"pipe to point", {6, 5, 1, 5}, {3, 1}, {"1,5-3,5", "3,5-3,1"}},  // (1,5) projects inside (3,1)→(0,0)
      {"point to point", {0, 0}, {2, 3}, {"0,0-0,3", "0,3-2,3"}},
      // A polyline of more points joins by its first or last point.
      {"polyline", {0, 0, 1, 1, 2, 0}, {2, 4, 9, 4}, {"2,0-2,4"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    auto crear = [&](const std::vector<double>& xy) {
      return xy.size() == 2 ? Toma(xy[0], xy[1]) : Polilinea(xy);
    };
    const DWORD a = crear(caso.a), b = crear(caso.b);
    Selecciona({a, b});
    ASSERT_EQ(sgDamePrimeraEntSel(), a);
    EXPECT_EQ(UnirConTuberias(*proyecto), 1);
    EXPECT_EQ(Tramos(), caso.tramos);
    sgAnularSeleccion();
    for (CElemento* tramo : std::vector<CElemento*>(proyecto->m_arrElementos.begin(), proyecto->m_arrElementos.end()))
      if (tramo->EsTuberia()) sgBorrar(tramo->DameIdEntidad());
    sgBorrar(a);
    sgBorrar(b);
  }
}

TEST_F(UnionTuberias, nothingIsJoinedWithoutTwoSelectedEntitiesThatHavePoints) {
  const DWORD a = Polilinea({0, 0, 2, 0}), b = Polilinea({5, 3, 8, 3}), c = Polilinea({9, 9, 9, 12});
  const DWORD texto = sgCirculo(4, 4, 1);
  for (const std::vector<DWORD>& seleccion : {std::vector<DWORD>{}, {a}, {a, b, c}, {a, texto}, {texto, a}}) {
    sgAnularSeleccion();
    if (!seleccion.empty()) sgSeleccionaEntidades(seleccion.data(), int(seleccion.size()), 1, 0);
    EXPECT_EQ(UnirConTuberias(*proyecto), 0) << seleccion.size();
  }
  EXPECT_TRUE(Tramos().empty());  // never a run to the origin
}

}  // namespace

// The vertex index the connection passes search: points found within the tolerance whatever cell
// they fall in, in the order of elements and vertices, boxes, far coordinates, and its scope; an
// element's vertices read from it, and the parts of risers on a random drawing sized with it open
// against the same sized reading the drawing.
#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/elementos/IndiceVertices.h"
#include "Kelvora/Network/tests/Ayuda.h"
#include "Kelvora/Network/tests/ConfiguracionBajantePrueba.h"

namespace {

class IndiceVertices : public RedTest {
 protected:
  CElmConducto* Tramo(double x0, double y0, double x1, double y1) {
    auto* tramo = Nuevo<CElmConducto>(nullptr);
    tramo->m_idEntidad = sgLinea(x0, y0, x1, y1);
    return tramo;
  }
  // Element and vertex of each entry found, as "e.v" texts.
  static std::vector<CString> Nombres(const std::vector<const CIndiceVertices::Entrada*>& entradas) {
    std::vector<CString> nombres;
    for (const auto* entrada : entradas) {
      CString nombre;
      nombre.Format("%d.%d", entrada->elemento, entrada->vertice);
      nombres.push_back(nombre);
    }
    return nombres;
  }
};

TEST_F(IndiceVertices, PointsAreFoundWithinTheToleranceInTheOrderOfTheElements) {
  // Many vertices make small cells; the shared point is the origin, where cells meet, its
  // neighbours a hair away in other cells.
  for (int i = 0; i < 200; ++i) Tramo(100 + i * 10, 0, 100 + i * 10, 10);
  Tramo(-4e-7, -4e-7, 6, 6);
  Tramo(7, 7, 4e-7, 4e-7);
  Tramo(0, 0, 0, 0);          // both vertices on the point: found twice, in vertex order
  Tramo(0, 3e-6, 9, 9);       // beyond the tolerance
  const CIndiceVertices indice(proyecto->m_arrElementos);
  EXPECT_EQ(Nombres(indice.EnPunto({0, 0})), (std::vector<CString>{"200.0", "201.1", "202.0", "202.1"}));
  EXPECT_TRUE(indice.EnPunto({0, 0.00001}).empty());
  EXPECT_TRUE(indice.EnPunto({HUGE_VAL, 0}).empty());
  // A box over every cell reads the occupied ones: the same entries either way.
  EXPECT_EQ(indice.EnCaja({-1, -1}, {2100, 20}, kTolerancia).size(), 408u);
  EXPECT_EQ(Nombres(indice.EnCaja({109.5, -1}, {110.5, 11}, kTolerancia)), (std::vector<CString>{"1.0", "1.1"}));
}

TEST_F(IndiceVertices, FarCoordinatesKeepTheirCells) {
  Tramo(1e12, 1e12, 1e12 + 1, 1e12);
  Tramo(-1e12, 0, 0, 0);
  Tramo(0, 0, 1, 1);
  const CIndiceVertices indice(proyecto->m_arrElementos);
  EXPECT_EQ(Nombres(indice.EnPunto({0, 0})), (std::vector<CString>{"1.1", "2.0"}));
  EXPECT_EQ(Nombres(indice.EnPunto({1e12 + 1, 1e12})), (std::vector<CString>{"0.1"}));
}

TEST_F(IndiceVertices, TheCalculationsIndexServesWhileItsScopeLasts) {
  CElmConducto* a = Tramo(0, 0, 1, 0);
  CElmConducto* b = Tramo(1, 0, 2, 0);
  {
    CAmbitoIndiceVertices ambito(*proyecto);
    ASSERT_NE(proyecto->m_pIndiceVertices, nullptr);
    a->BuscarConexiones(nullptr);
    ASSERT_EQ(a->m_arrVecinos[1].GetSize(), 1);
    EXPECT_EQ(a->m_arrVecinos[1][0], b);
  }
  EXPECT_EQ(proyecto->m_pIndiceVertices, nullptr);
  // Without a scope a lone search builds its own index and sees the drawing as it is now.
  sgMover(b->m_idEntidad, 0, 5);
  CListaElementos vecinos[2];
  BuscarVecinos(*a, vecinos);
  EXPECT_EQ(vecinos[1].GetSize(), 0);
}

TEST_F(IndiceVertices, AnElementsVerticesAreTheDrawingsWhetherFiledFirstOrAppended) {
  Tramo(0, 0, 1, 0);
  Nuevo<CElemento>(nullptr)->m_idEntidad = sgTexto(2, 2, "T", 1, 0);  // a point the drawing does not count
  Nuevo<CElemento>(nullptr);                                          // no entity
  ASSERT_NE(Nuevo<CElemento>("KVRF_CONECTOR", 5, 5)->m_idEntidad, 0u);
  CElemento fuera;  // never listed
  fuera.m_idEntidad = sgLinea(7, 7, 8, 8);
  const auto vertices = [this] {
    std::vector<CString> vistos;
    for (const CElemento* elemento : proyecto->m_arrElementos) {
      for (int v = -1; v <= 3; ++v) {
        Punto p{-9, -9};
        const bool existe = VerticeElemento(*elemento, v, p);
        CString visto;
        visto.Format("%d %.17g %.17g", int(existe), p.x, p.y);
        vistos.push_back(visto);
      }
      // All its vertices and their count; those not finite equal no point, and the index leaves them out.
      std::vector<Punto> puntos;
      VerticesElemento(*elemento, puntos);
      CString todos;
      todos.Format("%d:", NumeroVerticesElemento(*elemento));
      for (const Punto& q : puntos) {
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) continue;
        CString uno;
        uno.Format(" %.17g,%.17g", q.x, q.y);
        todos += uno;
      }
      vistos.push_back(todos);
    }
    return vistos;
  };
  CAmbitoIndiceVertices ambito(*proyecto);
  ASSERT_NE(proyecto->m_pIndiceVertices, nullptr);
  // Appended while the scope lasts: filed as they come, past the first size of the table of positions.
  for (int i = 0; i < 40; ++i) {
    auto* tramo = new CElmConducto;
    tramo->m_idEntidad = sgLinea(i, 10, i + 0.5, 11);
    proyecto->AnadirElemento(tramo);
  }
  const std::vector<CString> indexados = vertices();
  Punto p;
  EXPECT_TRUE(VerticeElemento(fuera, 1, p));
  EXPECT_EQ(p, (Punto{8, 8}));
  proyecto->m_pIndiceVertices = nullptr;  // the same questions of the drawing
  EXPECT_EQ(indexados, vertices());
}

// Risers 10 m apart, each of a random kind drawn as a line from its joint (now and then a text, or no
// entity): a run from upstream to the joint and, for level changes, up to three runs leaving it, on
// along the line or along another axis or diagonal, of random sizes and drawn either way round; some
// ends a hair off the joint, within the tolerance or beyond it; now and then a run at the joint that
// is no part of the tree.
class MontantesAlAzar : public IndiceVertices {
 protected:
  static constexpr const char* kConfiguracion = "Bajante con regulador";

  void SetUp() override {
    IndiceVertices::SetUp();
    aplicacion.m_baseAccesorios.Vaciar();
    ASSERT_TRUE(aplicacion.m_baseAccesorios.Cargar(KV_DATA_DIR "/BDatos/Kelvora03.xml"));
    aplicacion.m_baseValvulas.Vaciar();
    ASSERT_TRUE(aplicacion.m_baseValvulas.Cargar(KV_DATA_DIR "/BDatos/Kelvora04.xml"));
    proyecto->m_strSerieTuberias = "KVRair";
    proyecto->m_strConfBajante = kConfiguracion;
    aplicacion.m_lstConfBajantes.AddTail(ConfiguracionBajantePrueba(kConfiguracion));
  }

  void RedAlAzar(unsigned semilla, int cuantos) {
    std::mt19937 azar(semilla);
    const auto uno = [&azar](auto... valores) {
      const double lista[] = {double(valores)...};
      return lista[azar() % sizeof...(valores)];
    };
    // A run of 2 m from (near) the joint in the direction, its inlet at the joint.
    const auto tramo = [&](double cx, double cy, double grados) {
      const double desvio = uno(5e-7, 3e-6);
      const double x = cx + uno(0, 0, 0, desvio), y = cy + uno(0, 0, desvio);
      const double fx = cx + 2 * std::cos(grados * M_PI / 180), fy = cy + 2 * std::sin(grados * M_PI / 180);
      const bool desdeUnion = azar() % 2;
      CElmConducto* hecho = desdeUnion ? Tramo(x, y, fx, fy) : Tramo(fx, fy, x, y);
      hecho->m_dDi = uno(16, 20, 25, 32, 40, 50, 63);
      hecho->m_dEspesor = uno(0, 1.5);
      hecho->m_nVerticeEntrada = desdeUnion ? 0 : 1;
      hecho->m_nVerticeSalida = desdeUnion ? 1 : 0;
      return hecho;
    };
    const auto direccion = [&] { return uno(0, 45, 90, 135, 180, 225, 270, 315); };
    for (int i = 0; i < cuantos; ++i) {
      const double cx = 10.0 * (i % 10), cy = 10.0 * (i / 10);
      auto* montante = Nuevo<CElmMontante>(nullptr);
      montante->AsignaTipoMontante(int(azar() % 11));
      montante->ReiniciarResultados();
      const int entidad = int(azar() % 12);
      montante->m_idEntidad = entidad == 0 ? 0 : entidad == 1 ? sgTexto(cx, cy, "M", 1, 0) : sgLinea(cx, cy, cx, cy + 0.5);
      montante->m_dDi = uno(16, 20, 25, 32, 40, 50);
      montante->m_dDesnivel = uno(0, 3, -2.5, 9);
      montante->m_bTramoHorizontal = int(azar() % 2);
      montante->m_dLongitudHorizontal = 0.5;
      // From upstream: from the joint back to where it comes from, its outlet at the joint.
      const double llegada = direccion();
      CElmConducto* arriba = tramo(cx, cy, llegada + 180);
      std::swap(arriba->m_nVerticeEntrada, arriba->m_nVerticeSalida);
      montante->m_pAnteriorCalculo = arriba;
      Enlaza(arriba, montante);
      if (!montante->EsBajante())
        for (int n = int(azar() % 4); n-- > 0;) Enlaza(montante, tramo(cx, cy, azar() % 3 ? direccion() : llegada));
      if (azar() % 5 == 0) tramo(cx, cy, direccion());
      montantes.push_back(montante);
    }
  }

  // Each riser's parts sized on a drawing made afresh, with or without the index open, as texts:
  // what each call answered, the joint's diameters and directions, the fittings, valve and parts,
  // and the incidences.
  std::vector<CString> Piezas(unsigned semilla, bool indexado) {
    TearDown();
    SetUp();
    montantes.clear();
    RedAlAzar(semilla, 100);
    std::optional<CAmbitoIndiceVertices> ambito;
    if (indexado) ambito.emplace(*proyecto);
    EXPECT_EQ(proyecto->m_pIndiceVertices != nullptr, indexado);
    std::vector<CString> vistos;
    CStringArray incidencias;
    for (CElmMontante* montante : montantes) {
      double d[3] = {-1, -1, -1}, a[3];
      int unidos = 0;
      const BOOL diametros = montante->DameDiametrosUnion(d, &unidos);
      const BOOL angulos = montante->DameAngulosConexion(a);
      const BOOL accesorio = montante->DimensionarAccesorio(&incidencias);
      const BOOL bajante = montante->DimensionarBajante(&incidencias);
      CString visto;
      visto.Format("%d %d %d %d %d | %.17g %.17g %.17g %d | %.17g %.17g %.17g | %s | %s | %d %s %s %.17g %.17g %d",
                   diametros, angulos, accesorio, bajante, montante->m_nDisposicion, d[0], d[1], d[2], unidos, a[0],
                   a[1], a[2], montante->DameDesignacion().GetString(), montante->DameTamanos().GetString(),
                   montante->m_nTipoAccesorio, montante->m_strTamanoAccesorio.GetString(),
                   montante->m_strCodigoAccesorio.GetString(), montante->m_dDint1Accesorio,
                   montante->m_dDint2Accesorio, montante->DamePresupuestar());
      if (const CElmAccesorio* segundo = montante->m_pAccesorio2.get())
        visto += " | " + segundo->DameModelo() + " " + segundo->DameReferencia();
      for (const CElemento* pieza : montante->m_arrAuxiliares)
        visto += " | " + pieza->DameModelo() + " " + pieza->DameReferencia();
      vistos.push_back(visto);
    }
    for (const CString& linea : incidencias) vistos.push_back(linea);
    return vistos;
  }

  std::vector<CElmMontante*> montantes;
};

TEST_F(MontantesAlAzar, ARisersPartsAreTheSameWithTheIndexOpen) {
  int recto = 0, girado = 0, cortos = 0;
  for (unsigned semilla = 1; semilla <= 3; ++semilla) {
    SCOPED_TRACE(semilla);
    const std::vector<CString> dibujo = Piezas(semilla, false);
    const std::vector<CString> indice = Piezas(semilla, true);
    EXPECT_EQ(dibujo, indice);
    for (const CElmMontante* montante : montantes) {
      recto += montante->m_nDisposicion == 0;
      girado += montante->m_nDisposicion == 1;
    }
    cortos += int(std::count_if(indice.begin(), indice.end(), [](const CString& linea) { return linea.Find("ERROR 15") == 0; }));
  }
  // The drawings take every way through: straight on, turning, and joints short of lines.
  EXPECT_GT(recto, 10);
  EXPECT_GT(girado, 10);
  EXPECT_GT(cortos, 10);
}

}  // namespace

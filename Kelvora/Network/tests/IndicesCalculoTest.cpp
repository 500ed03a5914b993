// The calculation's indexed searches against plain scans of the element list, on random drawings of
// about 300 elements: the run that holds a point, coincident elements, and a whole calculation's
// splitting and joining.
#include <memory>
#include <random>
#include <vector>

#include "Kelvora/Network/Ramal.h"
#include "Kelvora/Network/calculo/IndiceTramos.h"
#include "Kelvora/Network/calculo/PresionesRamal.h"
#include "Kelvora/Network/calculo/TramoTuberia.h"
#include "Kelvora/Network/tests/AyudaCalculo.h"

namespace {

constexpr double kDentro = 0.001001;

class IndicesCalculo : public CalculoTest {
 protected:
  void SetUp() override {
    CalculoTest::SetUp();
    Piezas({10, 20, 30, 40, 50});
  }
  // Runs between random points of a small lattice (straight, collinear, crossing and oblique) and
  // elements on lattice points, some on runs, some nearly on top of each other.
  // Each seed draws 100 m right of the one before, on a lattice of the given side.
  void DibujoAlAzar(unsigned semilla, int elementos, int lado = 12) {
    std::mt19937 azar(semilla);
    std::uniform_int_distribution<int> coordenada(0, lado), clase(0, 9);
    const INT_PTR hasta = proyecto->m_arrElementos.GetSize() + elementos;
    while (proyecto->m_arrElementos.GetSize() < hasta) {
      const Punto a{100.0 * semilla + coordenada(azar), double(coordenada(azar))};
      switch (clase(azar)) {
        case 0: Coloca("KVRF_CONECTOR", a.x, a.y); break;
        case 1: Coloca("KVRF_FILTRO", a.x + 0.0005 * coordenada(azar) / lado, a.y); break;
        case 2: DibujarTramoTuberia(*proyecto, a, {a.x + 1, a.y + 1}, kToleranciaTramo); break;
        default: {
          const bool horizontal = clase(azar) < 5;
          const double largo = 1 + coordenada(azar) % 5;
          DibujarTramoTuberia(*proyecto, a, horizontal ? Punto{a.x + largo, a.y} : Punto{a.x, a.y + largo},
                              kToleranciaTramo);
        }
      }
    }
  }
  // The first rigid run of the list holding p farther than the margin from both ends.
  const CElemento* PrimeroQueContiene(const Punto& p) const {
    for (const CElemento* e : proyecto->m_arrElementos) {
      if (!e->EsTuberia()) continue;
      const Punto a = Vertice(e->DameIdEntidad(), 0), b = Vertice(e->DameIdEntidad(), 1);
      if (Iguales(Distancia(a, p) + Distancia(p, b), Distancia(a, b)) && Distancia(a, p) > kDentro && Distancia(p, b) > kDentro)
        return e;
    }
    return nullptr;
  }
};

TEST_F(IndicesCalculo, TheRunHoldingAPointIsTheFirstAPlainScanFinds) {
  for (unsigned semilla = 1; semilla <= 4; ++semilla) {
    SCOPED_TRACE(semilla);
    DibujoAlAzar(semilla, 300);
    const CIndiceTramos indice(proyecto->m_arrElementos);
    std::mt19937 azar(semilla);
    std::uniform_int_distribution<int> medios(0, 48);
    int halladas = 0;
    for (int i = 0; i < 2000; ++i) {
      // Quarter points of the lattice, and points just off the ends and off the lines.
      Punto p{100.0 * semilla + medios(azar) / 4.0, medios(azar) / 4.0};
      if (i % 3 == 1) p.x += 0.0005;
      if (i % 5 == 2) p.y += 1e-7;
      Punto a, b;
      const CElemento* hallado = indice.QueContiene(p, kDentro, a, b);
      ASSERT_EQ(hallado, PrimeroQueContiene(p)) << p.x << "," << p.y;
      halladas += hallado != nullptr;
    }
    EXPECT_GT(halladas, 100);
  }
}

TEST_F(IndicesCalculo, CoincidentElementsAreThoseAPlainScanOfEveryPairFinds) {
  DibujoAlAzar(7, 300, 4);
  const CDWordArray& listados = ListarEntidadesCapas({kCapaEsquema, kCapaTuberia});
  std::vector<DWORD> esperados;
  for (INT_PTR i = 0; i < listados.GetSize(); ++i) {
    const CElemento* ei = proyecto->BuscarElemento(listados[i]);
    if (!ei || ei->EsConducto()) continue;
    const Punto pi = Vertice(listados[i], 0);
    for (INT_PTR j = i + 1; j < listados.GetSize(); ++j) {
      const CElemento* ej = proyecto->BuscarElemento(listados[j]);
      if (!ej || ej->EsConducto()) continue;
      const Punto pj = Vertice(listados[j], 0);
      if (std::fabs(pi.x - pj.x) <= 0.001 && std::fabs(pi.y - pj.y) <= 0.001) esperados.push_back(listados[j]);
    }
  }
  ASSERT_GT(esperados.size(), 10u);
  CStringArray lista;
  EXPECT_FALSE(proyecto->ComprobarDibujo(&lista));
  ASSERT_EQ(lista.GetSize(), 1);
  CString texto;
  texto.Format("ERROR 02: Se han encontrado %d elementos", int(esperados.size()));
  EXPECT_EQ(lista[0].Left(texto.GetLength()), texto);
  for (DWORD id : esperados) EXPECT_TRUE(sgEstaSeleccionada(id));
}

TEST_F(IndicesCalculo, BranchPressuresAreThoseOfTheFirstBranchAPlainScanFinds) {
  std::mt19937 azar(11);
  std::vector<std::unique_ptr<CElemento>> elementos;
  for (int i = 0; i < 300; ++i) {
    elementos.push_back(std::make_unique<CElemento>());
    elementos.back()->m_idEntidad = DWORD(1 + i % 250);  // some entities twice
  }
  std::uniform_int_distribution<int> cual(0, 299), largo(0, 40);
  for (int r = 0; r < 60; ++r) {
    auto* ramal = new CRamal;
    ramal->m_dPresionFuente = 1 + r;
    for (int n = largo(azar); n-- > 0;) ramal->m_arrElementos.Add(elementos[std::size_t(cual(azar))].get());
    proyecto->m_arrRamales.Add(ramal);
  }
  const CPresionesRamal presiones(proyecto->m_arrRamales);
  int halladas = 0;
  for (DWORD id = 0; id <= 260; ++id) {
    EXPECT_EQ(presiones.Presion(id), proyecto->DamePresionRamal(id)) << id;
    halladas += presiones.Presion(id) > 0;
  }
  EXPECT_GT(halladas, 150);
  proyecto->BorrarRamales();
}

}  // namespace

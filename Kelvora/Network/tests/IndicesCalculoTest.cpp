// The calculation's indexed searches against plain scans of the element list, on random drawings of
// about 300 elements: the run that holds a point, coincident elements, branch pressures, and whole
// calculations with the project's indexes against the same calculations scanning the list.
#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Kelvora/Network/Ramal.h"
#include "Kelvora/Network/calculo/EntidadesCalculo.h"
#include "Kelvora/Network/calculo/IndiceElementos.h"
#include "Kelvora/Network/calculo/IndiceIncidencias.h"
#include "Kelvora/Network/calculo/IndiceTramos.h"
#include "Kelvora/Network/calculo/PresionesRamal.h"
#include "Kelvora/Network/calculo/TablaDirecciones.h"
#include "Kelvora/Network/calculo/TomasAguasArriba.h"
#include "Kelvora/Network/calculo/TramoTuberia.h"
#include "Kelvora/Network/elementos/IndiceVertices.h"
#include "Kelvora/Network/tests/AyudaRedAMano.h"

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

TEST_F(IndicesCalculo, TheRunsIndexTheSplitsKeptUpToDateAnswersAsOneBuiltAfresh) {
  DibujoAlAzar(5, 300);
  const INT_PTR antes = proyecto->m_arrElementos.GetSize();
  proyecto->m_bConservarCalculo = true;  // as in a calculation: the index is left to the next split
  EXPECT_TRUE(proyecto->PartirTuberiasEnElementos());
  proyecto->m_bConservarCalculo = false;
  ASSERT_GT(proyecto->m_arrElementos.GetSize(), antes);  // runs were split
  ASSERT_TRUE(proyecto->m_pIndiceTramosGuardado);
  const CIndiceTramos& guardado = *proyecto->m_pIndiceTramosGuardado;
  ASSERT_TRUE(guardado.Sirve(proyecto->m_arrElementos));
  const CIndiceTramos fresco(proyecto->m_arrElementos);
  const CElemento* unTramo = nullptr;
  for (const CElemento* e : proyecto->m_arrElementos) {
    if (!e->EsTuberia()) continue;
    unTramo = e;
    Punto a, b;
    ASSERT_TRUE(guardado.Extremos(*e, a, b));
    EXPECT_EQ(a, Vertice(e->DameIdEntidad(), 0));
    EXPECT_EQ(b, Vertice(e->DameIdEntidad(), 1));
  }
  std::mt19937 azar(5);
  std::uniform_int_distribution<int> medios(0, 48);
  for (int i = 0; i < 2000; ++i) {
    Punto p{500.0 + medios(azar) / 4.0, medios(azar) / 4.0};
    if (i % 3 == 1) p.x += 0.0005;
    Punto a1, b1, a2, b2;
    const CElemento* hallado = guardado.QueContiene(p, kDentro, a1, b1);
    ASSERT_EQ(hallado, fresco.QueContiene(p, kDentro, a2, b2)) << p.x << "," << p.y;
    if (hallado) {
      EXPECT_TRUE(a1 == a2 && b1 == b2);
    }
  }
  // A run deleted behind its back: it no longer serves.
  ASSERT_TRUE(unTramo);
  sgBorrar(unTramo->DameIdEntidad());
  EXPECT_FALSE(guardado.Sirve(proyecto->m_arrElementos));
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
    std::vector<CElemento*> camino;
    for (int n = largo(azar); n-- > 0;) camino.push_back(elementos[std::size_t(cual(azar))].get());
    AnadeRamal(*proyecto, camino, 1 + r);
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

// Entities shared by several elements, marks naming another element's entity, entity 0 and empty
// slots in the list: the map answers as a scan of the list for the first element of the id does.
TEST_F(IndicesCalculo, TheEntityMapAnswersTheFirstElementAPlainScanFinds) {
  std::mt19937 azar(5);
  std::uniform_int_distribution<int> id(0, 180), conMarca(0, 2);
  std::vector<std::unique_ptr<CElemento>> elementos;
  CListaElementos lista;
  for (int i = 0; i < 400; ++i) {
    if (i % 97 == 50) {
      lista.Add(nullptr);
      continue;
    }
    elementos.push_back(std::make_unique<CElemento>(CString(), DWORD(id(azar))));
    if (conMarca(azar) == 0) elementos.back()->AsignaIdEntidad2(DWORD(id(azar)));
    lista.Add(elementos.back().get());
  }
  auto escaneo = [&lista](DWORD id) -> CElemento* {
    for (CElemento* e : lista)
      if (e && (e->DameIdEntidad() == id || (e->DameIdEntidad2() && e->DameIdEntidad2() == id))) return e;
    return nullptr;
  };
  const CMapaElementos mapa(lista);
  int halladas = 0;
  for (DWORD id = 0; id <= 200; ++id) {
    EXPECT_EQ(mapa.Buscar(id), escaneo(id)) << id;
    halladas += mapa.Buscar(id) != nullptr;
  }
  EXPECT_GT(halladas, 150);
  EXPECT_EQ(CMapaElementos(CListaElementos()).Buscar(0), nullptr);
}

// Ids the way a drawing hands them out: runs of consecutive ids, runs a power of two apart, and ids
// far apart up to the top of the range, marks among them: the map answers as a scan of the list.
TEST_F(IndicesCalculo, TheEntityMapAnswersAScanForIdsInRunsAndFarApart) {
  std::mt19937 azar(9);
  std::uniform_int_distribution<DWORD> lejos(1, 0xFFFFFFF0u);
  std::vector<DWORD> ids;
  for (DWORD inicio : {DWORD(1), DWORD(1 + 4096), DWORD(1 + 8192), DWORD(70001)})
    for (DWORD id = inicio; id < inicio + 700; ++id) ids.push_back(id);
  for (int i = 0; i < 300; ++i) ids.push_back(lejos(azar));
  std::shuffle(ids.begin() + 1400, ids.end(), azar);
  std::vector<std::unique_ptr<CElemento>> elementos;
  CListaElementos lista;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    elementos.push_back(std::make_unique<CElemento>(CString(), ids[i]));
    if (i % 5 == 0) elementos.back()->AsignaIdEntidad2(ids[(i * 7) % ids.size()]);
    lista.Add(elementos.back().get());
  }
  const CMapaElementos mapa(lista);
  auto escaneo = [&lista](DWORD id) -> CElemento* {
    for (CElemento* e : lista)
      if (e->DameIdEntidad() == id || (e->DameIdEntidad2() && e->DameIdEntidad2() == id)) return e;
    return nullptr;
  };
  for (const DWORD id : ids) {
    ASSERT_EQ(mapa.Buscar(id), escaneo(id)) << id;
    ASSERT_EQ(mapa.Buscar(id + 1), escaneo(id + 1)) << id + 1;
  }
}

// Elements appended, taken out (some appended again, last), and their marks changed at random: the
// element index answers as a scan of the list for the first element of an entity or mark does.
TEST(IndiceElementos, AnswersAsAScanOfTheListWhileElementsComeGoAndComeBack) {
  std::mt19937 azar(13);
  std::uniform_int_distribution<DWORD> id(1, 60);
  std::uniform_int_distribution<int> paso(0, 9);
  std::vector<std::unique_ptr<CElemento>> elementos;
  for (int i = 0; i < 120; ++i) elementos.push_back(std::make_unique<CElemento>(CString(), id(azar)));
  CListaElementos lista;
  for (int i = 0; i < 40; ++i) lista.Add(elementos[std::size_t(i)].get());
  CIndiceElementos indice(lista);
  auto primero = [&lista](DWORD buscado, bool conMarca) -> CElemento* {
    for (CElemento* e : lista)
      if (e->DameIdEntidad() == buscado || (conMarca && e->DameIdEntidad2() == buscado)) return e;
    return nullptr;
  };
  std::uniform_int_distribution<std::size_t> cual(0, elementos.size() - 1);
  for (int vuelta = 0; vuelta < 3000; ++vuelta) {
    CElemento* elemento = elementos[cual(azar)].get();
    const auto enLista = std::find(lista.GetData(), lista.GetData() + lista.GetSize(), elemento);
    const bool listado = enLista != lista.GetData() + lista.GetSize();
    const int que = paso(azar);
    if (que < 4 && !listado) {
      lista.Add(elemento);
      indice.Anadir(*elemento);
    } else if (que < 7 && listado) {
      lista.RemoveAt(enLista - lista.GetData());
      indice.Quitar(*elemento);
    } else if (listado) {
      const DWORD marca = paso(azar) < 3 ? 0 : id(azar);
      indice.CambiarMarca(*elemento, elemento->DameIdEntidad2(), marca);
      elemento->AsignaIdEntidad2(marca);
    }
    const DWORD buscado = id(azar);
    ASSERT_EQ(indice.BuscarPorEntidad(buscado), primero(buscado, false)) << vuelta;
    ASSERT_EQ(indice.Buscar(buscado), primero(buscado, true)) << vuelta;
  }
}

// Addresses filed again and asked before and after being filed, across the table's growth, and
// the walks' table of elements met: both answer as a node-based map and set of the same keys do.
TEST(TablaDirecciones, AnswersAsANodeBasedMapOfTheSameAddresses) {
  std::mt19937 azar(11);
  const std::vector<int> direcciones(3000);
  std::uniform_int_distribution<std::size_t> cual(0, direcciones.size() - 1);
  CTablaDirecciones<double> tabla;
  std::unordered_map<const void*, double> oraculo;
  CElementosVistos vistos;
  std::unordered_set<const CElemento*> vistosOraculo;
  for (int paso = 0; paso < 6000; ++paso) {
    const void* direccion = &direcciones[cual(azar)];
    const double valor = paso;
    const double* antes = tabla.Buscar(direccion);
    const auto esperado = oraculo.find(direccion);
    ASSERT_EQ(antes != nullptr, esperado != oraculo.end()) << paso;
    if (antes) {
      EXPECT_EQ(*antes, esperado->second);
    }
    const auto [archivado, nuevo] = tabla.Anadir(direccion, valor);
    const auto [enOraculo, nuevoEnOraculo] = oraculo.try_emplace(direccion, valor);
    EXPECT_EQ(nuevo, nuevoEnOraculo) << paso;
    EXPECT_EQ(*archivado, enOraculo->second) << paso;
    const auto* elemento = static_cast<const CElemento*>(direccion);
    EXPECT_EQ(vistos.Anadir(elemento), vistosOraculo.insert(elemento).second) << paso;
  }
  EXPECT_GT(oraculo.size(), 2000u);
  for (const int& direccion : direcciones) {
    const double* valor = tabla.Buscar(&direccion);
    const auto esperado = oraculo.find(&direccion);
    ASSERT_EQ(valor != nullptr, esperado != oraculo.end());
    if (valor) {
      EXPECT_EQ(*valor, esperado->second);
    }
  }
}

// Chains up that share their way, runs of every network type on them, and links that go round: the
// remembered walks answer as each element's own walk up does, in whatever order they are asked.
TEST_F(IndicesCalculo, TheRememberedWalksUpAnswerAsEachWalkUpDoes) {
  std::mt19937 azar(7);
  std::uniform_int_distribution<int> clase(0, 3), tipoRed(kRedPrincipal, kRedIndeterminada);
  std::vector<std::unique_ptr<CElemento>> elementos;
  for (int i = 0; i < 300; ++i) {
    if (clase(azar) == 0) {
      elementos.push_back(std::make_unique<CElemento>(CString(), DWORD(i + 1)));
      continue;
    }
    auto conducto = std::make_unique<CElmConducto>(CString(), DWORD(i + 1));
    conducto->AsignaTipoRedTramo(tipoRed(azar));
    elementos.push_back(std::move(conducto));
  }
  // An element above from earlier in the list (a forest, some roots), except two chains closed on
  // themselves (280 to 282 and 283, 284), which what hangs below them goes round with.
  std::uniform_int_distribution<int> alguno(0, 24);
  for (std::size_t i = 1; i < elementos.size(); ++i)
    if (alguno(azar) != 0)
      elementos[i]->m_pAnterior = elementos[std::uniform_int_distribution<std::size_t>(0, i - 1)(azar)].get();
  for (auto [abajo, arriba] : {std::pair{280, 281}, {281, 282}, {282, 280}, {283, 284}, {284, 283}})
    elementos[std::size_t(abajo)]->m_pAnterior = elementos[std::size_t(arriba)].get();
  std::vector<CElemento*> preguntas;
  for (const auto& elemento : elementos) preguntas.push_back(elemento.get());
  std::shuffle(preguntas.begin(), preguntas.end(), azar);
  CTomasAguasArriba tomas;
  int ciclos = 0, conTomas = 0, sinTomas = 0;
  for (CElemento* elemento : preguntas) {
    int contadas = 0;
    const bool terminada = elemento->RecorrerAguasArriba(kArrTuberiasTomas, nullptr, &contadas, nullptr);
    const auto esperado = !terminada ? CTomasAguasArriba::Camino::ciclo
                          : contadas > 0 ? CTomasAguasArriba::Camino::conTomas
                                         : CTomasAguasArriba::Camino::sinTomas;
    EXPECT_EQ(tomas.Desde(*elemento), esperado) << elemento->DameIdEntidad();
    ciclos += esperado == CTomasAguasArriba::Camino::ciclo;
    conTomas += esperado == CTomasAguasArriba::Camino::conTomas;
    sinTomas += esperado == CTomasAguasArriba::Camino::sinTomas;
  }
  EXPECT_GT(ciclos, 3);
  EXPECT_GT(conTomas, 30);
  EXPECT_GT(sinTomas, 30);
}

// Repeated texts, texts under several entities, an entity line arriving after its text or with it,
// entity lines asked as texts, and a list emptied halfway: the index answers as a scan of the rows
// does.
TEST_F(IndicesCalculo, TheIncidenceIndexAnswersWhatAScanOfTheRowsFinds) {
  auto escaneo = [](const CStringArray& lista, const CString& texto, const CString& linea) {
    for (INT_PTR i = 0; i < lista.GetSize(); ++i) {
      if (lista[i] != texto) continue;
      const bool conEntidad = i + 1 < lista.GetSize() && lista[i + 1].Left(1) == "@";
      if (linea.IsEmpty() ? !conEntidad : conEntidad && lista[i + 1] == linea) return true;
    }
    return false;
  };
  const CString filas[] = {"AVISO 05", "AVISO 07", "ERROR 22", "~E", "", "@1", "@2", "@3"};
  std::mt19937 azar(5);
  std::uniform_int_distribution<std::size_t> fila(0, std::size(filas) - 1);
  CStringArray lista;
  CIndiceIncidencias indice(lista);
  int halladas = 0;
  for (int paso = 0; paso < 3000; ++paso) {
    if (paso == 1500) lista.RemoveAll();
    for (std::size_t nuevas = azar() % 4; nuevas > 0; --nuevas) lista.Add(filas[fila(azar)]);
    const CString& texto = filas[fila(azar)];
    const CString linea = azar() % 3 ? filas[5 + azar() % 3] : CString();
    const bool esperado = escaneo(lista, texto, linea);
    ASSERT_EQ(indice.Contiene(texto.str(), linea.str()), esperado) << paso;
    halladas += esperado;
    // Now and then the incidence not found is appended as the calculation appends one, and the index
    // told where its text went.
    if (!esperado && !linea.IsEmpty() && azar() % 2) {
      lista.Add("~W");
      const INT_PTR filaTexto = lista.Add(texto);
      lista.Add(linea);
      indice.Anadida(int(filaTexto));
    }
  }
  EXPECT_GT(halladas, 1000);
}

// A random network of runs on a 1 m lattice from a compressor at the origin. Each run starts at a
// point of the network (an end, a joint, or inside a run, which the calculation splits) and goes 1 to
// 3 m along an axis over free points, so runs go on straight (and are joined), turn and branch; a few
// end on another run's free end and close a loop. Some are forced to a size. Every end left free but
// the compressor's gets a consumer, and half the runs to them are runs to outlets.
class CalculoAlAzar : public Calcular {
 protected:
  void SetUp() override {
    Calcular::SetUp();
    BibliotecaEnviada();
  }

  void RedAlAzar(unsigned semilla, int tramos) {
    using Nodo = std::pair<int, int>;
    std::mt19937 azar(semilla);
    std::map<Nodo, int> grado;  // runs that end or pass at each point of the network
    std::vector<Nodo> puntos{{0, 0}};
    grado[{0, 0}] = 2;  // the compressor takes one run only
    const Nodo pasos[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    std::vector<CElmConducto*> hechos;
    std::vector<std::pair<CElmConducto*, Nodo>> finales;
    Compresor(0);
    for (int intentos = 0; int(hechos.size()) < tramos && intentos < 50 * tramos; ++intentos) {
      const Nodo a = puntos[std::uniform_int_distribution<std::size_t>(0, puntos.size() - 1)(azar)];
      const Nodo paso = pasos[azar() % 4];
      const int largo = 1 + int(azar() % 3);
      if (grado[a] >= 3) continue;
      // Over free points; now and then onto the free end of another run, closing a loop.
      bool libre = true;
      for (int k = 1; k <= largo && libre; ++k) {
        const auto ocupado = grado.find({a.first + k * paso.first, a.second + k * paso.second});
        libre = ocupado == grado.end() || (k == largo && ocupado->second == 1 && azar() % 3 == 0);
      }
      if (!libre) continue;
      const Nodo b{a.first + largo * paso.first, a.second + largo * paso.second};
      CElmConducto* tramo = Tramo({double(a.first), double(a.second)}, {double(b.first), double(b.second)});
      finales.push_back({tramo, b});
      if (azar() % 8 == 0) {
        tramo->m_bTamanoForzado = 1;
        tramo->m_strReferencia = "25";
      }
      hechos.push_back(tramo);
      ++grado[a];
      for (int k = 1; k <= largo; ++k) {
        const Nodo p{a.first + k * paso.first, a.second + k * paso.second};
        int& suyo = grado[p];
        if (!suyo) puntos.push_back(p);
        suyo = k == largo ? suyo + 1 : 2;
      }
    }
    // Half the runs that end at a consumer run to outlets (never in a loop).
    for (const auto& [tramo, fin] : finales)
      if (grado[fin] == 1 && azar() % 2 == 0) tramo->m_nTipoTramo = 3;
    double total = 0;
    for (const auto& [p, g] : grado)
      if (g == 1) total += Consumo(std::uniform_real_distribution<double>(20, 400)(azar), p.first, p.second)->m_dConsumo;
    static_cast<CElmCompresor*>(proyecto->m_arrElementos[0])->m_dCaudalAportado = total * 1.1;
    proyecto->m_acciones.Vaciar();
  }

  // Everything a calculation leaves that the indexes could change: its answer and incidence list
  // (entities named by their element's place in the list), each element's results in list order,
  // and how many entities each layer it draws on holds.
  std::vector<CString> Calcula() {
    const int resultado = proyecto->Calcular();
    std::map<DWORD, CString> nombres;
    std::vector<CString> vistos;
    CString linea;
    for (const CElemento* e : proyecto->m_arrElementos) {
      const Punto p = Vertice(e->DameIdEntidad(), 0);
      linea.Format("%s %g,%g", e->GetRuntimeClass()->m_lpszClassName, p.x, p.y);
      nombres[e->DameIdEntidad()] = linea;
      if (e->DameIdEntidad2()) nombres[e->DameIdEntidad2()] = "marca " + linea;
      CString incidencias;
      for (const CString& texto : e->m_arrIncidencias) incidencias += texto + "|";
      CString datos;
      datos.Format(" %s %s d=%.17g q=%.17g qt=%.17g p=%.17g dp=%.17g acc=%.17g v=%.17g red=%d tomas=%d grupos=%d ",
                   e->DameNombre().GetString(), e->DameReferencia().GetString(), e->DameDiametroInterior(), e->m_dCaudal,
                   e->m_dCaudalTomas, e->m_dPresion, e->m_dPerdida, e->m_dPerdidaAcumulada, e->m_dVelocidad,
                   e->m_nTipoRed, e->m_nNumeroTomas, e->DameGruposHomogeneizacion());
      vistos.push_back(linea + datos + incidencias);
    }
    linea.Format("resultado %d pasadas %d", resultado, proyecto->m_nRepeticionesPerdidas);
    vistos.push_back(linea);
    for (const CString& fila : mostrados().back().lista) {
      const auto nombre = fila.Left(1) == "@" ? nombres.find(DWORD(std::atol(fila.Mid(1)))) : nombres.end();
      vistos.push_back(nombre == nombres.end() ? fila : "@" + nombre->second);
    }
    for (const char* capa : {kCapaCalculo, kCapaError, kCapaTabla, kCapaTuberia, kCapaEsquema}) {
      linea.Format("%s %d", capa, sgDameNumeroEntidadesCapa(sgDameIdenCapa(capa)));
      vistos.push_back(linea);
    }
    return vistos;
  }

  // Two calculations of the network drawn afresh: the first joins and splits runs and places the
  // fittings, the second deletes and places them again.
  std::vector<CString> CalculaRed(unsigned semilla, bool indices) {
    TearDown();
    SetUp();
    proyecto->m_bIndicesCalculo = indices;
    RedAlAzar(semilla, 130);
    std::vector<CString> vistos = Calcula();
    const std::vector<CString> segunda = Calcula();
    vistos.insert(vistos.end(), segunda.begin(), segunda.end());
    return vistos;
  }
};

// The vertex index a calculation keeps follows the engine's tree: runs drawn as lines towards the
// compressor are turned to start at their parent, and an element placed while the index is open is
// filed; the kept index then answers every question as one built afresh does.
TEST_F(CalculoAlAzar, TheKeptVertexIndexFollowsATreeAsANewOneAnswers) {
  // A main line with a branch to a consumer at each joint, and a run drawn as a line on from each
  // consumer: every other one drawn towards the compressor.
  Compresor(1000);
  std::vector<DWORD> lineas;
  for (int i = 0; i < 20; ++i) {
    Tramo({double(i), 0}, {i + 1.0, 0});
    Tramo({i + 1.0, 0}, {i + 1.0, 1});
    Consumo(10, i + 1.0, 1);
    const Punto a{i + 1.0, 1}, b{i + 1.5, 1.5};
    lineas.push_back(i % 2 ? sgLinea(b.x, b.y, a.x, a.y) : sgLinea(a.x, a.y, b.x, b.y));
    ASSERT_TRUE(sgCambiaEntidadDeCapa(lineas.back(), sgDameIdenCapa(kCapaTuberia)));
    Nuevo<CElmConducto>(nullptr)->m_idEntidad = lineas.back();
  }
  proyecto->m_bConservarCalculo = true;  // as while a calculation runs
  {
    const CAmbitoIndiceVertices ambito(*proyecto);
    Coloca("KVRF_FILTRO", 500, 500);
  }
  const CIndiceVertices* guardado = proyecto->m_pIndiceVerticesGuardado.get();
  ASSERT_NE(guardado, nullptr);
  std::vector<Punto> antes;
  for (DWORD linea : lineas) antes.push_back(Vertice(linea, 0));
  ASSERT_NE(proyecto->ConstruirArbolMotor(proyecto->m_arrElementos[0]->DameIdEntidad()), 0u);
  int girados = 0;
  for (std::size_t i = 0; i < lineas.size(); ++i) girados += !(Vertice(lineas[i], 0) == antes[i]);
  EXPECT_EQ(girados, int(lineas.size()) / 2);
  ASSERT_EQ(proyecto->m_pIndiceVerticesGuardado.get(), guardado);
  EXPECT_TRUE(guardado->Sirve(proyecto->DameEstadoDibujo()));

  const CIndiceVertices nuevo(proyecto->m_arrElementos);
  auto nombres = [](const CIndiceVertices::Encontradas& entradas) {
    std::vector<CString> vistos;
    for (const CIndiceVertices::Entrada* e : entradas) {
      CString visto;
      visto.Format("%d.%d %.17g,%.17g", e->elemento, e->vertice, e->punto.x, e->punto.y);
      vistos.push_back(visto);
    }
    return vistos;
  };
  int preguntas = 0;
  for (const CElemento* e : proyecto->m_arrElementos) {
    for (int v = 0; v < 3; ++v) {
      Punto p, q;
      bool existeP = false, existeQ = false;
      const bool sabeP = guardado->Vertice(*e, v, p, existeP), sabeQ = nuevo.Vertice(*e, v, q, existeQ);
      ASSERT_EQ(sabeP, sabeQ);
      if (sabeP) {
        EXPECT_TRUE(p.x == q.x && p.y == q.y && existeP == existeQ);
      }
    }
    for (const Punto& p : Vertices(e->DameIdEntidad())) {
      EXPECT_EQ(nombres(guardado->EnPunto(p)), nombres(nuevo.EnPunto(p)));
      EXPECT_EQ(nombres(guardado->EnCaja(p, {p.x + 1.5, p.y - 2}, kTolerancia)),
                nombres(nuevo.EnCaja(p, {p.x + 1.5, p.y - 2}, kTolerancia)));
      ++preguntas;
    }
  }
  EXPECT_GT(preguntas, 100);
  proyecto->m_bConservarCalculo = false;
  proyecto->m_pIndiceVerticesGuardado.reset();
}

// Each joint of the 3D build asks for the runs that meet there: through the vertex index it makes
// the very calls of a build that scans the list.
TEST_F(CalculoAlAzar, AnIndexed3DBuildMakesTheCallsOfOneScanningTheList) {
  const auto construye = [&](bool indices) {
    TearDown();
    SetUp();
    proyecto->m_bIndicesCalculo = indices;
    RedAlAzar(2, 130);
    Calcula();
    ControlesRegistro controles;
    controles.Crea();
    EXPECT_TRUE(proyecto->Construir3D(controles.control));
    const CString registro = controles.Registro();
    controles.Libera();
    return registro;
  };
  const CString plano = construye(false);
  ASSERT_NE(plano.Find("CreateBlockRef"), -1);
  ASSERT_NE(plano.Find("CreateLine"), -1);
  EXPECT_EQ(construye(true), plano);
}

TEST_F(CalculoAlAzar, AnIndexedCalculationGivesWhatOneScanningTheListGives) {
  for (unsigned semilla = 1; semilla <= 3; ++semilla) {
    SCOPED_TRACE(semilla);
    const std::vector<CString> plano = CalculaRed(semilla, false);
    const std::vector<CString> indexado = CalculaRed(semilla, true);
    ASSERT_GT(proyecto->m_arrElementos.GetSize(), 300);
    EXPECT_EQ(plano, indexado);
  }
}

}  // namespace

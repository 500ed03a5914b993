// The downstream walk meets elements in the same order, stops where it stopped and skips what it
// skipped, whether it follows the lists on its stack or the order it keeps for walks repeated from
// one root; also when an action changes a list halfway, and on a cycle.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "Kelvora/Network/Elemento.h"

namespace {

std::vector<const CElemento*> g_vistos;

// An element that notes every visit of the walks it answers: code 0x20 through its drop, code
// 0x100 through the kind test (a "pipe" ends the walk below it). It can stop the walk, or change a
// list while the walk is under way.
class Nota : public CElemento {
 public:
  BOOL EsConducto() const override {
    g_vistos.push_back(this);
    return tubo;
  }
  double DameDiametroExterior() const override { return 1; }
  BOOL CalcularPerdidaAcumulada(CStringArray*, int*) override {
    g_vistos.push_back(this);
    if (cambio) cambio();
    return !detiene;
  }

  bool tubo = false;
  bool detiene = false;
  std::function<void()> cambio;
};

// Drawn as a network is: most elements continue from the one before, some branch from an earlier one.
struct Arbol {
  explicit Arbol(int cuantos, unsigned semilla = 7) {
    std::mt19937 azar(semilla);
    for (int i = 0; i < cuantos; ++i) {
      elementos.push_back(std::make_unique<Nota>());
      if (i == 0) continue;
      const bool rama = std::uniform_int_distribution<int>(0, 3)(azar) == 0;
      Enlaza(*elementos[rama ? std::uniform_int_distribution<int>(0, i - 1)(azar) : i - 1], *elementos.back());
    }
  }
  static void Enlaza(CElemento& padre, CElemento& hijo) {
    hijo.m_pAnterior = &padre;
    padre.m_lstSiguientes.AddTail(&hijo);
  }
  Nota& operator[](std::size_t i) { return *elementos[i]; }
  Nota& Raiz() { return *elementos[0]; }

  std::vector<std::unique_ptr<Nota>> elementos;
};

// The visits of one walk, and its answer.
struct Visitas {
  BOOL bien;
  std::vector<const CElemento*> orden;
};

Visitas Recorre(CElemento& raiz, DWORD codigo) {
  g_vistos.clear();
  CStringArray lista;
  double valor = 0;
  int contador = 0;
  const BOOL bien = raiz.Recorrer(codigo, &valor, nullptr, &contador, 0, &lista, 0);
  return {bien, g_vistos};
}

// The same visits as elements of another tree built alike: the first tree's walk ran on the stack,
// the other's on the kept order.
std::vector<std::size_t> Indices(const Arbol& arbol, const std::vector<const CElemento*>& orden) {
  std::vector<std::size_t> indices;
  for (const CElemento* e : orden)
    for (std::size_t i = 0; i < arbol.elementos.size(); ++i)
      if (arbol.elementos[i].get() == e) indices.push_back(i);
  return indices;
}

// The first walk from a root goes on the stack; the second from it with the lists unchanged builds
// the order and walks it, as every later one does.
Visitas TerceraVez(Arbol& arbol, DWORD codigo) {
  Recorre(arbol.Raiz(), codigo);
  Recorre(arbol.Raiz(), codigo);
  return Recorre(arbol.Raiz(), codigo);
}

TEST(RecorridoOrden, KeptOrderMeetsWhatTheStackMeetsWithStopsAndSkips) {
  struct Caso {
    const char* nombre;
    DWORD codigo;
    std::vector<std::size_t> tubos, detiene;
  };
  const Caso casos[] = {
      {"whole tree", kRecPerdidaAcumulada, {}, {}},
      {"a pipe ends the walk below it", kRecDiametroExterior, {3, 40, 41, 97, 250}, {}},
      {"an element stops the walk", kRecPerdidaAcumulada, {}, {333}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Arbol pila(600), orden(600);
    for (Arbol* arbol : {&pila, &orden}) {
      for (std::size_t i : caso.tubos) (*arbol)[i].tubo = true;
      for (std::size_t i : caso.detiene) (*arbol)[i].detiene = true;
    }
    const Visitas esperadas = Recorre(pila.Raiz(), caso.codigo);
    const Visitas vistas = TerceraVez(orden, caso.codigo);
    EXPECT_EQ(vistas.bien, esperadas.bien);
    EXPECT_EQ(Indices(orden, vistas.orden), Indices(pila, esperadas.orden));
    EXPECT_EQ(esperadas.bien, caso.detiene.empty());
  }
}

TEST(RecorridoOrden, ListsChangedByAnActionAreFollowedAsTheStackFollowsThem) {
  // At the visit of element 50: a new element below one not yet reached, another below one already
  // passed, and an element taken out of a list not yet read.
  Arbol pila(300), orden(300);
  std::vector<std::unique_ptr<Nota>> nuevos;
  auto arma = [&](Arbol& arbol) {
    arbol[50].cambio = [&arbol, &nuevos] {
      nuevos.push_back(std::make_unique<Nota>());
      Arbol::Enlaza(arbol[200], *nuevos.back());
      nuevos.push_back(std::make_unique<Nota>());
      Arbol::Enlaza(arbol[10], *nuevos.back());
      CListaSiguientes& lista = arbol[150].m_lstSiguientes;
      if (!lista.IsEmpty()) lista.RemoveAt(lista.GetHeadPosition());
      arbol[50].cambio = nullptr;
    };
  };
  arma(pila);
  const Visitas esperadas = Recorre(pila.Raiz(), kRecPerdidaAcumulada);
  Recorre(orden.Raiz(), kRecPerdidaAcumulada);
  Recorre(orden.Raiz(), kRecPerdidaAcumulada);
  arma(orden);
  const Visitas vistas = Recorre(orden.Raiz(), kRecPerdidaAcumulada);

  ASSERT_TRUE(vistas.bien);
  ASSERT_EQ(vistas.orden.size(), esperadas.orden.size());
  // Elements made during the walks differ between the trees: compare their places by position.
  for (std::size_t i = 0; i < vistas.orden.size(); ++i) {
    const auto a = Indices(orden, {vistas.orden[i]}), b = Indices(pila, {esperadas.orden[i]});
    EXPECT_EQ(a, b) << "visit " << i;
  }
  // Later walks read the lists as they are now.
  const std::size_t alcanzados = Recorre(pila.Raiz(), kRecPerdidaAcumulada).orden.size();
  EXPECT_EQ(TerceraVez(orden, kRecPerdidaAcumulada).orden.size(), alcanzados);
}

TEST(RecorridoOrden, ACycleEndsEveryWalkFalseAtTheSameElement) {
  Arbol arbol(50);
  Arbol::Enlaza(arbol[30], arbol[5]);  // 5 is below 30 and above it
  const Visitas primera = Recorre(arbol.Raiz(), kRecPerdidaAcumulada);
  const Visitas tercera = TerceraVez(arbol, kRecPerdidaAcumulada);
  EXPECT_FALSE(primera.bien);
  EXPECT_FALSE(tercera.bien);
  EXPECT_EQ(tercera.orden, primera.orden);
}

TEST(RecorridoOrden, AnElementThatGoesTakesTheKeptOrderWithIt) {
  // A root freed and made again at the same address must not find the old tree's order.
  auto arbol = std::make_unique<Arbol>(40);
  TerceraVez(*arbol, kRecPerdidaAcumulada);
  arbol.reset();
  Arbol otro(1);
  EXPECT_EQ(TerceraVez(otro, kRecPerdidaAcumulada).orden.size(), 1u);
}

}  // namespace

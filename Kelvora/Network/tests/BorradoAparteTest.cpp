// A replaced project's elements are freed on a thread of their own: the array is empty at once,
// every element and what it owns goes on that thread, the tree walks' version moves once, on the
// caller's thread, and a new hand-over finds the elements handed over before freed.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Kelvora/Network/ArrayElementos.h"
#include "Kelvora/Network/BorradoAparte.h"
#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/tests/ElementosVigilados.h"
#include "Platform/Core/Sanitizer.h"

namespace {

// Runs joined in a chain, every third with two auxiliary fittings, and risers, all with texts
// long enough to live on the heap; the number of watched elements in all.
std::size_t Proyecto(Borrados& borrados, int tramos, CListaElementos& elementos) {
  std::size_t vigilados = 0;
  CElemento* anterior = nullptr;
  for (int i = 0; i < tramos; ++i) {
    CElemento* tramo = i % 4 == 3 ? static_cast<CElemento*>(new Vigilado<CElmMontante>(borrados))
                                  : new Vigilado<CElmConducto>(borrados);
    tramo->AsignaNombre(CString('t', 40 + i % 7));
    tramo->AsignaModelo("Serie de muestra#Modelo de muestra largo");
    if (i % 3 == 0)
      for (int a = 0; a < 2; ++a) tramo->m_arrAuxiliares.Add(new Vigilado<CElmAccesorio>(borrados));
    if (anterior) anterior->m_lstSiguientes.AddTail(tramo);
    tramo->m_pAnterior = anterior;
    anterior = tramo;
    elementos.Add(tramo);
    vigilados += 1 + (i % 3 == 0 ? 2 : 0);
  }
  return vigilados;
}

TEST(BorradoAparte, ElementsHandedOverGoOnTheirThreadWithWhatTheyOwnCountedOnceHere) {
  CListaElementos vacia;
  const std::uint64_t antes = CListaSiguientes::Version();
  BorrarElementosAparte(vacia);
  EXPECT_EQ(CListaSiguientes::Version(), antes);  // nothing handed over, no list gone

  Borrados borrados;
  CListaElementos elementos;
  const std::size_t vigilados = Proyecto(borrados, 600, elementos);
  const std::uint64_t version = CListaSiguientes::Version();
  BorrarElementosAparte(elementos);
  EXPECT_TRUE(elementos.IsEmpty());
  EXPECT_EQ(CListaSiguientes::Version(), version + 1);
  EsperarBorradoAparte();
  EXPECT_EQ(borrados.Cuantos(), vigilados);
  EXPECT_EQ(borrados.Aparte(), vigilados);
  EXPECT_EQ(CListaSiguientes::Version(), version + 1);  // the freeing thread left it alone
}

TEST(BorradoAparte, AHandOverWaitsForTheElementsHandedOverBefore) {
  Borrados primeros, segundos;
  CListaElementos uno, otro;
  const std::size_t vigilados = Proyecto(primeros, 5000, uno);
  const std::size_t otros = Proyecto(segundos, 10, otro);
  BorrarElementosAparte(uno);
  BorrarElementosAparte(otro);
  EXPECT_EQ(primeros.Cuantos(), vigilados);
  EsperarBorradoAparte();
  EXPECT_EQ(segundos.Aparte(), otros);
}

// Runs named by their place in the list.
void Tramos(int cuantos, CListaElementos& elementos) {
  for (int i = 0; i < cuantos; ++i) {
    auto* tramo = new CElmConducto(CString(std::to_string(i)), DWORD(i + 1));
    elementos.Add(tramo);
  }
}

std::set<const CElemento*> Lugares(const CListaElementos& elementos) { return {elementos.begin(), elementos.end()}; }

TEST(BorradoAparte, ElementsMadeWhileAProjectIsFreedKeepPlacesOfTheirOwn) {
  CListaElementos viejos, nuevos;
  Tramos(20000, viejos);
  BorrarElementosAparte(viejos);
  Tramos(20000, nuevos);  // an open's elements, made while the freeing thread gives places back
  EsperarBorradoAparte();
  EXPECT_EQ(Lugares(nuevos).size(), std::size_t(20000));
  for (int i = 0; i < 20000; ++i) {
    ASSERT_EQ(nuevos[i]->DameNombre(), CString(std::to_string(i)));
    ASSERT_EQ(nuevos[i]->DameIdEntidad(), DWORD(i + 1));
  }
  BorrarElementos(nuevos);
}

TEST(BorradoAparte, TheFreedElementsPlacesServeTheNextOnesOnceTheThreadIsDone) {
  if (kv::kAddressSanitizer) GTEST_SKIP() << "every element is a heap object of its own under the sanitizer";
  CListaElementos viejos, nuevos;
  Tramos(1000, viejos);  // fewer than one batch: all of them go back when the thread is done
  const std::set<const CElemento*> lugares = Lugares(viejos);
  BorrarElementosAparte(viejos);
  EsperarBorradoAparte();
  Tramos(1000, nuevos);
  for (const CElemento* nuevo : nuevos) EXPECT_TRUE(lugares.contains(nuevo));
  BorrarElementos(nuevos);
}

}  // namespace

// A layer's entity list against a plain linked list walked from the head: the same order and the
// same first place of every entity through random additions, removals, swaps and reservations,
// with entities filed more than once.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "OstrelaCAD/Entities/EntidadesCapa.h"
#include "OstrelaCAD/tests/EntidadPrueba.h"

namespace cadtest {
namespace {

// The list's order, head to tail.
std::vector<CEntidad*> Orden(const CEntidadesCapa& lista) {
  std::vector<CEntidad*> orden;
  for (POSITION pos = lista.GetHeadPosition(); pos;) orden.push_back(lista.GetNext(pos));
  return orden;
}

// Checks one state of the list in four ways: head to tail order, count, tail to head order, and
// the first place of each entity in the pool. ASSERT_* returns from the function it stands in, so
// a mismatch ends this comparison but not the loop of the test that called it.
void ComparaConOraculo(const CEntidadesCapa& lista, const CList<CEntidad*>& oraculo,
                       const std::vector<CEntidadPrueba>& entidades) {
  std::vector<CEntidad*> esperado;
  for (POSITION pos = oraculo.GetHeadPosition(); pos;) esperado.push_back(oraculo.GetNext(pos));
  ASSERT_EQ(Orden(lista), esperado);
  ASSERT_EQ(lista.GetCount(), oraculo.GetCount());
  // The backward walk has its own links to follow, so a removal that mends only the forward ones
  // shows up here.
  std::vector<CEntidad*> haciaAtras;
  for (POSITION pos = lista.GetTailPosition(); pos;) haciaAtras.push_back(lista.GetPrev(pos));
  std::reverse(haciaAtras.begin(), haciaAtras.end());
  ASSERT_EQ(haciaAtras, esperado);
  for (const CEntidadPrueba& e : entidades) {
    CEntidad* entidad = const_cast<CEntidadPrueba*>(&e);
    const auto primera = std::find(esperado.begin(), esperado.end(), entidad);
    const POSITION pos = lista.Find(entidad);
    if (primera == esperado.end()) {
      ASSERT_EQ(pos, nullptr);
      continue;
    }
    // The first place is checked as a POSITION and not just as an entity: with the order B, A, B,
    // A, Find(A) must give the node at index 1, never the one at index 3.
    ASSERT_EQ(pos, lista.FindIndex(primera - esperado.begin()));
  }
}

TEST(EntidadesCapa, RandomEditsKeepTheOrderAndTheFirstPlaceOfEveryEntity) {
  for (const int distintas : {3, 40, 2000}) {  // few entities filed often, and many filed once or twice
    SCOPED_TRACE(distintas);
    std::vector<CEntidadPrueba> entidades(distintas);
    // Seeded with the pool size, so each size replays the same edits on every run and a failure
    // can be repeated.
    std::mt19937 azar{unsigned(distintas)};
    CEntidadesCapa lista;
    CList<CEntidad*> oraculo;
    lista.Reserva(8);  // filled from empty: the places are filed when first asked for
    auto alguna = [&] { return static_cast<CEntidad*>(&entidades[azar() % entidades.size()]); };
    // A POSITION belongs to the list that gave it, so the same index is looked up in each list
    // separately.
    auto lugar = [&](INT_PTR indice, POSITION& enLista, POSITION& enOraculo) {
      enLista = lista.FindIndex(indice);
      enOraculo = oraculo.FindIndex(indice);
    };
    // Out of ten draws, four add, three remove at a random place, one swaps, one removes the head
    // and one reserves. Additions and removals balance, so the list keeps returning to small
    // sizes. An empty list always takes an addition, which also keeps the modulo by cuenta and
    // RemoveHead away from zero items.
    for (int paso = 0; paso < 6000; ++paso) {
      const unsigned accion = azar() % 10;
      const INT_PTR cuenta = oraculo.GetCount();
      POSITION a = nullptr, b = nullptr;
      if (accion < 3 || cuenta == 0) {
        CEntidad* entidad = alguna();
        lista.AddTail(entidad);
        oraculo.AddTail(entidad);
      } else if (accion < 4) {
        CEntidad* entidad = alguna();
        lista.AddHead(entidad);
        oraculo.AddHead(entidad);
      } else if (accion < 7) {
        lugar(INT_PTR(azar() % cuenta), a, b);
        lista.RemoveAt(a);
        oraculo.RemoveAt(b);
      } else if (accion < 8) {
        lugar(INT_PTR(azar() % cuenta), a, b);
        CEntidad* entidad = alguna();
        lista.SetAt(a, entidad);
        oraculo.SetAt(b, entidad);
      } else if (accion < 9) {
        ASSERT_EQ(lista.RemoveHead(), oraculo.RemoveHead());
      } else {
        lista.Reserva(azar() % 64);
      }
      // A comparison searches the whole order once per entity, too slow to repeat 6000 times with
      // 2000 of them. That pool is compared at 62 steps, the small ones at every step.
      if (paso % 97 == 0 || distintas < 100) ComparaConOraculo(lista, oraculo, entidades);
    }
    ComparaConOraculo(lista, oraculo, entidades);
    lista.RemoveAll();
    oraculo.RemoveAll();
    ComparaConOraculo(lista, oraculo, entidades);
    lista.Reserva(3);
    // Files 0, 1, 0 and drops the head, leaving 1, 0. The first place of entity 0 must move on to
    // its second filing, now the tail.
    for (int i : {0, 1, 0}) lista.AddTail(&entidades[std::size_t(i)]);
    lista.RemoveAt(lista.GetHeadPosition());
    EXPECT_EQ(lista.Find(&entidades[0]), lista.GetTailPosition());
    EXPECT_EQ(lista.Find(&entidades[1]), lista.GetHeadPosition());
  }
}

TEST(EntidadesCapa, ReservedRoomKeepsEarlierPlacesValid) {
  std::vector<CEntidadPrueba> entidades(100);
  CEntidadesCapa lista;
  const POSITION primera = lista.AddTail(&entidades[0]);
  // One entity is already filed, and the 99 added next fill exactly the room asked for. The
  // POSITION taken before the reservation must still lead to the first entity.
  lista.Reserva(99);
  for (int i = 1; i < 100; ++i) lista.AddTail(&entidades[i]);
  EXPECT_EQ(lista.Find(&entidades[0]), primera);
  EXPECT_EQ(lista.GetAt(primera), &entidades[0]);
  EXPECT_EQ(lista.GetTail(), &entidades[99]);
  EXPECT_EQ(lista.GetCount(), 100);
}

}  // namespace
}  // namespace cadtest

// The selection list: insertion order, toggles in bulk, removal and the next entity.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/ListaSeleccion.h"
#include "OstrelaCAD/Entities/Linea.h"

namespace cadtest {
namespace {

class ListaSeleccionTest : public ::testing::Test {
 protected:
  CLinea e[5];
  CEntidad* p(int i) { return &e[i]; }
};

TEST_F(ListaSeleccionTest, TogglesKeepInsertionOrderAndTheIndex) {
  CListaSeleccion lista;
  lista.Alterna({p(0), p(1), p(2), p(3)});
  // Each toggle takes an entity out when present, else appends it: out and in again is at the end.
  lista.Alterna({p(1), p(1), p(2), nullptr, p(4), p(2)});
  EXPECT_EQ(lista, (std::vector<CEntidad*>{p(0), p(3), p(1), p(4), p(2)}));
  EXPECT_TRUE(lista.Contiene(p(1)));
  EXPECT_FALSE(lista.Contiene(nullptr));
  EXPECT_EQ(lista.Siguiente(p(0)), p(3));
  EXPECT_EQ(lista.Siguiente(p(4)), p(2));
  EXPECT_EQ(lista.Siguiente(p(2)), nullptr);
  lista.Alterna({p(3)});
  EXPECT_FALSE(lista.Contiene(p(3)));
  EXPECT_EQ(lista.Siguiente(p(3)), nullptr);
  EXPECT_EQ(lista.Siguiente(p(0)), p(1));

  EXPECT_TRUE(lista.Quita(p(1)));
  EXPECT_FALSE(lista.Quita(p(1)));
  EXPECT_EQ(lista.Siguiente(p(0)), p(4));
  lista.Sustituye(p(4), p(3));
  EXPECT_EQ(lista, (std::vector<CEntidad*>{p(0), p(3), p(2)}));
  lista.Sustituye(p(3), p(2));  // already there: the old one just goes
  EXPECT_EQ(lista, (std::vector<CEntidad*>{p(0), p(2)}));
  EXPECT_EQ(lista.QuitaSi([&](const CEntidad* x) { return x == p(0); }), 1u);
  EXPECT_EQ(lista.Siguiente(p(2)), nullptr);
  lista = std::vector<CEntidad*>{p(3), p(3), p(1)};
  EXPECT_EQ(lista, (std::vector<CEntidad*>{p(3), p(1)}));
}

// A list taken whole answers as one built entity by entity, whichever question comes first.
TEST_F(ListaSeleccionTest, AListTakenWholeAnswersAsOneBuiltByToggles) {
  using Pregunta = void (*)(CListaSeleccion&, CEntidad* const*);
  const Pregunta preguntas[] = {
      [](CListaSeleccion& l, CEntidad* const* q) { EXPECT_TRUE(l.Contiene(q[1])); },
      [](CListaSeleccion& l, CEntidad* const* q) { EXPECT_EQ(l.Siguiente(q[0]), q[1]); },
      [](CListaSeleccion& l, CEntidad* const* q) { EXPECT_TRUE(l.Quita(q[1])); },
      [](CListaSeleccion& l, CEntidad* const* q) { l.Alterna({q[1]}); },
      [](CListaSeleccion& l, CEntidad* const* q) { EXPECT_EQ(l.QuitaSi([&](const CEntidad* x) { return x == q[1]; }), 1u); },
      [](CListaSeleccion& l, CEntidad* const* q) { l.Sustituye(q[1], q[3]); },
      [](CListaSeleccion& l, CEntidad* const* q) { EXPECT_FALSE(l.Anade(q[1])); }};
  CEntidad* const q[4] = {p(0), p(1), p(2), p(3)};
  for (const Pregunta& pregunta : preguntas) {
    CListaSeleccion lista;
    lista.AsignaDistintas({p(0), p(1), p(2)});
    EXPECT_EQ(lista.size(), 3u);
    pregunta(lista, q);
    // Whatever came first, the index agrees with the list afterwards.
    for (std::size_t i = 0; i < lista.size(); ++i) {
      EXPECT_TRUE(lista.Contiene(lista[i]));
      EXPECT_EQ(lista.Siguiente(lista[i]), i + 1 < lista.size() ? lista[i + 1] : nullptr);
    }
    EXPECT_EQ(lista.Contiene(p(1)), lista.size() == 3 && lista[1] == p(1));
    EXPECT_FALSE(lista.Contiene(p(4)));
  }
  CListaSeleccion lista;
  lista.AsignaDistintas({p(0), p(1)});
  lista.clear();
  EXPECT_FALSE(lista.Contiene(p(0)));
  lista.AsignaDistintas({});
  EXPECT_TRUE(lista.empty());
}

}  // namespace
}  // namespace cadtest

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

}  // namespace
}  // namespace cadtest

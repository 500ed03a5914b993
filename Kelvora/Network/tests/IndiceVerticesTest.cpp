// The vertex index the connection passes search: points found within the tolerance whatever cell
// they fall in, in the order of elements and vertices, boxes, far coordinates, and its scope.
#include <cmath>

#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/IndiceVertices.h"
#include "Kelvora/Network/tests/Ayuda.h"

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

}  // namespace

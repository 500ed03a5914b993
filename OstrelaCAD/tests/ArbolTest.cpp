// Connection trees and nodes of the calculation layers: children claimed level by level, lines
// turned to start at their parent, rings broken, nodes numbered along the tree, and a chain long
// enough to overflow any recursion.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "OstrelaCAD/Engine/IndiceEspacial.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"

namespace cadtest {
namespace {

class Arbol : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sgOnNewDocument();
    red = motor->NuevaCapa("red", kCFlagCalculo);
  }

  DWORD Linea(std::initializer_list<double> xy, CCapa* capa = nullptr) {
    std::vector<double> xyz;
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
      xyz.push_back(xy.begin()[i]);
      xyz.push_back(xy.begin()[i + 1]);
      xyz.push_back(0);
    }
    return motor->AnadeEntidad(new CLinea(CLinea::PuntosXYZ{xyz.data(), int(xyz.size() / 3)}, nullptr, 0),
                               capa ? capa : red);
  }

  std::vector<DWORD> Hijos(DWORD id) {
    std::vector<DWORD> ids(std::size_t(sgDameNumeroHijos(id)));
    if (!ids.empty()) {
      EXPECT_EQ(sgDameListaHijos(id, ids.data()), 1);
    }
    return ids;
  }

  CLinea& LineaDe(DWORD id) { return *static_cast<CLinea*>(motor->BuscaEntidad(id)); }

  CCapa* red = nullptr;
};

TEST_F(Arbol, PipesDrawnTowardsTheRootAreTurned) {
  const DWORD raiz = Linea({0, 0, 10, 0});
  const DWORD hacia = Linea({20, 5, 15, 5, 10, 0});  // ends at the root's last vertex
  const DWORD siguiente = Linea({20, 5, 30, 5});
  EXPECT_EQ(sgConstruyeArbolEx(raiz), raiz);
  EXPECT_EQ(Hijos(raiz), std::vector<DWORD>{hacia});
  EXPECT_EQ(Hijos(hacia), std::vector<DWORD>{siguiente});
  EXPECT_EQ(LineaDe(hacia).Vertices().front().x, 10.0);  // now starts at its parent
  EXPECT_EQ(sgDameIndiceHijo(raiz, hacia), 2);           // at the root's last point
  EXPECT_EQ(sgDameIndiceHijo(raiz, siguiente), 0);       // not a child
  EXPECT_EQ(sgDameIndiceHijo(hacia, siguiente), 2);

  // The walk through the working entity.
  ASSERT_EQ(sgTrabajarConEntidad(hacia), 1);
  EXPECT_EQ(sgDameNumeroHijos(), 1);
  unsigned tipo = 0;
  EXPECT_EQ(sgDameTipo(&tipo), 1);
  EXPECT_EQ(tipo, unsigned(kTipoPolilinea));
  double longitud = 0, x = 0, y = 0;
  EXPECT_EQ(sgDameLongitud(&longitud), 1);
  EXPECT_NEAR(longitud, std::hypot(5, 5) + 5, 1e-12);
  EXPECT_EQ(sgDamePunto(2, &x, &y), 1);
  EXPECT_EQ(x, 20.0);
  EXPECT_EQ(sgDamePunto(3, &x, &y), 0);
  EXPECT_EQ(x, 0.0);
}

TEST_F(Arbol, RootOutsideTheCalculationLayersGivesNothingButClearsTheTree) {
  const DWORD raiz = Linea({0, 0, 10, 0});
  Linea({10, 0, 20, 0});
  ASSERT_EQ(sgConstruyeArbolEx(raiz), raiz);
  CCapa* otra = motor->NuevaCapa("otra", 0);
  const DWORD fuera = Linea({-10, 0, 0, 0}, otra);
  EXPECT_EQ(sgConstruyeArbolEx(fuera), 0u);
  EXPECT_EQ(sgDameNumeroHijos(raiz), 0);
  EXPECT_EQ(sgConstruyeArbolEx(999), 0u);
}

TEST_F(Arbol, ARingIsBrokenWhereTheWalkFirstReachesIt) {
  const DWORD raiz = Linea({0, 0, 10, 0});
  const DWORD a = Linea({10, 0, 10, 10});
  const DWORD b = Linea({10, 10, 0, 10});
  const DWORD c = Linea({0, 10, 0, 0});  // back to the root's first point
  ASSERT_EQ(sgConstruyeArbolEx(raiz), raiz);
  // The root claims both pipes at its ends; b hangs under a, which the walk visits first.
  EXPECT_EQ(Hijos(raiz), (std::vector<DWORD>{a, c}));
  EXPECT_EQ(Hijos(a), std::vector<DWORD>{b});
  EXPECT_TRUE(Hijos(b).empty());
  EXPECT_TRUE(Hijos(c).empty());
  EXPECT_EQ(sgDameIndiceHijo(raiz, c), 1);  // at the root's first point
  EXPECT_EQ(sgDameIndiceHijo(raiz, b), 0);  // a grandchild
}

TEST_F(Arbol, DeletedEntitiesLeaveTheTreeAndTheirNodes) {
  const DWORD raiz = Linea({0, 0, 10, 0});
  const DWORD a = Linea({10, 0, 20, 0});
  const DWORD b = Linea({20, 0, 30, 0});
  const DWORD suelta = Linea({50, 50, 60, 60});  // a loose end touching nothing
  ASSERT_EQ(sgConstruyeArbolEx(raiz), raiz);
  EXPECT_TRUE(Hijos(suelta).empty());
  EXPECT_EQ(sgDameIndiceHijo(raiz, suelta), 0);

  // A deleted child leaves its parent's list; its own children are left without a parent.
  ASSERT_EQ(sgBorrar(a), 1);
  EXPECT_TRUE(Hijos(raiz).empty());
  EXPECT_TRUE(Hijos(b).empty());
  EXPECT_EQ(sgBuscaNudosDeConexion(), 1);  // walks the tree that remains
  EXPECT_EQ(sgDameTotalNudos(), 0);

  // An entity moved off the calculation layers, and back after the nodes went, names none of them.
  ASSERT_EQ(sgConstruyeArbolEx(raiz), raiz);
  const DWORD c = Linea({30, 0, 40, 0});
  EXPECT_EQ(sgBuscaNudosDeConexion(), 1);
  CCapa* otra = motor->NuevaCapa("otra", 0);
  ASSERT_EQ(sgCambiaEntidadDeCapa(c, otra->m_id), 1);
  EXPECT_EQ(sgBuscaNudosDeConexion(), 1);
  ASSERT_EQ(sgCambiaEntidadDeCapa(c, red->m_id), 1);
  ASSERT_EQ(sgTrabajarConEntidad(c), 1);
  EXPECT_EQ(sgDameNumeroNudos(), 0);
  LONG numeros[2] = {};
  EXPECT_EQ(sgDameListaNudos(numeros), 0);
}

TEST_F(Arbol, NodesFollowCreationOrderWithoutATreeAndTheTreeAfterwards) {
  const DWORD raiz = Linea({0, 0, 10, 0});
  const DWORD segunda = Linea({20, 0, 10, 0.0000005});  // 5e-7 away: the same node
  Linea({20, 0, 20, 10});
  Linea({30, 0, 20, 0});  // third pipe at (20, 0)
  EXPECT_EQ(sgBuscaNudosDeConexion(), 1);
  EXPECT_EQ(sgDameTotalNudos(), 2);
  ASSERT_EQ(sgTrabajarConEntidad(segunda), 1);
  EXPECT_EQ(sgDameNumeroNudos(), 2);
  LONG numeros[2] = {};
  ASSERT_EQ(sgDameListaNudos(numeros), 1);
  EXPECT_EQ(numeros[0], 2);  // its first point (20, 0) met the nodes second
  EXPECT_EQ(numeros[1], 1);

  ASSERT_EQ(sgConstruyeArbolEx(raiz), raiz);
  EXPECT_EQ(sgBuscaNudosDeConexion(), 1);
  ASSERT_EQ(sgTrabajarConEntidad(segunda), 1);
  ASSERT_EQ(sgDameListaNudos(numeros), 1);
  EXPECT_EQ(numeros[0], 1);  // turned: its first point is the node between it and the root
  EXPECT_EQ(numeros[1], 2);

  const DWORD fuera = Linea({0, 0, 0, -10}, motor->NuevaCapa("otra", 0));
  ASSERT_EQ(sgTrabajarConEntidad(fuera), 1);
  EXPECT_EQ(sgDameListaNudos(numeros), 0);
}

TEST_F(Arbol, NodesApartByMoreThanTheWindowAreTwo) {
  Linea({0, 0, 10, 0});
  Linea({10.000002, 0, 20, 0});
  Linea({10, 0, 10, 10});
  Linea({10.000002, 0, 10, -10});
  sgBuscaNudosDeConexion();
  EXPECT_EQ(sgDameTotalNudos(), 2);
}

// The grid the searches go through against a scan of every entity: lines of every size (some over
// more cells than the grid keeps, so asked by every search), searched with rectangles of every size.
TEST_F(Arbol, TheGridGivesEveryEntityThatMeetsARectangleOnceInListOrder) {
  std::mt19937 azar(47);
  std::uniform_real_distribution<double> posicion(-50, 50), largo(0, 3);
  std::vector<CEntidad*> entidades;
  for (int i = 0; i < 600; ++i) {
    const double x = posicion(azar), y = posicion(azar);
    const double l = i % 100 == 0 ? 400 : largo(azar);
    const double ancho = i % 2 ? l : 0, alto = i % 2 ? 0 : l;
    entidades.push_back(motor->BuscaEntidad(Linea({x, y, x + ancho, y + alto})));
  }
  const CIndiceEspacial indice(entidades);
  std::vector<CEntidad*> candidatos;
  for (int vez = 0; vez < 300; ++vez) {
    const double x = posicion(azar), y = posicion(azar), lado = vez % 50 == 0 ? 500 : largo(azar);
    const double rect[4] = {x, y + lado, x + lado, y};
    indice.Candidatos(rect, candidatos);
    std::vector<std::size_t> lugares;
    for (CEntidad* e : candidatos)
      lugares.push_back(std::size_t(std::find(entidades.begin(), entidades.end(), e) - entidades.begin()));
    ASSERT_TRUE(std::is_sorted(lugares.begin(), lugares.end()));
    ASSERT_EQ(std::adjacent_find(lugares.begin(), lugares.end()), lugares.end());
    for (std::size_t i = 0; i < entidades.size(); ++i) {
      if (entidades[i]->ExtensionSolapa(rect)) {
        ASSERT_TRUE(std::binary_search(lugares.begin(), lugares.end(), i)) << "entity " << i << ", search " << vez;
      }
    }
  }
}

TEST_F(Arbol, AChainOfAHundredThousandPipes) {
  constexpr int kTramos = 100000;
  motor->m_cargaMasiva = 1;
  std::vector<DWORD> ids;
  ids.reserve(kTramos);
  for (int i = 0; i < kTramos; ++i) {
    const double x = double(i);
    // Every other pipe is drawn backwards; the tree turns them all.
    ids.push_back(i % 2 ? Linea({x + 1, 0, x, 0}) : Linea({x, 0, x + 1, 0}));
  }
  motor->m_cargaMasiva = 0;
  ASSERT_EQ(sgConstruyeArbolEx(ids.front()), ids.front());
  for (int i = 0; i + 1 < kTramos; i += 9973) EXPECT_EQ(Hijos(ids[std::size_t(i)]), std::vector<DWORD>{ids[std::size_t(i) + 1]});
  EXPECT_EQ(LineaDe(ids.back()).Vertices().front().x, double(kTramos - 1));
  EXPECT_EQ(sgBuscaNudosDeConexion(), 1);
  EXPECT_EQ(sgDameTotalNudos(), kTramos - 1);
  ASSERT_EQ(sgTrabajarConEntidad(ids.back()), 1);
  LONG numero = 0;
  ASSERT_EQ(sgDameListaNudos(&numero), 1);
  EXPECT_EQ(numero, kTramos - 1);  // numbered along the chain
}

TEST_F(Arbol, NodeMarkerIsACircleWithItsNumberToTheRight) {
  motor->m_papel = RectanguloMundo{0, 60, 80, 0};
  motor->m_tamanoTotal = CSize(80, 60);
  motor->RecalculaMapeo();  // one pixel per unit
  CImageDC dc(80, 60);
  dc.SetViewportOrg(0, 60);  // as the host prepares the view: logical y runs up from the paper's bottom
  CBrush amarillo(RGB(255, 255, 0));
  CPen negro(PS_SOLID, 1, RGB(0, 0, 0));
  dc.SelectObject(&amarillo);
  dc.SelectObject(&negro);
  const CNudo nudo(7, 20, 30, 0);
  nudo.Dibujar(dc, *motor);
  const CPoint centro = motor->ConviertePuntoALogico(20, 30);
  EXPECT_EQ(dc.GetPixel(centro.x, centro.y), RGB(255, 255, 0));
  EXPECT_EQ(dc.GetPixel(centro.x - 5, centro.y), RGB(255, 255, 255));  // outside the 3-pixel circle
  bool texto = false;  // the number's ink starts 4 pixels to the right
  for (int x = centro.x + 4; x < centro.x + 14; ++x)
    for (int y = centro.y - 2; y < centro.y + 14; ++y) texto |= dc.GetPixel(x, y) != RGB(255, 255, 255);
  EXPECT_TRUE(texto);
}

}  // namespace
}  // namespace cadtest

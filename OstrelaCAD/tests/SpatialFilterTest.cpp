// The clipping boundary of block insertions: rectangles in any corner order, polygons, the
// inverted boundary, its stored record, a block's contents painted through it, random polygons
// against a scan of their pixels and boundaries far larger than the view.
#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/SpatialFilter.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/tests/VistaFixture.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace cadtest {
namespace {

// World x from 0 to 80 and y from 0 to 60 fill an 800 by 600 image, with y growing upwards, so a
// world point (x, y) is read at pixel (10x, 10(60 - y)): (15, 10) is pixel (150, 500).
class SpatialFilterTest : public VistaTest {
 protected:
  void SetUp() override {
    VistaTest::SetUp();
    VistaInicial({0, 60, 80, 0});  // 10 pixels a unit
  }
  // Fills the whole image in black through the filter; answers whether it clipped.
  bool RellenaConFiltro(CImageDC& imagen, const CSpatialFilter& filtro) {
    PreparaComoVistaScroll(imagen.GetSafeHdc());
    // Declared outside the call so that the region lives until the fill is done.
    CRgn region;
    const bool recorta = filtro.AplicarRecorte(&imagen, region, *motor);
    // The rectangle reaches well past the view, so a pixel left white is one the clip held back.
    imagen.FillSolidRect(-1000, -2000, 3000, 3000, 0);
    // GetPixel takes logical coordinates, so the mapping has to go before the tests read device
    // pixels.
    QuitaMapeo(imagen);
    return recorta;
  }
};

TEST_F(SpatialFilterTest, TwoCornersInAnyOrderClipToTheSameRectangle) {
  // The second case is the first with its corners swapped; both mean x from 10 to 30 and y from 5
  // to 20, or pixels 100 to 300 across and 400 to 550 down.
  for (const auto& esquinas : {std::array<double, 4>{10, 20, 30, 5}, std::array<double, 4>{30, 5, 10, 20}}) {
    CSpatialFilter filtro;
    filtro.pPuntos = {{esquinas[0], esquinas[1]}, {esquinas[2], esquinas[3]}};
    CImageDC imagen(800, 600);
    ASSERT_TRUE(RellenaConFiltro(imagen, filtro));
    EXPECT_EQ(imagen.GetPixel(150, 500), 0u);         // (15, 10)
    EXPECT_EQ(imagen.GetPixel(50, 500), 0xFFFFFFu);   // (5, 10)
    EXPECT_EQ(imagen.GetPixel(150, 580), 0xFFFFFFu);  // (15, 2)
  }
}

TEST_F(SpatialFilterTest, InvertedBoundaryHidesItsInside) {
  CSpatialFilter filtro;
  // Added to the flags a new filter starts with, not put in their place.
  filtro.nFlagsFiltro |= kFiltroInvertido;
  filtro.pPuntos = {{10, 20}, {30, 20}, {30, 5}, {10, 5}};
  CImageDC imagen(800, 600);
  ASSERT_TRUE(RellenaConFiltro(imagen, filtro));
  // The same two pixels as in the plain rectangle, with the colours exchanged.
  EXPECT_EQ(imagen.GetPixel(150, 500), 0xFFFFFFu);
  EXPECT_EQ(imagen.GetPixel(50, 500), 0u);
}

TEST_F(SpatialFilterTest, FewerThanTwoPointsLeaveTheContextAlone) {
  CSpatialFilter filtro;
  filtro.pPuntos = {{10, 20}};
  CImageDC imagen(800, 600);
  // One point bounds no area: the filter answers false and the fill reaches even the corner of the
  // image.
  EXPECT_FALSE(RellenaConFiltro(imagen, filtro));
  EXPECT_EQ(imagen.GetPixel(5, 5), 0u);
}

TEST_F(SpatialFilterTest, StoredRecordGivesBackItsPoints) {
  CSpatialFilter filtro;
  filtro.nFlagsFiltro = 3;
  // The stored values all differ, so a field read back in another's place would show.
  filtro.pPuntos = {{1, 2}, {3.5, -4}, {5, 6.25}};
  filtro.dFiltro2 = 7.5;
  filtro.vFiltro[1] = 9;
  const auto bytes = kv::test::StoreBytes([&](CArchive& ar) { filtro.Serialize(ar); });
  CSpatialFilter leido;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { leido.Serialize(ar); });
  ASSERT_EQ(leido.pPuntos.size(), 3u);
  EXPECT_EQ(leido.pPuntos[1].y, -4);
  EXPECT_EQ(leido.pPuntos[2].x, 5);
  EXPECT_EQ(leido.nFlagsFiltro, 3);
  EXPECT_EQ(leido.dFiltro2, 7.5);
  EXPECT_EQ(leido.vFiltro[1], 9);
}

TEST_F(SpatialFilterTest, BlockContentsShowThroughItsFilterAndCopiesKeepIt) {
  CCapa* capa = motor->NuevaCapa("0", kCFlagActual);
  const tagLOGDRAWPROP negro{7, 0, 7, 1};
  // 20 units wide and 10 high, with its lower left corner on the symbol's base point, which the
  // insertion puts at (10, 10).
  const CLinea caja(CLinea::Rectangulo{0, 10, 20, 0}, &negro, kEFlagCerrada);
  CSimbolo* simbolo = motor->AnadeSimbolo(std::make_unique<CSimbolo>(
      "Caja", cad::PuntoMundo{0, 0, 0, 1}, 0, std::vector<const CEntidad*>{&caja}));
  const double escala[2] = {1, 1};
  auto* bloque = new CBloque(simbolo, &negro, {10, 10, 0, 1}, 0, escala);  // covers (10, 10) to (30, 20)
  motor->AnadeEntidad(bloque, capa);
  motor->AnadeEntidad(new CLinea(5, 40, 70, 40, &negro), capa);  // drawn after the block, unclipped
  bloque->m_filtroEspacial = std::make_unique<CSpatialFilter>();
  // The boundary rises above the block, whose top is at 20, so x from 15 to 25 and y from 12 to 20
  // remain visible.
  bloque->m_filtroEspacial->pPuntos = {{15, 12}, {25, 25}};
  struct Caso {
    int flags;
    COLORREF dentro, fuera;  // (20, 15) inside the boundary, (12, 15) outside it
  };
  for (const Caso caso : {Caso{kFiltroNuevo, 0, 0xFFFFFF}, Caso{kFiltroNuevo | kFiltroInvertido, 0xFFFFFF, 0}}) {
    // Assigned whole, so that the inversion is set by this case alone.
    bloque->m_filtroEspacial->nFlagsFiltro = caso.flags;
    CImageDC imagen(800, 600);
    Pinta(imagen);
    EXPECT_EQ(imagen.GetPixel(200, 450), caso.dentro) << caso.flags;
    EXPECT_EQ(imagen.GetPixel(120, 450), caso.fuera) << caso.flags;
    // World (10, 40), on the separate line and outside the boundary: black in both cases only if
    // the block's clip ends with the block.
    EXPECT_EQ(imagen.GetPixel(100, 200), 0u) << caso.flags;
  }
  CBloque copia;
  copia.Copiar(*bloque);
  ASSERT_NE(copia.m_filtroEspacial, nullptr);
  // The copy owns a filter of its own; sharing the pointer would have two owners delete it.
  EXPECT_NE(copia.m_filtroEspacial.get(), bloque->m_filtroEspacial.get());
  EXPECT_EQ(copia.m_filtroEspacial->pPuntos.size(), 2u);
  EXPECT_EQ(copia.m_filtroEspacial->pPuntos[1].y, 25);
}

// Winding number of a point about a closed polygon.
int Vueltas(const std::vector<CSpatialFilter::Punto>& p, double x, double y) {
  int vueltas = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& a = p[i];
    // The index wraps, so the last point joins the first and the polygon need not repeat it.
    const auto& b = p[(i + 1) % p.size()];
    // Positive when the point lies to the left of the edge from a to b, with y upwards.
    const double lado = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
    // The lower end of an edge counts and the upper one does not, so a vertex at the point's
    // height is not counted twice. For the square (0, 0), (10, 0), (10, 10), (0, 10) and the point
    // (5, 5), the right edge rises with lado 50 and adds 1; the left edge falls with lado 50 and
    // adds nothing, which gives 1.
    if (a.y <= y && b.y > y && lado > 0) ++vueltas;
    if (a.y > y && b.y <= y && lado < 0) --vueltas;
  }
  return vueltas;
}

// Projects the point on the segment and holds the foot between its ends. From (0, 0) to (10, 0),
// the point (13, 4) gives t = 1.3, held to 1, and the distance 5. A segment of no length measures
// to a.
double DistanciaASegmento(double x, double y, const CSpatialFilter::Punto& a, const CSpatialFilter::Punto& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l = dx * dx + dy * dy;
  const double t = l > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / l, 0.0, 1.0) : 0;
  return std::hypot(x - a.x - t * dx, y - a.y - t * dy);
}

TEST_F(SpatialFilterTest, RandomPolygonsClipAsAWindingScanOfTheirPixels) {
  // A fixed seed repeats the same polygons on each run, so a failing case number can be run again.
  std::mt19937 azar(7);
  // Corners may fall up to 10 units outside the view, so edges also cross the border of the image.
  std::uniform_real_distribution<double> x(-10, 90), y(-10, 70);
  for (int caso = 0; caso < 40; ++caso) {
    CSpatialFilter filtro;
    const int n = 3 + caso % 6;
    // The braces evaluate x before y, which keeps the sequence of random numbers fixed.
    for (int i = 0; i < n; ++i) filtro.pPuntos.push_back({x(azar), y(azar)});
    if (caso % 3 == 0) filtro.nFlagsFiltro |= kFiltroInvertido;
    CImageDC imagen(800, 600);
    ASSERT_TRUE(RellenaConFiltro(imagen, filtro)) << caso;
    std::vector<CSpatialFilter::Punto> pixeles;  // the boundary in pixels of the image
    for (const auto& p : filtro.pPuntos) pixeles.push_back({p.x * 10, (60 - p.y) * 10});
    for (int py = 0; py < 600; py += 4)
      for (int px = 0; px < 800; px += 4) {
        // The centre of the pixel stands for the whole of it.
        const double cx = px + 0.5, cy = py + 0.5;
        double borde = 1e9;
        for (int i = 0; i < n; ++i) borde = std::min(borde, DistanciaASegmento(cx, cy, pixeles[i], pixeles[(i + 1) % n]));
        if (borde < 1.5) continue;  // rounding decides the pixels along the edges
        // Random polygons may cross themselves; a part wound twice still counts as inside, where
        // an even-odd rule would leave it out.
        const bool dentro = Vueltas(pixeles, cx, cy) != 0;
        const bool visible = (filtro.nFlagsFiltro & kFiltroInvertido) ? !dentro : dentro;
        ASSERT_EQ(imagen.GetPixel(px, py) == 0, visible) << caso << ": " << px << ", " << py;
      }
  }
}

// At a close zoom a boundary spans far more pixels than a region can hold; only its part over the
// painted area counts, and one wholly beyond it still hides everything.
TEST_F(SpatialFilterTest, BoundariesFarBeyondThePaintedAreaClipAsTheWholeBoundary) {
  // At 10 pixels a unit, 1e9 units are already 1e10 pixels, beyond a 32-bit integer.
  for (const double k : {1e5, 1e7, 1e9, 1e12}) {
    CSpatialFilter filtro;
    filtro.pPuntos = {{-k, -k}, {k, -k}, {k, k}, {-k, k}};
    CImageDC cuadrado(800, 600);
    EXPECT_TRUE(RellenaConFiltro(cuadrado, filtro)) << k;
    EXPECT_EQ(cuadrado.GetPixel(400, 300), 0u) << k;

    // The same square given by two opposite corners, the upper right one first.
    filtro.pPuntos = {{k, k}, {-k, -k}};
    CImageDC rectangulo(800, 600);
    EXPECT_TRUE(RellenaConFiltro(rectangulo, filtro)) << k;
    EXPECT_EQ(rectangulo.GetPixel(400, 300), 0u) << k;

    // A triangle and a rectangle that begin at (k, k), far above and to the right of the view.
    for (const auto& lejos : {std::vector<CSpatialFilter::Punto>{{k, k}, {2 * k, k}, {2 * k, 2 * k}},
                              std::vector<CSpatialFilter::Punto>{{k, k}, {2 * k, 2 * k}}}) {
      filtro.pPuntos = lejos;
      // The previous shape left the inverted flag set.
      filtro.nFlagsFiltro = kFiltroNuevo;
      CImageDC oculta(800, 600);
      // The filter must still answer true here: a boundary that misses the view clips everything
      // away, which is not the same as having no clip.
      EXPECT_TRUE(RellenaConFiltro(oculta, filtro)) << k;
      EXPECT_EQ(oculta.GetPixel(400, 300), 0xFFFFFFu) << k;
      filtro.nFlagsFiltro |= kFiltroInvertido;
      CImageDC muestra(800, 600);
      EXPECT_TRUE(RellenaConFiltro(muestra, filtro)) << k;
      EXPECT_EQ(muestra.GetPixel(400, 300), 0u) << k;
    }
  }
}

}  // namespace
}  // namespace cadtest

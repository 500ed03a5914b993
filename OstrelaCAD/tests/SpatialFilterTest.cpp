// The clipping boundary of block insertions: rectangles in any corner order, polygons, the
// inverted boundary, its stored record, and a block's contents painted through it.
#include <memory>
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

class SpatialFilterTest : public VistaTest {
 protected:
  void SetUp() override {
    VistaTest::SetUp();
    VistaInicial({0, 60, 80, 0});  // 10 pixels a unit
  }
  // Fills the whole image in black through the filter; answers whether it clipped.
  bool RellenaConFiltro(CImageDC& imagen, const CSpatialFilter& filtro) {
    PreparaComoVistaScroll(imagen.GetSafeHdc());
    CRgn region;
    const bool recorta = filtro.AplicarRecorte(&imagen, region, *motor);
    imagen.FillSolidRect(-1000, -2000, 3000, 3000, 0);
    QuitaMapeo(imagen);
    return recorta;
  }
};

TEST_F(SpatialFilterTest, TwoCornersInAnyOrderClipToTheSameRectangle) {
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
  filtro.nFlagsFiltro |= kFiltroInvertido;
  filtro.pPuntos = {{10, 20}, {30, 20}, {30, 5}, {10, 5}};
  CImageDC imagen(800, 600);
  ASSERT_TRUE(RellenaConFiltro(imagen, filtro));
  EXPECT_EQ(imagen.GetPixel(150, 500), 0xFFFFFFu);
  EXPECT_EQ(imagen.GetPixel(50, 500), 0u);
}

TEST_F(SpatialFilterTest, FewerThanTwoPointsLeaveTheContextAlone) {
  CSpatialFilter filtro;
  filtro.pPuntos = {{10, 20}};
  CImageDC imagen(800, 600);
  EXPECT_FALSE(RellenaConFiltro(imagen, filtro));
  EXPECT_EQ(imagen.GetPixel(5, 5), 0u);
}

TEST_F(SpatialFilterTest, StoredRecordGivesBackItsPoints) {
  CSpatialFilter filtro;
  filtro.nFlagsFiltro = 3;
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
  const CLinea caja(CLinea::Rectangulo{0, 10, 20, 0}, &negro, kEFlagCerrada);
  CSimbolo* simbolo = motor->AnadeSimbolo(std::make_unique<CSimbolo>(
      "Caja", cad::PuntoMundo{0, 0, 0, 1}, 0, std::vector<const CEntidad*>{&caja}));
  const double escala[2] = {1, 1};
  auto* bloque = new CBloque(simbolo, &negro, {10, 10, 0, 1}, 0, escala);  // covers (10, 10) to (30, 20)
  motor->AnadeEntidad(bloque, capa);
  motor->AnadeEntidad(new CLinea(5, 40, 70, 40, &negro), capa);  // drawn after the block, unclipped
  bloque->m_filtroEspacial = std::make_unique<CSpatialFilter>();
  bloque->m_filtroEspacial->pPuntos = {{15, 12}, {25, 25}};
  struct Caso {
    int flags;
    COLORREF dentro, fuera;  // (20, 15) inside the boundary, (12, 15) outside it
  };
  for (const Caso caso : {Caso{kFiltroNuevo, 0, 0xFFFFFF}, Caso{kFiltroNuevo | kFiltroInvertido, 0xFFFFFF, 0}}) {
    bloque->m_filtroEspacial->nFlagsFiltro = caso.flags;
    CImageDC imagen(800, 600);
    Pinta(imagen);
    EXPECT_EQ(imagen.GetPixel(200, 450), caso.dentro) << caso.flags;
    EXPECT_EQ(imagen.GetPixel(120, 450), caso.fuera) << caso.flags;
    EXPECT_EQ(imagen.GetPixel(100, 200), 0u) << caso.flags;
  }
  CBloque copia;
  copia.Copiar(*bloque);
  ASSERT_NE(copia.m_filtroEspacial, nullptr);
  EXPECT_NE(copia.m_filtroEspacial.get(), bloque->m_filtroEspacial.get());
  EXPECT_EQ(copia.m_filtroEspacial->pPuntos.size(), 2u);
  EXPECT_EQ(copia.m_filtroEspacial->pPuntos[1].y, 25);
}

}  // namespace
}  // namespace cadtest

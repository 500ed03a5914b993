// Painting circles and arcs through the view: device arcs and ellipses, the polyline of huge arcs,
// flat arcs as segments, fills, the selection outline, grips, previews and block insertions.
#include <algorithm>
#include <memory>
#include <vector>

#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/tests/GrabadoraPrueba.h"

namespace cadtest {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr COLORREF kBlanco = 0xFFFFFF, kNegro = 0, kRojo = RGB(255, 0, 0);

class CurvaDibujoTest : public VistaTest {
 protected:
  // 10 pixels per unit, the world origin 45 pixels from the left and the bottom.
  void SetUp() override {
    VistaTest::SetUp();
    VistaInicial({-4.5, 55.5, 75.5, -4.5});
    m_capa = motor->NuevaCapa("0", kCFlagActual);
  }
  CCurva* Curva(double x, double y, double r, double a, double b, short relleno = 0) {
    auto* curva = new CCurva({x, y, 0, 1}, r, a, b, nullptr, 0);
    curva->AsignaPropiedadesDibujo({7, 0, 7, relleno});
    motor->AnadeEntidad(curva, m_capa);
    return curva;
  }
  static CPoint Pixel(double x, double y) { return CPoint(45 + int(std::lround(10 * x)), 555 - int(std::lround(10 * y))); }
  static bool Negro(const CImageDC& imagen, double x, double y) {
    const CPoint p = Pixel(x, y);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (imagen.GetPixel(p.x + dx, p.y + dy) == kNegro) return true;
    return false;
  }
  CCapa* m_capa = nullptr;
};

TEST_F(CurvaDibujoTest, CirclesArcsAndFillsOnTheView) {
  Curva(10, 10, 5, 0, 0);
  Curva(30, 10, 5, 0, 0, 1);
  Curva(50, 10, 5, 0, kPi / 2);
  Curva(10, 35, 5, kPi, 2 * kPi);
  Curva(35, 35, 8, 3 * kPi / 2, kPi / 2);
  CImageDC imagen(800, 600);
  Pinta(imagen);
  imagen.SaveAsPng(kv::test::ScreenshotPath("cad_circulos_arcos.png").c_str());
  // The open circle: rim drawn, centre clear; the filled one is filled.
  EXPECT_TRUE(Negro(imagen, 15, 10));
  EXPECT_TRUE(Negro(imagen, 10, 5));
  EXPECT_EQ(imagen.GetPixel(Pixel(10, 10).x, Pixel(10, 10).y), kBlanco);
  EXPECT_EQ(imagen.GetPixel(Pixel(30, 10).x, Pixel(30, 10).y), kNegro);
  // The quarter from 0 to 90 degrees: its ends and middle drawn, the opposite side not.
  EXPECT_TRUE(Negro(imagen, 55, 10));
  EXPECT_TRUE(Negro(imagen, 50, 15));
  EXPECT_TRUE(Negro(imagen, 50 + 5 * std::cos(kPi / 4), 10 + 5 * std::sin(kPi / 4)));
  EXPECT_FALSE(Negro(imagen, 45, 10));
  EXPECT_FALSE(Negro(imagen, 50, 5));
  // The lower half from 180 to 360 degrees.
  EXPECT_TRUE(Negro(imagen, 10, 30));
  EXPECT_FALSE(Negro(imagen, 10, 40));
  // From 270 to 90 degrees through 0: the right half.
  EXPECT_TRUE(Negro(imagen, 43, 35));
  EXPECT_FALSE(Negro(imagen, 27, 35));
}

TEST_F(CurvaDibujoTest, HugeArcsBecomeTwentyPointPolylinesAndFlatOnesSegments) {
  // 2000 units at 10 pixels per unit: 20000 pixels of radius.
  CCurva* enorme = Curva(0, -2000, 2000, kPi / 2 - 0.01, kPi / 2 + 0.01);
  const Grabadora g = Graba([&](CDC& dc) { enorme->Dibujar(&dc, nullptr); });
  EXPECT_EQ(g.Cuenta(kv::gdi::MetaOp::Arc), 0);
  EXPECT_EQ(g.Cuenta(kv::gdi::MetaOp::Polyline), 1);
  CCurva* normal = Curva(10, 10, 5, 0, 1);
  EXPECT_EQ(Graba([&](CDC& dc) { normal->Dibujar(&dc, nullptr); }).Cuenta(kv::gdi::MetaOp::Arc), 1);
  // A sagitta below half a pixel: a straight segment.
  CCurva* plano = Curva(10, 10, 5, 0, 0.01);
  const Grabadora s = Graba([&](CDC& dc) { plano->Dibujar(&dc, nullptr); });
  EXPECT_EQ(s.Cuenta(kv::gdi::MetaOp::Arc), 0);
  EXPECT_EQ(s.Cuenta(kv::gdi::MetaOp::LineTo), 1);
  // A circle smaller than a pixel draws nothing.
  CCurva* punto = Curva(10, 10, 0.01, 0, 0);
  EXPECT_EQ(Graba([&](CDC& dc) { punto->Dibujar(&dc, nullptr); }).Cuenta(kv::gdi::MetaOp::Ellipse), 0);
}

TEST_F(CurvaDibujoTest, SelectedCirclesShowADottedOutlineAndARedCentreGrip) {
  CCurva* circulo = Curva(20, 20, 10, 0, 0);
  CCurva* arco = Curva(50, 20, 10, 0, kPi);
  motor->m_seleccion = {circulo, arco};
  CImageDC imagen(800, 600);
  Pinta(imagen);
  imagen.SaveAsPng(kv::test::ScreenshotPath("cad_circulo_seleccionado.png").c_str());
  const CPoint centro = Pixel(20, 20);
  EXPECT_EQ(imagen.GetPixel(centro.x, centro.y), kRojo);
  EXPECT_NE(imagen.GetPixel(Pixel(50, 20).x, Pixel(50, 20).y), kRojo);  // arcs have no centre grip
  // The grips at the arc's ends: outlined squares in the grip pen.
  for (const double x : {40.0, 60.0}) {
    const CPoint p = Pixel(x, 20), lado(p.x - motor->m_medioAgarre.cx, p.y);
    EXPECT_NE(imagen.GetPixel(lado.x, lado.y), kBlanco) << x;
  }
}

TEST_F(CurvaDibujoTest, PreviewsAndBlockInsertions) {
  CCurva* arco = Curva(10, 10, 5, 0, kPi / 2);
  const double uno[3] = {1, 1, 1};
  auto pinta = [&](auto&& dibuja) {
    auto imagen = std::make_unique<CImageDC>(800, 600);
    PreparaComoVistaScroll(imagen->GetSafeHdc());
    CPen negra(PS_SOLID, 1, kNegro);
    CPen* anterior = imagen->SelectObject(&negra);
    dibuja(*imagen);
    imagen->SelectObject(anterior);
    QuitaMapeo(*imagen);
    return imagen;
  };
  // Moved by (20, 0).
  const auto movido = pinta([&](CDC& dc) { arco->DibujarTransformado(&dc, {0, 0, 0, 1}, {20, 0, 0, 1}, 0, uno); });
  EXPECT_TRUE(Negro(*movido, 30, 15));
  EXPECT_FALSE(Negro(*movido, 10, 15));
  // Mirrored about x = 20: the quarter now runs from (25, 10)... to (30, 15), on the left of its centre.
  const auto espejo = pinta([&](CDC& dc) { arco->DibujarSimetrico(&dc, {20, 0, 0, 1}, {20, 1, 0, 1}); });
  EXPECT_TRUE(Negro(*espejo, 25, 10));
  EXPECT_TRUE(Negro(*espejo, 30 - 5 * std::cos(kPi / 4), 10 + 5 * std::sin(kPi / 4)));
  EXPECT_FALSE(Negro(*espejo, 35, 10));
  // Inside a block at (30, 30) with a mirroring scale (-1, 1): the arc stays counter-clockwise.
  const double espejoX[3] = {-1, 1, 1};
  const auto bloque = pinta([&](CDC& dc) {
    arco->DibujarInsertado(&dc, nullptr, {30, 30, 0, 1}, 0, espejoX, tagLOGDRAWPROP{7, 0, 7, 0});
  });
  EXPECT_TRUE(Negro(*bloque, 30 - 10 - 5 * std::cos(kPi / 4), 40 + 5 * std::sin(kPi / 4)));
  EXPECT_FALSE(Negro(*bloque, 30 - 10 + 5 * std::cos(kPi / 4), 40 - 5 * std::sin(kPi / 4)));
  // Culled when the clip misses it.
  const double lejos[4] = {100, 200, 200, 100};
  EXPECT_EQ(Graba([&](CDC& dc) { arco->DibujarInsertado(&dc, lejos, {30, 30, 0, 1}, 0, espejoX, {}); }).ops.size(),
            0u);
  // Dragging the end grip to the top of the circle's left: the arc grows to a half, unchanged after.
  motor->m_toleranciaMundo = 0.5;
  arco->m_flags |= kEFlagCerrada;
  const auto arrastre = pinta([&](CDC& dc) { arco->DibujarArrastrePunto(&dc, {10, 15, 0, 1}, {0, 10, 0, 1}); });
  arrastre->SaveAsPng(kv::test::ScreenshotPath("cad_arco_arrastre.png").c_str());
  EXPECT_TRUE(Negro(*arrastre, 5, 10));
  EXPECT_DOUBLE_EQ(arco->m_anguloFinal, kPi / 2);
  EXPECT_FALSE(arco->m_flags & kEFlagCerrada);
}

}  // namespace
}  // namespace cadtest

// Painting blocks through the view: a symbol of lines and circles placed turned, scaled, mirrored
// and nested, by-block colours taking the block's, the connection points and the grips.
#include <cmath>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/tests/GrabadoraPrueba.h"

namespace cadtest {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr COLORREF kBlanco = 0xFFFFFF, kNegro = 0;

class BloqueDibujoTest : public VistaTest {
 protected:
  // 10 pixels per unit, the world origin 45 pixels from the left and the bottom.
  void SetUp() override {
    VistaTest::SetUp();
    VistaInicial({-4.5, 55.5, 75.5, -4.5});
    m_capa = motor->NuevaCapa("0", kCFlagActual);
    m_capa->m_props = {7, 0, 7, 0};
    // A 4 x 2 box with a diagonal, a circle of radius 0.5 at each end, all by block.
    const tagLOGDRAWPROP porBloque{kPorBloque, kPorBloque, kPorBloque, kPorBloque};
    CLinea caja(CLinea::Rectangulo{0, 2, 4, 0}, &porBloque);
    CLinea diagonal(0, 0, 4, 2, &porBloque);
    CCurva izquierda({-0.5, 1, 0, 1}, 0.5, 0, 0, &porBloque, 0), derecha({4.5, 1, 0, 1}, 0.5, 0, 0, &porBloque, 0);
    m_simbolo = motor->AnadeSimbolo(std::make_unique<CSimbolo>(
        "Equipo", cad::PuntoMundo{0, 0, 0, 1}, 0, std::vector<const CEntidad*>{&caja, &diagonal, &izquierda, &derecha},
        std::vector<cad::PuntoMundo>{{-1, 1, 0, 1}, {5, 1, 0, 1}}));
  }
  CBloque* Bloque(CSimbolo* simbolo, double x, double y, double angulo, double sx, double sy,
                  tagLOGDRAWPROP props = {7, 0, 7, 0}) {
    const double escala[2] = {sx, sy};
    auto* bloque = new CBloque(simbolo, &props, {x, y, 0, 1}, angulo, escala);
    motor->AnadeEntidad(bloque, m_capa);
    return bloque;
  }
  static CPoint Pixel(double x, double y) { return CPoint(45 + int(std::lround(10 * x)), 555 - int(std::lround(10 * y))); }
  static bool De(const CImageDC& imagen, double x, double y, COLORREF color) {
    const CPoint p = Pixel(x, y);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (imagen.GetPixel(p.x + dx, p.y + dy) == color) return true;
    return false;
  }
  CCapa* m_capa = nullptr;
  CSimbolo* m_simbolo = nullptr;
};

TEST_F(BloqueDibujoTest, SymbolsOfLinesAndCirclesPlacedTurnedScaledMirroredAndNested) {
  Bloque(m_simbolo, 5, 5, 0, 1, 1);
  Bloque(m_simbolo, 25, 5, 0, 2, 2, {1, 0, 1, 0});  // red
  Bloque(m_simbolo, 50, 5, kPi / 2, 1, 1);
  CBloque* espejo = Bloque(m_simbolo, 10, 25, 0, 1, 1);
  const double a[4] = {10, 0, 0, 1}, b[4] = {10, 50, 0, 1};
  espejo->Simetria(a, b);  // now spreads to the left of x = 10
  // A symbol that places the first twice, the second turned half a turn.
  CBloque uno(m_simbolo, nullptr, {0, 0, 0, 1}, 0, std::vector<double>{1, 1}.data());
  CBloque dos(m_simbolo, nullptr, {10, 6, 0, 1}, kPi, std::vector<double>{1, 1}.data());
  CSimbolo* doble = motor->AnadeSimbolo(std::make_unique<CSimbolo>(
      "Doble", cad::PuntoMundo{0, 0, 0, 1}, 0, std::vector<const CEntidad*>{&uno, &dos}));
  Bloque(doble, 30, 30, 0, 1, 1, {3, 0, 3, 0});  // green
  CImageDC imagen(800, 600);
  Pinta(imagen);
  imagen.SaveAsPng(kv::test::ScreenshotPath("cad_bloques.png").c_str());

  // Plain: the box corners, the diagonal's middle and the circles' outer sides; inside empty.
  EXPECT_TRUE(De(imagen, 5, 5, kNegro));
  EXPECT_TRUE(De(imagen, 9, 7, kNegro));
  EXPECT_TRUE(De(imagen, 7, 6, kNegro));
  EXPECT_TRUE(De(imagen, 4, 6, kNegro));
  EXPECT_TRUE(De(imagen, 10, 6, kNegro));
  EXPECT_EQ(imagen.GetPixel(Pixel(6, 6.7).x, Pixel(6, 6.7).y), kBlanco);
  // Twice the size in the block's red: x 25..33, y 5..9, circles of radius 1.
  EXPECT_TRUE(De(imagen, 33, 9, RGB(255, 0, 0)));
  EXPECT_TRUE(De(imagen, 35, 7, RGB(255, 0, 0)));
  EXPECT_FALSE(De(imagen, 33, 9, kNegro));
  // A quarter turn: the box stands from x 48 to 50, y 5 to 9.
  EXPECT_TRUE(De(imagen, 48, 9, kNegro));
  EXPECT_TRUE(De(imagen, 49, 10, kNegro));  // the far circle's top
  EXPECT_FALSE(De(imagen, 52, 6, kNegro));
  // Mirrored about x = 10: the box from x 6 to 10 at y 25..27, a circle at x 5.5.
  EXPECT_TRUE(De(imagen, 6, 27, kNegro));
  EXPECT_TRUE(De(imagen, 5, 26, kNegro));
  EXPECT_FALSE(De(imagen, 14, 27, kNegro));
  // Nested in green: the first at 30..34, the second turned back from (40, 36) to 36..40.
  EXPECT_TRUE(De(imagen, 34, 32, RGB(0, 255, 0)));
  EXPECT_TRUE(De(imagen, 36, 34, RGB(0, 255, 0)));
  EXPECT_TRUE(De(imagen, 40, 36, RGB(0, 255, 0)));
}

TEST_F(BloqueDibujoTest, ConnectionPointsAndGripsAreMarkedRedThenBlue) {
  CBloque* bloque = Bloque(m_simbolo, 10, 10, 0, 1, 1);
  motor->ModificaGFlag(cad::kGFlagConnectionPoints, 1);
  CImageDC imagen(800, 600);
  Pinta(imagen);
  imagen.SaveAsPng(kv::test::ScreenshotPath("cad_bloque_conexiones.png").c_str());
  // Point 0 is the symbol's base point, at the insertion point.
  EXPECT_TRUE(De(imagen, 10, 10, RGB(255, 0, 0)));
  EXPECT_TRUE(De(imagen, 9, 11, RGB(0, 0, 255)));
  EXPECT_TRUE(De(imagen, 15, 11, RGB(0, 0, 255)));
  CImageDC agarres(800, 600);
  PreparaComoVistaScroll(agarres.GetSafeHdc());
  bloque->DibujarPuntosControl(&agarres);
  QuitaMapeo(agarres);
  agarres.SaveAsPng(kv::test::ScreenshotPath("cad_bloque_agarres.png").c_str());
  const CPoint primero = Pixel(10, 10), segundo = Pixel(9, 11), tercero = Pixel(15, 11);
  EXPECT_EQ(agarres.GetPixel(primero.x, primero.y), RGB(255, 0, 0));
  EXPECT_EQ(agarres.GetPixel(segundo.x, segundo.y), RGB(0, 0, 255));
  EXPECT_EQ(agarres.GetPixel(tercero.x, tercero.y), kBlanco);
  EXPECT_EQ(agarres.GetPixel(tercero.x - 4, tercero.y), kNegro);  // the square's side
}

TEST_F(BloqueDibujoTest, SelectionAndToolPreviewsDrawThePlacedSymbolAsItWouldBe) {
  CBloque* bloque = Bloque(m_simbolo, 10, 10, 0, 1, 1, {1, 0, 1, 0});
  motor->m_toleranciaMundo = 0.1;  // the grip's half side
  CImageDC imagen(800, 600);
  PreparaComoVistaScroll(imagen.GetSafeHdc());
  // Selected: a dotted outline in the block's colour, where the entities follow the block.
  bloque->DibujarSeleccionado(&imagen);
  // Previews with the context's pen: mirrored about x = 30, and dragged by its second point.
  CPen azul(PS_SOLID, 1, RGB(0, 0, 255));
  CPen* anterior = imagen.SelectObject(&azul);
  bloque->DibujarSimetrico(&imagen, {30, 0, 0, 1}, {30, 10, 0, 1});
  double segundo[4];
  bloque->DamePuntoConexion(segundo, 1);
  bloque->DibujarArrastrePunto(&imagen, {segundo[0], segundo[1], 0, 1}, {segundo[0] + 10, segundo[1] + 20, 0, 1});
  imagen.SelectObject(anterior);
  QuitaMapeo(imagen);
  imagen.SaveAsPng(kv::test::ScreenshotPath("cad_bloque_previas.png").c_str());
  EXPECT_TRUE(De(imagen, 12, 10, RGB(255, 0, 0)));
  EXPECT_TRUE(De(imagen, 47, 12, RGB(0, 0, 255)));  // the mirror's far corner: 60 - 14 ... 50
  EXPECT_TRUE(De(imagen, 24, 32, RGB(0, 0, 255)));  // the dragged box, 10 and 20 further
  EXPECT_FALSE(De(imagen, 12, 10, RGB(0, 0, 255)));
  EXPECT_EQ(bloque->m_insercion.x, 10);  // previews change nothing
}

TEST_F(BloqueDibujoTest, SelectedNestedBlocksDrawTheirSymbolsTransformed) {
  CBloque dentro(m_simbolo, nullptr, {10, 6, 0, 1}, kPi, std::vector<double>{1, 1}.data());
  CSimbolo* externo = motor->AnadeSimbolo(std::make_unique<CSimbolo>(
      "Externo", cad::PuntoMundo{0, 0, 0, 1}, 0, std::vector<const CEntidad*>{&dentro}));
  CBloque* bloque = Bloque(externo, 20, 20, 0, 2, 1, {1, 0, 1, 0});
  CImageDC imagen(800, 600);
  PreparaComoVistaScroll(imagen.GetSafeHdc());
  bloque->DibujarSeleccionado(&imagen);
  QuitaMapeo(imagen);
  // The inner box from (10, 6) turned half a turn, x doubled: x 32..40, y 24..26.
  EXPECT_TRUE(De(imagen, 40, 26, RGB(255, 0, 0)));
  EXPECT_TRUE(De(imagen, 32, 24, RGB(255, 0, 0)));
  EXPECT_FALSE(De(imagen, 24, 22, RGB(255, 0, 0)));
}

TEST_F(BloqueDibujoTest, SelfPlacingSymbolPaintsWithinTheNestingBound) {
  // Built by hand (a file would be refused): the symbol places itself.
  auto propio = std::make_unique<CSimbolo>();
  propio->m_nombre = "Bucle";
  CLinea linea(0, 0, 1, 0, nullptr);
  propio->AnadirEntidad(linea.Duplicar());
  auto* interior = new CBloque();
  interior->m_nombre = "Bucle";
  interior->m_insercion = {0, 1, 0, 1};
  propio->AnadirEntidad(interior);
  CSimbolo* simbolo = motor->AnadeSimbolo(std::move(propio));
  CBloque* bloque = Bloque(simbolo, 0, 0, 0, 1, 1);
  bloque->AsignarMotor(motor);
  bloque->ActualizarExtension();
  CImageDC imagen(800, 600);
  Pinta(imagen);
  EXPECT_TRUE(De(imagen, 0.5, 0, kNegro));
  ListaEntidades partes;
  EXPECT_EQ(bloque->Descomponer(partes), 1);
}

}  // namespace
}  // namespace cadtest

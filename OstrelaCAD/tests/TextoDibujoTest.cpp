// Painting texts through the view: the engine's font at the device height, texts too small to
// read as a line, alignments, the capital height on the baseline, the opaque background, the
// selection outline with its grips, previews and texts inside symbols.
#include <memory>

#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/tests/GrabadoraPrueba.h"

namespace cadtest {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr COLORREF kBlanco = 0xFFFFFF, kRojo = RGB(255, 0, 0);

class TextoDibujoTest : public VistaTest {
 protected:
  // 10 pixels per unit, the world origin 45 pixels from the left and the bottom.
  void SetUp() override {
    VistaTest::SetUp();
    VistaInicial({-4.5, 55.5, 75.5, -4.5});
    m_capa = motor->NuevaCapa("0", kCFlagActual);
  }
  CTexto* Texto(const char* s, double x, double y, int just, double h, double angulo = 0, DWORD flags = 0,
                short relleno = 0) {
    auto* texto = new CTexto(s, {x, y, 0, 1}, just, h, angulo, "Arial", false, false, false, false, nullptr, flags);
    texto->AsignaPropiedadesDibujo({7, 0, 3, relleno});
    motor->AnadeEntidad(texto, m_capa);
    return texto;
  }
  static CPoint Pixel(double x, double y) { return CPoint(45 + int(std::lround(10 * x)), 555 - int(std::lround(10 * y))); }
  // Pixels not white inside the world rectangle.
  static int Tinta(const CImageDC& imagen, double x0, double y0, double x1, double y1) {
    return cadtest::Tinta(imagen, Pixel(x0, y1), Pixel(x1, y0));
  }
  CCapa* m_capa = nullptr;
};

TEST_F(TextoDibujoTest, TextsOfThreeDeviceUnitsOrLessAreDrawnAsALineThroughTheBox) {
  struct Caso {
    double altura;
    LONG dispositivo;
    bool comoTexto;
  };
  // 10 pixels per unit: 0.25 gives -3 (half away from zero), 0.4 gives -4.
  const Caso casos[] = {{0.25, -3, false}, {0.3, -3, false}, {0.4, -4, true}, {2, -20, true}};
  for (const Caso& c : casos) {
    CTexto* texto = Texto("Compresor", 10, 10, 0, c.altura);
    const Grabadora g = Graba([&](CDC& dc) { EXPECT_EQ(texto->Dibujar(&dc, nullptr), 1); });
    EXPECT_EQ(texto->m_fuente.lfHeight, c.dispositivo) << c.altura;
    EXPECT_EQ(g.Cuenta(kv::gdi::MetaOp::TextOut), c.comoTexto ? 1 : 0) << c.altura;
    EXPECT_EQ(g.Cuenta(kv::gdi::MetaOp::LineTo), c.comoTexto ? 0 : 1) << c.altura;
  }
  CTexto* vacio = Texto("", 10, 10, 0, 1);
  EXPECT_EQ(Graba([&](CDC& dc) { EXPECT_EQ(vacio->Dibujar(&dc, nullptr), 0); }).ops.size(), 0u);
  // The capital height enlarges the device height by the face's factor, positive (cell height).
  CTexto* mayusculas = Texto("M", 10, 10, 0, 1, 0, cad::kEFlagAlturaMayusculas);
  Graba([&](CDC& dc) { mayusculas->Dibujar(&dc, nullptr); });
  EXPECT_EQ(mayusculas->m_fuente.lfHeight, std::lround(10 * motor->DameFactorAlturaFuente(mayusculas->m_fuente)));
}

TEST_F(TextoDibujoTest, AlignmentsAnglesCapitalHeightAndBackgroundOnTheView) {
  Texto("Izquierda", 5, 50, cad::kJustificacionIzquierda, 2);
  Texto("Centro", 35, 50, cad::kJustificacionCentro, 2);
  Texto("Derecha", 70, 50, cad::kJustificacionDerecha, 2);
  Texto("Vertical", 5, 5, cad::kJustificacionIzquierda, 2, kPi / 2);
  Texto("MAYUSCULAS", 15, 30, cad::kJustificacionIzquierda, 2, 0, cad::kEFlagAlturaMayusculas);
  CTexto* fondo = Texto("Fondo", 15, 15, cad::kJustificacionIzquierda, 2, 0, 0, 1);
  CImageDC imagen(800, 600);
  Pinta(imagen);
  imagen.SaveAsPng(kv::test::ScreenshotPath("cad_textos.png").c_str());
  // Every text stays below its insertion point and on its side of it.
  EXPECT_GT(Tinta(imagen, 5, 48, 15, 50), 20);
  EXPECT_EQ(Tinta(imagen, 0, 46, 4.8, 52), 0);
  EXPECT_EQ(Tinta(imagen, 5, 50.3, 75, 54), 0);
  EXPECT_GT(Tinta(imagen, 31, 48, 34.5, 50), 10);
  EXPECT_GT(Tinta(imagen, 35.5, 48, 39, 50), 10);
  EXPECT_GT(Tinta(imagen, 62, 48, 69.8, 50), 20);
  EXPECT_EQ(Tinta(imagen, 70.3, 46, 75, 52), 0);
  // Turned by 90 degrees: up from the insertion point, the letters' tops on its vertical.
  EXPECT_GT(Tinta(imagen, 5.1, 6, 7, 14), 20);
  EXPECT_EQ(Tinta(imagen, 2, 4, 4.8, 14), 0);
  // Capital height: the letters fill the 2 units below the insertion point and no more.
  EXPECT_GT(Tinta(imagen, 15, 28.2, 20, 29.8), 50);
  EXPECT_EQ(Tinta(imagen, 15, 30.3, 30, 32), 0);
  EXPECT_EQ(Tinta(imagen, 15, 26.5, 30, 27.7), 0);
  // An opaque background in the fill colour behind the text's cell.
  const CPoint dentro = Pixel(fondo->m_puntos[cad::kSupIzq].x + 0.1, 14.9);
  EXPECT_NE(imagen.GetPixel(dentro.x, dentro.y), kBlanco);
}

TEST_F(TextoDibujoTest, SelectedTextsShowTheirBoxAndNineGripsWithTheInsertionInRed) {
  CTexto* texto = Texto("Seleccionado", 20, 30, cad::kJustificacionCentro, 3);
  motor->m_seleccion = {texto};
  CImageDC imagen(800, 600);
  Pinta(imagen);
  imagen.SaveAsPng(kv::test::ScreenshotPath("cad_texto_seleccionado.png").c_str());
  const CPoint insercion = Pixel(20, 30);
  EXPECT_EQ(imagen.GetPixel(insercion.x, insercion.y), kRojo);
  for (int i : {int(cad::kSupIzq), int(cad::kInfDer), int(cad::kCentroCaja)}) {
    const CPoint p = Pixel(texto->m_puntos[i].x, texto->m_puntos[i].y);
    EXPECT_NE(imagen.GetPixel(p.x, p.y), kRojo) << i;
    EXPECT_NE(imagen.GetPixel(p.x - motor->m_medioAgarre.cx, p.y), kBlanco) << i;
  }
}

TEST_F(TextoDibujoTest, PreviewsDrawTheBoxAndSymbolsScaleAndTurnTheText) {
  CTexto* texto = Texto("Previa", 10, 10, 0, 2);
  const double escala[3] = {2, 2, 1};
  const Grabadora bloque = Graba([&](CDC& dc) { texto->DibujarTransformado(&dc, {0, 0, 0, 1}, {0, 0, 0, 1}, 0, escala); });
  EXPECT_EQ(bloque.Cuenta(kv::gdi::MetaOp::Polygon), 1);
  const Grabadora espejo = Graba([&](CDC& dc) { texto->DibujarSimetrico(&dc, {0, 0, 0, 1}, {0, 1, 0, 1}); });
  EXPECT_EQ(espejo.Cuenta(kv::gdi::MetaOp::Polygon), 1);
  const Grabadora arrastre =
      Graba([&](CDC& dc) { texto->DibujarArrastrePunto(&dc, {10, 10, 0, 1}, {20, 20, 0, 1}); });
  EXPECT_EQ(arrastre.Cuenta(kv::gdi::MetaOp::Polygon), 1);

  // Inside a symbol at (40, 20), twice the size, turned by 90 degrees.
  LONG altura = 0, giro = 0;
  struct GrabaFuente : Grabadora {
    LONG* altura;
    LONG* giro;
    void Record(const kv::gdi::MetaRecord& r) override {
      Grabadora::Record(r);
      // The first font selected is the text's; the last one puts the context's back.
      if (r.op == kv::gdi::MetaOp::SelectFont && r.font && !*altura) *altura = r.font->lfHeight, *giro = r.font->lfEscapement;
    }
  };
  CImagenGrabada imagen;
  PreparaComoVistaScroll(imagen.GetSafeHdc());
  GrabaFuente g;
  g.altura = &altura, g.giro = &giro;
  imagen.SetRecorder(&g);
  EXPECT_EQ(texto->DibujarInsertado(&imagen, nullptr, {40, 20, 0, 1}, kPi / 2, escala, {1, 0, 1, 0}), 1);
  imagen.SetRecorder(nullptr);
  EXPECT_EQ(g.Cuenta(kv::gdi::MetaOp::TextOut), 1);
  EXPECT_EQ(altura, -40);
  EXPECT_EQ(giro, 900);
  // A clip rectangle the placed text misses draws nothing.
  const double lejos[4] = {500, 600, 600, 500};
  EXPECT_EQ(Graba([&](CDC& dc) { texto->DibujarInsertado(&dc, lejos, {40, 20, 0, 1}, 0, escala, {1, 0, 1, 0}); })
                .ops.size(),
            0u);
}

}  // namespace
}  // namespace cadtest

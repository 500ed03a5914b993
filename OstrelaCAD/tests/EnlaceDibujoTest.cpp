// Painting connectors through the view: arrows, plug and socket, arc, fills, the selection outline,
// grips and the grip-drag preview; their shapes in SVG; and going to a connector's other end.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Enlace.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Engine/EscrituraSVG.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/tests/GrabadoraPrueba.h"

namespace cadtest {
namespace {

constexpr COLORREF kBlanco = 0xFFFFFF, kNegro = 0;

class EnlaceDibujoTest : public VistaTest {
 protected:
  // 100 pixels per unit, the world origin 45 pixels from the left and the bottom.
  void SetUp() override {
    VistaTest::SetUp();
    VistaInicial({-0.45, 5.55, 7.55, -0.45});
    m_capa = motor->NuevaCapa("0", kCFlagActual);
  }
  // Two short lines ending at (x, y) and (x + d, y), joined by a connector of the shape.
  CEnlace* Enlace(double x, double y, double d, int forma, short relleno = 0) {
    auto* a = new CLinea(x - 0.3, y, x, y);
    auto* b = new CLinea(x + d, y, x + d + 0.3, y);
    motor->AnadeEntidad(a, m_capa);
    motor->AnadeEntidad(b, m_capa);
    auto* enlace = new CEnlace(*a, *b, 0);
    enlace->AsignaPropiedadesDibujo({7, 0, 7, relleno});
    motor->AnadeEntidad(enlace, m_capa);
    enlace->AsignarForma(forma);
    return enlace;
  }
  static CPoint Pixel(double x, double y) {
    return CPoint(int(std::lround((x + 0.45) * 100)), int(std::lround((5.55 - y) * 100)));
  }
  static bool Tinta(const CImageDC& imagen, double x, double y) {
    const CPoint p = Pixel(x, y);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (imagen.GetPixel(p.x + dx, p.y + dy) != kBlanco) return true;
    return false;
  }
  CCapa* m_capa = nullptr;
};

TEST_F(EnlaceDibujoTest, TheThreeShapesOnTheView) {
  Enlace(0.5, 4.5, 2, kFormaFlechas);
  Enlace(0.5, 3, 2, kFormaClavija);
  Enlace(0.5, 1.5, 2, kFormaArco);
  Enlace(4.5, 3, 2, kFormaClavija, 1);
  Enlace(4.5, 4.5, 2, kFormaFlechas, 1);
  CImageDC imagen(800, 600);
  Pinta(imagen);
  imagen.SaveAsPng(kv::test::ScreenshotPath("cad_enlaces.png").c_str());
  // Arrows: a shaft from each end, nothing between them.
  EXPECT_TRUE(Tinta(imagen, 0.7, 4.5));
  EXPECT_TRUE(Tinta(imagen, 2.3, 4.5));
  EXPECT_FALSE(Tinta(imagen, 1.5, 4.5));
  // Plug and socket: the bar, the socket body about 0.63 to 0.9, and nothing in the middle.
  EXPECT_TRUE(Tinta(imagen, 0.815, 3 + 0.016));
  EXPECT_EQ(imagen.GetPixel(Pixel(4.815, 3).x, Pixel(4.815, 3).y), kNegro);
  EXPECT_TRUE(Tinta(imagen, 0.5 + 0.63 + 0.1, 3 + 0.09));
  EXPECT_FALSE(Tinta(imagen, 1.5, 3));
  // The filled plug is solid inside its body; the outlined one is not.
  const double dentro = 0.5 + 0.63 + 0.09;
  EXPECT_EQ(imagen.GetPixel(Pixel(4 + dentro, 3).x, Pixel(4 + dentro, 3).y), kNegro);
  EXPECT_EQ(imagen.GetPixel(Pixel(dentro, 3 + 0.05).x, Pixel(dentro, 3 + 0.05).y), kBlanco);
  // The arc dips below its ends through (1.5, 1.5 + 1 - sqrt 2); its centre stays clear.
  EXPECT_TRUE(Tinta(imagen, 1.5, 2.5 - std::sqrt(2.0)));
  EXPECT_FALSE(Tinta(imagen, 1.5, 2.5));
  EXPECT_FALSE(Tinta(imagen, 1.5, 1.5));
}

int Elementos(const CString& svg, const char* etiqueta) {
  int n = 0;
  for (int i = svg.Find(etiqueta); i >= 0; i = svg.Find(etiqueta, i + 1)) ++n;
  return n;
}

TEST_F(EnlaceDibujoTest, ConnectorsWriteTheirDrawnShapesToSVG) {
  struct Caso {
    int forma;
    int lineas, caminos, circulos;
  };
  // Arrows: a shaft and a closed head at each end. Plug and socket: the bar, its ring and the body
  // at each end. Arc: one path.
  const Caso casos[] = {{kFormaFlechas, 2, 2, 0}, {kFormaClavija, 0, 4, 2}, {kFormaArco, 0, 1, 0}, {7, 0, 0, 0}};
  for (const Caso& caso : casos) {
    CEnlace* enlace = Enlace(0.5, 3, 2, caso.forma, 1);
    tagLOGDRAWPROP props;
    enlace->DamePropiedadesDibujo(props);
    CString svg;
    enlace->ExportarSVG(svg, cad::EstiloSVG(*motor, props));
    SCOPED_TRACE(caso.forma);
    EXPECT_EQ(Elementos(svg, "<line"), caso.lineas);
    EXPECT_EQ(Elementos(svg, "<path"), caso.caminos);
    EXPECT_EQ(Elementos(svg, "<circle"), caso.circulos);
    EXPECT_EQ(Elementos(svg, "Z\""), caso.forma == kFormaArco ? 0 : caso.caminos) << "closed outlines";
  }
}

TEST_F(EnlaceDibujoTest, ACompositionSVGShowsPlugConnectors) {
  Enlace(0.5, 3, 2, kFormaClavija, 1);
  Enlace(0.5, 1.5, 2, kFormaClavija);
  const auto carpeta = std::filesystem::path(::testing::TempDir());
  const std::string svg = (carpeta / "cad_enlaces_cmp.svg").string();
  const std::string dibujo = (carpeta / "cad_enlaces_dibujo.svg").string();
  unsigned long capas[] = {m_capa->m_id};
  sgInitCmp(100, 60, 0, 5, 5, 5, 5, 0.25);
  sgNewItemCmp(capas, 1, 10.0, 10.0, 50.0, "Uniones", 0, 0);
  ASSERT_EQ(sgExportaFicheroCmpSVG(svg.c_str()), 1);
  ASSERT_EQ(motor->ExportarSVG(dibujo.c_str()), 1);
  std::ifstream leido(dibujo);
  std::stringstream texto;
  texto << leido.rdbuf();
  EXPECT_EQ(Elementos(CString(texto.str().c_str()), "<circle"), 4) << "two rings per connector";
  // Drawn by another program, as a reader of the files would see them.
  for (const std::string& fichero : {svg, dibujo}) {
    const std::string png = fichero + ".png";
    const std::string orden = "rsvg-convert -w 800 -b white -o '" + png + "' '" + fichero + "'";
    ASSERT_EQ(std::system(orden.c_str()), 0) << orden;
    std::filesystem::copy_file(png, kv::test::ScreenshotPath(std::filesystem::path(png).filename().string().c_str()),
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
  }
}

TEST_F(EnlaceDibujoTest, SelectedConnectorsShowTheirOutlineAndGrips) {
  CEnlace* flechas = Enlace(0.5, 4.5, 2, kFormaFlechas);
  CEnlace* arco = Enlace(0.5, 2, 2, kFormaArco);
  motor->m_seleccion = {flechas, arco};
  CImageDC imagen(800, 600);
  Pinta(imagen);
  imagen.SaveAsPng(kv::test::ScreenshotPath("cad_enlaces_seleccionados.png").c_str());
  // Grips at both ends and at both tips of the arrows, and at the arc's centre.
  for (const auto& [x, y] : {std::pair{0.5, 4.5}, {2.5, 4.5}, {1.0, 4.5}, {2.0, 4.5}, {1.5, 3.0}}) {
    const CPoint p = Pixel(x, y), lado(p.x - motor->m_medioAgarre.cx, p.y);
    EXPECT_NE(imagen.GetPixel(lado.x, lado.y), kBlanco) << x << " " << y;
  }
  const Grabadora g = Graba([&](CDC& dc) { flechas->DibujarPuntosControl(&dc); });
  EXPECT_EQ(g.Cuenta(kv::gdi::MetaOp::Rectangle), 4);
  const Grabadora h = Graba([&](CDC& dc) { arco->DibujarPuntosControl(&dc); });
  EXPECT_EQ(h.Cuenta(kv::gdi::MetaOp::Rectangle), 3);
}

TEST_F(EnlaceDibujoTest, DraggingAnEndPreviewsTheRouteWithoutChangingIt) {
  CEnlace* enlace = Enlace(0.5, 4.5, 2, kFormaFlechas);
  motor->m_toleranciaMundo = 0.1;  // the grip tolerance
  auto imagen = std::make_unique<CImageDC>(800, 600);
  PreparaComoVistaScroll(imagen->GetSafeHdc());
  CPen negra(PS_SOLID, 1, kNegro);
  CPen* anterior = imagen->SelectObject(&negra);
  enlace->DibujarArrastrePunto(imagen.get(), {2.5, 4.5, 0, 1}, {2.5, 2.5, 0, 1});
  imagen->SelectObject(anterior);
  QuitaMapeo(*imagen);
  imagen->SaveAsPng(kv::test::ScreenshotPath("cad_enlace_arrastre.png").c_str());
  // The destination arrow now rises from (2.5, 2.5) toward the origin.
  const double paso = 0.3 / std::hypot(2.0, 2.0);
  EXPECT_TRUE(Tinta(*imagen, 2.5 - 2 * paso, 2.5 + 2 * paso));
  EXPECT_FALSE(Tinta(*imagen, 2.3, 4.5));
  EXPECT_DOUBLE_EQ(enlace->m_puntos[4].y, 4.5);
}

TEST_F(EnlaceDibujoTest, GoingToTheOtherEndCentresTheFartherEnd) {
  CEnlace* enlace = Enlace(0.5, 4.5, 2, kFormaFlechas);
  const RectanguloMundo antes = Visible();
  ASSERT_EQ(motor->VeAlOtroExtremo(enlace), 1);
  const RectanguloMundo despues = Visible();
  EXPECT_NEAR((despues.xmin + despues.xmax) / 2, 0.5, 1e-6);
  EXPECT_NEAR((despues.ymin + despues.ymax) / 2, 4.5, 1e-6);
  EXPECT_NEAR(despues.xmax - despues.xmin, antes.xmax - antes.xmin, 1e-6);
  ASSERT_EQ(motor->VeAlOtroExtremo(enlace), 1);
  EXPECT_NEAR((Visible().xmin + Visible().xmax) / 2, 2.5, 1e-6);
}

}  // namespace
}  // namespace cadtest

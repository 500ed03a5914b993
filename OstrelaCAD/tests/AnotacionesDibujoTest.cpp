// Painting annotations through the view: a sheet of dimensions and leaders with every terminator,
// suppressed parts, an opaque text over a hatch and both height readings, at two zooms and as
// SVG (written for a person to look at); a dimension whose style is deleted; labels by background,
// and a selected label's frame following its box.
#include <cstdio>
#include <cstring>
#include <memory>

#include "OstrelaCAD/Engine/DCEx.h"
#include "OstrelaCAD/Engine/MarcoSeleccion.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/CotaLineal.h"
#include "OstrelaCAD/Entities/Etiqueta.h"
#include "OstrelaCAD/Entities/EstiloAcotacion.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "OstrelaCAD/Entities/Puntero.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"
#include "OstrelaCAD/Entities/TablaEstilosAcotacion.h"
#include "OstrelaCAD/tests/GrabadoraPrueba.h"
#include "Platform/Core/File.h"
#include "Platform/Core/tests/ArchiveBytes.h"
#include "Platform/Gdi/MetaFileDC.h"
#include "Platform/Ui/RectTracker.h"

namespace cadtest {
namespace {

using cad::PuntoMundo;
constexpr COLORREF kBlanco = RGB(255, 255, 255);

class AnotacionesDibujoTest : public VistaTest {
 protected:
  void SetUp() override {
    VistaTest::SetUp();
    m_capa = motor->NuevaCapa("0", kCFlagActual);
  }
  CEstiloAcotacion& NuevoEstilo() {
    CTablaEstilosAcotacion& tabla = motor->m_estilosAcotacion;
    CEstiloAcotacion& estilo = *tabla.BuscarEstilo(tabla.NuevoEstilo(0));
    estilo.dAlturaTexto = 0.5;
    estilo.dTamanoExtremo = 0.5;
    return estilo;
  }
  template <class T>
  T* Anade(T* entidad) {
    motor->AnadeEntidad(entidad, m_capa);
    return entidad;
  }
  // Pixels whose colour differs between two images of the same size.
  static int Diferencias(const CImageDC& a, const CImageDC& b, int ancho, int alto) {
    int n = 0;
    for (int x = 0; x < ancho; ++x)
      for (int y = 0; y < alto; ++y) n += a.GetPixel(x, y) != b.GetPixel(x, y);
    return n;
  }
  CCapa* m_capa = nullptr;
};

// Every kind of annotation on one sheet 40 units wide.
TEST_F(AnotacionesDibujoTest, ASheetOfDimensionsAndLeadersAtTwoZoomsAndAsSvg) {
  // A hatch under an opaque dimension text.
  auto* borde = Anade(new CLinea(CLinea::Rectangulo{0, 29, 12, 25}, nullptr, kEFlagCerrada));
  CQ4Hatch prototipo;
  prototipo.m_patron = 3;
  auto* trama = Anade(new CQ4Hatch(motor, {borde->m_id}, prototipo));
  trama->AsignaPropiedadesDibujo({5, 0, 5, 3});
  CEstiloAcotacion& opaco = NuevoEstilo();
  opaco.nFlagsEA |= cad::kEAFlagFondoRelleno;
  Anade(new CCotaLineal({1, 25.5, 0, 1}, {11, 25.5, 0, 1}, 1.5, cad::kCotaHorizontal, "", opaco.nId));
  // One row per terminator kind, with dimensions and leaders.
  for (int tipo = cad::kExtremoNinguno; tipo <= cad::kExtremoCirculo; ++tipo) {
    CEstiloAcotacion& estilo = NuevoEstilo();
    estilo.nExtremo1 = estilo.nExtremo2 = tipo;
    const double y = 2 + 4 * tipo;
    Anade(new CCotaLineal({1, y, 0, 1}, {11, y, 0, 1}, 1.5, cad::kCotaHorizontal, "", estilo.nId));
    Anade(new CPuntero({15, y, 0, 1}, {17, y + 1.5, 0, 1}, "", estilo.nId));
    Anade(new CPuntero({25, y, 0, 1}, {23, y + 1.5, 0, 1}, "Válvula", estilo.nId));
  }
  // Suppressed parts, a short dimension with everything outside, a vertical and an aligned one.
  CEstiloAcotacion& suprimido = NuevoEstilo();
  suprimido.bSuprimirReferencia1 = suprimido.bSuprimirLineaCota2 = 1;
  Anade(new CCotaLineal({28, 2, 0, 1}, {38, 2, 0, 1}, 1.5, cad::kCotaHorizontal, "", suprimido.nId));
  CEstiloAcotacion& sinTexto = NuevoEstilo();
  sinTexto.bSuprimirTexto = 1;
  Anade(new CCotaLineal({28, 6, 0, 1}, {38, 6, 0, 1}, 1.5, cad::kCotaHorizontal, "", sinTexto.nId));
  CEstiloAcotacion& normal = NuevoEstilo();
  Anade(new CCotaLineal({28, 10, 0, 1}, {28.6, 10, 0, 1}, 1.5, cad::kCotaHorizontal, "", normal.nId));
  Anade(new CCotaLineal({36, 10, 0, 1}, {37, 18, 0, 1}, 1.5, cad::kCotaVertical, "", normal.nId));
  Anade(new CCotaLineal({28, 14, 0, 1}, {34, 20, 0, 1}, -1, cad::kCotaAlineada, "", normal.nId));
  // Both height readings side by side, the text in the style's own red.
  CEstiloAcotacion& completa = NuevoEstilo();
  completa.nFlagsEA &= ~cad::kEAFlagAlturaMayusculas;
  completa.nColorTexto = 1;
  Anade(new CCotaLineal({14, 26, 0, 1}, {24, 26, 0, 1}, 1.5, cad::kCotaHorizontal, "Ágil 25", completa.nId));
  Anade(new CCotaLineal({26, 26, 0, 1}, {36, 26, 0, 1}, 1.5, cad::kCotaHorizontal, "Ágil 25", normal.nId));
  // A label and a multiline text.
  Anade(new CEtiqueta("Etiqueta", {1, 33, 0, 1}, 0, 1, 0, "Arial", false, 0, 0, 0));
  Anade(new CMTexto({15, 34, 0, 1}, 0, 0, 0, "Multilínea\tcon tabulador\nsegunda línea", 0.8, 0, "Arial", 0));

  VistaInicial({-2, 38, 42, -2});
  CImageDC cerca(800, 600);
  Pinta(cerca);
  ASSERT_TRUE(cerca.SaveAsPng(kv::test::ScreenshotPath("anotaciones_cerca.png").c_str()));
  EXPECT_GT(Tinta(cerca, CPoint(0, 0), CPoint(799, 599)), 0);

  // Zoomed out four times: texts turn into lines, everything still paints.
  VistaInicial({-90, 128, 130, -92});
  CImageDC lejos(800, 600);
  Pinta(lejos);
  ASSERT_TRUE(lejos.SaveAsPng(kv::test::ScreenshotPath("anotaciones_lejos.png").c_str()));
  EXPECT_GT(Tinta(lejos, CPoint(0, 0), CPoint(799, 599)), 0);
  EXPECT_GT(Diferencias(cerca, lejos, 800, 600), 0);

  // The SVG of the whole sheet: page millimetres, y downwards.
  const double xmin = -2, ymax = 38, s = 420.0 / 44;
  const double m[16] = {s, 0, 0, 0, 0, -s, 0, 0, 0, 0, s, 0, -xmin * s, ymax * s, 0, 1};
  CString svg;
  svg.Format("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
             "width=\"420mm\" height=\"%.2fmm\" viewBox=\"0 0 420 %.2f\">\r\n",
             40 * s, 40 * s);
  std::vector<CEntidad*> entidades;
  motor->ObtieneEntidadesDibujo(entidades);
  int escritas = 0;
  for (const CEntidad* e : entidades)
    if (e->DameTipo() == kTipoCotaLineal) escritas += e->ExportarSVG(svg, "", m);
  svg += "</svg>\r\n";
  EXPECT_EQ(escritas, 13);
  EXPECT_NE(svg.Find("<circle"), -1);
  EXPECT_NE(svg.Find("<path d=\"M"), -1);
  EXPECT_NE(svg.Find("fill: #ff0000"), -1);  // the style's own text colour
  CFile fichero;
  ASSERT_TRUE(fichero.Open(kv::test::ScreenshotPath("anotaciones.svg").c_str(), CFile::modeCreate | CFile::modeWrite));
  fichero.Write(svg.GetString(), UINT(svg.GetLength()));
}

// A style read from a file may hold a face of 32 characters and no terminator: the measuring, the
// capital-height factor and the SVG take those 32 and nothing of the fields after them.
TEST_F(AnotacionesDibujoTest, AFaceFillingTheWholeFieldIsWrittenWithoutRunningPastIt) {
  VistaInicial({-1, 10, 19, -5});
  CEstiloAcotacion& estilo = NuevoEstilo();
  std::memset(estilo.lfFuente.lfFaceName, 'X', sizeof estilo.lfFuente.lfFaceName);
  estilo.nFlagsEA |= cad::kEAFlagAlturaMayusculas;
  auto* cota = Anade(new CCotaLineal({1, 1, 0, 1}, {15, 1, 0, 1}, 2, cad::kCotaHorizontal, "", estilo.nId));
  CString svg;
  ASSERT_EQ(cota->ExportarSVG(svg, "", nullptr), 1);
  EXPECT_NE(svg.Find("font-family: " + CString('X', 32) + ";"), -1) << svg.GetString();
}

TEST_F(AnotacionesDibujoTest, ADimensionOfADeletedStylePaintsAsTheCurrentStyle) {
  VistaInicial({-1, 10, 19, -5});
  const DWORD actual = motor->m_estilosAcotacion.DameIdActual();
  auto* cota = Anade(new CCotaLineal({1, 1, 0, 1}, {15, 1, 0, 1}, 2, cad::kCotaHorizontal, "", actual));
  CImageDC conActual(800, 600);
  Pinta(conActual);
  CEstiloAcotacion& otro = NuevoEstilo();
  otro.nExtremo1 = otro.nExtremo2 = cad::kExtremoCirculo;
  otro.dAlturaTexto = 1;
  cota->AsignarEstilo(otro.nId);
  CImageDC conOtro(800, 600);
  Pinta(conOtro);
  EXPECT_GT(Diferencias(conActual, conOtro, 800, 600), 0);
  EXPECT_EQ(sgBorraEstiloAcotacion(otro.nId), 1);
  EXPECT_EQ(cota->DameIdEstilo(), actual);
  CImageDC trasBorrar(800, 600);
  Pinta(trasBorrar);
  EXPECT_EQ(Diferencias(conActual, trasBorrar, 800, 600), 0);
}

// One style serves many entities: measuring, placing and drawing them at any zoom leaves its stored
// record as it was, so a drawing saved before and after a reload stores the same style.
TEST_F(AnotacionesDibujoTest, MeasuringAndDrawingLeaveASharedStyleAsStored) {
  CEstiloAcotacion& estilo = NuevoEstilo();
  estilo.nFlagsEA |= cad::kEAFlagAlturaMayusculas;
  const auto registro = [&] { return kv::test::StoreBytes([&](CArchive& ar) { estilo.Serialize(ar); }); };
  const std::vector<BYTE> antes = registro();
  Anade(new CCotaLineal({0, 4, 0, 1}, {0, 0, 0, 1}, 2, cad::kCotaVertical, "", estilo.nId));
  Anade(new CPuntero({3, 3, 0, 1}, {8, 6, 0, 1}, "Texto", estilo.nId));
  for (const RectanguloMundo papel : {RectanguloMundo{-1, 10, 19, -5}, RectanguloMundo{2, 7, 7, 2}}) {
    VistaInicial(papel);
    CImageDC imagen(800, 600);
    Pinta(imagen);
    EXPECT_EQ(registro(), antes) << papel.xmin;
  }
}

TEST_F(AnotacionesDibujoTest, ALeaderWhosePointsCoincideDrawsNothing) {
  VistaInicial({-1, 10, 19, -5});
  auto* puntero = Anade(new CPuntero({3, 3, 0, 1}, {3, 3, 0, 1}, "Texto", motor->m_estilosAcotacion.DameIdActual()));
  const Grabadora g = Graba([&](CDC& dc) { puntero->Dibujar(&dc, nullptr); });
  EXPECT_TRUE(g.ops.empty());
}

TEST_F(AnotacionesDibujoTest, LabelsTakeTheirColoursFromTheBackground) {
  VistaInicial({-1, 10, 19, -5});
  auto* etiqueta = Anade(new CEtiqueta("MMMMMM", {2, 5, 0, 1}, 0, 2, 0, "Arial", false, 0, 0, 0));
  struct Caso {
    COLORREF fondo;
    int imprimiendo;
    COLORREF relleno;
  };
  const Caso casos[] = {{RGB(0, 0, 0), 0, cad::kFondoEtiquetaOscuro},
                        {RGB(0, 0, 0), 1, cad::kFondoEtiquetaClaro},
                        {RGB(255, 255, 255), 0, cad::kFondoEtiquetaClaro}};
  for (const Caso& c : casos) {
    motor->m_colorFondo = c.fondo;
    motor->m_imprimiendo = c.imprimiendo;
    CImageDC imagen(800, 600);
    PreparaComoVistaScroll(imagen.GetSafeHdc());
    etiqueta->Dibujar(&imagen, nullptr);
    // Just inside the box's left edge, clear of the text.
    const CPoint p = motor->ConviertePuntoALogico(etiqueta->m_puntos[cad::kMedioIzq].x + 0.05,
                                                  etiqueta->m_puntos[cad::kMedioIzq].y);
    EXPECT_EQ(imagen.GetPixel(p.x + 2, p.y), c.relleno) << c.fondo << " " << c.imprimiendo;
  }
  motor->m_imprimiendo = 0;
}

// A selected label's new box reaches the selection frame when it is drawn on screen, not when it
// is printed or recorded into a metafile.
TEST_F(AnotacionesDibujoTest, ASelectedLabelDrawnOnScreenMovesTheSelectionFrame) {
  VistaInicial({-1, 10, 19, -5});
  auto* etiqueta = Anade(new CEtiqueta("MM", {2, 5, 0, 1}, 0, 2, 0, "Arial", false, 0, 0, 0));
  motor->SeleccionaSoloEntidad(etiqueta, 1);
  enum class Salida { Pantalla, Impresion, Metarchivo };
  for (Salida salida : {Salida::Pantalla, Salida::Impresion, Salida::Metarchivo}) {
    etiqueta->m_texto = "MM";
    etiqueta->ActualizarExtension();
    motor->CalculaExtensionSeleccion();
    const double derechaCorta = motor->m_marcoSeleccion[2];
    etiqueta->m_texto = "MMMMMMMM";  // nothing recomputes the extents before the drawing
    motor->m_imprimiendo = salida == Salida::Impresion;
    if (salida == Salida::Metarchivo) {
      CMetaFileDC metarchivo;
      ASSERT_TRUE(metarchivo.Create());
      etiqueta->Dibujar(&metarchivo, nullptr);
      metarchivo.Close();
    } else {
      CImageDC imagen(800, 600);
      PreparaComoVistaScroll(imagen.GetSafeHdc());
      etiqueta->Dibujar(&imagen, nullptr);
    }
    motor->m_imprimiendo = 0;
    ASSERT_GT(etiqueta->m_extension[2], derechaCorta + 1) << int(salida);
    if (salida == Salida::Pantalla) {
      EXPECT_DOUBLE_EQ(motor->m_marcoSeleccion[2], etiqueta->m_extension[2]);
      CDCEx vista(motor->m_hWndVista);
      EXPECT_EQ(motor->m_marco->m_rect, cad::RectanguloMarcoSeleccion(vista, *motor, etiqueta->m_extension));
    } else {
      EXPECT_DOUBLE_EQ(motor->m_marcoSeleccion[2], derechaCorta) << int(salida);
    }
  }
}

}  // namespace
}  // namespace cadtest

// Annotations against the drawing work they stand for:
// - 10,000 linear dimensions painted through the view zoomed out (their texts a line each), beside
//   the same pixels, segments, arrow heads and text lines drawn straight into the same image through
//   Platform/Gdi with one pen and brush; target: the view at most twice the plain drawing.
// - measuring 1,000 ten-line multiline texts, beside Pango laying out the same strings at the same
//   face, size, wrapping width and tabs on one reused layout; target: at most one and a half times.
#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>

#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/CotaLineal.h"
#include "OstrelaCAD/Entities/EstiloAcotacion.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "Platform/Core/Encoding.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Window.h"

namespace {

using cad::PuntoMundo;

constexpr int kCotas = 10000;
constexpr int kPorFila = 100;
constexpr double kPaso = 20;  // drawing units between dimensions
constexpr int kAncho = 1920, kAlto = 1080;
constexpr int kTextos = 1000;
constexpr const char* kCara = "DejaVu Sans";

// An engine on a hidden view of the image's size.
class Vista {
 public:
  // The window is created without WS_VISIBLE, so it never shows; the engine needs only its handle.
  // A current dimension style is set here because BM_CotasPrimitivasGdi dereferences pEstiloActual
  // unchecked.
  Vista() {
    m_ventana.CreateEx(0, "View", "", WS_POPUP, 0, 0, kAncho, kAlto, nullptr, nullptr);
    motor.m_hWndVista = m_ventana.m_hWnd;
    motor.m_estilosAcotacion.pEstiloActual = motor.m_estilosAcotacion.NuevoEstiloEstandar();
    capa = motor.NuevaCapa("0", 0x39);
  }
  ~Vista() { m_ventana.DestroyWindow(); }
  // The rectangle is taken by value since AjustaAspecto changes it and kTodo is constant. The size
  // and the paper are stored before RecalculaMapeo, so that the mapping is worked out from the new
  // values.
  void Encuadra(RectanguloMundo papel) {
    papel.AjustaAspecto(kAncho, kAlto);
    motor.m_tamanoTotal = CSize(kAncho, kAlto);
    motor.m_papel = papel;
    motor.RecalculaMapeo();
  }

  CDatosGraficos motor;
  CCapa* capa = nullptr;

 private:
  CWnd m_ventana;
};

PuntoMundo Punto(double x, double y) { return {x, y, 0, 1}; }

// Dimensions fill a grid of 100 by 100, row by row: i = 205 starts at x = 5 * 20 = 100, y = 2 * 20
// = 40 and measures to x = 110. BM_CotasPrimitivasGdi repeats this arithmetic, so a change here
// must be made there too.
void LlenaCotas(Vista& vista) {
  for (int i = 0; i < kCotas; ++i) {
    const double x = (i % kPorFila) * kPaso, y = (i / kPorFila) * kPaso;
    vista.motor.AnadeEntidad(new CCotaLineal(Punto(x, y), Punto(x + 10, y), 3, cad::kCotaHorizontal, "", 0),
                             vista.capa);
  }
}

// Spans -20 to 2000 on both axes. The last dimension reaches x = 1990 and its line y = 1983, so
// the whole grid is in view.
constexpr RectanguloMundo kTodo{-kPaso, kPorFila * kPaso, kPorFila * kPaso, -kPaso};

void BM_CotasPorLaVista(benchmark::State& state) {
  Vista vista;
  LlenaCotas(vista);
  vista.Encuadra(kTodo);
  CImageDC imagen(kAncho, kAlto);
  // Puts logical y = -1080 on the top row of the image, so the logical range -1080 to 0 covers its
  // full height.
  imagen.SetWindowOrg(0, -kAlto);
  for (auto _ : state) vista.motor.OnDraw(&imagen);
  // Counting dimensions rather than frames gives a rate per dimension, comparable with that of
  // BM_CotasPrimitivasGdi.
  state.SetItemsProcessed(int64_t(state.iterations()) * kCotas);
}
BENCHMARK(BM_CotasPorLaVista)->Unit(benchmark::kMillisecond);

// What one dimension draws, in device points.
struct Primitivas {
  // Two single pixels, four segments (both reference lines and both parts of the dimension line),
  // two filled arrow heads, and one line standing for the text.
  POINT medidos[2];
  POINT segmentos[4][2];
  POINT flechas[2][3];
  POINT texto[2];
};

// The style works out the geometry of each dimension before the loop, and only the converted
// points are kept. The timed part is therefore plain drawing, with no layout or coordinate
// conversion in it.
void BM_CotasPrimitivasGdi(benchmark::State& state) {
  Vista vista;
  vista.Encuadra(kTodo);
  CEstiloAcotacion& estilo = *vista.motor.m_estilosAcotacion.pEstiloActual;
  std::vector<Primitivas> cotas(kCotas);
  const auto dispositivo = [&](int i) { return POINT(vista.motor.ConviertePuntoALogico(estilo.aPuntos[i].x, estilo.aPuntos[i].y)); };
  // The midpoint of two style points, converted after averaging. Applied to the top and bottom
  // corners of one side of the text box, it gives an end of the line drawn at half the box's
  // height.
  const auto medio = [&](int a, int b) {
    return POINT(vista.motor.ConviertePuntoALogico((estilo.aPuntos[a].x + estilo.aPuntos[b].x) / 2,
                                                   (estilo.aPuntos[a].y + estilo.aPuntos[b].y) / 2));
  };
  for (int i = 0; i < kCotas; ++i) {
    const double x = (i % kPorFila) * kPaso, y = (i / kPorFila) * kPaso;
    // The 3 added to y is the same offset that LlenaCotas gives its dimensions, so both benchmarks
    // draw their lines at the same height.
    PuntoMundo f1 = Punto(x, y + 3), f2 = Punto(x + 10, y + 3);
    // The points are read from the style's aPuntos, which all dimensions share, so they must be
    // copied into p before the next turn calls Dibujar again.
    estilo.Dibujar(Punto(x, y), Punto(x + 10, y), f1, f2, "", &vista.motor);
    using namespace cad;
    Primitivas& p = cotas[std::size_t(i)];
    p = {{dispositivo(kPuntoMedido1), dispositivo(kPuntoMedido2)},
         {{dispositivo(kInicioReferencia1), dispositivo(kFinReferencia1)},
          {dispositivo(kInicioReferencia2), dispositivo(kFinReferencia2)},
          {dispositivo(kLineaCota1Exterior), dispositivo(kLineaCota1Interior)},
          {dispositivo(kLineaCota2Exterior), dispositivo(kLineaCota2Interior)}},
         {{dispositivo(kPie1), dispositivo(kAla1Extremo1), dispositivo(kAla2Extremo1)},
          {dispositivo(kPie2), dispositivo(kAla1Extremo2), dispositivo(kAla2Extremo2)}},
         {medio(kCajaSupIzq, kCajaInfIzq), medio(kCajaSupDer, kCajaInfDer)}};
  }
  CImageDC imagen(kAncho, kAlto);
  imagen.SetWindowOrg(0, -kAlto);  // the logical space the view paints in, as in BM_CotasPorLaVista
  CPen pluma(PS_SOLID, 0, RGB(0, 0, 0));
  CBrush brocha(RGB(0, 0, 0));
  for (auto _ : state) {
    // Each pass starts from a white image, which also lets the pixel check after the loop tell
    // drawn from blank.
    imagen.FillSolidRect(0, -kAlto, kAncho, kAlto, RGB(255, 255, 255));
    // Pen and brush are selected once for all 10,000 dimensions, which keeps the floor free of
    // selection costs. The previous ones go back at the end of the pass, since these two are
    // locals destroyed before the image they were selected into.
    CPen* anterior = imagen.SelectObject(&pluma);
    CBrush* brochaAnterior = imagen.SelectObject(&brocha);
    for (const Primitivas& p : cotas) {
      for (const POINT& m : p.medidos) imagen.SetPixel(m.x, m.y, RGB(0, 0, 0));
      for (const auto& s : p.segmentos) {
        imagen.MoveTo(s[0]);
        imagen.LineTo(s[1]);
      }
      for (const auto& f : p.flechas) imagen.Polygon(f, 3);
      imagen.MoveTo(p.texto[0]);
      imagen.LineTo(p.texto[1]);
    }
    imagen.SelectObject(brochaAnterior);
    imagen.SelectObject(anterior);
  }
  // Guards against timing primitives that fall outside the image: the first measured point must
  // have turned black. It checks that one point only.
  const POINT primero = cotas.front().medidos[0];
  if (imagen.GetPixel(primero.x, primero.y) != RGB(0, 0, 0)) state.SkipWithError("the primitives missed the image");
  state.SetItemsProcessed(int64_t(state.iterations()) * kCotas);
}
BENCHMARK(BM_CotasPrimitivasGdi)->Unit(benchmark::kMillisecond);

// Ten lines of a valve schedule, each a little different, with a tab and a wrapped long line.
CString TextoDeDiezLineas(int n) {
  CString texto;
  for (int linea = 0; linea < 10; ++linea) {
    CString renglon;
    renglon.Format("V-%03d.%d\tVálvula de bola DN%d, presión nominal %d bar%s", n, linea, 15 + 5 * (linea % 6),
                   10 + n % 7, linea == 4 ? ", con mando manual y fin de carrera para la línea de retorno" : "");
    texto += renglon + (linea < 9 ? "\r\n" : "");
  }
  return texto;
}

void BM_MedirTextosMultilinea(benchmark::State& state) {
  Vista vista;
  vista.Encuadra(kTodo);
  std::vector<std::unique_ptr<CMTexto>> textos;
  for (int i = 0; i < kTextos; ++i) {
    textos.push_back(std::make_unique<CMTexto>(Punto(0, 0), 0, cad::kJustificacionIzquierda, cad::kAlineacionSuperior,
                                               TextoDeDiezLineas(i), 2.5, 0, kCara, 0));
    // The texts are built and given their engine before the loop, so only MedirTexto is timed.
    textos.back()->AsignarMotor(&vista.motor);
  }
  CTexto::Tamano tamano;
  for (auto _ : state)
    for (const auto& texto : textos) {
      texto->MedirTexto(tamano);
      benchmark::DoNotOptimize(tamano);
    }
  state.SetItemsProcessed(int64_t(state.iterations()) * kTextos);
}
BENCHMARK(BM_MedirTextosMultilinea)->Unit(benchmark::kMillisecond);

void BM_PangoMismosTextos(benchmark::State& state) {
  // The same strings as the entity measures them: UTF-8, at the 72-unit size, wrapped at the width
  // the entity chose, with ten tab stops.
  Vista vista;
  std::vector<std::string> cadenas;
  std::vector<int> anchos;
  for (int i = 0; i < kTextos; ++i) {
    // The entity is built only to read back its string and its chosen width, and is gone before
    // timing starts.
    const CMTexto texto(Punto(0, 0), 0, cad::kJustificacionIzquierda, cad::kAlineacionSuperior, TextoDeDiezLineas(i),
                        2.5, 0, kCara, 0);
    cadenas.push_back(kv::Cp1252ToUtf8(texto.m_texto.GetString()));
    // Scales the width from a text height of 2.5 to the layout's font size, then to Pango units. A
    // width of 25 is ten heights, so it becomes ten times kTamanoFuenteMTexto, times PANGO_SCALE.
    // The 2.5 must match the one passed to the constructor above.
    anchos.push_back(int(texto.m_ancho * cad::kTamanoFuenteMTexto / 2.5 * PANGO_SCALE));
  }
  // One pixel is enough, as the surface only supplies a context for measuring and nothing is drawn
  // on it.
  cairo_surface_t* superficie = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(superficie);
  PangoContext* contexto = pango_cairo_create_context(cr);
  cairo_font_options_t* opciones = cairo_font_options_create();
  // Without metric hinting, advances are not rounded to whole pixels. The options are put on the
  // context before the layout is made from it, so the layout needs no notice of a change.
  cairo_font_options_set_hint_metrics(opciones, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(contexto, opciones);
  PangoLayout* disposicion = pango_layout_new(contexto);
  PangoFontDescription* fuente = pango_font_description_from_string(kCara);
  // An absolute size is in device units, so the font resolution does not enter into it as it would
  // with a size in points.
  pango_font_description_set_absolute_size(fuente, cad::kTamanoFuenteMTexto * PANGO_SCALE);
  pango_layout_set_font_description(disposicion, fuente);
  // FALSE means that tab positions are in Pango units and not pixels, hence the PANGO_SCALE factor
  // below.
  PangoTabArray* tabs = pango_tab_array_new(cad::kTabulacionesMTexto, FALSE);
  for (int i = 0; i < cad::kTabulacionesMTexto; ++i)
    pango_tab_array_set_tab(tabs, i, PANGO_TAB_LEFT, int(cad::kTabulacionMTexto * PANGO_SCALE));
  pango_layout_set_tabs(disposicion, tabs);
  // Lines break between words, and inside a word only when it does not fit on a line by itself.
  pango_layout_set_wrap(disposicion, PANGO_WRAP_WORD_CHAR);
  PangoRectangle medida;
  for (auto _ : state)
    for (std::size_t i = 0; i < cadenas.size(); ++i) {
      pango_layout_set_width(disposicion, anchos[i]);
      pango_layout_set_text(disposicion, cadenas[i].c_str(), int(cadenas[i].size()));
      // Pango lays out lazily, so asking for the extents is what makes it do the work being timed.
      // Only the logical rectangle is requested; the ink rectangle is passed as null.
      pango_layout_get_extents(disposicion, nullptr, &medida);
      benchmark::DoNotOptimize(medida);
    }
  state.SetItemsProcessed(int64_t(state.iterations()) * kTextos);
  // The layout keeps its own copies of the tabs and the font description, so these originals are
  // freed separately.
  pango_tab_array_free(tabs);
  pango_font_description_free(fuente);
  g_object_unref(disposicion);
  cairo_font_options_destroy(opciones);
  g_object_unref(contexto);
  cairo_destroy(cr);
  cairo_surface_destroy(superficie);
}
BENCHMARK(BM_PangoMismosTextos)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

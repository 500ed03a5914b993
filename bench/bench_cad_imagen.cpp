// Pictures in drawings. Saving a drawing with ten 12-megapixel JPEG photos, against writing the
// photos' bytes to a file (target: at most 1.2 times as long); painting a 4000 x 3000 picture at
// fit, against Cairo scaling the same pixels already in a surface (target: at most twice as long).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Q4Img.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/Window.h"

namespace {

// Two shared pictures feed the four benchmarks: the generated pixels and the JPEG encoded from
// them. Each is built on first use, which falls in a benchmark's set-up and so outside its timed
// loop. The saving case serialises an engine holding the photos, while its floor writes the same
// JPEG bytes as many times with no engine. The painting case draws one photo through an engine's
// view; its floor copies the raw pixels into a Cairo surface once and then times the scaling
// alone.
constexpr int kAnchoFoto = 4000, kAltoFoto = 3000;
constexpr int kFotos = 10;
constexpr int kAnchoVista = 1600, kAltoVista = 1200;

// A photo-like picture: smooth gradients with grain, which JPEG compresses as it does photos.
const BTCImageData& Pixeles() {
  static const BTCImageData datos = [] {
    BTCImageData d;
    d.Create(kAnchoFoto, kAltoFoto, 24);
    std::mt19937 azar(3);
    std::uniform_int_distribution<int> grano(-12, 12);
    for (int y = 0; y < kAltoFoto; ++y) {
      BYTE* fila = d.GetBits() + std::size_t(y) * std::size_t(d.GetBytesPerLine());
      for (int x = 0; x < kAnchoFoto; ++x) {
        // One grain value shifts all three channels of a pixel, so the noise changes its
        // brightness rather than its hue.
        const int g = grano(azar);
        // At x = 2000 the gradient gives 127, and the grain spreads it over 115 to 139. The clamp
        // matters at the edges: 0 - 12 would otherwise wrap to 244 as a byte and leave a bright
        // speck in the dark side.
        fila[3 * x] = BYTE(std::clamp(x * 255 / kAnchoFoto + g, 0, 255));
        fila[3 * x + 1] = BYTE(std::clamp(y * 255 / kAltoFoto + g, 0, 255));
        fila[3 * x + 2] = BYTE(std::clamp(128 + g, 0, 255));
      }
    }
    return d;
  }();
  return datos;
}

const std::vector<BYTE>& Jpeg() {
  static const std::vector<BYTE> bytes = [] {
    BTCImageObject imagen;
    // The image object takes ownership of what it is given, so it gets a copy and the shared
    // pixels stay available to the Cairo benchmark.
    imagen.Attach(std::make_unique<BTCImageData>(Pixeles()));
    std::vector<BYTE> b;
    imagen.SaveToMemory(b, BTCODEC_JPEG);
    return b;
  }();
  return bytes;
}

CString FicheroTemporal() { return kv::CreateTempFile(CString(), "kvbench"); }

void BM_GuardarDiezFotosEnDibujo(benchmark::State& state) {
  CDatosGraficos motor;
  CCapa* capa = motor.NuevaCapa("0", 0x39);
  for (int i = 0; i < kFotos; ++i) {
    bool cargada = false;
    auto foto = std::make_unique<CQ4Img>(Jpeg().data(), Jpeg().size(), cad::PuntoMundo{i * 10.0, 0, 0, 1}, cargada);
    // The engine owns the photo only once it has accepted it, so the pointer is released after
    // that; a photo that did not load or was refused is freed here.
    if (cargada && motor.AnadeEntidad(foto.get(), capa)) foto.release();
  }
  const CString ruta = FicheroTemporal();
  for (auto _ : state) {
    // modeCreate empties the file each time, so every pass writes one whole drawing from the
    // start.
    CFile fichero(ruta, CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&fichero, CArchive::store);
    motor.Serialize(ar);
    // The archive buffers its output, so it is closed while the file beneath it is still open.
    ar.Close();
    fichero.Close();
  }
  // Only the photos' JPEG bytes are counted, not what the drawing format adds, so the rate
  // compares directly with that of the plain writes.
  state.SetBytesProcessed(int64_t(state.iterations()) * kFotos * int64_t(Jpeg().size()));
  std::remove(kv::NativePath(ruta).c_str());
}
BENCHMARK(BM_GuardarDiezFotosEnDibujo)->Unit(benchmark::kMillisecond);

void BM_EscribirBytesDeDiezFotos(benchmark::State& state) {
  const std::vector<BYTE>& bytes = Jpeg();
  const CString ruta = FicheroTemporal();
  for (auto _ : state) {
    CFile fichero(ruta, CFile::modeCreate | CFile::modeWrite);
    // The same buffer written ten times gives the floor the same payload as ten photos, with
    // opening and closing the file timed here too.
    for (int i = 0; i < kFotos; ++i) fichero.Write(bytes.data(), UINT(bytes.size()));
    fichero.Close();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kFotos * int64_t(Jpeg().size()));
  std::remove(kv::NativePath(ruta).c_str());
}
BENCHMARK(BM_EscribirBytesDeDiezFotos)->Unit(benchmark::kMillisecond);

// The view shows exactly the picture, 4000 x 3000 pixels into 1600 x 1200.
void BM_PintarFotoAjustada(benchmark::State& state) {
  CWnd vista;
  vista.CreateEx(0, "View", "", WS_POPUP, 0, 0, kAnchoVista, kAltoVista, nullptr, nullptr);
  CDatosGraficos motor;
  motor.m_hWndVista = vista.m_hWnd;
  motor.m_resolucionImagen = 1;
  CCapa* capa = motor.NuevaCapa("0", 0x39);
  bool cargada = false;
  auto foto = std::make_unique<CQ4Img>(Jpeg().data(), Jpeg().size(), cad::PuntoMundo{0, kAltoFoto, 0, 1}, cargada);
  // At this size one drawing unit is one picture pixel. The extent is updated after the size
  // changes and before the photo is added to the engine.
  foto->AsignarTamano(kAnchoFoto, kAltoFoto);
  foto->ActualizarExtension();
  if (cargada && motor.AnadeEntidad(foto.get(), capa)) foto.release();
  motor.m_tamanoTotal = CSize(kAnchoVista, kAltoVista);
  // The paper spans x from 0 to 4000 and y from 3000 at the top to 0. Both 1600 / 4000 and 1200 /
  // 3000 are 0.4, so the picture fills the view without distortion. View size and paper are both
  // set before the mapping is recalculated from them.
  motor.m_papel = {0, kAltoFoto, kAnchoFoto, 0};
  motor.RecalculaMapeo();
  CImageDC imagen(kAnchoVista, kAltoVista);
  // With this origin, logical y from -1200 to 0 lands on the image's 1200 rows, as -1200 maps to
  // row 0.
  imagen.SetWindowOrg(0, -kAltoVista);
  for (auto _ : state) motor.OnDraw(&imagen);
  vista.DestroyWindow();
}
BENCHMARK(BM_PintarFotoAjustada)->Unit(benchmark::kMillisecond);

// Cairo alone: the picture's pixels already in a surface, scaled smoothly into the view.
void BM_CairoEscalaFoto(benchmark::State& state) {
  cairo_surface_t* fuente = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kAnchoFoto, kAltoFoto);
  // Cairo requires a flush before its pixels are touched directly, and cairo_surface_mark_dirty
  // after they are written.
  cairo_surface_flush(fuente);
  const BTCImageData& datos = Pixeles();
  for (int y = 0; y < kAltoFoto; ++y) {
    const BYTE* origen = datos.GetBits() + std::size_t(y) * std::size_t(datos.GetBytesPerLine());
    BYTE* fila = cairo_image_surface_get_data(fuente) + std::size_t(y) * std::size_t(cairo_image_surface_get_stride(fuente));
    for (int x = 0; x < kAnchoFoto; ++x) {
      // The source has 3 bytes per pixel and Cairo's RGB24 has 4, the last one unused, so the rows
      // cannot be copied whole.
      fila[4 * x] = origen[3 * x];
      fila[4 * x + 1] = origen[3 * x + 1];
      fila[4 * x + 2] = origen[3 * x + 2];
    }
  }
  cairo_surface_mark_dirty(fuente);
  cairo_surface_t* destino = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kAnchoVista, kAltoVista);
  for (auto _ : state) {
    // A new context starts unscaled. Scaling a reused one again would compound the factor, 0.4 and
    // then 0.16.
    cairo_t* cr = cairo_create(destino);
    // The scale comes before the source is set, because Cairo fixes a source to the transformation
    // in force at that moment; in the other order the picture would be painted at full size and
    // cropped.
    cairo_scale(cr, double(kAnchoVista) / kAnchoFoto, double(kAltoVista) / kAltoFoto);
    cairo_set_source_surface(cr, fuente, 0, 0);
    // The filter belongs to the pattern that cairo_set_source_surface has just made, so it can
    // only be chosen after that call.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(destino);
  }
  cairo_surface_destroy(destino);
  cairo_surface_destroy(fuente);
}
BENCHMARK(BM_CairoEscalaFoto)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

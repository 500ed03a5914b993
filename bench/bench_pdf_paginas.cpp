// The first page of a 50-page PDF drawn for the browser pages, against pdftoppm drawing the same
// page at the same resolution (within twice it; each run a fresh read of the file, as a page shown
// once is).
#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "Platform/Core/Shell.h"
#include "Platform/Ui/Web/PdfPages.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kPages = 50;
constexpr int kResolution = 96;

// A catalogue-like PDF: a heading, a table of 40 rows and a drawing on each A4 page.
std::string WriteCatalogue(const std::string& folder) {
  const std::string path = folder + "/Catalogo.pdf";
  cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 595, 842);
  cairo_t* cr = cairo_create(surface);
  for (int page = 0; page < kPages; ++page) {
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 18);
    cairo_move_to(cr, 50, 60);
    cairo_show_text(cr, ("Compresores de tornillo - página " + std::to_string(page + 1)).c_str());
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 9);
    for (int row = 0; row < 40; ++row) {
      cairo_move_to(cr, 50, 100 + row * 14);
      cairo_show_text(cr, ("KVR-" + std::to_string(page * 100 + row) + "   7,5 bar   1.250 l/min   11 kW   412 kg").c_str());
    }
    for (int i = 0; i < 30; ++i) {
      cairo_arc(cr, 300, 720, 10.0 + i * 2, 0, 6.283);
      cairo_stroke(cr);
    }
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return path;
}

struct Fixture {
  Fixture() {
    folder = (std::filesystem::temp_directory_path() / "kvbenchpdfXXXXXX").string();
    folder = mkdtemp(folder.data());
    pdf = WriteCatalogue(folder);
  }
  ~Fixture() { std::filesystem::remove_all(folder); }
  std::string folder, pdf;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_FirstPageForTheBrowser(benchmark::State& state) {
  const Fixture& f = Shared();
  const std::string resolution = std::to_string(kResolution);
  CRatioToFloor ratio;
  for (auto _ : state) {
    bool drawn = false;
    ratio.Case([&] { drawn = kv::WritePdfPage(f.pdf.c_str(), 0, (f.folder + "/page.png").c_str(), kResolution / 72.0); });
    if (!drawn) state.SkipWithError("the page was not drawn");
    kv::ProcessResult result;
    ratio.Floor(state, [&] {
      result = kv::RunProcess(
          {"pdftoppm", "-f", "1", "-l", "1", "-r", resolution.c_str(), "-png", f.pdf.c_str(), (f.folder + "/ppm").c_str()}, true);
    });
    if (result.exitCode != 0) state.SkipWithError("pdftoppm failed");
  }
  ratio.Report(state);
}
BENCHMARK(BM_FirstPageForTheBrowser)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

// The off-screen targets: images, SVG files and PDF files (what printing produces).
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include "Platform/Core/Path.h"
#include "Platform/Gdi/DC.h"

namespace {

// Starts a surface's drawing context; the context keeps the only reference to the surface.
cairo_t* CreateOn(cairo_surface_t* surface) {
  cairo_t* cr = cairo_create(surface);
  cairo_surface_destroy(surface);
  return cr;
}

bool Failed(cairo_t* cr) { return cairo_status(cr) != CAIRO_STATUS_SUCCESS; }

}  // namespace

CImageDC::CImageDC(int width, int height, double dpi) {
  cairo_t* cr = CreateOn(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  // Paper is white: an image starts as a fresh SVG or PDF page looks.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  InitTarget(cr, true, Target::Image, width, height, dpi, dpi);
}

BOOL CImageDC::SaveAsPng(const CString& path) const {
  cairo_surface_t* surface = GetSurface();
  if (!surface) return FALSE;
  cairo_surface_flush(surface);
  return cairo_surface_write_to_png(surface, kv::NativePath(path).c_str()) == CAIRO_STATUS_SUCCESS;
}

CSvgDC::CSvgDC(const CString& path, int width, int height) {
  cairo_surface_t* surface = cairo_svg_surface_create(kv::NativePath(path).c_str(), width, height);
  cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = CreateOn(surface);
  if (Failed(cr)) {
    cairo_destroy(cr);
    return;
  }
  // One SVG unit is one pixel at 96 per inch.
  InitTarget(cr, true, Target::Svg, width, height, 96.0, 96.0);
}

CSvgDC::~CSvgDC() { Close(); }

BOOL CSvgDC::Close() {
  cairo_t* cr = GetCairo();
  if (!cr) return FALSE;
  cairo_surface_t* surface = cairo_surface_reference(cairo_get_target(cr));
  DeleteDC();
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

CPdfDC::CPdfDC(const CString& path, double widthMM, double heightMM, double dpi) {
  const double widthPt = widthMM * 72.0 / 25.4, heightPt = heightMM * 72.0 / 25.4;
  cairo_t* cr = CreateOn(cairo_pdf_surface_create(kv::NativePath(path).c_str(), widthPt, heightPt));
  if (Failed(cr)) {
    cairo_destroy(cr);
    return;
  }
  // Device pixels of the imagined printer: `dpi` per inch, drawn as PDF points.
  cairo_scale(cr, 72.0 / dpi, 72.0 / dpi);
  InitTarget(cr, true, Target::Pdf, int(widthMM / 25.4 * dpi + 0.5), int(heightMM / 25.4 * dpi + 0.5), dpi, dpi);
}

CPdfDC::~CPdfDC() { Close(); }

int CPdfDC::StartPage() {
  if (!IsOpen()) return -1;
  m_pageOpen = true;
  return 1;
}

int CPdfDC::EndPage() {
  if (!IsOpen() || !m_pageOpen) return -1;
  cairo_show_page(GetCairo());
  m_pageOpen = false;
  return 1;
}

BOOL CPdfDC::Close() {
  cairo_t* cr = GetCairo();
  if (!cr) return FALSE;
  if (m_pageOpen) EndPage();
  cairo_surface_t* surface = cairo_surface_reference(cairo_get_target(cr));
  DeleteDC();
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

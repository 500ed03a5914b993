/*
 * Renders PDF pages to PNG files with Poppler and Cairo, and writes an index.html that shows them
 * in order. Both entry points open the document through OpenPdf and draw through DrawPage.
 * Documents and pages are GObject references, which the unique_ptr aliases release at the end of
 * their scope.
 */
#include "Platform/Ui/Web/PdfPages.h"

#include <cairo.h>
#include <poppler.h>

#include <cmath>
#include <fstream>
#include <memory>

#include "Platform/Core/Path.h"

namespace kv {
namespace {

struct GObjectDeleter {
  void operator()(gpointer object) const { g_object_unref(object); }
};
using Document = std::unique_ptr<PopplerDocument, GObjectDeleter>;
using Page = std::unique_ptr<PopplerPage, GObjectDeleter>;

// Poppler wants a URI, hence the conversion from a path. No password is passed, so a PDF that
// needs one to open gives null. The error's details are dropped; callers only test for null.
Document OpenPdf(const CString& path) {
  GError* error = nullptr;
  gchar* uri = g_filename_to_uri(NativePath(path).c_str(), nullptr, &error);
  if (!uri) {
    g_clear_error(&error);
    return nullptr;
  }
  PopplerDocument* document = poppler_document_new_from_file(uri, nullptr, &error);
  g_free(uri);
  g_clear_error(&error);
  return Document(document);
}

// The page on white, as paper shows it.
bool DrawPage(PopplerDocument* document, int index, const CString& pngPath, double scale) {
  Page page(poppler_document_get_page(document, index));
  if (!page) return false;
  double width = 0, height = 0;
  poppler_page_get_size(page.get(), &width, &height);
  // Rounding up keeps the last partial pixel: a width of 595 points at 96/72 is 793.33, so 794
  // pixels. The minimum of 1 avoids an empty surface.
  const int w = std::max(1, int(std::ceil(width * scale))), h = std::max(1, int(std::ceil(height * scale)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, scale, scale);
  poppler_page_render(page.get(), cr);
  cairo_destroy(cr);
  const bool written = cairo_surface_write_to_png(surface, NativePath(pngPath).c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

}  // namespace

bool WritePdfPage(const CString& pdfPath, int page, const CString& pngPath, double pixelsPerPoint) {
  const Document document = OpenPdf(pdfPath);
  return document && page >= 0 && page < poppler_document_get_n_pages(document.get()) &&
         DrawPage(document.get(), page, pngPath, pixelsPerPoint);
}

int WritePdfPages(const CString& pdfPath, const CString& folder, double pixelsPerPoint) {
  const Document document = OpenPdf(pdfPath);
  if (!document) return 0;
  const int pages = poppler_document_get_n_pages(document.get());
  std::ofstream html(NativePath(folder + "index.html"));
  html << "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>body{margin:0;background:#808080;text-align:center}"
          "img{display:block;margin:8px auto;box-shadow:0 1px 4px #404040;max-width:calc(100% - 16px)}</style></head><body>";
  int written = 0;
  for (int i = 0; i < pages; ++i) {
    CString name;
    name.Format("page%04d.png", i + 1);
    // Stopping at the first failure keeps the written pages an unbroken run from page 1, and the
    // HTML names only pictures that exist.
    if (!DrawPage(document.get(), i, folder + name, pixelsPerPoint)) break;
    html << "<img src=\"" << name.GetString() << "\">";
    ++written;
  }
  html << "</body></html>";
  // A failed HTML stream answers 0 even when pictures were written, as there is then no complete
  // page to show them.
  return html ? written : 0;
}

}  // namespace kv

#pragma once
// The pages of a PDF file as PNG pictures and one HTML page that shows them in order, written into
// a folder, so a browser that shows no PDF can show one.
#include "Platform/Core/String.h"

namespace kv {

// The number of pages written (0 when the file is no readable PDF); index.html in folder shows them.
int WritePdfPages(const CString& pdfPath, const CString& folder, double pixelsPerPoint = 96.0 / 72.0);
// Page index (from 0) of a PDF as a PNG file; false when the page cannot be drawn.
bool WritePdfPage(const CString& pdfPath, int page, const CString& pngPath, double pixelsPerPoint = 96.0 / 72.0);

}  // namespace kv

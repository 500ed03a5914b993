#pragma once
// The page settings and setting lists of the HTML-to-PDF conversions, kept by the document engine
// across conversions.
#include <vector>

#include "Platform/Core/String.h"

struct CPdfSettings {
  CString pageSize = "A4";
  CString pageWidth = "210mm";  // kept for the host; no conversion reads it
  CString pageHeight = "297mm";
  CString pageDpi = "300";
  CString marginTop = "1.5cm";
  CString marginBottom = "1.5cm";
  CString marginLeft = "1.5cm";
  CString marginRight = "1.5cm";
  CString orientation = "Portrait";
  CString colorMode = "Color";
  CString imageDpi = "600";
  CString background = "true";

  // "name@value" (global, document) and "object@name@value" entries, in the order added.
  std::vector<CString> globalSettings;
  std::vector<CString> documentSettings;
  std::vector<CString> objectSettings;
};

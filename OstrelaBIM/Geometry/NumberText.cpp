#include "OstrelaBIM/Geometry/NumberText.h"

#include <cstdlib>

namespace geo {

// The C number format for now; the mode does not change the text yet.
CString FormatNumber(double value, int decimals, int /*mode*/) {
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  CString text;
  text.Format("%.*f", decimals, value);
  return text;
}

double ParseNumber(const CString& text) { return std::strtod(text.GetString(), nullptr); }

}  // namespace geo

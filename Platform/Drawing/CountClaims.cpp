#include "Platform/Drawing/CountClaims.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "Platform/Drawing/LibraryValues.h"

namespace kv::drawing {

namespace {

// The shortest pair that can hold a counted element: a two-digit code and an empty value.
constexpr std::size_t kShortestElement = 4;

struct CountCode {
  const char* object;
  int code;
};
// The counts of the objects dxflib reads by kind; LWPOLYLINE, SPLINE and LEADER are those it
// allocates by.
constexpr CountCode kCounts[] = {
    {"LWPOLYLINE", 90},                                                    // vertices
    {"SPLINE", 72},     {"SPLINE", 73},  {"SPLINE", 74},                   // knots, control points, fit points
    {"LEADER", 76},                                                        // vertices
    {"HATCH", 91},      {"HATCH", 93},   {"HATCH", 97},  {"HATCH", 98},    // paths, edges or vertices, sources, seeds
    {"HATCH", 95},      {"HATCH", 96},                                     // a spline edge's knots and control points
    {"HATCH", 78},      {"HATCH", 79},   {"HATCH", 453},                   // pattern lines, their dashes, gradient colours
};

bool IsCount(std::string_view object, int code) {
  return std::any_of(std::begin(kCounts), std::end(kCounts),
                     [&](const CountCode& c) { return c.code == code && object == c.object; });
}

}  // namespace

bool CCountClaims::Take(int code, std::string_view value, std::size_t bytesLeft) {
  if (StartsLibraryObject(code)) {
    m_object = AsLibraryKeepsIt(value);
    return true;
  }
  if (!IsCount(m_object, code)) return true;
  // Read as dxflib reads it: strtol, kept in an int.
  const long claim = std::strtol(std::string(value).c_str(), nullptr, 10);
  if (claim < INT_MIN || claim > INT_MAX) return false;
  if (claim <= 0) return true;
  const std::size_t elements = std::size_t(claim);
  if (elements > bytesLeft / kShortestElement || elements > m_fileBytes / kShortestElement - m_claimed) return false;
  m_claimed += elements;
  return true;
}

}  // namespace kv::drawing

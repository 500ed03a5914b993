/*
 * Moves the OpenGL and edge settings between the options sheet's fields and the places that hold
 * them. Filling reads the device context, the driver's formats, the profile and the shared edge
 * style. Applying writes the profile and the same edge style, and reports which consequences the
 * caller has to deal with.
 */
#include "OstrelaBIM/Document/ViewOptions.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "Platform/Core/Profile.h"

namespace {

constexpr char kOpenGlSection[] = "Settings\\OpenGL";

// Matches whole names in a space-separated list, so a name that is only the beginning of a longer
// one does not count. The search resumes one character after each rejected hit, and a null list
// has no extensions.
bool HasExtension(const char* extensions, const char* name) {
  if (!extensions) return false;
  const size_t length = std::strlen(name);
  for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + 1, name))
    if ((at == extensions || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
  return false;
}

}  // namespace

void FillViewOptions(HDC dc, const kv::Profile& profile, CViewOptionsFields& fields) {
  fields.pixelFormat = GetPixelFormat(dc);
  if (fields.pixelFormat > 0)
    DescribePixelFormat(dc, fields.pixelFormat, sizeof(fields.descriptor), &fields.descriptor);
  fields.formats = kv::gl::PixelFormats();
  fields.samples.clear();
  // Pixel formats are numbered from 1, so the entry at index 0 is asked for as format 1.
  for (size_t i = 0; i < fields.formats.size(); ++i) fields.samples.push_back(kv::gl::PixelFormatSamples(int(i) + 1));
  const char* extensions = wglGetExtensionsStringARB(dc);
  fields.hasMultisample = HasExtension(extensions, "WGL_ARB_multisample");
  fields.hasPixelFormatQueries = HasExtension(extensions, "WGL_ARB_pixel_format");
  fields.accelerated = int(profile.GetProfileInt(kOpenGlSection, "Accelerated", 1));
  fields.multisample = int(profile.GetProfileInt(kOpenGlSection, "Multisample", 1));
  const CEdgeStyle& edges = EdgeStyle();
  // The sheet works in whole hundredths: a width of 1.5 is shown as 150 and divided back when
  // applied. Rounding keeps a product such as 28.9999 from becoming 28.
  fields.edgeWidth = int(std::lround(edges.width * 100));
  std::copy(std::begin(edges.colour), std::end(edges.colour), fields.edgeColour);
  fields.edgeAntialiasing = edges.antialiasing;
  fields.edgeLighting = edges.lighting;
  fields.edgeBlend = edges.blend;
  fields.blendFuncS = int(edges.blendFuncS);
  fields.blendFuncD = int(edges.blendFuncD);
}

ViewOptionsChanges ApplyViewOptions(const kv::Profile& profile, const CViewOptionsFields& fields) {
  ViewOptionsChanges changes;
  // Must run before the two writes below, which replace the stored values it compares with.
  changes.needsRestart = int(profile.GetProfileInt(kOpenGlSection, "Accelerated", 1)) != fields.accelerated ||
                         int(profile.GetProfileInt(kOpenGlSection, "Multisample", 1)) != fields.multisample;
  profile.WriteProfileInt(kOpenGlSection, "Accelerated", fields.accelerated);
  profile.WriteProfileInt(kOpenGlSection, "Multisample", fields.multisample);
  CEdgeStyle& edges = EdgeStyle();
  // A copy, not a reference, because the shared style is overwritten next.
  const CEdgeStyle before = edges;
  edges.width = fields.edgeWidth / 100.0;
  std::copy(std::begin(fields.edgeColour), std::end(fields.edgeColour), edges.colour);
  edges.antialiasing = fields.edgeAntialiasing;
  edges.lighting = fields.edgeLighting;
  edges.blend = fields.edgeBlend;
  edges.blendFuncS = UINT(fields.blendFuncS);
  edges.blendFuncD = UINT(fields.blendFuncD);
  // Clamping comes before saving and comparing, so a width that is clamped back to its old value
  // asks for no redraw.
  ClampEdgeStyle(edges);
  SaveEdgeStyle(profile);
  changes.edgesRedrawn = !IsWithin(edges.width, before.width, kEpsilon) ||
                         !std::equal(std::begin(edges.colour), std::end(edges.colour), before.colour) ||
                         edges.antialiasing != before.antialiasing || edges.lighting != before.lighting;
  return changes;
}

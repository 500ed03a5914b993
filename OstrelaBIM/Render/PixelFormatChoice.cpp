/*
 * Picks a pixel format for GL drawing and sets it on a device context. SetupPixelFormat makes the
 * choice once: it runs the probe, reads two settings, turns to ChooseBasicPixelFormat where
 * multisampling is not found or not wanted, and keeps the index in the shared GlCapabilities.
 * Later calls reuse that index while it is not 0, so changed settings have no effect on them. The
 * ARB functions come from wglGetProcAddress, which needs a current context, and so do the
 * multisample and stereo lookups.
 */
#include "OstrelaBIM/Render/PixelFormatChoice.h"

#include "OstrelaBIM/Render/GlCapabilities.h"
#include "Platform/Core/Profile.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr const char* kSection = "Settings\\OpenGL";
constexpr UINT kMaxFormats = 100;

using ChooseFormats = BOOL (*)(HDC, const int*, const float*, UINT, int*, UINT*);
using GetAttributes = BOOL (*)(HDC, int, int, UINT, const int*, int*);

// The screen's colour depth: planes times bits per pixel of the context (24 without one).
BYTE ScreenColourBits(HDC dc) {
  const CDC* context = CDC::FromHandle(dc);
  if (!context) return 24;
  const int bits = context->GetDeviceCaps(PLANES) * context->GetDeviceCaps(BITSPIXEL);
  return BYTE(bits > 0 ? bits : 24);
}

// True for the software renderer and for generic accelerated drivers alike; a format needs both
// flags clear to count as HardwareAccelerated.
bool IsGeneric(const PIXELFORMATDESCRIPTOR& d) {
  return d.dwFlags & (PFD_GENERIC_FORMAT | PFD_GENERIC_ACCELERATED);
}

bool AppendChosen(HDC dc, const std::vector<int>& attributes, std::vector<int>& formats) {
  auto choose = reinterpret_cast<ChooseFormats>(wglGetProcAddress("wglChoosePixelFormatARB"));
  if (!choose) return false;
  int found[kMaxFormats];
  UINT count = 0;
  // Attribute 0 ends a list, so this asks for no float attributes.
  const float noFloats[2] = {0, 0};
  if (!choose(dc, attributes.data(), noFloats, kMaxFormats, found, &count) || count == 0) return false;
  // Adds to what the caller already has. The false returns above leave the formats untouched,
  // which lets callers chain attempts.
  formats.insert(formats.end(), found, found + count);
  return true;
}

}  // namespace

PIXELFORMATDESCRIPTOR BasicPixelFormatDescriptor(BYTE colourBits) {
  PIXELFORMATDESCRIPTOR d{};
  d.nSize = 40;
  d.nVersion = 1;
  d.dwFlags = PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  d.iPixelType = PFD_TYPE_RGBA;
  d.cColorBits = colourBits;
  d.cRedBits = 8;
  d.cRedShift = 16;
  d.cGreenBits = 8;
  d.cGreenShift = 8;
  d.cBlueBits = 8;
  d.cAccumBits = 64;
  d.cAccumRedBits = d.cAccumGreenBits = d.cAccumBlueBits = 16;
  d.cDepthBits = 32;
  d.cStencilBits = 8;
  d.iLayerType = PFD_MAIN_PLANE;
  return d;
}

std::vector<int> MultisampleAttributes(int samples, bool stereo) {
  std::vector<int> list = {WGL_DRAW_TO_WINDOW_ARB, 1,  WGL_SUPPORT_OPENGL_ARB, 1, WGL_ACCELERATION_ARB,
                           WGL_FULL_ACCELERATION_ARB,  WGL_COLOR_BITS_ARB,     24, WGL_ALPHA_BITS_ARB, 8,
                           WGL_DEPTH_BITS_ARB,     16, WGL_STENCIL_BITS_ARB,   8, WGL_DOUBLE_BUFFER_ARB, 1,
                           WGL_SAMPLE_BUFFERS_ARB, 1,  WGL_SAMPLES_ARB,        samples};
  // Names and values alternate until a zero name, so the stereo pair has to go in before the
  // closing zeros.
  if (stereo) list.insert(list.end(), {WGL_STEREO_ARB, 1});
  list.insert(list.end(), {0, 0});
  return list;
}

int RatePixelFormat(const PIXELFORMATDESCRIPTOR& d) {
  // OpenGL support outweighs the rest together, as 250 + 255 + 255 = 760 stays below 1000. A
  // double-buffered format with depth 16 and no stencil rates 1266, ahead of a single-buffered one
  // with 32 and 8 at 1040.
  return (d.dwFlags & PFD_SUPPORT_OPENGL ? 1000 : 0) + (d.dwFlags & PFD_DOUBLEBUFFER ? 250 : 0) + d.cDepthBits +
         d.cStencilBits;
}

// Lets through software formats only: the generic flag set, generic acceleration clear, and a
// colour depth equal to the screen's.
bool ConsiderPixelFormat(const PIXELFORMATDESCRIPTOR& d, BYTE colourBits) {
  // Every system this runs on counts as one where GDI-capable formats are passed over.
  return (d.dwFlags & PFD_GENERIC_FORMAT) && !(d.dwFlags & PFD_GENERIC_ACCELERATED) &&
         (d.dwFlags & PFD_DRAW_TO_WINDOW) && d.iPixelType == PFD_TYPE_RGBA && d.cColorBits == colourBits &&
         !(d.dwFlags & PFD_SUPPORT_GDI);
}

void KeepBetterPixelFormat(int candidateIndex, const PIXELFORMATDESCRIPTOR& candidate, int& bestIndex,
                           PIXELFORMATDESCRIPTOR& best) {
  // Index 0 means nothing is kept yet, as format numbers start at 1, so the first candidate is
  // taken whatever its rating. On a tie the earlier format stays.
  if (bestIndex != 0 && RatePixelFormat(candidate) <= RatePixelFormat(best)) return;
  bestIndex = candidateIndex;
  best = candidate;
}

bool ChooseBasicPixelFormat(HDC dc, int& index, PIXELFORMATDESCRIPTOR& descriptor, int accelerated) {
  const BYTE colourBits = ScreenColourBits(dc);
  descriptor = BasicPixelFormatDescriptor(colourBits);
  if (accelerated) {
    index = ChoosePixelFormat(dc, &descriptor);
  } else {
    index = 0;
    PIXELFORMATDESCRIPTOR candidate{}, best = descriptor;
    // Formats are numbered from 1 without gaps; DescribePixelFormat returns 0 past the last one,
    // which ends the loop.
    for (int i = 1; DescribePixelFormat(dc, i, sizeof candidate, &candidate); ++i)
      if (ConsiderPixelFormat(candidate, colourBits)) KeepBetterPixelFormat(i, candidate, index, best);
    if (index) descriptor = best;
  }
  if (index) return true;
  // With no match, format 1 is the last resort; the result is false only when even that cannot be
  // described.
  index = 1;
  return DescribePixelFormat(dc, 1, sizeof descriptor, &descriptor) != 0;
}

bool FindMultisamplePixelFormat(HDC dc, PIXELFORMATDESCRIPTOR& descriptor) {
  descriptor = PIXELFORMATDESCRIPTOR{};
  descriptor.nSize = 40;
  descriptor.nVersion = 1;
  // The platform's choice on the screen; a generic format there means no accelerated driver.
  int basic = 0;
  if (!ChooseBasicPixelFormat(dc, basic, descriptor, 1) || IsGeneric(descriptor)) return false;
  if (!IsWGLMultisampleSupported()) return false;
  std::vector<int> formats;
  if (!AppendChosen(dc, MultisampleAttributes(4, false), formats)) return false;
  if (!DescribePixelFormat(dc, formats.front(), sizeof descriptor, &descriptor)) return false;
  // SetupPixelFormat leaves the stored index alone when its probe reports success and both
  // settings are on.
  GlCapabilities().PixelFormatIndex = formats.front();
  return true;
}

int SetupPixelFormat(HDC dc, const kv::Profile& profile, const MultisampleProbe& probe) {
  CGlCapabilities& caps = GlCapabilities();
  PIXELFORMATDESCRIPTOR descriptor{};
  descriptor.nSize = 40;
  descriptor.nVersion = 1;
  if (caps.PixelFormatIndex != 0) {
    DescribePixelFormat(dc, caps.PixelFormatIndex, sizeof descriptor, &descriptor);
  } else {
    const int multisample = int(profile.GetProfileInt(kSection, "Multisample", 1));
    // The probe runs even where the settings turn multisampling off; ChooseBasicPixelFormat then
    // overwrites an index the probe stored.
    caps.MultisampleFound = probe(descriptor);
    const int accelerated = int(profile.GetProfileInt(kSection, "Accelerated", 1));
    if (!caps.MultisampleFound || !multisample || !accelerated)
      ChooseBasicPixelFormat(dc, caps.PixelFormatIndex, descriptor, accelerated);
    // ChoosePixelFormat leaves the request in the descriptor, so the chosen format is described
    // before its flags are read.
    DescribePixelFormat(dc, caps.PixelFormatIndex, sizeof descriptor, &descriptor);
    caps.HardwareAccelerated = !IsGeneric(descriptor);
    caps.DoubleBuffered = descriptor.dwFlags & PFD_DOUBLEBUFFER;
  }
  if (SetPixelFormat(dc, caps.PixelFormatIndex, &descriptor)) return 1;
  CString caption;
  caption.Format("SetPixelFormat(%d).", caps.PixelFormatIndex);
  MessageBox(nullptr, "The device context refused the pixel format.", caption, MB_ICONERROR);
  return 0;
}

bool GetPixelFormatAttributesARB(HDC dc, int format, PIXELFORMATDESCRIPTOR& d) {
  auto query = reinterpret_cast<GetAttributes>(wglGetProcAddress("wglGetPixelFormatAttribivARB"));
  if (!IsWGLExtensionSupported("WGL_ARB_pixel_format") || !query) return false;
  static constexpr int kAttributes[17] = {
      WGL_DRAW_TO_WINDOW_ARB,      WGL_DRAW_TO_BITMAP_ARB,     WGL_SUPPORT_GDI_ARB,       WGL_SUPPORT_OPENGL_ARB,
      WGL_DOUBLE_BUFFER_ARB,       WGL_STEREO_ARB,             WGL_ACCELERATION_ARB,      WGL_NEED_PALETTE_ARB,
      WGL_NEED_SYSTEM_PALETTE_ARB, WGL_SWAP_LAYER_BUFFERS_ARB, WGL_PIXEL_TYPE_ARB,        WGL_COLOR_BITS_ARB,
      WGL_ACCUM_BITS_ARB,          WGL_DEPTH_BITS_ARB,         WGL_STENCIL_BITS_ARB,      WGL_NUMBER_OVERLAYS_ARB,
      WGL_NUMBER_UNDERLAYS_ARB};
  int v[17] = {};
  if (!query(dc, format, 0, 17, kAttributes, v)) return false;
  // In step with the first six entries of kAttributes; the fixed indexes into v below depend on
  // that order too.
  static constexpr DWORD kFlags[] = {PFD_DRAW_TO_WINDOW, PFD_DRAW_TO_BITMAP, PFD_SUPPORT_GDI,
                                     PFD_SUPPORT_OPENGL, PFD_DOUBLEBUFFER,   PFD_STEREO};
  // Bits are added and not cleared: flags d already holds stay set, so a caller that wants this
  // format's flags alone passes d cleared.
  for (int k = 0; k < 6; ++k)
    if (v[k]) d.dwFlags |= kFlags[k];
  // One value becomes two flag bits, in the form IsGeneric tests: set for no or generic
  // acceleration, both clear for full acceleration.
  if (v[6] == WGL_NO_ACCELERATION_ARB) {
    d.dwFlags |= PFD_GENERIC_FORMAT;
    d.dwFlags &= ~PFD_GENERIC_ACCELERATED;
  } else if (v[6] == WGL_GENERIC_ACCELERATION_ARB) {
    d.dwFlags |= PFD_GENERIC_FORMAT | PFD_GENERIC_ACCELERATED;
  } else if (v[6] == WGL_FULL_ACCELERATION_ARB) {
    d.dwFlags &= ~(PFD_GENERIC_FORMAT | PFD_GENERIC_ACCELERATED);
  }
  if (v[7]) d.dwFlags |= PFD_NEED_PALETTE;
  if (v[8]) d.dwFlags |= PFD_NEED_SYSTEM_PALETTE;
  if (v[9]) d.dwFlags |= PFD_SWAP_LAYER_BUFFERS;
  if (v[10] == WGL_TYPE_RGBA_ARB) d.iPixelType = PFD_TYPE_RGBA;
  else if (v[10] == WGL_TYPE_COLORINDEX_ARB) d.iPixelType = PFD_TYPE_COLORINDEX;
  d.cColorBits = BYTE(v[11]);
  d.cAccumBits = BYTE(v[12]);
  d.cDepthBits = BYTE(v[13]);
  d.cStencilBits = BYTE(v[14]);
  return true;
}

bool ListMultisamplePixelFormats(HDC dc, std::vector<int>& formats) {
  // Two samples are tried only when the request for four added nothing, so the results of the two
  // requests are not mixed.
  return AppendChosen(dc, MultisampleAttributes(4, false), formats) ||
         AppendChosen(dc, MultisampleAttributes(2, false), formats);
}

bool ListStereoPixelFormats(HDC dc, std::vector<int>& formats) {
  return AppendChosen(dc, MultisampleAttributes(4, true), formats);
}

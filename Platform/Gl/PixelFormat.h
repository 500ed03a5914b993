#pragma once
// Pixel formats as the 3D view reads them (PIXELFORMATDESCRIPTOR records numbered from 1), and the
// extension entry points looked up by name, including the pixel-format queries of WGL's ARB
// extensions. Formats come from the EGL configurations of the off-screen display; every window of
// the screen shares them, so a device context argument only names the caller's target.
#include <string>
#include <vector>

#include "Platform/Core/Types.h"
#include "Platform/Gdi/GdiTypes.h"

struct PIXELFORMATDESCRIPTOR {
  WORD nSize;
  WORD nVersion;
  DWORD dwFlags;
  BYTE iPixelType;
  BYTE cColorBits;
  BYTE cRedBits;
  BYTE cRedShift;
  BYTE cGreenBits;
  BYTE cGreenShift;
  BYTE cBlueBits;
  BYTE cBlueShift;
  BYTE cAlphaBits;
  BYTE cAlphaShift;
  BYTE cAccumBits;
  BYTE cAccumRedBits;
  BYTE cAccumGreenBits;
  BYTE cAccumBlueBits;
  BYTE cAccumAlphaBits;
  BYTE cDepthBits;
  BYTE cStencilBits;
  BYTE cAuxBuffers;
  BYTE iLayerType;
  BYTE bReserved;
  DWORD dwLayerMask;
  DWORD dwVisibleMask;
  DWORD dwDamageMask;
};

constexpr DWORD PFD_DOUBLEBUFFER = 0x1, PFD_STEREO = 0x2, PFD_DRAW_TO_WINDOW = 0x4, PFD_DRAW_TO_BITMAP = 0x8,
                PFD_SUPPORT_GDI = 0x10, PFD_SUPPORT_OPENGL = 0x20, PFD_GENERIC_FORMAT = 0x40, PFD_NEED_PALETTE = 0x80,
                PFD_NEED_SYSTEM_PALETTE = 0x100, PFD_SWAP_EXCHANGE = 0x200, PFD_SWAP_COPY = 0x400,
                PFD_SWAP_LAYER_BUFFERS = 0x800, PFD_GENERIC_ACCELERATED = 0x1000;
constexpr BYTE PFD_TYPE_RGBA = 0, PFD_TYPE_COLORINDEX = 1, PFD_MAIN_PLANE = 0;

// WGL_ARB_pixel_format and WGL_ARB_multisample attributes and values.
constexpr int WGL_NUMBER_PIXEL_FORMATS_ARB = 0x2000, WGL_DRAW_TO_WINDOW_ARB = 0x2001, WGL_DRAW_TO_BITMAP_ARB = 0x2002,
              WGL_ACCELERATION_ARB = 0x2003, WGL_NEED_PALETTE_ARB = 0x2004, WGL_NEED_SYSTEM_PALETTE_ARB = 0x2005,
              WGL_SWAP_LAYER_BUFFERS_ARB = 0x2006, WGL_NUMBER_OVERLAYS_ARB = 0x2008, WGL_NUMBER_UNDERLAYS_ARB = 0x2009,
              WGL_SUPPORT_GDI_ARB = 0x200F, WGL_SUPPORT_OPENGL_ARB = 0x2010, WGL_DOUBLE_BUFFER_ARB = 0x2011,
              WGL_STEREO_ARB = 0x2012, WGL_PIXEL_TYPE_ARB = 0x2013, WGL_COLOR_BITS_ARB = 0x2014,
              WGL_RED_BITS_ARB = 0x2015, WGL_GREEN_BITS_ARB = 0x2017, WGL_BLUE_BITS_ARB = 0x2019,
              WGL_ALPHA_BITS_ARB = 0x201B, WGL_ACCUM_BITS_ARB = 0x201D, WGL_DEPTH_BITS_ARB = 0x2022,
              WGL_STENCIL_BITS_ARB = 0x2023, WGL_NO_ACCELERATION_ARB = 0x2025, WGL_GENERIC_ACCELERATION_ARB = 0x2026,
              WGL_FULL_ACCELERATION_ARB = 0x2027, WGL_TYPE_RGBA_ARB = 0x202B, WGL_TYPE_COLORINDEX_ARB = 0x202C,
              WGL_SAMPLE_BUFFERS_ARB = 0x2041, WGL_SAMPLES_ARB = 0x2042;

namespace kv::gl {

// Every format, in index order (index = position + 1); empty when no EGL display is available.
const std::vector<PIXELFORMATDESCRIPTOR>& PixelFormats();
// Samples per pixel of a format (0 without multisampling), by index.
int PixelFormatSamples(int index);
// The renderer's name ("llvmpipe (LLVM 15.0.6, 256 bits)"); empty without a display.
const char* RendererName();
// A renderer that draws in software (Mesa's); its formats answer as the generic, unaccelerated ones.
bool IsSoftwareRenderer(const std::string& renderer);

}  // namespace kv::gl

// The platform's pixel-format calls. DescribePixelFormat answers the highest index (0 on failure)
// and fills the descriptor when given; ChoosePixelFormat answers the closest format's index.
int DescribePixelFormat(HDC dc, int index, UINT size, PIXELFORMATDESCRIPTOR* descriptor);
int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* descriptor);
// A device context takes one format for its life: setting another one later fails, the same one
// again succeeds. GetPixelFormat answers 0 before.
BOOL SetPixelFormat(HDC dc, int index, const PIXELFORMATDESCRIPTOR* descriptor);
int GetPixelFormat(HDC dc);

// An entry point by name: OpenGL functions of the current driver and the WGL extension functions
// below ("wglChoosePixelFormatARB", "wglGetPixelFormatAttribivARB", "wglGetExtensionsStringARB").
void* wglGetProcAddress(const char* name);

const char* wglGetExtensionsStringARB(HDC dc);
BOOL wglChoosePixelFormatARB(HDC dc, const int* intAttributes, const float* floatAttributes, UINT maxFormats,
                             int* formats, UINT* count);
BOOL wglGetPixelFormatAttribivARB(HDC dc, int format, int layer, UINT count, const int* attributes, int* values);

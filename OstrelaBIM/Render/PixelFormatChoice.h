#pragma once
// The choice of the views' pixel format, made once per process: a multisampled accelerated
// format when the driver offers one and "Settings\OpenGL" "Multisample" allows it, else the
// platform's choice ("Accelerated" 1) or the best-rated software format ("Accelerated" 0).
#include <functional>
#include <vector>

#include "Platform/Gl/PixelFormat.h"

namespace kv {
class Profile;
}

// The descriptor the basic choice asks for, with the given colour depth.
PIXELFORMATDESCRIPTOR BasicPixelFormatDescriptor(BYTE colourBits);
// The attribute list of the multisample search (pairs closed by 0), with WGL_STEREO_ARB 1 on asking.
std::vector<int> MultisampleAttributes(int samples, bool stereo);

// Finds a multisampled format for the descriptor; true and GlCapabilities().PixelFormatIndex set
// when one is found.
using MultisampleProbe = std::function<bool(PIXELFORMATDESCRIPTOR&)>;
// Through the WGL queries: nothing unless the basic choice is accelerated and the driver lists
// WGL_ARB_multisample; then the first format with 4 samples.
bool FindMultisamplePixelFormat(HDC dc, PIXELFORMATDESCRIPTOR& descriptor);

// Chooses once (the later views describe and set the same index without probing) and sets the
// format on the view's device context. 1 on success; 0, after a box, when the context refused it.
int SetupPixelFormat(HDC dc, const kv::Profile& profile, const MultisampleProbe& probe);

// False only when even format 1 cannot be described.
bool ChooseBasicPixelFormat(HDC dc, int& index, PIXELFORMATDESCRIPTOR& descriptor, int accelerated);
// 1000 for OpenGL, 250 for double buffering, plus depth and stencil bits.
int RatePixelFormat(const PIXELFORMATDESCRIPTOR& descriptor);
// A software window format of the screen's colour depth without GDI support.
bool ConsiderPixelFormat(const PIXELFORMATDESCRIPTOR& candidate, BYTE colourBits);
// The candidate replaces the best only when rated strictly higher.
void KeepBetterPixelFormat(int candidateIndex, const PIXELFORMATDESCRIPTOR& candidate, int& bestIndex,
                           PIXELFORMATDESCRIPTOR& best);

// Completes a described format from WGL_ARB_pixel_format; false (unchanged) without it.
bool GetPixelFormatAttributesARB(HDC dc, int format, PIXELFORMATDESCRIPTOR& descriptor);
// Appends the formats with 4 samples, else with 2; false when there are none.
bool ListMultisamplePixelFormats(HDC dc, std::vector<int>& formats);
bool ListStereoPixelFormats(HDC dc, std::vector<int>& formats);

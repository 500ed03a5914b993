#pragma once
// Icons: a picture with transparency, known by its handle (HICON points at the picture). Modules
// carry theirs as embedded PNG files ("res/icons/<id>.png"), programs as a note in the binary
// (kv_add_icon), which ExtractIconEx reads from the file as the original platform reads an
// executable's icon resources.
#include <memory>
#include <span>
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Ui/Messages.h"

struct HICON__ {
  int width = 0;
  int height = 0;
  std::vector<DWORD> pixels;  // 0xAARRGGBB, rows top-down, alpha not premultiplied
};

// Picture kinds of LoadImage, STM_SETIMAGE and BM_SETIMAGE.
constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT IMAGE_ICON = 1;

BOOL DestroyIcon(HICON icon);
// Up to `icons` icons of a file from `index` on, at 32 x 32 (large) and 16 x 16 (small); answers how
// many were extracted. Our binaries carry one icon at most.
UINT ExtractIconEx(LPCTSTR file, int index, HICON* large, HICON* small, UINT icons);

namespace kv {

// A picture from PNG bytes, scaled to size x size (0 keeps its own size); null for bytes that are
// no PNG picture. The caller destroys it (DestroyIcon, or IconPtr).
HICON CreateIconFromPng(std::span<const unsigned char> png, int size = 0);
// The current module's embedded icon "res/icons/<id>.png"; null when the module has none.
HICON LoadModuleIcon(UINT id, int size = 0);
// The frames of the current module's embedded picture strip (frames side by side, each as wide as
// the strip is high); empty when the module has no such picture.
std::vector<HICON__> LoadModulePictureStrip(const char* path);

struct IconDeleter {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
// An icon owned for a scope.
using IconPtr = std::unique_ptr<HICON__, IconDeleter>;

}  // namespace kv

#pragma once
// How list items show their pictures: faded when cut, with the overlay their state names.
#include <vector>

#include "Platform/Ui/ListCtrl.h"

constexpr UINT LVIS_OVERLAYMASK = 0x0F00;
// The state bits that name overlay 1 to 15.
constexpr UINT INDEXTOOVERLAYMASK(UINT overlay) { return overlay << 8; }

namespace kv {
// A picture as an item of that state shows it: see-through by half when cut (LVIS_CUT), with the
// overlay its state names (LVIS_OVERLAYMASK, the list's SetOverlayImage) laid over it.
std::vector<DWORD> ItemPicture(const CImageList& images, int index, UINT state);
}  // namespace kv

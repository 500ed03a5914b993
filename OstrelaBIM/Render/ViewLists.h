#pragma once
// The display lists every view shares: one block of lists from one base, made in the shared
// context on first use. A cached list is recorded again when its bit of ViewListsDirty is set.
#include "Platform/Core/Types.h"

inline constexpr int kViewListCount = 35;
// Offsets from the base.
inline constexpr int kSelectionHighlightList = 33;
// Bits of ViewListsDirty.
inline constexpr DWORD kSelectionHighlightDirty = 0x10;

DWORD& ViewListsDirty();
// The base of the shared lists, generated when first asked for with a context current.
UINT ViewListBase();
// Frees the lists (the control's last view goes); the next ViewListBase makes them again.
void DeleteViewLists();

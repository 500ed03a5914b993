#pragma once
// The bits of the global redraw flags (ViewListsDirty) that changes of entities raise: each names
// a cached drawing the scene records again.
#include "Platform/Core/Types.h"

namespace redraw {
inline constexpr DWORD kShadowCasters = 0x2;
// The batched drawing of the opaque entities of locked layers.
inline constexpr DWORD kLockedLayers = 0x4;
inline constexpr DWORD kModel = 0x8;
inline constexpr DWORD kSelection = 0x10;
// The interactive object of the active view's pane.
inline constexpr DWORD kPaneObject = 0x20;
// What a change of point order or of a block association shows in.
inline constexpr DWORD kOutlineChange = kShadowCasters | kModel | kSelection;
}  // namespace redraw

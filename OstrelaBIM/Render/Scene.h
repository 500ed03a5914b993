#pragma once
// One frame of a document's model in a view, in the passes' fixed order: background or scenery,
// groups, the model in the pane's display style, cut faces, grid, shadows, the selection, labels,
// the tool's feedback, the site's aids and the on-screen icons. The off-screen renderer draws
// without the overlays.
#include "OstrelaBIM/Render/SceneDocument.h"

// The pane flags the scene reads.
namespace pane_flags {
inline constexpr DWORD kAxesTripod = 0x1;
inline constexpr DWORD kNodeLabels = 0x4;
inline constexpr DWORD kZeroLevelGrid = 0x10;
inline constexpr DWORD kGroupsFirst = 0x20;
inline constexpr DWORD kDimension = 0x80;
inline constexpr DWORD kScenery = 0x200;
inline constexpr DWORD kPerspective = 0x400;
inline constexpr DWORD kShadows = 0x1000;
inline constexpr DWORD kSecondLabelStyle = 0x2000;
inline constexpr DWORD kGroupsSecond = 0x8000;
inline constexpr DWORD kLocationSketch = 0x40000;
inline constexpr DWORD kConnectionPoints = 0x100000;
inline constexpr DWORD kNoCornerIcon = 0x200000;
inline constexpr DWORD kEdgesStyle = 0x400000;
inline constexpr DWORD kSunPath = 0x800000;
inline constexpr DWORD kGroundMap = 0x1000000;
inline constexpr DWORD kSolarTime = 0x2000000;
inline constexpr DWORD kSolarSystem = 0x4000000;
inline constexpr DWORD kVisibleEdgesStyle = 0x8000000;
inline constexpr DWORD kGradientBackground = 0x10000000;
inline constexpr DWORD kPaperBackground = 0x20000000;
inline constexpr DWORD kStoreys = 0x40000000;
}  // namespace pane_flags

// overlays: 1 from the view's painting, 0 from the off-screen renderer.
void DrawScene(CIGView& view, ISceneDocument& document, int overlays);

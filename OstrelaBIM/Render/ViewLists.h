#pragma once
// The display lists every view shares, made in the shared context: 35 lists from one base (fixed
// gizmos, the scenery, the node symbols and the caches of expensive scene passes) and the two fonts
// (ViewFonts.h). A cached list is recorded again when its bit of ViewListsDirty is set.
#include "Platform/Core/Types.h"

class CMat4x4;
class CVector;

inline constexpr int kViewListCount = 35;
// Offsets from the base.
inline constexpr int kAxesList = 0;
inline constexpr int kMarkerList = 1;
inline constexpr int kCornerBracketList = 2;
inline constexpr int kZeroLevelGridList = 3;
inline constexpr int kWorkPlaneList = 4;
inline constexpr int kSceneryList = 7;
inline constexpr int kFirstSymbolList = 9;  // the default symbol, then 401 to 452 (NodeSymbols.h)
inline constexpr int kShadowVolumesList = 30;
inline constexpr int kModelList = 31;
inline constexpr int kVisibleEdgesList = 32;
inline constexpr int kSelectionHighlightList = 33;
inline constexpr int kCutFacesList = 34;
// Bits of ViewListsDirty.
inline constexpr DWORD kSceneryDirty = 0x1;
// The document's model list.
inline constexpr DWORD kModelListDirty = 0x4;
inline constexpr DWORD kVisibleEdgesDirty = 0x8;
inline constexpr DWORD kSelectionHighlightDirty = 0x10;
inline constexpr DWORD kCutFacesDirty = 0x20;

DWORD& ViewListsDirty();
// The base of the shared lists, made (CreateViewLists) when first asked for with a context current.
UINT ViewListBase();
// Allocates the three ranges, builds the fixed lists, the node symbols and the fonts and marks
// every cached list dirty.
void CreateViewLists();
// Frees the three ranges (the control's last view goes, or a temporary context takes the lists).
void DeleteViewLists();

// A fixed list (the axes, the marker, the corner bracket, the zero-level grid or a node symbol)
// called; in a pass that replays lists (ListReplay.h) its drawing made at once.
void CallFixedViewList(int offset);
// The axes list under a matrix, its lengths normalised: an entity's own coordinate system.
void CallGizmoListWithMatrix(const CMat4x4& m);
// The grid list moved to the point, with no clip plane cutting it.
void DrawZeroLevelGridAt(const CVector& point);

// The scenery's pictures (texture ids, -1 for a missing one) and the sun's place about its centre.
struct CSceneryTextures {
  int sky = -1;
  int sun = -1;
  int ground = -1;
};
inline constexpr double kSceneryRadius = 500;
inline constexpr double kSunRadius = 15;
// Records the scenery list again when its bit is set, then calls it moved to the centre.
void DrawSceneryAt(const CVector& centre, const CSceneryTextures& textures, const CVector& sunPosition);

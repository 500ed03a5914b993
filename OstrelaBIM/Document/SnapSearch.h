#pragma once
// The rules of the document's reference-point search that do not depend on the document: which
// kinds a tool lets through, the finder's mode word and tolerance, the candidates' near test and
// how candidates (and every ordered pair of them) hand their points to the finder.
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"
#include "Platform/Core/Geometry.h"

class CEntity;
class CEntitySet;
class CEntsGroup;
class CFindRefPoint;
class CWorkPlane;
class IViewTool;

// Reference-point options.
inline constexpr DWORD kRefCalculationLayersOnly = 0x1, kRefWireModel = 0x2, kRefInsideBlocks = 0x4;
// The kinds a tool may refuse (end point to perpendicular); the tangent is never asked.
inline constexpr WORD kToolFilteredSnapKinds = 0xFF;
inline constexpr WORD kSnapIntersectionBit = 32;

// The kinds left after the tool refused those it does not take.
WORD FilterSnapKindsByTool(WORD kinds, const IViewTool& tool);
// 8, plus 2 for the wire model, 4 inside blocks and 16 for an explicit search.
int SnapModeWord(DWORD options, bool explicitSearch);
// The finder's starting best distance: squared pixels in perspective (2048 for an explicit search,
// else the snap distance), the squared model length of the snap distance for the automatic search
// in a parallel pane, and no limit for the explicit one there.
double SnapSquaredTolerance(DWORD paneFlags, bool explicitSearch, int snapPixels, double modelLength);
// An entity whose box comes within the pixels of the window point under the current projection.
bool IsSnapCandidate(const CEntity& entity, POINT point, int pixels);
// The set's drawable entities near the point.
void CollectSnapCandidates(const CEntitySet& set, POINT point, int pixels, CEntsGroup& group);
// Every candidate adds its points; with intersections wanted every ordered pair (i, j), j >= i,
// adds its crossings, so one entity is asked about its own.
void AddSnapCandidates(CFindRefPoint& finder, const std::vector<CEntity*>& candidates);
// Whether a found point is the cursor point itself (1e-8 per coordinate); with `projected` the
// found point is first carried along the plane's normal onto the work plane, unless the normal
// runs parallel to the plane.
bool IsSnapOnCursor(const CVector& found, const CVector& cursor, const CWorkPlane* projected);

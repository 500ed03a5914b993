// The model's walls and their openings as the host and the walls themselves ask for them: the
// walls that meet a wall's ends, the walls and surfaces that divide its surface models, walls made
// from the host's points or along an edge of a space, the surface models' settings and the
// openings' filling blocks.
#include <cmath>
#include <memory>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

constexpr double kTolerance = 1e-8;

// The limit itself counts as equal.
bool IsSame(double a, double b) { return std::abs(a - b) <= kTolerance; }

}  // namespace

void CIGDoc::FindWallConnections(const CEntity& wall, CEntsGroup& atStart, CEntsGroup& atEnd) const {
  m_layers.FindWallConnections(wall, atStart, atEnd);
}

void CIGDoc::CollectWallsAndSurfaces(CEntsGroup& out) const { m_layers.CollectVisibleWallsAndSurfaces(out); }

// Points are read as flat triples, so corner 1 takes the values 3, 4 and 5, and the array must
// hold three times the count. An answer of 0 means that no wall was added.
int CIGDoc::CreateWall(int count, const double* points, bool closed, const double* normal, double height,
                       double thickness, double eccentricity, int elementCode, bool notify) {
  if (count <= 0 || !points || !normal) return 0;
  std::vector<CVector> corners;
  for (int i = 0; i < count; ++i) corners.emplace_back(points[3 * i], points[3 * i + 1], points[3 * i + 2]);
  std::unique_ptr<CWall> wall =
      MakeWall(corners, closed, CVector(normal[0], normal[1], normal[2]), height, thickness, eccentricity);
  wall->SetElementCode(elementCode);
  const int handle = AddEntity(wall.get(), notify, nullptr, 0);
  // The document takes the wall over only when it gives a handle. On 0 the pointer is kept, and
  // the wall is deleted on return; releasing it earlier would leak a refused wall.
  if (handle) wall.release();
  return handle;
}

// Builds the wall without adding it to the document; it belongs to the caller.
std::unique_ptr<CWall> CIGDoc::MakeWall(const std::vector<CVector>& points, bool closed, const CVector& normal,
                                        double height, double thickness, double eccentricity) const {
  return std::make_unique<CWall>(points, closed ? 1 : 0, normal, height, thickness, eccentricity);
}

bool CIGDoc::SetWallSurfaceRenderInfo(int handle, double rowHeight, double maximumWidth, double edgeWidth,
                                      DWORD flags) {
  auto* wall = dynamic_cast<CWall*>(m_layers.FindEntity(handle));
  if (!wall) return false;
  double row = 0, maximum = 0;
  wall->GetSurfaceModelModule(row, maximum);
  // The comparison has to come before the setters, which overwrite the values it reads. Only the
  // row height, the maximum width and the edge width bring on a rebuild. The rebuild goes through
  // all the visible walls, not just this one.
  const bool changed = !IsSame(row, rowHeight) || !IsSame(maximum, maximumWidth) ||
                       !IsSame(wall->GetSurfaceModelEdgeWidth(), edgeWidth);
  wall->SetSurfaceModelFlags(&flags);
  wall->SetSurfaceModelModule(rowHeight, maximumWidth);
  wall->SetSurfaceModelEdgeWidth(edgeWidth);
  if (changed) RebuildStaleSurfaceModels(false);
  return true;
}

int CIGDoc::GetWallSurfaceModelCount(int handle) const {
  const auto* wall = dynamic_cast<const CWall*>(m_layers.FindEntity(handle));
  // A handle that names no wall gives the same 0 as a wall without models.
  return wall ? wall->GetSurfaceModelCount() : 0;
}

bool CIGDoc::SetCurrentWallSurfaceModel(int handle, int index) {
  auto* wall = dynamic_cast<CWall*>(m_layers.FindEntity(handle));
  if (!wall) return false;
  wall->SetCurrentSurfaceModel(index);
  return true;
}

bool CIGDoc::GetWallSurfaceModelDimensions(int handle, int index, double& width, double& height) const {
  const auto* wall = dynamic_cast<const CWall*>(m_layers.FindEntity(handle));
  return wall && wall->GetSurfaceModelDimensions(index, width, height) != 0;
}

int CIGDoc::GetWallOpeningLinkedWall(int handle) const {
  const auto* opening = dynamic_cast<const CWallOpening*>(m_layers.FindEntity(handle));
  return opening ? opening->GetHostWallHandle() : 0;
}

int CIGDoc::RemoveEntityClosePoints(int handle, double tolerance) {
  CEntity* entity = m_layers.FindEntity(handle);
  if (!entity) return -1;
  // The undo action is told of the entity while it still has its old points, so this must stay
  // ahead of the removal.
  AddObjectToUndoAction(entity);
  const int count = entity->RemoveClosePoints(tolerance);
  entity->UpdateDisplayList();
  SetModifiedFlag(TRUE);
  return count;
}

bool CIGDoc::FixBuildingElement(int handle, double elevation, double height, double tolerance) {
  CEntity* entity = m_layers.FindEntity(handle);
  if (!entity) return false;
  AddObjectToUndoAction(entity);
  // A refused alignment returns before the change is noted and before the document is marked as
  // modified.
  if (!entity->AlignToLevels(elevation, height, tolerance)) return false;
  NoteEntityChange(entity);
  SetModifiedFlag(TRUE);
  return true;
}

// Answers -1 when the handle names no opening, -2 when no block has the name, and 1 with nothing
// touched when the opening already uses the block. Otherwise the answer is that of AttachBlock.
int CIGDoc::SetWallOpeningFillingBlock(int handle, const CString& name) {
  auto* opening = dynamic_cast<CWallOpening*>(m_layers.FindEntity(handle));
  if (!opening) return -1;
  const CBlock* block = m_blocks.FindBlockByName(name);
  if (!block) return -2;
  if (opening->UsesBlock(name)) return 1;
  AddObjectToUndoAction(opening);
  const int done = opening->AttachBlock(block, this);
  opening->UpdateDisplayList();
  SetModifiedFlag(TRUE);
  return done;
}

std::unique_ptr<CWallOpening> CIGDoc::CreateWallOpeningDoor(const CWallOpening& model, CWall* wall, int panel,
                                                            double offset) {
  auto door = std::make_unique<CWallOpeningDoor>(model, wall, panel, offset);
  // An unknown block name is no failure: the door is returned without a block attached here. The
  // caller owns the door, which is not added to the document at this point.
  if (const CBlock* block = m_blocks.FindBlockByName(model.GetBlockName())) door->AttachBlock(block, this);
  return door;
}

std::unique_ptr<CWallOpening> CIGDoc::CreateWallOpeningWindow(const CWallOpening& model, CWall* wall, int panel,
                                                              double offset) {
  auto window = std::make_unique<CWallOpeningWindow>(model, wall, panel, offset);
  if (const CBlock* block = m_blocks.FindBlockByName(model.GetBlockName())) window->AttachBlock(block, this);
  return window;
}

void CIGDoc::RebuildStaleSurfaceModels(bool redraw) {
  CEntsGroup walls;
  m_layers.CollectVisibleWallsAndSurfaces(walls);
  // The collection also holds surfaces; the cast passes over them.
  for (CEntity* entity : walls.Entities())
    if (auto* wall = dynamic_cast<CWall*>(entity)) wall->RebuildSurfaceModels(redraw ? 1 : 0);
}

// ---- A wall along an edge of a space

namespace {

// Samples of the new wall nearer than this to another wall overlap it.
constexpr double kOverlapDistance = 0.3;
constexpr double kOverlapShare = 0.2;
// The samples look this many thicknesses out of the new wall's face.
constexpr double kSampleLift = 1.1;
constexpr DWORD kRefuseOverlaps = 0x1;
constexpr DWORD kWallKind = 0x100000;

// Whether the samples of the new wall's face, moved out of it, lie near the walls over the share.
bool OverlapsWalls(CWall& wall, const std::vector<CWall*>& walls) {
  CVector a, b;
  wall.GetPanelEndPoints(0, a, b);
  const double length = a.Distance(b);
  std::vector<CVector*> samples;
  CVector side;
  bool borrowed = false;
  // The spacing is a third of the panel's length but never more than 1: a panel of 2.4 is sampled
  // every 0.8, one of 9 every 1. Panel 0 is enough for a wall made from two points.
  if (wall.Discretize(0, length / 3 > 1.0 ? 1.0 : length / 3, samples, side, borrowed, 0) == 0) return false;
  // The share is rounded down: of 12 samples, 2 hits are enough.
  const int needed = int(double(samples.size()) * kOverlapShare);
  int hits = 0;
  for (const CVector* sample : samples) {
    // Leaves by a break and not by a return, because the samples are heap objects that are deleted
    // after the loop.
    if (hits >= needed) break;
    // With a side vector of length 1 and a thickness of 0.2, the sample moves out by 0.22.
    const CVector p = *sample + side * (kSampleLift * wall.GetThickness());
    for (CWall* other : walls) {
      const double low = other->GetElevation(), high = low + other->GetHeight();
      // Only a sample strictly between the other wall's base and top counts. For a wall from 0 to
      // 3, one at z = 3 is passed over, so walls that merely meet in height give no hit.
      if (p.z <= low + kTolerance || p.z >= high - kTolerance) continue;
      const double distance = other->FindNearestPanel(p, nullptr, nullptr, nullptr);
      // A distance of 0.25 is a hit, while 0.3 is not, even when rounding puts it a hair below the
      // limit.
      if (distance < kOverlapDistance && !IsSame(distance, kOverlapDistance)) {
        ++hits;
        // One near wall settles a sample, so several walls close together cannot count it more
        // than once.
        break;
      }
    }
  }
  for (CVector* sample : samples) delete sample;
  return hits >= needed;
}

}  // namespace

int CIGDoc::CreateWallAdjacentToPrism(int handle, int edge, double thickness, double eccentricity, DWORD options,
                                      int elementCode, bool notify) {
  auto* prism = dynamic_cast<CPrism*>(m_layers.FindEntity(handle));
  if (!prism || edge < 0 || edge >= prism->GetVertexCount() || IsSame(prism->GetHeight(), 0)) return 0;
  const int n = prism->GetVertexCount();
  // The last edge runs from the last vertex back to the first and exists only in a closed prism.
  // For n = 4, edge 3 takes its end from vertex 0.
  if (edge == n - 1 && !prism->IsClosed()) return 0;
  CVector start, end;
  if (!prism->GetPoint(edge, start) || !prism->GetPoint((edge + 1) % n, end)) return 0;
  CEntsGroup group;
  m_layers.CollectEntitiesOfKindInFlaggedLayers(group, kWallKind, layer_flags::kCalculation);
  std::vector<CWall*> walls;
  for (int i = 0; i < group.GetSize(); ++i)
    if (auto* wall = dynamic_cast<CWall*>(group.GetAt(i))) walls.push_back(wall);
  // A wall of the calculation layers that already has this edge in its base refuses the new one
  // whatever the options say; the overlap test further down runs only on request.
  for (CWall* wall : walls)
    if (wall->HasBaseEdgeThrough(start, end)) return 0;
  const CVector& rise = prism->GetNormalRef();
  // Without a rise, the edge alone does not define the vertical plane needed below.
  if (rise.IsNull()) return 0;
  // The base runs along the edge when the face of the vertical plane through it looks out of the space.
  const CVector across = start.GetNormal(end, end + rise);
  const bool along = across.IsEqual(prism->GetSideNormal(edge), kTolerance);
  // Swapping the two points reverses the base and so turns the wall's face around. The wall itself
  // rises along z by the prism's height; the prism's own normal serves only to choose the
  // direction.
  auto wall = std::make_unique<CWall>(along ? std::vector<CVector>{start, end} : std::vector<CVector>{end, start}, 0,
                                      CVector(0, 0, 1), prism->GetHeight(), thickness, eccentricity);
  if (options & kRefuseOverlaps) {
    std::vector<CWall*> near;
    // Walls that share an end point with the new one are its neighbours at a corner and may meet
    // it, so they are left out. The samples are tested only if some other wall intersects it.
    for (CWall* other : walls)
      if (wall->IntersectsEntity(*other) && !wall->SharesEndPointWith(*other)) near.push_back(other);
    if (!near.empty() && OverlapsWalls(*wall, near)) return 0;
  }
  wall->SetElementCode(elementCode);
  // The raw pointer is kept because the unique_ptr gives the wall up before the document has
  // answered. As in CreateWall, an answer of 0 leaves the wall with this method, which must then
  // delete it.
  CWall* added = wall.get();
  const int created = AddEntity(wall.release(), notify, nullptr, 0);
  if (!created) delete added;
  return created;
}

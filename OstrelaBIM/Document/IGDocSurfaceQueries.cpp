// The host's questions about slabs and the bars, pillars and nodes that meet them, answered by the
// surfaces of the calculation layers and the lines themselves (list answers go to the collected
// group), whether a segment lies inside a volume, the mean level of a sector over a slab or a wall,
// and what closes a sector.
#include <cmath>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/LineSurface.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"

namespace {

// The entities of the kinds in the calculation layers that are of the class.
template <typename Kind>
std::vector<Kind*> CalculationEntitiesOf(const CLayerTable& layers, DWORD kinds) {
  // The kind mask and the flagged layers narrow the list first; the cast then drops entities that
  // have the kind but not the class.
  CEntsGroup group;
  layers.CollectEntitiesOfKindInFlaggedLayers(group, kinds, layer_flags::kCalculation);
  std::vector<Kind*> found;
  for (CEntity* entity : group.Entities())
    if (auto* typed = dynamic_cast<Kind*>(entity)) found.push_back(typed);
  return found;
}

std::vector<CSurface*> CalculationSurfaces(const CLayerTable& layers) {
  return CalculationEntitiesOf<CSurface>(layers, entity_kinds::kSurface);
}

// Starts at the given index, so a search can resume after an earlier hit. An index equal to the
// size finds nothing and gives 0.
int FirstSurfaceHolding(const std::vector<CSurface*>& surfaces, std::size_t from, const CEntity& bar) {
  for (std::size_t i = from; i < surfaces.size(); ++i)
    if (surfaces[i]->LiesOnSurface(bar)) return surfaces[i]->GetHandle();
  return 0;
}

std::vector<CLine*> CalculationLines(const CLayerTable& layers) {
  return CalculationEntitiesOf<CLine>(layers, entity_kinds::kBar | entity_kinds::kPolyline);
}

// The surfaces an entity relates to: a surface itself, a wall its models; the first of them.
const CSurface* FirstSurfaceOf(const CEntity* entity) {
  // A null entity falls through both casts and gives null, as does a wall without models, so
  // callers need only one test.
  if (const auto* surface = dynamic_cast<const CSurface*>(entity)) return surface;
  const auto* wall = dynamic_cast<const CWall*>(entity);
  return wall && wall->GetSurfaceModelCount() > 0 ? wall->GetSurfaceModel(0) : nullptr;
}

}  // namespace

// An unknown surface returns before the group is cleared, which keeps the previous answer. The
// host is not asked about the lines here, unlike in ComputeSurfacePillars.
int CIGDoc::ComputePillarsOverSurface(int handle) {
  const auto* surface = dynamic_cast<const CSurface*>(m_layers.FindEntity(handle));
  if (!surface) return 0;
  m_collected.RemoveAll();
  for (CLine* line : CalculationLines(m_layers))
    if (line->StandsOnSurface(*surface)) m_collected.Add(line);
  return m_collected.GetSize();
}

int CIGDoc::ComputeSurfacePillars(int handle) {
  const CSurface* surface = FirstSurfaceOf(m_layers.FindEntity(handle));
  if (!surface) return 0;
  m_collected.RemoveAll();
  std::vector<CEntity*> accepted, pillars;
  // The host filters the lines first; the surface then chooses among the accepted ones those that
  // end on it.
  for (CLine* line : CalculationLines(m_layers))
    if (IsLineAcceptedByHost(line->GetHandle())) accepted.push_back(line);
  surface->CollectElementsEndingOnSurface(accepted, pillars);
  for (CEntity* pillar : pillars) m_collected.Add(pillar);
  return m_collected.GetSize();
}

// Fills d1 and d2 for one end of a line lying on the surface, and counts the slabs that meet at
// that end. slabs is written only once the line has passed the tests.
bool CIGDoc::GetExtremeLineSurfaceInfo(int surfaceHandle, int lineHandle, int index, double& d1, double& d2,
                                       short& slabs) {
  const auto* surface = dynamic_cast<const CSurface*>(m_layers.FindEntity(surfaceHandle));
  const auto* line = dynamic_cast<const CLine*>(m_layers.FindEntity(lineHandle));
  if (!surface || !line || !IsLineAcceptedByHost(lineHandle)) return false;
  CVector end, other;
  if (!line->LiesOnSurface(*surface) || !surface->GetExtremeLineInfo(*line, index, end, other, d1, d2)) return false;
  CPlane plane;
  surface->GetPlane(plane);
  slabs = 0;
  // Counts calculation surfaces in the same plane that hold the end point. The surface asked about
  // is counted too if it is in a calculation layer.
  for (const CSurface* candidate : CalculationSurfaces(m_layers))
    if (candidate->IsInPlane(plane) && candidate->IsPointOnSurface(end)) ++slabs;
  return true;
}

bool CIGDoc::IsSegmentInsideEntityVolume(const CVector& p1, const CVector& p2, int handle) const {
  const CEntity* volume = m_layers.FindEntity(handle);
  return volume && CLine(p1, p2).IsInsideEntity(*volume);
}

int CIGDoc::ComputeLinkedNodesInModelSurface(int surfaceHandle, int nodeHandle, int, double tolerance) {
  // Cleared before the tests, so a failure leaves an empty group here. Each failure has its own
  // code, so the result must be compared with those before it is read as a count.
  m_collected.RemoveAll();
  const auto* surface = dynamic_cast<const CSurface*>(m_layers.FindEntity(surfaceHandle));
  if (!surface) return kNotASurface;
  const CEntity* node = m_layers.FindNode(nodeHandle);
  if (!node) return kNotANode;
  CVector position;
  if (!node->GetPoint(0, position)) return kNodeWithoutPosition;
  if (!surface->IsPointOnSurface(position)) return kNodeOffSurface;
  std::vector<CLineSurfacePt*> points;
  surface->CollectLinkedLinePoints(position, points);
  for (const CLineSurfacePt* point : points) {
    // The linked points are in the surface's own coordinates and have to be turned into world ones
    // before the node table can be searched.
    const CVector at = surface->ToWorld(point->vPoint.x, point->vPoint.y, point->vPoint.z);
    // A point with no node within the tolerance is skipped, so the count can be lower than the
    // number of linked points.
    if (CEntity* linked = m_layers.FindNodeAtPoint(at, tolerance)) m_collected.Add(linked);
  }
  return m_collected.GetSize();
}

int CIGDoc::FindFirstSurfaceOnBar(int bar) const {
  const CEntity* entity = m_layers.FindEntity(bar);
  return entity ? FirstSurfaceHolding(CalculationSurfaces(m_layers), 0, *entity) : 0;
}

// Continues the enumeration begun by FindFirstSurfaceOnBar, using the previous handle as its place
// in the list. With surfaces 5, 8 and 11 and the bar on 5 and 11, the first call gives 5, the next
// 11, and then 0. A previous handle not in the list also gives 0.
int CIGDoc::FindNextSurfaceOnBar(int bar, int previous) const {
  const CEntity* entity = m_layers.FindEntity(bar);
  if (!entity) return 0;
  const std::vector<CSurface*> surfaces = CalculationSurfaces(m_layers);
  for (std::size_t i = 0; i < surfaces.size(); ++i)
    if (surfaces[i]->GetHandle() == previous) return FirstSurfaceHolding(surfaces, i + 1, *entity);
  return 0;
}

// out must have room for three doubles; it is not touched when the point cannot be had.
bool CIGDoc::GetEntityModelPoint(int handle, int model, int point, double* out) {
  CEntity* entity = m_layers.FindEntity(handle);
  CVector at;
  if (!entity || !out || !entity->GetModelPoint(model, point, at)) return false;
  out[0] = at.x;
  out[1] = at.y;
  out[2] = at.z;
  return true;
}

// The kinds mask chooses the candidates, and the volume itself is left out since it could be one
// of them. The test applied is intersection with the volume.
int CIGDoc::ComputeEntitiesInsideEntityVolume(int handle, DWORD kinds) {
  const CEntity* volume = m_layers.FindEntity(handle);
  if (!volume) return 0;
  m_collected.RemoveAll();
  CEntsGroup candidates;
  m_layers.CollectEntitiesOfKindInFlaggedLayers(candidates, kinds, layer_flags::kCalculation);
  for (CEntity* entity : candidates.Entities())
    if (entity != volume && entity->IntersectsEntity(*volume)) m_collected.Add(entity);
  return m_collected.GetSize();
}

double CIGDoc::GetSurfacesAngle(int, int) const { return 0.0; }

// Each call asks the host anew, and any answer other than 0 accepts the bar.
bool CIGDoc::IsLineAcceptedByHost(int handle) { return FireAcceptBar(handle) != 0; }

// A surface is sampled as a whole, a wall panel by panel. The result 0 also stands for wrong
// handles or an unusable spacing, so callers cannot tell these from a mean level of 0.
double CIGDoc::GetSectorAlturaMediaSuperficie(int sector, int target, double spacing) {
  const auto* prism = dynamic_cast<const CPrism*>(m_layers.FindEntity(sector));
  CEntity* entity = m_layers.FindEntity(target);
  // A spacing that is no length would sample without end.
  if (!prism || !entity || !std::isfinite(spacing) || spacing <= 0) return 0;
  if (dynamic_cast<CSurface*>(entity)) return prism->GetMeanLevelInside(*entity, spacing);
  if (!dynamic_cast<CWall*>(entity)) return 0;
  constexpr int kWithoutOpenings = 1;
  double weighted = 0, area = 0;
  for (int panel = 0; panel < entity->GetPartCount(); ++panel) {
    const double panelArea = entity->GetPartArea(panel);
    // Each panel counts by its area: levels 2 and 3 over areas 10 and 30 give (20 + 90) / 40 =
    // 2.75, not 2.5.
    weighted += prism->GetMeanLevelInside(*entity, spacing, panel, kWithoutOpenings) * panelArea;
    area += panelArea;
  }
  // A wall with no parts or no area gives 0 instead of a division by zero.
  return std::fabs(area) <= 1e-8 ? 0 : weighted / area;
}

short CIGDoc::ComputeSegmentInSurface(int handle, const CVector& first, const CVector& second) const {
  const CEntity* entity = m_layers.FindEntity(handle);
  return entity ? short(entity->ClassifySegment(first, second)) : 0;
}

short CIGDoc::ComputePointInSurface(int handle, const CVector& point) const {
  const CEntity* entity = m_layers.FindEntity(handle);
  return entity ? short(entity->ClassifyPoint(point)) : 0;
}

int CIGDoc::ComputeConnectedSurfaces(int handle) {
  auto* surface = dynamic_cast<CSurface*>(m_layers.FindEntity(handle));
  if (!surface) return 0;
  m_collected.RemoveAll();
  const std::vector<CSurface*> surfaces = CalculationSurfaces(m_layers);
  // Copied because a vector of CSurface pointers does not convert to the vector of CEntity
  // pointers the call takes.
  const std::vector<CEntity*> candidates(surfaces.begin(), surfaces.end());
  std::vector<CEntity*> connected;
  surface->CollectConnectedSurfaces(candidates, connected);
  for (CEntity* entity : connected) m_collected.Add(entity);
  return m_collected.GetSize();
}

// Accepts a line, or an entity or node with exactly one point; anything else is false. A line must
// lie on the edge of a calculation surface, a point on its border.
bool CIGDoc::IsEntityIntoSurfaceBorder(int handle) const {
  const CEntity* entity = m_layers.FindEntity(handle);
  // Nodes are looked up apart from the other entities, so the handle is tried there only when the
  // first search finds nothing.
  if (!entity) entity = m_layers.FindNode(handle);
  if (!entity) return false;
  const auto* line = dynamic_cast<const CLine*>(entity);
  CVector point;
  if (!line && (entity->GetPointCount() != 1 || !entity->GetPoint(0, point))) return false;
  for (const CSurface* surface : CalculationSurfaces(m_layers))
    if (line ? line->LiesOnSurfaceEdge(*surface) : surface->IsPointOnBorder(point) != 0) return true;
  return false;
}

int CIGDoc::CollectSurfaceLines(int handle) {
  const auto* surface = dynamic_cast<const CSurface*>(m_layers.FindEntity(handle));
  if (!surface) return 0;
  m_collected.RemoveAll();
  // The host is asked about every calculation line, and only the accepted ones are tested against
  // the surface.
  for (CLine* line : CalculationLines(m_layers))
    if (IsLineAcceptedByHost(line->GetHandle()) && line->LiesOnSurface(*surface)) m_collected.Add(line);
  return m_collected.GetSize();
}

// Returns 1 when the entity closes the sector: it must both meet the prism and match one of its
// faces for the orientation given. Surfaces are matched by plane and lines by their segment.
int CIGDoc::IsEntitySectorAreaCierre(int handle, int sector, int orientation) const {
  const CEntity* entity = m_layers.FindEntity(handle);
  const auto* prism = dynamic_cast<const CPrism*>(m_layers.FindEntity(sector));
  if (!entity || !prism) return 0;
  const auto closes = [&](const CEntity& surface) {
    return surface.IntersectsEntity(*prism) && prism->HasFaceOnPlaneOf(surface, orientation);
  };
  if (dynamic_cast<const CSurface*>(entity)) return closes(*entity) ? 1 : 0;
  if (dynamic_cast<const CLine*>(entity))
    return entity->IntersectsEntity(*prism) && prism->HasFaceContainingSegment(*entity, orientation) ? 1 : 0;
  if (const auto* wall = dynamic_cast<const CWall*>(entity)) {
    // One model that closes the sector is enough for the wall; null models are passed over.
    for (int i = 0; i < wall->GetSurfaceModelCount(); ++i)
      if (const CSurface* model = wall->GetSurfaceModel(i); model && closes(*model)) return 1;
  }
  return 0;
}

// The longitudinal profile of the model's scanner clouds along the selected lines: every half
// metre of each segment the nearest cloud point under the spot gives the height, and the heights
// make a vertical surface that stands on the lowest of them and of the segment's ends.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

constexpr char kProfileLabel[] = "Crear perfil longitudinal";
constexpr double kStep = 0.5, kSearchRadius = 0.5, kNullLength = 1e-8;
constexpr short kProfileColour = 30;

struct Segment {
  CVector start, end;
};

std::vector<Segment> SegmentsOf(const CLine& line) {
  std::vector<CVector> vertices;
  for (CVector point; line.GetVertex(int(vertices.size()), point);) vertices.push_back(point);
  std::vector<Segment> segments;
  for (std::size_t i = 1; i < vertices.size(); ++i) segments.push_back({vertices[i - 1], vertices[i]});
  if (vertices.size() >= 2 && line.IsClosed()) segments.push_back({vertices.back(), vertices.front()});
  return segments;
}

bool InPlan(const CBoundingCube& box, const CVector& p) {
  return p.x >= box.m_min.x && p.x <= box.m_max.x && p.y >= box.m_min.y && p.y <= box.m_max.y;
}

// The profile points of the segment: the height of the nearest cloud point within the radius of
// each sample spot.
std::vector<CVector> SampleProfile(const Segment& segment, const std::vector<CScannerPointsCloud*>& clouds) {
  const CVector along = segment.end - segment.start;
  const double length = along.Length();
  const CVector step = (length <= kNullLength ? along : along * (1 / length)) * kStep;
  const int samples = int(2 * length);
  std::vector<CVector> profile;
  for (int j = 0; j < samples; ++j) {
    const CVector spot = segment.start + step * double(j);
    double best = kSearchRadius;
    bool found = false;
    double height = 0;
    for (const CScannerPointsCloud* cloud : clouds) {
      CVector nearest;
      if (!InPlan(cloud->GetBox(), spot) || !cloud->FindNearestPointXY(spot.x, spot.y, nearest)) continue;
      const double distance = std::hypot(nearest.x - spot.x, nearest.y - spot.y);
      if (distance < best) best = distance, height = nearest.z, found = true;
    }
    if (found) profile.push_back(CVector(spot.x, spot.y, height));
  }
  return profile;
}

// The profile closed by a level edge under it: a simple polygon, as the heights follow the
// segment in plan. An end already at that level is not repeated.
std::vector<CVector> ClosedProfile(const Segment& segment, std::vector<CVector> profile) {
  double base = std::min(segment.start.z, segment.end.z);
  for (const CVector& point : profile) base = std::min(base, point.z);
  const CVector first = profile.front(), last = profile.back();
  for (const CVector& end : {last, first})
    if (end.z - base > kNullLength) profile.push_back(CVector(end.x, end.y, base));
  return profile;
}

}  // namespace

bool CIGDoc::CreateLidarProfile() {
  std::vector<CLine*> lines;
  for (CEntity* entity : SelectedEntitiesWhere([](const CEntity& e) { return dynamic_cast<const CLine*>(&e); }))
    lines.push_back(static_cast<CLine*>(entity));
  CEntsGroup found;
  m_layers.CollectEntitiesOfClass(found, RUNTIME_CLASS(CScannerPointsCloud));
  std::vector<CScannerPointsCloud*> clouds;
  for (CEntity* entity : found.Entities())
    if (auto* cloud = dynamic_cast<CScannerPointsCloud*>(entity)) clouds.push_back(cloud);
  if (lines.empty() || clouds.empty()) return false;
  CString previousName;
  CTool* moveTool = AnnounceOperation(kProfileLabel, previousName);
  if (!moveTool) return false;
  int made = 0;
  for (const CLine* line : lines)
    for (const Segment& segment : SegmentsOf(*line)) {
      std::vector<CVector> profile = SampleProfile(segment, clouds);
      if (profile.size() < 2) continue;
      auto surface = std::make_unique<CSurface>(ClosedProfile(segment, std::move(profile)));
      surface->SetColor(kProfileColour);
      surface->AddFlags(entity_flags::kHighlightEdges);
      if (!RegisterNewEntity(surface.get(), m_layers.GetCurrentLayer(), false)) continue;
      surface.release();
      ++made;
    }
  if (made > 0) {
    UpdateAllViews(nullptr);
    SetModifiedFlag();
  }
  EndOperation(moveTool, previousName, made > 0);
  return true;
}

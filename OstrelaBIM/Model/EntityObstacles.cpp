// The entity as a solar obstacle: its outline seen from an observation point, in azimuth and
// elevation, for the sky chart and the obstacle XML.
#include <GL/gl.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Model/EntityQueries.h"
#include "OstrelaBIM/Model/OpenDWG.h"
#include "OstrelaBIM/Model/SunChartValues.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "Platform/Gdi/DC.h"

namespace {

constexpr double kObstacleAngle = 89.0;
constexpr double kSeamLength = 1000.0;
constexpr double kCrossingDeterminant = 0.001;
// The chart's obstacles stay see-through over its curves.
constexpr GLubyte kSilhouetteAlpha = 50;
// Obstacle outlines in a drawing of the chart: orange, as on screen, on a layer of their own.
constexpr short kDrawnObstacleColour = 30;
constexpr const char* kDrawnObstaclesLayer = "Obstaculos";

// The drawing of the chart being written, which takes the obstacles' outlines instead of GL.
struct ChartDrawing {
  bim::COpenDWG* writer = nullptr;
  int outlines = 0;
};
ChartDrawing& CurrentChartDrawing() {
  static ChartDrawing drawing;
  return drawing;
}

double Degrees(double radians) { return radians * 180.0 / kPi; }

double Wrapped(double azimuth) {
  if (azimuth < -180 - kEpsilon) return azimuth + 360;
  if (azimuth > 180 + kEpsilon) return azimuth - 360;
  return azimuth;
}

// The plan segments a -> b and c -> d cross (both parameters within [0, 1]).
bool CrossesInPlan(const CVector& a, const CVector& b, const CVector& c, const CVector& d) {
  const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
  const double det = rx * sy - ry * sx;
  if (std::fabs(det) <= kCrossingDeterminant) return false;
  const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / det;
  const double u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / det;
  return IsWithinRange(t, 0, 1, kEpsilon) && IsWithinRange(u, 0, 1, kEpsilon);
}

// Replaces a ring held by the entity with its densified copy; the new count.
int Densify(std::unique_ptr<CVector[]>& ring, int count, bool closed, double maximum) {
  CVector* points = ring.release();
  const int densified = DensifyPolyline(points, count, closed, maximum);
  ring.reset(points);
  return densified;
}

}  // namespace

int CEntity::IsObstacleFrom(const CVector& observer, const CVector& direction, double minimumDistance,
                            const CVector* points, int count) const {
  if (count <= 0) return 0;
  const double directionLength = direction.Length();
  int counted = 0;
  double nearest = DBL_MAX;
  for (int i = 0; i < count; ++i) {
    CVector horizontal = points[i] - observer;
    horizontal.z = 0;
    if (horizontal.Length() > kEpsilon) horizontal.Normalize();
    const double lengths = horizontal.Length() * directionLength;
    // A point straight above or below the observer has no heading: square to every direction.
    const double cosine = lengths > kEpsilon ? horizontal.Dot(direction) / lengths : 0.0;
    const double angle = cosine > 1 ? 0.0 : cosine < -1 ? 180.0 : Degrees(std::acos(cosine));
    if (angle >= kObstacleAngle || IsWithin(angle, kObstacleAngle, kEpsilon)) continue;
    ++counted;
    nearest = std::min(nearest, observer.Distance(points[i]));
  }
  return counted >= 2 && nearest > minimumDistance && !IsWithin(nearest, minimumDistance, kEpsilon) ? 1 : 0;
}

int CEntity::DensifyRenderArrays(double maximumLength) {
  const bool closed = IsClosed();
  int count = Densify(m_baseOutline, m_renderPointCount, closed, maximumLength);
  if (m_topOutline) count = std::min(count, Densify(m_topOutline, m_renderPointCount, closed, maximumLength));
  m_renderPointCount = count;
  return count;
}

int OffsetAzimuths(int count, const double* offsets, double factor, CVector* out, const CVector* in) {
  for (int i = 0; i < count; ++i) {
    double x = offsets[i] * factor + in[i].x;
    if (x < -180 - kEpsilon) x = -180;
    else if (x > 180 + kEpsilon) x = 180;
    out[i] = CVector(x, in[i].y, in[i].z);
    out[i].w = 1;
  }
  return 1;
}

int ProjectOutlineAsObstacle(ObstacleCallback callback, void* context, CEntity* entity, const CVector& observer,
                             double latitude, double northAngle, const CVector* points, int count) {
  if (count < 0) return 0;
  std::vector<CVector> projected(points, points + count);
  for (CVector& p : projected) {
    p.SetHeadingAndSlope(observer, latitude, northAngle);
    p.x = Wrapped(p.x);
  }
  // The seam of the chart lies behind the observer: the plan ray from the observer towards it.
  const double alpha = northAngle * kPi / 180;
  const double sign = latitude < 0 ? -1 : 1;
  const CVector seamEnd(observer.x - sign * kSeamLength * std::sin(alpha),
                        observer.y + sign * kSeamLength * std::cos(alpha), observer.z);
  std::vector<double> offsets(std::size_t(count), 0.0);
  int crossings = 0;
  bool across = false;
  double shift = 0;
  for (int k = 1; k <= count && count > 1; ++k) {
    const int from = k - 1, to = k % count;
    if (CrossesInPlan(observer, seamEnd, points[from], points[to])) {
      if (crossings++ == 0) shift = projected[std::size_t(from)].x > kEpsilon ? 360 : -360;
      across = !across;
    }
    if (across) offsets[std::size_t(to)] = shift;
  }
  const auto send = [&](std::vector<CVector>& outline) {
    int n = count;
    if (callback) callback(context, entity, outline.data(), &n);
  };
  if (crossings < 2) {
    send(projected);
    return 1;
  }
  std::vector<CVector> shifted(projected.size());
  OffsetAzimuths(count, offsets.data(), 1.0, shifted.data(), projected.data());
  send(shifted);
  for (double& offset : offsets) offset -= shift;
  OffsetAzimuths(count, offsets.data(), 1.0, shifted.data(), projected.data());
  send(shifted);
  return 1;
}

int CEntity::ProjectContourAsObstacle(const ObstacleView& view, int) {
  int count = BuildContour();
  if (count < 3 || !m_contour ||
      !IsObstacleFrom(view.observer, view.direction, view.minimumDistance, m_contour.get(), count)) {
    FreeContour();
    return 0;
  }
  if (view.maximumLength > kEpsilon) count = m_contourPointCount = Densify(m_contour, count, true, view.maximumLength);
  ProjectOutlineAsObstacle(view.callback, view.context, this, view.observer, view.latitude, view.northAngle,
                           m_contour.get(), count);
  FreeContour();
  return 1;
}

namespace {

// The render rings' count once divided to the view's length; 0 when they are no obstacle from it.
int PrepareRings(CEntity& entity, const ObstacleView& view, int count) {
  const CVector* base = entity.GetBaseOutline();
  if (count < 2 || !base || !entity.IsObstacleFrom(view.observer, view.direction, view.minimumDistance, base, count))
    return 0;
  return view.maximumLength > kEpsilon ? entity.DensifyRenderArrays(view.maximumLength) : count;
}

// The side quads of an extrusion, each as a 4-point outline.
void ProjectSides(CEntity* entity, const ObstacleView& view, const CVector* base, const CVector* top, int count,
                  int sides) {
  for (int i = 0; i < sides; ++i) {
    const int j = (i + 1) % count;
    const CVector quad[4] = {base[i], base[j], top[j], top[i]};
    ProjectOutlineAsObstacle(view.callback, view.context, entity, view.observer, view.latitude, view.northAngle, quad,
                             4);
  }
}

}  // namespace

int CEntity::ProjectAsObstacle(const ObstacleView& view, int) {
  const int count = PrepareRings(*this, view, BuildRenderArrays());
  if (count == 0) return 0;
  ProjectOutlineAsObstacle(view.callback, view.context, this, view.observer, view.latitude, view.northAngle,
                           m_baseOutline.get(), count);
  if (HasTopOutline() && m_topOutline) {
    ProjectOutlineAsObstacle(view.callback, view.context, this, view.observer, view.latitude, view.northAngle,
                             m_topOutline.get(), count);
    ProjectSides(this, view, m_baseOutline.get(), m_topOutline.get(), count, IsClosed() || IsWall() ? count : count - 1);
  }
  return 1;
}

// The count comes from the contour, which fills the rings of the kinds that use it.
int CEntity::ProjectAsObstacleEx(const ObstacleView& view, int) {
  const int count = PrepareRings(*this, view, BuildContour());
  if (count == 0) return 0;
  if (HasTopOutline() && m_topOutline)
    ProjectSides(this, view, m_baseOutline.get(), m_topOutline.get(), count, IsClosed() ? count : count - 1);
  return 1;
}

int IgnoreObstacle(void*, CEntity*, CVector*, int*) { return 1; }

void ProjectObstaclesThrough(CEntity& entity, const ObstacleView* const* views, int count, ObstacleCallback callback) {
  for (int i = 0; i < count; ++i) {
    if (!views[i]) continue;
    ObstacleView view = *views[i];
    view.callback = callback;
    entity.ProjectAsObstacle(view, 0);
  }
}

void ProjectObstaclesThroughOwnCallbacks(CEntity& entity, const ObstacleView* const* views, int count) {
  for (int i = 0; i < count; ++i)
    if (views[i]) entity.ProjectAsObstacle(*views[i], 0);
}

int DrawObstaclePolygon(void*, CEntity*, CVector* points, int* count) {
  const int n = count ? *count : 0;
  const CVector up(0, 0, 1);
  if (ChartDrawing& drawing = CurrentChartDrawing(); drawing.writer) {
    if (n < 3) return 0;
    drawing.writer->AddPolyline(std::vector<CVector>(points, points + n), true, true, kDrawnObstacleColour,
                                kDrawnObstaclesLayer);
    ++drawing.outlines;
  } else if (n == 3 || n == 4) {
    glNormal3d(0, 0, 1);
    for (int index : {0, 1, 2}) glVertex3dv(&points[index].x);
    if (n == 4)
      for (int index : {0, 2, 3}) glVertex3dv(&points[index].x);
  } else if (n > 4) {
    CCollectTarget& target = CollectTarget();
    const CCollectTarget kept = target;
    target.sink = nullptr;
    target.suppress = false;
    target.light = nullptr;
    TessellateCollected(points, n, up, true);
    target = kept;
  }
  return 0;
}

int ProjectFaceAsObstacle(const ObstacleView& view, CEntity* entity, const CVector* corners, int count) {
  std::unique_ptr<CVector[]> face(new CVector[std::size_t(count)]);
  std::copy_n(corners, count, face.get());
  if (view.maximumLength > kEpsilon) count = Densify(face, count, true, view.maximumLength);
  return ProjectOutlineAsObstacle(view.callback, view.context, entity, view.observer, view.latitude, view.northAngle,
                                  face.get(), count);
}

namespace {

// One view of the entity from each of the chart's points.
std::vector<ObstacleView> ChartViews(const SunChartValues& chart) {
  std::vector<ObstacleView> views(chart.points.size());
  for (std::size_t i = 0; i < views.size(); ++i) {
    ObstacleView& view = views[i];
    view.observer = chart.points[i];
    view.direction = chart.direction;
    view.maximumLength = chart.maximumLength;
    view.minimumDistance = chart.minimumDistance;
    view.latitude = chart.latitude;
    view.northAngle = chart.northAngle;
    view.options = chart.options;
  }
  return views;
}

// The kind's obstacle drawing from the chart's points; the rings it builds are a cache of the
// entity's geometry, which stays as it was.
void DrawFromChartPoints(const CEntity& entity, const SunChartValues& chart) {
  const std::vector<ObstacleView> views = ChartViews(chart);
  std::vector<const ObstacleView*> list;
  for (const ObstacleView& view : views) list.push_back(&view);
  const_cast<CEntity&>(entity).DrawObstacles(list.data(), int(list.size()));
}

}  // namespace

void CEntity::DrawSunChartSilhouette(const SunChartValues& chart, COLORREF colour) const {
  if (colour != CLR_INVALID) glColor4ub(GetRValue(colour), GetGValue(colour), GetBValue(colour), kSilhouetteAlpha);
  DrawFromChartPoints(*this, chart);
}

namespace {

// The chart's drawing for one entity, put back as it was when the entity is done.
class CChartDrawingScope {
 public:
  explicit CChartDrawingScope(bim::COpenDWG& writer) : m_kept(CurrentChartDrawing()) {
    CurrentChartDrawing() = ChartDrawing{&writer, 0};
  }
  ~CChartDrawingScope() { CurrentChartDrawing() = m_kept; }
  CChartDrawingScope(const CChartDrawingScope&) = delete;
  CChartDrawingScope& operator=(const CChartDrawingScope&) = delete;
  int Outlines() const { return CurrentChartDrawing().outlines; }

 private:
  ChartDrawing m_kept;
};

}  // namespace

int CEntity::WriteSunChartToDrawing(bim::COpenDWG& writer, const SunChartValues& chart) const {
  const CChartDrawingScope drawing(writer);
  DrawFromChartPoints(*this, chart);
  return drawing.Outlines() > 0 ? 1 : 0;
}

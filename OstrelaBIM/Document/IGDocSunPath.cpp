// Sun-path diagrams: the chart of a point through the site's drawing output, the obstacles seen
// from the point as XML, and the live chart a pane draws for the selection.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Exchange/DrawingWriters.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/Model/EntityQueries.h"
#include "OstrelaBIM/Model/SunChartValues.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaXML/OstrelaXML.h"
#include "Platform/Drawing/DxfReader.h"

namespace {

constexpr DWORD kWritersOption = 0x20;
constexpr int kWritersOptionValue = 8;
constexpr DWORD kChartObstacles = 14;
constexpr DWORD kPerspectivePane = 0x400;
// The live chart's outlines are divided to this length; it stands this big where nothing sets it.
constexpr double kChartSegmentLength = 0.15;
constexpr double kChartSize = 0.5;
constexpr char kDiagramVersion[] = "1.7.5.5";

int WritersOption(DWORD options) { return (options & kWritersOption) ? kWritersOptionValue : 0; }

CVector PointAt(const double* p) { return CVector(p[0], p[1], p[2]); }

std::vector<const CEntity*> AsConst(const std::vector<CEntity*>& entities) {
  return std::vector<const CEntity*>(entities.begin(), entities.end());
}

// The plan facing of an entity the chart is placed on: doors and windows, walls of one panel and
// surfaces that do not face up add their own; none for the others.
bool AddsFacing(const CEntity& entity) {
  if (entity.IsWallOpening()) return true;
  if (const auto* wall = dynamic_cast<const CWall*>(&entity)) return wall->IsSinglePanel();
  if (!entity.IsSurface()) return false;
  CVector normal;
  return !entity.GetNormal(0, normal) || !normal.IsEqual(CVector(0, 0, 1), kEpsilon);
}

// The panel face a block reference carries; false for any other entity or a reference without one.
bool PanelFaceOf(const CEntity& entity, CBlockRef::CPanelFace& face) {
  const auto* reference = entity.IsBlockRef() ? dynamic_cast<const CBlockRef*>(&entity) : nullptr;
  return reference && reference->GetPanelFace(face) && !face.bottom.empty();
}

CVector PanelCentre(const CBlockRef::CPanelFace& face) {
  CVector sum(0, 0, 0);
  for (const auto* level : {&face.bottom, &face.top})
    for (const CVector& vertex : *level) sum = sum + vertex;
  return sum / double(2 * face.bottom.size());
}

// The chart over a panel spans most of its diagonal.
double PanelChartSize(const CBlockRef::CPanelFace& face) {
  if (face.bottom.size() == 4) return 0.6 * face.bottom[0].Distance(face.bottom[2]);
  return face.area > 0 ? std::sqrt(face.area) : kChartSize;
}

CVector PanelFacing(const CBlockRef::CPanelFace& face) {
  CVector facing = GetPointsNormal(face.bottom.data(), int(face.bottom.size()));
  CIGDoc::GetHorizontalFacing(facing);
  return facing;
}

}  // namespace

void CIGDoc::GetHorizontalFacing(CVector& vector) {
  if (vector.z < 0 && !IsNearZero(vector.z)) vector = vector.Negated();
  vector.z = 0;
  vector.w = 1;
  if (!IsNearZero(std::hypot(vector.x, vector.y))) vector.Normalize();
}

bool CIGDoc::CreateSunPathDiagram(const CString& path, short, int, double latitude, double north, const double* point,
                                  const double* second, double c, double d, DWORD options) {
  if (!point || !second) return false;
  if (kv::drawing::IsDwgPath(path.GetString())) {
    SayDwgNotWritten();
    return false;
  }
  // The chart goes to the path's drawing file; without a path the obstacles still hear of it.
  std::unique_ptr<bim::COpenDWG> writer =
      path.IsEmpty() ? std::make_unique<bim::COpenDWG>() : CreateDrawingWriter(path, kFirstDxfType);
  std::vector<CEntity*> obstacles;
  CollectObstacleEntities(options, obstacles);
  CWorldLocation site;
  site.m_latitude = latitude;
  site.m_northAngle = north * 180.0 / kPi;
  // The second point and the two values mean to the obstacles what they do in the XML diagram.
  SunChartValues chart;
  chart.points = {PointAt(point)};
  chart.direction = PointAt(second);
  chart.maximumLength = c;
  chart.minimumDistance = d;
  chart.options = WritersOption(options);
  return site.WriteSunPathToDrawing(*writer, chart, AsConst(obstacles), nullptr) != 0 &&
         (path.IsEmpty() || writer->Save());
}

bool CIGDoc::WriteToXMLSunPathDiagram(const CString& path, double latitude, double north, const double* point,
                                      const double* second, double c, double d, DWORD options) {
  if (!point || !second || path.IsEmpty()) return false;
  std::vector<CEntity*> obstacles;
  CollectObstacleEntities(options, obstacles);
  if (obstacles.empty() || !xmlNewDocument()) return false;
  const DWORD root = xmlAppendChildNode(0, "SunPathDiagram");
  xmlAppendTextAttribute(root, "Version", kDiagramVersion);
  DWORD table = xmlAppendChildNode(root, "ObstaclesTable");
  xmlAppendIntAttribute(table, "Count", int(obstacles.size()));
  ObstacleView view;
  view.callback = WriteObstacleXML;
  view.context = &table;
  view.observer = PointAt(point);
  view.direction = PointAt(second);
  view.maximumLength = c;
  view.minimumDistance = d;
  view.latitude = latitude;
  view.northAngle = north;
  view.options = WritersOption(options);
  const ObstacleView* views[] = {&view};
  for (CEntity* obstacle : obstacles) obstacle->ProjectObstacles(views, 1);
  // The document is written beside the path and renamed over it.
  return xmlSaveDocument(path) != 0;
}

void CIGDoc::DrawSelectionSunPathChart(CIGView& view) {
  const CIGPane* pane = view.Pane();
  if (!pane) return;
  std::vector<CEntity*> obstacles;
  CollectObstacleEntities(kChartObstacles, obstacles);
  CVector centre = pane->m_target, direction;
  GetWorldLocation().GetEquatorDirection(direction);
  double size = kChartSize;
  bool arrow = !(pane->GetFlags() & kPerspectivePane);
  if (!m_selection.IsEmpty()) {
    arrow = true;
    std::vector<CEntity*> selected;
    for (int handle : m_selection.GetSelectionOrder())
      if (CEntity* entity = m_layers.FindEntity(handle)) selected.push_back(entity);
    const auto leaveObstacles = [&](const CEntity* entity) {
      obstacles.erase(std::remove(obstacles.begin(), obstacles.end(), entity), obstacles.end());
    };
    CBlockRef::CPanelFace panel;
    if (selected.size() == 1 && PanelFaceOf(*selected.front(), panel)) {
      // The chart stands on the panel and faces where it does.
      leaveObstacles(selected.front());
      centre = PanelCentre(panel);
      size = PanelChartSize(panel);
      direction = PanelFacing(panel);
    } else {
      CBoundingCube box;
      if (m_selection.GetBoundingCube(box)) centre = box.GetCenter();
      if (selected.size() == 1) selected.front()->GetCenterPoint(centre);
      CVector sum(0, 0, 0);
      int facings = 0;
      for (CEntity* entity : selected) {
        leaveObstacles(entity);
        CVector normal;
        if (auto* prism = dynamic_cast<CPrism*>(entity)) {
          direction = prism->GetNormalRef();
          GetHorizontalFacing(direction);
        } else if (AddsFacing(*entity) && entity->GetNormal(0, normal)) {
          GetHorizontalFacing(normal);
          sum = sum + normal;
          ++facings;
        } else if (PanelFaceOf(*entity, panel)) {
          sum = sum + PanelFacing(panel);
          ++facings;
        }
      }
      if (facings > 0) {
        direction = sum / double(facings);
        if (!IsNearZero(direction.Length())) direction.Normalize();
      }
    }
  }
  if (IsNearZero(direction.x) && IsNearZero(direction.y)) GetWorldLocation().GetEquatorDirection(direction);
  // Obstacles nearer than the chart's size are what it stands on.
  SunChartValues chart;
  chart.points = {centre};
  chart.direction = direction;
  chart.maximumLength = kChartSegmentLength;
  chart.minimumDistance = size;
  GetWorldLocation().DrawSunPathChart(chart, AsConst(obstacles), nullptr, arrow);
}

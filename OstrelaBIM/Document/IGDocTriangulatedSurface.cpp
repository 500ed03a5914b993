// Command "Superficie por triangulación": a point cloud, which triangulates itself, of the selected
// entities' vertices or of random points, in a colour of its own.
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "OstrelaBIM/Commands/res/CommandStrings.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Geometry/Random15.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr UINT kCommand = 33903;
constexpr int kTriangulationTool = 82;
constexpr char kAskSelected[] =
    "¿ Desea crear una superficie por triangularización de los puntos de las entidades seleccionadas ?";
constexpr char kAskRandom[] = "¿ Desea crear una superficie por triangularización de puntos aleatorios ?";
// The random surface: 600 points over a square of 100 x 100, up to 0.75 high.
constexpr int kRandomPoints = 600;
constexpr double kRandomHalfSide = 50, kRandomHeight = 0.75;
// Colour 10 k + 1 for k from 1 to 23.
constexpr int kColourSteps = 23;
// Points closer than this in every coordinate are one.
constexpr double kSamePoint = 1e-8;

// Points kept once each: a point within the tolerance of a kept one in every coordinate is
// dropped. Cells of the tolerance's size, so a match lies in a cell next to the point's.
class DistinctPoints {
 public:
  void Add(const CVector& point) {
    const Cell cell = CellOf(point);
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy)
        for (std::int64_t dz = -1; dz <= 1; ++dz) {
          const auto [first, last] = m_cells.equal_range(Key({cell.x + dx, cell.y + dy, cell.z + dz}));
          for (auto it = first; it != last; ++it)
            if (Same(m_points[it->second], point)) return;
        }
    m_cells.emplace(Key(cell), m_points.size());
    m_points.push_back(point);
  }
  std::vector<CVector>& Points() { return m_points; }

 private:
  struct Cell {
    std::int64_t x, y, z;
  };
  static Cell CellOf(const CVector& p) {
    const auto at = [](double v) { return std::int64_t(std::floor(v / kSamePoint)); };
    return {at(p.x), at(p.y), at(p.z)};
  }
  static std::uint64_t Key(const Cell& c) {
    return std::uint64_t(c.x) * 73856093u ^ std::uint64_t(c.y) * 19349663u ^ std::uint64_t(c.z) * 83492791u;
  }
  static bool Same(const CVector& a, const CVector& b) {
    return std::fabs(a.x - b.x) <= kSamePoint && std::fabs(a.y - b.y) <= kSamePoint &&
           std::fabs(a.z - b.z) <= kSamePoint;
  }

  std::unordered_multimap<std::uint64_t, std::size_t> m_cells;
  std::vector<CVector> m_points;
};

bool UserAgrees(const char* question) { return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES; }

// The command's name, without the tooltip after the line break.
CString CommandName() {
  CString text = CommandString(kCommand);
  const int end = text.Find('\n');
  return end < 0 ? text : text.Left(end);
}

}  // namespace

CPointsCloud* CIGDoc::CreateTriangulatedSurface() {
  std::vector<CVector> points;
  if (!m_selection.IsEmpty()) {
    if (!UserAgrees(kAskSelected)) return nullptr;
    DistinctPoints distinct;
    m_selection.VisitEntities([&](const CEntity* entity) {
      CVector vertex;
      for (int i = 0; entity->GetVertex(i, vertex); ++i) distinct.Add(vertex);
      return true;
    });
    points = std::move(distinct.Points());
  } else {
    if (!UserAgrees(kAskRandom)) return nullptr;
    for (int i = 0; i < kRandomPoints; ++i) {
      const double x = -kRandomHalfSide + 2 * kRandomHalfSide * RandomUnit15();
      const double y = -kRandomHalfSide + 2 * kRandomHalfSide * RandomUnit15();
      points.emplace_back(x, y, kRandomHeight * RandomUnit15());
    }
  }
  CTool* tool = GetTool(kTriangulationTool);
  if (points.empty() || !tool) return nullptr;

  const CString toolName = tool->GetName();
  tool->SetName(CommandName());
  AnnounceTool(kTriangulationTool);
  std::vector<CVector*> owned;
  owned.reserve(points.size());
  for (const CVector& p : points) owned.push_back(new CVector(p));
  auto* cloud = new CPointsCloud(owned, 0);
  const short colour = m_newEntityColour;
  m_newEntityColour = short(10 * (1 + Random15() % kColourSteps) + 1);
  const int handle = AddEntity(cloud, false, nullptr, 0);
  m_newEntityColour = colour;
  if (!handle) {
    delete cloud;
    cloud = nullptr;
  }
  UpdateAllViews(nullptr);
  ReportToolDone(kTriangulationTool);
  tool->SetName(toolName);
  return cloud;
}

// The rubber band of a tool that drags one vertex of a surface: a half-transparent copy drawn with
// the vertex moved onto the plane (a triangle's plane follows the vertex), and a dotted line from
// where the cursor is to where the vertex lands.
#include <cstdint>
#include <vector>

#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

constexpr std::uint16_t kLandingPattern = 0xCCCC;
constexpr std::uint8_t kLandingGrey[3] = {0xC0, 0xC0, 0xC0};
constexpr BYTE kPreviewTransparency = 50;

}  // namespace

bool CSurface::DrawVertexDragPreview(const CVector& vertex, const CVector& target, CVector& out, DWORD viewOptions) {
  UpdateVerticesWithHoles(nullptr);
  CVector landing;
  ProjectToPlane(landing, target);
  if (!landing.IsEqual(target, kEpsilon)) DrawStippledLine(landing, target, kLandingPattern, kLandingGrey);
  const CVector local = ToLocal(landing);
  const auto drawMoved = [&](const auto& move) {
    CSurface copy;
    copy.Copy(*this);
    copy.SetTransparency(kPreviewTransparency);
    move(copy);
    copy.Draw(viewOptions, nullptr);
    out = landing;
    return true;
  };
  for (int i = 0; i < m_nPoints; ++i) {
    if (!m_contour[std::size_t(i)].IsEqual(vertex, kEpsilon)) continue;
    return drawMoved([&](CSurface& copy) {
      if (m_nPoints == 3) {
        // The plane of the three corners, one of them moved.
        std::vector<CVector> corners(m_contour.get(), m_contour.get() + 3);
        corners[std::size_t(i)] = landing;
        copy.UpdateContour(corners.data(), 3);
      } else {
        copy.m_pPoints[2 * i] = local.x;
        copy.m_pPoints[2 * i + 1] = local.y;
      }
    });
  }
  for (std::size_t h = 0; h < m_aShafts.size(); ++h) {
    const CShaft& shaft = *m_aShafts[h];
    for (int i = 0; i < shaft.GetCount(); ++i) {
      if (!shaft.GetPlanePoints()[i].IsEqual(vertex, kEpsilon)) continue;
      return drawMoved([&](CSurface& copy) {
        std::vector<double> points(shaft.GetPoints(), shaft.GetPoints() + 2 * shaft.GetCount());
        points[2 * std::size_t(i)] = local.x;
        points[2 * std::size_t(i) + 1] = local.y;
        copy.m_aShafts[h]->SetPoints(points.data(), shaft.GetCount());
      });
    }
  }
  return false;
}

void CSurface::DrawWithPointMoved(const CVector& point, const CVector& target, int, int options) const {
  CVector landing;
  // The flat render points are derived data, refilled before each use.
  const_cast<CSurface&>(*this).DrawVertexDragPreview(point, target, landing, DWORD(options));
}

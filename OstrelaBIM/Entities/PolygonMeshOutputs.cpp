// The mesh handed to the outputs other than SketchUp: KML polygons, the hidden-line projection and
// its grid on a 2D device context.
#include <vector>

#include "OstrelaBIM/Entities/FacetWalk.h"
#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Render/Primitives/ProjectedOutput.h"

namespace {
constexpr int kFaceStyle = 2, kTransparentFaceStyle = 6;
}

// A null m leaves the corners as GetQuads gives them.
std::vector<std::array<CVector, 4>> CPolygonMesh::GetQuadsUnder(const CMat4x4* m) const {
  std::vector<std::array<CVector, 4>> quads = GetQuads();
  if (m)
    for (auto& quad : quads)
      for (CVector& corner : quad) corner = corner * *m;
  return quads;
}

int CPolygonMesh::WriteKML(CKmlWriter& file, const CMat4x4* m) const {
  const short colour = facets::ResolvedColour(*this);
  for (const auto& quad : GetQuadsUnder(m)) WriteKMLOutline(file, quad.data(), nullptr, 4, colour, true, true, true);
  return 1;
}

// The colour comes from the same call as in WriteKML; resolving it another way here would register
// a style for a different colour.
void CPolygonMesh::CollectKMLStyles(CKmlStyles& styles) const {
  AddStyleKey(facets::ResolvedColour(*this), IsTransparent() ? kTransparentFaceStyle : kFaceStyle, styles);
}

int CPolygonMesh::AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD) const {
  const short colour = facets::ResolvedColour(*this);
  const int transparent = IsTransparent() ? 1 : 0;
  // The normal is taken from corners already moved by m, so it follows a rotation or mirroring
  // without a transform of its own.
  for (const auto& quad : GetQuadsUnder(m))
    projector.AddPolygon(m_handle, quad.data(), 4, GetPointsNormal(quad.data(), 4), colour, transparent);
  return 1;
}

void CPolygonMesh::DrawToDC(CDC* dc, int, const CMat4x4* m) const {
  // Moved once in a copy, since each vertex serves both a row line and a column line.
  std::vector<CVector> points = m_vertices;
  if (m)
    for (CVector& p : points) p = p * *m;
  std::vector<CVector> line;
  for (int r = 0; r < m_rows; ++r) {
    // Vertices lie row after row: with 4 columns, row 2 takes indices 8 to 11.
    line.assign(points.begin() + ptrdiff_t(r) * m_columns, points.begin() + ptrdiff_t(r + 1) * m_columns);
    DrawProjectedPolylineOnDC(*dc, line.data(), m_columns, char(m_closedN));
  }
  for (int c = 0; c < m_columns; ++c) {
    line.clear();
    // A column steps by m_columns: with 4 columns, column 1 takes 1, 5, 9. These lines run along
    // M, hence m_closedM where the rows pass m_closedN.
    for (int r = 0; r < m_rows; ++r) line.push_back(points[size_t(r) * m_columns + c]);
    DrawProjectedPolylineOnDC(*dc, line.data(), m_rows, char(m_closedM));
  }
}

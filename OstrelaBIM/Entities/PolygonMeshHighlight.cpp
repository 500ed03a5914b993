// The mesh shown highlighted: its strips or its grid lines in its two highlight colours.
#include <GL/gl.h>

#include <optional>

#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Model/EntitySet.h"

namespace {

constexpr int kSolidAlpha = 200;  // the entity's transparency, when it is transparent

// The cross product turned by the sign, unit unless null.
CVector Candidate(const CVector& u, const CVector& v, int sign) {
  CVector n = u.CrossProduct(v) * double(sign);
  // A product too short to have a direction stays unscaled, which lets IsNull recognise it and the
  // next neighbour be tried.
  if (!IsNearZero(n.Length())) n.Normalize();
  return n;
}

bool IsNull(const CVector& v) { return IsNearZero(v.x) && IsNearZero(v.y) && IsNearZero(v.z); }

}  // namespace

void CPolygonMesh::EmitStripPair(const CVector* points, int columnA, int rowA, int columnB, int rowB,
                                 int sign) const {
  const auto at = [&](int row, int column) -> const CVector& { return points[size_t(row) * m_columns + column]; };
  // The row before or after, wrapping only when closed along M.
  const auto row = [&](int r) -> std::optional<int> {
    // With 4 rows closed along M, row -1 becomes 3 and row 4 becomes 0; on an open mesh both are
    // absent.
    if (r >= 0 && r < m_rows) return r;
    if (!m_closedM) return std::nullopt;
    return (r + m_rows) % m_rows;
  };
  const CVector& a = at(rowA, columnA);
  const CVector& b = at(rowB, columnB);
  // When the two points coincide no normal is sent, and the one from the previous pair stays in
  // force.
  if (!a.IsEqual(b, kEpsilon)) {
    CVector normal(0, 0, 0);
    const auto consider = [&](std::optional<int> r, int column, auto cross) {
      // The first usable normal wins; an absent row or a null product passes the turn to the next
      // call.
      if (!IsNull(normal) || !r) return;
      normal = cross(at(*r, column));
    };
    // The operands are ordered so that all four neighbours give the same side. With a = (0,0), b =
    // (1,0) and rows rising in y, each product points to +z for sign 1; swapping operands in one
    // of them would flip the shading there.
    consider(row(rowB - 1), columnB, [&](const CVector& f) { return Candidate(b - f, a - b, sign); });
    consider(row(rowA - 1), columnA, [&](const CVector& d) { return Candidate(a - b, d - a, sign); });
    consider(row(rowB + 1), columnB, [&](const CVector& e) { return Candidate(b - a, e - b, sign); });
    consider(row(rowA + 1), columnA, [&](const CVector& c) { return Candidate(a - c, b - a, sign); });
    glNormal3dv(&normal.x);
  }
  glVertex3dv(&a.x);
  glVertex3dv(&b.x);
}

void CPolygonMesh::DrawShadedStrips(const CVector* points) const {
  glPushAttrib(GL_LIGHTING_BIT);
  glShadeModel(GL_SMOOTH);
  const int columns = m_closedN ? m_columns : m_columns - 1;
  // A closed mesh visits row 0 again at the end to join the last row to the first.
  const int rows = m_closedM ? m_rows + 1 : m_rows;
  for (int c = 0; c < columns; ++c) {
    const int next = (c + 1) % m_columns;
    // The strip is drawn twice, the second time with rows backwards and normals negated, so
    // winding and normal turn over together and the rear face is lit too.
    for (const int sign : {1, -1}) {
      glBegin(GL_TRIANGLE_STRIP);
      for (int k = 0; k < rows; ++k) {
        // With 3 rows the passes go 0, 1, 2 and then 2, 1, 0.
        const int j = sign > 0 ? k : rows - 1 - k;
        // The colour depends on j, not k, so both faces show the same colour at a row.
        ApplyColor(j % 2 ? m_highlightColor1 : m_highlightColor2, kSolidAlpha);
        EmitStripPair(points, c, j % m_rows, next, j % m_rows, sign);
      }
      glEnd();
    }
  }
  glPopAttrib();
}

void CPolygonMesh::DrawHighlightedGridLines(const CVector* points) const {
  glPushAttrib(GL_LINE_BIT | GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
  glLineWidth(2);
  // Smooth shading blends the two vertex colours along each segment; flat shading would give each
  // segment a single colour.
  glShadeModel(GL_SMOOTH);
  glDisable(GL_LIGHTING);
  const auto line = [&](int count, bool loop, auto point) {
    // A loop draws the closing segment itself, so the first point is not repeated.
    glBegin(loop ? GL_LINE_LOOP : GL_LINE_STRIP);
    for (int i = 0; i < count; ++i) {
      if (m_owner) m_owner->SetGLColor(i % 2 ? m_highlightColor1 : m_highlightColor2);
      glVertex3dv(&point(i).x);
    }
    glEnd();
  };
  // A grid of 3 rows by 4 columns gives 3 lines of 4 points here, then 4 lines of 3 points from
  // the columns.
  for (int r = 0; r < m_rows; ++r)
    line(m_columns, m_closedN != 0, [&](int i) -> const CVector& { return points[size_t(r) * m_columns + i]; });
  for (int c = 0; c < m_columns; ++c)
    line(m_rows, m_closedM != 0, [&](int i) -> const CVector& { return points[size_t(i) * m_columns + c]; });
  glPopAttrib();
}

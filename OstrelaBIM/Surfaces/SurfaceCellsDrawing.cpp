// Drawing a waffle slab's coffers: outlines on the plane, boxes between the levels, the holes they
// make in the slab's lower face and their faces for the hidden-line output.
#include <GL/glu.h>

#include "OstrelaBIM/Render/Primitives/GradientPrimitives.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Render/Primitives/SolidPrimitives.h"
#include "OstrelaBIM/Surfaces/SurfaceCells.h"
#include "OstrelaBIM/Surfaces/SurfaceGlHelpers.h"

namespace {

// Draws and exports the coffers of a waffle slab from point arrays that must already be built. The
// table's methods loop over the cells and hand down the hollow setting; each cell draws either
// flat outlines from m_coffers or boxes from m_bottom and m_top. All box output goes through
// ForEachCofferBox, which picks the present coffers out of the mask, so a cell without matching
// box points gives no boxes.
constexpr DWORD kSolid = 8;
// Coffers sit this far above the solids' polygon offset, in front of the slab's faces.
constexpr float kCofferOffset = 0.2f;

// Leaves the polygon offset state changed, so callers wrap it in glPushAttrib and glPopAttrib.
void ApplyCofferOffset() {
  glEnable(GL_POLYGON_OFFSET_FILL);
  const float offset = SolidPolygonOffset() + kCofferOffset;
  glPolygonOffset(offset, offset);
}

// COLORREF keeps red in the low byte: 0x00402010 gives 0x10, 0x20, 0x40.
void Channels(COLORREF colour, uint8_t out[3]) {
  out[0] = uint8_t(colour & 0xFF);
  out[1] = uint8_t((colour >> 8) & 0xFF);
  out[2] = uint8_t((colour >> 16) & 0xFF);
}

}  // namespace

template <class F>
void CSurfaceCell::ForEachCofferBox(F&& f) const {
  // Box points share the grid's indices, so arrays of another size, such as boxes not built yet,
  // are skipped rather than read out of range.
  if (m_top.size() != m_grid.size() || m_bottom.size() != m_grid.size()) return;
  for (int j = 0; j < m_rows; ++j)
    for (int k = 0; k < m_cols; ++k) {
      if (!m_mask[std::size_t(j * m_cols + k)]) continue;
      // The grid has one more column than the mask. With 3 columns, coffer j = 1, k = 2 is mask
      // entry 5 but grid point 6, and its corners are 6, 7, 11, 10, in order round the quad.
      const std::array<int, 4> at = CornerIndices(j * (m_cols + 1) + k);
      std::array<CVector, 4> bottom, top;
      for (std::size_t i = 0; i < 4; ++i) {
        bottom[i] = m_bottom[std::size_t(at[i])];
        top[i] = m_top[std::size_t(at[i])];
      }
      f(bottom, top);
    }
}

void CSurfaceCell::Draw(bool hollow, bool edges, DWORD flags) const {
  if (m_coffers.empty()) return;
  // The whole value is compared: 8 gives boxes, while 0 or 9 gives outlines. This path returns
  // before the attribute push, so the stack stays balanced.
  if (flags != kSolid) {
    for (const auto& coffer : m_coffers) {
      glBegin(GL_LINE_LOOP);
      for (const CVector& p : coffer.corners) glVertex3d(p.x, p.y, p.z);
      glEnd();
    }
    return;
  }
  glPushAttrib(GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_ENABLE_BIT);
  ApplyCofferOffset();
  glEnable(GL_LIGHTING);
  ForEachCofferBox([&](const std::array<CVector, 4>& b, const std::array<CVector, 4>& t) {
    DrawHexahedronSolid(b[0], b[1], b[2], b[3], t[0], t[1], t[2], t[3], 1, hollow ? 0 : 1, 1);
    if (edges) DrawHexahedronEdges(b[0], b[1], b[2], b[3], t[0], t[1], t[2], t[3]);
  });
  glPopAttrib();
}

void CSurfaceCell::DrawEdges(DWORD flags) const {
  // On the outline path Draw uses neither the hollow nor the edges argument, so both can be false.
  if (flags != kSolid) return Draw(false, false, flags);
  ForEachCofferBox([](const std::array<CVector, 4>& b, const std::array<CVector, 4>& t) {
    DrawHexahedronEdges(b[0], b[1], b[2], b[3], t[0], t[1], t[2], t[3]);
  });
}

void CSurfaceCell::DrawColoured(bool hollow, COLORREF first, COLORREF second) const {
  uint8_t a[3], b[3];
  Channels(first, a);
  Channels(second, b);
  glPushAttrib(GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_ENABLE_BIT);
  ApplyCofferOffset();
  ForEachCofferBox([&](const std::array<CVector, 4>& bottom, const std::array<CVector, 4>& top) {
    // A filled coffer shows only its bottom face; the return ends this box, not the loop.
    if (!hollow) return DrawColouredPolygon(bottom[0], bottom[1], bottom[2], bottom[3], 0, a, b);
    // A hollow coffer shows four sides and the top, with the bottom left open. The modulo closes
    // the ring: side 3 joins corners 3 and 0.
    for (std::size_t s = 0; s < 4; ++s)
      DrawColouredPolygon(bottom[s], bottom[(s + 1) % 4], top[(s + 1) % 4], top[s], 0, a, b);
    DrawColouredPolygon(top[0], top[1], top[2], top[3], 0, a, b);
  });
  glPopAttrib();
}

// GLU accepts contours only inside an open polygon, so the caller must have begun one on this
// tessellator and must end it.
void CSurfaceCell::AddCofferContours(GLUtesselator* tessellator) const {
  for (const auto& coffer : m_coffers) {
    gluTessBeginContour(tessellator);
    for (const CVector& p : coffer.corners)
      surface_gl::TessVertex(tessellator, p);
    gluTessEndContour(tessellator);
  }
}

void CSurfaceCell::ExportCofferFaces(ITriangleSink& collector) const {
  // Static, so the address passed to the collector stays valid after the call.
  static const short kColour = 7;
  const bool edges[3] = {true, true, true};
  const auto quad = [&](const CVector& p0, const CVector& p1, const CVector& p2, const CVector& p3) {
    collector.AddTriangle(0, false, p0, p1, p2, edges, &kColour);
    collector.AddTriangle(0, false, p0, p2, p3, edges, &kColour);
  };
  // Five quads of two triangles make 10 triangles per coffer; the bottom is left out whether or
  // not the coffers are hollow.
  ForEachCofferBox([&](const std::array<CVector, 4>& bottom, const std::array<CVector, 4>& top) {
    for (std::size_t s = 0; s < 4; ++s) quad(bottom[s], bottom[(s + 1) % 4], top[(s + 1) % 4], top[s]);
    quad(top[0], top[1], top[2], top[3]);
  });
}

void CSurfaceCellsTable::Draw(bool edges, DWORD flags) const {
  // Keeps the caller's current colour from being changed by the cells.
  glPushAttrib(GL_CURRENT_BIT);
  for (const auto& cell : m_cells) cell->Draw(hollowCoffers != 0, edges, flags);
  glPopAttrib();
}

void CSurfaceCellsTable::DrawEdges(DWORD flags) const {
  for (const auto& cell : m_cells) cell->DrawEdges(flags);
}

void CSurfaceCellsTable::DrawColoured(COLORREF first, COLORREF second) const {
  glPushAttrib(GL_CURRENT_BIT);
  for (const auto& cell : m_cells) cell->DrawColoured(hollowCoffers != 0, first, second);
  glPopAttrib();
}

void CSurfaceCellsTable::AddCofferContours(GLUtesselator* tessellator, int mode) const {
  // Mode 0 adds the contours for either kind of coffer, mode 1 needs hollow ones, and other modes
  // add nothing.
  if (mode != 0 && !(mode == 1 && hollowCoffers)) return;
  for (const auto& cell : m_cells) cell->AddCofferContours(tessellator);
}

int CSurfaceCellsTable::ExportCofferFaces(ITriangleSink& collector) const {
  for (const auto& cell : m_cells) cell->ExportCofferFaces(collector);
  return 1;
}

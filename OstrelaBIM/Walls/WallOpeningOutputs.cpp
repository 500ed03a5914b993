// An opening in the model's outputs: the reveals where wall remains (the wall gives its faces with
// the hole itself), then its filling's own output; its picture on a device context, its snap
// points and grip bitmaps.
#include <GL/gl.h>

#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/SKP.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/ProjectedOutput.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Render/Primitives/SolidPrimitives.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "Platform/Gdi/DC.h"

namespace {

constexpr int kFindEnds = 0x1, kFindMidPoints = 0x2, kFindEdges = 0x80;
// The same value as kFindMidPoints, but tested against m_modeBits, not m_snapFlags.
constexpr int kAxisMode = 0x2;

// The const outputs rebuild the outlines with their own matrix before they read them, so what an
// earlier call left there does not matter.
CWallOpening& Rebuildable(const CWallOpening& opening) { return const_cast<CWallOpening&>(opening); }

}  // namespace

std::vector<std::array<CVector, 4>> CWallOpening::GetRevealQuads() const {
  // Needs BuildSolid first: with either ring missing the list is empty. Each quad goes round its
  // face, so neighbouring corners share an edge. Sides of 5 (1 + 4) give the two jambs alone; 7
  // adds the head and leaves out the sill.
  std::vector<std::array<CVector, 4>> quads;
  const CVector* b = m_baseOutline.get();
  const CVector* t = m_topOutline.get();
  if (!b || !t) return quads;
  if (m_revealSides & kRevealStart) quads.push_back({b[0], b[3], t[3], t[0]});
  if (m_revealSides & kRevealEnd) quads.push_back({b[1], b[2], t[2], t[1]});
  if (m_revealSides & kRevealHead) quads.push_back({t[0], t[1], t[2], t[3]});
  if (m_revealSides & kRevealSill) quads.push_back({b[0], b[1], b[2], b[3]});
  return quads;
}

void CWallOpening::DrawToDC(CDC* dc, int mode, const CMat4x4* m) const {
  if (!dc) return;
  ReadProjectionState();
  if (IsDrawnSolid(DWORD(mode))) {
    Rebuildable(*this).BuildSolid(m);
    DrawProjectedPolylineOnDCEx(*dc, m_baseOutline.get(), m_topOutline.get(), 4, 1);
    if (m_blockRef) m_blockRef->DrawToDC(dc, mode, m);
    return;
  }
  if (m_blockRef) {
    m_blockRef->DrawToDC(dc, mode, m);
    return;
  }
  if (Rebuildable(*this).BuildAxis(m) != 4) return;
  POINT window[4];
  for (int i = 0; i < 4; ++i) {
    ReadProjectionState();
    ProjectToWindow(m_baseOutline[i].x, m_baseOutline[i].y, m_baseOutline[i].z, window[i]);
  }
  // Polygon joins the last corner to the first itself, so four points are enough.
  dc->Polygon(window, 4);
}

int CWallOpening::Tessellate(ITriangleSink& sink, DWORD viewOptions, const CMat4x4* m) {
  // Declared outside the block below because the collect target keeps its address. Without an
  // owner the colour is used unresolved.
  const short colour = m_owner ? m_owner->ResolveColor(m_color) : m_color;
  {
    // The braces end this target before the filling is tessellated into the same sink.
    const CCollectTargetScope target(CCollectTarget{&sink, &colour, nullptr, false, m_handle, IsTransparent()});
    if (IsDrawnSolid(viewOptions)) {
      BuildSolid(m);
      for (const auto& quad : GetRevealQuads())
        TessellateCollected(quad.data(), 4, FaceNormal(quad[0], quad[1], quad[2]), false);
    } else if (!m_blockRef && BuildAxis(m) == 4) {
      const CVector* r = m_baseOutline.get();
      TessellateCollected(r, 4, FaceNormal(r[0], r[1], r[2]), false);
    }
  }
  if (m_blockRef) m_blockRef->Tessellate(sink, viewOptions, m);
  return 1;
}

int CWallOpening::AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const {
  if (!IsDrawnSolid(viewOptions)) {
    CMat4x4 offset;
    // The offset matrix already includes m, so it replaces m and is not multiplied with it.
    // Without an offset, m is passed on as it is.
    if (m_blockRef) m_blockRef->AddToProjection(projector, GetBlockOffsetMatrix(offset, m) ? &offset : m, viewOptions);
    return 1;
  }
  Rebuildable(*this).BuildSolid(m);
  const short colour = m_owner ? m_owner->ResolveColor(m_color) : m_color;
  // Only the reveals are added here, under the opening's own handle; the filling adds itself
  // afterwards.
  for (const auto& quad : GetRevealQuads())
    projector.AddPolygon(m_handle, quad.data(), 4, FaceNormal(quad[0], quad[1], quad[2]), colour,
                         IsTransparent() ? 1 : 0);
  if (m_blockRef) m_blockRef->AddToProjection(projector, m, viewOptions);
  return 1;
}

int CWallOpening::ExportGeometry(bim::COpenDWG* target, int options, int argument) const {
  // Only the filling is exported, and an opening without one still answers 1.
  if (m_blockRef) m_blockRef->ExportGeometry(target, options, argument);
  return 1;
}

int CWallOpening::WriteSKP(CSKP& skp, const CMat4x4* m) const {
  if (!m_blockRef) return 1;
  CMat4x4 offset;
  // In the solid display GetBlockOffsetMatrix is not called, so the offset stays unused and the
  // filling goes out with m.
  const bool moved = !IsDrawnSolid(skp.ViewOptions()) && GetBlockOffsetMatrix(offset, m);
  m_blockRef->WriteSKP(skp, moved ? &offset : m);
  return 1;
}

int CWallOpening::CollectReferencePoints(void* context) const {
  // The context must be a CFindRefPoint, since the cast cannot check it.
  auto& finder = *static_cast<CFindRefPoint*>(context);
  const WORD flags = finder.m_snapFlags;
  // Answers 0 only when none of the three kinds is asked for; after that the answer is 1, even if
  // nothing could be built.
  if (!(flags & (kFindEnds | kFindMidPoints | kFindEdges))) return 0;
  CWallOpening& self = Rebuildable(*this);
  if (!IsDrawnSolid(finder.m_paneFlags) || (finder.m_modeBits & kAxisMode)) {
    if (self.BuildAxis(nullptr) != 4) return 1;
    const CVector* rect = m_baseOutline.get();
    // Each flag is tested by itself: 0x81 tries the corners and the sides but no mid points.
    if (flags & kFindEnds) finder.TestPoints(rect, 4);
    if (flags & kFindMidPoints) finder.TestPolylineMidPoints(rect, 4, true);
    if (flags & kFindEdges) finder.TestPolylineSegments(rect, 4, true);
    return 1;
  }
  if (self.BuildSolid(nullptr) == 4) finder.TestExtrusion(m_baseOutline.get(), m_topOutline.get(), 4, IsClosed());
  return 1;
}

int CWallOpening::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap,
                             int kind) const {
  if (kind < 0 || kind > 2) return 0;
  // The markers sit at the sill, not on the base line: with elevation 0.8 and growth (0, 0, 1)
  // they are 0.8 above P1 and P2.
  const CVector sill = m_growth * m_elevation;
  if (kind != 2) (m_start + sill).DrawBitmap(width, height, originX, originY, bitmap);
  if (kind != 1) (m_end + sill).DrawBitmap(width, height, originX, originY, bitmap);
  return 1;
}

void CWallOpening::DrawFaces(DWORD viewOptions) const {
  // In the axis display neither the reveals nor the filling is drawn.
  if (!IsDrawnSolid(viewOptions)) return;
  Rebuildable(*this).BuildSolid(nullptr);
  DrawHexahedronFaces(m_baseOutline.get(), m_topOutline.get(), char(m_revealSides));
  if (m_blockRef) m_blockRef->DrawFaces(viewOptions);
}

void CWallOpening::DrawTriangles(DWORD viewOptions) {
  if (!IsDrawnSolid(viewOptions)) return;
  BuildSolid(nullptr);
  glBegin(GL_TRIANGLES);
  // Each quad is split along its diagonal 0-2. The address of x serves as a vertex because x, y
  // and z lie one after another.
  for (const auto& quad : GetRevealQuads())
    for (const int corner : {0, 1, 2, 0, 2, 3}) glVertex3dv(&quad[size_t(corner)].x);
  glEnd();
  // After glEnd, since GL does not allow a glBegin inside another and the filling may open its
  // own.
  if (m_blockRef) m_blockRef->DrawTriangles(viewOptions);
}

int CWallOpening::WriteFootprint(bim::COpenDWG& writer, const CString& storey, int options, const CMat4x4* m) const {
  // The kind is asked through virtual calls, so this one method serves doors, windows and plain
  // openings.
  return IsDoor() || IsWindow() ? 1 : CEntity::WriteFootprint(writer, storey, options, m);
}

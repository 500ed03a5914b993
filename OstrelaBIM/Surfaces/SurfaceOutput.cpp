// The surface in the model's outputs: a device context (thumbnails, previews, printing), a
// SketchUp model, KML placemarks, the drawing writer and the hidden-line projection. Each takes
// the solid form (both faces and the walls) or the flat one, and the shafts travel with it.
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/EntityQueries.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Model/ProjectionSink.h"
#include "OstrelaBIM/Model/SKP.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/ProjectedOutput.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceGlHelpers.h"
#include "Platform/Gdi/DC.h"

namespace {

// A null pointer or a count of zero or less gives an empty span. The test comes before the
// conversion because a negative count turned into size_t would become a huge length.
std::span<const CVector> Ring(const CVector* points, int count) {
  return std::span<const CVector>(points, std::size_t(points && count > 0 ? count : 0));
}

// One tube face of a radiant layout as a KML polygon of the file the context points to.
void WriteKMLTubeFace(void* context, CEntity*, const CVector corners[4], short) {
  WriteKMLPolygon(*static_cast<CKmlWriter*>(context), corners[0], corners[1], corners[2], corners[3]);
}

// One tube face of a radiant layout as two triangles of the drawing writer the context points to.
void WriteTubeFaceTriangles(void* context, CEntity* owner, const CVector corners[4], short colour) {
  // The quad is cut along the diagonal between corners 2 and 0, which closes both triangles (0-1-2
  // and 2-3-0). That closing side is flagged false in each, so just the four real sides of the
  // face count as edges.
  static const bool kEdges[3] = {true, true, false};
  auto& writer = *static_cast<ITriangleSink*>(context);
  const int handle = owner ? owner->GetHandle() : 0;
  writer.AddTriangle(handle, false, corners[0], corners[1], corners[2], kEdges, &colour);
  writer.AddTriangle(handle, false, corners[2], corners[3], corners[0], kEdges, &colour);
}

}  // namespace

// A surface without an owner has nothing to resolve the index against, so the index goes out
// unchanged.
short CSurface::OwnerColour(short index) const { return m_owner ? m_owner->ResolveColor(index) : index; }

// The faces go through one polygon set each, so the shafts stay open whatever brush the context
// holds; the shafts then add their walls with no fill.
void CSurface::DrawToDC(CDC* dc, int mode, const CMat4x4* m) const {
  // Two points or fewer enclose no area. Leaving here, before the fill mode and brush are touched,
  // means there is nothing to restore.
  if (!dc || m_nPoints < 3) return;
  ReadProjectionState();
  // The update methods are not const because they refill the cached outlines. Drawing from a const
  // surface therefore still overwrites those arrays, and they hold the points of the latest
  // update, under the matrix given to it.
  auto& self = const_cast<CSurface&>(*this);
  const bool solid = IsDrawnSolid(DWORD(mode));
  // With ALTERNATE, a point inside both the outer ring and a shaft ring is crossed twice and stays
  // unfilled, whichever way the rings run. A winding fill would depend on their directions.
  const int previousFill = dc->SetPolyFillMode(ALTERNATE);
  const auto face = [&](const CVector* outline, auto shaftOutline) {
    std::vector<POINT> points;
    // PolyPolygon splits the flat point array by these counts, so rings and counts must be added
    // in the same order. An outline of 4 points with one triangular shaft gives counts {4, 3} over
    // 7 points.
    std::vector<int> counts{m_nPoints};
    surface_gl::AppendWindowPoints(outline, m_nPoints, points);
    for (const auto& shaft : m_aShafts) {
      surface_gl::AppendWindowPoints(shaftOutline(*shaft), shaft->GetCount(), points);
      counts.push_back(shaft->GetCount());
    }
    dc->PolyPolygon(points.data(), counts.data(), int(counts.size()));
  };
  if (solid) {
    self.UpdateSolidArrays(m);
    face(m_baseOutline.get(), [](const CShaft& s) { return s.GetBottomPoints(); });
    face(m_topOutline.get(), [](const CShaft& s) { return s.GetTopPoints(); });
    // The two polygons draw the lower and upper outlines but nothing between them. The outlines
    // are projected again here so that each base corner can be joined to the top corner of the
    // same index, one line per wall edge.
    std::vector<POINT> base, top;
    surface_gl::AppendWindowPoints(m_baseOutline.get(), m_nPoints, base);
    surface_gl::AppendWindowPoints(m_topOutline.get(), m_nPoints, top);
    for (int i = 0; i < m_nPoints; ++i) {
      dc->MoveTo(base[std::size_t(i)]);
      dc->LineTo(top[std::size_t(i)]);
    }
  } else {
    self.UpdateVerticesWithHoles(m);
    face(m_contour.get(), [](const CShaft& s) { return s.GetPlanePoints(); });
  }
  dc->SetPolyFillMode(previousFill);
  // The shafts draw over faces already painted, so a filled polygon here would cover the opening
  // again. The caller's brush goes back right after the loop, before the ribs are drawn.
  CGdiObject* previousBrush = dc->SelectStockObject(NULL_BRUSH);
  for (const auto& shaft : m_aShafts)
    shaft->DrawToDC(m_vNormal, m_dPlaneD, m_dLevel1, m_dLevel2, *dc, solid ? kViewSolid : 0);
  dc->SelectObject(static_cast<CBrush*>(previousBrush));
  DrawRibsToDC(*dc, solid, m);
}

void CSurface::DrawRibsToDC(CDC& dc, bool solid, const CMat4x4* m) const {
  // Both families with the first profile, as in the view.
  for (LineList list : {kRibLines1, kRibLines2})
    for (CLineSurface* line : m_aLines[list]) {
      line->UpdateWorldPoints(m_vNormal, m, m_dPlaneD);
      // In the flat form a rib is just its line and no rings are built, so this branch has none to
      // free.
      if (!solid) {
        line->DrawOnDC(dc);
        continue;
      }
      // The rings sweep the first profile along the rib; the second profile is passed as null with
      // a count of 0. The result is the number of points in a ring, and zero or less means there
      // is nothing to draw.
      const int n = line->BuildRings(m_nRenderPts1, m_pRenderPts1.get(), nullptr, 0, m_dLevel3, m_dLinesTheta);
      if (n > 0) DrawProjectedPolylineOnDCEx(dc, line->GetStartRing(), line->GetEndRing(), n, 1);
      // Rings are released even when nothing was drawn, so none outlive this pass of the loop.
      line->FreeRings();
    }
}

// Needs a pipe layout: m_pSpiral is used without a test, so callers check it first. The returned
// entities belong to the caller, which keeps them just for the loop that writes them out.
std::vector<std::unique_ptr<CEntity>> CSurface::MakePipeEntities() const {
  short supply = 0, back = 0;
  GetRadiantColourIndexes(supply, back);
  std::vector<std::unique_ptr<CEntity>> pipes;
  // No matrix goes in here. Both callers hand theirs to each pipe as it is written, so applying it
  // here as well would move the pipes twice.
  m_pSpiral->ExportEntities(pipes, supply, back, m_vNormal, m_dPlaneD, nullptr);
  for (const auto& pipe : pipes) pipe->SetOwner(m_owner);
  return pipes;
}

int CSurface::WriteSKP(CSKP& skp, const CMat4x4* m) const {
  auto& self = const_cast<CSurface&>(*this);
  const DWORD colour = GetRGBA(m_color);
  // The answer is kept because LeaveGroup must run only if a group was opened. No branch below
  // returns early, which keeps the two calls paired; a new return would have to close the group
  // first.
  const bool grouped = skp.CreateGroup(colour);
  if (m_pSpiral && (IsDrawnSolid(0) || IsRenderable())) {
    // The pipes stand for the floor.
    for (const auto& pipe : MakePipeEntities()) pipe->WriteSKP(skp, m);
  } else if (IsDrawnSolid(0) || IsRenderable()) {
    const int n = self.UpdateSolidArrays(nullptr);
    // Without shafts one call writes the whole slab. Inner loops can only be attached to single
    // faces, so with shafts the two faces, the outer walls and the shaft walls are written one
    // after another.
    if (m_aShafts.empty()) {
      skp.WritePolygonSolid(m_baseOutline.get(), m_topOutline.get(), n, colour, 1, 0);
    } else {
      skp.WriteFace(m_baseOutline.get(), colour, n, 1);
      // AddInnerLoop is not told which face it cuts, so the loops must directly follow their
      // WriteFace. Moving them after the second face would put the lower rings in the upper face.
      for (const auto& shaft : m_aShafts) skp.AddInnerLoop(shaft->GetBottomPoints(), shaft->GetCount());
      skp.WriteFace(m_topOutline.get(), colour, n, 1);
      for (const auto& shaft : m_aShafts) skp.AddInnerLoop(shaft->GetTopPoints(), shaft->GetCount());
      skp.WriteStripFaces(m_baseOutline.get(), m_topOutline.get(), n, colour);
      for (const auto& shaft : m_aShafts)
        skp.WriteStripFaces(shaft->GetBottomPoints(), shaft->GetTopPoints(), shaft->GetCount(), colour);
    }
  } else {
    const int n = self.UpdateVertices(m);
    skp.WriteFace(m_contour.get(), colour, n, 1);
    for (const auto& shaft : m_aShafts)
      skp.AddInnerLoop(shaft->GetPlanePoints(), shaft->ComputePlanePoints(m_vNormal, m_dPlaneD, m));
  }
  if (grouped) skp.LeaveGroup();
  return 1;
}

int CSurface::WriteKML(CKmlWriter& file, const CMat4x4* m) const {
  auto& self = const_cast<CSurface&>(*this);
  // The layout replaces the floor here whether or not the surface is renderable. All the tube
  // faces go between one begin and one end, so together they form a single placemark.
  if (m_pSpiral) {
    short supply = 0, back = 0;
    GetRadiantColourIndexes(supply, back);
    WriteKMLPlacemarkBegin(file, false, OwnerColour(m_color));
    // The file travels as a void pointer and WriteKMLTubeFace casts it straight back to
    // CKmlWriter. The pointer passed must have exactly that type, since a cast from void adjusts
    // nothing.
    m_pSpiral->ExportFaces(WriteKMLTubeFace, &file, &self, supply, back, m_vNormal, m_dPlaneD, m);
    WriteKMLPlacemarkEnd(file);
    return 1;
  }
  const short colour = OwnerColour(m_nRenderColors[0]);
  const auto polygon = [&](std::span<const CVector> outer, auto inner) {
    // The spans only point into the shafts' own arrays. That holds because the polygon is written
    // before this lambda returns, with no update of the shafts in between.
    std::vector<std::span<const CVector>> holes;
    for (const auto& shaft : m_aShafts) holes.push_back(Ring(inner(*shaft), shaft->GetCount()));
    WriteKMLPolygonWithHoles(file, outer, holes);
  };
  if (IsRenderable()) {
    const int n = self.UpdateSolidArrays(m);
    // WriteKMLOutline handles a slab without shafts in one call, outside the begin and end pair
    // used below, hence the early return. An empty outline writes nothing but still reports 1.
    if (m_aShafts.empty()) {
      if (n > 0) WriteKMLOutline(file, m_baseOutline.get(), m_topOutline.get(), n, colour, true, true, true);
      return 1;
    }
    WriteKMLPlacemarkBegin(file, true, colour);
    polygon(Ring(m_baseOutline.get(), n), [](const CShaft& s) { return s.GetBottomPoints(); });
    polygon(Ring(m_topOutline.get(), n), [](const CShaft& s) { return s.GetTopPoints(); });
    const auto walls = [&](const CVector* bottom, const CVector* top, int count) {
      for (int k = 0; k < count; ++k) {
        // The modulo closes the ring: with 4 points, k = 3 gives l = 0, so the last wall joins the
        // last corner to the first.
        const int l = (k + 1) % count;
        WriteKMLPolygon(file, bottom[k], bottom[l], top[l], top[k]);
      }
    };
    walls(m_baseOutline.get(), m_topOutline.get(), n);
    for (const auto& shaft : m_aShafts) walls(shaft->GetBottomPoints(), shaft->GetTopPoints(), shaft->GetCount());
  } else {
    WriteKMLPlacemarkBegin(file, false, colour);
    const int n = self.UpdateVerticesWithHoles(m);
    polygon(Ring(m_contour.get(), n), [](const CShaft& s) { return s.GetPlanePoints(); });
  }
  WriteKMLPlacemarkEnd(file);
  return 1;
}

void CSurface::CollectKMLStyles(CKmlStyles& styles) const {
  // The colour is resolved from the same field as in WriteKML's face branches. The two must change
  // together, or the collected key would no longer match the colour of the placemark.
  const short colour = OwnerColour(m_nRenderColors[0]);
  AddStyleKey(colour, IsTransparent() ? 6 : 2, styles);
}

int CSurface::ExportToDrawing(ITriangleSink& writer, DWORD viewOptions, const CMat4x4* m) {
  GLUtesselator* output = PrimitiveTessellators().collect;
  const short colour = OwnerColour(m_color);
  // The collecting tessellator sends its triangles to this target while the scope lives. The
  // target stores the address of colour, so colour has to be declared first in order to outlive
  // it.
  const CCollectTargetScope target(CCollectTarget{&writer, &colour, nullptr, false, m_handle, IsTransparent()});
  // Pipes go out only in the solid form. A flat view of a surface with a layout falls through to
  // the plane face at the end.
  if (IsDrawnSolid(viewOptions) && m_pSpiral) {
    // The pipes stand for the floor, each face as two triangles.
    short supply = 0, back = 0;
    GetRadiantColourIndexes(supply, back);
    // As in the KML case, the context must be an ITriangleSink pointer, the type
    // WriteTubeFaceTriangles casts back to. The result is whatever ExportFaces returns, not the
    // fixed 1 of the other branches.
    return m_pSpiral->ExportFaces(WriteTubeFaceTriangles, &writer, this, supply, back, m_vNormal, m_dPlaneD, m);
  }
  if (IsDrawnSolid(viewOptions)) {
    UpdateSolidArrays(m);
    TessellateCaps(output);
    TessellateSides(output);
    // The second family is not exported.
    if (HasRibProfile()) {
      const CLineSurface::SectionFrame frame{m_dLinesTheta, 0, m_dLevel3};
      for (CLineSurface* line : m_aLines[kRibLines1]) {
        line->UpdateWorldPoints(m_vNormal, nullptr, m_dPlaneD);
        line->TessellateSolid(int(viewOptions), m_nRenderPts1, m_pRenderPts1.get(), frame);
      }
    }
    return 1;
  }
  UpdateVerticesWithHoles(m);
  // The last argument goes with the outline passed: 0 for the plane contour here, 1 for the base
  // and 2 for the top in AddFacesToProjection.
  TessellateFace(output, m_vNormal, m_contour.get(), 0);
  return 1;
}

int CSurface::AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const {
  if (m_pSpiral && IsRenderable()) {
    // The pipes stand for the floor.
    for (const auto& pipe : MakePipeEntities()) pipe->AddToProjection(projector, m, viewOptions);
    return 1;
  }
  // Ribs below the lower face hide it: only the ribs go out.
  if (!HasSteppedLevels()) AddFacesToProjection(projector, m);
  if (HasRibProfile()) {
    const CLineSurface::SectionFrame frame{m_dLinesTheta, 0, m_dLevel3};
    for (LineList list : {kRibLines1, kRibLines2}) {
      // A one-way slab projects just the first family. Leaving the loop is enough because the
      // second family is the last in it.
      if (list == kRibLines2 && !HasTwoWayLines()) break;
      for (CLineSurface* line : m_aLines[list]) {
        line->UpdateWorldPoints(m_vNormal, nullptr, m_dPlaneD);
        line->OutputToProjection(projector, m_handle, m, m_nRenderPts1, m_pRenderPts1.get(), frame);
      }
    }
  }
  return 1;
}

void CSurface::AddFacesToProjection(IHiddenLineProjector& projector, const CMat4x4* m) const {
  auto& self = const_cast<CSurface&>(*this);
  const short colour = OwnerColour(m_color);
  const int flag = IsTransparent() ? 1 : 0;
  // The outlines are updated with the same matrix, so the normal has to be turned by it too or the
  // faces would disagree with their points.
  const CVector n = surface_gl::TransformedNormal(m_vNormal, m);
  // The sink passes tessellated triangles on to the projector and carries the colour and the
  // transparency flag itself, which is why the target below gets a null colour. It must be
  // declared before the target that points to it.
  CProjectionSink sink(projector, colour, flag);
  GLUtesselator* output = PrimitiveTessellators().collect;
  const CCollectTargetScope target(CCollectTarget{&sink, nullptr, nullptr, false, m_handle, IsTransparent()});
  if (IsRenderable()) {
    const int count = self.UpdateSolidArrays(m);
    const CVector* base = m_baseOutline.get();
    const CVector* top = m_topOutline.get();
    // Without thickness the slab is reduced to its top face: the outer walls, the lower face and
    // the shaft walls are all skipped.
    if (HasThickness())
      for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        const CVector quad[] = {base[i], base[j], top[j], top[i]};
        projector.AddPolygon(m_handle, quad, 4, base[i].GetNormal(base[j], top[j]), colour, flag);
      }
    // AddPolygon takes a single ring and cannot express an opening. Faces with shafts or cells go
    // through the tessellator instead, and plain ones are sent whole.
    if (!m_aShafts.empty() || HasCells()) {
      if (HasThickness()) self.TessellateFace(output, n.Negated(), base, 1);
      self.TessellateFace(output, n, top, 2);
      if (HasThickness())
        for (const auto& shaft : m_aShafts) {
          const CVector* bottom = shaft->GetBottomPoints();
          const CVector* upper = shaft->GetTopPoints();
          for (int k = 0, c = shaft->GetCount(); k < c; ++k) {
            const int l = (k + 1) % c;
            // The quad starts on the upper ring, while the outer walls start on the base. For
            // rings running the same way this reverses the normal, so a shaft wall faces the
            // opening rather than the slab.
            const CVector quad[] = {upper[k], upper[l], bottom[l], bottom[k]};
            projector.AddPolygon(m_handle, quad, 4, upper[k].GetNormal(upper[l], bottom[l]), colour, flag);
          }
        }
      if (HasCells()) m_cells.ExportCofferFaces(sink);
    } else {
      if (HasThickness()) projector.AddPolygon(m_handle, base, count, n.Negated(), colour, flag);
      projector.AddPolygon(m_handle, top, count, n, colour, flag);
    }
    return;
  }
  const int count = self.UpdateVerticesWithHoles(m);
  if (!m_aShafts.empty()) self.TessellateFace(output, n, m_contour.get(), 0);
  else projector.AddPolygon(m_handle, m_contour.get(), count, n, colour, flag);
}

// ---- Sun-path obstacles

namespace {

// The slab's bottom, top and sides when the draw flags show it solid, else its plane face.
int ProjectFacesAsObstacle(CSurface& surface, const ObstacleView& view, int argument, DWORD drawFlags) {
  // The qualified name bypasses the override. CSurface::ProjectAsObstacle itself calls this
  // function, so a plain virtual call would come back here without end.
  if (surface.IsDrawnSolid(drawFlags)) return surface.CEntity::ProjectAsObstacle(view, argument);
  return surface.ProjectContourAsObstacle(view, argument);
}

}  // namespace

int CSurface::ProjectAsObstacle(const ObstacleView& view, int argument) {
  // The chart has no draw options of its own: a surface is drawn solid there unless it is always
  // drawn as wires.
  return ProjectFacesAsObstacle(*this, view, argument, kViewSolid);
}

void CSurface::DrawObstacles(const ObstacleView* const* views, int count) {
  ProjectObstaclesThrough(*this, views, count, DrawObstaclePolygon);
}

// Each face goes to the view's own writer; the option value the obstacle XML hands on is the draw
// flags that show the surface solid or as its plane.
int CSurface::ProjectObstacles(const ObstacleView* const* views, int count) {
  // Null entries in the list are skipped, and the result is 1 even if no view was drawn.
  for (int i = 0; i < count; ++i)
    if (views[i]) ProjectFacesAsObstacle(*this, *views[i], 0, DWORD(views[i]->options));
  return 1;
}

// The writer operations of the SketchUp export: faces and their holes, strips, edges and curves,
// polygons and solids, grid meshes, faces by colour, spheres and component instances. Every
// coordinate arrives in metres and is written in inches.
#include <cmath>

#include "OstrelaBIM/Exchange/SKPContext.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Face3D.h"

using sketchup::Handle;

namespace {

// Compares corners of a top ring in WritePolygonSolid, still in metres there, and the two normals
// of a quad in WriteFaceMesh.
constexpr double kSameTolerance = 1e-8;

sketchup::Point3D Inches(const CVector& p) {
  return {p.x / CSKPContext::kScale, p.y / CSKPContext::kScale, p.z / CSKPContext::kScale};
}

std::vector<sketchup::Point3D> Inches(const CVector* points, int count) {
  std::vector<sketchup::Point3D> out;
  out.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) out.push_back(Inches(points[i]));
  return out;
}

// The lowest byte is red and the top byte is dropped: 0x00FF8040 gives red 0x40, green 0x80, blue
// 0xFF, alpha 255.
sketchup::Color Opaque(DWORD rgb) { return {std::uint8_t(rgb), std::uint8_t(rgb >> 8), std::uint8_t(rgb >> 16), 255}; }

DWORD OpaqueRgba(COLORREF rgb) { return (rgb & 0xFFFFFF) | 0xFF000000; }

}  // namespace

// Loops hold vertex indices, not points. With count 4, first 0 gives 0 to 3 and first 4 gives 4 to
// 7, which is how WritePolygonSolid reaches its top ring. Returns 0 if the loop cannot be created,
// so callers test it before use.
Handle CSKPContext::LoopOf(int first, int count, bool softEdges) {
  Handle loop = 0;
  if (m_api.SULoopInputCreate(&loop) != sketchup::kNone) return 0;
  for (int i = 0; i < count; ++i) {
    m_api.SULoopInputAddVertexIndex(loop, std::size_t(first + i));
    if (softEdges) m_api.SULoopInputEdgeSetSoft(loop, std::size_t(i), true);
  }
  return loop;
}

// Writes a loose face straight into the current entities, with every edge soft and no group around
// it. The loop's indices refer to the point array handed over beside it, so they start at 0. A
// zero flag leaves the face without a material.
void CSKPContext::WriteFace(const CVector* points, DWORD rgba, int count, int flag) {
  if (count < 3) return;
  Handle loop = LoopOf(0, count, true);
  const std::vector<sketchup::Point3D> inches = Inches(points, count);
  Handle face = 0;
  if (!loop || m_api.SUFaceCreate(&face, inches.data(), &loop) != sketchup::kNone || !face) return;
  // Kept so that AddInnerLoop can cut holes afterwards; holes must therefore follow their own face
  // before another one is written.
  m_lastFace = face;
  Handle material = 0;
  // Both sides get the colour, so the winding of the points does not change how the face looks.
  if (flag && GetColorMaterial(rgba, material)) {
    m_api.SUFaceSetFrontMaterial(face, material);
    m_api.SUFaceSetBackMaterial(face, material);
  }
  m_api.SUEntitiesAddFaces(CurrentEntities(), 1, &face);
}

// Cuts a hole in the face WriteFace made last; several calls add several holes to it. The indices
// start at 0 again because the hole brings its own point array. Hole edges stay hard, unlike the
// outer ones.
void CSKPContext::AddInnerLoop(const CVector* points, int count) {
  if (!m_lastFace || count < 3) return;
  Handle loop = LoopOf(0, count, false);
  const std::vector<sketchup::Point3D> inches = Inches(points, count);
  if (loop) m_api.SUFaceAddInnerLoop(m_lastFace, inches.data(), &loop);
}

// The array must hold four points. The result tells whether there was a face to cut, not whether
// the hole was accepted.
BOOL CSKPContext::AddFaceInnerLoop(const CVector* points) {
  if (!m_lastFace) return FALSE;
  AddInnerLoop(points, 4);
  return TRUE;
}

// Both rings need count points, matched by index. The strip closes on itself: with count 4 the
// last side joins points 3 and 0. Neither end is capped, and m_lastFace moves on to the sides as
// they are made.
void CSKPContext::WriteStripFaces(const CVector* bottom, const CVector* top, int count, DWORD rgba) {
  for (int i = 0; i < count; ++i) {
    const int j = (i + 1) % count;
    const CVector side[4] = {bottom[i], bottom[j], top[j], top[i]};
    WriteFace(side, rgba, 4, 1);
  }
}

void CSKPContext::WritePolylineEdges(const CVector* points, int count, bool closed, DWORD rgba) {
  if (count < 1) return;
  // Four points make four edges when closed, the last from 3 back to 0, and three when open; the
  // modulo below only takes effect in the closed case.
  const int edges = closed ? count : count - 1;
  std::vector<Handle> made;
  for (int i = 0; i < edges; ++i) {
    Handle edge = 0;
    if (m_api.SUEdgeCreate(&edge, Inches(points[i]), Inches(points[(i + 1) % count])) != sketchup::kNone) continue;
    m_api.SUEdgeSetSoft(edge, false);
    m_api.SUEdgeSetColor(edge, Opaque(rgba));
    made.push_back(edge);
  }
  Handle curve = 0;
  if (!made.empty() && m_api.SUCurveCreateWithEdges(&curve, made.data(), made.size()) == sketchup::kNone)
    m_api.SUEntitiesAddCurves(CurrentEntities(), 1, &curve);
}

// Draws the outline in a group of its own: a curve for each ring and one for each upright. Four
// points with a top make 2 + 4 = 6 curves; a null top leaves just the bottom ring.
void CSKPContext::WriteWireFrame(const CVector* bottom, const CVector* top, int count, DWORD rgba) {
  Handle entities = 0;
  const Handle group = AddGroup(&entities);
  if (!group) return;
  std::vector<Handle> curves;
  const auto curveOf = [&](const std::vector<Handle>& edges) {
    Handle curve = 0;
    if (edges.empty()) return;
    // A curve that is created takes over its edges, so they are released here only when creation
    // fails.
    if (m_api.SUCurveCreateWithEdges(&curve, edges.data(), edges.size()) == sketchup::kNone) {
      curves.push_back(curve);
      return;
    }
    for (Handle edge : edges) m_api.SUEdgeRelease(&edge);
  };
  const auto edgeOf = [&](const CVector& a, const CVector& b) {
    Handle edge = 0;
    if (m_api.SUEdgeCreate(&edge, Inches(a), Inches(b)) != sketchup::kNone) return Handle(0);
    m_api.SUEdgeSetColor(edge, Opaque(rgba));
    return edge;
  };
  const auto ring = [&](const CVector* points) {
    std::vector<Handle> edges;
    for (int i = 0; i < count; ++i)
      if (const Handle edge = edgeOf(points[i], points[(i + 1) % count])) edges.push_back(edge);
    curveOf(edges);
  };
  ring(bottom);
  if (top) {
    ring(top);
    // Uprights do not join end to end, so each becomes a curve of one edge instead of sharing a
    // chain.
    for (int i = 0; i < count; ++i)
      if (const Handle edge = edgeOf(bottom[i], top[i])) curveOf({edge});
  }
  if (!curves.empty()) m_api.SUEntitiesAddCurves(entities, curves.size(), curves.data());
  Handle material = 0;
  if (GetColorMaterial(rgba, material)) m_api.SUDrawingElementSetMaterial(m_api.SUGroupToDrawingElement(group), material);
}

// Builds the closed body as one geometry input, so caps and sides share vertices by index. The
// bottom takes indices 0 to count - 1 and the top count to 2 * count - 1. Without a top the result
// is a single flat face; with solid at zero only the wire frame is drawn.
void CSKPContext::WritePolygonSolid(const CVector* bottom, const CVector* top, int count, COLORREF colour, int solid,
                                    int softEdges) {
  if (count < 3) return;
  const DWORD rgba = OpaqueRgba(colour);
  if (!solid) {
    WriteWireFrame(bottom, top, count, rgba);
    return;
  }
  Handle input = 0;
  if (m_api.SUGeometryInputCreate(&input) != sketchup::kNone) return;
  std::vector<sketchup::Point3D> vertices = Inches(bottom, count);
  if (top)
    for (int i = 0; i < count; ++i) vertices.push_back(Inches(top[i]));
  m_api.SUGeometryInputSetVertices(input, vertices.size(), vertices.data());
  const auto addFace = [&](Handle loop) {
    std::size_t index = 0;
    if (loop) m_api.SUGeometryInputAddFace(input, &loop, &index);
  };
  addFace(LoopOf(0, count, false));
  if (top) {
    addFace(LoopOf(count, count, false));
    for (int i = 0; i < count; ++i) {
      const int j = (i + 1) % count;
      // A top that repeats a point leaves a triangle on that side.
      const bool triangle = top[j].IsEqual(top[i], kSameTolerance);
      Handle loop = 0;
      if (m_api.SULoopInputCreate(&loop) != sketchup::kNone) continue;
      // With count 4, side 3 has j = 0 and takes corners 3, 0, 4 and then 7. On a triangle the
      // fourth corner is left out, as it would repeat the place of the third.
      for (const int corner : {i, j, count + j}) m_api.SULoopInputAddVertexIndex(loop, std::size_t(corner));
      if (!triangle) m_api.SULoopInputAddVertexIndex(loop, std::size_t(count + i));
      // Edge k runs from the loop's corner k to the next, so 1 and 3 are the uprights. Softening
      // them smooths the side while the outlines of the caps stay visible. A triangle has no edge
      // 3.
      if (softEdges) {
        m_api.SULoopInputEdgeSetSoft(loop, 1, true);
        if (!triangle) m_api.SULoopInputEdgeSetSoft(loop, 3, true);
      }
      addFace(loop);
    }
  }
  Fill(input, false, rgba);
}

// Corners are indices into the input's vertices, in order around the face. Edge numbers advance
// with them, so the whole outline becomes soft and the mesh shows no facet lines.
void CSKPContext::AddSoftFace(Handle input, std::initializer_list<std::size_t> corners) {
  Handle loop = 0;
  if (m_api.SULoopInputCreate(&loop) != sketchup::kNone) return;
  std::size_t edge = 0;
  for (const std::size_t corner : corners) {
    m_api.SULoopInputAddVertexIndex(loop, corner);
    m_api.SULoopInputEdgeSetSoft(loop, edge++, true);
  }
  std::size_t index = 0;
  m_api.SUGeometryInputAddFace(input, &loop, &index);
}

// Puts the geometry into a new group and colours the group as a whole. The input is released even
// if no group could be made, so callers must not touch it after this call.
void CSKPContext::Fill(Handle input, bool weld, DWORD rgba) {
  Handle entities = 0;
  if (const Handle group = AddGroup(&entities)) {
    m_api.SUEntitiesFill(entities, input, weld);
    Handle material = 0;
    if (GetColorMaterial(rgba, material))
      m_api.SUDrawingElementSetMaterial(m_api.SUGroupToDrawingElement(group), material);
  }
  m_api.SUGeometryInputRelease(&input);
}

// Points are stored row after row, perRow to a row. closedAcross joins the last column to the
// first and closedAlong the last row to the first, as for a tube or a ring.
BOOL CSKPContext::WriteMeshVertices(const CVector* points, int count, int perRow, int rows, int closedAcross,
                                    int closedAlong, DWORD rgba) {
  if (count < 1 || perRow < 1 || rows < 1) return FALSE;
  Handle input = 0;
  if (m_api.SUGeometryInputCreate(&input) != sketchup::kNone) return FALSE;
  const std::vector<sketchup::Point3D> vertices = Inches(points, count);
  m_api.SUGeometryInputSetVertices(input, vertices.size(), vertices.data());
  const std::size_t d = std::size_t(perRow), total = std::size_t(count);
  // Drops a quad that reaches past the points given, so a last row that is cut short is tolerated.
  const auto quad = [&](std::size_t a, std::size_t b, std::size_t c, std::size_t e) {
    if (a < total && b < total && c < total && e < total) AddSoftFace(input, {a, b, c, e});
  };
  const int strips = closedAlong ? rows : rows - 1;
  for (int i = 0; i < strips; ++i) {
    const bool lastRow = i == rows - 1;
    // The last row is reached only when closedAlong adds its strip, and its neighbour is then row
    // 0. With 3 points per row and 2 rows left open, the single strip has row 0 and next 3, and
    // writes (1, 4, 3, 0) and (2, 5, 4, 1).
    const std::size_t row = std::size_t(i) * d, next = lastRow ? 0 : row + d;
    std::size_t previousJ = row, previousH = next;
    for (std::size_t j = row + 1; j < row + d; ++j) {
      const std::size_t h = lastRow ? j - row : j + d;
      quad(j, h, previousH, previousJ);
      previousJ = j, previousH = h;
    }
    // After the loop the previous pair is the row's last column; in the same grid this adds (0, 3,
    // 5, 2).
    if (closedAcross) quad(row, next, previousH, previousJ);
  }
  // Welding merges points that share a place, such as a row collapsed to one point.
  Fill(input, true, rgba);
  return TRUE;
}

// All faces given must be CFace3D, since the cast below is unchecked; WriteFacesByMaterial filters
// them first.
void CSKPContext::WriteFaceMesh(const std::vector<CEntity*>& faces, DWORD rgba, const CMat4x4* m) {
  CMat4x4 toInches = m ? *m : CMat4x4();
  // Points multiply the matrix from the left, so the first three columns produce x, y and z.
  // Dividing them in all four rows, translation included, makes the product come out in inches,
  // and the vertices are then copied without a second conversion.
  for (auto& row : toInches.m)
    for (int column = 0; column < 3; ++column) row[column] /= kScale;
  std::vector<CVector> corners;
  std::vector<bool> quads;
  for (const CEntity* entity : faces) {
    const auto& face = static_cast<const CFace3D&>(*entity);
    for (int i = 0; i < face.GetCornerCount(); ++i) corners.push_back(face.GetCorner(i) * toInches);
    quads.push_back(face.IsQuad() != 0);
  }
  if (corners.size() < 3) return;
  Handle input = 0;
  if (m_api.SUGeometryInputCreate(&input) != sketchup::kNone) return;
  std::vector<sketchup::Point3D> vertices;
  for (const CVector& c : corners) vertices.push_back({c.x, c.y, c.z});
  m_api.SUGeometryInputSetVertices(input, vertices.size(), vertices.data());
  std::size_t o = 0;
  for (const bool quad : quads) {
    if (quad) {
      const CVector &a = corners[o], &b = corners[o + 1], &c = corners[o + 2], &d = corners[o + 3];
      // SketchUp faces must be flat. If triangles a-b-c and a-c-d have the same normal the quad
      // stays whole; otherwise it is split along a-c, so at o = 4 it becomes (4, 5, 6) and (4, 6,
      // 7).
      if (a.GetNormal(b, c).IsEqual(a.GetNormal(c, d), kSameTolerance)) {
        AddSoftFace(input, {o, o + 1, o + 2, o + 3});
      } else {
        AddSoftFace(input, {o, o + 1, o + 2});
        AddSoftFace(input, {o, o + 2, o + 3});
      }
      o += 4;
    } else {
      AddSoftFace(input, {o, o + 1, o + 2});
      o += 3;
    }
  }
  Fill(input, true, rgba);
}

// Sorts the faces by colour because Fill colours a whole group: each colour gets its own mesh.
// Entities that are not CFace3D are skipped.
BOOL CSKPContext::WriteFacesByMaterial(const std::vector<CEntity*>& entities, DWORD defaultRgba, const CMat4x4* m) {
  if (entities.empty()) return FALSE;
  std::map<DWORD, std::vector<CEntity*>> byColour;
  for (CEntity* entity : entities) {
    if (!entity->IsKindOf(RUNTIME_CLASS(CFace3D))) continue;
    const short colour = entity->GetColor();
    // Only indices 1 to 255 on an entity with an owner count as its own colour; 0 or 256, for
    // instance, falls back to the default.
    const bool ownColour = entity->GetOwner() && colour >= 1 && colour <= 255;
    byColour[ownColour ? entity->GetRGBA(colour) : defaultRgba].push_back(entity);
  }
  for (const auto& [rgba, faces] : byColour) WriteFaceMesh(faces, rgba, m);
  return TRUE;
}

int CSKPContext::WriteSphere(const CVector& centre, double radius, int divisions, DWORD rgba) {
  const int n = divisions;
  if (n < 3) return 0;
  Handle input = 0;
  if (m_api.SUGeometryInputCreate(&input) != sketchup::kNone) return 0;
  CMat4x4 turn;
  turn.SetRotationZ(2 * kPi / n);
  CVector axis(1, 0, 0);
  std::vector<sketchup::Point3D> vertices;
  vertices.reserve(std::size_t(n) * std::size_t(n));
  for (int g = 0; g < n; ++g) {
    // The axis turns before it is used, so ring 0 lies one step on from the X axis and the last
    // ring comes back to it.
    axis.Rotate(turn);
    CMat4x4 placement;
    // The matrix leads from world to the ring's plane; inverted, it carries the circle drawn at z
    // = 0 out to its place around the centre.
    placement.SetWorldToOCS(centre, axis);
    placement.Invert();
    for (int l = 0; l < n; ++l) {
      const double a = 2 * kPi / n * l;
      CVector p(radius * CosExact(a), radius * SinExact(a), 0);
      p.TransformPoint(placement);
      vertices.push_back(Inches(p));
    }
  }
  m_api.SUGeometryInputSetVertices(input, vertices.size(), vertices.data());
  // The rings are circles through the centre in planes holding the Z axis: half of them cover it.
  const std::size_t rings = std::size_t(n);
  for (std::size_t i = 0; i < rings / 2; ++i) {
    const std::size_t next = (i + 1) % rings;
    for (std::size_t j = 0; j < rings; ++j) {
      const std::size_t jn = (j + 1) % rings;
      // Ring i starts at vertex rings * i. With n = 8, i = 0 and j = 7, jn wraps to 0 and the
      // corners are 7, 15, 8, 0.
      AddSoftFace(input, {j + rings * i, j + rings * next, jn + rings * next, jn + rings * i});
    }
  }
  Fill(input, true, rgba);
  return 1;
}

// A block's geometry is written once per name, and later calls only place another instance of it.
// The rgba of the call that creates the definition is the default colour of its faces.
int CSKPContext::WriteComponentInstance(CBlock& block, const CMat4x4* m, DWORD rgba) {
  CString name = block.GetName();
  // The document number keeps blocks of the same name in different documents apart: number 3 and
  // "Door" give "03-Door".
  if (m_document && m_document->IsAssociated()) name.Format("%02d-%s", m_document->GetNumber(), block.GetName().GetString());
  Handle& definition = m_componentDefinitions[name.GetString()];
  if (!definition) {
    Handle made = 0, entities = 0;
    if (m_api.SUComponentDefinitionCreate(&made) == sketchup::kNone && made) {
      m_api.SUComponentDefinitionSetName(made, name.GetString());
      m_api.SUModelAddComponentDefinitions(m_model, 1, &made);
      // Stored before the contents are written, so a lookup of the same name during the export
      // finds it already there.
      definition = made;
      if (m_api.SUComponentDefinitionGetEntities(made, &entities) == sketchup::kNone && entities) {
        // While this is on top of the stack the block's faces go into the definition; the pop must
        // match it, or whatever is written next would land there too.
        m_entitiesStack.push_back(entities);
        block.ForwardSketchUpExport(this, nullptr, nullptr, 0,
                                    [this, rgba](CSKP*, const std::vector<CEntity*>& faces, short, const CMat4x4* fm) {
                                      return WriteFacesByMaterial(faces, rgba, fm);
                                    });
        m_entitiesStack.pop_back();
      }
    }
  }
  if (!definition) return 0;
  Handle instance = 0;
  if (m_api.SUComponentDefinitionCreateInstance(definition, &instance) != sketchup::kNone || !instance) return 0;
  sketchup::Transformation transform{};
  const CMat4x4 placement = m ? *m : CMat4x4();
  for (int k = 0; k < 16; ++k) transform[std::size_t(k)] = placement.m[k / 4][k % 4];
  // Elements 12 to 14 are the translation, the only part with a length unit. The rest is rotation
  // and scale and applies unchanged to geometry already in inches.
  for (int k = 12; k < 15; ++k) transform[std::size_t(k)] /= kScale;
  m_api.SUComponentInstanceSetTransform(instance, transform);
  m_api.SUEntitiesAddInstance(CurrentEntities(), instance, nullptr);
  return 0;
}

// The cloud under the model's generic operations: vertex edits, explosion into faces and
// polylines, snapping, the hidden-line projection, drawing export, KML, the information tree and
// the text export of its points.
#include <algorithm>

#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "Platform/Core/File.h"

namespace {

constexpr double kPlanMatch = 0.001;
constexpr int kTextDecimals = 8;
constexpr int kTextFormat = 2;
constexpr int kInfoDecimals = 10;
constexpr int kInfoFormat = 3;
constexpr WORD kSnapVertices = 0x1;

bool IsAtPosition(const CPointsCloudPoint& p, const CVector& at) { return p.CopyAsPoint().IsEqual(at.CopyAsPoint(), kEpsilon); }

// A copy of the cloud's drawing properties on a piece, which belongs to no set yet.
void TakeDrawProperties(CEntity& piece, const CEntity& cloud) {
  // The link handle and the owner are cleared after the copy, so that nothing the copy brings for
  // these two survives.
  piece.CopyAttributes(cloud);
  piece.SetLinkHandle(0);
  piece.SetOwner(nullptr);
}

}  // namespace

// Only the first sample at the position moves; a duplicate there stays. The sample keeps its
// address, so records that point to it do not dangle and need no deleting before the new
// triangulation, unlike in DeleteVertex. 0 means that no sample matched and nothing was changed.
int CPointsCloud::MovePoint(const CVector& point, const CVector& target) {
  for (auto& p : m_points) {
    if (!IsAtPosition(*p, point)) continue;
    p->x = target.x, p->y = target.y, p->z = target.z, p->w = target.w;
    UpdateBoundingCube();
    Triangulate(nullptr, 0, 0);
    return 1;
  }
  return 0;
}

int CPointsCloud::DeleteVertex(const CVector& position) {
  const auto found = std::find_if(m_points.begin(), m_points.end(), [&](const auto& p) { return IsAtPosition(*p, position); });
  if (found == m_points.end()) return 0;
  // The records that point to it go first; the triangulation rebuilds them.
  DeleteLevels();
  DeleteDistances();
  DeleteTriangles();
  // Erasing destroys the sample. The other samples keep their addresses, since the vector holds
  // pointers and only those shift.
  m_points.erase(found);
  UpdateBoundingCube();
  Triangulate(nullptr, 0, 0);
  return 1;
}

// Heights are ignored, so of several samples one above another the first in the list is returned.
// The cloud keeps ownership, and the pointer is good only as long as the sample stays in the
// cloud.
CPointsCloudPoint* CPointsCloud::FindPointXY(double x, double y) const {
  for (const auto& p : m_points)
    if (IsWithin(p->x, x, kPlanMatch) && IsWithin(p->y, y, kPlanMatch)) return p.get();
  return nullptr;
}

int CPointsCloud::Explode(CObArray& out) const {
  // out may already hold entries, so the result compares sizes: it tells whether this call added a
  // piece, not whether the array is filled.
  const INT_PTR before = out.GetSize();
  if (!(m_cloudFlags & cloud_flags::kHideTriangulation))
    for (const auto& triangle : m_triangles) {
      CVector a, b, c;
      triangle->GetVertices(a, b, c, nullptr);
      // The face takes four corners, so the triangle repeats its last one.
      auto* face = new CFace3D(a, b, c, c, 0);
      TakeDrawProperties(*face, *this);
      out.Add(face);
    }
  if (AreLevelsVisible()) {
    // The lines go through an array of their own so that the cloud's properties are put on them
    // alone and not on pieces already in out.
    CObArray lines;
    for (const auto& level : m_levels) level->Explode(lines);
    for (CObject* line : lines) {
      TakeDrawProperties(*static_cast<CEntity*>(line), *this);
      out.Add(line);
    }
  }
  return out.GetSize() > before;
}

int CPointsCloud::CollectReferencePoints(void* context) const {
  auto& finder = *static_cast<CFindRefPoint*>(context);
  if (!(finder.m_snapFlags & kSnapVertices)) return 1;
  auto* self = const_cast<CPointsCloud*>(this);
  for (const auto& p : m_points) finder.TestPoint(p->CopyAsPoint(), kRefEnd, self);
  // The outline is stored in the plane given by m_outlineOrigin and m_direction. The matrix is set
  // up as world to plane and then inverted, to take the vertices back to the model; without the
  // inversion they would be tested in the wrong place.
  CMat4x4 toModel;
  toModel.SetWorldToOCS(m_outlineOrigin, m_direction);
  toModel.Invert();
  for (const auto& vertex : m_outline) finder.TestPoint(*vertex * toModel, kRefEnd, self);
  return 1;
}

int CPointsCloud::AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD) const {
  const short colour = m_owner ? m_owner->ResolveColor(m_color) : m_color;
  // Without a document there are no view options to ask for, and the solid option stands in for
  // them.
  const DWORD options = m_document ? m_document->GetViewOptions(m_document->GetActivePane()) : kViewSolid;
  if (IsDrawnSolid(options)) {
    for (const auto& triangle : m_triangles) {
      CVector corners[3];
      // The corners are fetched already transformed by m, so the normal computed from them belongs
      // to the projected position and not to the stored one.
      triangle->GetVertices(corners[0], corners[1], corners[2], m);
      projector.AddPolygon(m_handle, corners, 3, GetPointsNormal(corners, 3), colour, 0);
    }
    return 1;
  }
  // Outside the solid view only the edges are added, as lines. A hidden triangulation adds nothing
  // and still reports success.
  if (IsTriangulationHidden()) return 1;
  for (const auto& edge : m_distances) {
    CVector a, b;
    edge->GetPoints(a, b, m);
    projector.AddLine(m_handle, a, b, colour);
  }
  return 1;
}

int CPointsCloud::ExportGeometry(bim::COpenDWG* target, int, int) const {
  // The contour levels are all that is exported here; with the levels hidden there is nothing to
  // write, which also counts as success.
  if (!AreLevelsVisible()) return 1;
  const int smooth = (m_cloudFlags & cloud_flags::kSmoothLevels) != 0;
  for (const auto& level : m_levels) level->Export(target, smooth, nullptr);
  return 1;
}

int CPointsCloud::WriteKML(CKmlWriter& file, const CMat4x4* m) const {
  const short colour = m_owner ? m_owner->ResolveColor(m_color) : m_color;
  for (const auto& triangle : m_triangles) {
    CVector corners[3];
    triangle->GetVertices(corners[0], corners[1], corners[2], m);
    WriteKMLOutline(file, corners, nullptr, 3, colour, true, true, true);
  }
  return 1;
}

InfoTreeItem CPointsCloud::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = CEntity::GetInfoText(tree, parent);
  const InfoTreeItem geometry = tree.InsertItem("Geometría", 45, item);
  m_direction.FormatLabeled("Vector normal", 40, tree, geometry);
  double minimum = 0, maximum = 0;
  // The branch with the two bounds appears only when a range of values could be determined.
  // m_caption follows each number, in the place of a unit.
  if (GetPointValuesRange(minimum, maximum)) {
    const InfoTreeItem values = tree.InsertItem("Valores", 4, geometry);
    const auto bound = [&](const char* format, double value, int image) {
      CString text;
      text.Format(format, geo::FormatNumber(value, kInfoDecimals, kInfoFormat).GetString(), m_caption.GetString());
      tree.InsertItem(text, image, values);
    };
    bound("Máximo: %s %s", maximum, 23);
    bound("Mínimo: %s %s", minimum, 25);
  }
  const auto count = [&](const char* format, std::size_t n, int image) {
    CString text;
    // The cast matters: %d reads an int, while a size_t passed through the variable arguments can
    // be wider. The new item is returned so that the levels can be hung under their count.
    text.Format(format, int(n));
    return tree.InsertItem(text, image, geometry);
  };
  if (!m_points.empty()) count("Puntos (%d)", m_points.size(), 60);
  if (!m_distances.empty()) count("Segmentos (%d)", m_distances.size(), 94);
  if (!m_triangles.empty()) count("Triángulos (%d)", m_triangles.size(), 70);
  if (!m_levels.empty()) {
    const InfoTreeItem levels = count("Curvas de nivel (%d)", m_levels.size(), 71);
    for (const auto& level : m_levels) level->InsertTreeItem(tree, levels);
  }
  return item;
}

// Each line holds label, x, y and z. A label "A;1" is written as "A 1", so the line still splits
// into four fields. The points are only read, and none may be null.
int CPointsCloud::ExportPointsText(const std::vector<CPointsCloudPoint*>& points, const CString& path) {
  CFile file(path, CFile::modeCreate | CFile::modeWrite);
  CArchive ar(&file, CArchive::store, 4096);
  for (const CPointsCloudPoint* p : points) {
    CString label = p->GetLabel();
    // A field of its own: the separator and line breaks would split the line.
    for (const char c : {';', '\r', '\n'}) label.Replace(c, ' ');
    CString line;
    line.Format("%s;%s;%s;%s\r\n", label.GetString(), geo::FormatNumber(p->x, kTextDecimals, kTextFormat).GetString(),
                geo::FormatNumber(p->y, kTextDecimals, kTextFormat).GetString(),
                geo::FormatNumber(p->z, kTextDecimals, kTextFormat).GetString());
    ar.WriteString(line);
  }
  // The archive buffers its output, so it has to be closed, and thereby flushed, while the file is
  // still open.
  ar.Close();
  file.Close();
  return 1;
}

/*
 * Builds and keeps a surface as a grid of points stored row after row. The static builders set the
 * row and column counts, the two closure flags and the vertex list together, then refresh the box,
 * which nothing else does for them. GetQuads reads the closure flags to turn the grid into
 * four-cornered faces, and Explode makes separate entities of those. Drawing works on a second
 * array that BuildRenderPoints fills, so a view matrix never alters the stored vertices.
 */
#include "OstrelaBIM/Entities/PolygonMesh.h"

#include <algorithm>
#include <memory>

#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/OwnedArchive.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CPolygonMesh, CEntity, 0)

namespace {

constexpr double kTwoPi = 2.0 * kPi;

CVector PointAt(const double* xyz, int i) { return CVector(xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]); }

CVector Midpoint(const CVector& a, const CVector& b) { return (a + b) * 0.5; }

// The path's direction at point e: from the midpoint before it to the midpoint after it; the ends
// of an open path along their own segment.
CVector PathTangent(const double* path, int count, bool closed, int e) {
  // Needs at least two points, since an open end reads its neighbour; Sweep checks this first.
  const CVector here = PointAt(path, e);
  if (!closed && e == 0) return PointAt(path, 1) - here;
  if (!closed && e == count - 1) return here - PointAt(path, e - 1);
  // The indices wrap round a closed path: with 4 points, point 0 lies between points 3 and 1.
  const CVector before = PointAt(path, (e + count - 1) % count), after = PointAt(path, (e + 1) % count);
  // This equals half the step from before to after. For (0,0), (2,0), (2,2) the middle point gives
  // (2,1) - (1,0) = (1,1), the diagonal of the corner. The length varies with the spacing.
  return Midpoint(here, after) - Midpoint(before, here);
}

// count points evenly along the polyline (the closing segment included when closed), the first at
// its first point; a polyline of no length gives its first point every time.
std::vector<CVector> Resampled(const std::vector<CVector>& points, bool closed, int count) {
  // At least two points are expected, so that segment 1 exists; Ruled turns shorter lists away.
  std::vector<CVector> corners = points;
  if (closed) corners.push_back(points.front());
  // Distance from the start to each corner, in step with corners.
  std::vector<double> along{0.0};
  for (std::size_t i = 1; i < corners.size(); ++i) along.push_back(along.back() + (corners[i] - corners[i - 1]).Length());
  const double total = along.back();
  // A closed line leaves out the end point, which would repeat the first. A unit square with count
  // 8 has steps of 0.5 and stops at 3.5; an open line of length 3 with count 4 has steps of 1 and
  // reaches 3.
  const int steps = closed ? count : count - 1;
  std::vector<CVector> out;
  out.reserve(std::size_t(count));
  // Never goes back, because the distances asked for only grow with k; one pass over the corners
  // serves all points.
  std::size_t segment = 1;
  for (int k = 0; k < count; ++k) {
    const double at = steps > 0 ? total * k / steps : 0.0;
    while (segment + 1 < corners.size() && along[segment] < at) ++segment;
    const double length = along[segment] - along[segment - 1];
    // Repeated corners make a segment of no length, which would divide by zero; the clamp keeps
    // rounding from stepping past a corner.
    const double t = length > 0 ? std::clamp((at - along[segment - 1]) / length, 0.0, 1.0) : 0.0;
    out.push_back(corners[segment - 1] + (corners[segment] - corners[segment - 1]) * t);
  }
  return out;
}

}  // namespace

CPolygonMesh::CPolygonMesh() = default;

CPolygonMesh CPolygonMesh::Ruled(const std::vector<CVector>& first, bool firstClosed, const std::vector<CVector>& second,
                                 bool secondClosed) {
  CPolygonMesh mesh;
  if (first.size() < 2 || second.size() < 2) return mesh;
  // Both rows need the same number of points, so the longer list sets it: lists of 3 and 5 points
  // give 5 columns.
  const int columns = int(std::max(first.size(), second.size()));
  mesh.m_closedN = firstClosed && secondClosed;
  mesh.m_rows = 2;
  mesh.m_columns = columns;
  for (const auto& [points, closed] : {std::pair{&first, firstClosed}, std::pair{&second, secondClosed}}) {
    // A list that already has the right count is taken as it is and keeps its exact corners;
    // resampling could cut them off.
    const std::vector<CVector> row = int(points->size()) == columns ? *points : Resampled(*points, closed, columns);
    mesh.m_vertices.insert(mesh.m_vertices.end(), row.begin(), row.end());
  }
  mesh.UpdateBoundingCube();
  return mesh;
}

CPolygonMesh CPolygonMesh::Revolution(const CVector& a, const CVector& b, const double* profile, int profileCount,
                                      int divisions) {
  CPolygonMesh mesh;
  mesh.m_closedM = 1;
  // With zero or negative divisions the loop below does not run, so the division by divisions is
  // never reached.
  mesh.m_rows = std::max(divisions, 0);
  mesh.m_columns = std::max(profileCount, 0);
  mesh.m_vertices.reserve(size_t(mesh.m_rows) * mesh.m_columns);
  for (int row = 0; row < mesh.m_rows; ++row) {
    CMat4x4 turn;
    // With 4 divisions the rows stand at 0, 90, 180 and 270 degrees. No row is made at 360,
    // because the closure along M joins the last row to the first.
    turn.SetRotationAboutLine(a, b, row * kTwoPi / divisions);
    for (int i = 0; i < mesh.m_columns; ++i) mesh.m_vertices.push_back(PointAt(profile, i) * turn);
  }
  mesh.UpdateBoundingCube();
  return mesh;
}

CPolygonMesh CPolygonMesh::Grid(const double* xyz, int rows, int columns, bool closedM, bool closedN) {
  CPolygonMesh mesh;
  if (rows < 1 || columns < 1) return mesh;
  mesh.m_closedM = closedM;
  mesh.m_closedN = closedN;
  mesh.m_rows = rows;
  mesh.m_columns = columns;
  mesh.m_vertices.reserve(std::size_t(rows) * std::size_t(columns));
  for (int i = 0; i < rows * columns; ++i) mesh.m_vertices.push_back(PointAt(xyz, i));
  mesh.UpdateBoundingCube();
  return mesh;
}

CPolygonMesh CPolygonMesh::Sweep(const double* path, int pathCount, bool pathClosed, const double* section,
                                 int sectionCount, bool sectionClosed) {
  CPolygonMesh mesh;
  // The second path point is read below for the starting direction, and the first section point
  // for up.
  if (pathCount < 2 || sectionCount < 1) return mesh;
  mesh.m_closedM = pathClosed;
  mesh.m_closedN = sectionClosed;
  mesh.m_rows = pathCount;
  mesh.m_columns = sectionCount;
  // Carries the section from where it was drawn into coordinates set at the path's first point and
  // along its first segment.
  CMat4x4 toStart;
  toStart.SetWorldToOCS(PointAt(path, 0), PointAt(path, 1) - PointAt(path, 0));
  // The same up vector goes into every frame, so all rows take their turn about the path from one
  // reference.
  const CVector up = PointAt(section, 0) * toStart;
  mesh.m_vertices.reserve(size_t(pathCount) * sectionCount);
  for (int e = 0; e < pathCount; ++e) {
    CMat4x4 frame;
    frame.SetFromAxes(PointAt(path, e), PathTangent(path, pathCount, pathClosed, e), up);
    frame.Invert();
    // Points multiply from the left, so toStart acts first and the frame of point e second.
    const CMat4x4 place = toStart * frame;
    for (int i = 0; i < sectionCount; ++i) mesh.m_vertices.push_back(PointAt(section, i) * place);
  }
  mesh.UpdateBoundingCube();
  return mesh;
}

// The box copied with the entity belongs to the unmoved points, so it is computed again after the
// move.
CPolygonMesh::CPolygonMesh(const CPolygonMesh& source, const CMat4x4& m) : CEntity(source) {
  AssignGrid(source);
  for (CVector& v : m_vertices) v = v * m;
  UpdateBoundingCube();
}

CPolygonMesh::~CPolygonMesh() = default;

bool CPolygonMesh::FreeVertices() {
  m_vertices.clear();
  return true;
}

int CPolygonMesh::BuildRenderPoints(const CMat4x4* m) {
  FreeRenderArrays();
  const int count = int(m_vertices.size());
  // At least one element is allocated, so the drawing code gets a valid pointer even for an empty
  // mesh.
  m_baseOutline = std::make_unique<CVector[]>(std::max(count, 1));
  for (int i = 0; i < count; ++i) m_baseOutline[i] = m ? m_vertices[i] * *m : m_vertices[i];
  m_renderPointCount = count;
  return count;
}

// An open grid of 3 rows by 4 columns gives 2 x 3 = 6 quads; closed both ways it gives 3 x 4 = 12.
std::vector<std::array<CVector, 4>> CPolygonMesh::GetQuads() const {
  std::vector<std::array<CVector, 4>> quads;
  const int rows = m_closedM ? m_rows : m_rows - 1;
  for (int r = 0; r < rows; ++r) {
    // Wraps to row 0 only on the extra pass of a mesh closed along M; with no rows the loop is not
    // entered, so the remainder is never taken by zero.
    const int next = (r + 1) % m_rows;
    for (int c = 1; c < m_columns; ++c)
      quads.push_back({Vertex(next, c - 1), Vertex(r, c - 1), Vertex(r, c), Vertex(next, c)});
    // The quad from the last column back to column 0, with its corners in the same order as the
    // others.
    if (m_closedN && m_columns > 0)
      quads.push_back({Vertex(next, m_columns - 1), Vertex(r, m_columns - 1), Vertex(r, 0), Vertex(next, 0)});
  }
  return quads;
}

// ---- Archive and copies

void CPolygonMesh::Serialize(CArchive& ar) {
  // The reading half must take the fields in exactly the order written here, the base entity
  // first.
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_rows << m_columns << m_closedM << m_closedN;
    ar.WriteCount(m_vertices.size());
    for (const CVector& v : m_vertices) ar.WriteObject(&v);
    return;
  }
  // Everything is read into locals first, so a record that is refused leaves the present grid as
  // it was.
  int rows = 0, columns = 0;
  BYTE closedM = 0, closedN = 0;
  ar >> rows >> columns >> closedM >> closedN;
  // The product checked next is taken in 64 bits, since 65536 x 65536 does not fit in an int.
  const std::vector<std::unique_ptr<CVector>> read = kv::archive::LoadOwned<CVector>(ar);
  // A grid that its vertices do not fill is a damaged record.
  if (rows < 0 || columns < 0 || ULONGLONG(rows) * ULONGLONG(columns) != read.size())
    AfxThrowArchiveException(CArchiveException::badIndex);
  std::vector<CVector> vertices;
  vertices.reserve(read.size());
  for (const auto& vertex : read) vertices.push_back(*vertex);
  m_rows = rows;
  m_columns = columns;
  m_closedM = closedM;
  m_closedN = closedN;
  m_vertices = std::move(vertices);
  UpdateBoundingCube();
}

void CPolygonMesh::AssignGrid(const CPolygonMesh& other) {
  m_rows = other.m_rows;
  m_columns = other.m_columns;
  m_closedM = other.m_closedM;
  m_closedN = other.m_closedN;
  m_vertices = other.m_vertices;
}

CEntity& CPolygonMesh::operator=(const CEntity& source) {
  CEntity::operator=(source);
  // Another kind of entity, or the mesh itself, leaves the grid alone.
  if (const auto* mesh = dynamic_cast<const CPolygonMesh*>(&source); mesh && mesh != this) {
    AssignGrid(*mesh);
    // Copy does not take this over in its own code.
    m_solidState = mesh->m_solidState;
  }
  return *this;
}

void CPolygonMesh::Copy(const CEntity& source) {
  CEntity::Copy(source);
  if (const auto* mesh = dynamic_cast<const CPolygonMesh*>(&source); mesh && mesh != this) AssignGrid(*mesh);
}

int CPolygonMesh::CloneTransformed(CObArray& out, const CMat4x4& m) const {
  // CObArray does not delete what it holds, so the new mesh passes to the caller.
  out.Add(new CPolygonMesh(*this, m));
  return 1;
}

int CPolygonMesh::GetMemorySize() const {
  // The 2 covers the two closure bytes.
  return CEntity::GetMemorySize() + 2 + 2 * int(sizeof(int)) + int(m_vertices.size() * sizeof(CVector));
}

// ---- Geometry

void CPolygonMesh::UpdateBoundingCube() {
  // Without vertices the previous box stays.
  if (m_vertices.empty()) return;
  m_box.SetFromPoints(m_vertices.data(), nullptr, int(m_vertices.size()));
}

bool CPolygonMesh::GetExtents(int, const CMat4x4& m, double extents[6]) const {
  if (m_vertices.empty()) return false;
  // The points are moved before they are boxed, since turning the finished box would give looser
  // limits. An empty mesh leaves extents unwritten.
  std::vector<CVector> moved(m_vertices.size());
  std::transform(m_vertices.begin(), m_vertices.end(), moved.begin(), [&](const CVector& v) { return v * m; });
  CBoundingCube box;
  box.SetFromPoints(moved.data(), nullptr, int(moved.size()));
  const double values[6] = {box.m_min.x, box.m_max.x, box.m_min.y, box.m_max.y, box.m_min.z, box.m_max.z};
  std::copy(values, values + 6, extents);
  return true;
}

int CPolygonMesh::Transform(const CMat4x4& m) {
  for (CVector& v : m_vertices) v.Transform(m);
  // The first matrix row is the image of the x unit vector, so a uniform scale of 2 passes (2, 0,
  // 0).
  ScaleTextureFactor(CVector(m.m[0][0], m.m[0][1], m.m[0][2]));
  UpdateBoundingCube();
  return 1;
}

int CPolygonMesh::Explode(CObArray& out) const {
  int made = 0;
  for (const auto& q : GetQuads()) {
    auto* face = new CFace3D(q[0], q[1], q[2], q[3], 0);
    face->CopyAttributes(*this);
    // Comes after CopyAttributes so that the zero is what remains.
    face->SetLinkHandle(0);
    out.Add(face);
    // Tells whether any face was made, not how many.
    made = 1;
  }
  return made;
}

int CPolygonMesh::CollectReferencePoints(void* context) const {
  // The cast is unchecked, so callers must pass a CFindRefPoint.
  auto& finder = *static_cast<CFindRefPoint*>(context);
  if (!(finder.m_snapFlags & 0x1)) return 1;
  for (const CVector& v : m_vertices) finder.TestPoint(v, kRefEnd, const_cast<CPolygonMesh*>(this));
  return 1;
}

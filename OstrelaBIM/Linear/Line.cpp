/*
 * Builds, copies and edits the vertex path of a linear element, with the node handles, hinge
 * codes, colours and render information that go with it. The constructors that take points fill
 * the vertex list first and compute the box last, because the box comes from the vertices.
 * Assignment and Copy share one helper for path, nodes, colours and render information. The vertex
 * editors here leave the box alone, so code that changes the path afterwards has to call RecalcBox
 * itself.
 */
#include "OstrelaBIM/Linear/Line.h"

#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "Platform/Core/InvalidArgException.h"

// The versionable schema lets Serialize ask the archive for the stored schema number instead of
// having a mismatch rejected on load. Loading creates the object through the default constructor.
IMPLEMENT_SERIAL(CLine, CEntity, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr double kSamePointTolerance = 0.001;

// Needs a line with at least two vertices, since GetVertexAt throws otherwise; the caller tests
// IsLine first.
bool JoinsPoints(const CLine& line, const CVector& first, const CVector& second) {
  const CVector& a = *line.GetVertexAt(0);
  const CVector& b = *line.GetVertexAt(1);
  return (a.IsEqual(first, kSamePointTolerance) && b.IsEqual(second, kSamePointTolerance)) ||
         (a.IsEqual(second, kSamePointTolerance) && b.IsEqual(first, kSamePointTolerance));
}

}  // namespace

// ---- Construction

CLine::CLine() = default;

CLine::CLine(const CVector& first, const CVector& second) {
  m_vertices.push_back(std::make_unique<CVector>(first));
  m_vertices.push_back(std::make_unique<CVector>(second));
  FinishConstruction(0);
}

CLine::CLine(CVectorPtrArray& vertices, int closed) {
  if (vertices.GetSize() < 2) return;
  // Each raw pointer becomes a unique_ptr of this element, while the array still holds the same
  // addresses.
  for (INT_PTR i = 0; i < vertices.GetSize(); ++i) m_vertices.emplace_back(vertices[i]);
  FinishConstruction(closed);
}

CLine::CLine(const double* xyz, int count, int closed) {
  if (count < 2) return;
  // Point i starts at xyz[3 * i], so point 2 reads elements 6 to 8 and the buffer must hold 3 *
  // count doubles.
  for (int i = 0; i < count; ++i) AddPoint(xyz + 3 * i);
  FinishConstruction(closed);
}

CLine::CLine(const CLine& source, const CMat4x4& m)
    : CEntity(source),
      m_startHinge(source.m_startHinge),
      m_endHinge(source.m_endHinge),
      m_startNode(source.m_startNode),
      m_endNode(source.m_endNode) {
  for (const auto& vertex : source.m_vertices) {
    // The matrix is applied to a local copy, which keeps the source's vertices unchanged.
    CVector point = vertex->CopyAsPoint();
    point.TransformPoint(m);
    m_vertices.push_back(std::make_unique<CVector>(point));
  }
  RecalcBox();
}

CLine::~CLine() { DeleteVertices(); }

void CLine::FinishConstruction(int closed) {
  if (closed) AddFlags(entity_flags::kClosed);
  RecalcBox();
}

// ---- Copying

CEntity& CLine::operator=(const CEntity& source) {
  if (&source == this) return *this;
  CEntity::operator=(source);
  // A source of another entity type gives only its entity part; path, nodes and render information
  // stay as they were.
  if (const auto* line = dynamic_cast<const CLine*>(&source)) CopyPathAndNodes(*line);
  return *this;
}

void CLine::Copy(const CEntity& source) {
  if (&source == this) return;
  CEntity::Copy(source);
  if (const auto* line = dynamic_cast<const CLine*>(&source)) {
    CopyPathAndNodes(*line);
    m_startHinge = line->m_startHinge;
    m_endHinge = line->m_endHinge;
  }
}

void CLine::CopyPathAndNodes(const CLine& other) {
  m_startNode = other.m_startNode;
  m_endNode = other.m_endNode;
  CopyVertices(other);
  CopyVertexColors(other);
  // A deep copy, so neither element sees later changes to the other's settings; a source without
  // render information clears this one's.
  m_renderInfo = other.m_renderInfo ? std::make_unique<CLineRenderInfo>(*other.m_renderInfo) : nullptr;
}

int CLine::CloneTransformed(CObArray& out, const CMat4x4& m) const {
  // CObArray does not delete its elements, so the new line belongs to whoever owns the array.
  out.Add(new CLine(*this, m));
  return 1;
}

int CLine::CopyVertices(const CLine& other) {
  // With equal counts the vertices are overwritten in place and pointers from GetVertexAt stay
  // valid; otherwise they are destroyed and rebuilt. Copying from itself takes this branch, so it
  // never clears its own source.
  if (other.m_vertices.size() == m_vertices.size()) {
    for (std::size_t i = 0; i < m_vertices.size(); ++i) *m_vertices[i] = other.V(i);
    return 1;
  }
  DeleteVertices();
  for (const auto& vertex : other.m_vertices) AddVertex(*vertex);
  return 1;
}

int CLine::CopyVertexColors(const CLine& other) {
  m_vertexColors = other.m_vertexColors;
  return 1;
}

int CLine::GetMemorySize() const {
  int size = CEntity::GetMemorySize();
  for (const auto& vertex : m_vertices) size += vertex->GetDataSize();
  if (m_renderInfo) size += m_renderInfo->GetMemorySize();
  // With two colours and no node links this adds 4 + 4 * (2 + 0 + 3) = 24 to the size.
  return size + 4 + 4 * int(m_vertexColors.size() + m_nodeLinks.size() + 3);
}

// ---- Identity

CString CLine::GetTypeName() const { return IsLine() ? "Línea" : "Polilínea"; }

bool CLine::AreBothLines(const CEntity& other) const {
  const auto* line = dynamic_cast<const CLine*>(&other);
  return IsLine() && line && line->IsLine();
}

// ---- Vertices

int CLine::AddPoint(const double xyz[3]) { return AddPointXYZ(xyz[0], xyz[1], xyz[2]); }

int CLine::AddPointXYZ(double x, double y, double z) { return AddVertex(CVector(x, y, z)); }

int CLine::AddVertex(const CVector& vertex) {
  m_vertices.push_back(std::make_unique<CVector>(vertex));
  return 1;
}

int CLine::DeleteVertices() {
  m_vertices.clear();
  return 1;
}

void CLine::CheckVertexIndex(int index) const {
  if (index < 0 || std::size_t(index) >= m_vertices.size()) AfxThrowInvalidArgException();
}

// The element keeps ownership, and the pointer dies with its vertex. Moving the vertex through it
// leaves the box outdated.
CVector* CLine::GetVertexAt(int index) const {
  CheckVertexIndex(index);
  return m_vertices[std::size_t(index)].get();
}

bool CLine::GetVertex(int index, CVector& out) const {
  // Unlike GetVertexAt, a bad index is an ordinary false here, with the output untouched.
  if (index < 0 || std::size_t(index) >= m_vertices.size()) return false;
  out = V(std::size_t(index));
  return true;
}

// ---- Hinges, nodes and vertex colours

bool CLine::SetHinges(short start, short end) {
  m_startHinge = start;
  m_endHinge = end;
  return true;
}

void CLine::SetEndNode(int end, int nodeHandle) { (end == 0 ? m_startNode : m_endNode) = nodeHandle; }

int CLine::GetNodeLink(int index) const {
  if (index < 0 || std::size_t(index) >= m_nodeLinks.size()) AfxThrowInvalidArgException();
  return m_nodeLinks[std::size_t(index)];
}

void CLine::SetVertexColors(const short* colors, int count) {
  m_vertexColors.clear();
  if (colors && count > 0) m_vertexColors.assign(colors, colors + count);
}

int AddUniqueTwoPointLine(const CVector& first, const CVector& second, CObArray& entities) {
  for (INT_PTR i = 0; i < entities.GetSize(); ++i) {
    const auto* line = dynamic_cast<const CLine*>(entities[i]);
    // IsLine comes before JoinsPoints to guarantee the two vertices it reads. With (0, 0, 0)-(5,
    // 0, 0) in the array, a request for (5, 0, 0.0005)-(0, 0, 0) matches reversed and adds
    // nothing.
    if (line && line->IsLine() && JoinsPoints(*line, first, second)) return 0;
  }
  entities.Add(new CLine(first, second));
  return 1;
}

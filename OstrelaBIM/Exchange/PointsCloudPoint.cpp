/*
 * Stores, draws and lists the points of a cloud, and stores and draws the triangles and edges that
 * refer to them. Each Serialize must read its fields in the order it writes them, and points also
 * accept an older, shorter record. Triangles and edges draw through pointers to shared points, so
 * a moved point shows in all of them at once. The drawing methods only emit vertices and leave
 * glBegin and glEnd to the caller.
 */
#include "OstrelaBIM/Exchange/PointsCloudPoint.h"

#include <GL/gl.h>

#include "OstrelaBIM/Exchange/PointsCloudArchive.h"
#include "OstrelaBIM/Exchange/PointsCloudReferences.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "Platform/Ui/ListCtrl.h"

IMPLEMENT_SERIAL(CPointsCloudPoint, CVector, 0)
IMPLEMENT_SERIAL(CPointsCloudTriangle, CObject, 0)
IMPLEMENT_SERIAL(CPointsCloudDistance, CObject, 0)

namespace {
constexpr int kListDecimals = 6;
constexpr int kListFormat = 2;
}  // namespace

// Height is ignored: (0,0,5) and (3,4,0) give 25. Leaving out the root is enough for comparing
// lengths.
double SquaredPlanDistance(const CVector& a, const CVector& b) {
  const double dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

CPointsCloudPoint::CPointsCloudPoint(double px, double py, double pz, const CString& label, double value, int flags)
    : CVector(px, py, pz), m_label(label), m_value(value), m_flags(flags), m_normal(0, 0, 0) {}

// The normal is not stored, so it has to be set again after loading.
void CPointsCloudPoint::Serialize(CArchive& ar) {
  double block[3] = {x, y, z};
  if (ar.IsStoring()) {
    ar.Write(block, sizeof block);
    ar << m_label << m_value << m_flags;
    return;
  }
  ar.EnsureRead(block, sizeof block);
  x = block[0];
  y = block[1];
  z = block[2];
  ar >> m_label;
  // Older records end after the label; the value is then taken from the height. Reading further
  // would consume the next record's data.
  if (points_cloud::RecordVersion(ar) >= points_cloud::kValuedPointsVersion) {
    ar >> m_value >> m_flags;
  } else {
    m_value = z;
    m_flags = 0;
  }
}

// The normal turns without being moved, and normalising removes any scale in the matrix that would
// distort the lighting.
void CPointsCloudPoint::Transform(const CMat4x4& m) {
  CVector::Transform(m);
  m_normal.Rotate(m);
  m_normal.Normalize();
}

// The copy constructor and assignment both go through here, so a new field must be added to this
// list.
void CPointsCloudPoint::Copy(const CPointsCloudPoint& source) {
  if (&source == this) return;
  x = source.x;
  y = source.y;
  z = source.z;
  w = source.w;
  m_label = source.m_label;
  m_value = source.m_value;
  m_flags = source.m_flags;
  m_normal = source.m_normal;
}

void CPointsCloudPoint::DrawVertex() const {
  // OpenGL attaches the current normal to a vertex when the vertex is issued, so the normal must
  // come first.
  glNormal3d(m_normal.x, m_normal.y, m_normal.z);
  glVertex3d(x, y, z);
}

void CPointsCloudPoint::DrawTexturedVertex(const CMat4x4& t) const {
  const CVector texture = CVector(x, y, z) * t;
  glTexCoord2d(texture.x, texture.y);
  DrawVertex();
}

void CPointsCloudPoint::DrawBackVertex() const {
  glNormal3d(-m_normal.x, -m_normal.y, -m_normal.z);
  glVertex3d(x, y, z);
}

// The row keeps a bare pointer to this point, which must outlive the row. The index returned by
// the list is used from here on, since a sorting list may place the row elsewhere.
int CPointsCloudPoint::InsertListRow(int row, CListCtrl& list) {
  const int inserted = list.InsertItem(row, "");
  list.SetItemData(inserted, reinterpret_cast<DWORD_PTR>(this));
  return FillListRow(inserted, list);
}

int CPointsCloudPoint::FillListRow(int row, CListCtrl& list) const {
  list.SetItemText(row, 0, m_label);
  const double columns[] = {x, y, z, m_value};
  for (int i = 0; i < 4; ++i) list.SetItemText(row, i + 1, geo::FormatNumber(columns[i], kListDecimals, kListFormat));
  return row;
}

int OnPointCellEdited(const CString& text, CObject* item, int column) {
  // Anything that is not a point, null included, is left alone.
  auto* point = dynamic_cast<CPointsCloudPoint*>(item);
  if (!point) return 1;
  if (column == 0) {
    point->SetLabel(text);
    return 1;
  }
  const double value = geo::ParseNumber(text);
  switch (column) {
    case 1: point->x = value; break;
    case 2: point->y = value; break;
    // Height and value are edited separately; changing one does not update the other.
    case 3: point->z = value; break;
    case 4: point->SetValue(value); break;
    default: break;
  }
  return 1;
}

// ---- Triangle

void CPointsCloudTriangle::Serialize(CArchive& ar) {
  // Writes references, not copies, so points shared by several triangles remain shared after
  // loading.
  if (ar.IsStoring()) {
    for (const CPointsCloudPoint* point : m_points) ar.WriteObject(point);
    return;
  }
  for (CPointsCloudPoint*& point : m_points) point = points_cloud::ReadPointReference(ar);
}

// Tests bit 0x1 of each corner; all three pointers must be set.
int CPointsCloudTriangle::AllVerticesFlagged() const {
  return m_points[0]->HasFlag0() && m_points[1]->HasFlag0() && m_points[2]->HasFlag0();
}

void CPointsCloudTriangle::Draw() const {
  for (const CPointsCloudPoint* point : m_points) point->DrawVertex();
  // The reversed order 2, 1, 0 gives the back face the opposite winding, so one side remains
  // visible when back faces are culled.
  for (int i = 2; i >= 0; --i) m_points[i]->DrawBackVertex();
}

void CPointsCloudTriangle::DrawTextured(const CMat4x4& t) const {
  for (const CPointsCloudPoint* point : m_points) point->DrawTexturedVertex(t);
  for (int i = 2; i >= 0; --i) m_points[i]->DrawBackVertex();
}

// A null matrix gives model coordinates.
void CPointsCloudTriangle::GetVertices(CVector& a, CVector& b, CVector& c, const CMat4x4* m) const {
  CVector* out[] = {&a, &b, &c};
  for (int i = 0; i < 3; ++i) {
    *out[i] = CVector(m_points[i]->x, m_points[i]->y, m_points[i]->z);
    if (m) *out[i] = *out[i] * *m;
  }
}

// Its sense follows the corner order, so swapping two corners flips it. The corners' own normals
// are not used.
void CPointsCloudTriangle::GetNormal(CVector& out) const {
  out = m_points[0]->CopyAsPoint().GetNormal(m_points[1]->CopyAsPoint(), m_points[2]->CopyAsPoint());
}

// ---- Edge

CPointsCloudDistance::CPointsCloudDistance(CPointsCloudPoint* a, CPointsCloudPoint* b)
    : m_a(a), m_b(b), m_squaredLength(SquaredPlanDistance(*a, *b)) {}

// The squared length is read back as stored, not recomputed from the points. The two numbers that
// Matches compares are not stored and restart at 0.
void CPointsCloudDistance::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteObject(m_a);
    ar.WriteObject(m_b);
    ar << m_squaredLength;
    return;
  }
  m_a = points_cloud::ReadPointReference(ar);
  m_b = points_cloud::ReadPointReference(ar);
  ar >> m_squaredLength;
  m_first = m_second = 0;
}

void CPointsCloudDistance::Draw() const {
  glVertex3d(m_a->x, m_a->y, m_a->z);
  glVertex3d(m_b->x, m_b->y, m_b->z);
}

void CPointsCloudDistance::GetPoints(CVector& a, CVector& b, const CMat4x4* m) const {
  a = m_a->CopyAsPoint();
  b = m_b->CopyAsPoint();
  if (m) {
    a = a * *m;
    b = b * *m;
  }
}

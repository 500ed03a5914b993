#pragma once
// The records of a point cloud's surface: the valued point, a triangle of the triangulation and
// one of its edges. Triangles and edges point to the cloud's points and own none of them.
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Geometry/Vector.h"

class CListCtrl;

class CPointsCloudPoint : public CVector {
  DECLARE_SERIAL(CPointsCloudPoint)

 public:
  CPointsCloudPoint() = default;
  CPointsCloudPoint(double px, double py, double pz, const CString& label, double value, int flags);
  // A copy of another point (the only kind of vector it is built from).
  explicit CPointsCloudPoint(const CPointsCloudPoint& source) : CVector() { Copy(source); }
  CPointsCloudPoint& operator=(const CPointsCloudPoint& source) {
    Copy(source);
    return *this;
  }

  void Serialize(CArchive& ar) override;
  // Position (all four components) and normal (rotated, then normalised) through the matrix.
  void Transform(const CMat4x4& m) override;

  virtual void Copy(const CPointsCloudPoint& source);
  virtual CString GetLabel() const { return m_label; }
  virtual double GetNormalizedValue(const double& minimum, const double& scale) const {
    return (m_value - minimum) * scale;
  }
  virtual double GetValue() const { return m_value; }
  virtual void SetValue(double value) { m_value = value; }
  virtual int GetFlags() const { return m_flags; }
  virtual void AddFlags(int bits) { m_flags |= bits; }
  virtual void SetFlags(int word) { m_flags = word; }
  virtual int HasFlag0() const { return (m_flags & 0x1) != 0; }
  virtual int HasFlag1() const { return (m_flags & 0x2) != 0; }
  virtual int HasFlag2() const { return (m_flags & 0x4) != 0; }
  virtual int HasFlag3() const { return (m_flags & 0x8) != 0; }
  virtual int HasFlag4() const { return (m_flags & 0x10) != 0; }
  virtual int HasFlag5() const { return (m_flags & 0x20) != 0; }
  virtual int HasFlag7() const { return (m_flags & 0x80) != 0; }
  virtual int HasFlag0Or3() const { return (m_flags & 0x9) != 0; }
  virtual int TestFlags(int mask) const { return (m_flags & mask) == mask; }
  virtual void DrawVertex() const;
  // The texture coordinates of (x, y, z, 1) through t, then the vertex.
  virtual void DrawTexturedVertex(const CMat4x4& t) const;
  // The vertex with the negated normal, for the back face.
  virtual void DrawBackVertex() const;
  virtual int InsertListRow(int row, CListCtrl& list);
  // Label, x, y, z and value in columns 0 to 4.
  virtual int FillListRow(int row, CListCtrl& list) const;

  void SetLabel(const CString& label) { m_label = label; }
  const CVector& GetNormalVector() const { return m_normal; }
  void SetNormalVector(const CVector& normal) { m_normal = normal; }

 private:
  CString m_label;
  double m_value = 0;
  int m_flags = 0;
  CVector m_normal;
};

// The cell-edit callback of the points page: column 0 the label, 1 to 4 x, y, z and the value of
// the row's point. Always accepts the edit.
int OnPointCellEdited(const CString& text, CObject* item, int column);

class CPointsCloudTriangle : public CObject {
  DECLARE_SERIAL(CPointsCloudTriangle)

 public:
  CPointsCloudTriangle() = default;
  CPointsCloudTriangle(CPointsCloudPoint* a, CPointsCloudPoint* b, CPointsCloudPoint* c) : m_points{a, b, c} {}

  // Storing writes the three references; loading leaves them to the cloud, which checks them.
  void Serialize(CArchive& ar) override;
  virtual int GetMemorySize() const { return 12; }
  virtual int AllVerticesFlagged() const;
  // Front face, then the same triangle backwards, inside the caller's GL_TRIANGLES.
  virtual void Draw() const;
  virtual void DrawTextured(const CMat4x4& t) const;

  void GetVertices(CVector& a, CVector& b, CVector& c, const CMat4x4* m) const;
  void GetNormal(CVector& out) const;
  CPointsCloudPoint* GetPoint(int i) const { return m_points[i]; }
  void SetPoint(int i, CPointsCloudPoint* point) { m_points[i] = point; }
  bool Holds(const CPointsCloudPoint* point) const {
    return m_points[0] == point || m_points[1] == point || m_points[2] == point;
  }

 private:
  CPointsCloudPoint* m_points[3] = {nullptr, nullptr, nullptr};
};

class CPointsCloudDistance : public CObject {
  DECLARE_SERIAL(CPointsCloudDistance)

 public:
  CPointsCloudDistance() = default;
  // The squared plan distance is computed from the two points.
  CPointsCloudDistance(CPointsCloudPoint* a, CPointsCloudPoint* b);

  // Storing writes the references and the double; loading leaves the references to the cloud.
  void Serialize(CArchive& ar) override;
  virtual int GetMemorySize() const { return 24; }
  // Vertex A then B, inside the caller's GL_LINES.
  virtual void Draw() const;
  virtual int Matches(int a, int b) const { return (m_first == a && m_second == b) || (m_first == b && m_second == a); }

  void GetPoints(CVector& a, CVector& b, const CMat4x4* m) const;
  CPointsCloudPoint* GetA() const { return m_a; }
  CPointsCloudPoint* GetB() const { return m_b; }
  void SetPoints(CPointsCloudPoint* a, CPointsCloudPoint* b) {
    m_a = a;
    m_b = b;
  }
  double GetSquaredLength() const { return m_squaredLength; }
  void SetSquaredLength(double value) { m_squaredLength = value; }
  bool Touches(const CPointsCloudPoint* point) const { return m_a == point || m_b == point; }

 private:
  int m_first = 0;
  int m_second = 0;
  CPointsCloudPoint* m_a = nullptr;
  CPointsCloudPoint* m_b = nullptr;
  double m_squaredLength = 0;
};

// dx² + dy² of two points.
double SquaredPlanDistance(const CVector& a, const CVector& b);

#pragma once
// CPyramid: "Pirámide", a planar base polygon (2D points in the system of its plane: Z along the
// normal, X and Y by the arbitrary-axis rule, at the elevation) whose side edges run towards the
// apex and stop at the height above the base: the apex's own height gives a true pyramid, less a
// frustum, 0 a flat polygon. An open base has sides and no caps.
#include <memory>
#include <vector>

#include "OstrelaBIM/Model/Entity.h"

class CPyramid : public CEntity {
  DECLARE_SERIAL(CPyramid)

 public:
  static constexpr DWORD kClosed = 0x10000000;

  CPyramid();
  // From world points of a planar base, its normal turned upwards; none for fewer than 3 points.
  static std::unique_ptr<CPyramid> FromData(const std::vector<CVector>& points, bool closed, const CVector& apex,
                                            double height);
  ~CPyramid() override;

  // ---- Data
  int GetVertexCount() const { return int(m_points.size() / 2); }
  const CVector& GetNormalRef() const { return m_normal; }
  const CVector& GetApex() const { return m_apex; }
  double GetElevation() const override { return m_elevation; }
  double GetHeight() const override { return m_height; }
  using CEntity::HasThickness;
  bool HasThickness() const { return !IsNearZero(m_height); }
  // The height alone; the caller updates the box.
  void SetHeightValue(double height) { m_height = height; }
  // World base points B (counter-clockwise seen from the normal's side) and the top points T
  // where the lines from B through the apex meet the top plane, under m; the vertex count.
  int BuildRenderPoints(const CMat4x4* m);
  // Level 0 the base point, 1 its top point, 2 the apex; false for an index out of range.
  bool GetVertexAtLevel(int index, int level, CVector& out);

  // ---- Entity interface
  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  int GetMemorySize() const override;
  DWORD GetEntityType() const override { return 0x40000; }
  bool IsCalculationEntity() const override { return true; }
  int GetImageIndex() const override { return 106; }
  CString GetTypeName() const override { return "Pirámide"; }
  int GetPointCount() const override { return GetVertexCount(); }
  bool GetPoint(int index, CVector& out) const override;
  bool GetVertex(int index, CVector& out) const override { return GetPoint(index, out); }
  int IsInPlane(const CPlane& plane) const override;
  // The base's perimeter in its plane (the closing edge when closed).
  double GetLength() const override;
  // The base's area; 0 for an open base.
  double GetBaseArea() const override;
  int GetNormal(int index, CVector& out) const override;
  int SetHeight(double height) override;
  void UpdateBoundingCube() override;
  bool GetExtents(int argument, const CMat4x4& m, double extents[6]) const override;
  bool IsInsideRect(int argument, const RECT& rect) const override;
  int BuildRenderArrays() override { return BuildRenderPoints(nullptr); }
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  // The selection's outline: the solid's edges, or the flat base in its plane.
  void DrawWireframe(DWORD viewOptions) override;
  void DrawShaded(DWORD viewOptions) override;
  void DrawOutline(DWORD viewOptions, const CMat4x4* m) override;
  void DrawEdges(DWORD viewOptions) const override;
  void DrawFaces(DWORD viewOptions) const override;
  void BuildDisplayList() override;
  int DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) override;
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;
  int WriteSKP(CSKP& skp, const CMat4x4* m) const override;
  int WriteKML(CKmlWriter& file, const CMat4x4* m) const override;
  void CollectKMLStyles(CKmlStyles& styles) const override;
  // A scale scales the height; the height never ends negative (the normal turns instead).
  int Transform(const CMat4x4& m) override;
  // Consecutive base points within the tolerance dropped; the box is left to the caller.
  int RemoveClosePoints(double tolerance) override;
  int CollectReferencePoints(void* context) const override;
  // The base points as x, y, z; false unless maximum is the vertex count.
  bool GetPoints(double* xyz, int maximum) const override;
  int AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const override;

 private:
  void AssignPyramid(const CPyramid& other);
  // The render points into the caller's arrays of the vertex count.
  void ComputePoints(const CMat4x4* m, CVector* base, CVector* top) const;
  struct Rings {
    std::vector<CVector> base, top;
  };
  // The render points into arrays of their own, for the const passes.
  Rings ComputeRings(const CMat4x4* m) const;

  int m_reserved = 0;
  std::vector<double> m_points;  // x, y pairs
  CVector m_normal{0, 0, 1};
  double m_elevation = 0;
  CVector m_apex{0, 0, 1};
  double m_height = 1;
};

#pragma once
// CArc: "Arco", an arc of a circle in the plane of its normal, held in its own coordinate system
// (Z along the normal, X and Y by the arbitrary-axis rule), optionally extruded along the normal
// into a curved strip. It always runs counter-clockwise about its normal from start to end.
#include "OstrelaBIM/Model/Entity.h"

class CArc : public CEntity {
  DECLARE_SERIAL(CArc)

 public:
  // 25 segments per full turn, plus the closing point and one spare.
  static constexpr int kRenderCapacity = 27;

  CArc();
  CArc(const CVector& centre, double radius, double startAngle, double endAngle, const CVector& normal,
       double thickness);
  ~CArc() override;

  // ---- The arc's own operations
  double GetStartAngle() const { return m_startAngle; }
  double GetEndAngle() const { return m_endAngle; }
  // End − start, a full turn added when that is not positive.
  double GetSweepAngle() const;
  // The direction from a to b in the arc's own system.
  double GetDirectionAngle(const CVector& a, const CVector& b) const;
  const CVector& GetCentre() const { return m_centre; }
  const CVector& GetNormalRef() const { return m_normal; }
  // The centre, start and end points in world coordinates, at own-system z + lift.
  void GetWorldEndPoints(CVector& centre, CVector& start, CVector& end, double lift) const;
  // The base points (and with a thickness and a top array the top points) under m, at most
  // kRenderCapacity each; the count of base points.
  int ComputePoints(const CMat4x4* m, CVector* base, CVector* top) const;
  // ComputePoints into the render arrays.
  int BuildRenderPoints(const CMat4x4* m);

  // ---- Entity interface
  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  int GetMemorySize() const override;
  DWORD GetEntityType() const override { return 0x40; }
  int GetImageIndex() const override { return 97; }
  CString GetTypeName() const override { return "Arco"; }
  bool IsArc() const override { return true; }
  int CanRotateInPlace() const override { return 1; }
  bool IsCurved() const override { return true; }
  bool IsDegenerate() const override;
  double GetThickness() const override { return m_thickness; }
  double GetRadius() const override { return m_radius; }
  int GetPointCount() const override { return 3; }
  int GetReferencePoint(CVector& out) const override;
  int GetNormal(int index, CVector& out) const override;
  int IsInPlane(const CPlane& plane) const override;
  bool IsFlat() const;
  bool HasAnyThickness() const { return !IsNearZero(m_thickness); }
  void UpdateBoundingCube() override;
  bool GetExtents(int argument, const CMat4x4& m, double extents[6]) const override;
  void FreeRenderArrays() override;
  int BuildRenderArrays() override { return BuildRenderPoints(nullptr); }
  bool IsDrawnSolid(DWORD viewOptions) const override;
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  void DrawWireframe(DWORD viewOptions) override;
  void DrawFaces(DWORD viewOptions) const override;
  void DrawEdges(DWORD viewOptions) const override;
  void BuildDisplayList() override;
  // A line, or with a thickness its two arcs and the band between them.
  int WriteKML(CKmlWriter& file, const CMat4x4* m) const override;
  // Segment pairs of the base and, with a thickness, of the top, then every rung.
  bool EmitsLineSegments() const override { return true; }
  void EmitEdgeLines() const override;
  // Both polylines open, with the rungs when it has a thickness.
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;
  // With a thickness its strip's faces, else a line per segment.
  int AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const override;
  // With a thickness its base as edges in its colour; 0 without points.
  int WriteSKP(CSKP& skp, const CMat4x4* m) const override;
  // The drawing takes closed outlines only: an arc gives it nothing. 1.
  int ExportGeometry(bim::COpenDWG* /*target*/, int /*options*/, int /*argument*/) const override { return 1; }
  // Shaded, the strip's faces each its own volume.
  int DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) override;
  void CollectKMLStyles(CKmlStyles& styles) const override;
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const override;
  int HasMarker() const override { return 1; }
  int Transform(const CMat4x4& m) override;
  int FindPointInRect(CVector& point, const RECT& rect) const override;
  int MovePoint(const CVector& point, const CVector& target) override;
  // One open line through the base points, with the arc's properties.
  int Explode(CObArray& out) const override;
  // The points of the base arc as consecutive x, y, z.
  bool GetPoints(double* xyz, int maximum) const override;
  int GetCurvePointCount() const;
  // Same radius, thickness, angles, centre and normal, each within 1e-6.
  int IsSameAs(const CEntity& other) const override;
  // As IsSameAs without the centre.
  bool IsSameShape(const CEntity& other) const;
  int CollectReferencePoints(void* context) const override;
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const override;

 private:
  void AssignArc(const CArc& other);
  // The colour index with 0 and 256 resolved through the owner.
  short ResolvedColour() const;

  CVector m_centre;
  double m_radius = 0;
  CVector m_normal{0, 0, 0};
  double m_thickness = 0;
  double m_startAngle = 0;
  double m_endAngle = 0;
};

#pragma once
// CTorus: "Toro", a portion of a torus whose tube may be hollow: the annulus between the ring's
// outer and inner radius swept round the axis along the circle of the torus radius, from the start
// to the end angle (equal angles: a full turn). The pipe layouts make their bends of it. It lives
// in its own system: origin the centre, Z the axis, X and Y by the arbitrary-axis rule.
#include "OstrelaBIM/Entities/FacetWalk.h"
#include "OstrelaBIM/Model/Entity.h"

class CTorus : public CEntity {
  DECLARE_SERIAL(CTorus)

 public:
  // Mesh flags of the body's drawing: wire lines, and the inner surface facing inwards.
  static constexpr int kWire = 0x1, kInner = 0x2;
  // The most points of one tube surface a record may ask for.
  static constexpr double kMaxTubePoints = 1 << 18;

  CTorus();
  // At the world origin; a caller places it with Transform.
  CTorus(const CVector& axis, double torusRadius, double outerRadius, double innerRadius, double startAngle,
         double endAngle);
  // A copy moved by m unless it is the identity.
  CTorus(const CTorus& source, const CMat4x4& m);
  ~CTorus() override;

  // ---- The torus's own operations
  // End − start, a full turn added while that is not positive.
  double GetSweepAngle() const;
  static double GetRingStartAngle(double tubeStep) { return tubeStep / 2; }
  double GetTorusRadius() const { return m_torusRadius; }
  double GetRingOuterRadius() const { return m_outerRadius; }
  double GetRingInnerRadius() const { return m_innerRadius; }
  double GetStartAngle() const { return m_startAngle; }
  double GetEndAngle() const { return m_endAngle; }
  int GetRingCount() const { return m_ringCount; }
  int GetRingDivisions() const { return m_divisions; }
  const CVector& GetCentre() const { return m_centre; }
  const CVector& GetAxis() const { return m_axis; }
  void SetRings(short count, short divisions) {
    m_ringCount = count;
    m_divisions = divisions;
    UpdateBoundingCube();
  }
  // The whole shape at once: centre, axis, the three radii, the angles (radians) and the rings; the
  // box is left to the caller.
  struct Shape {
    CVector centre, axis;
    double torusRadius, outerRadius, innerRadius, startAngle, endAngle;
    short rings, divisions;
  };
  void SetShape(const Shape& shape);
  // The direction from the first point to the second in the axis's own orientation.
  double GetAngleOfPoint(const CVector& first, const CVector& second) const;
  static CMat4x4 MakeLocalMatrix(const CVector& origin, const CVector& axis);
  // Stations along the sweep (at least one) and the tube divisions: 0 stations when the rings or
  // the divisions are not positive, so nothing is drawn or walked.
  int GetStationCount() const;
  bool IsHollow() const { return !IsWithin(m_innerRadius, m_outerRadius, kEpsilon); }
  void DrawTorusMesh(int meshFlags) const;
  // Outer surface, inner surface when hollow, and the end caps unless it makes a full turn; the
  // corners [A, B, C, D] of each facet in world coordinates (through m when given).
  void ForEachFacet(const FacetVisitor& visit, const CMat4x4* m) const;

  // ---- Entity interface
  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  int CloneTransformed(CObArray& out, const CMat4x4& m) const override;
  int GetMemorySize() const override;
  DWORD GetEntityType() const override { return 0x80000000; }
  int GetImageIndex() const override { return 108; }
  CString GetTypeName() const override { return "Toro"; }
  bool IsTorus() const override { return true; }
  int CanRotateInPlace() const override { return 1; }
  bool IsDegenerate() const override { return IsNearZero(m_torusRadius) || m_ringCount < 4; }
  bool IsWire() const { return IsNearZero(m_outerRadius); }
  int GetReferencePoint(CVector& out) const override;
  int GetNormal(int index, CVector& out) const override;
  // The plane's normal is the axis (either way) and it holds the centre within 0.001.
  int IsInPlane(const CPlane& plane) const override;
  void UpdateBoundingCube() override;
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  // The selection's outline: the wire body (none for a solid one inside a block).
  void DrawWireframe(DWORD viewOptions) override;
  void DrawShaded(DWORD viewOptions) override;
  void DrawOutline(DWORD viewOptions, const CMat4x4* m) override;
  void DrawEdges(DWORD /*viewOptions*/) const override { DrawTorusMesh(kWire); }
  void BuildDisplayList() override;
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const override;
  int HasMarker() const override { return 1; }
  int DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) override;
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;
  void DrawWithPointMoved(const CVector& point, const CVector& target, int argument, int options) const override;
  // Walks the facets and writes nothing.
  int ExportGeometry(bim::COpenDWG* target, int options, int argument) const override;
  // Its faces, grouped by colour.
  int WriteSKP(CSKP& skp, const CMat4x4* m) const override;
  int WriteKML(CKmlWriter& file, const CMat4x4* m) const override { return facets::WriteKML(*this, Walk(), file, m); }
  void CollectKMLStyles(CKmlStyles& styles) const override { facets::CollectSolidStyle(*this, styles); }
  // Keeps it a torus; a mirror swaps the angles so the sweep stays.
  int Transform(const CMat4x4& m) override;
  int Explode(CObArray& out) const override { return facets::ExplodeToFaces(*this, Walk(), out); }
  int CollectEdgeLines(CObArray& out) const override { return facets::CollectEdges(Walk(), out); }
  int FindPointInRect(CVector& point, const RECT& rect) const override;
  // Any grip moves the whole torus.
  int MovePoint(const CVector& point, const CVector& target) override;
  int CollectReferencePoints(void* context) const override;
  // Radii and angles within 1e-6, the same rings, centre and axis within 1e-6.
  int IsSameAs(const CEntity& other) const override;
  int GetLocalAxes(CMat4x4& out) const override;
  // The sheet with the torus's page, its angles in degrees there; the axis is taken as typed.
  bool EditProperties(int colourArgument) override;
  int AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD) const override {
    return facets::AddToProjection(*this, Walk(), projector, m);
  }

 private:
  void AssignTorus(const CTorus& other);
  FacetWalk Walk() const;
  // The centre line's point at the angle, in the world.
  CVector AxisPointAt(double angle) const;

  CVector m_centre;
  CVector m_axis{0, 0, 1};
  double m_torusRadius = 0;
  double m_outerRadius = 0;
  double m_innerRadius = 0;
  double m_startAngle = 0;
  double m_endAngle = 0;
  short m_ringCount = 25;
  short m_divisions = 12;
};

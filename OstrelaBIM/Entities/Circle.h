#pragma once
// CCircle: one entity for a flat circle ("Círculo") and a right circular cylinder ("Cilindro")
// extruded along the normal by its height (negative: against the normal). Drawn as a regular
// polygon of its divisions (25 or more: smooth), held in its own coordinate system like the arc.
#include <vector>

#include "OstrelaBIM/Model/Entity.h"

class CCircle : public CEntity {
  DECLARE_SERIAL(CCircle)

 public:
  static constexpr int kDefaultDivisions = 25;
  static constexpr int kMaxDivisions = 65536;
  // Entity flag of a cylinder without caps.
  static constexpr DWORD kOpen = 0x20000000;
  // Files before this document version hold no divisions.
  static constexpr int kDivisionsVersion = 7;

  CCircle();
  CCircle(const CVector& centre, double radius, const CVector& normal, double height, int divisions);
  // From the world base and top centres.
  static CCircle FromPoints(const CVector& base, const CVector& top, double radius, int divisions);
  // A copy moved by m.
  CCircle(const CCircle& source, const CMat4x4& m);
  ~CCircle() override;

  // ---- The circle's own operations
  void SetCentre(const CVector& centre) { m_centre = centre; }
  void SetNormal(const CVector& normal) { m_normal = normal; }
  void SetRadius(double radius) { m_radius = radius; }
  int GetDrawDivisions() const { return m_divisions; }
  // n divisions, or 1 (the centre alone) for n <= 0.
  void SetDrawDivisions(int n);
  double Radius() const { return m_radius; }
  const CVector& GetCentre() const { return m_centre; }
  const CVector& GetNormalRef() const { return m_normal; }
  bool IsSmooth() const { return m_divisions >= kDefaultDivisions; }
  bool IsOpen() const { return TestFlags(kOpen); }
  bool HasAnyHeight() const { return !IsNearZero(m_height); }
  double GetArea() const;
  // 0: the world top centre for a level other than 0, else the world centre; 1: (r, r, height).
  bool GetVertexAtLevel(int index, int level, CVector& out) const;
  // Within distance d of the other entity: a bar or a polyline by its sides, anything else by the
  // boxes. Works on the other's points in the circle's own system and never moves it.
  int TouchesEntity(const CEntity& other, double distance) const;
  // Its page "Geometría": OK takes the direction (as its normal), the origin as its world centre,
  // the height, radius, divisions and open option.
  bool EditProperties(int colourArgument) override;
  // The base and (with a height) top polygons under m into the render arrays; the divisions.
  int BuildRenderPoints(const CMat4x4* m);

  // ---- Entity interface
  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  int GetMemorySize() const override;
  DWORD GetEntityType() const override { return 0x20; }
  int GetImageIndex() const override { return HasAnyHeight() ? 105 : 96; }
  CString GetTypeName() const override { return HasAnyHeight() ? "Cilindro" : "Círculo"; }
  bool IsCircle() const override { return true; }
  bool IsGroupable() const override { return true; }
  bool IsCylinder() const override { return HasAnyHeight(); }
  bool IsCalculationEntity() const override { return true; }
  bool IsDegenerate() const override;
  int GetPointCount() const override { return 1; }
  bool GetPoint(int index, CVector& out) const override;
  int GetReferencePoint(CVector& out) const override;
  int IsInPlane(const CPlane& plane) const override;
  double GetLength() const override;
  double GetBaseArea() const override { return GetArea(); }
  double GetVolume() const override;
  int GetNormal(int index, CVector& out) const override;
  double GetRadius() const override { return m_radius; }
  double GetHeight() const override { return m_height; }
  int SetHeight(double height) override;
  void UpdateBoundingCube() override;
  bool GetExtents(int argument, const CMat4x4& m, double extents[6]) const override;
  int BuildRenderArrays() override { return BuildRenderPoints(nullptr); }
  bool IsDrawnSolid(DWORD viewOptions) const override;
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  void DrawWireframe(DWORD viewOptions) override;
  void DrawFaces(DWORD viewOptions) const override;
  void DrawEdges(DWORD viewOptions) const override;
  void BuildDisplayList() override;
  // Both polygons as a solid (a flat circle: its polygon); 0 without points.
  int WriteSKP(CSKP& skp, const CMat4x4* m) const override;
  // Each side of the base and, with a height, of the top, and the verticals.
  bool EmitsLineSegments() const override { return true; }
  void EmitEdgeLines() const override;
  // Both polygons closed, with the verticals when it has a height.
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;
  // Shaded, capped and of a height or faceted: its caps through the collecting tessellator. 1.
  int ExportGeometry(bim::COpenDWG* target, int options, int argument) const override;
  // With a height its faces (no caps when open), else a line per side.
  int AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const override;
  // Shaded: a capped cylinder's silhouette, an open one's every side face.
  int DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) override;
  // The closed polygon, or the cylinder's two polygons and its sides.
  int WriteKML(CKmlWriter& file, const CMat4x4* m) const override;
  void CollectKMLStyles(CKmlStyles& styles) const override;
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const override;
  int HasMarker() const override { return 1; }
  int Transform(const CMat4x4& m) override;
  bool CanInvert() const override { return true; }
  bool Invert() override;
  int FindPointInRect(CVector& point, const RECT& rect) const override;
  int MovePoint(const CVector& point, const CVector& target) override;
  // The closed base polygon as a line; with a height also the top one and each vertical edge.
  int Explode(CObArray& out) const override;
  // A two-point line per side of each polygon and per vertical, unless the array has it already.
  int CollectEdgeLines(CObArray& out) const override;
  bool GetPoints(double* xyz, int maximum) const override;
  // Same radius, height and divisions, centre and normal within 1e-6.
  int IsSameAs(const CEntity& other) const override;
  bool IsSameShape(const CEntity& other) const;
  int CollectReferencePoints(void* context) const override;

 private:
  void AssignCircle(const CCircle& other);
  // The polygons and world centres under m into the caller's arrays of m_divisions points.
  void ComputePoints(const CMat4x4* m, CVector* base, CVector* top, CVector& baseCentre, CVector& topCentre) const;
  struct Rings {
    std::vector<CVector> base, top;
  };
  Rings ComputeRings(const CMat4x4* m) const;
  CVector WorldCentreAt(double lift) const;

  CVector m_centre;
  double m_radius = 0;
  CVector m_normal{0, 0, 1};
  double m_height = 0;
  int m_divisions = kDefaultDivisions;
  CVector m_baseWorldCentre;
  CVector m_topWorldCentre;
};

#pragma once
// CSphere: "Esfera", the solid sphere of the model, given by its centre and a point on its surface
// (the radius is their distance and never stored; the radius point keeps the direction the radius
// was last set in). Inside a block definition it can stand for a connection point: flag 0x10000
// with a packed code (chapter in bits 24-31, connection kind 16-23, category 0-15).
#include "OstrelaBIM/Entities/FacetWalk.h"
#include "OstrelaBIM/Model/Entity.h"

class CSphere : public CEntity {
  DECLARE_SERIAL(CSphere)

 public:
  static constexpr int kSlices = 14, kStacks = 8;

  CSphere();
  CSphere(const CVector& centre, const CVector& radiusPoint);
  // A copy with both points moved by m.
  CSphere(const CSphere& source, const CMat4x4& m);
  ~CSphere() override;

  // ---- The sphere's own operations
  const CVector& GetCentre() const { return m_centre; }
  const CVector& GetRadiusPoint() const { return m_radiusPoint; }
  void SetConnectionCode(int code) { m_connectionCode = code; }
  void SetCentre(const CVector& centre) { m_centre = centre; }
  void SetRadiusPoint(const CVector& point) { m_radiusPoint = point; }
  static int PackConnectionCode(int chapter, int kind, int category) {
    return int(((unsigned(chapter) << 8 | unsigned(kind)) << 16) | unsigned(category & 0xFFFF));
  }
  // The row of the code's kind in the connection kinds, -1 when none or not a connection point.
  int GetConnectionKindIndex() const;
  // Eight bands of pi/8 from the north pole, fourteen steps of pi/7 round the axis; corners
  // (phi1, theta0), (phi1, theta1), (phi0, theta1), (phi0, theta0): the poles' facets have two
  // coincident corners.
  void ForEachFacet(const FacetVisitor& visit, const CMat4x4* m) const;

  // ---- Entity interface
  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  int CopyAttributesDetached(const CEntity& source) override;
  int CloneTransformed(CObArray& out, const CMat4x4& m) const override;
  int GetMemorySize() const override;
  DWORD GetEntityType() const override { return 0x10000; }
  int GetImageIndex() const override { return 107; }
  CString GetTypeName() const override { return "Esfera"; }
  bool IsSphere() const override { return true; }
  bool IsDegenerate() const override { return IsNearZero(GetRadius()); }
  int GetPointCount() const override { return 1; }
  bool GetPoint(int index, CVector& out) const override;
  bool GetVertex(int index, CVector& out) const override { return GetPoint(index, out); }
  double GetVolume() const override;
  double GetRadius() const override { return m_centre.Distance(m_radiusPoint); }
  int GetConnectionKey() const override { return m_connectionCode; }
  void UpdateBoundingCube() override;
  bool GetExtents(int argument, const CMat4x4& m, double extents[6]) const override;
  bool IsInsideRect(int argument, const RECT& rect) const override;
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  // The selection's dashed outline: the wire sphere (none for a solid one inside a block).
  void DrawWireframe(DWORD viewOptions) override;
  void DrawShaded(DWORD viewOptions) override;
  void DrawOutline(DWORD viewOptions, const CMat4x4* m) override;
  void DrawEdges(DWORD viewOptions) const override;
  void DrawFaces(DWORD viewOptions) const override;
  void BuildDisplayList() override;
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const override;
  int HasMarker() const override { return 1; }
  int DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) override;
  // Meridians and parallels of 24 points each, projected.
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;
  // The list moved with the centre grip, or scaled about the centre with the radius grip.
  void DrawWithPointMoved(const CVector& point, const CVector& target, int argument, int options) const override;
  // Writes nothing.
  int ExportGeometry(bim::COpenDWG* /*target*/, int /*options*/, int /*argument*/) const override { return 1; }
  int WriteSKP(CSKP& skp, const CMat4x4* m) const override;
  int WriteKML(CKmlWriter& file, const CMat4x4* m) const override;
  void CollectKMLStyles(CKmlStyles& styles) const override { facets::CollectSolidStyle(*this, styles); }
  int Transform(const CMat4x4& m) override;
  int Explode(CObArray& out) const override;
  int CollectEdgeLines(CObArray& out) const override;
  int FindPointInRect(CVector& point, const RECT& rect) const override;
  // The centre keeps the radius and its direction; the radius point changes both; a radius point
  // dropped on the centre is refused (it would leave no sphere).
  int MovePoint(const CVector& point, const CVector& target) override;
  int CollectReferencePoints(void* context) const override;
  int AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const override;
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const override;
  // The sheet with the sphere's page: the radius is kept in the direction it had.
  bool EditProperties(int colourArgument) override;

 private:
  void AssignSphere(const CSphere& other);
  // A connection point inside a block definition shows nothing.
  bool IsShown() const { return !TestBit16InBlock(); }
  FacetWalk Walk() const;

  int m_connectionCode = 0;
  CVector m_centre;
  CVector m_radiusPoint{1, 0, 0};
};

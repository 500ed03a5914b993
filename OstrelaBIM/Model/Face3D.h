#pragma once
// CFace3D: "Cara 3D", a flat or slightly warped face of three or four corners, drawn as one or two
// triangles, with an outline whose edges can be hidden one by one. A triangle stores its third
// corner twice (P4 = P3). Corners are stored facing up (the first normal's z not below -0.001).
#include "OstrelaBIM/Model/Entity.h"

class CFace3D : public CEntity {
  DECLARE_SERIAL(CFace3D)

 public:
  // Hidden-edge bits: P1-P2, P2-P3, P3-P4 (P3-P1 on a triangle), P4-P1.
  static constexpr WORD kEdge12Hidden = 0x1;
  static constexpr WORD kEdge23Hidden = 0x2;
  static constexpr WORD kEdge34Hidden = 0x4;
  static constexpr WORD kEdge41Hidden = 0x8;

  CFace3D();
  CFace3D(const CVector& p1, const CVector& p2, const CVector& p3, const CVector& p4, WORD hiddenEdges);
  // The other face's corners through the matrix, as row vectors (x, y, z, 1).
  CFace3D(const CFace3D& other, const CMat4x4& m);

  // ---- The face's own operations
  int IsQuad() const { return m_quad; }
  int GetCornerCount() const { return m_quad ? 4 : 3; }
  const CVector& GetCorner(int i) const { return m_corners[i]; }
  const CVector& GetFirstNormal() const { return m_normal1; }
  const CVector& GetSecondNormal() const { return m_normal2; }
  WORD GetHiddenEdges() const { return m_hiddenEdges; }
  // The first corner within 0.001 of the point on each axis; -1 when none.
  int FindCorner(const CVector& point) const;
  int IsEdgeVisible(int edge) const { return (m_hiddenEdges & (1 << edge)) ? 0 : 1; }
  int IsEdgeVisibleAt(const CVector& point) const;
  void SetEdgeVisible(int edge, int visible);
  void SetEdgeVisibleAt(const CVector& point, int visible);
  // Drops repeated corners (a triangle then keeps P4 = P3) and turns the face to face up; the
  // caller runs UpdateNormals and the box update.
  void SetCorners(const CVector& p1, const CVector& p2, const CVector& p3, const CVector& p4);
  int UpdateNormals();
  // Whether both triangles lie in one plane (always for a triangle).
  bool HasSinglePlane() const { return !m_quad || m_normal1 == m_normal2; }
  // The shadow volume of the given corners: one face when flat, else its two triangles.
  int EmitShadowFaces(const CVector& light, const CVector* corners) const;
  // The given corners and normals in the entity's style for the view options.
  void DrawFace(DWORD viewOptions, const CVector* corners, const CVector& firstNormal, const CVector& secondNormal) const;

  // ---- Entity interface
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  int CloneTransformed(CObArray& out, const CMat4x4& m) const override;
  void Serialize(CArchive& ar) override;
  int GetMemorySize() const override;
  DWORD GetEntityType() const override { return 0x400; }
  int GetImageIndex() const override { return 103; }
  CString GetTypeName() const override;
  int GetPointCount() const override { return 4; }
  bool GetPoint(int index, CVector& out) const override;
  int IsInPlane(const CPlane& plane) const override;
  // The two triangles on the diagonal P1-P3.
  double GetBaseArea() const override;
  int GetNormal(int index, CVector& out) const override;
  int GetPlane(CPlane& out, int index = 0) const override;
  int GetPlaneCount() const override { return HasSinglePlane() ? 1 : 2; }
  bool IsDegenerate() const override;
  bool IsFace3D() const override { return true; }
  bool IsSurfaceLike() const override { return true; }
  bool IsFaceLike() const override { return true; }
  int HasMarker() const override { return 1; }
  int SetFrom2DPoints(const double* points, int count) override;
  int TrimByPolyline(const CTrimCut& cut, CObArray& pieces) const override;
  int BuildRenderArrays() override { return BuildRenderArraysWith(nullptr); }
  int BuildRenderArraysWith(const CMat4x4* m);
  void UpdateBoundingCube() override;
  bool GetExtents(int argument, const CMat4x4& m, double extents[6]) const override;
  bool IsInsideRect(int argument, const RECT& rect) const override;
  int FindPointInRect(CVector& point, const RECT& rect) const override;
  // The drawing export takes the face and writes nothing of it.
  int ExportGeometry(bim::COpenDWG* /*target*/, int /*options*/, int /*argument*/) const override { return 1; }
  // One face, or two triangles when warped, in the colour of its index.
  int WriteSKP(CSKP& skp, const CMat4x4* m) const override;
  // One polygon of the corners (a triangle repeats its third) in the colour its owner resolves.
  int WriteKML(CKmlWriter& file, const CMat4x4* m) const override;
  // That colour with bits 2, or 6 when transparent.
  void CollectKMLStyles(CKmlStyles& styles) const override;
  // One polygon, or two triangles when warped, in the colour the owner resolves.
  int AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const override;
  // The corners, their edges' middles and the edges, as the search's snap flags ask.
  int CollectReferencePoints(void* context) const override;
  // The crossings of this face's edges with another face's; a bar answers for itself.
  int CollectPairReferencePoints(void* context, const CEntity& other) const override;
  void DrawObstacles(const ObstacleView* const* views, int count) override;
  int ProjectObstacles(const ObstacleView* const* views, int count) override;
  int Transform(const CMat4x4& m) override;
  int Explode(CObArray& out) const override;
  // Its edges and the diagonal P3-P1 of a quadrilateral, each once in the array.
  int CollectEdgeLines(CObArray& out) const override;
  int MovePoint(const CVector& point, const CVector& target) override;
  int IsCoplanarWith(const CEntity& other) const override;
  int AddToCoplanarUnion(C2DPolygonUnion& polygonUnion) const override;
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const override;

  // ---- Drawing
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  // Compiles Draw for the document's view options into the face's list.
  void BuildDisplayList() override;
  void DrawWithPointMoved(const CVector& point, const CVector& target, int argument, int options) const override;
  void DrawEdges(DWORD viewOptions) const override;
  void DrawFaces(DWORD viewOptions) const override;
  void DrawOutline(DWORD viewOptions, const CMat4x4* m) override;
  void DrawForPicking(DWORD viewOptions) override;
  void DrawSolidNoMatrix(DWORD viewOptions) override;
  // Under its handle: the filled triangles when drawn solid, else every edge.
  void DrawNamed(DWORD viewOptions) override;
  bool IsPickedWithinBox() const override { return true; }
  void EmitEdgeLines() const override;
  void EmitTriangles() const override;
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int which) const override;
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;
  int DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) override;

 private:
  // Runs UpdateNormals and the box update after the corners changed.
  void CornersChanged();
  // The corners rotated so the first normal points along +Z.
  void RotateToPlane(CVector rotated[4]) const;
  // The given corners as one flat polygon, or a warped quadrilateral as its triangles (P1, P2, P3)
  // and (P1, P3, P4): emit(points, count) for each.
  template <typename Emit>
  void ForEachFlatPiece(const CVector* corners, Emit&& emit) const {
    if (HasSinglePlane()) {
      emit(corners, GetCornerCount());
      return;
    }
    const CVector second[3] = {corners[0], corners[2], corners[3]};
    emit(corners, 3);
    emit(second, 3);
  }

  CVector m_corners[4];
  CVector m_normal1{0, 0, 0};
  CVector m_normal2{0, 0, 0};
  WORD m_hiddenEdges = 0;
  int m_quad = 1;
};

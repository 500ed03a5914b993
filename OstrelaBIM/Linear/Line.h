#pragma once
// CLine: the linear element of the model, a bar, pipe or duct or a plain line or polyline: the
// path of its vertices from start to end, the handles of the nodes at its ends and along it, its
// hinge codes and the colour of each vertex. Two vertices make a "Línea", more a "Polilínea"
// (always drawn as a wire). Handles are resolved through the document when needed, never stored
// as pointers.
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/CSG.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/LinearElement.h"
#include "OstrelaBIM/Model/NodeLinks.h"

class CLineRenderInfo;
class CNode;
class CPlane;

class CLine : public CEntity, public IElementEnds, public ILinearElement {
  DECLARE_SERIAL(CLine)

 public:
  // Entity flag of the band drawn along a member's last face.
  static constexpr DWORD kFaceBandFlag = 0x1000000;
  // Added to the handle of the stiffener plates in the hidden-line projection.
  static constexpr int kStiffenerHandleBit = 0x10000000;

  CLine();
  // Copies of both points, w kept.
  CLine(const CVector& first, const CVector& second);
  // Takes over the vertex objects (the caller must not delete them) when there are two or more;
  // fewer leave the element empty and the array untouched.
  CLine(CVectorPtrArray& vertices, int closed);
  // count points as consecutive (x, y, z); fewer than two leave the element empty.
  CLine(const double* xyz, int count, int closed);
  // The source's entity part, hinges and end nodes, its vertices through the matrix (w = 1); no
  // render information, vertex colours or node links.
  CLine(const CLine& source, const CMat4x4& m);
  ~CLine() override;
  CLine(const CLine&) = delete;

  // ---- Copying: neither copies the node links; only Copy copies the hinge codes.
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  int CloneTransformed(CObArray& out, const CMat4x4& m) const override;
  int CopyVertices(const CLine& other);
  int CopyVertexColors(const CLine& other);

  // ---- Record: the end nodes, then the vertices; nothing derived is stored.
  void Serialize(CArchive& ar) override;
  void SkipLegacyLineData(CArchive& ar);
  int GetMemorySize() const override;

  // ---- Identity
  DWORD GetEntityType() const override { return IsLine() ? 0x8 : 0x10; }
  int GetTypeCode() const { return IsLine() ? 94 : 95; }
  CString GetTypeName() const override;
  bool IsLine() const override { return m_vertices.size() == 2; }
  bool IsPolyline() const { return m_vertices.size() > 2; }
  bool HasNodeHandles() const { return IsLine(); }
  bool IsModelElement() const { return true; }
  bool IsBar() const override { return IsLine() && m_startNode > 0 && m_endNode > 0; }
  bool IsCalculationEntity() const override { return true; }
  // Without render information, or with an empty section, the element is drawn as a wire.
  bool IsWire() const;
  bool IsRenderable() const;
  using CEntity::HasThickness;
  bool HasThickness() const { return IsLine() && !IsWire(); }
  bool AreBothLines(const CEntity& other) const;
  bool IsEndNode(int handle) const { return handle == m_startNode || handle == m_endNode; }
  bool HasHinges() const { return m_startHinge > 0 || m_endHinge > 0; }
  bool IsClosedPolyline() const { return IsPolyline() && IsClosed(); }

  // ---- Vertices (an index out of range throws the invalid-argument exception)
  int AddPoint(const double xyz[3]);
  int AddPointXYZ(double x, double y, double z);
  int AddVertex(const CVector& vertex);
  int DeleteVertices();
  CVector* GetVertexAt(int index) const;
  int CountVertices() const { return int(m_vertices.size()); }
  int GetVertexCount() const { return CountVertices(); }
  int GetPathPointCount() const { return CountVertices(); }
  bool GetVertex(int index, CVector& out) const override;

  // ---- Hinges, nodes and vertex colours
  bool SetHinges(short start, short end) override;
  short GetStartHinge() const { return m_startHinge; }
  short GetEndHinge() const { return m_endHinge; }
  int GetStartNode() const { return m_startNode; }
  int GetEndNode() const { return m_endNode; }
  int GetEndNodeCount() const { return 2; }
  void SetEndNode(int end, int nodeHandle) override;
  int LineQuery14() const override { return GetEndNodeCount(); }
  int LineQuery15(int end) const override { return end == 0 ? m_startNode : end == 1 ? m_endNode : 0; }
  // A node that refers to this element lies at one of its vertices within the tolerance.
  int LineQuery20(const CEntity& node, double tolerance) const override;
  void ClearNodeLinks() { std::vector<int>().swap(m_nodeLinks); }
  int GetNodeLinksCount() const { return int(m_nodeLinks.size()); }
  int GetNodeLink(int index) const;
  void SetNodeLinks(std::vector<int> links) { m_nodeLinks = std::move(links); }
  // No colours only empties the array.
  void SetVertexColors(const short* colors, int count) override;
  const std::vector<int>& GetVertexColors() const { return m_vertexColors; }

  // ---- Geometry (LineGeometry.cpp)
  double GetLength() const override;
  int GetPerimeter(double& out) const;
  bool IsInPlane(double a, double b, double c, double d) const;
  int IsInPlane(const CPlane& plane) const override;
  void RecalcBox();
  void UpdateBoundingCube() override { RecalcBox(); }
  int FindVertex(const CVector& point) const;
  int Transform(const CMat4x4& m) override;
  bool CanInvert() const override { return true; }
  bool Invert() override;
  bool ExplodeToFaces(CObArray& out) const;
  int Explode(CObArray& out) const override { return ExplodeToFaces(out) ? 1 : 0; }
  bool CanJoin(const CLine& other) const;
  bool Join(CLine& other);
  bool Simplify();

  // ---- Grips (LineGrips.cpp): the grips are the vertices.
  bool MoveGrip(const CVector& grip, const CVector& target);
  bool CanDeleteGrip() const { return m_vertices.size() > 2; }
  int DeleteGrip(const CVector& grip, int& index);
  bool CanInsertGrip() const { return m_vertices.size() >= 2 && !IsRenderable(); }
  bool InsertGrip(const CVector& grip, CVector& inserted, int& index);
  // Moves the end whose node is less connected, else the nearer one; old end to `oldEnd`.
  bool MoveEndTo(CVector& oldEnd, const CVector& target);

  // ---- Tools (LineTools.cpp)
  int Trim(const CVector& direction, const CVectorPtrArray& cut, bool closed, CObArray& out) const;
  int TrimByPolyline(const CTrimCut& cut, CObArray& pieces) const override;
  bool MakeParallel(const CVector& through, CVector& foot, CObArray& out) const;
  bool IntersectWithEntity(const CEntity& other, const CVector& pick, CVector& nearestEnd, CVector& point) const;
  bool ExtendToEntity(const CEntity& other, const CVector& pick, CVector& oldEnd, CVector& point);
  bool ExtendToLine(const CLine& other, const CVector& pick, CVector& oldEnd, CVector& point);
  bool ExtendToPlane(const CPlane& plane, const CVector& pick, CVector& oldEnd, CVector& point);

  // ---- Nodes, relations and information (LineNodes.cpp)
  // end 0 the first vertex, 1 the last.
  bool GetEndPoint(int end, CVector& out) const;
  // The first (end 0) or last vertex takes the entity's vertex 0.
  int SetEndFromEntity(int end, const CEntity& entity);
  int SetEndsFromEntities(const CEntity& first, const CEntity& second);
  int GetSegmentCount() const;
  // The closing segment is (last vertex, first vertex).
  bool GetSegment(int index, CVector& a, CVector& b) const;
  bool FindVertexExact(const CVector& point, int& index) const;
  bool GetFirstVertex(CVector& out) const;
  bool GetLastVertex(CVector& out) const;
  // true when the handle written is positive.
  bool GetNode(int end, int& handle) const;
  // Any end but 0 sets the end node; true only for ends 0 and 1.
  bool SetNode(int end, int handle);
  bool ReplaceNode(int oldHandle, int newHandle);
  bool IsEndNodeAt(const CNode& node, double tolerance) const;
  bool SnapEndToNode(const CNode& node);
  bool HasNodeLink(int handle) const;
  // Appends the group's nodes on the bar (0.001), ordered from its start, to the node links and
  // links each pair of neighbours both ways. The links are not cleared first.
  bool LinkNodesOnLine(const std::vector<CEntity*>& group);
  // Within the angle (radians, plus 0.001) of the vertical, upwards or downwards as it runs.
  bool IsVertical(double tolerance) const;
  // A point's or foreign node's distance off the bar where its foot lies on it; 0 on it; else -1.
  double DistanceTo(const CEntity& entity) const;
  // The same as the entity's distance operation: none where the above answers -1.
  bool GetDistanceTo(const CEntity& other, double& distance) const override;
  bool IsAtPoint(const CVector& point, double tolerance) const;
  // Both ends inside one of the triangles ABC, ABD, BDC by their angle sums.
  bool IsInsideQuad(const CVector& a, const CVector& b, const CVector& c, const CVector& d, double tolerance) const;
  // Where the rendered body, seen in plan in the frame m, crosses the line through a and b (reaching
  // 2000 beyond both): the first and last crossings of its longitudinal edges; false below two.
  bool GetFootprintAlongLine(const CMat4x4& m, const CVector& a, const CVector& b, CVector& first,
                             CVector& last) const;
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const override;

  // ---- Where a bar lies against slabs and solids (LineOnSurfaces.cpp); two-vertex elements only,
  // false for anything that is not a surface.
  bool LiesOnSurfaceEdge(const CEntity& surface) const;
  // In the slab's plane (0.001) and meeting its area; never for ends within 1e-8 of each other.
  bool LiesOnSurface(const CEntity& surface) const;
  // Vertical within 10 degrees, with exactly one end on the slab.
  bool StandsOnSurface(const CEntity& surface) const;
  // Vertical within 10 degrees, rising from the slab.
  bool RisesFromSurface(const CEntity& surface) const;
  // Against a surface or a prism: 1 no vertex inside, 2 all, 3 some; 0 for other entities.
  int ClassifyInside(const CEntity& other) const override;
  // More than one of eleven points spread along the bar lie inside the prism or wall.
  bool IsInsideEntity(const CEntity& other) const override;
  using CEntity::IsInsideEntity;

  // ---- Relations (LineRelations.cpp)
  // The inclination from the vertical, upwards or downwards as it runs (0 to pi/2).
  int GetRotationAngle(double& angle) const;
  bool IsDegenerate() const override;
  // The first min(count, vertices) vertices as (x, y, z).
  bool GetVertexArray(double* xyz, int count) const;
  // The middle of the first two vertices; with fewer the output stays as it was.
  bool GetMidPoint(CVector& out) const;
  // The box is not recomputed.
  bool SetVertex(int index, const CVector& point) override;
  bool HasEnds(const CVector& a, const CVector& b) const;
  // The plane holding the first segment and the direction; false for a direction along it.
  bool GetPlaneWithDirection(const CVector& direction, double plane[4]) const;
  // The common perpendicular between segments that pass each other, its lower end first.
  bool GetShortestLink(const CEntity& other, CVector& p, CVector& q) const;
  // The same vertices (1e-6) in order or reversed, same closed flag.
  bool IsSameGeometry(const CEntity& other) const;
  // The same segment vectors of either sign, wherever the other lies.
  bool HasSameShape(const CEntity& other) const;
  // Two bars on one line sharing more than a point; the middle of their middles to `middle`.
  bool OverlapsWith(const CEntity& other, CVector* middle) const;
  // The model checks' overlap test.
  int KindQuery57(const CEntity& other, CVector& point) const override { return OverlapsWith(other, &point); }
  bool IsCollinearWith(const CEntity& other) const;
  // The angle between the directions, modulo pi, within the tolerance.
  bool IsParallelTo(const CEntity& other, double tolerance) const;
  using CEntity::IntersectsEntity;
  // Bars meet in plan when lengthened by the tolerance at both ends; polylines segment by segment;
  // other entities by their boxes.
  bool IntersectsEntity(const CEntity& other, double tolerance) const;

  // ---- Render information forwarded (without it: 0, the entity colour, nothing set)
  const CLineRenderInfo* GetRenderInfo() const { return m_renderInfo.get(); }
  short GetRenderColor() const;
  void SetRenderColor(short color);
  double GetSectionAngle() const;
  void SetSectionAngle(double angle);
  // A bar's theta is its section's rotation.
  double LineQuery27() const override { return GetSectionAngle(); }
  double GetSectionOffsetX() const;
  double GetSectionOffsetY() const;
  bool HasSectionOffset() const;
  double GetStartTrim() const;
  double GetEndTrim() const;
  bool HasCircularSection() const;
  bool HasStiffeners() const;
  double GetRenderedLength() const;

  // ---- Render settings (LineRenderSettings.cpp). The presets replace the whole flag word.
  int ClearRenderInfo();
  bool CleanRenderInfo() override;
  int EnsureRenderInfo();
  bool SetSectionRenderInfo(int outerCount, const double* outer, int innerCount, const double* inner, double angle,
                            short color);
  bool SetEndSectionRenderInfo(int outerCount, const double* outer, int innerCount, const double* inner);
  int AddRenderHole(int count, const double* points, const double* endPoints);
  void SetSectionOffsets(double x, double y) override;
  int SetRenderOffsets(double start, double end);
  bool SetRenderStiffeners(int count, double thickness, double memberLength, double memberOffset, int refNode);
  bool IsSameRenderDisplacement(const CVector& start, const CVector& end) const;
  int SetRenderDisplacement(const CVector& start, const CVector& end);
  bool IsSameRenderOffsets(double start, double end) const override;
  bool IsSameTubeRenderInfo(double outer, double inner, short color, DWORD flags) const;
  int SetTubeRenderInfo(double outer, double inner, short color, DWORD flags);
  bool IsSamePipeRenderInfo(const PipeRenderInfo& pipe) const override;
  // A zero outer radius makes a wire element of it and answers 0.
  void SetPipeRenderInfo(const PipeRenderInfo& pipe) override;
  bool IsSameDuctRenderInfo(const DuctRenderInfo& duct) const override;
  void SetDuctRenderInfo(const DuctRenderInfo& duct) override;
  // 0, with nothing changed, without the block or two vertices.
  int SetBlockRenderInfo(const CString& name, const double* parameters, int count, const RenderPlacement& placement,
                         DWORD flags, const CBlockTable& blocks);
  int GetRenderInfoAxisPoints(CVector& start, CVector& end) const;
  int BuildRenderArrays() override { return BuildRenderPoints(nullptr); }

  // ---- Drawing (LineDrawing.cpp). Rendered two-vertex elements are drawn solid from a display
  // list; every other element as a wire of its path.
  bool IsDrawnSolid(DWORD viewOptions) const override;
  bool ShowsLocalAxes(DWORD viewOptions) const;
  // The rings of the swept section (through the matrix) into the render arrays; their vertex
  // count, 0 when the element is not rendered.
  int BuildRenderPoints(const CMat4x4* m);
  // The start ring, then the end ring, of the swept section through the matrix; empty when the
  // element is not rendered. The element's own render arrays stay as they are.
  std::vector<CVector> RenderRings(const CMat4x4* m) const;
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  // The list of the solid, or its strips' arrays where they draw all of it (IsDrawnAsStrips).
  void BuildDisplayList() override;
  // A wire element is never drawn from a list; a rebuilt list clears the modified mark.
  void UpdateDisplayList() override;
  bool HasDisplayList() const override;
  void DeleteDisplayList() override;
  void CallDisplayList(DWORD viewOptions, const int* context) override;
  void DrawNamed(DWORD viewOptions) override;
  void DrawLocalAxes() override { DrawLocalAxesGlyph(); }
  // The wireframe pass: the path (a tube by its axis), or the outline of a solid that is not
  // round, through the matrix.
  void DrawOutline(DWORD viewOptions, const CMat4x4* m) override;
  // The solid alone, lit, for the shaded pass: its faces, the face band's and the plates', or its
  // block.
  void DrawShaded(DWORD viewOptions) override;
  // The same faces for the selection fill and the hidden-line depth pass, whatever the view
  // flags; never a block.
  void DrawFaces(DWORD viewOptions) const override;
  // The selection outline: a rendered element's wireframe with the band's and the plates' edges,
  // any other its wireframe pass.
  void DrawEdges(DWORD viewOptions) const override;
  // The sun shadow volume of the rendered solid through the matrix: 1 when one was emitted inside
  // the caller's GL_QUADS.
  int DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) override;
  // A copy with the vertex at the point (within 0.001) moved to the target, drawn; nothing when
  // no vertex is there.
  void DrawWithPointMoved(const CVector& point, const CVector& target, int argument, int options) const override;
  void DrawWireframe(DWORD viewOptions) override { DrawOutline(viewOptions, nullptr); }
  // ---- Picking (LinePicking.cpp), in window pixels through the projection last read
  // The path within a few pixels, or the box of a solid's rings.
  bool HitTestScreen(int viewOptions, POINT point) const override;
  // Every vertex projects into the rectangle.
  bool IsInsideRect(int viewOptions, const RECT& rect) const override;
  // Of the solid's rings when it is drawn solid, else of the vertices, through the matrix.
  bool GetExtents(int viewOptions, const CMat4x4& m, double extents[6]) const override;
  // ---- Snapping (LineSnapping.cpp): the finder is a CFindRefPoint.
  // Vertices, midpoints, feet and nearest points of the path; corners, edge midpoints and edges
  // of a solid that is not round.
  int CollectReferencePoints(void* finder) const override;
  // Crossings with another linear element, the edges of a prism, the planes of a surface, wall or face.
  int CollectPairReferencePoints(void* finder, const CEntity& other) const override;
  // ---- Grips in the view (LinePicking.cpp)
  // The bitmap at every vertex (mode 0), the first (1), the last (2) or all between (3).
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int mode) const override;
  // A polyline always; a two-vertex element only on a calculation layer.
  bool HasGrips() const;
  // The node of the handle in the element's document shows a block symbol.
  bool NodeHasSymbol(int nodeHandle) const;
  // The first vertex whose window point lies in the rectangle.
  int FindPointInRect(CVector& point, const RECT& rect) const override;
  // The segments, the closing one of a closed path, into the caller's GL_LINES block.
  void EmitEdgeLines() const override;
  // The plate 0.1 thick on the side face between section points 3 and 0 of a four-point section.
  bool GetFaceBandQuads(CVector a[4], CVector b[4], int count) const;

  // ---- The document's road (ILinearElement) onto the settings above
  bool IsSameTubeRenderInfo(const TubeRenderInfo& tube) const override;
  void SetTubeRenderInfo(const TubeRenderInfo& tube) override;
  void SetBlockRenderInfo(const BlockRenderInfo& block, const CBlockTable& blocks) override;
  void SetSweptSection(const SweptSection& section) override;
  void AddRenderOpening(int count, const CVector* first, const CVector* second) override;
  void GetSectionOffsets(double& x, double& y) const override;
  void GetEndOffsets(double& start, double& end) const override;
  void SetEndOffsets(double start, double end) override { SetRenderOffsets(start, end); }
  void SetStiffeners(short count, double thickness, double memberLength, double memberOffset, int refNode) override;
  bool IsSameAxisDisplacement(const CVector& start, const CVector& end) const override {
    return IsSameRenderDisplacement(start, end);
  }
  void SetAxisDisplacement(const CVector& start, const CVector& end) override { SetRenderDisplacement(start, end); }
  bool GetRenderPointsBox(CBoundingCube& box) const override;
  std::unique_ptr<CEntity> MakePiece(const CVector& p0, const CVector& p1) const override;

  // ---- Exports (LineExports.cpp, the device context LineOnDC.cpp). A rendered two-vertex element drawn solid goes out as its
  // swept section, any other as its path; the exports draw solid.
  // Through the current GL projection with the context's pen and brush; the local axes (only
  // without a matrix) with pens and brushes of their own.
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;
  // A solid's end caps through the export's cap tessellation; the element adds nothing of its own
  // to the drawing. Answers 1.
  int ExportGeometry(bim::COpenDWG* target, int options, int argument) const override;
  // The hidden-line projection: a wire element's segments as lines in its resolved colour; an
  // element whose trims eat it adds nothing. Answers 1.
  int AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const override;
  // A rendered two-vertex element's solid through the matrix, appended to the list; with a clip
  // box only when the box's faces cut the element. 0 for other elements and missed boxes, 1 for
  // an element its trims eat (nothing appended), else whether a solid was appended.
  int BuildSolid(std::vector<CCSGPtr>& solids, const CBoundingCube* clip, const CMat4x4* m) const;
  int WriteSKP(CSKP& skp, const CMat4x4* m) const override;
  int WriteKML(CKmlWriter& file, const CMat4x4* m) const override;
  // The render colour with bits 2 (6 when transparent) for a rendered two-vertex element, whatever
  // the export then writes; else the entity colour with bits 1.
  void CollectKMLStyles(CKmlStyles& styles) const override;

  // ---- Frames (LineFrames.cpp)
  // The section's local axes as world directions; (1, 0, 0) and (0, 1, 0) with fewer than two
  // vertices.
  CVector GetSectionXAxis() const { return GetSectionAxis(1, 0, CVector(1, 0, 0)); }
  CVector GetSectionYAxis() const { return GetSectionAxis(0, 1, CVector(0, 1, 0)); }
  // Where the section's origin lies at the start and at the end of a bar.
  int GetOffsetAxisPoints(CVector& start, CVector& end) const;
  // That axis lengthened by the length at both ends.
  bool GetExtendedAxisVectors(double length, CVector& first, CVector& second) const;
  // Local to world, origin at the start, Z towards the end.
  int GetLocalSystem(CMat4x4& out) const;
  // The same turned by the angle and moved by the section offsets, as 16 values row by row.
  int GetPlacementMatrix(double angle, double out[16]) const;
  // World to local with Z along the section's X (1), Y (2), their opposites (-1, -2) or the axis
  // (any other code), from the point at the distance along the bar.
  bool GetLocalAxesProjectMatrix(int axis, double distance, double out[16]) const;
  // The section angle a default-oriented bar has after the matrix, in this bar's frame; 0 for
  // other elements.
  double GetTransformedRotation(const CMat4x4& m) const;
  // The frame the rendered section is swept in: origin at the drawn axis' start, turned and moved
  // as the section; the placement at angle 0 without render information.
  int GetRenderMatrix(double out[16]) const;
  int GetRenderInfoMatrix(CMat4x4& out) const override;
  // World vectors to the section's largest x and y, at the end whose node is given (the start
  // node: the start contour); 0 unless rendered.
  int GetSectionExtentVectors(int node, CVector& x, CVector& y) const;
  // The section offsets as world vectors.
  bool GetSectionOffsetVectors(CVector& x, CVector& y) const;
  int GetSectionLocalExtents(int node, double& minX, double& maxY, double& maxX, double& minY) const;
  // The middle of the first two vertices, the only vertex, or the box's top centre without any.
  CVector GetAnchorPoint() const;

 private:
  // The vertices, through the matrix when there is one.
  std::vector<CVector> PathThrough(const CMat4x4* m) const;
  void PlaceSectionPoint(double x, double y, double u, double v, CVector& start, CVector& end) const;
  // The section point (x, y) minus the section's origin at the start, both without offsets.
  CVector GetSectionAxis(double x, double y, const CVector& without) const;
  // Sets the closed flag when `closed` is non-zero, then the box from the vertices.
  void FinishConstruction(int closed);
  // What assignment and Copy both take: the end nodes, the vertices, their colours and a copy of
  // the render information.
  void CopyPathAndNodes(const CLine& other);
  void CheckVertexIndex(int index) const;
  void DrawRenderedSolid(DWORD viewOptions, bool highlighted, int count, double length);
  // Lit, smooth for a round section, the colour buffer and current colour saved; the caller pops.
  void BeginLitFaces() const;
  // Drawn with the flags, the solid is a round tube's strips in its render colour and nothing else.
  bool IsDrawnAsStrips(DWORD flags) const;
  // The strips into the render information's arrays when IsDrawnAsStrips holds; else false, the
  // arrays empty.
  bool BuildSolidArrays(DWORD flags);
  // The tube's strips from its rings into the arrays, each its own or joined (AppendTubeStrips).
  bool AppendStrips(CTriangleArrays& arrays, bool joined);
  bool HasSolidArrays() const;
  // What the list of such a solid holds, from the arrays.
  void DrawSolidArrays() const;
  // A tube drawn as strips goes to the batch's solids, its strips joined into its look's; any other
  // element as every entity does.
  void SortForDrawing(DWORD viewOptions, IDrawBatch& batch, const CMat4x4* m) override;
  bool AppendPlainTriangles(DWORD viewOptions, CTriangleArrays& arrays) override;
  // Its render colour, smooth behind the line offset, as DrawSolidArrays draws it.
  CPlainLook GetPlainLook() const override;
  // The faces of DrawShaded and DrawFaces; false when a rendered element has no rings to draw.
  bool DrawSolidFaces();
  void DrawPath(bool highlighted, const CMat4x4* m) const;
  // The vertices as a line strip, a loop when closed.
  void DrawPathPolyline() const;
  void DrawFaceBand(bool faces, bool outline) const;
  void DrawStiffeners(bool faces, bool edges, bool highlighted) const;
  void DrawHinges() const;
  // The view's axes glyph at the middle, along the bar, turned by the section angle.
  void DrawLocalAxesGlyph() const;
  // The solid branch of AddToProjection: the solid in the render colour, marks unless the
  // document leaves them out, the face band and the stiffener plates.
  void AddSolidToProjection(IHiddenLineProjector& projector, const CMat4x4* m) const;
  // The face band's two four-point rings from the last and first points of the section rings.
  static void FaceBandOf(const CVector* start, const CVector* end, int count, CVector a[4], CVector b[4]);
  // The device context's parts: the hinge glyphs and the local axes through GL feedback, the
  // stiffener plates projected.
  void DrawHingesOnDC(CDC& dc) const;
  void DrawStiffenersOnDC(CDC& dc) const;
  void DrawLocalAxesOnDC(CDC& dc) const;
  const CVector& V(std::size_t index) const { return *m_vertices[index]; }

  std::vector<std::unique_ptr<CVector>> m_vertices;
  std::vector<int> m_vertexColors;
  short m_startHinge = 0;
  short m_endHinge = 0;
  int m_startNode = 0;
  int m_endNode = 0;
  std::vector<int> m_nodeLinks;
  std::unique_ptr<CLineRenderInfo> m_renderInfo;
};

// Appends a line from first to second unless a two-vertex CLine of the array joins the same
// points (either way round, 0.001 per coordinate): 1 when it appended, else 0.
int AddUniqueTwoPointLine(const CVector& first, const CVector& second, CObArray& entities);

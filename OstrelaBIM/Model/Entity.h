#pragma once
// CEntity: the base of every 3D entity of the model. It carries what every kind shares (handle,
// flag word, colour, transparency, label, texture, attributes, box and display list), answers
// "nothing applies" to every operation that only some kinds implement, and writes the common part
// of every entity's archive record. The kinds derive from it and override what concerns them.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/BoundingCube.h"
#include "OstrelaBIM/Model/ModelDocument.h"
#include "OstrelaBIM/Model/PlainLook.h"
#include "Platform/Core/Map.h"
#include "Platform/Core/SmallBlocks.h"

class CAttributesTable;
class CEntity;
class CBlockTable;
class CDC;
class CParamTable;
class CEntitySet;
class C2DPolygonUnion;
class CPlane;
class CSKP;
struct CTriangleArrays;
namespace bim {
class COpenDWG;
}
class CKmlWriter;
struct CKmlStyles;
class IHiddenLineProjector;
class ITriangleSink;
struct CTrimCut;
struct PrismParameters;
class IDrawBatch;
class ISkyFaceSink;
struct ObstacleView;
struct SunChartValues;
struct GLUquadric;

using CColorMap = CMap<short, short, short, short>;

// An object that finds entities by handle; the layer table is one.
class IEntityFinder {
 public:
  virtual ~IEntityFinder() = default;
  virtual CEntity* FindEntity(int handle) const = 0;
};

// Bits of the entity flag word.
namespace entity_flags {
inline constexpr DWORD kHidden = 0x1;
inline constexpr DWORD kLocked = 0x2;
inline constexpr DWORD kTransparent = 0x4;
inline constexpr DWORD kAlwaysWireframe = 0x8;
inline constexpr DWORD kSelected = 0x10;
inline constexpr DWORD kHighlighted = 0x20;
inline constexpr DWORD kIsolated = 0x80;
inline constexpr DWORD kReadOnly = 0x100;
inline constexpr DWORD kCastsNoShadow = 0x200;
inline constexpr DWORD kSynchronised = 0x400;
inline constexpr DWORD kAlwaysSolid = 0x800;
inline constexpr DWORD kMixTexture = 0x1000;
inline constexpr DWORD kBit14 = 0x4000;
inline constexpr DWORD kDrawLocalAxes = 0x8000;
inline constexpr DWORD kBit16 = 0x10000;
inline constexpr DWORD kNotInProjectionDetails = 0x80000;
inline constexpr DWORD kKeepDisplayList = 0x800000;
inline constexpr DWORD kClosed = 0x10000000;
inline constexpr DWORD kBit29 = 0x20000000;
inline constexpr DWORD kHighlightEdges = 0x40000000;
inline constexpr DWORD kClaimedBar = 0x80000000;
}  // namespace entity_flags

// An entity of an associated document stands for the main document's entity of its handle plus this.
inline constexpr int kAssociatedHandleOffset = 0x8000000;
// The view-option bit that asks for solid drawing.
inline constexpr DWORD kViewSolid = 0x8;
// Colour indexes that mean the owner's colour.
inline constexpr short kColorByBlock = 0;
inline constexpr short kColorByLayer = 256;

// What the General and Texture pages of the entity dialog edit.
struct EntityGeneralData {
  CString label;
  short color = 7;
  BYTE transparency = 0;
  bool highlightEdges = false;
  bool alwaysSolid = false;
  bool alwaysWireframe = false;
  bool transparentFaces = false;
  bool castsNoShadow = false;
  bool notInProjectionDetails = false;
  bool drawLocalAxes = false;
  // The entity the page lists in its information tree.
  const CEntity* entity = nullptr;
};
struct EntityTextureData {
  int texture = 0;
  double factor = 1.0;
  bool mixWithColor = false;
};

// The operations named Query or Hook with a number belong to one family of kinds (lines, nodes,
// surfaces and walls, prisms, placed objects, parametric kinds). The base answers that nothing
// applies; the family gives them their arguments when it fills them.
class CEntity : public CObject {
  DECLARE_SERIAL(CEntity)

 public:
  KV_SMALL_BLOCKS(CEntity)
  CEntity();
  // The kinds' transformed copies start here: no point arrays, no display list, no attributes,
  // and no label object (the source keeps its own).
  CEntity(const CEntity& source);
  ~CEntity() override;

  // ---- Object, copying and identity
  void Serialize(CArchive& ar) override;
  // Binds references after loading; 0 when they cannot be bound (the set then drops the entity).
  virtual int ResolveReferences(const CBlockTable* blocks, int options);
  // Copies what the user sees and unselects and unisolates the target.
  virtual CEntity& operator=(const CEntity& source);
  // A new entity of the same kind, assigned (so not selected).
  virtual CEntity* Duplicate() const;
  // Copies the members, state bytes and selection included.
  virtual void Copy(const CEntity& source);
  // Takes every stored field of an entity of its kind, as undo and redo exchange states: Copy,
  // unless a kind's Copy leaves out what it stores.
  virtual void AssignState(const CEntity& source) { Copy(source); }
  // A new entity of the same kind with this one's state (AssignState).
  virtual CEntity* Clone() const;
  virtual int CopyAttributes(const CEntity& source);
  // CopyAttributes, then clears Synchronised, Read-only, Hidden and Selected.
  virtual int CopyAttributesDetached(const CEntity& source);
  virtual int IsSameDefinition(const CEntity& other) const;
  // A clone transformed by the matrix, appended to the array.
  virtual int CloneTransformed(CObArray& out, const CMat4x4& m) const;
  virtual int GetMemorySize() const;
  virtual bool IsKindInMask(const DWORD* mask) const;
  virtual DWORD GetEntityType() const { return 1; }
  virtual std::uint64_t GetEntityType64() const { return GetEntityType(); }
  virtual int GetImageIndex() const { return 20; }
  virtual int WallOpeningQuery1() const { return 1; }

  // ---- Geometry and measures (0 or false: does not apply)
  virtual int GetPointLimit() const { return 0; }
  virtual int GetPointCount() const { return 0; }
  virtual bool GetPoint(int index, CVector& out) const;
  virtual int GetReferencePoint(CVector& out) const;
  virtual int GetCenterPoint(CVector& out) const;
  virtual int IsInPlane(const CPlane& plane) const;
  virtual double GetLength() const { return 0; }
  virtual double GetWidth() const { return 0; }
  virtual double GetThickness() const { return 0; }
  virtual double GetElevation() const { return 0; }
  virtual double GetEccentricity() const { return 0; }
  virtual double GetBaseArea() const { return 0; }
  virtual double GetShaftsArea() const { return 0; }
  virtual int GetShaftCount() const { return 0; }
  virtual double GetVolume() const { return 0; }
  virtual double GetSlope() const { return 0; }
  virtual int GetNormal(int index, CVector& out) const;
  // The plane of the given index (faces that are not flat have two).
  virtual int GetPlane(CPlane& out, int index = 0) const;
  virtual int GetPlaneCount() const { return 0; }
  // An entity made of parts (a wall's panels): their number and the area of each; part i's normal
  // is GetNormal(i) and its sample points Discretize(i).
  virtual int GetPartCount() const { return 0; }
  virtual double GetPartArea(int /*part*/) const { return 0; }
  // Two reference points of the entity and a direction angle, as the kind reports them; 0 when
  // it reports none.
  virtual int GetPosition(double /*p1*/[3], double /*p2*/[3], double& /*angle*/) const { return 0; }
  virtual double GetOZAngle() const { return 0; }
  virtual double GetRadius() const { return 0; }
  virtual CEntity* GetContainerEntity() const { return nullptr; }
  virtual int PlacedQuery1() const { return 0; }
  virtual int SurfaceWallQuery1() const { return 0; }
  virtual int SurfaceWallQuery2() const { return 0; }
  virtual int GetShaftPointCount(int /*shaft*/) const { return 0; }
  virtual int GetShaftPoints(int /*shaft*/, CVector* /*out*/) const { return 0; }
  virtual int GetShaftPoint(int /*shaft*/, int /*index*/, CVector& /*out*/) const { return 0; }
  virtual int PlacedQuery2() const { return 0; }
  virtual int KindQuery1() const { return 0; }
  virtual int SurfaceWallQuery3() const { return 0; }
  virtual int SurfaceWallQuery4() const { return 0; }

  // ---- Owner, text and type name
  virtual bool IsInLayer() const;
  virtual bool IsInBlock() const;
  virtual int GetOwnerHandle() const;
  virtual CString GetText() const { return CString(); }
  virtual CString GetTypeName() const;
  virtual int SurfaceWallQuery5() const { return 0; }
  virtual int SurfaceWallQuery6() const { return 0; }
  virtual int SurfaceWallQuery7() const { return 0; }

  // ---- Kind tests: true only in the kinds they name
  virtual bool IsPoint3D() const { return false; }
  virtual bool IsStructuralPoint() const { return false; }
  virtual bool IsNode() const { return false; }
  // A straight linear element: exactly two vertices.
  virtual bool IsLine() const { return false; }
  // A straight linear element with a node at each end.
  virtual bool IsBar() const { return false; }
  virtual bool IsLineKindB() const { return false; }
  virtual bool IsCurved() const { return false; }
  virtual bool IsLineKindC() const { return false; }
  virtual bool IsCircle() const { return false; }
  virtual bool IsArc() const { return false; }
  virtual bool IsSphere() const { return false; }
  virtual bool IsParamSphere() const { return false; }
  virtual bool IsTorus() const { return false; }
  virtual bool IsBlockRef() const { return false; }
  virtual bool IsBlockRefOf(const char* blockName) const;
  virtual bool IsNodeKind() const { return false; }
  virtual bool IsSurface() const { return false; }
  virtual bool IsSurfaceContained() const { return false; }
  // Whether the entity may belong to an entity group (surfaces, circles, block references and
  // contained entities).
  virtual bool IsGroupable() const { return false; }
  virtual bool IsAbacus() const { return false; }
  virtual bool IsSurfaceOpening() const { return false; }
  virtual bool IsSurfaceLoad() const { return false; }
  virtual bool IsSurfaceKind() const { return false; }
  virtual bool IsFace3D() const { return false; }
  virtual bool IsLoad() const { return false; }
  virtual bool IsSLoad() const { return false; }
  virtual bool IsPrism() const { return false; }
  virtual bool IsWall() const { return false; }
  virtual bool IsWallKind() const { return false; }
  virtual bool IsWallOpening() const { return false; }
  virtual bool IsDoor() const { return false; }
  virtual bool IsWindow() const { return false; }
  virtual bool IsBuildingElement() const { return false; }
  virtual bool IsReservedKind() const { return false; }
  virtual bool IsPointsCloud() const { return false; }
  virtual bool IsPolygonMesh() const { return false; }
  virtual bool IsCameraPath() const { return false; }
  virtual bool IsText() const { return false; }
  virtual bool IsExternalLink() const { return false; }
  virtual bool IsRasterImage() const { return false; }
  virtual bool IsScannerPointsCloud() const { return false; }
  virtual bool IsLabel() const { return false; }
  virtual bool IsLight() const { return false; }
  virtual bool IsCalculationEntity() const { return false; }
  virtual bool HasGeometry() const { return true; }
  virtual bool IsSolidInView() const { return false; }
  virtual bool HasHeight(double value) const;
  virtual bool HasTopOutline() const { return false; }
  virtual bool IsDegenerate() const { return false; }
  // The kind's own geometric check within the tolerance: false with a point and the string id of
  // the fault (EG01, EG02...).
  virtual bool CheckSelf(double /*tolerance*/, CVector& /*point*/, UINT& /*message*/) const { return true; }
  virtual bool IsPlacedObject() const { return false; }
  virtual bool IsCylinder() const { return false; }
  virtual bool AcceptsOpenings() const { return true; }
  virtual int KindQuery2() const { return 0; }

  // ---- Description, colour and texture
  virtual CString GetDescription() const;
  virtual void CollectColor(CColorMap& colors) const;
  virtual void CollectColorOf(CColorMap& colors, short color) const;
  virtual bool IsInMainDocument() const;
  // The main document's entity of its handle plus 0x8000000 is synchronised and the same as this.
  virtual bool IsShadowedByMainDocument() const;
  virtual int IsSameAs(const CEntity& other) const;
  // Visible, and of the main document or standing for none of its entities.
  virtual bool IsDrawable() const;
  virtual double GetTextureScaleS() const { return m_textureFactor; }
  virtual double GetTextureScaleT() const;
  virtual COLORREF GetColorRGB() const;
  virtual COLORREF GetColorRGBOf(short color) const;
  virtual bool HasThickness(double value) const;

  // ---- Kind measures and box update
  virtual double GetHeight() const { return 0; }
  virtual int SetHeight(double height);
  virtual int SetDepth(double depth);
  // Sets the defining polygon from (x, y) pairs in the entity's plane.
  virtual int SetFrom2DPoints(const double* points, int count);
  virtual void UpdateBoundingCube() {}
  virtual int WallOpeningQuery2() const { return 0; }
  virtual int KindQuery3() const { return 0; }
  virtual int KindQuery4() const { return 0; }
  virtual int PlacedQuery3() const { return 0; }
  virtual int KindQuery5() const { return 0; }
  virtual void KindHook1() {}
  virtual void WallOpeningHook1() {}
  virtual int KindQuery7() const { return 0; }
  virtual int KindQuery8() const { return 0; }

  // ---- Box, extents and render arrays
  virtual CBoundingCube* GetBoundingCube() { return &m_box; }
  const CBoundingCube& GetBox() const { return m_box; }
  virtual bool IntersectsBox(const CBoundingCube& box) const;
  virtual bool IntersectsEntity(const CEntity& other) const { return IntersectsBox(other.m_box); }
  // x min, x max, y min, y max, z min, z max of the box through the matrix.
  virtual bool GetExtents(int argument, const CMat4x4& m, double extents[6]) const;
  virtual bool HitTestScreen(int argument, POINT point) const;
  virtual bool IsInsideRect(int argument, const RECT& rect) const;
  virtual bool IsLargerOnScreen(const int* pixels) const;
  virtual void FreeRenderArrays();
  virtual void FreeContour();
  virtual int BuildRenderArrays() { return 0; }
  // BuildRenderArrays, the rings then taken through the matrix when there is one.
  int BuildRenderArraysThrough(const CMat4x4* m);
  // The rings the last BuildRenderArrays filled (null when it filled none).
  const CVector* GetBaseOutline() const { return m_baseOutline.get(); }
  const CVector* GetTopOutline() const { return m_topOutline.get(); }
  virtual int BuildContour() { return 0; }
  // Bodies of the queries below in EntityQueries.cpp and EntityObstacles.cpp.
  // Whether the entity belongs to one of the storeys (floor and ceiling levels plus offsets).
  virtual int FindBuildingStoreys(const double* floors, const double* ceilings, int count, double floorOffset,
                                  double ceilingOffset, int flags) const;
  virtual int HasVertex(const CVector& point) const;
  // 1 when the point is a vertex of this and of another entity.
  virtual int SharesVertex(const CEntity& other, const CVector& point) const;
  // x, y, z of at most `maximum` points; false without points.
  virtual bool GetPoints(double* xyz, int maximum) const;
  // Sample points of the entity at the spacing (what `mode` picks is the kind's), appended to
  // `points` with a normal; `borrowed` is set when the points stay the entity's (the caller must
  // not delete them). 0 when the kind cannot sample itself.
  virtual int Discretize(int /*mode*/, double /*spacing*/, std::vector<CVector*>& /*points*/, CVector& /*normal*/,
                         bool& /*borrowed*/, int /*option*/) {
    return 0;
  }
  // The centres of the cells of a strip from origin to end, `width` along side (not normalised)
  // shifted by offset, row by row along the strip; the number of points (0 for a null strip).
  virtual int DiscretizeStrip(const CVector& origin, const CVector& end, const CVector& side, double offset,
                              double width, double cell, std::vector<CVector>& out) const;
  // `in` followed by "_O%05d" of the local X axis' direction, so differently turned copies of
  // one definition get different names.
  virtual CString& AppendOrientationCode(CString& out, const CString& in) const;
  // The faces that look upwards, to the solar analyses' sink. Returns 1.
  virtual int CollectSkyFaces(ISkyFaceSink& sink, const CMat4x4* m, int extra);
  virtual int CollectSkyFacesOf(ISkyFaceSink& sink, const CVector* base, const CVector* top, int count, int handle,
                                short colour, int extra) const;
  // At least two points lie less than 89 degrees off the direction, all farther than the minimum.
  virtual int IsObstacleFrom(const CVector& observer, const CVector& direction, double minimumDistance,
                             const CVector* points, int count) const;
  // Divides the render rings' long segments; the new render point count.
  virtual int DensifyRenderArrays(double maximumLength);
  // The outline (or the rings and sides) as seen from the observer, in azimuth and elevation, to
  // the view's callback; 0 when the entity is no obstacle from there.
  virtual int ProjectContourAsObstacle(const ObstacleView& view, int contourArgument);
  virtual int ProjectAsObstacle(const ObstacleView& view, int buildArgument);
  virtual int ProjectAsObstacleEx(const ObstacleView& view, int contourArgument);
  // The middle of the box's top face.
  virtual void GetLabelPoint(CVector& out) const;
  virtual int DeleteLabelObject();
  // Makes the label object (when missing) a copy of the template, in the entity's owner, then
  // places it.
  virtual int CreateLabelObject(const CEntity& labelTemplate);
  // The label object at the label point, in the entity's highlighted or plain look; 0 without one.
  virtual int PlaceLabelObject();
  // What a label does as another entity's label object: takes the hover label's flags and marker,
  // and its place and look. Other kinds ignore both.
  virtual void PrepareAsLabelObject() {}
  virtual void PlaceAsLabelObject(const CVector& /*anchor*/, bool /*highlighted*/) {}
  // Whether the entity is drawn highlighted while the cursor rests on it, and what it adds to the
  // hover tooltip's text of its own; neither for most kinds.
  virtual bool WantsHoverHighlight() const { return false; }
  virtual void AppendToolTipInfo(CString& /*text*/) const {}
  // A textured entity's texture factor divided by the scale's length. Returns 1.
  virtual int ScaleTextureFactor(const CVector& scale);
  // The entity's property sheet on its General and Texture pages (RunEntitySheet); true when the
  // user confirmed and the entity took the pages' values.
  virtual bool EditProperties(int colourArgument);
  virtual bool IsParametric() const { return true; }
  virtual int GetParameterCount() const { return 0; }
  virtual bool IsLineKindD() const { return false; }
  virtual double GetParameter(int /*index*/) const { return 0; }
  virtual int GetSpiral() const { return 0; }

  // ---- Member accessors and view tests
  virtual void SetDisplayList(UINT list) { m_displayList = list; }
  virtual UINT GetDisplayList() const { return m_displayList; }
  virtual void SetHandle(int handle) { m_handle = handle; }
  virtual int GetHandle() const { return m_handle; }
  virtual void SetLinkHandle(int handle) { m_linkHandle = handle; }
  virtual int GetLinkHandle() const { return m_linkHandle; }
  virtual void SetColor(short color) { m_color = color; }
  virtual short GetColor() const { return m_color; }
  virtual bool HasColor(short color) const { return m_color == color; }
  // (1 + int(23 r)) * 10, plus 1 when n is odd: 10 to 230, or 11 to 231.
  virtual void SetRandomColor(int n);
  virtual void SetTransparency(BYTE percent);
  virtual void SetTransparencyValue(BYTE percent) { m_transparency = percent; }
  virtual BYTE GetTransparency() const { return m_transparency; }
  virtual bool HasHighlightColors(short first, short second) const;
  virtual void SetHighlightColors(short first, short second);
  virtual void SetTexture(int id) { m_texture = id; }
  virtual void SetTextureFactor(double factor) { m_textureFactor = factor; }
  virtual int GetTexture() const { return m_texture; }
  virtual double GetTextureFactor() const { return m_textureFactor; }
  // Moves a texture id by delta; no texture (0 or less) stays none.
  virtual void OffsetTexture(int delta);
  virtual bool TestViewBit20(DWORD viewOptions) const { return (viewOptions & 0x100000) != 0; }
  virtual void SetLabel(const CString& label) { m_label = label; }
  virtual const CString* GetLabel() const { return &m_label; }
  virtual bool HasLabel(const char* text) const { return m_label == text; }
  virtual CString GetHostName() const;
  virtual int GetToolData() const { return m_toolData; }
  virtual void SetToolData(int data) { m_toolData = data; }
  // The building-element code the host reads: the same stored value as the tool's data.
  void SetElementCode(int code) { m_toolData = code; }
  int GetElementCode() const { return m_toolData; }
  virtual void SetDocument(IModelDocument* document) { m_document = document; }
  virtual IModelDocument* GetDocument() const { return m_document; }
  virtual CEntitySet* GetOwner() const { return m_owner; }
  virtual void SetOwner(CEntitySet* owner) { m_owner = owner; }
  virtual bool IsOwnerHidden(short pane) const;
  virtual bool IsOwnerLocked(short pane) const;
  virtual bool IsInCalculationLayer(short pane) const;
  virtual bool CanLeaveOwner(short pane) const;
  virtual int WallQueryA() const { return 0; }
  virtual int WallQueryB() const { return 0; }
  virtual int SurfaceWallQuery9() const { return 0; }
  virtual bool SurfaceWallQuery10() const { return false; }
  virtual int SurfaceWallQuery12() const { return 0; }
  virtual int PrismQuery1() const { return 0; }
  virtual int PrismQuery2() const { return 0; }
  virtual double GetSectorAreaEnPlanta() const { return 0.0; }
  virtual double GetSectorAreaEnvolvente() const { return 0.0; }
  virtual double GetSectorAreaCierreLateral() const { return 0.0; }
  virtual double GetSectorAreaCierreSuperior() const { return 0.0; }
  virtual double GetSectorAreaCierreInferior() const { return 0.0; }
  virtual double GetSectorVolumen() const { return 0.0; }
  virtual double GetSectorAlturaMaxima() const { return 0.0; }
  virtual double PrismQuery3() const { return 0.0; }
  virtual int PrismQuery4() const { return 0; }
  virtual int PrismQuery5() const { return 0; }
  virtual int PrismQuery6() const { return 0; }

  // ---- Flag tests and flag operations
  virtual bool IsVisible() const { return !TestFlags(entity_flags::kHidden); }
  virtual bool IsDisplayListKept() const { return TestFlags(entity_flags::kKeepDisplayList); }
  virtual bool IsSynchronised() const { return TestFlags(entity_flags::kSynchronised); }
  virtual bool IsHidden() const { return TestFlags(entity_flags::kHidden); }
  // Whether the model exports (KML, SketchUp, a layer's drawing) take the entity: kinds that are
  // no part of the built model (helpers, annotations, loads) answer false whatever the flag.
  virtual bool IsExportable() const { return !TestFlags(entity_flags::kHidden); }
  virtual bool IsHighlighted() const { return TestFlags(entity_flags::kHighlighted); }
  virtual bool AreLocalAxesDrawn() const { return TestFlags(entity_flags::kDrawLocalAxes); }
  virtual bool IsTransparent() const { return TestFlags(entity_flags::kTransparent); }
  virtual bool AreEdgesHighlighted() const { return TestFlags(entity_flags::kHighlightEdges); }
  virtual bool TestBit29() const { return TestFlags(entity_flags::kBit29); }
  virtual bool IsBit29Clear() const { return !TestBit29(); }
  virtual bool IsAlwaysSolid() const { return TestFlags(entity_flags::kAlwaysSolid); }
  virtual bool IsAlwaysWireframe() const { return TestFlags(entity_flags::kAlwaysWireframe); }
  virtual bool CanBeModified() const { return !TestFlags(entity_flags::kReadOnly); }
  virtual bool CastsNoShadowClear() const { return !TestFlags(entity_flags::kCastsNoShadow); }
  virtual bool CastsShadow() const { return !(m_flags & (entity_flags::kHidden | entity_flags::kCastsNoShadow)); }
  virtual bool TestBit14() const { return TestFlags(entity_flags::kBit14); }
  virtual bool IsBit14Clear() const { return !TestBit14(); }
  virtual bool TestBit16() const { return TestFlags(entity_flags::kBit16); }
  virtual bool TestBit16InBlock() const { return TestBit16() && IsInBlock(); }
  virtual void SetFlags(DWORD mask, bool on) { on ? AddFlags(mask) : RemoveFlags(mask); }
  virtual void SetAllFlags(DWORD flags) { m_flags = flags; }
  virtual void AddFlags(DWORD mask) { m_flags |= mask; }
  virtual void RemoveFlags(DWORD mask) { m_flags &= ~mask; }
  virtual void SetAlwaysWireframe();
  virtual bool TestFlags(DWORD mask) const { return (m_flags & mask) == mask; }
  virtual DWORD GetFlags() const { return m_flags; }
  virtual bool IsSelected() const { return TestFlags(entity_flags::kSelected); }
  virtual bool IsIsolated() const { return TestFlags(entity_flags::kIsolated); }
  virtual bool IsClosed() const { return TestFlags(entity_flags::kClosed); }
  virtual bool IsLocked() const { return TestFlags(entity_flags::kLocked); }
  virtual bool IsUsedInProjectionDetails() const { return !TestFlags(entity_flags::kNotInProjectionDetails); }
  virtual int KindTestA() const { return 0; }
  virtual int KindQuery9() const { return 0; }
  virtual int KindQuery10() const { return -1; }
  virtual int KindQuery11() const { return 0; }
  virtual int KindQuery12() const { return 1; }
  virtual int KindQuery13() const { return 1; }
  virtual int LineQuery1() const { return 0; }

  // ---- Parametric and placed-kind hooks
  virtual bool IsParametricKind() const { return false; }
  // The parameter table the entity uses; 0 for none.
  virtual int ParametricQuery1() const { return 0; }
  // Points the entity at another parameter table of the same values (a paste's merge).
  virtual void SetParamTableKey(int /*key*/) {}
  // A block reference whose block has this name (case-sensitive).
  virtual bool PlacedQuery8(const char* blockName) const;
  // A block reference files its definition under the block's name and lets it add its own.
  virtual int PlacedQuery9(CMapStringToPtr& blocks) const;
  virtual int ParametricQuery2() const { return 0; }
  virtual int ParametricQuery3() const { return 0; }
  virtual int KindQuery14() const { return 0; }
  virtual int ParametricQuery4() const { return 0; }
  virtual int PlacedQuery4() const { return 0; }
  virtual int PlacedQuery5() const { return 0; }
  virtual int GetParamValue(const char* /*name*/, double& /*value*/) const { return 0; }
  virtual int PlacedQuery6() const { return 0; }
  virtual int PlacedQuery7() const { return 0; }

  // ---- Texture test and label object
  virtual bool HasTexture(int id) const { return m_texture == id; }
  virtual bool HasLabelObject() const { return m_labelObject != nullptr; }

  // ---- Drawing (the kinds draw; the base draws nothing). Bodies in EntityDrawing.cpp.
  virtual void Draw(DWORD viewOptions, const CMat4x4* m);
  virtual void DrawLocalAxes();
  virtual void DrawLabelObject();
  virtual int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const;
  // A block reference's connection points: their markers, the icons of their kinds (with the
  // markers too when highlight is not 0) and their spheres (none without a quadric).
  virtual void DrawConnectionMarkers() const {}
  virtual void DrawConnectionLabels(int /*highlight*/) const {}
  virtual void DrawConnectionSpheres(GLUquadric* /*quadric*/) const {}

  // Colours: key -1 (or 0 and 256) takes the owner's; a colour with bit 0x8000 is the entity's own.
  virtual short GetEffectiveColor(short defaultColor) const;
  // Red in the lowest byte, alpha in the highest.
  virtual DWORD GetRGBA(short color) const;
  virtual void ApplyColor(short color, int alpha) const;
  // ApplyColor, with the neutral colour under a texture not mixed with the colour.
  virtual void SetGLColor(short color, int alpha) const;
  virtual void ApplyBrightColor(int amount, short color, int alpha) const;
  virtual bool IsTextured(DWORD viewOptions) const;
  // Textures are shown and the texture (0: none) is in the document's table.
  bool ShowsTexture(DWORD viewOptions, int texture) const;
  virtual int SetupTexture() const;
  virtual bool IsDrawnSolid(DWORD viewOptions) const;
  virtual bool IsHighlightShown(DWORD viewOptions) const { return IsHighlighted() && (viewOptions & 0x40); }
  virtual bool AreLocalAxesShown(DWORD viewOptions) const { return AreLocalAxesDrawn() && (viewOptions & 0x2); }

  // Display lists, rebuilt only when the entity or a view option they depend on changes.
  virtual void BuildDisplayList() {}
  virtual void UpdateDisplayList();
  virtual bool HasDisplayList() const;
  virtual void DeleteDisplayList();
  virtual void CacheRenderState(DWORD viewOptions);
  virtual void SolidStateChanged(DWORD viewOptions, int& changed);
  virtual void TextureStateChanged(DWORD viewOptions, int& changed);
  virtual void HighlightStateChanged(DWORD viewOptions, int& changed);
  virtual void AxesStateChanged(DWORD viewOptions, int& changed);
  // Whether the Highlighted flag changed; the list follows only when its state byte disagrees.
  virtual bool SetHighlighted(bool on);
  // A non-zero first word of the context asks for a rebuild first.
  virtual void CallDisplayList(DWORD viewOptions, const int* context);
  // Its list, shifted away from the model's centre when the exploded view is on; in a pass that
  // replays lists (ListReplay.h) what the list holds, the entity drawn with the options, at once.
  void CallOwnList(DWORD viewOptions);
  // Under the entity's handle: its display list, or the entity itself in a pass that replays lists.
  virtual void DrawNamed(DWORD viewOptions);
  // Whether what the pick passes draw of it (DrawNamed, DrawForPicking, its markers) stays within
  // its box, so that a pick its box misses cannot hit it.
  virtual bool IsPickedWithinBox() const { return false; }

  // Extrusions: a base and a top ring of equal count. The caller has begun GL_TRIANGLES.
  virtual int DrawExtrusion(const CVector* base, const CVector* top, int count, bool bothFaces) const;
  // Within the caller's GL_LINES: the rings' segments and the verticals; the ring size.
  virtual int DrawExtrusionEdges();
  // Within the caller's GL_LINES: each ring's segments (the closing one when closed), then the
  // verticals when there is a top ring.
  static void EmitRingEdges(const CVector* base, const CVector* top, int count, bool closed);
  virtual int DrawCaps(bool suppress, DWORD viewOptions, const CVector* first, const CVector* second, int count,
                       bool extruded, bool closed, bool filled) const;
  virtual void DrawOutlineArrays(const CVector* base, const CVector* top, int count, bool closed) const;

  // Draw batches: the colour-groupable kinds emit bare vertices inside the batch's block.
  virtual void SortForDrawing(DWORD viewOptions, IDrawBatch& batch, const CMat4x4* m);
  virtual void SortForDrawingEx(DWORD viewOptions, IDrawBatch& batch, const CMat4x4* m);
  // The passes of the visible-edges drawing.
  virtual void SortForPass(bool lines, bool force, bool texturedPass, bool noFaces, bool parametric, short key,
                           IDrawBatch& batch);
  // The highest z of the box (through the matrix when given), kept as the sort depth.
  virtual double ComputeSortDepth(const CMat4x4* m);
  double GetSortDepth() const { return m_sortDepth; }
  virtual void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const;
  // The preview of a vertex drag: a temporary copy with the point at point moved to target.
  virtual void DrawWithPointMoved(const CVector& point, const CVector& target, int argument, int options) const;
  virtual int PlacedHook2(void* argument);
  // The selection outline draws every selected entity this way.
  virtual void DrawEdges(DWORD /*viewOptions*/) const {}
  // The filled faces, when IsDrawnSolid answers true.
  virtual void DrawFaces(DWORD /*viewOptions*/) const {}
  virtual void DrawOutline(DWORD /*viewOptions*/, const CMat4x4* /*m*/) {}
  virtual void DrawForPicking(DWORD viewOptions) { DrawOutline(viewOptions | kViewSolid, nullptr); }
  virtual void DrawSolidNoMatrix(DWORD viewOptions) { Draw(viewOptions | kViewSolid, nullptr); }
  virtual void SurfaceWallHook1() {}
  // The solid faces' shadow volumes from the light, in the shadow pass; 0 when it casts none.
  virtual int DrawAsShadowCaster(const CVector& /*light*/, DWORD /*viewOptions*/, const CMat4x4* /*m*/) { return 0; }
  // Projects the entity as an obstacle from each view of the list (null items skipped) into the sun
  // chart (DrawObstaclePolygon): GL triangles inside the caller's triangle list, or outlines into
  // the chart's drawing while one is written. The views' own callbacks are not used.
  virtual void DrawObstacles(const ObstacleView* const* /*views*/, int /*count*/) {}
  // The extra drawing pass, after the entities of a thumbnail are drawn, with the pane's own flag
  // word; empty for most kinds.
  virtual void PlacedHook1(DWORD /*viewOptions*/) {}
  virtual void PlacedHook3() {}
  virtual bool IsSurfaceLike() const { return false; }
  // Bare GL_LINES vertex pairs of the visible edges, inside a block a draw batch opened.
  virtual void EmitEdgeLines() const {}
  virtual bool IsFaceLike() const { return false; }
  // Bare GL_TRIANGLES vertices of the faces in both windings, inside a block a draw batch opened.
  virtual void EmitTriangles() const {}
  // The faces' triangles alone, with no colour or lighting set, for passes that need the geometry.
  virtual void DrawTriangles(DWORD /*viewOptions*/) {}
  // An opaque solid that Draw would show lit in its one colour and nothing else: its triangles,
  // with their normals, appended to the arrays of its colour (IDrawBatch::AddSolid). False, with
  // nothing appended, when it must draw itself.
  virtual bool AppendPlainTriangles(DWORD /*viewOptions*/, CTriangleArrays& /*arrays*/) { return false; }
  // The colour and the lit state its plain triangles draw in: its colour, flat.
  virtual CPlainLook GetPlainLook() const { return {CPlainLook::kFlatSolid, GetEffectiveColor(-1)}; }

  // ---- Export
  virtual int ExportGeometry(bim::COpenDWG* target, int options, int argument) const;
  // The entity's plan footprint into a drawing for a storey (an empty name: any); 0 when the kind
  // writes none.
  virtual int WriteFootprint(bim::COpenDWG& /*writer*/, const CString& /*storey*/, int /*options*/,
                             const CMat4x4* /*m*/) const {
    return 0;
  }
  virtual int KindQuery15() const { return 0; }
  virtual int KindQuery16() const { return 0; }
  virtual bool KindQuery17() const { return false; }
  virtual bool LineQuery2() const { return false; }
  virtual int LineQuery3() const { return 0; }
  virtual bool KindQuery18() const { return false; }
  virtual bool LineQuery4() const { return false; }
  virtual int LineQuery5() const { return 0; }
  virtual bool LineQuery6() const { return false; }
  virtual bool KindQuery19() const { return false; }
  virtual int KindQuery20() const { return 0; }
  // Projects the entity as an obstacle from each view of the list, drawing nothing.
  virtual int ProjectObstacles(const ObstacleView* const* /*views*/, int /*count*/) { return 0; }
  virtual int KindQuery22() const { return 0; }
  virtual int KindQuery23() const { return 0; }
  // Faces or edges in the entity's colour into the SketchUp model being exported.
  virtual int WriteSKP(CSKP& /*skp*/, const CMat4x4* /*m*/) const { return 0; }
  // The kind's placemarks in a KML file, its points through the matrix when one is given.
  virtual int WriteKML(CKmlWriter& /*file*/, const CMat4x4* /*m*/) const { return 0; }
  // The silhouette seen from the chart's points as GL triangles inside the chart's triangle list
  // (x azimuth, y altitude, degrees), in the colour unless it is CLR_INVALID; and the same as
  // closed outlines into a drawing, 0 when none was written. Both are the kind's DrawObstacles, so
  // the kinds that draw no obstacle draw no silhouette.
  virtual void DrawSunChartSilhouette(const SunChartValues& chart, COLORREF colour) const;
  virtual int WriteSunChartToDrawing(bim::COpenDWG& writer, const SunChartValues& chart) const;

  // ---- Line and surface queries forwarded by the sets and the layer table
  // A bar passing the caller's test.
  virtual bool LineQuery33(int argument) const;
  virtual bool LineQuery35(int argument) const;
  // The point a bar contributes to the central-bar search.
  virtual bool LineQuery26(CVector& point) const;
  virtual bool SurfaceWallQuery8(int argument) const;
  virtual bool SurfaceWallQuery11(int first, int second) const;
  // A wall or surface forgets a referenced handle.
  virtual int SurfaceWallQuery25(int handle);
  // Re-links the entity to the entities it refers to by handle.
  virtual int KindQuery45(const IEntityFinder& finder);
  // The entity lies at the point within the tolerance.
  virtual bool KindQuery49(const CVector& point, double tolerance) const;
  // ---- Surface and wall hooks
  virtual int SurfaceWallQuery13() const { return 0; }
  virtual int SurfaceWallQuery14() const { return 0; }
  virtual int KindQuery24() const { return 0; }
  virtual int SurfaceWallQuery15() const { return 0; }
  virtual int SurfaceWallQuery16() const { return 0; }
  virtual int KindQuery25() const { return 0; }
  virtual int KindQuery26() const { return 0; }
  virtual int SurfaceWallQuery17() const { return -1; }
  virtual int SurfaceWallQuery18() const { return 0; }
  virtual int SurfaceWallQuery19() const { return 0; }
  virtual int LineQuery7() const { return 0; }
  virtual int SurfaceWallQuery20() const { return 0; }
  virtual int KindQuery27() const { return 0; }

  // ---- Transformation and editing
  virtual int Transform(const CMat4x4& m);
  virtual int HasMarker() const { return 0; }
  // Has a placement of its own, so the selection's in-place turns and scalings act on it.
  virtual int CanRotateInPlace() const { return 0; }
  // The first defining point whose window projection lies in the rectangle, copied out.
  virtual int FindPointInRect(CVector& point, const RECT& rect) const;
  virtual int MovePoint(const CVector& point, const CVector& target);
  virtual int TransformHook() const { return 0; }
  virtual int KindQuery28() const { return 0; }
  virtual int KindQuery29() const { return 0; }
  virtual int RemoveClosePoints(double /*tolerance*/) { return -1; }
  // Brought onto a storey's floor elevation and height within the tolerance, for the kinds that
  // stand on storeys (prisms, walls, surfaces); true when anything changed.
  virtual bool AlignToLevels(double /*elevation*/, double /*height*/, double /*tolerance*/) { return false; }
  // Appends simpler entities that together make this one.
  virtual int Explode(CObArray& /*out*/) const { return 0; }
  // The same, and the new block definitions the parts refer to (the caller owns both).
  virtual int ExplodeWithBlocks(CObArray& /*blocks*/, CObArray& parts) { return Explode(parts); }
  // Appends its edges as new line entities.
  virtual int CollectEdgeLines(CObArray& /*out*/) const { return 0; }
  virtual void ParametricHook1() {}
  virtual int ParametricQuery5() const { return 0; }
  virtual int ParametricQuery6() const { return 0; }
  virtual int KindQuery31() const { return 0; }
  virtual int KindQuery32() const { return 1; }
  virtual int KindQuery33() const { return 0; }
  virtual double LineQuery8() const { return 0.0; }
  // The dialog pages' values from the entity (loading) or into it (storing).
  virtual void ExchangeGeneralData(EntityGeneralData& data, bool storing);
  virtual void ExchangeTextureData(EntityTextureData& data, bool storing);
  virtual int KindQuery34() const { return 0; }
  virtual int NodeQuery1() const { return 0; }
  virtual int NodeQuery2() const { return 0; }
  virtual int NodeQuery3() const { return 0; }
  virtual int NodeQuery4() const { return 0; }
  virtual int NodeQuery5() const { return 0; }
  virtual double NodeQuery6() const { return 0.0; }
  virtual bool PrismQuery7() const { return false; }
  virtual int SurfaceWallQuery21() const { return 0; }
  virtual bool PrismQuery8() const { return false; }
  virtual void KindHook2() {}
  virtual int KindQuery35() const { return 0; }
  // The pieces that replace the entity cut along a path; 0 leaves it whole.
  virtual int TrimByPolyline(const CTrimCut& /*cut*/, CObArray& /*pieces*/) const { return 0; }
  // Adds its contour to a union of coplanar polygons.
  virtual int AddToCoplanarUnion(C2DPolygonUnion& /*polygonUnion*/) const { return 0; }
  virtual int LineQuery9() const { return 0; }
  virtual int LineQuery10() const { return 0; }
  virtual int LineQuery11() const { return 0; }
  virtual int KindQuery38() const { return 1; }
  virtual int KindQuery39() const { return 0; }
  virtual int KindQuery40() const { return 0; }
  virtual int KindQuery41() const { return 0; }
  virtual int KindQuery42() const { return 0; }

  // ---- Isolation and selection: refused (0) for a locked entity
  virtual int Isolate();
  virtual int Unisolate();
  virtual int Select();
  virtual int Unselect();

  // ---- Vertices
  virtual bool GetVertex(int index, CVector& out) const;
  // The snap points that arise between this entity and another.
  virtual int CollectPairReferencePoints(void* /*context*/, const CEntity& /*other*/) const { return 0; }
  virtual bool LineQuery12() const { return false; }
  virtual int LineQuery13() const { return 0; }
  // The number of an element's node references (LineQuery15 gives each).
  virtual int LineQuery14() const { return 0; }
  // The handle of the node at a bar's end (0 or 1).
  virtual int LineQuery15(int /*end*/) const { return 0; }
  virtual int LineQuery16() const { return 0; }
  virtual int LineQuery17() const { return 0; }
  virtual int LineQuery18() const { return 0; }
  virtual int KindQuery44() const { return 0; }
  virtual int LineQuery19() const { return 0; }
  // An element's test of a node that refers to it, within the tolerance.
  virtual int LineQuery20(const CEntity& /*node*/, double /*tolerance*/) const { return 0; }
  virtual int LineQuery21() const { return 0; }
  virtual int LineQuery22() const { return 0; }
  virtual void LineNodeHook1() {}
  virtual int LineNodeQuery1() const { return 0; }
  virtual int LineNodeQuery2() const { return 0; }
  virtual int LineNodeQuery3() const { return 0; }
  virtual int NodeQuery7() const { return 0; }
  // The number of a node's element references (NodeQuery9 gives each).
  virtual int NodeQuery8() const { return 0; }
  virtual void NodeHook1() {}
  // The handle of a node's element reference at the index.
  virtual int NodeQuery9(int /*index*/) const { return 0; }
  virtual int NodeQuery10() const { return 0; }
  virtual int NodeQuery11() const { return 0; }
  virtual bool NodeQuery12() const { return false; }
  // A node's test of an element that refers to it.
  virtual bool NodeQuery13(const CEntity& /*element*/) const { return false; }
  virtual int SurfaceWallQuery22() const { return 0; }
  virtual int SurfaceWallQuery23() const { return 0; }
  virtual void SurfaceWallHook2() {}
  virtual int SurfaceWallQuery24() const { return 0; }
  virtual int SurfaceWallQuery26() const { return 0; }

  // ---- Model entity
  virtual CEntity* GetModelEntity(int) { return this; }
  virtual int GetModelPointCount(int index) { return GetModelEntity(index)->GetPointCount(); }
  virtual bool GetModelPoint(int index, int i, CVector& out) { return GetModelEntity(index)->GetPoint(i, out); }
  virtual double GetMeasure() const { return -1.0; }
  virtual int GetLocalAxes(CMat4x4& out) const;
  virtual int GetLocalToGlobalMatrix(int first, int second, CMat4x4& out) const;
  virtual int GetRenderInfoMatrix(CMat4x4& out) const { return GetLocalToGlobalMatrix(0, 0, out); }
  virtual int IsCoplanarWith(const CEntity& other) const;
  virtual int CollectReferencePoints(void* context) const;
  virtual int SurfaceWallQuery27() const { return 0; }
  virtual int SurfaceWallQuery28() const { return 0; }
  virtual int SurfaceWallQuery29() const { return 0; }
  virtual int SurfaceWallQuery30() const { return 0; }
  virtual int NodeQuery14() const { return 0; }
  virtual bool LineQuery23() const { return false; }
  virtual bool LineQuery24() const { return false; }
  // A bar's verticality test within the tolerance.
  virtual bool LineQuery25(double /*tolerance*/) const { return false; }
  virtual bool SurfaceWallQuery31() const { return false; }
  virtual bool KindQuery46() const { return false; }
  virtual int SurfaceWallQuery32() const { return 0; }
  virtual int KindQuery47() const { return 0; }
  virtual int KindQuery48() const { return 0; }
  virtual bool PrismQuery9() const { return false; }
  virtual bool SurfaceWallQuery33() const { return false; }
  virtual int SurfaceWallQuery34() const { return 0; }
  virtual int SurfaceWallQuery35() const { return 0; }
  virtual bool KindQuery50() const { return false; }
  virtual bool KindQuery51() const { return false; }
  virtual int KindQuery52() const { return 0; }
  virtual int KindQuery53() const { return 0; }
  virtual bool KindQuery54() const { return false; }
  virtual int PlacedQuery10() const { return 0; }
  virtual int PlacedQuery11() const { return 0; }
  virtual int PlacedQuery12() const { return 0; }
  virtual int PlacedQuery13() const { return 0; }
  virtual CEntitySet* GetBlockDefinition() const { return nullptr; }
  // Makes a block reference use the block of that name once its references are resolved again.
  virtual void SetBlockName(const CString& /*name*/) {}
  // The name of the block it shows (a block reference, or a point, node or wall opening through
  // the reference attached to it), even before its references are resolved; empty for none.
  virtual const CString& GetBlockName() const;
  virtual int PlacedQuery14() const { return 0; }
  virtual int PlacedQuery15() const { return 0; }
  virtual int PlacedQuery16() const { return 0; }
  virtual bool LineNodeQuery4() const { return false; }
  virtual double LineQuery27() const { return 0.0; }
  virtual bool LineQuery28() const { return false; }
  virtual int KindQuery55() const { return 0; }
  virtual int KindQuery56() const { return 0; }
  // The overlap test with another entity: non-zero with a point where they overlap.
  virtual int KindQuery57(const CEntity& /*other*/, CVector& /*point*/) const { return 0; }
  virtual bool LineQuery29() const { return false; }
  virtual bool LineQuery30() const { return false; }
  virtual bool LineQuery31() const { return false; }
  virtual bool LineQuery32() const { return false; }
  virtual bool SurfaceWallQuery36() const { return false; }
  virtual int LineQuery34() const { return 0; }
  virtual bool SurfaceWallQuery37() const { return false; }
  virtual int KindQuery59() const { return 0; }
  virtual int KindQuery60() const { return 0; }
  // Adds its polygons to the document's hidden-line projection.
  virtual int AddToProjection(IHiddenLineProjector& /*projector*/, const CMat4x4* /*m*/, DWORD /*viewOptions*/) const {
    return 0;
  }
  // Its faces as triangles into the sink (walls and their openings); 0 for the kinds that give none.
  virtual int Tessellate(ITriangleSink& /*sink*/, DWORD /*viewOptions*/, const CMat4x4* /*m*/) { return 0; }

  // ---- Block contents
  // How many instances the current parameters produce; 0: the entity does not show.
  virtual int GetInstanceCount() const { return 1; }
  // A connector's key: host chapter in bits 24 to 31, connection kind 16 to 23, item 0 to 15.
  virtual int GetConnectionKey() const { return 0; }
  // Takes the values of a parameter table (the parametric kinds).
  virtual void ApplyParamTable(const CParamTable*) {}
  // Every text's previous parameter names of the table by the current ones; how many texts changed
  // (the parametric kinds).
  virtual int ApplyParamRenames(const CParamTable&) { return 0; }
  // The entities a parametric kind generates from its parameters (connectors among them).
  virtual int GetSubEntityCount() const { return 0; }
  virtual const CEntity* GetSubEntity(int /*index*/) const { return nullptr; }
  // False only while render information the entity keeps is not ready.
  virtual bool IsRenderReady() const { return true; }
  // A connection sphere bound to a host chapter: chapter 1 to 32, a kind and an item above 10000.
  virtual bool IsChapterConnector() const;
  // Bare segments that can share one GL_LINES run with other entities (EmitEdgeLines).
  virtual bool EmitsLineSegments() const { return false; }
  virtual void DrawWireframe(DWORD viewOptions) { Draw(viewOptions & ~kViewSolid, nullptr); }
  virtual void DrawShaded(DWORD viewOptions) { DrawSolidNoMatrix(viewOptions); }

  // ---- Passes that a block forwards to its entities (the contexts are the passes' own)
  virtual int OutputForDocument(void* /*output*/, int /*options*/) { return 0; }
  virtual int AddToSunStudy(void* /*study*/) { return 0; }
  virtual int LayerPass(void* /*context*/, int /*options*/) { return 0; }
  virtual bool TakesPartInProjection() const { return false; }
  virtual int OutputDrawing(void* /*output*/, const CMat4x4* /*m*/, int /*placement*/) { return 0; }
  // The KML styles the entity's placemarks name: its colour as its owner resolves it, bits 5 when
  // transparent, else 1.
  virtual void CollectKMLStyles(CKmlStyles& styles) const;

  // ---- KML placemarks and obstacle patterns (EntityKml.cpp)
  // "Placemark" named by the handle, styled "#ostrela_<colour>" ("S" after it with the style flag).
  void WriteKMLPlacemarkBegin(CKmlWriter& file, bool styleFlag, short colour) const;
  void WriteKMLPlacemarkEnd(CKmlWriter& file) const;
  void WriteKMLLineString(CKmlWriter& file, const CVector* points, int count, bool closed) const;
  // One polygon per side between the base and top rings (count sides when closed). Returns 1.
  int WriteKMLSides(CKmlWriter& file, const CVector* base, const CVector* top, int count, bool closed,
                    short colour) const;
  // The rings (the top one when given) as polygons when closed and solid or filled, else as lines,
  // with their sides as polygons or edges. Returns 1.
  int WriteKMLOutline(CKmlWriter& file, const CVector* base, const CVector* top, int count, short colour, bool closed,
                      bool filled, bool solid) const;
  int WriteKMLPoints(CKmlWriter& file, const CVector* points, int count, short colour, bool closed) const;
  // ORs the bits into the key's flags, or adds the key with them.
  static void AddStyleKey(int key, int bits, CKmlStyles& styles);
  // "Pattern" with "Count" and a "Vertex" of azimuth "as" and elevation "hs" per point. Returns 1.
  virtual int WriteObstaclePattern(DWORD node, const CVector* points, int count) const;

  // ---- The host's property setters: false when the kind has no such property
  virtual bool SetText(const CString& /*text*/) { return false; }
  virtual bool SetElevation(double /*value*/) { return false; }
  virtual bool SetWidth(double /*value*/) { return false; }
  virtual bool SetThickness(double /*value*/) { return false; }
  virtual bool SetEccentricity(double /*value*/) { return false; }
  // Prisms: the outline from x, y, z triples.
  virtual bool SetPointsArray(const double* /*xyz*/, int /*count*/) { return false; }
  // Walls take textures of other types than 0 (the entity's own).
  virtual bool AcceptsTextureType(int /*type*/) const { return false; }
  virtual void SetTextureOfType(int /*type*/, int /*texture*/, double /*factor*/) {}
  // Points and nodes: shape, block and rotation about the vertical axis.
  virtual short GetPointShape() const { return 0; }
  virtual bool SetPointShape(short /*shape*/) { return false; }
  // The block placed at the point, turned by the angle or along the second vector when given.
  virtual bool SetPointBlock(IModelDocument* /*document*/, const CString& /*name*/, const CVector& /*point*/,
                             double /*angle*/, const CVector* /*second*/) {
    return false;
  }
  virtual bool SetOZAngle(double /*angle*/) { return false; }
  // A block reference turned to the angle (radians) about its X, Y or Z axis (0, 1, 2), keeping
  // its position; false for the kinds that have no such rotation.
  virtual bool SetRotationAngle(double /*angle*/, int /*axis*/) { return false; }
  // A block reference takes the rotation of the other's placement and keeps its own position;
  // false when the entity or the other has no placement to give.
  virtual bool TakeOrientationOf(const CEntity& /*other*/) { return false; }
  // A scanner point cloud's representation; 0 for the other kinds.
  virtual int GetRepresentation() const { return 0; }
  virtual bool SetRepresentation(int /*value*/) { return false; }
  // Whether the parameter already has the value within 1e-8.
  virtual bool HasParamValue(const char* /*name*/, double /*value*/) const { return false; }
  // Whether the parameter changed.
  virtual bool SetParamValue(const char* /*name*/, double /*value*/) { return false; }
  // Recomputes the geometry from the parameters; false when the kind has none or it failed.
  virtual bool ComputeFromParams(IModelDocument* /*document*/) { return false; }
  // The points where other entities are attached to its connections, in connection order.
  virtual void GetAttachmentPoints(std::vector<CVector>& /*points*/) const {}
  // A block reference's connection point of a number, placed in the model, and its connection.
  virtual bool GetConnectionPoint(int /*index*/, CVector& /*point*/, int& /*connection*/) const { return false; }
  // Circles, lines, surfaces and walls reverse their point order.
  virtual bool CanInvert() const { return false; }
  virtual bool Invert() { return false; }
  // Drops the render information of linear elements and surfaces; false when there was none.
  virtual bool CleanRenderInfo() { return false; }
  // The handles of the entities it contains (a surface's or a wall's openings and contents).
  virtual void GetContainedHandles(std::vector<int>& /*handles*/) const {}
  // The entities that go when it goes (surfaces and walls list them).
  virtual void GetDependentHandles(std::vector<int>& /*handles*/) const {}
  // The surface or wall that holds a surface load, a contained item or a wall opening; 0: none.
  virtual int GetContainerHandle() const { return 0; }
  // A surface or wall takes the entity as one of its contained elements, or lets go of one; false
  // when it does not hold such entities.
  virtual bool TakeContained(CEntity& /*entity*/) { return false; }
  virtual bool DropContained(int /*handle*/) { return false; }
  // Called once the entity has its handle and layer in the document: wall openings attach
  // themselves to their wall.
  virtual bool OnRegistered(IModelDocument* /*document*/, CEntitySet& /*layer*/, int /*handle*/) { return true; }
  // Rewrites the handles of other entities it keeps (a wall its openings, a surface its contents,
  // an opening or contained item its holder, a surface load its surface) through the map of old
  // handles to new ones (a paste's origin handles to the pasted entities'); handles the map lacks
  // stay. 0 for the kinds that keep none.
  virtual int RemapHandles(const std::map<int, int>& /*handles*/) { return 0; }
  // A drop panel's node handles under its pillar points, in order.
  virtual void GetPillarNodeHandles(std::vector<int>& /*handles*/) const {}
  // Prisms and surfaces answer whether the point lies inside them.
  virtual bool ContainsPoint(const CVector& /*point*/) const { return false; }
  // Where a point or a segment lies on the entity, for the kinds that answer it (surfaces, a
  // wall's current surface model, a surface load's point); 0 for the others.
  virtual int ClassifyPoint(const CVector& /*point*/) const { return 0; }
  virtual int ClassifySegment(const CVector& /*p1*/, const CVector& /*p2*/) const { return 0; }
  // Prisms and walls answer how many of the points lie inside them.
  virtual int CountPointsInside(const std::vector<CVector>& /*points*/) const { return 0; }
  // Lines, points and nodes classify themselves against a surface or a prism; 0 for any other
  // entity and for the kinds that do not answer.
  virtual int ClassifyInside(const CEntity& /*other*/) const { return 0; }
  // The automation's question whether the entity lies inside the other: the classification
  // above unless the kind answers it itself (block references); no kind reads the mode.
  virtual int IsInsideEntity(const CEntity& other, int /*mode*/) const { return ClassifyInside(other); }
  // Lines, points and nodes: whether the other entity's count of their sample points inside it
  // says they lie inside it (a prism or a wall).
  virtual bool IsInsideEntity(const CEntity& /*other*/) const { return false; }
  // The distance to another entity, for the kinds that measure one (lines, nodes and points).
  virtual bool GetDistanceTo(const CEntity& /*other*/, double& /*distance*/) const { return false; }
  // Prisms take the host's parameter arrays.
  virtual bool SetPrismParams(const PrismParameters& /*parameters*/) { return false; }
  // Loads change for an element: four points, two values and an option; the load's own answer.
  virtual int ChangeLoad(int /*element*/, const CVector* /*points*/, double /*first*/, double /*second*/,
                         int /*option*/) {
    return 0;
  }

  // ---- Information
  virtual InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const;
  // The entity's share in shadow, when the document's sun object shows it; the item, else 0.
  virtual InfoTreeItem AddShadowInfo(IInfoTreeSink& tree, InfoTreeItem parent) const;

  // ---- Discretisation and kind queries
  virtual int KindQuery62() const { return 0; }
  virtual int KindQuery63() const { return 0; }
  virtual int KindQuery64() const { return 0; }
  virtual int KindQuery65() const { return 0; }

  // The entity's attributes, made on first use.
  CAttributesTable& GetAttributes();
  const CAttributesTable* FindAttributes() const { return m_attributes.get(); }

  // ORs bits into word when condition is non-zero.
  static void OrFlagIfSet(DWORD& word, DWORD bits, BYTE condition) {
    if (condition) word |= bits;
  }

 protected:
  double m_sortDepth = 0.0;
  int m_renderPointCount = 0;
  int m_contourPointCount = 0;
  std::unique_ptr<CVector[]> m_baseOutline;
  std::unique_ptr<CVector[]> m_topOutline;
  std::unique_ptr<CVector[]> m_contour;
  std::unique_ptr<CEntity> m_labelObject;
  CBoundingCube m_box;
  int m_handle = 0;
  DWORD m_flags = 0;
  short m_color = 7;
  BYTE m_transparency = 21;
  CString m_label;
  int m_toolData = 0;
  int m_texture = 0;
  double m_textureFactor = 1.0;
  UINT m_displayList = 0;
  int m_linkHandle = 0;
  CEntitySet* m_owner = nullptr;
  IModelDocument* m_document = nullptr;
  BYTE m_solidState = 0;
  BYTE m_textureState = 0;
  BYTE m_highlightState = 0;
  BYTE m_axesState = 0;
  short m_highlightColor1 = 1;
  short m_highlightColor2 = 2;
  std::unique_ptr<CAttributesTable> m_attributes;

 private:
  // The members operator= and Copy share.
  void CopyShared(const CEntity& source);
};

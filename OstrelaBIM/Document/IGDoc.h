#pragma once
// The 3D model document: one per control window. It owns the whole model (layers with their
// entities, groups, blocks, textures, parameter tables, colours), the three panes the views show,
// the light, the site, the selection, the tools, the undo history and a copy of the user's view
// settings, and it performs every operation the automation interface, the view, the panels and
// the tools ask of the model. Operations live in one source file per theme (IGDoc*.cpp).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "OstrelaBIM/Commands/CommandsTable.h"
#include "OstrelaBIM/Document/PopupMenuDef.h"
#include "OstrelaBIM/Document/SnapCandidateIndex.h"
#include "OstrelaBIM/Entities/Acotado.h"
#include "OstrelaBIM/Entities/Light.h"
#include "OstrelaBIM/Geo/LocationImport.h"
#include "OstrelaBIM/Geo/SolarSystem.h"
#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/Geometry/BoundingCube.h"
#include "OstrelaBIM/Geometry/InfoTree.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Linear/NodeConnectionCount.h"
#include "OstrelaBIM/Model/BlockDocument.h"
#include "OstrelaBIM/Model/Building.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/DrawBatch.h"
#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/GroupTable.h"
#include "OstrelaBIM/Model/LayerTable.h"
#include "OstrelaBIM/Model/WallAdjacency.h"
#include "OstrelaBIM/Model/ParamTable.h"
#include "OstrelaBIM/Render/Action.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/SceneDocument.h"
#include "OstrelaBIM/Render/Selection.h"
#include "OstrelaBIM/Render/TextureTable.h"
#include "OstrelaBIM/Render/ViewDocument.h"
#include "OstrelaBIM/Render/ViewTool.h"
#include "Platform/Com/Variant.h"
#include "Platform/Core/Profile.h"
#include "Platform/Drawing/Drawing.h"

class CBlock;
class CBlockRef;
class CComboBox;
class CDC;
struct DRAWITEMSTRUCT;
struct CConfigurationOpts;
struct SurfaceRadiantParams;
struct SurfaceRenderInfo;
struct SurfaceReticularParams;
class CParamFace3D;
class CParamPrism;
class CParamSphere;
class CParamTorus;
class CPolygonMesh;
class CPrism;
class CPyramid;
class CRasterImage;
class CTorus;
class CWall;
class CSLoad;
class CSurface;
class CSurfaceContainedAbacus;
class CWallOpening;
struct BlockRenderInfo;
struct DuctRenderInfo;
struct PipeRenderInfo;
struct PrismParameters;
struct SweptSection;
struct TubeRenderInfo;
class CEntityMap;
class CKmlWriter;
class CSKPContext;
namespace bim {
class COpenDWG;
}
class CFindRefPoint;
class CIGFrame;
class CIGView;
class CImageList;
class CTool;
class IDocumentWindows;
class CNodeIndex;
class CHandleSet;
class CQuaternion;
class CLine;
class CPointsCloud;
class CPolygonsList;
class CQ4Label;
class CRoomDistribution;
class CExternalModel;
class CFace3D;
class CNode;
struct CVisitedEntities;
namespace kv {
class CProgressDlg;
class IEventSink;
}

// Document flags (the host reads and writes every bit).
enum : DWORD {
  kDocHostMenu0 = 0x1,
  kDocHostMenu1 = 0x2,
  kDocMeasureDialogs = 0x4,
  kDocInformationLabel = 0x8,
  kDocProjectionKeepOptions = 0x10,
  kDocProjectionOption = 0x20,
  kDocSegmentLabels = 0x40,
  kDocNoToolRightButton = 0x80,
  kDocSelectOneByOne = 0x100,
  kDocSkipSectionStep = 0x200,
  kDocResultsOutOfDate = 0x8000,
};

class CIGDoc : public CViewDocument,
               public ISceneDocument,
               public IModelDocument,
               public IBlockDocument,
               public IWallConnections,
               public IWorldMapDocument,
               public ILocationDocument,
               public INodeConnectionCount {
  DECLARE_DYNCREATE(CIGDoc)

 public:
  static constexpr int kFirstHandle = 1000;
  static constexpr int kPaneCount = 3;
  // The pane index that stands for the pane of the active view.
  static constexpr short kActivePane = 3;

  CIGDoc();
  ~CIGDoc() override;

 protected:
  // The associated documents' construction: the same members, without tools, commands, the
  // user's light, configuration and edge settings.
  enum ReducedConstruction { kReducedConstruction };
  explicit CIGDoc(ReducedConstruction);

 public:

  // ---- Process-wide values (one copy for all documents)
  // The user's locale writes decimals with a comma.
  static bool UsesDecimalComma();
  // The size of points and node symbols, stored with the model. A value within 1e-8 of the
  // present one changes nothing; another rebuilds the symbols, updates the views and marks the
  // document modified.
  void SetPointSize(double size);
  static double GetPointSize();

  // ---- Lifecycle
  // Empties the model: tools' state, helpers, labels, selection, layers (none left), blocks,
  // textures, parameter tables, undo, extents, building, thumbnail groups, associated documents.
  void ResetContents();
  // The road the host rebuilds its model on: counters, palette, standard layers, groups, blocks,
  // site, panes, tool and flags back to a new document's, results marked out of date.
  void ResetDocument();

  // ---- Model file: the model's record inside a file the host owns
  // The host's file descriptor of this process, read or written at its position: mode 1 loads,
  // any other value stores. The descriptor stays open, right after the record. False, with the
  // reason in LastFileError, when the descriptor cannot seek or the record cannot be read or
  // written; a failed load leaves the document empty, a failed store writes nothing.
  virtual bool SerializeHostFile(int fileDescriptor, int mode);
  // The host's main-document load: its chapter and drawing colour, then the record from the file.
  bool LoadMainDoc(int chapterKind, int fileDescriptor, int drawColour, int chapterId);
  void Serialize(CArchive& ar) override;
  // After every load, also a failed one: flags, site, bindings, relationships, views. True.
  bool PostLoadFixups();
  // The text of the last load or store failure (process-wide); empty after a success.
  static CString& LastFileError();
  // The preview stored with the record: a JPEG of the view, at most 256 x 256; none without a
  // view. Replaceable for a fixed picture.
  using PreviewMaker = std::function<std::vector<BYTE>(CIGDoc&)>;
  PreviewMaker m_previewMaker;

  // ---- Host events: one outlet, connected by the control shell.
  void SetEventSink(kv::IEventSink* sink) { m_eventSink = sink; }
  kv::IEventSink* GetEventSink() const { return m_eventSink; }
  // Fires host event `id` with the values in its parameters' kinds; by-reference arguments carry
  // the host's answers back. False when no host listens or the values do not fit the event.
  bool FireEvent(DISPID id, std::span<const CComVariant> args = {});

  // ---- What the model's entities and tables ask of their document
  double GetTextureAspect(int textureId) const override { return m_textures.GetTextureAspect(textureId); }
  bool HasTexture(int textureId) const override { return m_textures.HasId(textureId); }
  DWORD GetViewOptions(int pane) const override { return ViewOptions(pane); }
  // The pane of the active view; 0 without one.
  int GetActivePane() const override;
  const CBlockTable* GetBlockTable() const override { return &m_blocks; }
  const CParamTableSet* GetParamTables() const override { return &m_paramTables; }
  void ReplaceParamTables(const CParamTableSet& tables) override { m_paramTables = tables; }
  const CGroupTable* GetGroupTable() const override { return &m_groups; }
  // The host answers an entity's IFC identifier as its information text (event 42, kind 4).
  CString GetIfcIdentifier(int handle) override { return GetHostInfoText(handle); }
  CString GetCurrentFilePath() const override { return m_currentFilePath; }
  // Event 5 with the handles, their count and the new state.
  void FireLayerCalculationChanged(const int* handles, int count, int state) override;
  // Events 26 (answer preset to 0) and 36 (preset to 1) with the bar's handle; the host's answer.
  short FireClaimBar(int handle) override;
  short FireAcceptBar(int handle) override;
  short FireRenumberingProgress(short percent) override;

  // ---- CDocument
  BOOL IsModified() override { return m_bModified; }
  // Every change of the model marks the document, and so the snap search's index is made again.
  void SetModifiedFlag(BOOL modified = TRUE) override {
    m_bModified = modified;
    m_snapIndex.Invalidate();
  }

  // ---- Virtual operations of the document, in slot order
  bool HasDocFlags(DWORD mask) const override;
  void CollectModelEntities(CEntsGroup& group, DWORD kindMask) const override;
  CEntity* FindNode(int handle) const override { return m_layers.FindNode(handle); }
  virtual void SetDocFlags(DWORD mask, bool on);
  virtual bool OffersHostMenu0() const { return HasDocFlags(kDocHostMenu0); }
  virtual bool OffersHostMenu1() const { return HasDocFlags(kDocHostMenu1); }
  virtual bool IsAssociatedDocument() const { return false; }
  bool IsMainDocument() const override { return true; }
  virtual CIGDoc* GetMainDocument() { return this; }
  int GetDrawColor() const override { return m_drawColourOverride; }
  virtual int GetAssociatedDocId() const { return 0; }
  virtual bool IsSiteDocument() const;
  virtual CIGDoc* GetSiteDocument();
  // In the site document's calculation layers, the first block reference that is the reference
  // marker; none without one.
  virtual CBlockRef* GetSiteBlockRef();
  virtual CWorldLocation& GetWorldLocation();
  // In the site's model, the block reference that places this model there; none without one.
  const CEntity* GetReferenceMark();
  bool InsertLocationMap(int* service, int* layerMask, const CString& reference, double* latitude, double* longitude,
                         double* size, unsigned* options) override;
  void DrawPlanOnMap(CDC* dc, const CRect* picture, const double* mapSize) override;
  void AdvanceAnimationTime() override;
  virtual void SpeedUpAnimation() { m_solarSystem.timeStep *= 5; }
  virtual void SlowDownAnimation() { m_solarSystem.timeStep /= 5; }
  virtual bool HasDrawingHelperEnts() const { return !m_drawingHelpers.empty(); }
  virtual int ClearDrawingHelperEnts();
  // Appends a polyline of count points (x, y, z each); answers its position in the list. The
  // colour is not read: the helpers all draw in one colour.
  virtual int AddDrawingHelperPolyline(const double* points, int count, bool closed, int colour);
  // Colour -1 gives the colour table its own colours back; another paints every entry with it.
  virtual void ApplyDrawColor(COLORREF background, int colour);
  virtual int CountShadowCasters();
  // Each isolated entity that casts shadows, or else each counted caster, adds its shadow-volume
  // quads for the light, drawn with the pane's flags; answers 1.
  virtual int AddShadowVolumeQuads(const CVector& light, short paneCode);
  // The visible view that shows pane 0, 1 or 2; for the active pane (3) the active view.
  virtual CIGView* GetPaneView(short index);
  // The visible view that is its frame's active view.
  virtual CIGView* GetView();
  IViewTool* GetCurrentTool() override;
  IViewTool* GetDynamicViewTool() override;
  // The grid-definition tool.
  IViewTool* GetGridTool() override;

  // ---- What the view asks (CViewDocument)
  CIGPane* GetPane(int index) override;
  void DrawScene(CIGView& view, int flag) override;
  void SetHostWindows(CWnd* control, CFrameWnd* frame) override;
  // ---- What the view asks for its input and its zooms (IGDocViewQueries.cpp)
  // In the main document's layers.
  CEntity* FindEntity(int handle) override;
  // A fly-to camera path (IGDocViewCentring.cpp).
  std::unique_ptr<CEntity> BuildFlightPath(const CVector& observer, const CVector& sight,
                                           const CVector& target) override;
  // Event 70; false without a host to fire it to.
  bool FireRightClick(int x, int y, short paneIndex, short toolNumber, BOOL& answer) override;
  // What the pane shows (as ComputeVisibleExtents), false when nothing gives a box.
  bool GetModelExtents(const CMat4x4& m, int paneIndex, double box[6]) override;
  bool GetSelectionExtents(const CMat4x4& m, int paneIndex, double box[6]) override;
  // The centre of the first selected entity's box; the selection is cleared first.
  bool TakeOrbitCentre(CVector& centre) override;
  // Perspective panes' zoom to all: ZoomAllFirstQuadView.
  void ZoomAllFromIsometric(CIGView& view) override { ZoomAllFirstQuadView(view); }

  // ---- What the scene reads (ISceneDocument)
  COLORREF BackgroundColour() const override { return m_background; }
  CBoundingCube ModelBox() const override { return m_modelExtents; }
  double GroundElevation() const override { return m_building.GetGroundLevel(); }
  CVector SunDirection() const override { return m_location.SunDirection(); }
  const CSceneSettings& SceneSettings() const override { return m_sceneSettings; }
  DWORD ViewOptions(int pane) const override;
  CTextureTable* Textures() override { return &m_textures; }
  // The world map's textures live in the model's texture table; it shows in the active view.
  CTextureTable& MapTextures() override { return m_textures; }
  double MapViewAspect() override;
  void ResetGlobeExtent() override { GetWorldLocation().ResetMapExtent(); }
  void ZoomGlobeExtent(const CRect& client, CPoint point, int step) override {
    GetWorldLocation().ZoomMapExtent(client, point, step);
  }
  void PanGlobeExtent(const CRect& client, CPoint from, CPoint to) override {
    GetWorldLocation().PanMapExtent(client, from, to);
  }
  void AddGlobeWmsTexture(int service) override { GetWorldLocation().AddWmsMapTexture(*this, service, 0); }
  void DrawGroundMaps(CIGView&) override { GetWorldLocation().DrawWorldMap(*this); }
  CSelection* Selection() override { return &m_selection; }
  bool HasGroups() const override { return m_groups.GetCount() > 0; }
  bool HasHelperPolylines() const override { return !m_drawingHelpers.empty(); }
  bool HasStoreys() const override { return !m_building.GetStoreys().empty(); }
  bool IsIsolationActive() const override { return !m_isolated.IsEmpty(); }
  // "Texturas" of the common components folder (IGDocViewQueries.cpp); empty when that is not set.
  CString TexturesFolder() const override;
  double NorthAngle() const override { return m_location.m_northAngle; }

  // ---- The scene's passes (IGDocScene.cpp), with the view's context current
  // The diffuse grey of the sun at an altitude (radians, either sign).
  static float SunDiffuseIntensity(double altitude);
  void SwitchLightOn() override;
  void SetupLights(int pane) override { SetupSunLight(short(pane)); }
  // Without sun lighting in the pane the document's light takes its place; with it light 0 shines
  // from the sun, off while the sun is below the horizon, and grows brighter as the sun rises.
  void SetupSunLight(short pane);
  // The gradient's top and bottom colours for every control of the process; -1 is the document's
  // background colour.
  static void SetGradientBackgroundColours(long top, long bottom);
  // The gradient below the top quarter of the window, which keeps the clear colour.
  void DrawGradientBackground(CIGView& view) override;
  // "~Papel" of the textures folder over the whole window, twice each way.
  void DrawPaperBackground(CIGView& view) override;
  // The opaque entities through a list recorded again when the model changed, then the
  // transparent ones farthest first, then the entities' labels; nothing where the document is
  // hidden.
  void DrawModel(CIGView& view, DWORD paneFlags) override;
  void DrawEntityLabels(DWORD paneFlags);
  // The host's tooltip text in the information label at the cursor, while the document shows
  // that label and Control is not held.
  void DrawInformationLabel(CIGView& view) override;
  void DrawToolTipLabel();
  // The casters' volumes, this document's and the associated documents' shown in the pane,
  // recorded into their list when the casters changed.
  void DrawShadowVolumes(CIGView& view, const CVector& light) override;
  // The spheres at the connection points of the block references of the visible layers, or of
  // the isolated entities.
  void DrawConnectionPoints(CIGView& view, DWORD paneFlags) override;
  int CountAllShadowCasters(short pane);
  // The document's background, the colour table's and the contrast palette's.
  void ApplyBackgroundColor(COLORREF colour);
  // Also the views' clear colour; a new colour redraws every cached drawing.
  void SetBkColor(COLORREF colour);

  // ---- The view's menus (IGDocViewMenus.cpp): the model's commands, the snap options, the host's
  // menu items, the block categories and the current tool's commands, one table of ranges.
  bool RouteViewCommand(CIGView& view, UINT id, CCmdUI* state, bool probe) override;
  // ---- Editing (IGDocEditing.cpp)
  // The selected entities the host edits (its kinds on calculation layers) go to it: event 12
  // with them, or event 27 with their groups unless the selection is one by one; true. Without
  // any, the document's own sheet opens and the answer is false.
  bool EditSelectedEntities(CWnd* parent);
  // One selected entity in its own sheet, several in the interface's common sheet; 1 when accepted.
  int EditSelectionProperties(CWnd* parent);
  // The entity's own sheet, announced as the move tool and filed for undo; when accepted the
  // entity is drawn again and the host hears of it (event 55). 1 when accepted.
  int EditEntity(CEntity* entity);
  // "Propiedades de %d entidad%s" for the selection, "Propiedades por defecto" without one.
  CString PropertiesCaption() const;
  void GetPropertiesCaption(CComboBox& combo) const;
  // The panel's properties page shows the document again at once; 0 without a panel window.
  int RefreshPropertiesPage();
  // The category new block references go in; false when no category has the name. An empty name
  // sets no category (0).
  bool SetDefaultBlockCategoryByName(const CString& name);
  CString BlockCategoryName(int id) const { return m_blocks.Categories().GetName(id); }
  int LastRepeatableTool() const { return m_lastRepeatableToolId; }
  // The block the insertion tool takes when it is repeated, empty otherwise.
  CString m_blockInsertionParameter;

  // ---- What the view's pictures ask (IGDocViewResources.cpp): the background and the lists and
  // textures of this document and its associated ones in the current context.
  COLORREF GetBackgroundColour() const override { return m_background; }
  // The colour table's background and the selection palette follow.
  void SetBackgroundColour(COLORREF colour) override;
  // The shared lists, pane 0's work-plane list and the 3D mouse's command pictures, made once the
  // frame's view has its context.
  void OnViewContextReady(CIGView& view) override;
  void ReleaseViewResources() override;
  void RebuildViewResources(bool textures) override;

  // ---- Settings and reference-point snapping (IGDocSnap.cpp)
  // Returns the previous mode; a change marks the document modified.
  virtual short SetSnapMode(short mode);
  virtual short GetSnapMode() const { return m_snapMode; }
  // A snap mode is set and Shift is not held down.
  virtual bool IsSnapActive() const;
  virtual bool HasSnapTypes(WORD mask) const;
  virtual int GetSnapDistance() const { return m_snapDistance; }
  virtual short GetSnapTypes() const { return m_autoRefTypes; }
  virtual bool HasRefPointOptions(DWORD mask) const;
  // Not written to the profile.
  virtual void SetRefPointOptions(DWORD mask, bool on);
  virtual DWORD GetRefPointOptions() const { return DWORD(m_refPointOptions); }
  virtual int GetRefPointOption1() const { return HasRefPointOptions(0x1) ? 1 : 0; }
  virtual int GetRefPointOption2() const { return HasRefPointOptions(0x2) ? 1 : 0; }
  virtual int GetRefPointOption4() const { return HasRefPointOptions(0x4) ? 1 : 0; }
  // With save the options go to "Settings\RefPoints" "Options" when the bit changed.
  virtual void SetRefPointOption1(bool on, bool save) { SetRefPointOption(0x1, on, save); }
  virtual void SetRefPointOption4(bool on, bool save) { SetRefPointOption(0x4, on, save); }
  virtual void SetRefPointOption2(bool on, bool save) { SetRefPointOption(0x2, on, save); }
  // 610 + mode - 1 for modes 1 to 9, else the tool's own.
  int GetSnapCursorId(int defaultId) const override;
  // One kind of the automatic search on or off, written to the profile.
  void SetSnapModeBit(WORD bit, bool on);
  // "Referencia automática"; true when the user accepted.
  bool ConfigAutRefPointsDialog(CWnd* parent);
  // "Type", "SnapDist" (0 to 100) and "Options" of "Settings\RefPoints", the present values by
  // default.
  void LoadRefPointSettings();
  // The snap of the mode's kind: 0 not active, 1 found (the screen point moved onto it), 2 nothing
  // within reach, 3 found on the cursor point itself when checkSame > 0.
  int FindRefPoint(CIGView& view, const CVector& cursor, POINT& screenPoint, CVector& out, int checkSame);
  // The automatic search while no snap is active: the kind found (mode number) or 0. `handle`,
  // when given, brings the handle of the entity under the cursor (0 none) and takes back the value
  // offered with the point found (a connection point's id, else 0). With rejectCursor a point on
  // the cursor is none.
  int FindAutoRefPoint(CIGView& view, const CVector& cursor, POINT& screenPoint, CVector& out, int* handle,
                       bool rejectCursor);
  // The kind the automatic search found last, for the tools (process-wide).
  static WORD LastAutoRefKind();
  // Keeps the flags, panes, snap settings and light aside and puts them back. Return 1.
  int SaveSettings(int flags);
  int RestoreSettings();

  // ---- Site, sun and planet textures (IGDocSite.cpp); all act on the site document's location.
  // A value within 1e-8 of the present one changes nothing; another recomputes the sun, refreshes
  // the site's pages and bars and repaints the active view; with report the host hears of it
  // (events 49, 50 and 43: old and new value).
  void SetLatitude(double value, bool report);
  void SetLongitude(double value, bool report);
  void SetNorth(double value, bool report);
  // As the setters, without an event; a value within half a second of a valid present one, or a
  // null value over a null one, changes nothing, and an invalid present value is always replaced.
  void SetDate(const COleDateTime& value);
  void SetHour(const COleDateTime& value);
  // The site's dialog; each changed value goes to the host (north 43, latitude 49, longitude 50,
  // elevation 51, time zone 56, place 59), then the sun, the views and the modified mark follow.
  // False when cancelled or nothing changed.
  bool LocationDialog(CWnd* parent);
  // Runs the site's dialog on the location; IDOK when the user accepted. A host that sets one
  // replaces the location map dialog (tests do).
  using LocationEditor = std::function<int(CWnd*, CWorldLocation&)>;
  LocationEditor m_locationEditor;
  // The panel's view page and the floating bar's site tabs follow the site.
  void OnLocationChanged();
  // The sun and planets' textures from the textures folder, each read once; a body whose texture
  // is missing keeps the one it had.
  virtual void LoadPlanetTextures();
  // The texture of the name in the table, else read from "<name>.png" of the textures folder under
  // that name; a file that is missing is not looked for again. -1 when there is none.
  int FindOrLoadTexture(const char* name);
  // Surfaces whose data value is this are left off the chart.
  static constexpr int kSiteFootprintExcluded = 10024;
  // The model's surfaces that are not vertical, filled red in plan on the sun-path chart: span
  // model units across the rectangle, turned by the north angle (degrees).
  virtual void DrawFootprintOnChart(CDC& dc, const CRect& rect, double span, double north);

  // ---- Document utilities (IGDocUtilities.cpp)
  // The entity's answer; 0 when no entity has the handle.
  int ComputeEntityDiscretizedPoints(int handle, int mode, double step);
  // x, y, z of at most max of the last computed points, when the handle names an entity; always 0.
  int GetEntityDiscretizedPoints(int handle, double* xyz, int max);
  int FreeDiscretizedPoints();
  // Keeps the handles that name entities, in order. Returns 1.
  int SetWorkEntitiesGroup(const int* handles, int count);
  // Appends the work entities that still exist; the group's size.
  int GetWorkEntities(CEntsGroup& group);
  int SetViewEntitiesDisplacementScale(double scale);
  // One step of 0.1, kept up to 2.0.
  int IncreaseViewEntitiesDisplacementScale();
  // The options sheet on the page (-1: the last one shown); false without a view of pane 0.
  bool PixelFormatDialog(CWnd* parent, int page);
  // The navigation and selection options accepted in the sheet: kept, saved and in use at once.
  void ApplyConfigurationOptions(const CConfigurationOpts& options);

  // ---- Work plane and grid (IGDocWorkPlane.cpp); pane codes 0 to 2, or 3 for the active view's
  CWorkPlane* GetWorkPlane(short paneCode);
  bool IsWorkPlaneFlagSet(DWORD mask, short paneCode);
  // 1 when confirmed; defining the plane on the screen hands the view's input to the grid tool.
  int GridDialog(CWnd* parent, short paneCode, bool fromTool);
  // 1 changed, 0 unchanged.
  int SetWorkPlane(const double plane[4], short paneCode);
  int SetWorkPlaneFromSelectedEnts(short paneCode, CIGView& view);
  int SetWorkPlaneFlag(DWORD mask, bool on, short paneCode);
  // Steps of 0 or less are refused (0).
  int SetWorkPlaneSteps(double x, double y, double z, short paneCode);

  // ---- Colour presets, expressions and the back-face texture (IGDocHostServices.cpp)
  // 1 the standard palette, 2 the second one, 3 greys, 4 and 5 the two gradients; entry 7 then
  // contrasts the background. Answers 1.
  int LoadColorTablePreset(const int* preset);
  // The colour table's chooser on the colour index; a table edited in it marks the document
  // modified and redraws the model in its colours. 1 when the user chose.
  int ChooseColorDialog(CWnd* parent, short& colour, bool layerAndBlock, bool editing);
  // The text in the user's number format; false at once for a character outside 7-bit ASCII, and
  // false with the calculator's error as the last error when it cannot be evaluated.
  bool EvaluateExpression(const CString& text, double* result);
  // The same with the separators given; error is the calculator's when it could not evaluate.
  static bool EvaluateWithSeparators(const CString& text, const CString& decimal, const CString& thousands,
                                     double& value, CString& error);
  // "~Trasdos" of the textures folder, read once; -1 without it.
  int GetBackFaceTexture() override;
  // The control's last-error message (automation GetLastError).
  CString m_lastError;

  // ---- Small queries
  // The first item of the command in the host's pop-up menus (menu 0 first), with its menu; none
  // when neither has it.
  const CItemMenuDef* FindPopupMenuItem(UINT command, const CPopupMenuDef** menu = nullptr) const;
  // The host's pop-up menus 0 and 1 (automation); any other menu answers false. A reset numbers
  // the menu's commands from 35000 + 100 menu again.
  bool ResetPopupMenu(int menu);
  bool SetPopupMenuName(int menu, const CString& name);
  bool SetPopupMenuOptions(int menu, int options);
  bool AddPopupMenuItem(int menu, SHORT data1, int data2, const CString& text, int data3, int data4);
  bool AddPopupMenuSeparator(int menu);
  // The host's tooltip text differs from the one the information label showed last.
  bool IsToolTipTextChanged() const { return m_infoLabelTexts[0] != m_infoLabelTexts[1]; }
  // The host adds to the tooltip text of the entity under the mouse, a dashed line between its parts.
  void AppendToolTipText(const CString& text);
  const CString& ToolTipText() const { return m_infoLabelTexts[0]; }
  // The hover tooltip of the entity under the view's cursor point (pixels): the host is asked
  // through event 16, the selected entities first; true when the view shows a tooltip.
  bool UpdateHoverTooltip(CIGView& view, UINT keys, POINT point);
  // The host or the entity itself gives tooltip text for the handle; the tooltip text is kept.
  bool HasTooltipInfo(const CEntity* entity, int handle);
  int ToolTipEntity() const { return m_toolTipEntity; }
  int HoverHighlightedEntity() const { return m_hoverHighlighted; }
  void ClearHoverHighlightedEntity() { m_hoverHighlighted = 0; }
  void SuppressToolTips(bool suppress) { m_toolTipsSuppressed = suppress; }
  HWND GetToolTipWindow() const override;
  int CurrentToolId() const { return m_currentToolId; }

  // ---- 3D symbol libraries (.sb3, IGDocSymbolLibrary.cpp). A library that cannot be read as a
  // block table throws the archive's or file's exception before the document changes.
  // The path's library without update; with an empty path the library dialog (several files),
  // TRUE when confirmed.
  BOOL ImportSB3(const CString& path, CWnd* parent);
  // The library's blocks merged into the document's (blocks of names it holds stay out), after
  // the update's when the update path names a file (ApplySymbolLibraryUpdate).
  BOOL ImportSB3File(const CString& libraryPath, const CString& updatePath);
  // Host event 80 first; the library's blocks filed by the host's answer and merged, the user
  // asked about each block held with another version; a single classified block becomes the
  // insertion tool's block and the tool current.
  BOOL SmartImportSB3(const CString& path);
  // The document's blocks written to the path, or to the file chosen in the export dialog
  // (FALSE when cancelled).
  BOOL ExportSB3(const CString& path, CWnd* parent);

  // ---- Import entry points (IGDocImport.cpp)
  // The profile value ("Settings") of an import folder kind: 3 XML, 4 symbol libraries, 5
  // SketchUp, 6 point clouds, any other the drawings'.
  static CString ImportFolderSetting(int kind);
  // The path's file by its extension; with an empty path the import dialog (several files) on the
  // filter index, each chosen file imported and their folder remembered under the filter it
  // closed on: TRUE when confirmed.
  BOOL Import(const CString& path, int filterIndex, CWnd* parent);
  // FALSE for a missing file or an extension without a reader; else the reader's answer.
  BOOL ImportByExtension(const CString& path, CWnd* parent);
  // Host event 45 (kind 2) around it: the file's entities into layers of its layers' names and
  // colours, the views fitted; a file that cannot be read is said and changes nothing. TRUE once
  // started.
  BOOL ImportDrawingFile(const CString& path, CWnd* parent);
  // The path's file, or the one chosen in the format's dialog (TRUE when confirmed); the IFC
  // option reaches the converter only through the dialog.
  BOOL ImportXML(const CString& path, CWnd* parent);
  BOOL ImportPointsCloud(const CString& path, CWnd* parent);
  BOOL ImportIFC(const CString& path, int option, CWnd* parent);
  // Drawing files into the layer of the handle: the path's file, or those chosen in the drawings'
  // dialog when it is empty, placed by ImportPlacement; with flag 0x1 the layer's entities are
  // removed (host event 7) once the files bring something. FALSE for an unknown layer (before any
  // dialog), when no file was taken or none could be read.
  BOOL ImportToLayer(const CString& path, int layerHandle, const double* origin, const double* scale, int flags);
  // A drawing file's coordinates moved by the origin, then scaled by the three factors (each
  // argument x, y, z; none leaves them as they are).
  static CMat4x4 ImportPlacement(const double* origin, const double* scale);
  // Each with host event 45 around it; FALSE when the file brought nothing into the model.
  // A building database through the import log.
  BOOL ImportXMLDatabase(const CString& path);
  // The IFC file turned into a building database by the converter the setting "IFCConverter"
  // names, read and deleted; a missing converter is said.
  BOOL ImportIFCFile(const CString& path, int option);
  // A scanner cloud centred at the origin in plan, its lowest point at 0, as tiles above
  // 2,500,000 points; the log waits until the user closes it.
  BOOL ImportPointsCloudFile(const CString& path);
  // The file the last drawing import took (automation GetLastInputOutputFileName).
  CString m_lastInputOutputFileName;

  // ---- Drawing exports (IGDocDrawingExport.cpp)
  struct DrawingExportRequest {
    bool visibleLayersOnly = false;  // only the layers visible in the first view
    bool mayExportSelection = false;  // ask whether to write only the selection (no layer, no block)
    CLayer* layer = nullptr;
    CBlock* block = nullptr;
    const CMat4x4* blockTransform = nullptr;
    kv::CProgressDlg* progress = nullptr;  // shown by the walk, with the parent as its owner
    CWnd* parent = nullptr;
  };
  // The layer definitions (layer "0" first where there is one), the blocks used, the entities
  // and the viewing direction handed to the writer.
  BOOL ExportToDrawing(bim::COpenDWG& writer, const DrawingExportRequest& request);
  // The drawing file of an export type: the DXF versions are written, the others report that
  // their format is not available and give FALSE.
  BOOL ExportDrawingFile(const CString& path, int type, CLayer* layer, CBlock* block, const CMat4x4* transform,
                         CWnd* parent = nullptr);
  // The model's layers shown in the first view projected along the view's direction on a PDF
  // page, then opened in the desktop's viewer; FALSE for a model without entities.
  BOOL ExportPDFFile(const CString& path, CWnd* parent = nullptr);
  // The model's layers shown in the first view as a Collada file: its faces by colour and its
  // block references as nodes; FALSE for a model without entities or a file not written.
  BOOL ExportDrawingOther(const CString& path, CWnd* parent = nullptr);
  // The walk of the layers shown in the first view, without the selection question, then saved.
  BOOL ExportVisibleModel(bim::COpenDWG& writer, CWnd* parent);
  // The path's PDF, or the file chosen in the export dialog (FALSE when cancelled).
  BOOL ExportPDF(const CString& path, CWnd* parent);

  // ---- Export entry points (IGDocExport.cpp): the path and type given or chosen, then the
  // type's writer; an unknown layer or block answers FALSE before any dialog.
  BOOL Export(const CString& path, CWnd* parent);
  BOOL ExportLayer(int layerHandle, const CString& path, int type, CWnd* parent);
  // transform: 16 values row by row, or null for the identity.
  BOOL ExportBlock(const CString& blockName, const CString& path, int type, const double* transform, CWnd* parent);
  // The SketchUp export of the menu: the dialog offers the SketchUp versions only.
  BOOL ExportCommand(const CString& path, CWnd* parent);
  // An unknown type says the file cannot be read (13034) and answers FALSE.
  BOOL ExportByType(CWnd* parent, const CString& path, int type, CLayer* layer, CBlock* block,
                    const CMat4x4* transform);

  // ---- KML (IGDocKml.cpp)
  // The entities of the shown layers (and of the associated documents shown in the view's pane)
  // placed on the Earth through the site; file exceptions reach the caller.
  BOOL WriteKML(const CString& path);
  // One style of the colour: a polygon style for flag 2, a line style for flag 1.
  void WriteKMLStyles(CKmlWriter& file, int colour, int flag);
  BOOL ExportKML(const CString& path, CWnd* parent);
  // A temporary KML file opened in the desktop's viewer; FALSE when it could not be written.
  BOOL ViewInKMLViewer();

  // ---- SketchUp export (IGDocSketchUpExport.cpp)
  // The model in the SketchUp version (2015, 2014, 2013, 8 to 3) through the exchange context
  // given, or a fresh one.
  BOOL ExportSKPFile(const CString& path, int version, CSKPContext* context = nullptr);
  // The context's walk: the selection when the user asks for it, else the entities of the layers
  // shown in the first view and of the associated documents shown in the view's pane, each
  // through its own SketchUp output, until a confirmed cancel; FALSE with nothing to write.
  BOOL WriteEntitiesToSKP(CSKPContext& context);
  // ---- SketchUp import (IGDocSketchUpImport.cpp)
  // A SketchUp file or web address read into the model in the way the import options say,
  // through the exchange context given, or a fresh one; FALSE when the model could not be had.
  BOOL ImportSKPFile(const CString& source, CSKPContext* context = nullptr);

 private:
  void SetRefPointOption(DWORD bit, bool on, bool save);
  // The given path by its extension; else the single-file dialog over the filter in the folder of
  // the profile value, which then takes the chosen file's folder, and the chosen file imported:
  // TRUE when confirmed.
  BOOL ImportGivenOrChosen(const CString& path, CWnd* parent, const char* filter, const CString& folderValue,
                           const std::function<void(const CString&)>& import);
  // After an import: views, the layers page, panels, modified, every cached drawing.
  void RefreshAfterImport();
  // An entity of a drawing file added to the layer with the colour the file gives it; one of a
  // layer hidden in the file is hidden itself when the layer is shown. False when refused.
  bool AddDrawingEntity(CEntity* entity, CLayer* layer, bool hidden);
  // The entities a drawing file brings, each placed by the matrix, appended to `entities` (and,
  // when asked, the name of each one's layer and the file's layers); false when the file could
  // not be read (which is said). The kinds the model has no entity for are named in one message.
  // The progress dialog, when there is one, goes from 0 to 100.
  struct DrawingFileLayers {
    std::vector<kv::drawing::Layer> layers;
    std::vector<std::string> layerOfEach;
    std::vector<bool> onHiddenLayer;  // each entity's layer frozen or off in the file
  };
  bool ReadDrawingFile(const CString& path, const CMat4x4& placement, std::vector<std::unique_ptr<CEntity>>& entities,
                       kv::CProgressDlg* progress = nullptr, DrawingFileLayers* layers = nullptr);
  // Every view's projection again, after a zoom to all of the model when asked.
  void FitViews(bool zoomAll) const;
  // The export dialog over the types unless a path is given; false when cancelled.
  bool ChooseExportFile(CWnd* parent, DWORD types, CString& path, int& type);
  // The site setters' common road: store, recompute, refresh; a non-zero event reports old and new.
  void SetSiteValue(double CWorldLocation::*member, double value, DISPID reportEvent);
  void SetSiteMoment(COleDateTime& present, const COleDateTime& value);
  void AfterSiteChange();
  void SaveRefPointSettings() const;
  // The search both snaps share: the kind found, 0 for none; the value offered with the point in
  // `extra` when given.
  WORD SearchRefPoint(CIGView& view, WORD kinds, POINT screenPoint, const CVector& cursor, bool explicitSearch,
                      CVector& out, int underCursor = 0, int* extra = nullptr);
  // Isolating in another document than the site's: the site's storey entities.
  void AddSiteStoreyCandidates(CFindRefPoint& finder, short paneIndex, bool calculationOnly);
  CVector ComputeDisplacementCentre(bool fromSelection);

 public:
  // ---- Tools (IGDocTools.cpp): one object per tool, found by number, one of them current.
  int CreateTools();
  int DeleteTools();
  // Every tool drops what depends on the model (a name the host set, a chosen block).
  int ResetTools();
  CTool* GetTool(int number) const;
  // Ends the current tool when `end` is set and starts the tool of the number, the selection tool
  // for a number without a tool; answers the number of the tool that was current.
  int SetCurrentTool(int number, int end);
  bool CanSelectTool(int number);
  // Host event 20: whether the host lets the user tool with this data start.
  bool CanSelectUserTool(int data);
  // Empty for a number without a tool.
  CString GetToolName(int number) const;
  bool SetToolName(int number, const CString& name);
  // -1 no such tool, 0 other, 1 drawing, 2 editing.
  int GetToolCategory(int number) const;
  // The first tool in creation order that draws entities of exactly this kind mask.
  CTool* FindToolByEntityKind(std::uint64_t kind) const;
  bool SetToolData(int number, int value);
  virtual int GetToolCopyHandle() const;
  // The selection tool is current with no input under way.
  bool SelectionToolIsIdle() const;

  // ---- Command dispatcher (IGDocCommands.cpp). Without a view the active view is taken; with
  // neither, nothing runs and the answer is FALSE.
  bool RegisterCommands();
  BOOL ExecuteCommand(UINT id, CIGView* view = nullptr);
  void ExecuteCommand(UINT id, CIGView& view) override { ExecuteCommand(id, &view); }
  BOOL CanExecuteCommand(UINT id, CIGView* view = nullptr);
  BOOL IsCommandChecked(UINT id, CIGView* view = nullptr);
  // The pictures of the commands for the view's popup menus, from the view's strip.
  bool BuildMenuImageMap(CImageList* imageList);
  // Hands the commands and their pictures to every view's 3D mouse; false without one.
  bool ExportCommandImagesFor3DMouse(CIGView* view);
  bool HasSelection() const override { return !m_selection.IsEmpty(); }
  bool AreThereEntities() const { return m_layers.HasEntities(); }
  // The clipboard offers text, a picture or model entities.
  bool IsModelClipboardDataAvailable() const;

  // ---- View and display commands (IGDocViewCommands.cpp)
  // The commands that switch pane flags (scenery, fog, storeys, location sketch, sun path, time,
  // styles, node labels, connection points, backgrounds, zero-level grid); false for another id.
  bool ApplyPaneFlagCommand(CIGView& view, UINT command);
  bool TogglePerspective(CIGView& view);
  bool SetShadows(CIGView& view, bool on);
  // The observer above the first quadrant's corner of the whole model, or reset without one.
  bool ZoomAllFirstQuadView(CIGView& view);
  bool ViewFromSun(CIGView& view);
  bool PlaySelectedCameraPath();
  bool ToggleOrbit();
  bool ToggleViewPointIcon();
  bool SetCursorLines(CIGView* view, int mode);
  bool SetSelectionCursor(int kind);
  bool ToggleClippingBox(CIGView& view);
  bool ClippingBoxFromSelection(CIGView& view);
  // False when the dialog is cancelled or the pane has no clipping box of its own.
  bool ClippingBoxDialog(CIGView& view);
  bool StartDrawingTool(int number);
  bool ToggleDynamicView();

  // ---- Selection commands (IGDocSelectionCommands.cpp)
  // Exactly one entity is selected and it is in the model.
  bool CanSelectSimilar() const;
  // The visible, unlocked entities of the selected one's kind, tool data and block.
  bool SelectSimilar();
  // The entities connected to the selected ones of the kinds through those kinds; a linear element
  // selected with one of its end nodes walks from that end only.
  bool SelectConnected(DWORD kinds);
  // From end 0 or 1 of the single selected node, straight bar or block reference, itself left out.
  bool SelectConnectedFromEnd(int end);
  // The shortest chain between the two selected entities; false, nothing changed, without one.
  bool SelectShortestPath();

  // ---- Model clipboard (IGDocClipboard.cpp, IGDocPaste.cpp). Copies go onto a clipboard the
  // caller opened; a paste opens and closes it itself.
  // The selected entities that may be copied, each after the entities it contains; false when none.
  bool CollectCopyableSelection(const CSelection& selection, CEntsGroup& group) const;
  // The model format with the copyable selection and the textures, parameter tables, blocks and
  // layers it uses; false when nothing qualifies or the data could not be made.
  bool CopySelectionToClipboard();
  // The active view's picture as a device-independent bitmap and as the picture other programs
  // see; false without an active view or when the picture cannot be made.
  bool CopyViewImageToClipboard();
  // The host's copy and cut: the clipboard opened with the control's window around the copy. A
  // cut removes the selection only after a copy that succeeded.
  bool EditCopy();
  bool EditCut();
  // The new, unregistered entities of the clipboard's first format among the model's, text and a
  // picture, appended to entities (handle 0, origin handle set). False when there is nothing to
  // paste or the data is damaged: the model is then unchanged.
  bool PasteFromClipboard(std::vector<CEntity*>& entities);
  // The three readers behind the paste; the file holds the clipboard's bytes from its start.
  // Model data is read whole before anything merges into the model; damaged data raises the
  // archive's error with the model unchanged.
  bool PasteModelData(CFile& file, std::vector<CEntity*>& entities);
  bool PasteText(CFile& file, std::vector<CEntity*>& entities);
  bool PasteBitmap(CFile& file, std::vector<CEntity*>& entities);
  // Places, registers, connects, reports (event 48, by origin handle) and selects the pasted
  // entities; the model takes them all (those it refuses are deleted) and the array is emptied.
  bool InsertClipboardEntities(std::vector<CEntity*>& entities, const CMat4x4& m);
  // Inside each pasted entity, the handles of other pasted entities (their origin handles) become
  // the handles those entities hold now.
  static bool RemapPastedHandles(const CEntsGroup& entities);
  // The copyable selection and the nodes at its lines' ends, in the collected entities; their count.
  int ComputeSelEntsAndReferences();

 private:
  // The view a command acts on: the one given, else the active one.
  CIGView* CommandView(CIGView* view);
  // One use more of the command, shown by the commands page.
  void CountCommandUse(UINT id);
  // The command pictures' strip the view's menus were given; none before a menu opened.
  const CImageList* CommandImageStrip() const;
  // The panel's pages refill.
  void RefreshPanels();
  void AfterClippingBoxChange(CIGView& view);
  // The model extents become the box of the entities of the visible layers.
  void UpdateVisibleModelBox();
  // Adds each entity to the selection as a command found it (a locked one is refused).
  void AddFoundToSelection(const std::vector<CEntity*>& entities);

 public:
  // ---- Members, in the order the constructor builds them
  // Host windows and the panel.
  CWnd* m_control = nullptr;
  kv::IEventSink* m_eventSink = nullptr;
  CIGFrame* m_frame = nullptr;
  std::unique_ptr<CWnd> m_graphicsToolsPanel;
  int m_infoLabelState = 0;
  // Undo history.
  bim::ActionList m_actions;
  // Flags, handles and defaults of new entities (stored with the model).
  DWORD m_docFlags = kDocSelectOneByOne;
  int m_nextEntityHandle = kFirstHandle;
  int m_secondHandleCounter = kFirstHandle;
  CBoundingCube m_modelExtents;
  DWORD m_newEntityFlagsOn = 0;
  DWORD m_newEntityFlagsOff = 0;
  short m_newEntityColour = 256;
  int m_selectionCheckState = -1;
  DWORD m_selectionCheckMask = 0;
  short m_reinforcementLevel = 4;
  short m_reinforcementColour = 40;
  COLORREF m_background = 0;
  int m_drawColourOverride = -1;
  int m_chapterKind = 0, m_chapterId = 0;
  CString m_currentFilePath;
  // Site and model tables.
  CWorldLocation m_location;
  SolarSystemModel m_solarSystem;
  CColorTable m_colours;
  CLayerTable m_layers;
  CGroupTable m_groups;
  CParamTableSet m_paramTables;
  CTextureTable m_textures;
  CBlockTable m_blocks;
  CSelection m_selection;
  std::array<CIGPane, kPaneCount> m_panes;
  std::array<CAcotado, kPaneCount> m_autoDimensions;
  std::array<CPopupMenuDef, 2> m_popupMenus;
  kv::Profile m_profile{"Ostrela", "OstrelaBIM"};
  CCommandsTable m_commands{m_profile};
  double m_paneColumnShare = 0.3, m_paneRowShare = 0.5;
  CLight m_light;
  // Tools.
  CTool* m_currentTool = nullptr;
  std::vector<std::unique_ptr<CTool>> m_tools;
  std::map<short, CTool*> m_toolMap;
  int m_currentToolId = 0, m_lastRepeatableToolId = 0;
  // Reference-point snapping.
  short m_snapMode = 0;
  std::array<short, 9> m_snapBits{1, 2, 4, 8, 16, 32, 64, 128, 256};
  int m_snapDistance = 10;
  short m_autoRefTypes = 145;
  int m_refPointOptions = 6;
  // Information labels.
  std::map<int, CEntity*> m_labelledEntities;
  std::shared_ptr<CQ4Label> m_infoLabel;
  // The host's tooltip text and the copy of the text the label showed last.
  CString m_infoLabelTexts[2];
  // The hover tooltip's entity and the last two pick positions (older first), in pixels.
  int m_toolTipEntity = 0;
  std::array<POINT, 2> m_toolTipPicks{POINT{-100, -100}, POINT{-100, -100}};
  bool m_toolTipsSuppressed = false;
  int m_hoverHighlighted = 0;
  std::array<int, 5> m_infoLabelValues{};
  CVector m_cursorPoint;
  int m_pickBuffer = 0;
  // Entity groups the queries, the host and the drawing work on.
  CEntsGroup m_collected;
  CString m_hostText;
  std::vector<int> m_workEntities;
  CIsolatedEntities m_isolated;
  CEntsGroup m_shadowCasters;
  CVector m_point;
  // Registration.
  std::vector<CEntity*> m_createdEntities;
  BYTE m_reporting = 0;
  std::shared_ptr<CPolygonsList> m_polygons;
  // Point sets the document owns unless the flag says they are borrowed.
  std::vector<CVector*> m_discretizedPoints;
  bool m_discretizedPointsBorrowed = false;
  // Associated documents.
  std::vector<std::unique_ptr<CIGDoc>> m_associatedDocs;
  CIGDoc* m_activeAssociatedDoc = nullptr;
  int m_activeAssociatedId = 0;
  std::vector<std::unique_ptr<CIGDoc>> m_savedAssociatedDocs;
  std::map<int, std::unique_ptr<CObject>> m_externalLinks;  // the links' models
  int m_externalLinkCounter = 0;
  // The user's view settings as SaveSettings left them.
  struct CSavedSettings {
    DWORD docFlags = kDocSelectOneByOne;
    std::array<CIGPane, kPaneCount> panes;
    short snapMode = 0;
    int snapDistance = 10;
    short autoRefTypes = 145;
    int refPointOptions = 6;
    CLight light;
  } m_saved;
  std::shared_ptr<CPointsCloud> m_pointsCloud;
  std::shared_ptr<CRoomDistribution> m_roomDistribution;
  std::vector<std::shared_ptr<CLine>> m_drawingHelpers;
  CMat4x4 m_sunSpace;
  CBuilding m_building;
  // Thumbnails.
  CBoundingCube m_thumbnailBox;
  std::array<CEntsGroup, 3> m_thumbnailGroups;

  // Not stored: what the scene reads of the profile.
  CSceneSettings m_sceneSettings;
  // Built with the user's settings, which it gives back to the profile when it goes.
  bool m_ownsUserSettings = false;
  // The model's batches: the opaque ones recorded into a list (the locked layers' entities, which
  // keep no lists of their own, drawn into it directly), the transparent one every frame.
  CDrawBatch m_opaqueBatch, m_lockedBatch, m_transparentBatch;
  // The light the shadow volumes were built for.
  CVector m_shadowLight;
  // Texture files looked for and not found, not looked for again.
  std::set<CString> m_texturesLookedFor;
  // The layers' entities by their boxes, for the snap search.
  CSnapCandidateIndex m_snapIndex;

 private:
  // The preview block: the marker, then the picture's size and bytes; a reader skips the picture
  // and goes back to where it stood when the marker is missing.
  void SerializePreview(CArchive& ar);
  // One walk over the loaded entities: new entities never take a handle a loaded one has, and the
  // box of them all; false when there are none.
  bool ScanLoadedEntities(CBoundingCube& box);
  // The floating bar and the panel show the document's state after a reset or a load.
  void RefreshPanelsAfterReset();
  // Clearing the one-by-one flag extends the selection to the groups of the selected entities.
  void SelectGroupsOfSelection();

 public:
  // ==== Selection, toggling and picking, groups
  // ---- Selection: adding, removing, restoring, and the panels that follow it
  virtual int SelectEntityByHandle(const int* handle);
  virtual int SelectEntities(const int* handles, const int* count, const int* redraw);
  int SelectEntities(const CEntsGroup& group, const int* redraw);
  int UnselectEntity(int handle);
  int UnselectEntities(const CEntsGroup& group);
  // 1 when the selection was not empty; the associated documents shown in the active pane are
  // emptied too.
  int ClearSelection(int redraw);
  // With the dialog flag, the select-all dialog's answer.
  int SelectAllEntities(const int* dialog);
  // Command 33120: the select dialog, its colour preset to the first selected entity's; true on OK.
  bool SelectAllDialog(CWnd* parent);
  int RestoreSelection();
  void SelectCollectedEntities();
  // Host event 13 with the selected handles; 0 for an empty selection.
  int ShowResultsOfSelection();
  // The one group (out flag 0) or calculation entity (out flag 1) the selection holds, else 0.
  int GetSelectionGroupOrEntity(int* isEntity) const;
  // Gives the selected entities information labels, or takes theirs away when some have one; with
  // nothing selected every label it gave goes. Returns 1.
  int ToggleSelectionLabels();
  int RefreshLayersPage(int argument);
  // "Gestión de capas" on the active view's pane; on OK the panels and views show the new layers.
  bool LayerManagerDialog(CWnd* parent);
  // "Estadísticas" of the model. Returns 1.
  int StatisticsDialog(CWnd* parent);
  int ShowSelectedEntityLayer();
  static int IsPointerInArray(const void* pointer, const CPtrArray& array);
  // The panel and the floating bar, installed by the user interface; none until then.
  void SetDocumentWindows(IDocumentWindows* windows) { m_windows = windows; }
  IDocumentWindows* GetDocumentWindows() const { return m_windows; }
  // After each frame of a view the panel's pending pages refresh.
  void RefreshGraphicsTools() override;

  // ---- Associated documents (IGDocAssociatedDocs.cpp)
  // The model record of the host's file read into a new associated document of the identifier,
  // which replaces one of the same identifier; a parked one comes back without reading. Then its
  // flags, drawing colour, chapter, textures (the first free numbers) and handles follow the main
  // document. False, the list and the documents as they were, when the record cannot be read.
  bool LoadAssociatedDoc(int id, int fileDescriptor, DWORD flagsToSet, DWORD flagsToClear, int colour, int value,
                         const CString& name);
  // The document the automation calls reach (0: the main document again); the previous identifier.
  int ActivateAssociatedDoc(int id);
  CIGDoc& ActiveDocument();
  bool RemoveAssociatedDoc(int id);
  // -1 for an identifier no document has; 0 is the main document.
  int GetAssociatedDocColor(int id) const;
  int SetAssociatedDocColor(int id, int colour);
  bool IsThereAssociatedDocBackup(int id) const;
  bool RegenAssociatedDoc(int id);
  void DeleteAssociatedDocs();
  // The parked documents and the external links' cached models go.
  void DeleteSavedAssociatedDocs();
  // The list becomes the parked documents, and the models the external links had loaded are kept
  // by link handle.
  void ParkAssociatedDocs();
  // Among the parked documents of the link's chapter, the entity of the link's handle and class.
  CEntity* FindSavedLinkTarget(const CEntity& link) const;
  CEntity* FindLinkInAssociatedDocs(const CEntity& link) override { return GetMainDocument()->FindSavedLinkTarget(link); }
  // The main document's kept model of the link's handle, for an associated document of the
  // identifier the keeping recorded.
  std::unique_ptr<CObject> TakeCachedLinkModel(const CEntity& link) override;
  // Every associated document, the site document last.
  int DrawAssociatedDocs(short pane);
  // The associated documents' textures made again in the current context, or released from it.
  int RecreateAssociatedDocsTextures();
  int ResetAssociatedDocsTextures();
  // "Capítulos no activos (n)" at the root with each associated document's tables under its name
  // and size, opened; none without associated documents.
  InfoTreeItem FillStatisticsTree(IInfoTreeSink& tree);
  // Each view with a context loads its pane's projection, model view and fog again. 1.
  int ResetViewProjections();
  // The light sets itself in each view's context, and the views paint again, erased.
  void ApplyLightToViews(const CLight& light);

  // ---- Panes hidden to the loops over associated documents: never the main document's
  virtual bool IsHiddenInPane(short pane) const {
    (void)pane;
    return false;
  }

  // ---- View centring and bounding boxes. A pane without a visible view is left alone.
  // The pane's target becomes the point, its observer five units towards -Y and one up.
  int CenterView(const CVector& point, CIGView& view);
  // Mode 1 all entities, 2 the selected ones, 3 those of the layers visible in pane 0; false (box
  // untouched) when there is none.
  bool GetEntitiesBoundingCube(int mode, CBoundingCube& box);
  bool GetBoundingCube(int mode, double minimum[3], double maximum[3]);
  // Flags bit 1: the window is centred on the box keeping its size.
  bool EnsureEntitiesVisibility(const int* handles, int count, int flags, short pane);
  bool ZoomToEntity(CEntity& entity);
  bool ZoomToLayers(const std::vector<CLayer*>& layers);
  bool CenterViewOnSelection();
  // The scene document's model box, else this one's, else 25 units a side on the ground.
  CBoundingCube& GetModelBoundingCube(CBoundingCube& box);
  // The linked models of the layers outside the calculation and the storeys, one unit around.
  int RecomputeModelBoundingCube();
  int EditCameraPath(CEntity& path);
  virtual bool IsPaneFlag8Set(short pane) const;

  // ---- Predefined views and isolation
  // Kinds 0 to 17 fixed directions (animated when asked), 18 to 25 the site's cardinal views, 26
  // square to the pane's work plane: 1. Kind 27 looks square to the selection's plane and marks the
  // document modified: 1, or 0 without a plane (the camera stays); other kinds 0.
  int SetPredefinedView(UINT kind, short pane, bool animate);
  // The view's hover over the view-point icon.
  void SetPredefinedView(int paneIndex, int view, int options) override;
  // Isolates the selection, or ends the isolation.
  int IsolateSelection();
  // Hides the selection: from the isolated entities, or isolating everything else.
  int HideSelection();

  // ---- Automatic dimensions of the panes (IGDocAutoDimensions.cpp). On, the pane's dimensions
  // measure the selection or, with none, the points, nodes, prisms and block references of the
  // visible calculation layers; off, they are emptied. The scene draws them while pane flag 0x80
  // is set.
  void UpdateAutoDimensions(bool on, short paneIndex);
  const CAcotado& GetAutoDimensions(short paneIndex) const { return m_autoDimensions[std::size_t(paneIndex)]; }
  void DrawDimension(CIGView& view) override;
  // The current tool's preview after the model, then its rubber band, label, snap glyph and cursor
  // lines over everything (the grid tool's while it has the input).
  void DrawToolHook(ToolHook hook, CIGView& view, COLORREF background) override;
  // The entities under their handles as GL names for the view's pick kinds 2 to 5
  // (IGDocPickingPasses.cpp).
  void DrawNamed(CIGView& view, int pickKind) override;

  // ---- Selection-wide changes and layer changes
  // The colour of every selected entity; false when nothing is selected.
  bool ChangeSelectedEntitiesColor(short colour);
  // The selection's colour, or the colour of new entities, each when the host grants it.
  int ChangeColor(short colour);
  // Refused when the layer is the entity's own and, with the check, when either layer is
  // protected. Host events 5 (calculation state changed) and 6.
  bool ChangeEntityLayer(CEntity& entity, CLayer& layer, bool checkProtected);
  // Nodes and entities of protected layers stay; false when no selected entity may move.
  bool ChangeSelectionLayerTo(CLayer& layer);
  // The selection's layer, or the current layer, each when the host grants it.
  int ChangeLayer(int layerHandle);
  // The layer all selected entities share (none when they differ), or the current layer without a
  // selection.
  CLayer* GetPropertiesLayer() const;
  // The colour all selected entities share (-1 when they differ), or new entities' colour.
  short GetPropertiesColor() const;
  int SetLayerCalculationState(CLayer& layer, int state);
  // A bar leaves its nodes (those left without elements go to the host) and the walls and
  // surfaces forget the entity.
  void DetachFromCalculationModel(CEntity& entity);
  // A bar joins the nodes at its ends.
  void AttachToCalculationModel(CEntity& entity);
  // The selected nodes, block references and the ends of the selected bars onto the plane of the
  // first selected surface or wall: along its normal (mode 0) or vertically (another mode), once
  // the user agrees. False when nothing is projected.
  bool ProjectNodesOnSurface(const int* mode);
  // The selected block references turned to the angle about the axis (0 X, 1 Y, 2 Z); false
  // when none is selected.
  bool ChangeSelectionAngle(const double* angle, const int* axis);
  // The selected scanner point clouds shown with the representation; false when none is selected.
  bool ChangeSelectionRepresentation(const int* value);
  // The selected scanner clouds take their colours from the map service, behind a progress
  // dialog; the first failure or a Cancel stops after that cloud. False when none is selected.
  bool ColorSelectedCloudsFromMap(const int* service);
  // The target takes the source's orientation (block references only); 0 when either is missing
  // or the target refuses.
  int CopyEntityOrientation(const int* target, const int* source);

  // ---- Toggling and picking
  int SelectEntity(CEntity* entity);
  int RemoveFromSelection(CEntity* entity);
  int ToggleEntitySelection(int handle, short pane, bool refresh);
  int SelectEntityInPane(int handle, short pane);
  // The entity of a handle when its layer is shown and not locked in the pane, else null.
  CEntity* FindSelectable(int handle, short pane) { return FindSelectableInPane(handle, pane); }
  // The buffer is freed before each allocation; 0 when it cannot be had.
  int AllocPickBuffer(short pane, unsigned*& buffer, int& size);
  int FreePickBuffer();
  // The hit count of a pick in the view around the point; an overflowing buffer is doubled and
  // the pick made again.
  int PickInView(CIGView& view, POINT point, int width, int height, int kind);
  int ParsePickHits(int hitCount, const unsigned* buffer, int size, std::vector<int>& output) const;
  int PickNearestEntity(int hitCount, const CVector& point);
  bool ToggleEntitiesFromPickBuffer(int hitCount, short pane);
  // The distinct names of the last pick's hits, nearest first.
  std::vector<int> PickedNames(int hitCount) const;
  bool PickEntities(CIGView& view, const RECT& window, bool clear, std::vector<int>& output);

  // ---- Transforms. Each answers 1 when something was transformed, else 0.
  // Moves the set's entities and what follows them (nodes whose elements all move, hosted items
  // whose host moves); elements leave the nodes that stay and join the nodes where they land.
  // Host events 7 (moved nodes that landed on a node), 3 and 58 (the nodes touched).
  int TransformSelectedEntities(const CEntitySet& set, const CMat4x4& m);
  int TransformEntities(const std::vector<CEntity*>& set, const CMat4x4& m);
  // Sixteen values in row order, or null for the identity. A read-only entity is left alone.
  int TransformEntity(int handle, const double* matrix);
  // 0 when no layer has the handle; no node is connected again.
  int TransformLayerEntities(int layerHandle, const double* matrix);
  // The text that names the prism: inside its plan and within its levels, the largest, then the
  // most word-like; 0 when none. A handle that names no layer looks in every layer.
  int FindLabelForEntity(int handle, int layerHandle);
  // The arrow and page keys move the selection one step of the view's work plane.
  int NudgeSelection(CIGView& view, UINT key);
  // The selected entities with a placement of their own turn (axis 0 X, 1 Y, 2 Z) or scale about
  // their insertion point.
  int RotateSelectionInPlace(double angle, int axis);
  int ScaleSelectionInPlace(double factor);
  bool TransformSelectionByDialog(CIGView& view);

  // ---- Groups
  CGroup* CreateGroupFromEntities(const CEntsGroup& entities);
  CGroup* GroupSelEnts();
  // 0, and no group, when no handle names an entity.
  int CreateEntitiesGroup(const int* handles, int count);
  bool ReleaseEntityFromGroup(CEntity* entity);
  bool RemoveEntitiesGroup(CGroup* group);
  int ComputeEntitiesInGroup(int groupHandle);
  bool DisagroupSelEnts();
  CGroup* FindGroupOfExactly(const CEntsGroup& entities) const;
  CGroup* FindMostCommonGroup(const CEntsGroup& entities) const;

 private:
  // A group filed as changed, created or removed in the undo item being recorded.
  void FileGroup(const CGroup& group, int kind);
  // A group of the entities, filed as created; no host event.
  CGroup* FileNewGroup(const CEntsGroup& entities);
  // The event with the group's handle, its members in order and their count, then the extra values.
  void FireGroupEvent(DISPID id, const CGroup& group, std::span<const CComVariant> extra = {});

  // Selection and picking helpers.
  // The layer that holds the entity, or null.
  CLayer* LayerOf(const CEntity& entity) const;
  void MarkSelectionPages();
  void AfterSelectionAdded();
  short ResolvePane(short pane);
  // The entity of a handle when its layer is shown and not locked in the pane.
  CEntity* FindSelectableInPane(int handle, short pane);
  void SetGroupSelected(const CEntity& entity, bool selected);
  void ToggleSelected(CEntity& entity);
  std::vector<CEntity*> OnePerGroup(const std::vector<CEntity*>& entities) const;
  int AllocPickBufferOf(int words, unsigned*& buffer, int& size);

  // Centres the view on the point and zooms to the box (to the extents without one), jumping.
  void CenterAndZoom(CIGView& view, const CVector& centre, const CBoundingCube* box);
  void TurnCameraTo(CIGView& view, const CQuaternion& q, bool animate);
  void AfterIsolationChange();
  // Host event 33 asks whether a change may be made (the answer starts at 1), 34 tells it was.
  bool RequestChange(SHORT kind);
  void ReportChangeMade(SHORT kind);
  // Transform helpers.
  // What moves with a set, worked out before anything moves (IGDocTransform.cpp).
  struct TransformPlan;
  // The element's free ends join the nodes there; the nodes it joined are added to touched.
  void ConnectToNodesAtEnds(CEntity& element, const CNodeIndex& nodes, std::vector<int>& touched);
  int TransformSelectionInPlace(short tool, const CMat4x4& operation, int axis);
  // The duplication of a list; fromSelection: the copies replace the selection.
  int DuplicateEntityList(const std::vector<CEntity*>& set, const CMat4x4& m, bool fromSelection);
  std::vector<CEntity*> SelectedEntitiesWhere(const std::function<bool(const CEntity&)>& keep) const;
  // The key of the set's table of the reference's table name, which takes the parameters it
  // lacks, or of a copy of the reference's table added to the set.
  int ParamTableForExplodedReference(const CBlockRef& reference);
  // The block definitions an explosion made enter the table, unless it has one of their name.
  void TakeExplodedBlocks(const CObArray& blocks);
  // Each opening of the exploded wall moves to the piece of the panel it stood in.
  void MoveOpeningsToWallPieces(CWall& wall, const std::vector<CEntity*>& pieces);
  // The reference shows the block; it is moved back onto a node it was tied to when none of the
  // block's connection points lands on one.
  bool MoveReferenceToNewBlock(CBlockRef& reference, CBlock& block);
  // Host event 14 with the tool (its answer is not read), and event 22 once done.
  void AnnounceTool(short tool);
  // An operation presents itself as the move tool under its label (event 14); null, with nothing
  // announced, when there is no move tool. EndOperation gives the tool its name back and tells
  // the host whether something changed (event 22) or not (event 21).
  CTool* AnnounceOperation(const char* label, CString& previousName);
  std::vector<CEntity*> SelectedScannerClouds() const;
  // The label new information labels copy, its style read from the profile the first time.
  CQ4Label& InformationLabel();
  void EndOperation(CTool* moveTool, const CString& previousName, bool changed);
  void ReportToolDone(short tool);
  // The block of that name here, else the source's copied or imported as the options say.
  CBlock* ProvideSyncBlock(const CIGDoc& source, const CString& name, int options, int hostAnswer, int& elementCode);

  IDocumentWindows* m_windows = nullptr;
  // The pick buffer, left uninitialised: a pick writes only its hit records, so a large one for a
  // click that hits little costs no more than its allocation.
  std::unique_ptr<unsigned[]> m_pickWords;
  int m_pickWordCount = 0;

 public:
  // ==== Registration and host reports, change notification, removal, undo replay
  // ---- Entity registration and host reports
  // Gives the entity the new-entity flags, the colour of new entities, the current layer and this
  // document.
  bool ApplyCurrentProperties(CEntity* entity);
  // Gives the entity the next handle and files it in the layer, the model box, the undo step and,
  // when queue is set, the entities to report. False (the caller keeps the entity) at the end of
  // the handle range or when the layer refuses it.
  bool RegisterNewEntity(CEntity* entity, CLayer* layer, bool queue);
  // Reports the queued entities to the host: one event per template handle, nodes last.
  void FlushCreatedEntities(bool pasted);
  // The queued entities stay in the model; emptying the queue only keeps them from the report.
  bool HasPendingEntities() const { return !m_createdEntities.empty(); }
  void ClearPendingEntities() { m_createdEntities.clear(); }
  // The new handle, or 0 when the model refused the entity (the caller keeps it).
  int AddEntity(CEntity* entity, bool notify, CLayer* layer, int templateHandle);
  // A tool's new entity, added, reported and made the selection; the model takes it (deleted
  // when refused).
  void AddEntityAndSelect(CEntity* entity, int toolData, int templateHandle);
  // A linear element; added receives the handles of the entities it became. On a calculation
  // layer its ends join nodes and, with cut, it and what it crosses are cut where they meet (the
  // element itself is then deleted, its pieces taking its place). False when there is no layer to
  // put it in or the model refused it (the caller keeps it).
  bool AddLine(CEntity* entity, std::vector<int>& added, bool cut, bool notify, CLayer* layer, int templateHandle);
  // ---- Node connection and splitting at crossings (IGDocLineSplitting.cpp)
  // A straight bar on a calculation layer binds each end to the node within 0.001 of it, or to a
  // new node registered there (queued with queue); the nodes it touched join touched when given.
  // False for any other entity.
  bool ConnectEntityToNodes(CEntity& entity, bool queue, std::vector<int>* touched);
  // Cuts the new element (a linear element or a block reference, which only cuts) and the walls,
  // surfaces and bars of the calculation layers it crosses, until nothing more is cut. toAdd gets
  // every piece, toRemove what was cut; pieces the element's own pieces. True when toAdd holds
  // more than one entity.
  bool SplitAtIntersections(CEntity& element, std::vector<CEntity*>& pieces, std::vector<CEntity*>& toAdd,
                            std::vector<CEntity*>& toRemove);
  // The first cut between the two; their pieces go to first and second.
  bool IntersectAndSplit(CEntity& a, CEntity& b, std::vector<CEntity*>& first, std::vector<CEntity*>& second);
  bool SplitLineBySurface(const CEntity& line, const CEntity& surface, std::vector<CEntity*>& out);
  bool SplitLineByWall(const CEntity& line, const CEntity& wall, std::vector<CEntity*>& out);
  // At the block reference's points that lie inside a segment.
  bool SplitLineAtPoints(const CEntity& line, const CEntity& reference, std::vector<CEntity*>& out);
  // Two new, unregistered pieces of an open line at the point of the segment; a point within 0.001
  // of a vertex cuts at that vertex, and none at an end.
  bool SplitLineAt(const CEntity& line, int segment, const CVector& point, CEntity*& first, CEntity*& second);
  // The cut of AddLine, committed: pieces keeps the element's pieces the model took.
  bool SplitNewLine(CEntity& element, std::vector<CEntity*>& pieces, bool notify);
  // ---- Intersection edits and tool geometry (IGDocIntersectionEdits.cpp)
  // Among the selected entities after the first, the one whose meeting with the first lies
  // nearest to the pick (b) and the first's end that would move (a); 0 without one.
  int FindNearestSelectedIntersection(const CVector& pick, CEntity*& first, CEntity*& second, CVector& a, CVector& b);
  // Extends or trims the element's end near the pick up to the target; the end node follows:
  // merged into a node there, moved, or, when other elements share it, a new node made from it.
  int ExtendLine(CEntity& entity, const CEntity& target, const CVector& pick, CVector& oldEnd, CVector& newEnd);
  // Both extended to each other; with closing, a new segment joins ends that do not meet.
  int MakeCorner(CEntity& first, CEntity& second, const CVector& pick, bool closing);
  // Event 58 with the nodes of the entities and the nodes at the ends of the straight bars.
  int ReportTouchedNodes(const std::vector<CEntity*>& entities);
  // The straight bar that goes on in line through the node at the end (0 start, 1 end), which
  // joins exactly two elements; endIndex becomes that bar's far end, outPoint its point.
  CEntity* FindCollinearContinuation(const CEntity& element, int* endIndex, CVector& outPoint);
  // The shortest segment between two selected lines; otherwise false with the message.
  bool FindShortestSegment(CVector& first, CVector& second, CString& message);
  // The node's elements and the block references of the calculation layers connected at it.
  int CountNodeConnections(int nodeHandle) const override;
  // ---- Trim, join and break (IGDocTrimJoinBreak.cpp); the pieces replace what they came from
  // The set's lines, surfaces, prisms and 3D faces cut by the polyline seen along the direction
  // (option: the polyline is closed); entities locked or synchronised stay whole. The piece count.
  int TrimEntities(const CEntitySet& set, const CVector& direction, const CVectorPtrArray& polyline, int option);
  // Bars between nodes in straight chains, other lines end to end, and the joinable areas and
  // clouds of each kind; the number of joins.
  int JoinSelectedBars(const CEntitySet& set);
  // Each chain becomes one bar with the properties and origin handle of its longest bar.
  int JoinAlignedBars(const std::vector<CEntity*>& lines);
  int JoinPolylines(const std::vector<CEntity*>& lines);
  // Touching coplanar entities of one kind become one entity per outline of their union, with the
  // properties of the largest; the number of groups joined (IGDocJoinAreas.cpp).
  int JoinPlanarEntities(const std::vector<CEntity*>& entities);
  // The other clouds' points move into the cloud with the most; the number of clouds emptied.
  int JoinPointClouds(const std::vector<CEntity*>& clouds);
  // The set's lines split at the foot of the point on the first segment it lies on (within 0.001).
  bool BreakEntity(const CEntitySet& set, const CVector& point);
  // ---- Whole-model edits (IGDocCentring.cpp, IGDocRandomColors.cpp, IGDocExplode.cpp)
  // The model moved in plan so that the centre of its base lands on the point (event 3); false
  // for an empty model or a point already there.
  bool CenterAllEntities(const CVector& point);
  // Each selected entity takes a colour of the control's random numbers, as a run of the move
  // tool; false without a selection or a move tool.
  bool RandomColors();
  // Each entity (none synchronised) replaced by its parts, which become the selection; degenerate
  // parts are dropped. True when a part entered the model.
  bool ExplodeEntities(const std::vector<CEntity*>& entities);
  // Solids replaced by their parametric kinds over the default table, as a run of the move tool;
  // false when nothing converts or there is no move tool.
  bool ConvertToParametric(const CEntitySet& set);
  // ---- Editing commands of the selection, as runs of the move tool (IGDocEditingCommands.cpp)
  // Lines, circles, surfaces and walls take their points in the other order.
  bool InvertSelection();
  // The edges of the selected solids, circles and surfaces as new lines.
  bool CreateContourLines();
  // Surfaces (kind 256) or prisms (kind 512) on the selected outlines of more than two points.
  bool CreateEntitiesFromSelection(int kind);
  // One entity selected, no node, and a tool that draws its kind.
  bool CanCreateSimilar() const;
  // That tool, with the entity's tool data, becomes the current tool.
  bool CreateSimilar();
  // The selected external links (all of them without a selection) load their models again.
  bool UpdateExternalLinks();
  // The selected references, doors and windows take the block chosen in their category's library
  // (IGDocBlockAssociation.cpp); a reference tied to a node keeps a connection point on it.
  bool ChangeAssociatedBlock(CWnd* parent);
  // A vertical surface over each segment of the selected lines from the heights of the model's
  // scanner clouds every half metre (IGDocLidarProfile.cpp); false without lines, clouds or
  // move tool.
  bool CreateLidarProfile();
  // ---- Duplication under a transform (IGDocDuplication.cpp)
  // The entities of the handles (unknown ones skipped, repeats once) copied; the selection stays
  // and the copies join it. The number of new entities, their new nodes included.
  int DuplicateEntities(const int* handles, int count, const CMat4x4& m);
  // The set copied; when the set is the selection, the copies replace it.
  int DuplicateEntityArray(const CEntitySet& set, const CMat4x4& m);
  // What a copy of the set takes along: a surface its loads, a wall its openings; a load or an
  // opening without its host only when a host stands at the target. False when nothing remains.
  bool CollectEntitiesToDuplicate(const std::vector<CEntity*>& set, std::vector<CEntity*>& group,
                                  const CMat4x4& m) const;
  // New loads, contained items and openings linked both ways to the host they stand in.
  bool RehostSurfaceLoads(const std::vector<CEntity*>& loads);
  bool RehostContainedEntities(const std::vector<CEntity*>& entities);
  bool RehostWallOpenings(const std::vector<CEntity*>& openings);
  // The copy's new nodes take the source's nodes as their template handles.
  int CopyNodeTemplateHandles(const CEntity& source, const CEntity& copy);
  // The first surface holding every point that passOver lets through; null for none.
  CSurface* FindSurfaceContaining(const std::vector<CVector>& points,
                                  const std::function<bool(const CEntity&)>& passOver) const;
  // The wall whose panel lies nearest to the middle of the two points, not farther than maximum.
  CWall* FindNearestWallPoint(const CVector& a, const CVector& b, double maximum, int& panel) const;
  // ---- Walls and their openings (IGDocWalls.cpp)
  void FindWallConnections(const CEntity& wall, CEntsGroup& atStart, CEntsGroup& atEnd) const override;
  // The host's form (IGDocWallConnections.cpp): the outline chosen (bit 1 the lower, bit 2 the
  // upper, neither the vertical edges) sampled at the step against the walls and surfaces of the
  // calculation layers, records of (segment, handle, face, length) into out; their number, or a
  // negative code. A record that does not fit ends the walk with -10.
  int FindWallConnections(int handle, DWORD choice, double* out, int capacity, double step, double tolerance);
  void CollectWallsAndSurfaces(CEntsGroup& out) const override;
  // count points of x, y, z: the new wall's handle (an empty wall below two points), 0 for a count
  // that is not positive or a wall the model refused. The wall keeps the host's element code.
  int CreateWall(int count, const double* points, bool closed, const double* normal, double height, double thickness,
                 double eccentricity, int elementCode, bool notify);
  // A wall along the space's edge (to the next point, the first after the last on a closed space),
  // its right face looking out of the space, as high as the space; 0 when the edge already carries
  // a wall of a calculation layer or, with option 0x1, when the new wall would lie against others.
  int CreateWallAdjacentToPrism(int handle, int edge, double thickness, double eccentricity, DWORD options,
                                int elementCode, bool notify);
  // The flags are the upper half of the word; a change of the three values rebuilds the stale models.
  bool SetWallSurfaceRenderInfo(int handle, double rowHeight, double maximumWidth, double edgeWidth, DWORD flags);
  int GetWallSurfaceModelCount(int handle) const;
  bool SetCurrentWallSurfaceModel(int handle, int index);
  bool GetWallSurfaceModelDimensions(int handle, int index, double& width, double& height) const;
  int GetWallOpeningLinkedWall(int handle) const;
  // The new point count; -1 when the entity does not exist.
  int RemoveEntityClosePoints(int handle, double tolerance);
  bool FixBuildingElement(int handle, double elevation, double height, double tolerance);
  // -1 for no opening, -2 for a block the table lacks, 1 when the opening has it already.
  int SetWallOpeningFillingBlock(int handle, const CString& name);
  // A door or window made from the template on the wall's panel, its sill raised by the offset,
  // filled with the template's block when the table has it; the caller adds it to the model.
  std::unique_ptr<CWallOpening> CreateWallOpeningDoor(const CWallOpening& model, CWall* wall, int panel, double offset);
  std::unique_ptr<CWallOpening> CreateWallOpeningWindow(const CWallOpening& model, CWall* wall, int panel,
                                                        double offset);
  // The stale surface models of the walls of the visible layers built again.
  void RebuildStaleSurfaceModels(bool redraw);
  // A wall of the creation arguments (fewer than two points leave its base empty), not yet in the
  // model.
  std::unique_ptr<CWall> MakeWall(const std::vector<CVector>& points, bool closed, const CVector& normal,
                                  double height, double thickness, double eccentricity) const;
  // ---- Surfaces, shafts, loads, drop panels and directions from polygons (IGDocSurfaceCreation.cpp).
  // The surfaces whose outline holds every point, layer by layer; with shown, only the visible
  // layers' visible surfaces.
  std::vector<CSurface*> FindSurfacesContaining(const std::vector<CVector>& polygon, bool shown) const;
  // The shown surfaces that hold the segment.
  std::vector<CSurface*> CollectDirectionTargets(const CVector& p1, const CVector& p2) const;
  // A surface on the base of the associated document's space that holds the entity (none already
  // there), else on the doubled plan rectangle of its box; the space's handle to prismHandle.
  int CreateSurfaceFromPrismContainingEntity(int docId, int handle, int toolData, bool report, int* prismHandle);
  std::unique_ptr<CSurface> MakeSurfaceFromSpaceAround(int docId, const CEntity& entity, int& spaceHandle);
  // Without a surface, the one the polygon lies in (the selected one first); the surface cut.
  CSurface* CreateShaft(const std::vector<CVector>& polygon, CSurface* surface, bool search);
  // A load on the surface's plane, bound to it but not yet in the model.
  std::unique_ptr<CSLoad> CreateSLoadOnSurface(CSurface& surface, const std::vector<CVector>& polygon, bool areaLoad);
  std::unique_ptr<CSLoad> AddSurfaceLoad(const std::vector<CVector>& polygon, bool areaLoad);
  // The host's load of count points (x, y, z), its values the length of the load vector; its handle.
  int CreateSLoad(int surfaceHandle, int count, const double* points, const CVector& load, DWORD flags, int toolData,
                  bool report);
  bool SetSLoadModules(int handle, const CVector& direction, double m1, double m2, double m3, int kind);
  // The span direction from p1 to p2 on the surfaces that hold the segment (the selected ones when
  // there are); their number.
  int CreateDirection(const CVector& p1, const CVector& p2);
  // The same on the surface of the handle alone: the handle, 0 when the segment is not on it.
  int CreateDirectionEx(int handle, const CVector& p1, const CVector& p2);
  int SetSurfaceDirections(const std::vector<CSurface*>& surfaces, const CVector& p1, const CVector& p2);
  std::unique_ptr<CSurfaceContainedAbacus> CreateUserAbacus(CSurface& surface, const std::vector<CVector>& polygon);
  std::unique_ptr<CSurfaceContainedAbacus> AddSurfaceAbacus(const std::vector<CVector>& polygon);
  // The automatic drop panels of the waffle slabs among the entities, replacing the old ones and
  // made the selection; their number.
  int CreateAbacus(const std::vector<CEntity*>& surfaces, int toolData);
  int CreateSurfaceContainedAbacus(int handle, int toolData);
  // ---- Vertex edits of the selection tool (IGDocVertexEdits.cpp); a vertex is at a point within
  // 0.001 in each coordinate, and a move of 1e-8 or less is empty (answered true, nothing done).
  // The selection's vertex at from moved to to as the move tool "mover vértice" (events 14, then
  // 22 or 21); true when something changed.
  bool MoveVertex(const CVector& from, const CVector& to);
  // Nodes bring their linked elements (only the selected ones when some but not all are), walls
  // their openings and block references the selected nodes at their other connection points; a
  // selected node dropped on another merges with it. Event 41 lists what moved.
  bool MoveSelectionVertex(CSelection& selection, const CVector& from, const CVector& to);
  // The moved node takes the place and the links of the hit node, which goes; an element left
  // without length goes too.
  void MergeNodes(CSelection& selection, CEntity& movedNode, CEntity& hitNode, const CVector& from,
                  std::vector<CEntity*>& done, std::vector<CEntity*>& moved, std::vector<CEntity*>& removed);
  // 0 when the point is the node's own or another node stands there.
  int MoveNodeToPoint(CEntity& node, const CVector& to);
  bool DeleteVertex(const CVector& point);
  bool CanDeleteVertex(const CVector& point) const;
  bool InsertVertex(const CVector& point);
  bool CanInsertVertex(const CVector& point) const;
  // The linked elements of the selected nodes drawn with their vertex at from moved to to;
  // nothing changes. The argument and options go to the entities' preview drawing.
  void PreviewLinkedElements(const CVector& from, const CVector& to, int argument, int options) const;
  // The same for the nodes at the other connection points of a selected block reference grabbed
  // at from, each moved by to - from.
  void PreviewConnectedElements(const CVector& from, const CVector& to, int argument, int options) const;
  // The selection tool's edge edits of the 3D faces of a group: a corner at the point names the
  // edge that starts there.
  bool AnyFaceAccepts(const CEntsGroup& group, const CVector& point) const;
  int ApplyToFaces(const CEntsGroup& group, const CVector& point, int visible);
  // Key F11: the nodes of the calculation layers that stand almost, but not exactly, on a surface
  // (less than 1 mm over or under it), in a report window the user closes.
  int VerifyGeometry();
  // ---- Relationships of walls and surfaces (IGDocRelationships.cpp). The walls and surfaces of the
  // calculation layers hear of each change of a calculation entity on a calculation layer.
  // The host's form: the entity of the handle links itself again and its change is rebuilt; false
  // when no entity has the handle.
  bool UpdateEntityRelationships(int handle);
  int UpdateEntityRelationships(CEntity& entity, bool rebuild);
  int LinkAndUpdateEntity(CEntity& entity, bool rebuild);
  // Every entity links itself again, then all of the calculation layers are noted; 0 when they
  // hold no entity.
  int UpdateEntitiesRelationships(bool rebuild);
  int UpdateRelationshipsWith(const std::vector<CEntity*>& entities, bool rebuild);
  // Whether a wall or surface with a pending rebuild was rebuilt (their intersections follow).
  bool RebuildMarkedEntities(int flag);
  int RecomputeIntersections(const std::vector<CEntity*>& entities);

  // ---- Surfaces made and set by the host (IGDocSurfaces.cpp); a handle of anything but a surface
  // changes nothing and answers false.
  // A surface of at least three world points (x, y, z each) on the current layer; its handle or 0.
  int CreateSurface(int count, const double* points, int toolData, bool report);
  // Equal values file nothing: true for the render values and the line texture, false for the
  // waffle, radiant-floor and cell values, which otherwise answer the surface's setter.
  bool SetSurfaceRenderInfo(int handle, const SurfaceRenderInfo& info);
  bool SetSurfaceReticularParams(int handle, const SurfaceReticularParams& params);
  bool SetSurfaceRadiantSurfaceParams(int handle, const SurfaceRadiantParams& params);
  bool SetSurfaceCellInfo(int handle, double auxiliary, double zone, double depth, int countA, int countB,
                          int hollow);
  bool SetLineSurfaceTexture(int handle, int texture, double factor);
  // The surface's loads still in the model, into the group once each, or into the map.
  void CollectSurfaceLoads(const CEntity& surface, CEntsGroup& group) const;
  void MarkSurfaceLoads(const CEntity& surface, CEntityMap& map) const;

  // ---- The host's questions about surfaces (IGDocSurfaceQueries.cpp); lists go to the collected
  // group, which they empty first.
  // The nodes at the surface's line points linked with the node's position; the refusal codes
  // below, the collected group emptied in every case.
  enum LinkedNodesRefusal { kNotASurface = -1, kNotANode = -2, kNodeWithoutPosition = -3, kNodeOffSurface = -4 };
  int ComputeLinkedNodesInModelSurface(int surface, int node, int ignored, double tolerance);
  // The first surface of the calculation layers the bar lies on, and the next one after the
  // previous; 0 when there is none (or the previous is not among them).
  int FindFirstSurfaceOnBar(int bar) const;
  int FindNextSurfaceOnBar(int bar, int previous) const;
  // x, y, z of the point of the entity's model part; false when either is missing.
  bool GetEntityModelPoint(int handle, int model, int point, double* out);
  // The entities of the kinds on calculation layers that meet the entity; 0 (group untouched)
  // when no entity has the handle.
  int ComputeEntitiesInsideEntityVolume(int handle, DWORD kinds);
  // Surfaces answer no angle between them.
  double GetSurfacesAngle(int first, int second) const;
  // The mean level of a sector (a prism) over a surface sampled at the spacing, or over a wall as
  // the mean of its panels' weighted by their areas; 0 when it cannot be had.
  double GetSectorAlturaMediaSuperficie(int sector, int target, double spacing);
  // Event 36 for the line: whether the host leaves the answer set.
  bool IsLineAcceptedByHost(int handle);
  // The lines of the calculation layers standing on the surface as pillars; 0 (group untouched)
  // for anything but a surface.
  int ComputePillarsOverSurface(int surface);
  // The first surface of the entity (a surface itself, a wall its first model) picks, among the
  // lines of the calculation layers the host accepts, those with one end on it; 0 (group
  // untouched) when the entity has no surface.
  int ComputeSurfacePillars(int handle);
  // For a line the host accepts lying on the surface: the distances of the rib line of the index
  // from the line's end, and the number of calculation surfaces in the surface's plane that hold
  // that end; false, nothing written, otherwise.
  bool GetExtremeLineSurfaceInfo(int surface, int line, int index, double& d1, double& d2, short& slabs);
  // A segment from p1 to p2 lies inside the prism's or the wall's volume.
  bool IsSegmentInsideEntityVolume(const CVector& p1, const CVector& p2, int handle) const;
  // The entity's own answer where the segment or the point lies on it (0 for none).
  short ComputeSegmentInSurface(int handle, const CVector& first, const CVector& second) const;
  short ComputePointInSurface(int handle, const CVector& point) const;
  // The surfaces of the calculation layers connected to the surface; 0 (group untouched) for none.
  int ComputeConnectedSurfaces(int surface);
  // Whether the line or node lies on the border of a surface of the calculation layers.
  bool IsEntityIntoSurfaceBorder(int handle) const;
  // 1 when the surface, the line or one of the wall's surfaces touches the sector (a prism) and
  // lies on a face of it of the orientation class (1 floor, 2 ceiling, 4 wall); else 0.
  int IsEntitySectorAreaCierre(int handle, int sector, int orientation) const;
  // The lines of the calculation layers the host accepts that lie in the surface; 0 (group
  // untouched) for no surface.
  int CollectSurfaceLines(int surface);

  // ---- Thumbnails (IGDocThumbnails.cpp)
  enum ThumbnailFlags : DWORD {
    kThumbnailRebuild = 0x1,
    kThumbnailMultipleOf4 = 0x2,
    kThumbnailPlan = 0x4,
    kThumbnailFrame = 0x10,
    kThumbnailSelection = 0x100,
    kThumbnailContext = 0x200,
    kThumbnailRelatedNames = 0x400,
    kThumbnailForceFlag8 = 0x1000,
    kThumbnailClearFlag8 = 0x2000,
  };
  // The entities of the handles (or the selection) drawn off screen over their box, from the
  // pane's orientation turned about the view axis and then about X (radians), in the colour
  // indexes when given; the caller owns the bitmap (delete CBitmap::FromHandle). Null when no
  // frame buffer or context could be had or the pixels could not be read.
  HBITMAP CreateEntsThumbnail(int width, int height, COLORREF background, double scale, double turnX,
                              double turnView, int count, const int* handles, const short* colours, DWORD flags);
  // Whether the kept thumbnail entities are the handles' (any kept ones when none are given).
  bool ThumbnailGroupsMatch(int count, const int* handles) const;
  void CollectThumbnailGroups(DWORD flags, int count, const int* handles);

  // ---- The model as a flat picture in a pane's projection (IGDocDialogDrawing.cpp)
  // Into the host dialog's owner-drawn control: a sunken edge, a green to white background, the
  // entities of the visible calculation layers in grey, the selected ones in red, and their names.
  void DrawIntoDialogControl(const DRAWITEMSTRUCT& item, CIGView& view);
  // The same background with every entity of the visible calculation layers in grey and the
  // listed ones over them, in red or in their colour indexes (7 thin, others 2 pixels wide).
  void DrawEntsGroupIntoDialogControl(const DRAWITEMSTRUCT& item, const int* handles, const short* colours,
                                      int count);
  void DrawModelOnDC(CDC& dc, const CRect& rect, CIGView& view);
  // Export 19: the active pane's picture into a placeable Windows metafile; false without a file.
  bool ExportWMF(const CString& path);
  // 1, or 0 when the file is no metafile of its stated size or cannot be written again.
  int WritePlaceableMetafileHeader(const CString& path, int left, int top, int right, int bottom, WORD handle = 0);
  // Command 33003: the model warehouse's page in the browser; false when it cannot be opened.
  bool OpenModelWarehouseSite();

  // ---- Spaces against each other (IGDocContiguity.cpp): a face, an element bounding a space or
  // an edge sampled at a spacing, pushed off by a distance and tested against the spaces and walls
  // of the calculation layers. The buffers take the share of each neighbour found (handle, area
  // or length) while they fit; the answer counts them all. A spacing or distance that is not a
  // positive number, or more samples than the cap, fails.
  // 1 nothing touches (or fewer than 2 spaces), 2 the percentage of the face does, 3 less; -1.
  int CheckForContiguousPrisms(int space, int face, double spacing, double distance, double percentage,
                               int unused = 0);
  // The element (surface, wall panel, door or window): [0] area against the space, [1..3] the
  // direction away from it, then handle and area per neighbour. Flags 0x10 panels with their
  // openings, 0x40 a surface's holes, 0x10000 the space itself a candidate.
  int FindContiguousPrisms(int space, int element, int index, double spacing, double distance, DWORD flags,
                           double* buffer, int capacity);
  // The edge between two vertices of the space: [0] its length, [1..3] the first probe offset,
  // then handle and length per neighbour.
  int FindEdgeContiguousPrisms(int space, int first, int second, double spacing, double distance, int unused,
                               double* buffer, int capacity);
  // The working forms: a cloud, when given, takes the points attributed (mode not 0) or those
  // left over, or the samples of the edge inside the first neighbour.
  int FindContiguousPrismsOfElement(int space, int element, int index, const CEntsGroup& spaces,
                                    const CEntsGroup& walls, DWORD flags, double* buffer, int capacity,
                                    CPointsCloud* cloud, int cloudMode, double spacing, double distance);
  int FindContiguousPrismsOfEdge(int space, int first, int second, const CEntsGroup& spaces, bool centred,
                                 double* buffer, int capacity, CPointsCloud* cloud, double spacing, double distance);

  // ---- Sun positions and shadow factors (IGDocShadows.cpp); percentages 0 to 100, 100 also
  // standing for no direct sun.
  // Obstacle flags: the work entities instead of the layers, the associated documents too, only
  // what is displayed (appended, answer 0), every layer, twelve representative days.
  enum ObstacleFlags : DWORD {
    kObstacleWorkEntities = 1,
    kObstacleAssociatedDocs = 2,
    kObstacleDisplayedOnly = 4,
    kObstacleAllLayers = 8,
    kObstacleRepresentativeDays = 16,
  };
  int CollectObstacleEntities(DWORD flags, std::vector<CEntity*>& out);
  // The shaded share of the points from the sun (any length; towards the sun).
  double ComputePointsShadowFactor(const std::vector<CVector>& points, const CBoundingCube& box,
                                   const CVector& normal, std::span<CEntity* const> obstacles, CVector sun);
  // The face of the entity now, from the site's sun; 0 when no entity has the handle or the face
  // cannot be sampled.
  int ComputeEntityShadowFactor(int handle, int face, double& percentage, double spacing);
  // Hour by hour from 1 January (or the twelve representative days), at most n values and a year;
  // the values not reached stay 0.
  int ComputeEntityShadowFcts(int handle, int face, double spacing, DWORD flags, double latitude, double north,
                              double* values, int n);
  // Hour by hour from day 1 (or over the representative days) until n values are written; each
  // hour weighs only the obstacles a sun that high can put in the way.
  void ComputeYearShadowFactors(const std::vector<CVector>& points, const CBoundingCube& box, const CVector& normal,
                                std::vector<CEntity*> obstacles, double latitude, double north, bool representativeDays,
                                double* values, int n);
  // ---- Thermal bridges of a space (IGDocThermalBridges.cpp): the stretches of its edges facing
  // the outside where the same walls and surfaces meet, by kind. Flags 0x10000 the information
  // tree, 0x20000 drawn on "App - Puentes Térmicos", 0x100000 and 0x200000 no unknown or short
  // ones in the buffer, 0x400000 a probe of a tenth of the distance, 0x1000000 elements the host
  // marked (0x200000) left out. The number of bridges; -1 no space, -2 no edge facing the outside,
  // -3 a capacity of 0 or less.
  int ComputeSpaceThermalBridges(int space, double spacing, double distance, DWORD flags, double* buffer,
                                 int capacity);
  // ---- Acoustic flanking paths between an emitter and a receiver (IGDocAcousticFlanks.cpp; no
  // receiver: the emitter's edges with every other plain space). Flags 0x10000 the information
  // tree, 0x20000 drawn on "App - Flancos Acústicos". The number of edge stretches; -1 no emitter
  // or the receiver is the emitter, -2 no buffer of 2 or more, -3 no stretch.
  int ComputePrismsEdgesRelations(int emitter, int receiver, double spacing, double distance, DWORD flags,
                                  double* buffer, int capacity);
  // ---- Discretised points of an element bounding a space (IGDocDiscretizedPoints.cpp): the
  // element probed against the other entity (a space or a wall; 0 for every space and wall, the
  // points facing none of them kept), the points into the working cloud with an outline by the
  // flags (1 contact outline, 2 the element's face, 4 the centroid as origin; 8 no display list
  // and no zoom). The outline's answer, 0 without points.
  int ComputeDiscretizedPointsRelations(int space, int element, int index, int other, double spacing,
                                        double distance, DWORD flags);
  // The same points on a cloud of their own, shaded from the sun at the angles (radians): the
  // number of points, the factor 100 (and 1) with the sun down, 0 without points.
  int ComputeDiscretizedPointsRelationsShadowFct(int space, int element, int index, int other, double spacing,
                                                 double distance, DWORD options, double north, double altitude,
                                                 double azimuth, double* factor);
  // Hour by hour from 1 January at the latitude (degrees), at most n values; the rest stay 0.
  int ComputeDiscretizedPointsRelationsShadowFcts(int space, int element, int index, int other, double spacing,
                                                  double distance, DWORD options, double latitude, double north,
                                                  double* factors, int n);
  int DiscretizePointsRelations(CPointsCloud& cloud, int space, int element, int index, int other, double spacing,
                                double distance, DWORD flags);
  // ---- The room distribution of a space (IGDocRoomDistribution.cpp): the space of the one
  // document and the doors and windows of the other (either this one for an unknown identifier)
  // reaching into the middle 80 % of its height; the builder's answer, 0 for no space.
  int ComputeRoomDistribution(int openingsDocId, int unused1, int spaceDocId, int space, int option, double value,
                              int unused2 = 0);
  // ---- Sun-path diagrams (IGDocSunPath.cpp). Obstacles by the options word (0x20: option value 8
  // to the writers).
  // The chart of a point for the latitude (degrees) and north angle (radians) through the site's
  // drawing output; its answer.
  bool CreateSunPathDiagram(const CString& path, short unused1, int unused2, double latitude, double north,
                            const double* point, const double* second, double c, double d, DWORD options);
  // The obstacles' faces seen from the point as XML, written beside the target and then put in
  // its place; false (no file) without obstacles or when it cannot be written.
  bool WriteToXMLSunPathDiagram(const CString& path, double latitude, double north, const double* point,
                                const double* second, double c, double d, DWORD options);
  // The live chart of the view's pane: on the selection's centre facing its facades, or on the
  // pane's target facing the equator.
  void DrawSelectionSunPathChart(CIGView& view);
  void DrawSunPathDiagram(CIGView& view) override { DrawSelectionSunPathChart(view); }
  // Its plan direction (reversed when it pointed down), unit unless null.
  static void GetHorizontalFacing(CVector& vector);
  // Altitude and azimuth (radians) of each hour of the year until n are written; how many.
  static int Compute24HoursDay365DaysYearSunPositions(double latitude, double* altitudes, double* azimuths, int n);
  // ---- External links (IGDocExternalLinks.cpp); a handle of any other entity counts as not found
  // The links of the layer (negative: of every layer) into the work buffer; their number.
  int CollectExternalLinks(int layerHandle);
  // Of those, the links whose model holds the storey.
  int CollectExternalLinksContainingStorey(const CString& guid, int layerHandle);
  // Reloads a link unless it is loaded and up to date: 1 when it reloaded, whatever the reload gave.
  int UpdateExternalLink(int handle);
  CString GetExternalLinkPathName(int handle);
  // Location, axis and reference direction (3 doubles each); 0 when not a link.
  int GetExternalLinkSitePlacement(int handle, double* location, double* axis, double* refDirection);
  // Writes the link's true north when given somewhere to; answers 0 always.
  int GetExternalLinkTrueNorth(int handle, double* north);
  // The visible links of the storey write their footprints; 0 for an empty path or no link.
  int CreateFootprintFromExternalLink(int layerHandle, const CString& guid, const CString& path, int options);
  // The content the selector picks of the model link (in the associated document of the chapter,
  // else here): new blocks go to the block table once the library dialog accepts them, the
  // entities that are not degenerate to the current layer, selected and reported by kind. The
  // number added; 0, with the model as it was, when the dialog is cancelled.
  int ExtractEntitiesFromExternalLink(const int* selector, const int* chapterId, const int* handle);
  // The entities the link's content makes for the item of the GUID, added with the tool data
  // and selected; doors and windows only where a wall takes them. The number added.
  int CreateEntitiesFromExternalLink(const int* handle, const CString& guid, const int* lookingFor,
                                     const int* convertTo, const int* toolData, const int* notify);
  // A created door or window fitted into the nearest wall that takes it and added; false (the
  // caller keeps it) when none does.
  bool PlaceCreatedOpening(CWallOpening& opening, const std::vector<CWall*>& walls, int toolData, bool notify);
  // Asks whether the first link is to be moved onto the second through their sites, and moves it
  // as the move tool would (events 14, then 22 or 21); 1 when it moved.
  int CoordinateExternalLinks(int handle, const int* referenceHandle);
  // The links manager on every link of the model; what it changed is applied. Returns 1.
  int ManageExternalLinks(CWnd* parent);
  // ---- Point clouds from the host's arrays (count points of x, y, z; values, flags and index
  // triples optional): the new cloud's handle, 0 under 2 points or when the model refuses it.
  int CreatePointsCloud(const double* points, int count, const double* direction, DWORD entityFlags, bool notify);
  int CreatePointsCloud2(const double* points, const double* values, const int* flags, int count,
                         const double* direction, int levelCount, DWORD entityFlags, int cloudFlags, double minimum,
                         double maximum, const CString& caption, bool notify);
  int CreatePointsCloud3(const double* points, const double* values, const int* flags, int count,
                         const int* triangles, int triangleCount, const double* direction, int levelCount,
                         DWORD entityFlags, int cloudFlags, double minimum, double maximum, const CString& caption,
                         bool notify);
  // The working cloud's outline in its own plan (origin, plan rotation and tilt, x, y pairs) or in
  // model coordinates (x, y, z triples); at most count vertices; 0 without an outline.
  int GetDiscretizedPointsRelations(double* origin, double* rotation, double* tilt, double* xy, int count);
  int GetDiscretizedPointsRelations3DPts(double* xyz, int count);
  // Fixes the colour range of the cloud of that handle; FALSE when it is no cloud.
  BOOL SetPointsCloudValuesRange(int handle, double minimum, double maximum);
  // Takes every entity: each goes into the layer it names (when that is one of this model's),
  // else into the current layer; one the model refuses is deleted.
  bool AddEntities(const std::vector<CEntity*>& entities, bool queue);
  // The same; kept receives the entities the model took and still holds after the reports.
  void AddEntities(const std::vector<CEntity*>& entities, bool queue, std::vector<CEntity*>& kept);
  // The entities among the objects go into the current layer; the number added.
  int AddContainedEntities(const std::vector<CObject*>& objects);
  // The longest piece cut from an entity of more than two vertices becomes that entity; the other
  // pieces are added and the other entities requested for removal. The lists keep what remains.
  bool ReplaceEntities(std::vector<CEntity*>& pieces, std::vector<CEntity*>& removed, bool notify);
  // Registered entities are requested for removal, the others deleted.
  bool RemoveOrDiscardEntities(const std::vector<CEntity*>& entities);
  // ---- Entities made from their data, not registered (IGDocFactories.cpp); none when they cannot
  // be made. The parametric kinds are bound to the default parameter table.
  CFace3D* CreateFace3D(const CVector corners[4]);
  CNode* CreateNode(const CVector& point);
  std::unique_ptr<CLine> CreateLineFromPoints(const CVector& first, const CVector& second);
  std::unique_ptr<CBlockRef> CreateBlockRefFromBlock(CBlock& block, const CMat4x4& placement);
  // None when the file holds no picture; a placement other than the identity moves the image.
  std::unique_ptr<CRasterImage> CreateRasterImageFromFile(const CString& path, const CMat4x4& placement);
  std::unique_ptr<CPrism> CreatePrism(const std::vector<CVector>& points, bool closed, double height);
  std::unique_ptr<CParamPrism> CreateParamPrism(const std::vector<CVector>& points, bool closed, double height);
  std::unique_ptr<CPyramid> CreatePyramid(const std::vector<CVector>& base, bool closed, const CVector& apex,
                                          double height);
  std::unique_ptr<CParamSphere> CreateParamSphere(const CVector& centre, const CVector& pointOnSphere);
  // A copy of the torus evaluated with the table, of this document and with no handle.
  std::unique_ptr<CParamTorus> CreateParamTorus(const CTorus& torus);
  std::unique_ptr<CParamFace3D> CreateParamFace3D(const CVector corners[4]);
  // The profile's vertices turned about the line through the axis entity's first two vertices.
  std::unique_ptr<CPolygonMesh> CreateRevolutionMesh(const CEntity& axis, const CEntity& profile);
  // The surface between the two entities' vertex lists.
  std::unique_ptr<CPolygonMesh> CreateRuledMesh(const CEntity& first, const CEntity& second);
  // The meshes between the two offered as pictures seen from the active view; the one the user
  // chose is added and selected. True when the user accepted.
  bool ChooseSurfaceBetweenEntities(const CEntity& first, const CEntity& second);
  // The solids of the two selected entities, one less the other or their common part as the user
  // chooses; the result is added as 3D faces that become the selection, the two entities kept.
  // False when the user cancelled or nothing was added.
  bool SolidOperationOnSelection();
  // The part number index (from 0) of the entity selected alone becomes the selection: a wall's
  // openings, the bars of a bar's structural member. False when it has no such part.
  bool SelectComponentOfSelection(int index);
  // Command "Superficie por triangulación": a cloud of the selected entities' vertices, or of
  // random points without a selection, once the user agrees; the control's seedable generator
  // draws the points and the cloud's colour.
  CPointsCloud* CreateTriangulatedSurface();

  // ---- Entity change notification and state flags
  // Files the entity's state before its first change in the step being recorded.
  bool AddObjectToUndoAction(const CEntity* entity);
  // Marks stale the drawings the entity takes part in.
  void NoteEntityChange(const CEntity* entity);
  bool UpdateEntityDraw(int handle);
  bool SetEntityState(int handle, DWORD mask, bool on);
  int GetCheckEntitiesState(DWORD mask, DWORD layerFlags, bool selectionOnly);
  bool SetCheckEntitiesState(DWORD mask, bool on, DWORD layerFlags, bool selectionOnly);

  // ---- Removal of entities and layers
  bool RemoveSelection();
  bool RemoveEntityList(const int* handles, int count);
  bool RemoveLayer(int handle, bool remove);
  // Works out what goes with the entities, unlinks it from what stays and asks the host to remove
  // it (event 7), reporting what stays but changed (event 58).
  void RequestRemoval(const CEntsGroup& group);
  bool RemoveEntities(const int* handles, int count, bool notify);
  bool RemoveEntityFromModel(CEntity* entity);
  int RemoveEntityByHandle(int handle);
  int ComputeAllCalcEntities();
  int CollectUsedTextures(const CEntsGroup& entities, std::vector<int>& ids) const;
  int CollectUsedParamTables(const CEntsGroup& entities, std::vector<int>& ids) const;
  void CollectUsedBlocks(const CEntsGroup& entities, CMapStringToPtr& blocks) const;
  // Appends the handles of the blocks the model uses, nested ones included. Answers true.
  bool GetUsedBlocks(std::vector<int>& handles) const override;
  void CollectElementNodes(const CEntity& element, CEntsGroup& nodes) const;
  // x min, x max, y min, y max, z min, z max through the matrix of what the pane shows: the
  // isolated entities while there are any, else the layers visible in the pane and the associated
  // documents shown there. Answers true.
  bool ComputeVisibleExtents(const CMat4x4& m, double extents[6], short paneCode);
  // The same; how many sets (the isolated entities, or layers) gave a box.
  int CollectVisibleExtents(const CMat4x4& m, double extents[6], short paneCode);

  // ---- Undo replay (through CDocumentUndo) and host notices
  // Copies go back into the model; a copy whose handle is alive is skipped. Answers 1.
  int RestoreRecordedEntities(const bim::StoredEntities& copies);
  // Each live entity of a copy's handle swaps its state with the copy. Answers 1.
  int SwapRecordedEntities(bim::StoredEntities& copies);
  // The live entities of the copies' handles leave the model. Answers 1.
  int RemoveRecordedEntities(const bim::StoredEntities& copies);
  void NotifyOperationDone(short code);
  void NotifyOperationFailed(short code);
  // True while the host wants the node renumbering to go on.
  bool RenumberProgress(short progress);

 private:
  struct RemovalSets;
  // The vertex edits' steps: a node's elements, its selected node at a point, the node's elements
  // that follow it (the unselected lines of a partly selected node cut loose), the deletion or the
  // insertion at a point, and the preview of one node's elements.
  std::vector<CEntity*> LinkedElements(const CEntity& node) const;
  CEntity* FindSelectedNodeAt(const CSelection& selection, const CVector& point) const;
  void MoveNodeElements(const CSelection& selection, CEntity& node, const CVector& from, const CVector& to,
                        std::vector<CEntity*>& moved);
  bool EditSelectedVertices(const CVector& point, bool insert);
  void PreviewNodeElements(const CEntity& node, const CVector& from, const CVector& to, int argument,
                           int options) const;
  // Fires an event whose first arguments are a handle array and its count, with the extra values
  // after them. The array is the document's own copy, valid for the event only.
  void FireHandles(DISPID id, std::vector<int> handles, std::span<const CComVariant> extra = {});
  // Drops the entity from every list that holds it by pointer, before it is deleted.
  void ForgetEntity(CEntity* entity);
  // Empties the view's kept batches and marks the model list, so the next paint fills them again.
  void ForgetViewBatches();
  // The layer of this model that the entity names as its owner, or null.
  CLayer* OwnLayerOf(const CEntity& entity) const;
  void UnlinkFromNodes(CEntity& element, RemovalSets& sets);
  // The entities of the handles that are in the model join the removed set.
  void AddExistingTo(RemovalSets& sets, const std::vector<int>& handles);
  // A surface's contained items go with it; a held item leaves its surface or wall (filed first).
  void ReleaseFromHost(CEntity& entity, RemovalSets& sets);

 public:
  // ==== Layers, pane flags and view point; host texts
  // ---- Layers and panes. A pane code is 0 to 2, or kActivePane for the active view's pane.
  // The pane index of a code; -1 for a code that names no pane.
  short ResolvePaneCode(short paneCode);
  // The handle of the layer of that name, made (and reported by event 46) when there is none;
  // -1 when it cannot be made.
  int CreateLayer(const CString& name, short color, DWORD state);
  // The layer of that name, made with the colour and flags when missing; none when it cannot be.
  CLayer* FindOrCreateLayer(const CString& name, short colour, DWORD flags);
  // The previous current layer's handle (0 when none); -1 for a handle that names no layer.
  int SetCurrentLayer(int handle);
  int GetCurrentLayerHandle() const;
  // After the layer table renamed the layer.
  bool SetLayerName(int handle);
  // Clearing the current bit does nothing: one layer is always current. With refresh the layers
  // page draws the layer's row again.
  bool SetLayerState(int handle, DWORD mask, bool on, short paneCode, bool refresh);
  // All bits of the mask set in the pane's word.
  bool GetLayerState(int handle, DWORD mask, short paneCode);
  // Reported by event 53 when the flags changed.
  virtual bool SetPaneFlagState(DWORD mask, bool on, short paneCode);
  bool TestPaneFlags(DWORD mask, short paneCode);
  DWORD GetPaneFlags(short paneCode);
  // An associated document marks itself for regeneration; the main document has none to do.
  virtual void MarkForRegen() {}
  // ---- The camera of a view. False, the camera kept, for a null direction or one along up.
  bool SetViewPoint(const CVector& position, const CVector& direction, const CVector& up, double value, int mode,
                    CIGView* view);
  bool GetViewPoint(CVector& position, CVector& direction, CVector& up, double& distance, int& parallel,
                    const CIGView& view) const;
  // ---- Blocks and display lists
  // None when the block table holds the name; the caller adds the block to the table.
  std::unique_ptr<CBlock> CreateBlock(const CString& name, const CString& description, int kind,
                                      const CVector& insertionPoint, const CEntitySet* entities,
                                      std::vector<std::unique_ptr<CVector>>& extra);
  void ReleaseDisplayLists();
  void RebuildDisplayLists();

  // ---- Host texts (event 42, answered through SetStringBuffer): 1 name, 2 description, 4
  // information text. A host that does not answer gives an empty text.
  CString GetHostText(int handle, int kind);
  CString GetHostName(int handle) override;
  CString GetHostDescription(int handle);
  CString GetHostInfoText(int handle);
  void SetStringBuffer(const CString& text);

  // ---- The host's chapters and items (events 82, 84, 85). A key holds the chapter kind (1 to
  // 32) in its top byte and the item id in its low 16 bits.
  bool AskHostText(CString& out, short number) override;
  bool AskHostItemExists(int kind, int id, int& answer);
  int AskHostChapterItem(int zeroBasedChapter, int key) override;
  bool IsValidChapterItem(int key) override;
  CString AskHostChapterName(int key) override;
  CString AskHostChapterItemText(int key) override;
  void FillComboFromHost(CComboBoxEx* combo, CImageList* images, int selected) override;
  void FillComboFromHostChapter(int chapter, CComboBoxEx* combo, CImageList* images, int selected) override;

  // ---- What the block table and the block sheet ask of the model
  void FireBlockSheetStarting() override;
  void FireBlockSheetDone() override;
  CLayer* ProvideLayer(const CString& name, short color, DWORD state) override;
  void AddEntity(CEntity* entity, CLayer* layer) override;
  void InsertEntitiesFromSet(const std::vector<CEntity*>& references) override;
  void ClearSelection() override;
  void RedrawViews() override;
  CColorTable* GetColorTable() override { return &m_colours; }
  void RelinkBlockReferences(const CBlockTable& blocks) override;
  // ---- Connected entities and shortest path (IGDocNetworkGraph.cpp), over the entities of the
  // kinds on calculation layers; points touch within 0.001 in each coordinate.
  // Lines meet through nodes, block references through their connection points.
  static bool AreEntitiesConnected(const CEntity& a, const CEntity& b);
  // Nodes and the elements they list or that end in them; block references and nodes that touch.
  static bool AreEntitiesLinked(const CEntity& a, const CEntity& b);
  // Depth first from start, the excluded entities left out; the number visited, start included.
  int CollectConnected(CEntity& start, const CVisitedEntities& excluded, DWORD kinds, CVisitedEntities& visited);
  // These three answer through the collected entities.
  int ComputeEntityConnections(int handle);
  int CollectConnectedEntities(const int* starts, int startCount, const int* excluded, int excludedCount,
                               DWORD kinds);
  // The chain of least length (each entity's own), start first; 0 when none joins them.
  int FindShortestPath(int startHandle, int endHandle, DWORD kinds);
  // The entity's box grown by the connected nodes whose height lies within tolerance of its own.
  bool GetFloorConnectedNodesBoundigCube(int handle, double tolerance, double minimum[3], double maximum[3]);
  // ---- Queries that answer through the collected entities (left as they were when there is
  // nothing to collect)
  int ComputeEntityContainedEntities(int handle);
  int ComputeAbacusPillarPointsNodes(int handle);
  // The associated document of an identifier, or none.
  CIGDoc* FindAssociatedDoc(int id) const;
  // The handle of an associated document's entity's copy here (direction 0) or back (any other).
  static constexpr int kSyncHandleOffset = 0x8000000;
  static int ComputeSyncEntityHandle(int handle, short direction);
  // Copies the source document's entities into the layer, or updates their copies, and removes
  // the copies of sources not passed; blocks missing here are copied (0x1) or imported (0x2).
  // False, nothing changed, without the document or the layer.
  bool SyncEntities(int documentId, int layerHandle, const int* handles, int count, int blockOptions, int elementCode,
                    short report);
  // The first selected entity, when it is of the kind (0: any) and, for an external link, of the
  // link kind (0: any); its handle goes to handle when given.
  bool IsSelectedOnlyOneEntity(std::uint64_t kindMask, int linkCode, int* handle) const;
  // -1 when either entity is missing; an id that names no associated document names this one.
  int ComputeEntityInsideOtherEntityAD(int firstDocument, int firstHandle, int secondDocument, int secondHandle,
                                       int mode);
  CString GetEntityAttributeString(int handle, int attribute) const;
  // Every contained entity found is counted; one the array holds is not added again.
  int CollectContainedEntities(const CEntity& entity, std::vector<CEntity*>& entities) const;
  // The number newly added to the map.
  int AddContainedEntitiesToSet(const CEntity& entity, CEntityMap& entities) const;

  // ==== Appearance, render information and splitting; entity properties
  // ---- Appearance and render information. False for an entity of another kind and for values
  // already in place (nothing is filed then).
  bool SetEntityColor(int handle, short color);
  bool SetEntityTransparencyLevel(int handle, int level);
  bool SetPrismParams(int handle, const PrismParameters& parameters);
  bool InvertEntity(int handle);
  bool CleanEntityRenderInfo(int handle);
  bool SetLineRenderInfo(int handle, const SweptSection& section);
  bool AddLineRenderInfoOpening(int handle, int count, const CVector* first, const CVector* second);
  bool SetLineRenderInfoOffsetSection(int handle, double x, double y);
  bool SetLineRenderInfoRotulas(int handle, short start, short end);
  bool SetLineRenderInfoOffsets(int handle, double start, double end);
  bool SetLineRenderInfoRigidizadores(int handle, short count, double thickness);
  bool SetLineTubeRenderInfo(int handle, const TubeRenderInfo& info);
  bool SetLinePipeRenderInfo(int handle, const PipeRenderInfo& info);
  bool SetLineDuctRenderInfo(int handle, const DuctRenderInfo& info);
  bool SetLineBlockRenderInfo(int handle, const BlockRenderInfo& info);
  bool SetLineRenderInfoAxisDisplacement(int handle, const CVector& start, const CVector& end);
  bool SetLineVerticesColor(int handle, const short* colors, int count);
  int ChangeLoad(int handle, int element, const CVector* points, double first, double second, int option);
  // x min, x max, y min, y max, z min, z max of a linear element's rendered points.
  bool GetLineRenderInfoBoundingCube(int handle, double box[6]) const;
  int ComputeNearestEntities(double minimum, double maximum);
  // The element keeps the first piece from its chosen end, the last piece takes the remainder;
  // the element and its pieces are the collected entities, their number the answer. Pieces under
  // 0.001 and counts that do not fit are refused (0).
  int SplitLine(int handle, int end, double length, int count);

  // ---- Entity properties. A refused setter answers false with the entity's undo copy filed.
  bool SetEntityToolData(int handle, int data);
  bool SetEntityTexture(int handle, int texture, double factor);
  bool SetEntityTextureByType(int handle, int type, int texture, double factor);
  bool SetEntityLabel(int handle, const CString& label);
  bool SetEntityText(int handle, const CString& text);
  bool SetEntityElevation(int handle, double value);
  bool SetEntityWidth(int handle, double value);
  // False also for the height the entity has.
  bool SetEntityHeight(int handle, double value);
  bool SetEntityThickness(int handle, double value);
  bool SetEntityEccentricity(int handle, double value);
  // x, y, z triples; false for an array that does not hold its count.
  bool SetEntityPointsArray(int handle, const double* xyz, int count);
  bool SetPointShape(int handle, short shape);
  bool SetPointBlock(int handle, const CString& name, const CVector& point, double angle);
  bool SetPointBlock2(int handle, const CString& name, const CVector& point, const CVector& second);
  bool SetPointOZRotateAngle(int handle, double angle);
  bool ChangeEntityBlockDef(int handle, const CString& name);
  bool SetEntityParamValue(int handle, const CString& name, double value);
  // Nodes within 0.001 of a connection point that moved follow it.
  bool ComputeEntityParams(int handle);
  // A block reference's connection point when connection is given, else the vertex.
  bool GetEntityPointEx(int handle, int index, double point[3], int* connection) const;
  // Two reference points and a direction angle as the entity reports them; false for none.
  bool GetEntityPosition(int handle, double p1[3], double p2[3], double& angle) const;
 public:
  // ==== Model-wide checks, analyses and conversions
  // ---- Consistency checks before a calculation (IGDocModelChecks.cpp). Degenerate calculation
  // entities go to removal; then the layer table's checks run in order until one fails: its
  // entities become the selection and its text the last-error message. True when all passed.
  bool CheckNodeReferences();
  // Each geometric finding of the calculation layers goes to the host (event 52); with flags bit
  // 0x1 and a layer, an information label marks it there. Four tolerances. True.
  bool CheckGeometricConsistency(int layerHandle, DWORD flags, const double tolerances[4]);
  // Event 52 for a finding of the string id, with the host names of the entities. Answers 1.
  int ReportCheckIssue(UINT message, int first, int second, int label, const CVector& point);
  // ---- Command 33121 (IGDocSimplify.cpp): the selected prisms drop superfluous vertices, as a run
  // of the move tool; the changed ones become the selection and their number is shown. False
  // when the selection holds no prism.
  bool SimplifyPrisms(const CSelection& selection);
  // ---- Measurements (IGDocMeasurements.cpp); the dialogs show while document flag 4 is set.
  // Event 8 with the points, the distance, the rotation about OZ and the inclination (radians)
  // and the differences. True.
  bool MeasureDistance(CWnd* parent, const CVector& first, const CVector& second);
  // Area, perimeter, inclination and plane of the polygon; false under three points.
  bool MeasureArea(CWnd* parent, const std::vector<CVector>& points);
  // Event 44 with the point. True.
  bool ShowPointCoordinates(const CVector& point);
  // ---- Command 33805 (IGDocCleanDrawing.cpp): entities whose handle another already has,
  // defective ones and those overlapping a later one of their layer, shown to the user behind a
  // progress dialog; on OK they are removed. True when entities were removed through the host.
  bool CleanDrawing(CWnd* view);
  // ---- Local axes between the calculation and the graphic conventions (IGDocLocalAxes.cpp). An
  // angle is in range within [-pi/2, pi/2] (bounds within 1e-8); false only for an angle that is
  // not a number.
  static bool TransformCalcToGraphic(CVector& v, double angle, bool flag);
  static bool LocalAxesCalcToGraphicElmCons(CVector& v, double angle, bool flag1, bool flag2);
  // The calculation angle of a bar of the direction whose graphic section angle is t.
  static double GetThetaCalcFromThetaGraphic(const CVector& direction, double t, bool flag);
  // ---- Command 33807 (IGDocBlockConversion.cpp): the selected lines, polylines, circles and arcs
  // become a block ("BLQ" and the first one's handle) and a reference; groups of the same shapes
  // in the same relative places become references too when the user agrees. False when the
  // selection holds none of those kinds.
  bool ConvertToBlockReferences(const CSelection& selection);
  // ---- Command 33810 (IGDocBlockDefinitions.cpp): a block definition from each BLOCKDEF frame
  // of the selection (of the model without one), its contents found by their labels; the
  // definitions made and those already in the table are reported. False, with the requirements
  // shown, when a frame, a numbered point, a reference or a description is missing.
  struct CBlockDefElements {
    std::vector<CEntity*> frames, points, references, descriptions, versions, categories, others;
  };
  bool AutoCreateBlockDefinitions(CWnd* parent);
  bool ClassifyBlockDefElements(const std::vector<CEntity*>& entities, CBlockDefElements& out) const;
  // The text of the first entity of the list lying inside the frame's box in plan.
  static bool FindTextInFrame(const std::vector<CEntity*>& list, const CBoundingCube& frame, CString& text);
  // ---- Projections into drawings (IGDocProjections.cpp). Entities with flag 0x80000 take no
  // part. The engine keeps its options while document flag 0x10 is set.
  struct CProjectionFile {
    CString path;
    int color = 0, style = 0;
  };
  // The engine's answer with its options a, b and c.
  int ComputeProjection(const int* handles, int count, const CQuaternion& rotation, int a, int b, int c);
  // Nodes, block references, rendered straight bars and the rest, in that order, into the two
  // files; the values go to the engine unchanged.
  int CreateProjectionInDrawingFiles(const int* handles, int count, const CQuaternion& rotation,
                                     const CProjectionFile& first, const CProjectionFile& second, int option, BOOL dwg,
                                     short version);
  // The entities' plan footprints written into the named drawing file (beside it, then renamed);
  // false for no entity, an empty name or a file that could not be written.
  bool CreateEntitiesFootprintInDrawingFile(const int* handles, int count, const CString& path, int value);
  // The rotation of the quaternion, inverted: the view of the projections.
  static CMat4x4 ProjectionViewMatrix(const CQuaternion& q);
  // ---- Command 33904 (IGDocAdaptWalls.cpp): the options asked, then the enclosures' vertices
  // near a space's corner (nearer than the coupling distance) moved onto it. True when an
  // enclosure changed.
  bool AdaptWallsToSpacesCommand(CWnd* parent);
  bool AdaptWallsToSpaces(const std::vector<CEntity*>& spaces, const std::vector<CEntity*>& enclosures);
  // ---- Structural members (IGDocMembers.cpp). Bars are two-point lines of the calculation
  // layers. The bars the host claims (event 26) are chained through the nodes: a member goes on
  // through a node within deviation a, columns (vertical within b) apart from beams; with flags
  // bit 0x1 a column stops at a node braced for the angles c, d, e. The chains are matched to the
  // members (events 37, 28, 29, 23, 24). The number of chains.
  int RegeneraElmsConsLineales(double a, double b, double c, double d, double e, int flags);
  // The member's nodes in order into the collected-entities group; 0, the group untouched, for
  // an unknown member.
  int ComputeNudosElmCons(int memberHandle);
  // The node within the tolerance of the point, else a new extra node there reported to the host.
  int CreateExtraNode(const CVector& point, double tolerance);
  // Extra nodes where connection points of two block references meet; the number created.
  int ComputeBlockRefExtraNodes();
  void CleanNodeLinks();
  // The bars of the first selected bar's member in its segments of the kind (2, else 1) that hold
  // it become the selection.
  void TraceSuperBars(int spanKind);
  // The member's next segment of the kind (1 or 2) from bar start on, its bracing and supports
  // asked with the three angles; false for an unknown member or no segment left.
  bool GetStructuralSegment(int memberHandle, int kind, int start, CStructuralSegment& segment, double x, double y,
                            double z);
  // ---- One bar at one of its nodes (IGDocBarQueries.cpp); the angles are radians.
  // Braced at the node: the host's role of the bar (event 31), slabs (event 47), elements about
  // perpendicular to the bar, and for kind 1 or 2 the bar's axis and the node's restraints;
  // with confirm and another bar the host may withdraw what was found (event 32).
  bool HayArriostramiento(const CLine& bar, int node, const CLine* other, int kind, bool confirm, double p1, double p2,
                          double p3);
  // The same for a handle of any linear element, without another bar, confirm on.
  bool HayArriostramiento(int barHandle, int node, int kind, double p1, double p2, double p3);
  // The bearing length and eccentricity on the elements supporting the straight bar at the node
  // (mode 0 along the bar, else along its other section axis); false, both 0, for no such bar.
  bool ComputeSupportGeometry(int barHandle, int node, int kind, int mode, double s1, double s2, double& length,
                              double& eccentricity) const;
  double GetAnPilar(int barHandle, int node, int mode, double s1, double s2) const;
  // The bars at the node along the bar's axis of the kind into the collected-entities group.
  int ComputeConnectedBars(int barHandle, int node, int kind, double angle);
  bool IsNudoCoaccionado(int barHandle, int node, int kind);
  bool IsNudoFachada(int barHandle, int node, double angle) const;
  // -1 to 5: not a support, free support, rigid support, column end, column on rigid support,
  // column met by a deciding element below or above.
  int GetTipoBarra(int barHandle, int node, int flag, double angle);
  // ---- Super-bars (IGDocSuperBars.cpp): runs through nodes of shape 410 into the
  // collected-entities group; each answers the group's count and the nodes it reached.
  // The span of the bar in its vertical plane, up to a vertical run that reaches a support.
  int FindSuperBarSpan(int barHandle, double angle, int& first, int& second);
  // The run in the plane of the bar's section axis 1 (axis 0) or 2 (axis 1) up to a node where
  // an element turns off by more than the angle; 0 for another axis.
  int FindSuperBarExtremes(int barHandle, int axis, double angle, int& first, int& second);
  // The vertical run down from the node to the node that ends it; 0, the group empty, when it
  // reaches none.
  int FindSupport(int nodeHandle, double angle, int& support);
  // The reinforcement cages of the members seen along the rotation, through the projection engine.
  int ComputeProjectionArmElmsCons(const int* members, int count, const CQuaternion& rotation);

 private:
  bool EndsRun(int nodeHandle) const;
  CLine* FindCalculationBar(int handle) const;
  CLine* NextDownward(int node, const CLine* except, double angle) const;
  bool ReachesRunEnd(const CLine& vertical, int node, double angle) const;
  // The bar that continues the span at the node (event 17 may refuse one), or null.
  CLine* NextSpanBar(const CLine& current, int node, const double plane[4], bool supportCheck, double angle);
  // Collects the bars from the bar's end on until stopsAt holds at a node; the node reached.
  int WalkSuperBar(const CLine& bar, int end, const double plane[4], bool supportCheck, double angle,
                   const std::function<bool(const CLine&, int)>& stopsAt);
  class CMemberWalk;
  CLine* FindStraightBar(int handle) const;
  // The straight bars linked to the node, in link order, but the one given.
  std::vector<CLine*> LinkedStraightBars(int nodeHandle, const CLine* except) const;
  // Events 39 and 40: the node's seven restraint values when the host gives them for the bar.
  bool AskNodeRestraints(int bar, int node, std::array<double, 7>& values);
  template <class Visit>
  void VisitSupports(const CLine& bar, int node, const CVector& axis, double s1, double s2, Visit&& visit) const;
  CNode* AddExtraNode(const CVector& point);
  void FireCheckFinding(int first, int second, int label, const CVector& point, const CString& finding,
                        const CString& entityText);
  // The selection's block: the one of its name when it holds these shapes, else a new one.
  CBlock* ProvideSelectionBlock(const std::vector<CEntity*>& selection, const CVector& base);
  CPolygonsList& PrepareProjection();
  std::vector<CEntity*> ProjectedEntities(const int* handles, int count) const;
};

#pragma once
// What the scene asks of the model document for one frame of a view: the values it reads and the
// owner of each pass. Owners that land later (groups, the tool, the site, storeys, point clouds,
// associated documents) draw nothing until then.
#include "OstrelaBIM/Geometry/BoundingCube.h"
#include "Platform/Core/String.h"

class CClippingBox;
class CIGView;
class CSelection;
class CTextureTable;

// Tool drawing hooks, in the order the scene calls them.
enum class ToolHook { BeforeModel, AfterSelection, WithBackground, Overlay };

// The configuration the scene reads ("Settings\Configuration" and "Settings\Edges").
struct CSceneSettings {
  bool showViewPointIcon = true;
  int selectionStyle = 0;
  int maxSelectionCountToDrawVertices = 100;
  COLORREF edgeColour = 0;
  double edgeWidth = 1.0;
};

class ISceneDocument {
 public:
  virtual ~ISceneDocument() = default;

  // ---- What the scene reads
  virtual COLORREF BackgroundColour() const = 0;
  // The document's own edge colour; -1 when it has none.
  virtual long EdgeColour() const { return -1; }
  virtual CBoundingCube ModelBox() const = 0;
  // The base level of the building's storeys.
  virtual double GroundElevation() const { return 0; }
  // The site's sun direction, a unit vector.
  virtual CVector SunDirection() const { return CVector(0, 0, 1); }
  virtual const CSceneSettings& SceneSettings() const = 0;
  // The view-option word of a pane (0 to 2).
  virtual DWORD ViewOptions(int pane) const = 0;
  virtual CTextureTable* Textures() { return nullptr; }
  // Where the scenery's pictures are read when the table lacks them (with a trailing separator).
  virtual CString TexturesFolder() const { return CString(); }
  virtual CSelection* Selection() { return nullptr; }
  virtual bool IsIsolationActive() const { return false; }
  // Display flag 0x100 hides the corner frame icon.
  virtual DWORD DisplayFlags() const { return 0; }
  virtual bool HasGroups() const { return false; }
  virtual bool HasHelperPolylines() const { return false; }
  virtual bool HasStoreys() const { return false; }
  virtual double NorthAngle() const { return 0; }

  // ---- The passes' owners
  virtual void DrawGradientBackground(CIGView&) {}
  virtual void DrawPaperBackground(CIGView&) {}
  virtual void DrawGroups(CIGView&, DWORD /*paneFlags*/) {}
  virtual void DrawToolHook(ToolHook, CIGView&, COLORREF /*background*/) {}
  // The model in the normal style: the associated documents and the document's own model in their
  // order, or the isolated entities.
  virtual void DrawModel(CIGView&, DWORD /*paneFlags*/) {}
  // Every visible layer (or the isolated entities) and the associated documents shown in the pane.
  virtual void DrawModelEdges(CIGView&, DWORD /*paneFlags*/) {}
  virtual void DrawModelSurfaces(CIGView&, DWORD /*paneFlags*/) {}
  // The visible edges: the document's own in the colour set, the associated documents' in their
  // edge colour or, without one, in the setting's.
  virtual void DrawModelVisibleEdges(CIGView&, DWORD /*paneFlags*/, COLORREF /*settingColour*/) {}
  // Gathers the section polygons of the entities the box cuts (the visible layers' or the isolated
  // ones, and the associated documents' shown in the pane) and draws their caps or their outlines.
  virtual void DrawClippingCaps(CIGView&, const CClippingBox&, bool /*outlines*/) {}
  virtual void DrawShadowVolumes(CIGView&, const CVector& /*light*/) {}
  virtual void DrawConnectionPoints(CIGView&, DWORD /*paneFlags*/) {}
  virtual void DrawHelperPolylines(CIGView&, DWORD /*paneFlags*/) {}
  // The associated documents' own selection highlights.
  virtual void DrawAssociatedHighlights(CIGView&) {}
  virtual void DrawSelectionVertices(CIGView&, bool /*selectionColour*/) {}
  virtual void DrawSelectionOverlays(CIGView&) {}
  virtual void DrawInformationLabel(CIGView&) {}
  virtual void DrawNodeLabels(CIGView&, bool /*secondStyle*/) {}
  virtual void DrawLocationSketch(CIGView&, const CVector& /*centre*/, const CVector& /*direction*/, double /*size*/) {}
  virtual void DrawSolarTime(CIGView&) {}
  virtual void DrawSunPathDiagram(CIGView&) {}
  virtual void DrawGroundMaps(CIGView&) {}
  virtual void DrawSolarSystem(CIGView&) {}
  virtual void DrawDimension(CIGView&) {}
  virtual void DrawStoreyLevels(CIGView&, COLORREF /*colour*/) {}
  virtual void DrawPointsCloud(CIGView&) {}
};

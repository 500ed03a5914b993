#pragma once
// What the 3D view and its frame read of the model document, which implements it: the panes, the
// scene, the lights, the boxes the zooms fit, the tools that get the input and the names picking
// draws. The view never includes the document itself.
#include <memory>

#include "OstrelaBIM/Model/Entity.h"
#include "Platform/Core/Geometry.h"
#include "Platform/Ui/Document.h"

class CCmdUI;
class CFrameWnd;
class CIGPane;
class CIGView;
class CMenu;
class CWnd;
class IViewTool;

class CViewDocument : public CDocument {
 public:
  // The document whose panes and views an associated document's view shares.
  virtual CViewDocument* MainDocument() { return this; }
  // Pane 0 to 2 of the main document (the document itself, or the one it is associated with).
  virtual CIGPane* GetPane(int index) = 0;
  // Draws the scene of the view's pane; flag 1 on screen.
  virtual void DrawScene(CIGView& view, int flag) = 0;
  // The control window and the frame that hold the document, through which it fires its events.
  virtual void SetHostWindows(CWnd* control, CFrameWnd* frame) {
    (void)control;
    (void)frame;
  }
  // The view's context is current for good: the shared display lists, the work plane's list and
  // the command pictures of the 3D mouse are made now.
  virtual void OnViewContextReady(CIGView& view) { (void)view; }
  // The main document's light is switched on in a new view's context.
  virtual void SwitchLightOn() {}
  // The sun light of a pane, before its scene is drawn.
  virtual void SetupLights(int paneIndex) { (void)paneIndex; }
  // The site's north angle in degrees, which turns the view-point icon.
  virtual double NorthAngle() const { return 0; }
  // The current tool's last cursor position in window coordinates; false without a tool.
  virtual bool GetToolCursor(CPoint& point) const {
    (void)point;
    return false;
  }
  // The view's context is going: the entities' display lists and the textures go with it.
  virtual void ReleaseViewResources() {}
  // The graphics-tools panel shows the document's state after a frame.
  virtual void RefreshGraphicsTools() {}

  // ---- Images of the view: the background the scene clears to, changed for one picture, and
  // what the document keeps in the current context (the entities' display lists, the textures of
  // its tables) made again there.
  virtual COLORREF GetBackgroundColour() const { return RGB(255, 255, 255); }
  virtual void SetBackgroundColour(COLORREF colour) { (void)colour; }
  // The entities' display lists, and with textures the textures too.
  virtual void RebuildViewResources(bool textures) { (void)textures; }

  // ---- Navigation. Boxes are x min, x max, y min, y max, z min, z max through the matrix.
  virtual bool HasSelection() const { return false; }
  // The entities shown in the pane; false when there are none.
  virtual bool GetModelExtents(const CMat4x4& m, int paneIndex, double box[6]) {
    (void)m, (void)paneIndex, (void)box;
    return false;
  }
  virtual bool GetSelectionExtents(const CMat4x4& m, int paneIndex, double box[6]) {
    (void)m, (void)paneIndex, (void)box;
    return false;
  }
  // The centre of the first selected entity's box, the selection then cleared; false without one.
  virtual bool TakeOrbitCentre(CVector& centre) {
    (void)centre;
    return false;
  }
  // An entity of the main document's layers by handle.
  virtual CEntity* FindEntity(int handle) {
    (void)handle;
    return nullptr;
  }
  // A camera path from the observer, first along the line of sight, to the target; none when the
  // document cannot build one.
  virtual std::unique_ptr<CEntity> BuildFlightPath(const CVector& observer, const CVector& sight,
                                                   const CVector& target) {
    (void)observer, (void)sight, (void)target;
    return nullptr;
  }
  // A command of the view's menus that the document answers for the view: with state, it shows
  // the item's state (false when the command leaves it as the framework finds it); with probe, it
  // only says whether it handles the command. False for a command it does not know.
  virtual bool RouteViewCommand(CIGView& view, UINT id, CCmdUI* state, bool probe) {
    (void)view, (void)id, (void)state, (void)probe;
    return false;
  }
  // Runs one of the document's commands for the view.
  virtual void ExecuteCommand(UINT command, CIGView& view) {
    (void)command, (void)view;
  }
  // Zoom all from the first isometric view (perspective panes).
  virtual void ZoomAllFromIsometric(CIGView& view) { (void)view; }
  // The globe view shows the whole earth again.
  virtual void ResetGlobeExtent() {}
  // The globe view's window zoomed about a client point (a positive step widens it) or moved by a
  // drag between two client points; a WMS picture of the window from a service added.
  virtual void ZoomGlobeExtent(const CRect& /*client*/, CPoint /*point*/, int /*step*/) {}
  virtual void PanGlobeExtent(const CRect& /*client*/, CPoint /*from*/, CPoint /*to*/) {}
  virtual void AddGlobeWmsTexture(int /*service*/) {}
  // The document advances the animation time of the solar-system view.
  virtual void AdvanceAnimationTime() {}

  // ---- Input
  // The tool that gets the mouse and the keyboard; may be none.
  virtual IViewTool* GetCurrentTool() { return nullptr; }
  // The tool with number 1, which gets the middle button and Ctrl-clicks.
  virtual IViewTool* GetDynamicViewTool() { return nullptr; }
  // The grid-definition tool, which takes the input while a work plane is defined on the screen.
  virtual IViewTool* GetGridTool() { return nullptr; }
  virtual bool HasDocFlags(DWORD flags) const {
    (void)flags;
    return false;
  }
  // Event 70 to the host, which may clear the answer (preset to TRUE) to keep the click from the
  // tool; false when the document knows no control window to fire it through.
  virtual bool FireRightClick(int x, int y, short paneIndex, short toolNumber, BOOL& answer) {
    (void)x, (void)y, (void)paneIndex, (void)toolNumber, (void)answer;
    return false;
  }
  virtual void SetPredefinedView(int paneIndex, int view, int options) {
    (void)paneIndex, (void)view, (void)options;
  }
  // The cursor id of the present snap mode for a tool's cursor.
  virtual int GetSnapCursorId(int toolCursorId) const { return toolCursorId; }
  // Draws the entities with their handles as GL names for pick kinds 2 to 5.
  virtual void DrawNamed(CIGView& view, int pickKind) {
    (void)view, (void)pickKind;
  }
  // Starts or stops recording the view ('V'); the view's own recording by default.
  virtual void ToggleVideoRecording(CIGView& view);
  // The tool-tip window the view relays its mouse moves to; none by default.
  virtual HWND GetToolTipWindow() const { return nullptr; }
  // Gives a context menu's commands the pictures of the graphics-tools panel, when there is one
  // (RegisterMenuCommandImage), before the menu shows them.
  virtual void MapMenuCommandImages(CMenu& popup) { (void)popup; }
};

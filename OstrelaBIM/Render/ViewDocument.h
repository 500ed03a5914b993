#pragma once
// What the 3D view and its frame read of the model document, which implements it: the panes, the
// scene, the lights and the current tool's cursor. The view never includes the document itself.
#include "Platform/Core/Geometry.h"
#include "Platform/Ui/Document.h"

class CFrameWnd;
class CIGPane;
class CIGView;
class CWnd;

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
};

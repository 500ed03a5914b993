#pragma once
// The current tool as the view hands it the mouse, the keyboard and its timer; the interactive
// tools' base implements it. Points are client pixels unless said.
#include "Platform/Core/Geometry.h"

class CIGView;
class CMenu;
class CWnd;
class CWorkPlane;

// The dynamic-view tool's number; the view gives it the middle button and Ctrl-clicks.
inline constexpr int kDynamicViewToolNumber = 1;
// Flag bits the view adds to a mouse move it passes to the dynamic-view tool for another tool.
inline constexpr UINT kBorrowedMoveFlags = 0x60000000;

class IViewTool {
 public:
  virtual ~IViewTool() = default;
  virtual int GetToolNumber() const = 0;
  // The group-cursor id the tool shows.
  virtual int GetToolId() const = 0;
  // The tool picks points that may snap to entities.
  virtual bool AcceptsSnapping() const { return false; }
  // Whether the tool takes reference points of one kind (a snap-kind bit, 1 to 128).
  virtual bool AcceptsSnapKind(WORD kindBit) const {
    (void)kindBit;
    return true;
  }
  // The work plane the tool keeps of its own (the grid-definition tool's); none by default.
  virtual CWorkPlane* GetOwnWorkPlane() { return nullptr; }
  // The tool's settings show on the properties page.
  virtual bool ShowsProperties() const { return false; }
  virtual void OnMouseMove(CIGView& view, UINT flags, POINT point) = 0;
  virtual void OnLButtonDown(CIGView& view, UINT flags, POINT point) = 0;
  virtual void OnLButtonUp(CIGView& view, UINT flags, POINT point) = 0;
  virtual void OnLButtonDblClk(CIGView& view, UINT flags, POINT point) = 0;
  virtual void OnRButtonDown(CIGView& view, UINT flags, POINT point) = 0;
  virtual void OnRButtonUp(CIGView& view, UINT flags, POINT point) = 0;
  virtual void OnMButtonDown(CIGView& view, UINT flags, POINT point) = 0;
  virtual void OnMButtonUp(CIGView& view, UINT flags, POINT point) = 0;
  virtual void OnMButtonDblClk(CIGView& view, UINT flags, POINT point) = 0;
  virtual void OnMouseWheel(CIGView& view, UINT flags, short delta, POINT point) = 0;
  // The point in screen coordinates.
  virtual void OnContextMenu(CIGView& view, CWnd* window, POINT point) = 0;
  virtual void OnKeyDown(CIGView& view, UINT key, UINT repeat, UINT flags) = 0;
  virtual void OnKeyUp(CIGView& view, UINT key, UINT repeat, UINT flags) = 0;
  virtual void OnMenuSelect(CIGView& view, UINT item, UINT flags, CMenu* menu) = 0;
  // Timer 1005 of the view.
  virtual void OnTimer(CIGView& view) = 0;
  virtual void UpdateCursorPosition(CIGView& view, POINT point) = 0;
  // Repaints the view the tool works in.
  virtual void Invalidate(CIGView& view) = 0;
};

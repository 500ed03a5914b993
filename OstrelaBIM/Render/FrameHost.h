#pragma once
// What the 3D frame needs of the windows around it: the control window that holds it, which fires
// the control's events to the host and keeps the floating tool bar, and the floating bar itself,
// which the user interface builds and installs.
#include <memory>
#include <span>

#include "Platform/Com/Variant.h"

class CFrameWnd;
class CWnd;
class CViewDocument;

// The control's event of a help request; its one argument is a by-reference short holding 1.
inline constexpr DISPID kHelpRequestedEvent = 38;

// The control's floating tool bar: its window, from its template with the frame as parent, shows
// the document's pages and takes its stored placement.
class CFloatingBar {
 public:
  virtual ~CFloatingBar() = default;
  virtual bool Create(CFrameWnd* frame, CViewDocument* document) = 0;
  virtual void DestroyWindow() = 0;
  // The bar's window, whose buttons the control's timer refreshes while it is shown.
  virtual CWnd* Window() const { return nullptr; }
};

// Makes a floating bar; until the user interface installs one there is none, and the frame goes
// without it.
using FloatingBarFactory = std::unique_ptr<CFloatingBar> (*)();
void SetFloatingBarFactory(FloatingBarFactory factory);
FloatingBarFactory GetFloatingBarFactory();

// The control window, as its frame sees it.
class CFrameHost {
 public:
  virtual ~CFrameHost() = default;
  virtual void FireControlEvent(DISPID id, std::span<const CComVariant> args) = 0;
  // The bar the control's commands reach; null when it goes.
  virtual void SetFloatingBar(CFloatingBar* bar) = 0;
};

#pragma once
// CDCEx: a device context on the view window for drawing or measuring outside a paint event. The
// host prepares it as it prepares the view's (WM_USER+11), so logical coordinates are the view's.
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Window.h"

class CDCEx : public CDC {
 public:
  explicit CDCEx(HWND ventana);
  CDCEx(const CDCEx&) = delete;
  CDCEx& operator=(const CDCEx&) = delete;

  HWND Ventana() const { return m_ventana; }
  // The window's client rectangle in this context's logical coordinates.
  CRect ClienteLogico() const;

 private:
  HWND m_ventana;
};

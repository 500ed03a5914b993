#pragma once
// CDCEx: a device context on the view window for drawing or measuring outside a paint event. The
// host prepares it as it prepares the view's (WM_USER+11), so logical coordinates are the view's.
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Window.h"

class CDCEx : public CDC {
 public:
  // Prepared at once unless the caller prepares it later itself.
  explicit CDCEx(HWND ventana, bool preparar = true);
  CDCEx(const CDCEx&) = delete;
  CDCEx& operator=(const CDCEx&) = delete;

  HWND Ventana() const { return m_ventana; }
  // The host maps the context as it maps the view's.
  void Prepara();
  // The window's client rectangle in this context's logical coordinates.
  CRect ClienteLogico() const;

 private:
  HWND m_ventana;
};

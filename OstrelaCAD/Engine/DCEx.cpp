#include "OstrelaCAD/Engine/DCEx.h"

#include "OstrelaCAD/Engine/HostMessages.h"
#include "Platform/Core/Exception.h"

CDCEx::CDCEx(HWND ventana, bool preparar) : m_ventana(ventana) {
  // Windows draw through the toolkit's paint handler only; outside it a context stands in that
  // maps exactly as the view's does, which is all the engine measures with.
  if (!CreateCompatibleDC(nullptr)) AfxThrowMemoryException();
  if (preparar) Prepara();
}

void CDCEx::Prepara() {
  if (IsWindow(m_ventana)) SendMessage(m_ventana, cad::kMsgPrepareDC, WPARAM(GetSafeHdc()), 0);
}

CRect CDCEx::ClienteLogico() const {
  CRect cliente;
  if (IsWindow(m_ventana)) GetClientRect(m_ventana, &cliente);
  DPtoLP(&cliente);
  return cliente;
}

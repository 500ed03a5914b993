#include "Platform/Gdi/BufferDC.h"

CBufferDC::CBufferDC(CDC& target, const CRect& rect) : m_target(target), m_rect(rect) {
  if (m_rect.IsRectEmpty()) target.GetClipBox(&m_rect);
  CreateCompatibleDC(&target);
  // The bitmap reaches from the origin, so the rectangle keeps its coordinates; only it is painted.
  m_bitmap.CreateCompatibleBitmap(&target, m_rect.right, m_rect.bottom);
  m_oldBitmap = SelectObject(&m_bitmap);
  ExcludeClipRect(0, 0, m_rect.right, m_rect.top);
  ExcludeClipRect(0, m_rect.top, m_rect.left, m_rect.bottom);
}

CBufferDC::~CBufferDC() {
  m_target.BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top, SRCCOPY);
  SelectObject(m_oldBitmap);
  m_bitmap.DeleteObject();
  DeleteDC();
}

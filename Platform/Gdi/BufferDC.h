#pragma once
// CBufferDC: a device context that paints one rectangle of a target into a memory bitmap and copies
// it to the target in one step when it ends, so owner-drawn items never flicker.
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"

class CBufferDC : public CDC {
 public:
  // An empty rectangle paints the target's clip box.
  CBufferDC(CDC& target, const CRect& rect);
  // Copies the rectangle to the same place on the target.
  ~CBufferDC() override;

  const CRect& GetRect() const { return m_rect; }

 private:
  CDC& m_target;
  CBitmap m_bitmap;
  CRect m_rect;
  CBitmap* m_oldBitmap = nullptr;
};

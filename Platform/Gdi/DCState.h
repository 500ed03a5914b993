#pragma once
// Everything SaveDC keeps: mapping, selected objects, colours and modes, position and clip.
#include <memory>

#include "Platform/Gdi/GdiData.h"
#include "Platform/Gdi/GdiObject.h"

namespace kv::gdi {

struct DCState {
  int mapMode = MM_TEXT;
  POINT windowOrg{0, 0};
  SIZE windowExt{1, 1};
  POINT viewportOrg{0, 0};
  SIZE viewportExt{1, 1};

  CPen* pen = nullptr;
  std::shared_ptr<const PenData> penData;
  CBrush* brush = nullptr;
  std::shared_ptr<const BrushData> brushData;
  CFont* font = nullptr;
  std::shared_ptr<const FontData> fontData;
  CBitmap* bitmap = nullptr;
  std::shared_ptr<BitmapData> bitmapData;

  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  int rop2 = R2_COPYPEN;
  int polyFillMode = ALTERNATE;
  int stretchBltMode = BLACKONWHITE;
  UINT textAlign = TA_LEFT | TA_TOP;
  POINT brushOrg{0, 0};
  POINT position{0, 0};
  std::shared_ptr<const RegionData> clip;  // device units; null: the whole device
};

}  // namespace kv::gdi

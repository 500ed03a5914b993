#pragma once
// Custom draw of list views: before a row is shown the control tells its parent (NM_CUSTOMDRAW,
// reflected to the control first) at the item pre-paint stage, and takes the text and background
// colours the answer leaves in the notification. The rows are asked again after every change of
// the list, so rules that follow the rows' order stay right.
#include "Platform/Ui/Messages.h"

constexpr DWORD CDDS_PREPAINT = 0x00000001;
constexpr DWORD CDDS_ITEM = 0x00010000;
constexpr DWORD CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT;
constexpr LRESULT CDRF_DODEFAULT = 0x00000000;
constexpr LRESULT CDRF_NOTIFYITEMDRAW = 0x00000020;

struct NMCUSTOMDRAW {
  NMHDR hdr;
  DWORD dwDrawStage;
  HDC hdc;
  RECT rc;
  DWORD_PTR dwItemSpec;  // the row
  UINT uItemState;
  LPARAM lItemlParam;    // the item's data
};

struct NMLVCUSTOMDRAW {
  NMCUSTOMDRAW nmcd;
  COLORREF clrText;
  COLORREF clrTextBk;
  int iSubItem;
};

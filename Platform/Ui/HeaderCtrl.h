#pragma once
// The header of a report list view: its image list and each column's heading, format and picture.
// The header's state lives with the list view's own, so the list's widget shows both.
#include "Platform/Ui/Controls.h"

class CImageList;

constexpr UINT HDI_FORMAT = 0x0004;
constexpr UINT HDI_IMAGE = 0x0020;
constexpr int HDF_LEFT = 0x0000;
constexpr int HDF_RIGHT = 0x0001;
constexpr int HDF_CENTER = 0x0002;
constexpr int HDF_JUSTIFYMASK = 0x0003;
constexpr int HDF_IMAGE = 0x0800;
// The sort marks of a column's heading (themed headers).
constexpr int HDF_SORTDOWN = 0x0200;
constexpr int HDF_SORTUP = 0x0400;

struct HDITEM {
  UINT mask;
  int fmt;
  int iImage;
};

class CHeaderCtrl {
 public:
  explicit CHeaderCtrl(HWND list = nullptr) : m_list(list) {}
  HWND ListHandle() const { return m_list; }
  int GetItemCount() const;
  // The fields of one column that the mask names; HDF_IMAGE in the format shows the column's picture.
  BOOL GetItem(int column, HDITEM* item) const;
  BOOL SetItem(int column, HDITEM* item);
  // The header's own pictures; the previous list is returned.
  CImageList* SetImageList(CImageList* images);
  CImageList* GetImageList() const;

 private:
  HWND m_list;
};

#pragma once
// The extended combo box: a combo box whose items carry an image and a selected image from an
// image list besides their text and item data.
#include <vector>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ListCtrl.h"

constexpr UINT CBEIF_TEXT = 0x01;
constexpr UINT CBEIF_IMAGE = 0x02;
constexpr UINT CBEIF_SELECTEDIMAGE = 0x04;
constexpr UINT CBEIF_LPARAM = 0x20;

struct COMBOBOXEXITEM {
  UINT mask = 0;
  INT_PTR iItem = 0;  // -1 appends
  LPCTSTR pszText = nullptr;
  int cchTextMax = 0;
  int iImage = -1;
  int iSelectedImage = -1;
  int iOverlay = 0;
  int iIndent = 0;
  LPARAM lParam = 0;
};

class CComboBoxEx : public CComboBox {
 public:
  // The new item's index, or -1.
  int InsertItem(const COMBOBOXEXITEM* item) {
    const int count = GetCount();
    const int at = item->iItem < 0 || item->iItem > count ? count : int(item->iItem);
    const int index = InsertString(at, (item->mask & CBEIF_TEXT) && item->pszText ? item->pszText : "");
    if (index < 0) return -1;
    m_imagenes.insert(m_imagenes.begin() + index, {-1, -1});
    SetItem(item, index);
    return index;
  }
  // Changes what the mask names of item iItem.
  BOOL SetItem(const COMBOBOXEXITEM* item) { return SetItem(item, int(item->iItem)); }
  BOOL GetItem(COMBOBOXEXITEM* item) const {
    const int index = int(item->iItem);
    if (index < 0 || index >= GetCount()) return FALSE;
    if (item->mask & CBEIF_IMAGE) item->iImage = m_imagenes[std::size_t(index)].first;
    if (item->mask & CBEIF_SELECTEDIMAGE) item->iSelectedImage = m_imagenes[std::size_t(index)].second;
    if (item->mask & CBEIF_LPARAM) item->lParam = LPARAM(GetItemData(index));
    return TRUE;
  }
  int DeleteItem(int index) {
    if (index >= 0 && index < int(m_imagenes.size())) m_imagenes.erase(m_imagenes.begin() + index);
    return DeleteString(UINT(index));
  }
  void ResetContent() {
    m_imagenes.clear();
    CComboBox::ResetContent();
  }
  CImageList* SetImageList(CImageList* images) {
    CImageList* previous = m_images;
    m_images = images;
    return previous;
  }
  CImageList* GetImageList() const { return m_images; }

 private:
  BOOL SetItem(const COMBOBOXEXITEM* item, int index) {
    if (index < 0 || index >= GetCount()) return FALSE;
    if ((item->mask & CBEIF_TEXT) && item->pszText) {
      const DWORD_PTR data = GetItemData(index);
      const int selected = GetCurSel();
      DeleteString(UINT(index));
      InsertString(index, item->pszText);
      SetItemData(index, data);
      if (selected == index) SetCurSel(index);
    }
    if (item->mask & CBEIF_IMAGE) m_imagenes[std::size_t(index)].first = item->iImage;
    if (item->mask & CBEIF_SELECTEDIMAGE) m_imagenes[std::size_t(index)].second = item->iSelectedImage;
    if (item->mask & CBEIF_LPARAM) SetItemData(index, DWORD_PTR(item->lParam));
    return TRUE;
  }

  std::vector<std::pair<int, int>> m_imagenes;  // image and selected image of each item
  CImageList* m_images = nullptr;
};

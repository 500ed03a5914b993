#pragma once
// CChooseDialog ("Seleccionar tipo de superficie mallada"): the caller's pictures in an icon list,
// one entry per picture; OK or a double click on an entry keeps that entry's item data.
#include <vector>

#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"

class CChooseDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 110;
  static constexpr int kIdList = 1064;
  explicit CChooseDialog(CWnd* parent = nullptr);

  CListCtrl m_List;
  CImageList m_Images;
  int m_cxImage = 100, m_cyImage = 100;
  // The item data of the entry chosen; left as it was when OK finds none selected.
  DWORD_PTR m_dwResult = 0;
  // Per entry: its picture in m_Images and its item data.
  std::vector<int> m_aImages;
  std::vector<DWORD_PTR> m_aItemData;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnDoubleClick(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()
};

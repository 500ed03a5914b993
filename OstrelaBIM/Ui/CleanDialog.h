#pragma once
// CCleanDialog ("Limpiar dibujo"): the result of the drawing analysis as a tree, one group per
// finding (overlapping, defective, invalid identifiers) and under it one item per layer, with
// counts and sizes. OK ("&Eliminar entidades detectadas") lets the caller delete them.
#include <vector>

#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/TreeCtrl.h"

class CEntity;

class CCleanDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 111;
  static constexpr int kTreeId = 1138;
  static constexpr int kRootImage = 86, kOpenFolder = 4, kClosedFolder = 5;

  explicit CCleanDialog(CWnd* parent = nullptr);

  CTreeCtrl m_Tree;
  CImageList m_Images;
  std::vector<CEntity*> m_Overlapping;
  std::vector<CEntity*> m_Defective;
  std::vector<CEntity*> m_InvalidIds;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnItemExpanded(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void AddGroup(HTREEITEM root, const std::vector<CEntity*>& entities, const char* label);
};

// A number of bytes as whole kilobytes in the user's format.
CString KilobytesText(long long bytes);

#pragma once
// The edit page of the floating tool bar: two bars of the clipboard and editing commands (move,
// turn, scale, duplicate, mirror, parallels, corner, extend, break, trim, explode and join), each
// run and enabled by the control's current document.
#include <array>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/ToolBar.h"

class CFloatingBarTabEdit : public CDialog {
  DECLARE_DYNAMIC(CFloatingBarTabEdit)

 public:
  static constexpr UINT kTemplateId = 117;
  static constexpr int kPlaceholderIds[2] = {647, 648};
  static constexpr UINT kToolBarIds[2] = {50005, 50006};

  CFloatingBarTabEdit();
  ~CFloatingBarTabEdit() override;

  CMFCDialogToolBar& Bar(int index) { return m_bars[std::size_t(index)]; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnEditCommand(UINT id);
  void OnUpdateEditCommand(CCmdUI* ui);
  LRESULT OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM force);
  DECLARE_MESSAGE_MAP()

 private:
  std::array<CMFCDialogToolBar, 2> m_bars;
  std::array<CStatic, 2> m_placeholders;
  std::array<CImageList, 2> m_images;
};

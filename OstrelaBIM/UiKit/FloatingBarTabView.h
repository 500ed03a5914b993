#pragma once
// The view page of the floating tool bar: three bars of view commands (zooms, dynamic view,
// centring, isolation, the clipping box, cursor lines, display styles and backgrounds), each
// command run and shown by the control's current document.
#include <array>
#include <span>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/ToolBar.h"

// The commands of a document that the floating bar's pages run.
class IFloatingBarCommands {
 public:
  virtual ~IFloatingBarCommands() = default;
  virtual void ExecuteCommand(UINT id) = 0;
  virtual bool CanExecuteCommand(UINT id) = 0;
  virtual bool IsCommandChecked(UINT id) = 0;
};

// The control's document of the moment, published by the frame for the floating bar's pages; none
// while no document is open.
IFloatingBarCommands*& FloatingBarCurrentDocument();
// A tab's command to the current document; nothing without one.
void RunFloatingBarCommand(UINT id);
// Enabled as the current document allows, checked as it says when the tab shows checks; off
// without a document.
void UpdateFloatingBarCommand(CCmdUI* ui, bool showsCheck);
// The idle update of a tab's bars: those of a hidden tab are left alone unless the update asks
// for hidden windows too.
LRESULT UpdateFloatingBarTabBars(CDialog& tab, std::span<CMFCDialogToolBar> bars, WPARAM disableIfNoHandler, LPARAM force);

class CFloatingBarTabView : public CDialog {
  DECLARE_DYNAMIC(CFloatingBarTabView)

 public:
  static constexpr UINT kTemplateId = 121;
  static constexpr int kPlaceholderIds[3] = {647, 648, 649};
  static constexpr UINT kToolBarIds[3] = {50014, 50015, 50016};

  // The bars join the tool bars whose pictures the control's menus show.
  CFloatingBarTabView();
  ~CFloatingBarTabView() override;

  CMFCDialogToolBar& Bar(int index) { return m_bars[std::size_t(index)]; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnViewCommand(UINT id);
  void OnUpdateViewCommand(CCmdUI* ui);
  // Buttons of a hidden page are left alone unless the update asks for them.
  LRESULT OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM force);
  DECLARE_MESSAGE_MAP()

 private:
  std::array<CMFCDialogToolBar, 3> m_bars;
  std::array<CStatic, 3> m_placeholders;
  std::array<CImageList, 3> m_images;
};

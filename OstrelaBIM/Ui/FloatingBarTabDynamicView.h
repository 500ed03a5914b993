#pragma once
// The dynamic-view page of the floating tool bar: first-person navigation, the observer, the
// orbit, scenery and fog commands, and pads held to walk (R, D) with the pitch bar in first person,
// or to orbit, pan and zoom (C, P, Z) otherwise, on the active view of the bar's document.
#include "OstrelaBIM/UiKit/NavigationPads.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ToolBar.h"

class CIGView;

// The view's camera moved by a click of the pad with the cursor at that offset from its centre.
void MoveViewByPad(CIGView& view, UINT pad, CSize offset);
// Where a vertical scroll of the bar asks to go: the bar's position for line and page steps, the
// scroll position for the thumb; -1 for any other scroll.
int ScrolledBarPosition(UINT code, UINT position, const CSliderCtrl& bar);
// The pitch of a pitch bar's position (90 looks level), in radians.
double PitchOfBarPosition(int position);

class CFloatingBarTabDynamicView : public CDialog {
 public:
  static constexpr UINT kTemplateId = 116;
  static constexpr UINT kToolBarId = 50004;
  static constexpr int kPitchId = 551;
  static constexpr UINT kPadIds[5] = {kPadR, kPadD, kPadC, kPadP, kPadZ};

  CFloatingBarTabDynamicView();
  ~CFloatingBarTabDynamicView() override;

  // The walk pads and the pitch bar in first person, the orbit pads otherwise.
  void UpdatePads();
  // A click of the pad with the cursor there (tab coordinates) moves the active view's camera.
  void PadClicked(UINT id, CPoint cursor);

  CMFCDialogToolBar& Bar() { return m_bar; }
  CNavigationPad& Pad(UINT id);
  CSliderCtrl& Pitch() { return m_pitch; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnPad(UINT id);
  void OnPadDoubleClicked();
  void OnVScroll(UINT code, UINT position, CScrollBar* bar);
  void OnViewCommand(UINT id);
  void OnUpdateViewCommand(CCmdUI* ui);
  LRESULT OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM force);
  DECLARE_MESSAGE_MAP()

 private:
  CMFCDialogToolBar m_bar;
  CImageList m_images;
  CNavigationPad m_pads[5];
  CPoint m_centres[5];
  CSliderCtrl m_pitch;
};

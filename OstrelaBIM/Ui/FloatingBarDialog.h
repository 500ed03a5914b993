#pragma once
// CFloatingBarDialog: the floating tool bar over the 3D frame, a small tool window whose tabs hold
// the drawing properties, view, edit, dynamic-view, shadow and lighting pages; its caption names
// the page shown. Closing only hides it; where it was is read when it opens and written when it
// goes ("Settings" "FloatingBarPos").
#include "OstrelaBIM/Ui/FloatingBarTabDynamicView.h"
#include "OstrelaBIM/Ui/FloatingBarTabLighting.h"
#include "OstrelaBIM/Ui/FloatingBarTabProperties.h"
#include "OstrelaBIM/Ui/FloatingBarTabShadow.h"
#include "OstrelaBIM/UiKit/FloatingBarTabEdit.h"
#include "OstrelaBIM/UiKit/FloatingBarTabView.h"
#include "OstrelaBIM/UiKit/XTabCtrl.h"

class CIGDoc;

class CFloatingBarDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 122;
  static constexpr int kTabsId = 736;
  static constexpr UINT kTabImagesId = 427;
  enum Tab { kProperties, kView, kEdit, kDynamicView, kShadow, kLighting, kTabCount };

  explicit CFloatingBarDialog(CIGDoc* document);

  // The window over the frame at its stored place, shown as stored; hidden when nothing is stored.
  bool Open(CWnd* frame);
  void RestorePlacement();
  // The caption of the tab shown.
  void UpdateCaption();

  CXTabCtrl& Tabs() { return m_tabs; }
  CFloatingBarTabProperties& PropertiesTab() { return m_properties; }
  CFloatingBarTabDynamicView& DynamicViewTab() { return m_dynamicView; }
  CFloatingBarTabShadow& ShadowTab() { return m_shadow; }
  CFloatingBarTabLighting& LightingTab() { return m_lighting; }
  CFloatingBarTabEdit& EditTab() { return m_edit; }
  CFloatingBarTabView& ViewTab() { return m_view; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  void OnClose();
  void OnDestroy();
  LRESULT OnTabChanged(WPARAM, LPARAM);
  LRESULT OnKickIdle(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  CFloatingBarTabProperties m_properties;
  CFloatingBarTabView m_view;
  CFloatingBarTabEdit m_edit;
  CFloatingBarTabDynamicView m_dynamicView;
  CFloatingBarTabShadow m_shadow;
  CFloatingBarTabLighting m_lighting;
  CXTabCtrl m_tabs;
  CImageList m_tabImages;
};

// The frame's floating bars become this one; each bar is among the windows its document reports
// to and publishes its document to the tabs while it lives.
void InstallFloatingBar();

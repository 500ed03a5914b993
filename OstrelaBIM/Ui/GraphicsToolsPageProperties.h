#pragma once
// The properties page of the 3D graphics-tools panel: a property grid of the selection (or, with
// none, of the document's defaults): layer and colour, how the selected scanner point clouds are
// shown and a WMS map draped over them, the Euler angles of one selected entity that has them and
// the automatic point captures of a tool that takes them. Every change goes to the document at once.
#include <array>

#include "OstrelaBIM/UiKit/CheckBoxProp.h"
#include "OstrelaBIM/UiKit/PropertyColor.h"
#include "OstrelaBIM/UiKit/PropertyComboBox.h"
#include "OstrelaBIM/UiKit/PropertyComboBoxEx.h"
#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/PropertyGridCtrl.h"
#include "Platform/Ui/PropertySheet.h"

class CIGDoc;

class CGraphicsToolsPageProperties : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 127;
  static constexpr int kCaptionId = 801, kGridPlaceId = 675;
  static constexpr DWORD_PTR kRepresentationData = 902, kWmsData = 903;
  static constexpr int kCaptures = 7, kOptions = 3;

  CGraphicsToolsPageProperties();

  void SetDocument(CIGDoc* document) { m_document = document; }
  void MarkPending() { m_pending = true; }
  // While pending and ready: the grid shows the document's selection, or its defaults.
  void Refresh(CIGDoc* document);

  CComboBoxEx& Caption() { return m_caption; }
  CMFCPropertyGridCtrl& Grid() { return m_grid; }
  CPropertyComboBoxEx* Layer() const { return m_layer; }
  bimui::CPropertyColor* Color() const { return m_color; }
  CPropertyComboBox* Representation() const { return m_representation; }
  CPropertyComboBox* WmsService() const { return m_wms; }
  CMFCPropertyGridProperty* Clouds() const { return m_clouds; }
  CMFCPropertyGridProperty* Euler() const { return m_euler; }
  CMFCPropertyGridProperty* EulerAngle(int axis) const { return m_angles[std::size_t(axis)]; }
  CMFCPropertyGridProperty* DrawingAids() const { return m_aids; }
  CCheckBoxProp* Capture(int index) const { return m_captures[std::size_t(index)]; }
  CCheckBoxProp* Option(int index) const { return m_options[std::size_t(index)]; }
  // What a changed line asks of the document (the grid's change notice).
  void ApplyChange(CMFCPropertyGridProperty& property);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnSize(UINT type, int cx, int cy);
  LRESULT OnPropertyChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnFillPropertyCombo(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void BuildGrid();
  void ShowClouds();
  void ShowEulerAngles();
  void ShowCaptures();

  CIGDoc* m_document = nullptr;
  CComboBoxEx m_caption;
  CMFCPropertyGridCtrl m_grid;
  CPropertyComboBoxEx* m_layer = nullptr;
  bimui::CPropertyColor* m_color = nullptr;
  CMFCPropertyGridProperty* m_clouds = nullptr;
  CPropertyComboBox* m_representation = nullptr;
  CPropertyComboBox* m_wms = nullptr;
  CMFCPropertyGridProperty* m_euler = nullptr;
  std::array<CMFCPropertyGridProperty*, 3> m_angles = {};
  CMFCPropertyGridProperty* m_aids = nullptr;
  std::array<CCheckBoxProp*, kCaptures> m_captures = {};
  std::array<CCheckBoxProp*, kOptions> m_options = {};
  bool m_pending = false;
  bool m_ready = false;
};

#pragma once
// The drawing-properties page of the floating tool bar: the layer and the colour of the selection,
// or the current ones without a selection; choosing either applies it through the document, which
// asks the host first. It also gives the menus the pictures of their commands.
#include "OstrelaBIM/UiKit/ChooseColorControl.h"
#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"

class CIGDoc;

class CFloatingBarTabProperties : public CDialog {
 public:
  static constexpr UINT kTemplateId = 119;
  static constexpr int kLayerId = 1063, kColorId = 1081;
  static constexpr UINT kLayerImagesId = 415, kMenuImagesId = 489;

  explicit CFloatingBarTabProperties(CIGDoc* document);
  ~CFloatingBarTabProperties() override;

  // The layer combo (filled again when asked), then the colour.
  void UpdateFromDocument(bool refill);
  void UpdateLayerCombo(bool refill);

  CComboBoxEx& LayerCombo() { return m_layers; }
  CChooseColorControl& ColorControl() { return m_colour; }
  const CImageList& MenuImages() const { return m_menuImages; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnLayerChosen();
  LRESULT OnColorChosen(WPARAM index, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  CIGDoc* m_document;
  CComboBoxEx m_layers;
  CChooseColorControl m_colour;
  CImageList m_layerImages;
  CImageList m_menuImages;
};

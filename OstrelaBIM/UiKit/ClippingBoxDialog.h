#pragma once
// CClippingBoxDialog ("Propiedades de la caja de recorte"): the clipping box's switches, the colour
// its sections are drawn in and how far a box made from the selection reaches past it.
#include "Platform/Ui/ColorButton.h"
#include "Platform/Ui/Dialog.h"

class CClippingBoxDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 112;
  static constexpr int kIdColour = 1023, kIdPattern = 737, kIdEnlargement = 1201;
  static constexpr int kCheckCount = 11;
  // Enabled, limits shown, the six faces (bottom, top, front, right, back, left), pivot centred,
  // grips shown, sections in colour.
  static constexpr int kCheckIds[kCheckCount] = {726, 727, 728, 729, 730, 731, 732, 733, 734, 735, 736};
  explicit CClippingBoxDialog(CWnd* parent = nullptr);

  CMFCColorButton m_colorButton;
  int m_checks[kCheckCount] = {};
  COLORREF m_crSection = 0;
  int m_bPattern = 0;
  double m_dEnlargement = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnColour();
  DECLARE_MESSAGE_MAP()
};

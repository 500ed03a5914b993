#pragma once
// "Listados": the project's budget or calculation report, made by the project through the document
// manager each time the page is shown and shown in the page's browser, with the style sheet chosen
// in the tool bar, page set-up, preview, print, save, PDF and spreadsheet exports and the budget
// configuration.
#include <vector>

#include "Kelvora/Shell/hoja/HtmlCtrl.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/ToolBar.h"

inline constexpr UINT_PTR kTimerRegenerarListado = 1049;

class CPageListado : public CMFCPropertyPage {
 public:
  CPageListado();

  // The project's document for the listing chosen; the path of its HTML file, empty when the
  // project could not make it.
  CString GenerarListado();
  // The style combo from the style sheets of the templates folder, on the style in force.
  void CargarEstilos();

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;

  CString m_strRutaListado;
  int m_bRegenerar = 1;
  CHtmlCtrl m_html;
  CMFCDialogToolBar m_barra;
  CComboBox m_comboEstilos;  // command 32660, in the tool bar's row

 protected:
  void OnTimer(UINT_PTR id);
  void OnDestroy();
  void OnSize(UINT tipo, int cx, int cy);
  LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);

  void OnListado(UINT id);
  void OnUpdateListado(CCmdUI* ui);
  void OnConfigurarPagina();
  void OnPresentacionPreliminar();
  void OnImprimir();
  void OnGuardarComo();
  void OnExportarPdf();
  void OnExportarHojaCalculo();
  void OnUpdateCalculado(CCmdUI* ui);
  void OnConfigurarPresupuesto();
  void OnUpdateConfigurarPresupuesto(CCmdUI* ui);
  void OnEstilo();
  DECLARE_MESSAGE_MAP()

 private:
  // Generates the listing and shows it; a listing that could not be made shows a blank page.
  void MostrarListado();
  void ColocarControles();
  // The exports need a calculated project and a listing made.
  bool HayListadoCalculado() const;

  CImageList m_imagenes;
};

// The style names of a style folder: its files "*.css" in alphabetical order whatever case (the
// system lists a folder in no order of its own), each up to its last ".".
std::vector<CString> DameNombresEstilos(const CString& carpeta);
// The spreadsheet beside a listing: the listing's path with its extension made ".csv".
CString DameRutaHojaCalculo(const CString& rutaListado);

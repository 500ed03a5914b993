#pragma once
// "Catálogo": the maker's general catalogue, a PDF shipped in the program's "Doc" folder, in the
// page's browser, with the online documentation, back, forward, refresh and the page shown opened
// in the desktop's web browser.
#include "Kelvora/Shell/hoja/HtmlCtrl.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/ToolBar.h"

class CPageCatalogo : public CMFCPropertyPage {
 public:
  // The page on its dialog template (IDD_PAGINA_CATALOGO).
  explicit CPageCatalogo(UINT plantilla);

  BOOL OnInitDialog() override;
  // Shows the catalogue of the program's language and thread standard; nothing when none is shipped.
  void MostrarCatalogo();

  CMFCDialogToolBar m_barra;
  CHtmlCtrl m_html;

 protected:
  void OnSize(UINT tipo, int cx, int cy);
  LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
  void OnDocumentacion();
  void OnAnterior();
  void OnUpdateAnterior(CCmdUI* ui);
  void OnSiguiente();
  void OnUpdateSiguiente(CCmdUI* ui);
  void OnRefrescar();
  void OnAbrirNavegador();
  DECLARE_MESSAGE_MAP()

 private:
  CImageList m_imagenes;
};

// The catalogue file in carpeta: "Doc\Cat_NPT%s.pdf" with npt, else "Doc\Cat%s.pdf", %s being "-"
// and the language when that file exists, else nothing; empty when that one does not exist either.
CString DameArchivoCatalogo(const CString& carpeta, const CString& idioma, int npt);

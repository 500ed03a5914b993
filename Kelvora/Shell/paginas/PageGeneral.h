#pragma once
// "Datos Generales": the banner, the project's identification data, the buttons that start a new
// project, open, save and save it as, choose and remove the documents' logo, and the project's two
// option tabs.
#include <memory>

#include "Kelvora/Catalogues/dialogs/DlgTabConfig.h"
#include "Kelvora/Catalogues/dialogs/DlgTabOpciones.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DateTimeCtrl.h"
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/PropertySheet.h"

class CPageGeneral : public CMFCPropertyPage {
 public:
  // The page on its dialog template (IDD_PAGINA_GENERAL).
  explicit CPageGeneral(UINT plantilla);

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;

  // Tabs in their order on the tab control.
  enum : int { kPestanaConfig = 0, kPestanaOpciones = 1 };
  // Null until the tab is first shown.
  CDlgTabConfig* PestanaConfig() const { return m_pTabConfig.get(); }
  CDlgTabOpciones* PestanaOpciones() const { return m_pTabOpciones.get(); }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
  HBRUSH OnCtlColor(CDC* dc, CWnd* ventana, UINT tipo);

  void OnNuevo();
  void OnAbrir();
  void OnGuardar();
  void OnGuardarComo();
  void OnElegirLogo();
  void OnQuitarLogo();
  DECLARE_MESSAGE_MAP()

 private:
  // The option tabs over the current project, made afresh (a new project is a new object); each is
  // made when it is first shown.
  void CrearPestanas();
  void CrearPestana(int pestana);
  void MostrarPestana(int pestana);
  // The tab's data exchange; a value it refuses on saving fails the page's exchange too, with the
  // tab shown. Whether the tab exchanged its values.
  bool IntercambiarPestana(CDataExchange* dx, CDialog* pestana, int indice);
  void Guardar(int guardarComo);
  void ActualizarBotonLogo();

  CStatic m_imagen;
  CStatic m_marcoImagen;
  CButton m_botones[6];
  kv::IconPtr m_iconos[6];
  CDateTimeCtrl m_fecha;
  CTabCtrl m_pestanas;
  CImageList m_imagenesPestanas;
  std::unique_ptr<CDlgTabConfig> m_pTabConfig;
  std::unique_ptr<CDlgTabOpciones> m_pTabOpciones;
  CBitmap m_bitmap;
  CBrush m_brochaFondo;
};

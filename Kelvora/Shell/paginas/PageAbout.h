#pragma once
// "Acerca de": the program's banner and its current and available versions, the update download
// (a worker job that posts its progress and end to the page), the user manual, the loaded modules,
// the language and catalogue choices (applied at the next start), the web links and the mail to
// technical support.
#include <memory>

#include "Kelvora/Shell/online/DescargaActualizacion.h"
#include "OstrelaRec/Modules/Toolhelp.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/ToolBar.h"

inline constexpr UINT_PTR kTimerAbout = 110;
// What the download job posts to the page (wParam: CDescargaActualizacion::kProgreso or kFin).
inline constexpr UINT WM_DESCARGA_ACTUALIZACION = WM_USER + 400;

class CPageAbout : public CMFCPropertyPage {
 public:
  CPageAbout();
  ~CPageAbout() override;

  // The version with every "." and "," written " . ", as the control's text.
  static void MostrarVersion(CWnd& control, const CString& version);
  // Asks the update service for the latest version when it is not known yet and shows it; the
  // download stays enabled only when it is newer than the running one.
  void ComprobarVersionDisponible();

  BOOL OnInitDialog() override;
  BOOL OnQueryCancel() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  CString m_strVersionDisponible;
  int m_bDescargarAlMostrar = 0;
  CString m_strErrorDescarga;
  CString m_strArchivoDescargado;
  CString m_strVersionActual;
  int m_nIdioma = 0;
  int m_nCatalogo = 0;
  CMFCDialogToolBar m_barra;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnTimer(UINT_PTR id);
  void OnDestroy();
  HBRUSH OnCtlColor(CDC* dc, CWnd* ventana, UINT tipo);
  LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
  LRESULT OnDescarga(WPARAM wParam, LPARAM lParam);

  void OnDescargar();
  void OnDetener();
  void OnManual();
  void OnModulos();
  void OnIdioma();
  void OnCatalogo();
  void OnFabricante();
  void OnEnlace(UINT id);
  void OnUpdateEnlace(CCmdUI* ui);
  void OnCorreo();
  void OnUpdateCorreo(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()

 private:
  // The restart question of a choice that applies at the next start: writes the profile value
  // unless the user cancels or refuses to save, and restarts the program on Yes. Answers whether
  // the choice was taken.
  bool AplicarAlReiniciar(const char* valor, int dato);
  void MostrarControlesDescarga(bool descargando);

  std::unique_ptr<kelvora::CDescargaActualizacion> m_descarga;
  rec::PFN_CreateToolhelp32Snapshot m_pfnCreateToolhelp32Snapshot = nullptr;
  rec::PFN_Module32First m_pfnModule32First = nullptr;
  rec::PFN_Module32Next m_pfnModule32Next = nullptr;
  CFont m_fuenteNegrita;
  CStatic m_banner;
  CBitmap m_bitmapBanner;
  CImageList m_imagenes;
  kv::IconPtr m_iconos[4];
  CComboBox m_comboIdioma;
  CComboBox m_comboCatalogo;
};

// The language identifier of entry i of the language combo (0x040A, 0x0809, 0x040C, 0x0410).
WORD IdiomaDeEntrada(int entrada);

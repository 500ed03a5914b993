#pragma once
// CDrawPropertiesDialog: the property bar, a modeless toolkit window floating over the host's frame
// (closing it hides it). Seven icon tabs show the draw properties and layer of the selection, the
// hyperlinks, and rows of tool bars carrying the engine's commands; the bar is also the owner of
// every context menu of the drawing, so their commands arrive in its command map. Its placement
// is kept in the profile ("DPBarPos") from one run to the next.
#include <array>
#include <memory>
#include <vector>

#include "OstrelaCAD/Tools/ChooseColorButton.h"
#include "OstrelaCAD/Tools/HiColorToolBar.h"
#include "OstrelaCAD/Tools/StyleButton.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/PropertySheet.h"

class CCapa;
class CDatosGraficos;
class CFindReplaceDialog;

class CDrawPropertiesDialog : public CDialog {
 public:
  static constexpr int IDC_COMBO_CAPAS = cad::IDC_BARRA_CAPAS;
  static constexpr int IDC_COMBO_HIPERVINCULOS = cad::IDC_BARRA_HIPERVINCULOS;
  static constexpr int kNumeroPestanas = 7;
  // The four layer buttons' states: off, on, no layer (shown indeterminate).
  enum EstadoCapa { kNo = 0, kSi = 1, kSinCapa = 2 };
  enum BotonCapa { kActual, kVisible, kBloqueada, kCalculo, kNumeroBotonesCapa };

  explicit CDrawPropertiesDialog(CDatosGraficos& motor);
  ~CDrawPropertiesDialog() override;

  // Creates the bar's window, hidden, over (and owned by) the frame; false when that fails.
  bool Crear(HWND frame);
  // Restores the stored placement and shows the bar with the command; 1 is the stored show state.
  void AjustarVentanaEnPantalla(int showCommand);

  // The layer list again (item data: layer id); the layer chosen before is chosen again, or none.
  void ActualizarComboCapas(const CDatosGraficos& motor);
  // The buttons, the layer and hyperlink lists and the layer buttons from the selection (or the
  // engine's current values when nothing is selected).
  void ActualizarControles(const CDatosGraficos& motor);
  // The hyperlink list with the given texts (kept sorted), the current one chosen when given.
  void LlenarHipervinculos(const std::vector<CString>& textos, const CString& actual);
  // Opens the find-and-replace dialog, or brings the open one forward.
  void BuscarReemplazar();
  // The tab's controls and tool bars shown, the others hidden; the caption becomes its title.
  void SeleccionarPestana(int pestana);

  int PestanaActual() const { return m_pestanas.GetCurSel(); }
  CHiColorToolBar* Barra(UINT id);
  CMFCDialogToolBar& BarraCapas() { return m_barraCapas; }
  CFindReplaceDialog* DialogoBuscar() const { return m_buscar; }
  int EstadoBotonCapa(BotonCapa boton) const { return m_estadoCapa[boton]; }
  bool PermisoBotonCapa(BotonCapa boton) const { return m_permisoCapa[boton]; }

  CComboBoxEx m_comboCapas;
  CComboBox m_comboHipervinculos;
  CPenStyleButton m_estiloTrazo;
  CChooseColorButton m_colorTrazo;
  CFillStyleButton m_estiloRelleno;
  CChooseColorButton m_colorRelleno;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnCancel() override;
  void OnOK() override {}
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnDestroy();
  LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
  LRESULT OnValorElegido(WPARAM wParam, LPARAM lParam);
  LRESULT OnBuscarReemplazar(WPARAM wParam, LPARAM lParam);
  LRESULT OnInitMenuPopup(WPARAM wParam, LPARAM lParam);
  void OnCambioCapa();
  void OnCambioHipervinculo();

  // The command map (ComandosBarra.cpp).
  void OnComandoMotor(UINT id);
  void OnUpdateComandoMotor(CCmdUI* ui);
  void OnReferenciaFija(UINT id);
  void OnUpdateReferenciaFija(CCmdUI* ui);
  void OnReferenciaAutomatica(UINT id);
  void OnUpdateReferenciaAutomatica(CCmdUI* ui);
  void OnConfigurarReferencias();
  void OnOrtogonal();
  void OnUpdateOrtogonal(CCmdUI* ui);
  void OnVerEntramado();
  void OnImantarEntramado();
  void OnUpdateImantarEntramado(CCmdUI* ui);
  void OnDefinirEntramado();
  void OnUpdateSiempre(CCmdUI* ui);
  void OnVistaImpresion();
  void OnUpdateVistaImpresion(CCmdUI* ui);
  void OnAreaImpresion();
  void OnBotonCapa(UINT id);
  void OnUpdateBotonCapa(CCmdUI* ui);
  void OnOrden(UINT id);
  void OnUpdateOrden(CCmdUI* ui);
  void OnSeguirHipervinculo();
  void OnUpdateSeguirHipervinculo(CCmdUI* ui);
  void OnEditarHipervinculo();
  void OnUpdateConSeleccion(CCmdUI* ui);
  void OnPropiedades();
  void OnSalirEdicionBloque();
  void OnRepetir(UINT id);
  void OnConvertirEnPuntero();
  void OnConvertirEnTextoMultilinea();
  void OnUpdateModoSeleccion(CCmdUI* ui);
  void OnComandoHerramienta(UINT id);
  void OnUpdateComandoHerramienta(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()

 private:
  void CrearBarras();
  void ColocarBarras();
  // The layer chosen in the layer list, or null.
  CCapa* CapaElegida() const;
  void CalcularEstadoCapa(const CCapa* capa);
  // After a layer button: every descendant shows the new states.
  void ActualizarBotones();

  CDatosGraficos& m_motor;
  CTabCtrl m_pestanas;
  CImageList m_imagenesPestanas;
  CImageList m_imagenesCapas;
  CImageList m_imagenesMenu;
  CImageList m_imagenesBarraCapas;
  CMFCDialogToolBar m_barraCapas;
  std::array<CHiColorToolBar, 12> m_barras;
  CFindReplaceDialog* m_buscar = nullptr;  // frees itself when it goes, and tells the bar, which forgets it
  std::array<int, kNumeroBotonesCapa> m_estadoCapa = {kSinCapa, kSinCapa, kSinCapa, kSinCapa};
  std::array<bool, kNumeroBotonesCapa> m_permisoCapa = {};
};

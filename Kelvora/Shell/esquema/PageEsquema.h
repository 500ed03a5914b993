#pragma once
// "Esquema y cálculo": the page where the network is drawn on the plan, and which also shows the
// detail sheet when the sheet's modes say so. It holds the drawing's host window, a tool bar for
// each mode, a status bar of pointer readings, and routes every command of plan editing.
#include "Kelvora/Shell/esquema/Q4cadWndCtrl.h"
#include "Kelvora/Shell/insercion/ComandosInsercion.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/StatusBar.h"
#include "Platform/Ui/ToolBar.h"

// Buttons of tool bar 112 that drop a menu down, by index (separators counted).
enum : int {
  kBotonPlantilla = 4,
  kBotonTuberias = 7,
  kBotonCambiosNivel = 8,
  kBotonAccesorios = 9,
  kBotonComponentes = 10,
  kBotonValvulas = 11,
  kBotonBajantes = 12,
  kBotonAparatos = 13,
  kBotonHerramientas = 22,
};

class CPageEsquema : public CMFCPropertyPage, public CBotonesDesplegables {
  DECLARE_DYNCREATE(CPageEsquema)
 public:
  CPageEsquema();
  ~CPageEsquema() override;

  // The last command used, shown on its drop-down button (when the button at that index is one).
  void AsignarBotonDesplegable(int boton, UINT comando) override;
  // Builds tool bar 112 again when the grid or the pipe length changed since it was built; 1.
  int ActualizarBarraHerramientas();
  void RecolocarControles();

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;

  CQ4cadWndCtrl m_ctrlCad;
  CMFCDialogToolBar m_barEsquema;
  CMFCDialogToolBar m_barDetalle;
  CMFCStatusBar m_barEstado;
  HACCEL m_hAceleradores = nullptr;
  int m_nUltimoComando = 0;
  int m_bRepetirInsertado = 0;
  int m_bVistaImpresion = 0;
  int m_nMediaCuadriculaBarra = -1;
  int m_nTuberiasCortasBarra = -1;
  int m_nOrientacion = 0;  // horizontal
  int m_bCajetin = 1;
  int m_nPapel = 2;        // A3
  int m_nResolucion = 2;   // "Alta"
  CMenu m_menuDesplegables;  // 122, whose pop-ups the drop-down buttons show

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnSize(UINT tipo, int cx, int cy);
  void OnContextMenu(CWnd* ventana, CPoint punto);
  // Command states of a pop-up (not the system menu) before it shows.
  LRESULT OnInitMenuPopup(WPARAM wParam, LPARAM lParam);
  LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
  // Tool bar 112 (wParam) made again: its nine drop-down buttons.
  LRESULT OnResetToolbar(WPARAM wParam, LPARAM lParam);

  // Commands (PageEsquemaComandos.cpp).
  void OnGuardar();
  void OnUpdateGuardar(CCmdUI* ui);
  void OnPlantillaFondo();
  void OnDeshacer();
  void OnUpdateDeshacer(CCmdUI* ui);
  void OnRehacer();
  void OnUpdateRehacer(CCmdUI* ui);
  void OnEditar();
  void OnCopiar();
  void OnUpdateCopiar(CCmdUI* ui);
  void OnCortar();
  void OnUpdateCortar(CCmdUI* ui);
  void OnPegar();
  void OnUpdatePegar(CCmdUI* ui);
  void OnSeleccionarTodo();
  void OnUpdateSeleccionarTodo(CCmdUI* ui);
  void OnRotar();
  void OnVoltear();
  void OnUpdateSinUso(CCmdUI* ui);
  void OnEliminar();
  void OnUpdateConSeleccion(CCmdUI* ui);
  void OnCalcular();
  void OnRotulacion(UINT id);
  void OnUpdateRotulacion(CCmdUI* ui);
  void OnConfigurarRotulacion();
  void OnConfigurarEntramado();
  void OnConfigurarTabla();
  void OnVerRejilla();
  void OnUpdateVerRejilla(CCmdUI* ui);
  void OnCuadricula(UINT id);
  void OnUpdateCuadricula(CCmdUI* ui);
  void OnVerPlantilla();
  void OnUpdateVerPlantilla(CCmdUI* ui);
  void OnEliminarPlantilla();
  void OnCalibrarPlantilla();
  void OnGirarPlantilla();
  void OnBrilloPlantilla(UINT id);
  void OnUpdateConPlantilla(CCmdUI* ui);
  void OnMoverPlantilla(UINT id);
  void OnMedirDistancia();
  void OnMedirArea();
  void OnEtiqueta();
  void OnUpdateEtiqueta(CCmdUI* ui);
  void OnPuntero();
  void OnUpdatePuntero(CCmdUI* ui);
  void OnZoomTodo();
  void OnZoomVentana();
  void OnUpdateZoomVentana(CCmdUI* ui);
  void OnZoomPrevio();
  void OnEncuadre();
  void OnUpdateEncuadre(CCmdUI* ui);
  void OnVerTooltips();
  void OnUpdateVerTooltips(CCmdUI* ui);
  void OnVerAvisos();
  void OnUpdateVerAvisos(CCmdUI* ui);
  void OnVistaImpresion();
  void OnUpdateVistaImpresion(CCmdUI* ui);
  void OnUpdateIndicadorLongitud(CCmdUI* ui);
  void OnUpdateIndicadorX(CCmdUI* ui);
  void OnUpdateIndicadorY(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()

 private:
  // Insertion, pipe and detail commands, which live with their own code (PageEsquemaExternos.cpp).
  BOOL RutarComandoExterno(UINT id, int codigo, void* extra);
  void ActivarVistaDetalle();
  // The button at the index shows the command and its picture, when it drops a menu down.
  void MostrarComandoEnBoton(int boton, UINT comando);
  // Tool bar 112 as its resource has it, pictures included, then its drop-down buttons.
  void CargarBarraEsquema();
  void InsertarRepetir(CMenu& menu);

  CMenu m_menuContextual;    // 121, loaded at the first context menu
  CImageList m_imagenes;
};

// The picture of a command in the page's picture strip: its own, else its family's; -1 for none.
int ImagenComandoEsquema(UINT comando);

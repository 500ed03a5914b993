#pragma once
// CLayerManagerDialog ("Gestión de capas"): the user creates, deletes, renames and edits layers on
// copies of the drawing's layers; the engine applies the copies only after OK. Its companion
// CLayerDrawPropertiesDialog edits the draw properties of the selected layers (-1: leave).
#include <memory>
#include <vector>

#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/ControlesPropiedadesDibujo.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/OwnerDraw.h"
#include "Platform/Ui/ToolBar.h"

class CDatosGraficos;

// Commands of the manager's tool bar and context menu.
inline constexpr UINT ID_CAPA_NUEVA = 32901, ID_CAPA_ELIMINAR = 32902, ID_CAPA_NOMBRE = 32903;
inline constexpr UINT ID_CAPA_SELECCIONAR_TODO = 32905, ID_CAPA_ACTUAL = 32906;
inline constexpr UINT ID_CAPA_VISIBLE = 32907, ID_CAPA_OCULTAR = 32908;
inline constexpr UINT ID_CAPA_BLOQUEAR = 32909, ID_CAPA_DESBLOQUEAR = 32910;
inline constexpr UINT ID_CAPA_CALCULO = 32911, ID_CAPA_SIN_CALCULO = 32915, ID_CAPA_PROPIEDADES = 32916;

class CLayerDrawPropertiesDialog : public CDialog {
 public:
  CLayerDrawPropertiesDialog(CDatosGraficos& motor, CWnd* parent);
  // Pen colour, pen style, fill colour, fill style; -1 leaves the value as each layer has it.
  tagLOGDRAWPROP m_valores{-1, -1, -1, -1};
  cad::BotonesPropiedadesDibujo m_botones;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

class CLayerManagerDialog : public CDialog {
 public:
  CLayerManagerDialog(std::vector<std::unique_ptr<CCapa>>& capas, CDatosGraficos& motor, CWnd* parent);

  // The commands, as the tool bar, the menu, the keys and double clicks run them.
  void NuevaCapa();
  void EliminarCapas();
  void CambiarNombre();
  void SeleccionarTodo();
  void HacerActual();
  // Sets or clears the bit on the selected layers without the fixed bit; -1 toggles by the state.
  void CambiarBit(DWORD bit, DWORD fijo, int activar);
  // -1 without selection, 1 when every selected layer has the bit, 0 when none has, 2 mixed.
  int EstadoBit(DWORD bit) const;
  void PropiedadesDibujo();
  // A double click in a column of the selected rows.
  void DobleClicEnColumna(int columna);
  // The end of a label edit: the new name when no other layer has it (IDS_NOMBRE_CAPA_REPETIDO otherwise).
  bool AplicarNombre(int fila, const CString& texto);
  // The four values of the selected layers, -1 where they differ.
  tagLOGDRAWPROP PropiedadesComunes() const;
  void AplicarPropiedades(const tagLOGDRAWPROP& valores);

  // Asks before layers of the drawing go with their entities; No keeps the dialog open.
  void OnOK() override;

  CCapa* CapaDeFila(int fila) const;
  CCapa* CapaDeId(DWORD id) const;
  std::vector<int> FilasSeleccionadas() const;

  CListCtrl m_lista;
  CMFCDialogToolBar m_barra;
  bool m_existenteBorrada = false;

 protected:
  BOOL OnInitDialog() override;
  void OnSize(UINT tipo, int ancho, int alto);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnDestroy();
  void OnEndLabelEdit(NMHDR* cabecera, LRESULT* resultado);
  void OnBeginLabelEdit(NMHDR* cabecera, LRESULT* resultado);
  void OnDblClk(NMHDR* cabecera, LRESULT* resultado);
  // F2 renames, Delete deletes, Insert creates a layer.
  void OnKeyDown(NMHDR* cabecera, LRESULT* resultado);
  // The list's rows are drawn here: the name with the layer's picture, the state pictures, the pen and the fill.
  void OnDrawItem(int control, LPDRAWITEMSTRUCT item);
  void OnContextMenu(CWnd* ventana, CPoint punto);
  // The tool bar's buttons follow the selection while the dialog is shown.
  LRESULT OnKickIdle(WPARAM, LPARAM);
  void OnVisible() { CambiarBit(kCFlagOculta, kCFlagVisibilidadFija, 0); }
  void OnOcultar() { CambiarBit(kCFlagOculta, kCFlagVisibilidadFija, 1); }
  void OnBloquear() { CambiarBit(kCFlagBloqueada, kCFlagBloqueoFijo, 1); }
  void OnDesbloquear() { CambiarBit(kCFlagBloqueada, kCFlagBloqueoFijo, 0); }
  void OnCalculo() { CambiarBit(kCFlagCalculo, kCFlagCalculoFijo, 1); }
  void OnSinCalculo() { CambiarBit(kCFlagCalculo, kCFlagCalculoFijo, 0); }
  void OnUpdateEliminar(CCmdUI* ui);
  void OnUpdateNombre(CCmdUI* ui);
  void OnUpdateActual(CCmdUI* ui);
  void OnUpdateBit(CCmdUI* ui);
  void OnUpdatePropiedades(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()

 private:
  void Redistribuir();
  void EscribeFila(int fila);
  int ImagenCapa(const CCapa& capa) const;
  void DibujaNombre(CDC& dc, int fila, const CCapa& capa, bool seleccionada);
  void DibujaPluma(CDC& dc, const CRect& celda, const CCapa& capa) const;
  void DibujaRelleno(CDC& dc, const CRect& celda, const CCapa& capa) const;
  CCapa* UnicaSeleccionada() const;
  bool AlgunaSeleccionadaSin(DWORD bit) const;

  std::vector<std::unique_ptr<CCapa>>& m_capas;
  CDatosGraficos& m_motor;
  CImageList m_imagenesFilas, m_imagenesCabecera, m_imagenesBarra;
  bool m_iniciado = false;
  int m_filaEditada = -1;  // its name is not drawn while its label is edited
  int m_siguienteOrden = 0;
  int m_cuentaInicial = 0;
  DWORD m_siguienteId = 1;
};

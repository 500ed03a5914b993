#pragma once
// CDlgSeleccionarTodo ("Seleccionar"): the filter of the engine's select-all command: the entity
// types present (symbols by category and symbol), the layers, and four draw properties, with the
// options to filter only the selection and to zoom to the result. The layers and symbols chosen
// live in the library-wide filter, by id, from one run to the next.
#include <span>

#include "OstrelaCAD/Tools/ControlesPropiedadesDibujo.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/ToolBar.h"
#include "Platform/Ui/TreeCtrl.h"

class CDatosGraficos;

namespace cad {
struct FiltroSeleccion;
}

// Commands of the tree's and the layer list's tool bars and context menus.
inline constexpr UINT ID_FILTRO_CAPAS_TODAS = 40148, ID_FILTRO_CAPAS_NINGUNA = 40150;
inline constexpr UINT ID_FILTRO_TIPOS_NINGUNO = 40153, ID_FILTRO_TIPOS_TODOS = 40154;
inline constexpr UINT ID_FILTRO_RAMA = 40156, ID_FILTRO_SIN_RAMA = 40157;

class CDlgSeleccionarTodo : public CDialog {
 public:
  static constexpr DWORD kMarcaCategoria = 0x80000000;  // in a category item's data, never in the mask

  CDlgSeleccionarTodo(CDatosGraficos& motor, cad::FiltroSeleccion& filtro, CWnd* parent);

  DWORD m_mascaraTipos = 0;
  DWORD m_mascaraCategorias = 0;
  tagLOGDRAWPROP m_props{kPorCapa, kPorCapa, kPorCapa, kPorCapa};
  BOOL m_usar[4] = {};  // pen colour, pen style, fill colour, fill style take part
  BOOL m_filtrarSeleccion = FALSE;
  BOOL m_zoom = FALSE;

  void Asigna(const cad::FiltroSeleccion& filtro);
  void Lee(cad::FiltroSeleccion& filtro) const;

  void RellenarListaCapas();
  void RellenarArbolTipos();
  void RecordarCapas();
  void RecordarTipos();
  void MarcarRama(HTREEITEM item, BOOL marcar);
  void OnOK() override;

  CTreeCtrl m_arbol;
  CListCtrl m_capas;
  CMFCDialogToolBar m_barraTipos, m_barraCapas;
  cad::BotonesPropiedadesDibujo m_botones;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnTiposTodos() { MarcarTodo(TRUE); }
  void OnTiposNinguno() { MarcarTodo(FALSE); }
  void OnRama() { MarcarRamaElegida(TRUE); }
  void OnSinRama() { MarcarRamaElegida(FALSE); }
  void OnCapasTodas() { MarcarCapas(TRUE); }
  void OnCapasNinguna() { MarcarCapas(FALSE); }
  void OnFiltrarSeleccion();
  void OnUsarPropiedad(UINT id);
  void OnArbolMarcado(NMHDR* cabecera, LRESULT* resultado);
  void OnArbolExpandido(NMHDR* cabecera, LRESULT* resultado);
  void OnCapaCambiada(NMHDR* cabecera, LRESULT* resultado);
  void OnContextMenu(CWnd* ventana, CPoint punto);
  LRESULT OnKickIdle(WPARAM, LPARAM);
  void OnUpdateSiempre(CCmdUI* ui) { ui->Enable(TRUE); }
  DECLARE_MESSAGE_MAP()

 private:
  void MarcarTodo(BOOL marcar);
  void MarcarRamaElegida(BOOL marcar);
  void MarcarCapas(BOOL marcar);
  void MuestraBotonesPropiedades();
  void CreaBarra(CMFCDialogToolBar& barra, int hueco, std::span<const UINT> botones, CImageList& imagenes);

  CDatosGraficos& m_motor;
  cad::FiltroSeleccion& m_filtro;
  CImageList m_imagenes, m_imagenesTipos, m_imagenesCapas;
  bool m_ocupado = false;  // the dialog itself is turning the layer list's boxes
};

namespace cad {
// The dialog over the engine's frame on the library-wide filter: 1 when confirmed.
int EjecutaDialogoSeleccionarTodo(CDatosGraficos& motor, FiltroSeleccion& filtro);
}  // namespace cad

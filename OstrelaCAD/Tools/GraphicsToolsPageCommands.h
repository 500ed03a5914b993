#pragma once
// CGraphicsToolsPageCommands: the tool panel's commands page. A combo box of the ten command groups
// above a list of the group's commands with their pictures, descriptions and uses; a click runs a
// command the engine allows. Grouping, sorting, the view and the filter of only the allowed
// commands come from the list's menu and are kept in the profile ("Settings\Commands\Pane").
#include "OstrelaBIM/UiKit/GroupsListCtrl.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/PropertySheet.h"

class CDatosGraficos;

// The commands list: a click on a row is told to the page, which runs the row's command.
class CListaComandos : public CGroupsListCtrl {
 protected:
  void OnLButtonDown(UINT flags, CPoint punto);
  DECLARE_MESSAGE_MAP()
};

class CGraphicsToolsPageCommands : public CMFCPropertyPage {
 public:
  static constexpr UINT IDC_GRUPOS = cad::IDC_PANEL_GRUPOS, IDC_LISTA = cad::IDC_PANEL_LISTA;
  static constexpr DWORD kMasUsados = 0x200;

  explicit CGraphicsToolsPageCommands(CDatosGraficos& motor);
  ~CGraphicsToolsPageCommands() override;

  // Chooses the stored group in the combo box and shows it; nothing when no item carries it.
  void SeleccionarGrupoActual();
  // The chosen group's commands, sorted and grouped as stored, with their marks.
  void MostrarGrupo();
  // Each row marked unavailable (cut, overlay 2) or checked (overlay 1); no row selected.
  void AplicarEstadoComandos();
  // When marked: the list built again where what it holds depends on the drawing (only the allowed
  // commands, or the most used), otherwise only its marks.
  void ActualizarGrupo();
  void Marcar() { m_pendiente = true; }
  void EjecutarFilaElegida();

  CGroupsListCtrl& Lista() { return m_lista; }
  CComboBoxEx& Grupos() { return m_grupos; }
  const CImageList& ImagenesPequenas() const { return m_pequenas; }
  DWORD Grupo() const { return m_grupo; }
  int Vista() const { return m_vista; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnSize(UINT tipo, int cx, int cy);
  void OnContextMenu(CWnd* ventana, CPoint punto);
  void OnCambiandoFila(NMHDR* cabecera, LRESULT* resultado);
  LRESULT OnInitMenuPopup(WPARAM wParam, LPARAM lParam);
  void OnAgrupar();
  void OnUpdateAgrupar(CCmdUI* ui);
  void OnExpandir(UINT id);
  void OnUpdateExpandir(CCmdUI* ui);
  void OnSoloPermitidos();
  void OnUpdateSoloPermitidos(CCmdUI* ui);
  void OnColumna(UINT id);
  void OnUpdateColumna(CCmdUI* ui);
  void OnSentido(UINT id);
  void OnUpdateSentido(CCmdUI* ui);
  void OnVista(UINT id);
  void OnUpdateVista(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()

 private:
  void LlenarGrupos();
  void Ordenar();
  void AplicarVista();

  CDatosGraficos& m_motor;
  CComboBoxEx m_grupos;
  CListaComandos m_lista;
  CImageList m_imagenesGrupos;
  CImageList m_pequenas;
  CImageList m_grandes;
  DWORD m_grupo;
  bool m_agrupado;
  bool m_soloPermitidos;
  int m_columnaOrden;
  bool m_ascendente;
  int m_vista;  // 0 icons, 1 details, 2 small icons, 3 list: the list's view bits
  bool m_pendiente = false;
};

namespace cad {
// The command table's pictures: the panel's small (16) and large (32) strips in table order, their
// last two pictures the overlays checked and unavailable.
void CargaImagenesComandos(CImageList& pequenas, CImageList& grandes);
}  // namespace cad

#pragma once
// CSymbolManagerDialog ("Gestión de símbolos"): the drawing's symbols by category in a tree, on
// working copies without geometry: rename, move to another category, properties and delete
// change the copies only (the engine applies them after OK); exports write .sbl files at once
// from the drawing's symbols.
#include <memory>
#include <vector>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/ToolBar.h"
#include "Platform/Ui/TreeCtrl.h"

class CDatosGraficos;
class CSimbolo;

class CSymbolManagerDialog : public CDialog {
 public:
  CSymbolManagerDialog(const CDatosGraficos& motor, std::vector<std::unique_ptr<CSimbolo>>& copias, CWnd* parent);

  static constexpr UINT kComandoPropiedades = 40173, kComandoEliminar = 40171, kComandoNombre = 40024,
                        kComandoExportar = 40025, kComandoExportarCarpeta = 40026;

  CTreeCtrl& Arbol() { return m_arbol; }
  CToolBar& Barra() { return m_barra; }
  CSimbolo* Actual() const { return m_actual; }
  // Whether a symbol's name is being edited in the tree's label editor.
  bool EditandoNombre() const { return m_editando; }
  // Dragging a symbol item; released over a category item it moves there.
  void EmpiezaArrastre(HTREEITEM item);
  void SueltaEn(HTREEITEM destino);
  // The category item of a category number, or null.
  HTREEITEM ItemCategoria(WORD categoria) const;

 protected:
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* mensaje) override;
  void OnOK() override;
  void OnCancel() override;
  void OnDestroy();
  void OnSize(UINT tipo, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnContextMenu(CWnd* ventana, CPoint punto);
  void OnLButtonUp(UINT flags, CPoint punto);
  LRESULT OnKickIdle(WPARAM, LPARAM);
  void OnSeleccion(NMHDR* cabecera, LRESULT* resultado);
  void OnExpandido(NMHDR* cabecera, LRESULT* resultado);
  void OnComienzaArrastre(NMHDR* cabecera, LRESULT* resultado);
  void OnComienzaNombre(NMHDR* cabecera, LRESULT* resultado);
  void OnTerminaNombre(NMHDR* cabecera, LRESULT* resultado);
  void Propiedades();
  void Eliminar();
  void CambiarNombre();
  void Exportar();
  void ExportarACarpeta();
  void OnUpdateSimbolo(CCmdUI* ui);
  void OnUpdateEliminarExportar(CCmdUI* ui);
  void OnUpdateExportarCarpeta(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()

 private:
  enum Nodo { kNinguno, kRaiz, kCategoria, kSimbolo };
  Nodo TipoDe(HTREEITEM item) const;
  WORD CategoriaDe(HTREEITEM item) const;
  CSimbolo* CopiaDe(const CString& nombre) const;
  HTREEITEM InsertaSimbolo(const CSimbolo& copia, HTREEITEM categoria);
  // Whether the current working symbol may take a name ended in the label editor (no clash).
  bool AceptaNombre(const CString& nuevo);
  // The drawing's symbols of the copies that pass, in working-list order.
  template <typename Filtro>
  std::vector<const CSimbolo*> Originales(Filtro&& entra) const;
  bool ConfirmaSobrescribir(const CString& ruta);

  const CDatosGraficos& m_motor;
  std::vector<std::unique_ptr<CSimbolo>>& m_copias;
  CSimbolo* m_actual = nullptr;
  CTreeCtrl m_arbol;
  CToolBar m_barra;
  CImageList m_imagenesBarra, m_imagenesArbol;
  bool m_editando = false;
  HTREEITEM m_arrastrado = nullptr;
  bool m_iniciado = false;
};

namespace cad {

// The number of children of an item (the selected one for null); with recursivo, of descendants.
int ContarHijosArbol(const CTreeCtrl& arbol, HTREEITEM item, bool recursivo);
// A name as one file-name component: no separators, control characters, "." or "..".
CString NombreFicheroSeguro(const CString& nombre);

}  // namespace cad

#pragma once
// The table edit: the children of one tree item as rows of a table whose columns are their
// definition's properties; on OK the rows are written back into the records and the tree.
#include <memory>
#include <vector>

#include "OstrelaItem/DlgBaseDatos.h"
#include "OstrelaXML/DialogToolBar.h"
#include "OstrelaXML/VarDataType.h"

class CDlgXMLDocument;
class CItemMultiEdicion;
class CXMLNode;
struct TREEITEM__;

class CDlgMultiEdicion : public CDlgBaseDatos {
 public:
  CDlgMultiEdicion(CDlgXMLDocument& editor, TREEITEM__* tableItem, CXMLNode& table, CXMLNode& definition);
  ~CDlgMultiEdicion() override;

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  CToolBar& ToolBar() { return m_toolBar; }

  // The rows in their final order and the nodes of the deleted existing rows, written back.
  void WriteBack();

  void OnNuevo();
  void OnDuplicar();
  void OnEliminar();
  void OnSubir();
  void OnBajar();

 protected:
  BOOL ComprobarCelda(const CString& text, int row, int column) override;
  void ColorFila(int row, COLORREF& text, COLORREF& background) override;

  CItemMultiEdicion* SelectedRow() const;
  void InsertRow(std::unique_ptr<CItemMultiEdicion> row, int at);
  void MoveRow(int step);
  bool IsKeyOfAnotherRow(const CString& key, const CItemMultiEdicion* row) const;
  void Layout();

  void OnSize(UINT type, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnDestroy();
  LRESULT OnKickIdle(WPARAM, LPARAM);
  LRESULT OnEntraColumna(WPARAM, LPARAM column);
  LRESULT OnSaleColumna(WPARAM, LPARAM);
  void OnModificar() {}
  void OnUpdateEdicion(CCmdUI* state);
  void OnUpdateSubir(CCmdUI* state);
  void OnUpdateBajar(CCmdUI* state);
  DECLARE_MESSAGE_MAP()

  CDlgXMLDocument& m_editor;
  TREEITEM__* m_tableItem;
  CXMLNode& m_table;
  CString m_recordName;  // the name of the table node's first child at opening
  std::vector<CString> m_names;
  std::vector<std::unique_ptr<CVarDataType>> m_types;
  std::vector<CString> m_descriptions;
  CObArray m_rows;
  std::vector<CXMLNode*> m_deleted;
  bool m_busy = false;
  bool m_initialised = false;
  HACCEL m_accelerators = nullptr;
  xml::CMFCDialogToolBar m_toolBar;
  CImageList m_toolImages;
};

namespace xml {
// The Tabla command: the table edit of the children of table (the item's node, or the document
// element for the root item); nothing without a definition of its first child.
void RunTableEdit(CDlgXMLDocument& editor, TREEITEM__* tableItem, CXMLNode& table);
}  // namespace xml

#pragma once
// The tree editor of an XML record database: browse the records, pick one, and in edit mode add,
// change, duplicate, delete, reorder, table-edit and import them.
#include "OstrelaXML/DialogToolBar.h"
#include "OstrelaXML/EditorHooks.h"
#include "OstrelaXML/XMLDocument.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/TreeCtrl.h"

class CDlgXMLDocument : public CDialog {
 public:
  explicit CDlgXMLDocument(CWnd* parent = nullptr);
  ~CDlgXMLDocument() override;

  // The caller's settings, in the order of xmlViewDocument2's arguments.
  CString m_path;
  CString m_rootText;
  CString m_caption;
  CString m_selection;  // in: the record to select; out (OK): the selected record's path
  CString m_filter;
  BOOL m_edit = FALSE;
  BOOL m_sort = FALSE;
  CImageList* m_images = nullptr;
  XMLPropertyChangedHook m_changedHook = nullptr;
  XMLPropertyButtonHook m_buttonHook = nullptr;
  BOOL m_duplicate = FALSE;
  XMLModifyHook m_modifyHook = nullptr;
  XMLNewRecordHook m_newHook = nullptr;
  XMLActionHook m_actionHook = nullptr;

  CXMLDocument m_document;    // attached to the library's current document
  CXMLDocument m_definition;  // the database's .xdd

  CTreeCtrl& Tree() { return m_tree; }
  CToolBar& ToolBar() { return m_toolBar; }
  HTREEITEM RootItem() const { return m_root; }
  bool TableAllowed() const { return m_tableAllowed; }

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // The commands, also reached from the tool bar, the menu and the keys.
  void OnNuevo();
  void OnModificar();
  void OnEliminar();
  void OnDuplicar();
  void OnImportar();
  void OnSubir();
  void OnBajar();
  void OnTabla();
  void OnAccion();

  // Empties the tree and fills it again from the record database.
  void FillTree();

 protected:
  CXMLNode* SelectedNode() const;
  CXMLNode* RecordDefinition(const CString& name);
  // The first "Propiedad" anywhere in the definition naming the attribute.
  CXMLNode* AttributeDefinition(const CString& name);
  void RefreshCaption(HTREEITEM item);
  // Runs the record dialog on a node; true on OK.
  bool EditRecord(CXMLNode* node, const CString& title, bool newRecord);
  void RemoveNode(CXMLNode* node);
  HTREEITEM CopyRecord(CXMLNode& source, CXMLNode& targetParent, HTREEITEM parentItem);
  void MoveItem(bool up);
  void Layout();
  void PlaceWindow();

  void OnSize(UINT type, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnDestroy();
  LRESULT OnKickIdle(WPARAM, LPARAM);
  void OnDblClk(NMHDR* header, LRESULT* result);
  void OnRClick(NMHDR* header, LRESULT* result);
  void OnLink();
  void OnUpdateNuevo(CCmdUI* state);
  void OnUpdateDuplicar(CCmdUI* state);
  void OnUpdateSeleccion(CCmdUI* state);
  void OnUpdateEliminar(CCmdUI* state);
  void OnUpdateEdicion(CCmdUI* state);
  void OnUpdateTabla(CCmdUI* state);
  void OnUpdateAccion(CCmdUI* state);
  DECLARE_MESSAGE_MAP()

  CTreeCtrl m_tree;
  xml::CMFCDialogToolBar m_toolBar;
  CImageList m_toolImages;
  CImageList m_ownImages;
  HTREEITEM m_root = nullptr;
  HACCEL m_accelerators = nullptr;
  bool m_tableAllowed = true;
  bool m_initialised = false;
};

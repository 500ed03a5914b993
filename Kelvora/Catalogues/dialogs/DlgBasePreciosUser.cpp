/*
 * Shows the entries of m_lstBases in a one-column list control and lets the user add, edit and
 * delete them. Each row carries the raw pointer of its entry as item data, which is how Elegida
 * gets from the selected row to the object. Adding and deleting change m_lstBases first and then
 * rebuild the rows, while editing keeps the same object and rewrites the text of its row.
 */
#include "Kelvora/Catalogues/dialogs/DlgBasePreciosUser.h"

#include <memory>

#include "Kelvora/Catalogues/bases/ItemBasePreciosUser.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/dialogs/DlgItemBasePreciosUser.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "OstrelaItem/OstrelaItem.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/MessageBox.h"

BEGIN_MESSAGE_MAP(CDlgBasePreciosUser, CDialogEx)
  ON_BN_CLICKED(IDC_ANADIR, &CDlgBasePreciosUser::Anadir)
  ON_BN_CLICKED(IDC_EDITAR, &CDlgBasePreciosUser::Editar)
  ON_BN_CLICKED(IDC_ELIMINAR, &CDlgBasePreciosUser::Eliminar)
  ON_NOTIFY(NM_DBLCLK, IDC_LISTA, &CDlgBasePreciosUser::OnDblClk)
END_MESSAGE_MAP()

CDlgBasePreciosUser::CDlgBasePreciosUser(CWnd* parent) : CDialogEx(IDD_BASE_PRECIOS_USER, parent) {}

CDlgBasePreciosUser::~CDlgBasePreciosUser() { ucLimpiarBase(m_lstBases); }

void CDlgBasePreciosUser::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Control(dx, IDC_LISTA, m_lista);
}

BOOL CDlgBasePreciosUser::OnInitDialog() {
  // Runs DoDataExchange, which attaches m_lista to its control, so it has to come before the list
  // gets its columns and rows.
  CDialogEx::OnInitDialog();
  cuCompletarEtiquetas(m_hWnd);
  InicializarLista();
  RellenarLista();
  ConfigurarBotonImagen(GetDlgItem(IDC_ANADIR), IDB_ANADIR, IDS_TIP_ANADIR, m_iconos[0]);
  ConfigurarBotonImagen(GetDlgItem(IDC_EDITAR), IDB_EDITAR, IDS_TIP_EDITAR, m_iconos[1]);
  ConfigurarBotonImagen(GetDlgItem(IDC_ELIMINAR), IDB_ELIMINAR, IDS_TIP_ELIMINAR, m_iconos[2]);
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgBasePreciosUser::InicializarLista() {
  m_lista.SetExtendedStyle(m_lista.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  CRect cliente;
  m_lista.GetClientRect(&cliente);
  CString cabecera;
  cabecera.LoadString(IDS_COLUMNA_REFERENCIA);
  // The column stays 15 pixels short of the client width, so a 300-pixel list gets a 285-pixel
  // column and needs no horizontal scrolling.
  m_lista.InsertColumn(0, cabecera, LVCFMT_LEFT, cliente.Width() - 15);
}

void CDlgBasePreciosUser::RellenarLista() {
  m_lista.DeleteAllItems();
  for (POSITION pos = m_lstBases.GetHeadPosition(); pos;) {
    auto* base = static_cast<CItemBasePreciosUser*>(m_lstBases.GetNext(pos));
    const int fila = m_lista.InsertItem(m_lista.GetItemCount(), base->DameReferencia());
    // The pointer is borrowed from m_lstBases, so a row must not outlive its entry.
    m_lista.SetItemData(fila, reinterpret_cast<DWORD_PTR>(base));
  }
}

CItemBasePreciosUser* CDlgBasePreciosUser::Elegida() const {
  const int fila = m_lista.GetNextItem(-1, LVNI_SELECTED);
  return fila < 0 ? nullptr : reinterpret_cast<CItemBasePreciosUser*>(m_lista.GetItemData(fila));
}

void CDlgBasePreciosUser::Anadir() {
  CDlgItemBasePreciosUser editor(this);
  editor.m_pBases = &m_lstBases;
  // On cancel nothing has been allocated and m_lstBases is as it was.
  if (editor.DoModal() != IDOK) return;
  auto base = std::make_unique<CItemBasePreciosUser>();
  base->m_strReferencia = editor.m_strReferencia;
  base->m_strDescripcion = editor.m_strDescripcion;
  CopiarItemsBasePrecios(editor.m_lstItems, base->m_lstItems);
  // The list takes ownership only here; until then the unique_ptr frees the entry if a copy
  // throws.
  m_lstBases.AddTail(base.release());
  RellenarLista();
}

void CDlgBasePreciosUser::Editar() {
  CItemBasePreciosUser* base = Elegida();
  if (!base) return;
  CDlgItemBasePreciosUser editor(this);
  editor.m_strReferencia = base->m_strReferencia;
  editor.m_strDescripcion = base->m_strDescripcion;
  CopiarItemsBasePrecios(base->m_lstItems, editor.m_lstItems);
  // Unlike Anadir, names the entry being edited, which is itself still in the list passed next.
  editor.m_pBase = base;
  editor.m_pBases = &m_lstBases;
  if (editor.DoModal() != IDOK) return;
  base->m_strReferencia = editor.m_strReferencia;
  base->m_strDescripcion = editor.m_strDescripcion;
  CopiarItemsBasePrecios(editor.m_lstItems, base->m_lstItems);
  // The entry's address is unchanged, so the row's item data stays valid and only the text needs
  // refreshing.
  m_lista.SetItemText(m_lista.GetNextItem(-1, LVNI_SELECTED), 0, base->m_strReferencia);
}

void CDlgBasePreciosUser::Eliminar() {
  CItemBasePreciosUser* base = Elegida();
  if (!base || AfxMessageBox(IDS_ELIMINAR_ELEMENTO, MB_YESNO) != IDYES) return;
  // The entry leaves the list before it is deleted, and the rows are rebuilt afterwards so that
  // none keeps its pointer.
  m_lstBases.RemoveAt(m_lstBases.Find(base));
  delete base;
  RellenarLista();
}

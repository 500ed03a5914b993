#pragma once
// The list dialog of item bases: one row per item, cells edited in place. The calling library
// gives the template IDD_BASE_DATOS in its resources (BaseDatosPlantilla.h has the standard one)
// and, before running it, the columns, the items and their class, and the edit flag.
#include "OstrelaItem/ListCtrlEx.h"
#include "OstrelaItem/OstrelaItem.h"
#include "Platform/Ui/Dialog.h"

// Ids of the template's controls.
inline constexpr UINT IDD_BASE_DATOS = 9030;
inline constexpr int IDC_BD_LISTA = 903;
inline constexpr int IDC_BD_NUEVO = 905;
inline constexpr int IDC_BD_MODIFICAR = 904;
inline constexpr int IDC_BD_ELIMINAR = 901;
inline constexpr int IDC_BD_IMPORTAR = 902;
inline constexpr int IDC_BD_COPIAR = 900;
inline constexpr int IDC_BD_DESCRIPCION = 2300;
// Told to the dialog when in-place editing enters a column (lParam: the column) and leaves it.
inline constexpr UINT WM_BD_ENTRA_COLUMNA = WM_USER + 104;
inline constexpr UINT WM_BD_SALE_COLUMNA = WM_USER + 105;

class KV_EXPORT_CPP CDlgBaseDatos : public CDialog {
 public:
  explicit CDlgBaseDatos(CWnd* parent = nullptr);
  ~CDlgBaseDatos() override;

  // Columns: their number, headers, and which are editable and numeric (all editable text
  // columns unless told otherwise).
  void SetNumColumnas(int count);
  int GetNumColumnas() const { return int(m_cabeceras.GetSize()); }
  void SetCabecera(int column, const CString& header);
  void SetEditable(int column, BOOL editable);
  void SetNumerica(int column, BOOL numeric);
  // The choices of a list column; the list stays the caller's and is read each time the cell opens.
  void SetStringList(int column, const CStringList* options);
  // The rows: the caller's items (kept in the rows' order on OK) and the class of new ones.
  void SetItems(CObArray* items) { m_pItems = items; }
  void SetClaseItems(const CRuntimeClass* itemClass) { m_pClaseItems = itemClass; }
  // Without the edit flag the rows cannot be added, changed or deleted.
  void SetEdicion(BOOL edit) { m_bEdicion = edit; }
  BOOL GetEdicion() const { return m_bEdicion; }

  CListCtrlEx& GetLista() { return m_lista; }
  // The item of a row; null for a row without one.
  CItem* ItemDeFila(int row) const;
  int FilaSeleccionada() const { return m_lista.GetNextItem(-1, LVNI_SELECTED); }
  // Starts editing the first editable column of a row.
  BOOL EditarFila(int row);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  // Called for each cell edited in place before it is kept; zero refuses the text.
  virtual BOOL ComprobarCelda(const CString& text, int row, int column);
  // The colours of a row (CLR_DEFAULT: the list's own).
  virtual void ColorFila(int row, COLORREF& text, COLORREF& background);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Colours every row as ColorFila says; run again after rows change.
  void OnCustomDraw(NMHDR* header, LRESULT* result);
  void OnItemChanged(NMHDR* header, LRESULT* result);
  void OnEndLabelEdit(NMHDR* header, LRESULT* result);
  void OnDblClk(NMHDR* header, LRESULT* result);
  void OnNuevo();
  void OnModificar();
  void OnEliminar();
  void ActualizarBotones();

  DECLARE_MESSAGE_MAP()

  CListCtrlEx m_lista;
  CStringArray m_cabeceras;
  CObArray* m_pItems = nullptr;
  const CRuntimeClass* m_pClaseItems = nullptr;
  BOOL m_bEdicion = FALSE;
};

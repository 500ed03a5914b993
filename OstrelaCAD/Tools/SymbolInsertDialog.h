#pragma once
// CSymbolInsertDialog ("Librería de símbolos"): the user picks a symbol of the drawing to insert,
// filtered by category, with a scale and a target layer. The symbols are rows of
// CQ4SymbolListCtrl, with their pictures, grouped by category; the view is kept in the settings.
#include <map>
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"

class CDatosGraficos;

// The symbol list's sort: names, categories and attached data by their texts, sizes as numbers.
class CQ4SymbolListCtrl : public CListCtrl {
 public:
  enum Columna { kNombre, kCategoria, kAncho, kAlto, kDatosAdjuntos };
  // Below 0 when item 1 goes first (item data: the rows' symbols), while Ordena sorts.
  int OnCompareItems(LPARAM item1, LPARAM item2, int columna) const;
  void Ordena(int columna);
  // Widths in red, heights in green, the rest in the list's text colour (CLR_DEFAULT).
  COLORREF OnGetCellTextColor(int fila, int columna) const;
  // Gives every cell its colour.
  void ColoreaCeldas();

 private:
  std::map<LPARAM, CString> m_textos;  // of the column being sorted: the list moves its rows meanwhile
};

class CSymbolInsertDialog : public CDialog {
 public:
  CSymbolInsertDialog(CDatosGraficos& motor, CWnd* parent);

  CString m_nombre;         // in: the symbol to preselect; out: the one chosen
  double m_escala = 1.0;
  WORD m_selector = 0;      // category filter: 0 all, category + 1
  std::vector<WORD> m_categorias;  // when not empty, the only categories offered
  bool m_ocultarCategorias = false, m_ocultarEscala = false, m_ocultarCapa = false;

  static constexpr int kLadoGrande = 96, kLadoPequeno = 16;

  // The rows of a category selector.
  void LlenarListaSimbolos(WORD selector);
  CQ4SymbolListCtrl& Lista() { return m_lista; }
  CComboBoxEx& Categorias() { return m_comboCategorias; }
  DWORD Vista() const { return m_vista; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnDestroy();
  void OnSize(UINT tipo, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnContextMenu(CWnd* ventana, CPoint punto);
  void OnVista(UINT comando);
  void OnCategoria();
  void OnColumna(NMHDR* cabecera, LRESULT* resultado);
  DECLARE_MESSAGE_MAP()

 private:
  void CreaLista(DWORD vista);
  void SeleccionaNombre(const CString& nombre);
  void Disponer();
  CDatosGraficos& m_motor;
  CQ4SymbolListCtrl m_lista;
  CComboBoxEx m_comboCategorias, m_comboCapas;
  CImageList m_imagenesGrandes, m_imagenesPequenas, m_imagenesCombos, m_imagenesCapas;
  DWORD m_vista = LVS_ICON;
  bool m_iniciado = false;
};

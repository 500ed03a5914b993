#pragma once
// CPlumillasDialog ("Asignar plumillas"): the print width and print colour of the pens of the
// colours used in the drawing, with two print options. CPlumillaWidthDialog edits one width and
// one print colour for the selected pens. Both work on the engine's working copy of the table.
#include <map>

#include "OstrelaCAD/Tools/ChooseColorButton.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/OwnerDraw.h"

class CColorTable;

class CPlumillaWidthDialog : public CDialog {
 public:
  CPlumillaWidthDialog(CColorTable& tabla, CWnd* parent);
  double m_espesor = -1;  // mm; -1: the selected pens differ ("Varios")
  int m_color = -1;       // print colour index; -1: the selected pens differ

  static constexpr double kPaso = 0.05, kMaximo = 10.0, kMinimo = 0.001;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnVScroll(UINT code, UINT position, CScrollBar* control);
  void OnCambioEspesor();
  DECLARE_MESSAGE_MAP()

 private:
  CChooseColorButton m_botonColor;  // on the copy: colours defined in its dialog stay there
  int m_reaccionEdicion = 1;
};

class CPlumillasDialog : public CDialog {
 public:
  explicit CPlumillasDialog(CWnd* parent);

  std::map<short, COLORREF> m_colores;  // the colours used in the drawing: one row each
  int m_vistaImpresion = 0;
  int m_opcionTrazo = 0;                // 0 greys out the dash length
  double m_longitudTrazo = 3.0;         // mm
  CColorTable* m_tabla = nullptr;        // the working copy
  int m_columnasRepintar = -1;
  int m_sentidoOrden = 0;               // bits 1, 2, 4: columns 0, 1, 2 sorted the other way next time
  CListCtrl m_lista;

  // Sorts by a column as a header click does, then flips that column's direction.
  void OrdenaPorColumna(int columna);
  // Width and print colour of the selected rows through the width dialog.
  void AsignarEspesorYColor();
  // Rows shown again from the table: the index, the width, the print colour.
  void ActualizaFila(int fila);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnColumnClick(NMHDR* header, LRESULT* result);
  void OnDblClk(NMHDR* header, LRESULT* result);
  void OnContextMenu(CWnd* window, CPoint point);
  // The rows: the pen's swatch and number, its width, and a stroke as it will print.
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dibujo);
  void OnUpdateEspesorYColor(CCmdUI* cmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  void DibujaCelda(CDC& dc, int columna, const CRect& celda, short indice, bool seleccionada) const;
};

#pragma once
// CGraficaDlgEditSerie ("Propiedades de la serie"): a chart series' name, title, pen, fill, marker
// and options, and its values as rows edited in place: X-Y pairs, or one value per category.
#include <vector>

#include "OstrelaCAD/Entities/GraficaSerie.h"
#include "OstrelaCAD/Tools/ChooseColorButton.h"
#include "OstrelaCAD/Tools/StyleButton.h"
#include "OstrelaItem/ListCtrlEx.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"

class CDatosGraficos;

class CGraficaDlgEditSerie : public CDialog {
 public:
  CGraficaDlgEditSerie(CDatosGraficos* motor, PuntosSerie& puntos, const std::vector<CString>& categorias,
                       int tiposValores, int ejeCategorias, CWnd* padre);

  CString m_nombre;
  CString m_titulo;
  tagLOGDRAWPROP m_propiedades{1, 0, 255, 1};
  int m_spline = 0;
  int m_rellenar = 0;
  int m_estiloPunto = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // The name is checked before the rows become the series' points: a refused OK changes nothing.
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* mensaje) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dibujo);
  void OnAnadir();
  void OnBorrar();
  void OnDobleClic(NMHDR* header, LRESULT* result);
  void OnFinEdicion(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void LlenaValores();
  // The rows' two cell texts each.
  std::vector<std::array<CString, 2>> Filas() const;

  CDatosGraficos* m_motor;
  PuntosSerie& m_puntos;
  const std::vector<CString>& m_categorias;
  int m_tiposValores;
  int m_ejeCategorias;
  CChooseColorButton m_colorLinea, m_colorRelleno;
  CPenStyleButton m_estiloLinea;
  CFillStyleButton m_estiloRelleno;
  CComboBox m_punto;
  CImageList m_marcadores;
  CListCtrlEx m_valores;
};

namespace cad {

// The twelve marker pictures of the chart's series (16 x 16), one per marker style.
void CargaMarcadoresGrafica(CImageList& imagenes);
// Deletes a row of a list and selects the one now at its place, or the one before when it was the
// last; that row takes the selection mark and the list the focus.
void BorraFilaYSelecciona(CListCtrl& lista, int fila);
// Appends a row and makes it the selected, focused row with the selection mark; its index.
int AnadeFilaSeleccionada(CListCtrl& lista, const CString& texto);
// The editors' lists: a double click opens the cell under the mouse, and a typed text is kept.
void EditaCeldaBajoRaton(CListCtrlEx& lista);
LRESULT AceptaTextoEditado(const NMHDR* header);
// While a cell is open, Enter and Tab end it keeping the text and Esc drops it, instead of
// reaching the dialog's buttons; true when the key was taken.
bool TeclaDeEdicion(CListCtrlEx& lista, const MSG* mensaje);

}  // namespace cad

#pragma once
// CBarraColores: the colour bar of the options sheet's colour page: a grid of swatches of a
// palette, one of them chosen, and an "Otro..." button that opens the full colour dialog. A choice
// tells the parent by WM_COMMAND with the bar's id.
#include <vector>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Window.h"

class CBarraColores : public CWnd {
 public:
  // Creates the bar in rect of parent with the given number of columns.
  BOOL Crear(CWnd* parent, const CRect& rect, UINT id, int columnas, std::vector<COLORREF> paleta, COLORREF elegido);
  COLORREF DameColor() const { return m_color; }
  void AsignaColor(COLORREF color);
  // The swatch under a client point, or -1.
  int CeldaEn(CPoint punto) const;
  CRect RectanguloCelda(int indice) const;
  static constexpr int kIdOtro = 100;  // the "Otro..." button

 protected:
  void OnPaint();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnOtro();
  DECLARE_MESSAGE_MAP()

 private:
  void Elige(COLORREF color);
  int LadoCelda() const;
  CButton m_otro;
  std::vector<COLORREF> m_paleta;
  int m_columnas = 12;
  COLORREF m_color = 0;
};

#pragma once
// CXPToolBar: the flat tool bar of the property bar, drawn by itself (the toolkit's bar is taller
// than the bar's rows and shows no hot pictures of ours): buttons with their normal, hot, checked
// and disabled looks; a frame line on each side the bar style asks for and a dotted gripper; and
// the title a floating frame shows. The buttons may break into rows (set by the layout).
#include <vector>

#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/ToolBar.h"

class CXPToolBar : public CToolBar {
 public:
  // A child window of its own kind; the CBRS_* bits of style are the bar style.
  BOOL CreateEx(CWnd* parent, DWORD controlStyle = TBSTYLE_FLAT, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                CRect borders = CRect(0, 0, 0, 0), UINT id = AFX_IDW_TOOLBAR);
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR) {
    return CreateEx(parent, TBSTYLE_FLAT, style, CRect(0, 0, 0, 0), id);
  }
  DWORD GetBarStyle() const { return m_estiloBarra; }
  void SetBarStyle(DWORD estilo);

  // The text of the floating frame.
  void AsignarTitulo(const CString& titulo) { m_titulo = titulo; }
  const CString& DameTitulo() const { return m_titulo; }

  // What the frame lines and the gripper take from each side of the window: the buttons lie inside.
  CRect Margenes() const;
  // A button's rectangle in the window, rows broken where the layout broke them.
  CRect RectanguloBoton(int indice) const;
  // The button at a point of the window (separators and empty space: -1).
  int BotonEn(CPoint punto) const;
  int BotonActivo() const { return m_activo; }
  // The buttons after which a row ends.
  void AsignarSaltos(std::vector<bool> saltos);
  const std::vector<bool>& Saltos() const { return m_saltos; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint();
  void OnMouseMove(UINT flags, CPoint punto);
  void OnLButtonDown(UINT flags, CPoint punto);
  void OnLButtonUp(UINT flags, CPoint punto);
  LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  // The frame and the gripper, in window coordinates.
  void DibujarAreaNoCliente(CDC& dc, const CRect& ventana);
  void DibujarAsa(CDC& dc, const CRect& ventana);
  void DibujarBoton(CDC& dc, int indice);

 private:
  void CrearPincelesAsa();
  void CambiarActivo(int boton);

  DWORD m_estiloBarra = 0;
  CBrush m_pincelFilas;     // rows alternately set and clear: the gripper of a horizontal bar
  CBrush m_pincelColumnas;  // columns alternately set and clear: the gripper of a vertical bar
  CString m_titulo;
  std::vector<bool> m_saltos;
  int m_activo = -1;    // under the mouse
  int m_pulsado = -1;   // the mouse went down on it
};

#pragma once
// CXPToolBar: the flat tool bar of the property bar, drawn by itself (the toolkit's bar is taller
// than the bar's rows and shows no hot pictures of ours): buttons with their normal, hot, checked
// and disabled looks; a frame line on each side the bar style asks for and a dotted gripper; and
// the title a floating frame shows. The buttons may break into rows (set by the layout). A
// separator carrying a command id holds the bar's child control of that id (a list, an edit box):
// its width is the separator's picture index, and the layout keeps the control over it.
#include <vector>

#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/ToolBar.h"

class CXPToolBar : public CToolBar {
 public:
  // What the layout is doing: nothing, laying the bar out docked down, laying it out otherwise.
  enum ModoDisposicion : BYTE { kFueraDeDisposicion = 0, kDisposicionVertical = 1, kDisposicionOtra = 2 };
  // A button's style bit for a placeholder the layout left out: it takes no room and shows nothing.
  static constexpr UINT kBotonOculto = 0x1000;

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

  // The layout for the request, run in its mode: down a vertically docked bar the placeholders
  // and their controls are hidden (a list does not fit across a narrow bar); otherwise, on
  // LM_COMMIT, each control shows inside its placeholder, 1 pixel in from its edges.
  virtual CSize CalcDynamicLayout(int largo, DWORD modo);
  virtual CSize CalcFixedLayout(BOOL estirar, BOOL horizontal);
  BYTE DameModoDisposicion() const { return m_modoDisposicion; }
  // A button as the layout sees it: while one runs, a placeholder is hidden down a vertical bar
  // and shown otherwise; outside, as it was left.
  kv::ToolButton DameBoton(int indice) const;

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
  // The rows for the request by halving the widths (none asked: across in one row, down a button a
  // row, floating at its last width), plus what the frame and gripper take. LM_COMMIT keeps the
  // rows and moves each placeholder's control along with it.
  CSize Disponer(int largo, DWORD modo);

 private:
  void CrearPincelesAsa();
  void CambiarActivo(int boton);
  // The separators carrying a command: the placeholders of the bar's controls.
  std::vector<int> Marcadores() const;
  // The bar's child control over a placeholder, or null.
  CWnd* ControlDe(int indice) const;
  int AnchoBoton(const kv::ToolButton& boton) const;

  DWORD m_estiloBarra = 0;
  CBrush m_pincelFilas;     // rows alternately set and clear: the gripper of a horizontal bar
  CBrush m_pincelColumnas;  // columns alternately set and clear: the gripper of a vertical bar
  CString m_titulo;
  std::vector<bool> m_saltos;
  int m_activo = -1;    // under the mouse
  int m_pulsado = -1;   // the mouse went down on it
  BYTE m_modoDisposicion = kFueraDeDisposicion;
  int m_anchoMru = 32767;  // a floating bar's last width
};

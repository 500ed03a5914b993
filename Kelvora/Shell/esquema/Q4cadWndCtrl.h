#pragma once
// The window the project's drawing is shown and edited in: every event of the drawing area goes to
// OstrelaCAD, and OstrelaCAD's notifications become operations of the project, but only while the
// sheet shows the schema page in schema mode.
#include "Platform/Ui/ScrollView.h"

class CProntuario;

// The status indicators: rubber-band length and angle, cursor X, cursor Y.
enum : UINT {
  ID_INDICADOR_LONGITUD = 39990,
  ID_INDICADOR_X = 39991,
  ID_INDICADOR_Y = 39992,
};

class CQ4cadWndCtrl : public CScrollView {
  DECLARE_DYNCREATE(CQ4cadWndCtrl)
 public:
  // Tells OstrelaCAD its host window and sets the engine's options for the program; always 1.
  int Inicializar();

  void OnInitialUpdate() override;
  void OnDraw(CDC* dc) override;
  void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;

  int m_bInicializado = 0;

 protected:
  void OnSize(UINT tipo, int cx, int cy);
  void OnHScroll(UINT codigo, UINT posicion, CScrollBar* barra);
  void OnVScroll(UINT codigo, UINT posicion, CScrollBar* barra);
  BOOL OnSetCursor(CWnd* ventana, UINT zona, UINT mensaje);
  BOOL OnEraseBkgnd(CDC* dc);
  LRESULT WindowProc(UINT mensaje, WPARAM wParam, LPARAM lParam) override;

  LRESULT OnPrepararDC(WPARAM wParam, LPARAM lParam);
  LRESULT OnParametrosScroll(WPARAM wParam, LPARAM lParam);
  LRESULT OnDibujoModificado(WPARAM wParam, LPARAM lParam);
  LRESULT OnEntidadCreada(WPARAM wParam, LPARAM lParam);
  LRESULT OnEntidadDuplicada(WPARAM wParam, LPARAM lParam);
  LRESULT OnEntidadBorrada(WPARAM wParam, LPARAM lParam);
  LRESULT OnEntidadModificada(WPARAM wParam, LPARAM lParam);
  LRESULT OnEditarSeleccion(WPARAM wParam, LPARAM lParam);
  LRESULT OnCopiar(WPARAM wParam, LPARAM lParam);
  LRESULT OnPegar(WPARAM wParam, LPARAM lParam);
  LRESULT OnEntidadBajoCursor(WPARAM wParam, LPARAM lParam);
  LRESULT OnInicioOperacion(WPARAM wParam, LPARAM lParam);
  LRESULT OnFinOperacion(WPARAM wParam, LPARAM lParam);
  LRESULT OnOperacionCancelada(WPARAM wParam, LPARAM lParam);
  LRESULT OnMedida(WPARAM wParam, LPARAM lParam);
  LRESULT OnMedidaArea(WPARAM wParam, LPARAM lParam);
  void OnUpdateIndicadorLongitud(CCmdUI* ui);
  void OnUpdateIndicadorX(CCmdUI* ui);
  void OnUpdateIndicadorY(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()
};

// The project, when the sheet shows the schema page in schema mode; null otherwise (notifications
// then change the drawing alone).
CProntuario* ProyectoEnModoEsquema();
// The project, when the main window exists.
CProntuario* ProyectoConHoja();

// The indicators' texts from OstrelaCAD's readings: the cursor's X or Y, and the current tool's
// rubber-band length and angle in degrees ("" when the tool has none).
CString TextoCoordenadaCursor(int eje);
CString TextoLongitudAngulo(bool conUnidades);

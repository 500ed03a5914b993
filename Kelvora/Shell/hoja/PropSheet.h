#pragma once
// The main window: one property sheet with the program's pages behind an outlook bar, resizable,
// that sets the program up when it opens and drives the start-up work from a one-shot timer.
#include "Kelvora/Shell/esquema/PageEsquema.h"
#include "Kelvora/Shell/paginas/PageAbout.h"
#include "Kelvora/Shell/paginas/PageCatalogo.h"
#include "Kelvora/Shell/paginas/PageDetalle.h"
#include "Kelvora/Shell/paginas/PageGeneral.h"
#include "Kelvora/Shell/paginas/PageListado.h"
#include "Kelvora/Shell/paginas/PageVista3D.h"
#include "Platform/Ui/PropertySheet.h"

// The pages, in the order of the bar.
enum : int {
  kPaginaGeneral = 0,
  kPaginaEsquema = 1,
  kPaginaDetalle = 2,
  kPaginaVista3D = 3,
  kPaginaListado = 4,
  kPaginaCatalogo = 5,
  kPaginaAbout = 6,
};

inline constexpr UINT_PTR kTimerInicio = 123;
// Posted by the detail page with the drawing mode it asked for (wParam).
inline constexpr UINT WM_MODO_DIBUJO_PEDIDO = WM_USER + 303;
inline constexpr UINT kIdControlDocumentos = 101;

class CPropSheet : public CMFCPropertySheet {
 public:
  CPropSheet(LPCTSTR titulo, CWnd* padre, UINT paginaInicial);
  // Empties the riser configurations, the user price bases and the price list.
  ~CPropSheet() override;

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void AjustarDisposicion();

  int m_nModoDibujoPedido = 1;  // 1 schema, 2 detail
  int m_nModoDibujoActual = 1;
  int m_nModoDibujoAvisado = 0;  // the last mode posted with WM_MODO_DIBUJO_PEDIDO
  int m_bDisposicionPendiente = 1;
  int m_nAltoReservado = 0;
  int m_nMargenBoton = 0;
  CSize m_sizeMinimo;

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // Closing (the Close button, the system menu, WM_CLOSE) first asks once whether to save the
  // project's changes, whichever page is shown; a cancelled question keeps the sheet open.
  BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;
  void OnTimer(UINT_PTR id);
  void OnSize(UINT tipo, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  // The incidences window, the sheet's child, goes with it.
  void OnDestroy();
  // The loop's idle turn goes to the page shown.
  LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
  LRESULT OnModoDibujoPedido(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  CPageGeneral m_pagGeneral;
  CPageEsquema m_pagEsquema;
  CPageDetalle m_pagDetalle;
  CPageVista3D m_pagVista3D;
  CPageListado m_pagListado;
  CPageCatalogo m_pagCatalogo;
  CPageAbout m_pagAbout;
};

// Creates the program's document manager (control 101 of the sheet) by its class id; shows 2602
// with "OstrelaDocMng" and answers FALSE when it cannot.
BOOL CrearControlDocumentos(CWnd* hoja);

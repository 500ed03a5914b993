#pragma once
// COptionsPropSheet: "Configuración de la Interfaz Gráfica 2D", the options sheet of the engine.
// Its four pages only hold and edit values; the engine fills them, runs the sheet and reads them
// back after OK.
#include <memory>

#include <vector>

#include "Platform/Ui/ColorBar.h"
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/PropertySheet.h"

class COptionsPageNavigation : public CMFCPropertyPage {
 public:
  COptionsPageNavigation();
  int m_modoRueda = 1;  // index of the checked radio: 0 forward zooms out, 1 forward zooms in

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnRadioRueda();
  DECLARE_MESSAGE_MAP()

 private:
  void MuestraEtiquetas(int modo);
  kv::IconPtr m_raton;
};

class COptionsPageRefents : public CMFCPropertyPage {
 public:
  COptionsPageRefents();
  int m_referenciaFija = 0;  // kind - 900
  BOOL m_automaticas[9] = {};
  BOOL m_soloCapasCalculo = FALSE;
  int m_distancia = 10;
  BOOL m_relacionesGeometricas = FALSE;

  // The nine automatic kinds as bits 0x1 to 0x100, and back.
  DWORD TiposAutomaticos() const;
  void AsignaTiposAutomaticos(DWORD bits);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnMarcarTodo() { MarcaTodas(TRUE); }
  void OnDesmarcarTodo() { MarcaTodas(FALSE); }
  DECLARE_MESSAGE_MAP()

 private:
  void MarcaTodas(BOOL marcar);
  std::vector<HICON__> m_iconosMarcar;  // mark all, clear all
};

class COptionsPageSelection : public CMFCPropertyPage {
 public:
  COptionsPageSelection();
  int m_cursor = 0;  // 0 normal, 1 medium, 2 large

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

class COptionsPageColors : public CMFCPropertyPage {
 public:
  COptionsPageColors();
  COLORREF m_color = 0;
  CMFCColorBar& Barra() { return m_barra; }

 protected:
  BOOL OnInitDialog() override;
  void OnColorElegido() { m_color = m_barra.GetColor(); }
  DECLARE_MESSAGE_MAP()

 private:
  CMFCColorBar m_barra;
};

class COptionsPropSheet : public CMFCPropertySheet {
 public:
  enum Pagina { kNavegacion, kReferencias, kSeleccion, kColores, kNumeroPaginas };

  explicit COptionsPropSheet(CWnd* parent);

  // The page active when the sheet last closed (module-wide); the next sheet opens on it.
  static int s_paginaActiva;

  COptionsPageNavigation m_navegacion;
  COptionsPageRefents m_referencias;
  COptionsPageSelection m_seleccion;
  COptionsPageColors m_colores;

 protected:
  LRESULT OnKickIdle(WPARAM, LPARAM);
  void OnDestroy();
  DECLARE_MESSAGE_MAP()
};

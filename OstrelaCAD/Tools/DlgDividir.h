#pragma once
// CDlgDividir ("Dividir"): how the divide tool splits the selected lines, into equal parts or into
// segments of a length measured from the first or the last vertex, beside a preview of them.
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/OwnerDraw.h"

class CDatosGraficos;

class CDlgDividir : public CDialog {
 public:
  CDlgDividir(CDatosGraficos& motor, CWnd* parent);

  static constexpr int kPartesMinimas = 2, kSegmentosMinimos = 1, kMaximo = 1000;

  int m_modo = -1;  // 0 equal parts, 1 segments of a length
  int m_partes = 0;
  int m_segmentos = 0;
  double m_distancia = 0;
  int m_desde = -1;  // 0 the first vertex, 1 the last

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnModo();
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dibujo);
  DECLARE_MESSAGE_MAP()

 private:
  void ActualizarControles();

  CDatosGraficos& m_motor;
  CSpinButtonCtrl m_spinPartes, m_spinSegmentos;
};

#pragma once
// CDlgEntramado ("Definir entramado"): the drawing grid's origin, steps along its two axes, the
// angle of its first axis in degrees, and whether it shows and whether points snap to it.
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/Dialog.h"

class CDatosGraficos;

class CDlgEntramado : public CDialog {
 public:
  // With an engine, "&Designar >>" hands the values to the grid definition tool on the drawing.
  explicit CDlgEntramado(CWnd* parent, CDatosGraficos* motor = nullptr);

  double m_origenX = 0, m_origenY = 0;
  double m_pasoU = 0, m_pasoV = 0;
  double m_angulo = 0;  // degrees
  int m_imantar = 0;
  int m_visualizar = 0;

  static constexpr double kPasoMinimo = 2.220446049250313e-16;
  static constexpr double kPasoMaximo = 1.7976931348623157e308;
  static constexpr double kAnguloMaximo = 180;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnDesignar();
  DECLARE_MESSAGE_MAP()

 private:
  CDatosGraficos* m_motor;
  CFont m_fuenteAlfa;  // the angle's label in the symbol face
  kv::IconPtr m_iconoVisualizar, m_iconoImantar, m_dibujo;
};

#pragma once
// CDlgIntCoor ("Introducir coordenadas"): a point typed in Cartesian or polar form, absolute or
// relative to the tool's base point. Switching form rebuilds the fields from the stored point, so
// what is shown is always the same point.
#include "OstrelaCAD/Entities/Geometria2D.h"
#include "Platform/Ui/Dialog.h"

class CDlgIntCoor : public CDialog {
 public:
  CDlgIntCoor(CWnd* parent, const cad::PuntoMundo& punto, const cad::PuntoMundo& base, int relativas, int polares);

  // The point the typed fields give, in world units (the base's z in polar form).
  cad::PuntoMundo Punto() const;
  // Labels and fields again from the stored point, the choices as the buttons show them.
  void ActualizarEtiquetas();

  double m_x = 0, m_y = 0, m_z = 0;  // the point
  cad::PuntoMundo m_base;            // the tool's base point
  int m_relativas, m_polares;
  double m_campo1 = 0, m_campo2 = 0, m_campo3 = 0;  // as typed: X or distance, Y or angle, Z

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnForma(UINT) { ActualizarEtiquetas(); }
  DECLARE_MESSAGE_MAP()

 private:
  // The choices from the buttons only, the typed text left alone.
  void LeeEleccion();
};

class CDataExchange;

namespace cad {
inline constexpr int kDecimalesCoordenada = 4, kDecimalesAngulo = 2;
// A number exchanged as the user's locale text; infinities and NaN are refused like text that is
// no number.
void IntercambiaNumeroFinito(CDataExchange* dx, int id, double& valor, int decimales);
}  // namespace cad

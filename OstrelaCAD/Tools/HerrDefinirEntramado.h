#pragma once
// CHerrDefinirEntramado: the grid's origin (first click), direction and step (second click) picked on
// the drawing for the grid dialog, which comes back with them (or with the values it had when the
// user cancels the tool).
#include "OstrelaCAD/Tools/HerrLinea.h"

class CDlgEntramado;

class CHerrDefinirEntramado : public CHerrLinea {
 public:
  CHerrDefinirEntramado(CDatosGraficos& motor, UINT comando) : CHerrLinea(motor, kHerrDefinirEntramado, comando) {}

  // Origin, equal steps and angle from the two points, then the dialog.
  void Ejecutar() override;
  // An ending by the user (not by a tool switch) brings the dialog back.
  void Terminar(int volverAPuntero) override;
  // The dialog on the tool's values; confirmed, they become the engine's grid.
  void DialogoEntramado();
  // The values to and from the dialog (its angle in degrees).
  void TomaDeDialogo(const CDlgEntramado& dialogo);
  void PasaADialogo(CDlgEntramado& dialogo) const;

  double m_pasos[4] = {0, 0, 0, 1};   // along the first and the second axis
  double m_origen[4] = {0, 0, 0, 1};
  double m_angulo[4] = {0, 0, 0, 1};  // the first axis, radians; the rest unused
  int m_visualizar = 0;
  int m_imantar = 0;
};

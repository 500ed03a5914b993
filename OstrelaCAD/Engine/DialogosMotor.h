#pragma once
// The engine dialogs a host opens by number (sgDialogo, sgDialogoEx), and the guard that keeps an
// engine dialog in the engine's one open-dialog slot while it runs.
#include "OstrelaCAD/Engine/DatosGraficos.h"

namespace cad {

inline constexpr unsigned kDialogoPlumillas = 0;            // print pens, over the host view
inline constexpr unsigned kDialogoOpcionesImpresion = 1;    // print area options
inline constexpr unsigned kDialogoCapas = 2;                // layer manager
inline constexpr unsigned kDialogoEntramado = 3;            // drawing grid
inline constexpr unsigned kDialogoPropiedades = 4;          // entity properties of the selection
inline constexpr unsigned kDialogoSimbolos = 5;             // symbol manager
inline constexpr unsigned kDialogoOpcionesReferencia = 7;   // options sheet on its object-snap page
inline constexpr unsigned kDialogoPropiedadesEntidades = 8; // as 4
inline constexpr unsigned kDialogoEstilosAcotacion = 9;     // dimension-style management

// The dialog is the one open engine dialog while it runs, on every path out (a framework exception
// from the dialog included). A dialog that yields does not open while another engine dialog is
// open: that one gets the focus instead.
class DialogoMotorAbierto {
 public:
  DialogoMotorAbierto(CDatosGraficos& motor, CWnd& dialogo, bool cede)
      : m_motor(motor), m_anterior(motor.m_dialogoAbierto) {
    if (cede && !motor.EntraDialogo(&dialogo)) return;
    motor.m_dialogoAbierto = &dialogo;
    m_abierto = true;
  }
  ~DialogoMotorAbierto() {
    if (m_abierto) m_motor.m_dialogoAbierto = m_anterior;
  }
  DialogoMotorAbierto(const DialogoMotorAbierto&) = delete;
  DialogoMotorAbierto& operator=(const DialogoMotorAbierto&) = delete;
  bool Abierto() const { return m_abierto; }

 private:
  CDatosGraficos& m_motor;
  CWnd* m_anterior;
  bool m_abierto = false;
};

}  // namespace cad

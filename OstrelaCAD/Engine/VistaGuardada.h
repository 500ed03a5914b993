#pragma once
// What printing, previews and compositions change on the engine and on a device context, put
// back when the scope ends on every path, exceptions included.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "Platform/Gdi/DC.h"

namespace cad {

// Pictures: extents too small to fit a view to.
inline constexpr double kLadoMinimo = 2.2e-16;
bool Degenerado(const RectanguloMundo& r);
// The rectangle made square about its centre and widened on every side by `margen` sides.
RectanguloMundo Cuadrado(const RectanguloMundo& r, double margen);
// The view fitted to a target size in pixels showing `papel`; upside down, logical y grows
// downwards from 0 at the top.
void AjustaVista(CDatosGraficos& motor, CSize destino, RectanguloMundo papel, bool invertida);

// The view's total size, paper window and mapping, the background colour, the printing and
// composition flags and the measured pixels per millimetre.
class VistaGuardada {
 public:
  explicit VistaGuardada(CDatosGraficos& motor)
      : m_motor(motor), m_total(motor.m_tamanoTotal), m_papel(motor.m_papel), m_fondo(motor.m_colorFondo),
        m_imprimiendo(motor.m_imprimiendo), m_composicion(motor.m_salidaComposicion),
        m_pixelesComposicion(motor.m_pixelesPorMmComposicion), m_pixelesX(motor.m_escalaImpresion),
        m_pixelesY(motor.m_pixelesPorMmY) {}
  ~VistaGuardada() {
    m_motor.m_tamanoTotal = m_total;
    m_motor.m_papel = m_papel;
    m_motor.RecalculaMapeo();
    m_motor.AsignaColorFondo(m_fondo);  // before the flag: no repaint of the view for it
    m_motor.m_imprimiendo = m_imprimiendo;
    m_motor.m_salidaComposicion = m_composicion;
    m_motor.m_pixelesPorMmComposicion = m_pixelesComposicion;
    m_motor.m_escalaImpresion = m_pixelesX;
    m_motor.m_pixelesPorMmY = m_pixelesY;
  }
  VistaGuardada(const VistaGuardada&) = delete;
  VistaGuardada& operator=(const VistaGuardada&) = delete;

 private:
  CDatosGraficos& m_motor;
  CSize m_total;
  RectanguloMundo m_papel;
  COLORREF m_fondo;
  int m_imprimiendo, m_composicion;
  double m_pixelesComposicion, m_pixelesX, m_pixelesY;
};

// A device context's window origin and background mode.
class OrigenGuardado {
 public:
  explicit OrigenGuardado(CDC* dc) : m_dc(dc), m_origen(dc->GetWindowOrg()), m_modo(dc->GetBkMode()) {}
  ~OrigenGuardado() {
    m_dc->SetWindowOrg(m_origen);
    m_dc->SetBkMode(m_modo);
  }
  OrigenGuardado(const OrigenGuardado&) = delete;
  OrigenGuardado& operator=(const OrigenGuardado&) = delete;

 private:
  CDC* m_dc;
  CPoint m_origen;
  int m_modo;
};

}  // namespace cad

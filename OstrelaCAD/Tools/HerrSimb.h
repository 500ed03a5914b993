#pragma once
// CHerrSimb: the symbol insertion tool (12). The first click fixes the insertion point, the second
// the angle (rounded to a right angle under tool flag bit 0). In its "Intercalar" mode the preview
// lies on the nearest polyline, aligned with its segment, and one click inserts the symbol there
// and cuts the polyline so that the symbol sits between the two pieces. The symbol and the target
// polyline are kept by id, so one deleted meanwhile is never reached.
#include "OstrelaCAD/Tools/HerrDosPuntos.h"

class CSimbolo;

class CHerrSimb : public CHerrDosPuntos {
 public:
  CHerrSimb(CDatosGraficos& motor, UINT comando) : CHerrSimb(motor, kHerrSimbolo, comando) {}

  void AsignaSimbolo(const CSimbolo& simbolo, double sx, double sy);
  // The symbol set, or null when none was set or it is gone.
  CSimbolo* DameSimbolo() const;
  const double* DameEscala() const { return m_escala; }
  bool Intercalando() const { return m_intercalar; }

  // With 1 the symbol dialog first; then the symbol checked and fitted to the paper.
  int Activar(int interactivo) override;
  void OnLButtonDown(UINT flags, CPoint punto) override;
  void OnMouseMove(UINT flags, CPoint punto) override;
  void DibujarRastro(CDC& dc) override;
  void Ejecutar() override;
  void AsignarAngulo(double angulo) override { m_angulo = angulo; }
  double DameAngulo() const override { return m_angulo; }
  bool PuntoBaseSigueCursor() const override { return estado == 0 && !m_intercalar; }
  void CambiarIntercalar() override { m_intercalar = !m_intercalar; }
  // Step 1: "&Fijar rotación"; step 0: "Intercalar", checked while on.
  int AnadirOpcionesMenu(CMenu* menu, CMenu* popup) override;

  double CalcularAngulo(const cad::PuntoMundo& desde, const cad::PuntoMundo& hasta) const;

 protected:
  CHerrSimb(CDatosGraficos& motor, int tipo, UINT comando) : CHerrDosPuntos(motor, tipo, comando) {}
  // What the tool places, at a point with an angle, in the solid feedback pen.
  virtual void DibujarPrevisualizacion(CDC& dc, const cad::PuntoMundo& punto, double angulo);

  double m_angulo = 0;  // of the placement (rotate: of the turn)

 private:
  // The symbol dialog; false when cancelled or the symbol being edited was chosen.
  bool EligeSimbolo();
  // The scale halved to the view when the symbol is larger than the paper; false when it cannot be.
  bool AjustaAlPapel(const CSimbolo& simbolo);
  // P0 and P1 on the nearest polyline, the angle along its segment (intercalate mode).
  void ColocaEnLinea(const CSimbolo& simbolo);
  // The target polyline split at the insertion's axis points, the pieces filed for undo.
  void IntercalaEnLinea(CEntidad& insercion);

  DWORD m_idSimbolo = 0;
  double m_escala[4] = {1, 1, 0, 1};
  WORD m_eleccionDialogo = 0;
  bool m_intercalar = false;
  double m_anguloPrevio = 0;  // of the intercalated preview, as the last move computed it
  DWORD m_idLineaDestino = 0;
  int m_segmentoDestino = 0;
  int m_ejeA = 0, m_ejeB = 1;  // the connection points of the symbol's through axis
  int m_ejeVertical = 0;
};

#pragma once
// CHerrMover: moves the selection by the displacement between two clicked points. The base of the
// tools that transform the selection from two points (copy, scale, mirror): they share its start,
// refused without a selection, and its clicks.
#include <functional>
#include <vector>

#include "OstrelaCAD/Tools/Herr.h"

class CHerrMover : public CHerr {
 public:
  CHerrMover(CDatosGraficos& motor, int tipo, UINT comando) : CHerr(motor, tipo, comando) {}

  // Nothing selected: IDS_EDICION_SIN_SELECCION and the pointer tool.
  int Activar(int interactivo) override;
  // First click: the reference point; a second click elsewhere completes.
  void OnLButtonDown(UINT flags, CPoint punto) override;
  void OnMouseMove(UINT flags, CPoint punto) override { MoverConRastro(flags, punto); }
  void DibujarRastro(CDC& dc) override;
  void Ejecutar() override;

 protected:
  // Whether the second point is too close to the first to give the tool's geometry.
  virtual bool PuntoFinalDegenerado() const;
  // The displacement P0 - P1 (w 1).
  cad::PuntoMundo Desplazamiento() const;
  // Every free selected entity without the barring flag filed as modified and transformed by
  // cambia (a move, rotation, scale or mirror and nothing else), under the engine's operation code;
  // then the selection frame repainted.
  void TransformaSeleccion(int codigoOperacion, DWORD flagExcluida, const std::function<void(CEntidad&)>& cambia);
  // A changed copy of every selected entity that can be copied and lacks the barring flag, each
  // beside its source; the copies become the selection.
  void CopiaSeleccion(DWORD flagExcluida, const std::function<void(CEntidad&)>& cambia);
  // The end of every completion: the host told of the change, "Listo", the end message, restart.
  void Completa();
};

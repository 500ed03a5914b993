#pragma once
// CHerrCopiarPropiedades: picks, click after click, the entities that are to take the properties of
// a source entity (the first selected one when the host asked for it) and reports each pick to the
// host, which copies the properties itself.
#include "OstrelaCAD/Tools/Herr.h"

class CHerrCopiarPropiedades : public CHerr {
 public:
  CHerrCopiarPropiedades(CDatosGraficos& motor, UINT comando) : CHerr(motor, kHerrCopiarPropiedades, comando) {}

  bool MueveSeleccionConFlechas() const override { return true; }
  bool UsaReferencias() const override { return false; }
  bool UsaOrto() const override { return false; }
  bool UsaRejilla() const override { return false; }
  int Activar(int interactivo) override;
  // The entity under the click, or those inside a dragged window, picked and selected.
  void OnLButtonDown(UINT flags, CPoint punto) override;
  // Only the continuous mode and "&Terminar".
  void OnRButtonDown(UINT flags, CPoint punto) override;
  void Ejecutar() override;

  DWORD m_idOrigen = 0;
};

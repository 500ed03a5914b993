#pragma once
// CHerrEsquina: two selected lines joined in a corner on the side where the user clicks; the
// corner follows the cursor until the click.
#include "OstrelaCAD/Tools/Herr.h"

class CHerrEsquina : public CHerr {
 public:
  CHerrEsquina(CDatosGraficos& motor, UINT comando) : CHerr(motor, kHerrEsquina, comando) {}

  // Anything but two selected lines: IDS_ESQUINA_SIN_LINEAS and the pointer tool.
  int Activar(int interactivo) override;
  void OnLButtonDown(UINT flags, CPoint punto) override { CompletaEnClic(flags, punto); }
  // Lines that cannot make a corner end the tool with message 3285.
  void OnMouseMove(UINT flags, CPoint punto) override;
  void DibujarRastro(CDC& dc) override;
  void ActualizarPuntosDispositivo() override;
  void Terminar(int volverAPuntero) override;
  void Ejecutar() override;

  cad::PuntoMundo m_extremoA, m_extremoB, m_esquina;  // the moved ends and the corner

 private:
  CPoint m_extremoAVista, m_extremoBVista, m_esquinaVista;
};

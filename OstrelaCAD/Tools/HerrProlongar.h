#pragma once
// CHerrProlongar: the first of two selected lines extended until it meets the second, at the end
// nearer the cursor; the extension follows the cursor until the click.
#include "OstrelaCAD/Tools/Herr.h"

class CHerrProlongar : public CHerr {
 public:
  CHerrProlongar(CDatosGraficos& motor, UINT comando) : CHerr(motor, kHerrProlongar, comando) {}

  // Anything but two selected lines: IDS_PROLONGAR_SIN_LINEAS and the pointer tool.
  int Activar(int interactivo) override;
  void OnLButtonDown(UINT flags, CPoint punto) override { CompletaEnClic(flags, punto); }
  // Lines that cannot meet end the tool with message 3275.
  void OnMouseMove(UINT flags, CPoint punto) override;
  void DibujarRastro(CDC& dc) override;
  void Ejecutar() override;
  void ActualizarPuntosDispositivo() override;
  void Terminar(int volverAPuntero) override;

  cad::PuntoMundo m_inicio, m_fin;  // the segment the extension would add

 private:
  CPoint m_inicioVista, m_finVista;
};

#include "OstrelaCAD/Tools/HerrAreaImpresion.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/DlgOpcImp.h"

void CHerrAreaImpresion::Ejecutar() {
  double v[4];
  VentanaDePuntos(v);
  m_configuracion.ventanaIzquierda = v[0];
  m_configuracion.ventanaSuperior = v[1];
  m_configuracion.ventanaDerecha = v[2];
  m_configuracion.ventanaInferior = v[3];
  Terminar(1);
}

void CHerrAreaImpresion::Terminar(int volverAPuntero) {
  CHerrRect::Terminar(volverAPuntero);
  RepintarVista(nullptr);
  if (volverAPuntero) DialogoArea();
}

void CHerrAreaImpresion::DialogoArea() {
  CDlgOpcImp dialogo(m_motor, CWnd::FromHandle(m_motor.m_hWndFrame));
  dialogo.Asigna(m_configuracion);
  dialogo.m_areaDada = true;
  m_motor.EjecutaDialogoOpcionesImpresion(dialogo);
}

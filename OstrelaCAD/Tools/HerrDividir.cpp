/*
 * Runs the whole division inside activation. The dialog starts from the settings kept in the tool;
 * on OK they are stored back and handed to the engine, while a cancel leaves them as they were.
 */
#include "OstrelaCAD/Tools/HerrDividir.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/DlgDividir.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/MessageBox.h"

int CHerrDividir::Activar(int interactivo) {
  const int respuesta = CHerr::Activar(interactivo);
  if (respuesta == -1) return respuesta;
  CDlgDividir dialogo(m_motor, CWnd::FromHandle(m_motor.m_hWndFrame));
  dialogo.m_modo = m_porDistancia;
  dialogo.m_partes = m_partes;
  dialogo.m_segmentos = m_maximo;
  dialogo.m_distancia = m_distancia;
  dialogo.m_desde = m_desdeFinal;
  if (dialogo.DoModal() != IDOK) {
    Terminar(1);
    return respuesta;
  }
  m_porDistancia = dialogo.m_modo;
  m_partes = dialogo.m_partes;
  m_maximo = dialogo.m_segmentos;
  m_distancia = dialogo.m_distancia;
  m_desdeFinal = dialogo.m_desde;
  // A false result changes only the feedback: the tool still finishes and restarts, with the new
  // settings already kept.
  if (m_motor.DivideSeleccion(m_porDistancia, m_partes, m_maximo, m_distancia, m_desdeFinal)) {
    m_motor.RedibujaSeleccion();
    m_motor.ActualizaPaneles();
  } else {
    m_motor.MuestraMensaje(cad::IDS_DIVIDIR_NADA, MB_OK);
  }
  CHerr::Ejecutar();
  Reiniciar();
  return respuesta;
}

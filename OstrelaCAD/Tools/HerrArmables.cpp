// The state the symbol, label and parametric join tools are armed with through the exports.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/HerrEtiqueta.h"
#include "OstrelaCAD/Tools/HerrSimb.h"
#include "OstrelaCAD/Tools/HerrUnionParametrica.h"
#include "OstrelaCAD/Tools/Simbolo.h"

void CHerrSimb::AsignaSimbolo(const CSimbolo& simbolo, double sx, double sy) {
  m_idSimbolo = simbolo.m_id;
  m_escala[0] = sx, m_escala[1] = sy;
}

CSimbolo* CHerrSimb::DameSimbolo() const { return m_idSimbolo ? m_motor.BuscarSimboloPorId(m_idSimbolo) : nullptr; }

void CHerrEtiqueta::AsignaTexto(const char* texto, double altura) {
  m_altura = altura;
  m_plantilla.AsignarTexto(CString(texto));
  m_plantilla.ActualizarExtension();
}

bool CHerrUnionParametrica::AsignaIntervalos(int intervalos) {
  if (intervalos < 1) return false;
  m_intervalos = intervalos;
  return true;
}

void CHerrUnionParametrica::AsignaPuntoInicial(double x, double y) {
  m_puntoInicial = {x, y, 0, 1};
  m_puntoInicialVista = MundoAVista(m_puntoInicial);
  m_puntoInicialAsignado = true;
}

void CHerrUnionParametrica::ActualizarPuntosDispositivo() {
  CHerr::ActualizarPuntosDispositivo();
  if (m_puntoInicialAsignado) m_puntoInicialVista = MundoAVista(m_puntoInicial);
}

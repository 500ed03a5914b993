#include "OstrelaCAD/Tools/HerrConectar.h"

#include <algorithm>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/res/Strings.h"

int CHerrConectar::Activar(int interactivo) {
  const auto& seleccion = m_motor.m_seleccion;
  const auto conectables =
      std::count_if(seleccion.begin(), seleccion.end(), [](const CEntidad* e) { return e->PuedeConectarse(); });
  return conectables >= 2 ? CHerr::Activar(interactivo) : RechazaInicio(cad::IDS_CONECTAR_IMPOSIBLE, cad::IDS_CONECTAR_SIN_ENTIDADES);
}

void CHerrConectar::OnLButtonDown(UINT flags, CPoint punto) {
  CHerr::OnMouseMove(flags, punto);
  Ejecutar();
}

void CHerrConectar::Ejecutar() {
  m_motor.ConectaSeleccion(&m_puntos[0].x);
  CHerr::Ejecutar();
  Reiniciar();
}

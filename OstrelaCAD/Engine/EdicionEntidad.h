#pragma once
// The edit sequence of the single-entity edit exports: find the entity through the working-entity
// cache, file it in the open undo action as modified, keep its old area, change it, repaint the old
// and the new area, then the steps the export asks for. Never a message box.
#include <algorithm>

#include "OstrelaCAD/Engine/ExportsEntidad.h"

namespace cad {

// Steps after the repaint.
inline constexpr unsigned kTrasEdicionNada = 0;
inline constexpr unsigned kTrasEdicionAviso = 1;  // WM_USER+34
inline constexpr unsigned kTrasEdicionMarco = 2;  // the selection frame, when the entity is selected

// The answer of an export's test that lets its edit go on.
inline constexpr int kEditar = -1;

// The host learns of the edit as the steps say.
void TerminaEdicion(CDatosGraficos& motor, const CEntidad& entidad, unsigned pasos);

// Files, changes and repaints the entity. The change answers the edit's result: 0 stops the edit
// after the filing (the undo record stays) without a repaint or a message.
template <typename Cambio>
int Edita(CDatosGraficos& motor, CEntidad& entidad, unsigned pasos, Cambio&& cambio) {
  motor.ArchivaEnAccion(&entidad, CAction::kModificada);
  double antes[4];
  std::copy(entidad.m_extension, entidad.m_extension + 4, antes);
  const int resultado = cambio(entidad);
  if (!resultado) return 0;
  motor.RedibujarAreas(antes, entidad.m_extension);
  TerminaEdicion(motor, entidad, pasos);
  return resultado;
}

// The whole export: the test runs on the entity found before anything is filed and answers
// kEditar, or the export's answer without an edit.
template <typename Prueba, typename Cambio>
int EditaEntidad(DWORD id, unsigned pasos, Prueba&& prueba, Cambio&& cambio) {
  return ConEntidad<int>(id, [&](CEntidad& entidad) {
    const int respuesta = prueba(entidad);
    return respuesta != kEditar ? respuesta : Edita(*g_motor, entidad, pasos, cambio);
  });
}

template <typename Cambio>
int EditaEntidad(DWORD id, unsigned pasos, Cambio&& cambio) {
  return EditaEntidad(id, pasos, [](CEntidad&) { return kEditar; }, cambio);
}

}  // namespace cad

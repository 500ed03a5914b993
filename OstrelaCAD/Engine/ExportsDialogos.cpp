// The exports that open the engine's dialogs by number.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::g_motor;

// Drops the answer of AbreDialogo; a caller that needs it uses sgDialogoEx.
KV_EXPORT void sgDialogo(unsigned int numero) {
  cad::ExportacionSinResultado([&] {
    if (g_motor) g_motor->AbreDialogo(numero);
  });
}

// Returns what AbreDialogo answers, or 0 when there is no engine.
KV_EXPORT int sgDialogoEx(unsigned int numero) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = g_motor->AbreDialogo(numero);
  });
}

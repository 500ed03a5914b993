// Aligning, spacing and sizing the selected entities (those without E-flag 0x100) after the first.
#include "OstrelaCAD/Engine/Alineacion.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::g_motor;

namespace {

int SobreSeleccion(int (*operacion)(CDatosGraficos&, int), int codigo) {
  return cad::Exportacion(0, [&](int& resultado) {
    if (g_motor) resultado = operacion(*g_motor, codigo);
  });
}

}  // namespace

KV_EXPORT int sgAlignSelection(int codigo) { return SobreSeleccion(cad::AlinearSeleccion, codigo); }
KV_EXPORT int sgSpaceEvenlySelection(int codigo) { return SobreSeleccion(cad::EspaciarSeleccion, codigo); }
KV_EXPORT int sgMakeSameSizeSelection(int codigo) { return SobreSeleccion(cad::IgualarTamanoSeleccion, codigo); }

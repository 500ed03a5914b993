// The exports over the global flags and the configuration options.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::g_motor;

// Reads and changes the engine's configuration options and global flags by bit mask, and reads its
// drawing-change value. The engine does the work, and the exports add the frame and the test for
// an engine, without which results are 0 and changes are dropped.
KV_EXPORT int sgGetConfigOpt(DWORD bits) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = g_motor->GetConfigOpt(bits);
  });
}

KV_EXPORT int sgSetConfigOpt(DWORD bits, int activar) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = g_motor->SetConfigOpt(bits, activar);
  });
}

KV_EXPORT int sgEstadoGFlag(DWORD bits) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = g_motor->EstadoGFlag(bits) ? 1 : 0;
  });
}

KV_EXPORT void sgModificaGFlag(DWORD bits, int activar) {
  cad::ExportacionSinResultado([&] {
    if (g_motor) g_motor->ModificaGFlag(bits, activar);
  });
}

KV_EXPORT void sgInvierteGFlag(DWORD bits) {
  cad::ExportacionSinResultado([&] {
    // One answer from EstadoGFlag decides for the whole mask, so several bits passed together all
    // get the same new state and are not inverted one by one.
    if (g_motor) g_motor->ModificaGFlag(bits, g_motor->EstadoGFlag(bits) ? 0 : 1);
  });
}

KV_EXPORT unsigned long sgDameCambiosDibujo() {
  return cad::Exportacion(0ul, [&](unsigned long& result) {
    if (g_motor) result = g_motor->m_cambiosDibujo;
  });
}

// The exports over the object-snap settings.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::g_motor;

// Reads and changes the engine's snap state: the current snap and the automatic settings, which
// are a mask of types, a distance and a switch for calculation layers. Changes go through the
// engine's methods, while reads take its fields directly. Without an engine a result is 0 and a
// change is dropped.
KV_EXPORT unsigned sgModificaRefEnt(unsigned tipo) {
  return cad::ExportacionContada(0u, [&](unsigned& result) {
    if (g_motor) result = g_motor->ModificaRefEnt(tipo);
  });
}

KV_EXPORT unsigned sgEstadoRefEnt() {
  return cad::Exportacion(0u, [&](unsigned& result) {
    if (g_motor) result = unsigned(g_motor->m_refEntActual);
  });
}

KV_EXPORT void sgAlternateAutRefEntBit(unsigned bits) {
  cad::ExportacionContadaSinResultado([&] {
    if (g_motor) g_motor->AlternaBitsRefEntAutomatica(bits);
  });
}

KV_EXPORT int sgIsAutRefEntBitEnabled(unsigned bits) {
  return cad::Exportacion(0, [&](int& result) {
    // All the bits asked for must be on: with a mask of 5, asking for 4 gives 1 and asking for 6
    // gives 0.
    if (g_motor) result = (g_motor->m_tiposRefEntAutomatica & bits) == bits ? 1 : 0;
  });
}

KV_EXPORT void sgObtienePropiedadesAutRefEnt(unsigned* tipos, double* distancia, int* soloCalculo) {
  cad::ExportacionSinResultado([&] {
    if (!g_motor) return;
    // Each output may be null and is then skipped, so a caller can ask for just one of them.
    if (tipos) *tipos = g_motor->m_tiposRefEntAutomatica;
    if (distancia) *distancia = g_motor->m_radioRefEntAutomatica;
    if (soloCalculo) *soloCalculo = g_motor->m_refEntSoloCapasCalculo;
  });
}

KV_EXPORT void sgAsignaPropiedadesAutRefEnt(unsigned tipos, double distancia, int soloCalculo) {
  cad::ExportacionContadaSinResultado([&] {
    if (g_motor) g_motor->AsignaPropiedadesAutRefEnt(tipos, distancia, soloCalculo);
  });
}

// The command table's exports: run a command, whether it can run, its check mark, and the coded
// availability test over the selection.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::g_motor;

KV_EXPORT int sgExecuteCommand(const unsigned& id) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = g_motor->EjecutaComando(id);
  });
}

KV_EXPORT int sgCanExecuteCommand(const unsigned& id) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = g_motor->PuedeEjecutarComando(id);
  });
}

KV_EXPORT int sgIsCommandChecked(const unsigned& id) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = g_motor->EstaComandoMarcado(id);
  });
}

KV_EXPORT int sgPuedeAplicarFuncionASeleccion(unsigned codigo) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = g_motor->PuedeAplicarFuncionASeleccion(codigo);
  });
}

/*
 * Counts the counting exports in progress and runs the application's idle work when the last of
 * them ends.
 */
#include "OstrelaCAD/Engine/ExportFrame.h"

#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/res/Resources.h"

namespace cad {

std::atomic<LONG> g_nAnidamientoExportaciones{0};

kv::Module& CreaModuloCad() {
  static kv::Module module("OstrelaCAD", BuiltinResources());
  return module;
}

void FinExportacion() {
  if (--g_nAnidamientoExportaciones == 0) CadApp().OnIdle(1);
}

}  // namespace cad

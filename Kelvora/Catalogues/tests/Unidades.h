#pragma once
// What the program's tests share: their fixtures and the shipped unit files, read once per program.
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Core/String.h"

inline CString Fixture(const char* name) { return CString(KV_TEST_DATA_DIR "/") + name; }

inline void LeeUnidadesEnviadas() {
  static const bool leidas = [] {
    cuArchivoUnidadesXML(KV_DATA_DIR "/Unidades.xml");
    cuInicializaUnidades(KV_DATA_DIR "/Convert.xml");
    return true;
  }();
  (void)leidas;
}

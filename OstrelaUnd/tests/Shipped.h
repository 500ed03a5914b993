#pragma once
// The shipped units files, read once through the exports for the whole test program.
#include "OstrelaUnd/OstrelaUnd.h"

inline void InitShipped() {
  static const bool done = [] {
    cuArchivoUnidadesXML(KV_DATA_DIR "/Unidades.xml");
    cuInicializaUnidades(KV_DATA_DIR "/Convert.xml");
    return true;
  }();
  (void)done;
}

// File import and export exports, and the clipboard's: each finds the engine and runs the
// engine's entry point inside the export frame, so a file or archive error answers 0.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/Intercambio.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Ui/SelectExportFile.h"

using cad::g_motor;

namespace {

// An export on a path that needs the engine and a path.
template <typename Body>
int ConRuta(const char* ruta, Body&& body) {
  return cad::Exportacion<int>(0, [&](int& r) {
    if (g_motor && ruta) r = body(*g_motor, CString(ruta));
  });
}

// The version is an export type of the dialogs; a DWG type asks the same version in DXF, any
// other value none.
int TipoDXF(int version) {
  if (version >= kv::kTipoPrimerDWG && version <= kv::kTipoUltimoDWG)
    return version + kv::kTipoPrimerDXF - kv::kTipoPrimerDWG;
  return version >= kv::kTipoPrimerDXF && version <= kv::kTipoUltimoDXF ? version : CDatosGraficos::kSinVersion;
}

}  // namespace

KV_EXPORT_CPP int sgImportaFichero() { return sgImportaFichero(cad::kImportaTodo); }

KV_EXPORT_CPP int sgImportaFichero(const DWORD& opciones) {
  return cad::Exportacion<int>(0, [&](int& r) {
    if (g_motor) r = g_motor->ImportarFichero(opciones);
  });
}

KV_EXPORT_CPP int sgExportaFichero() { return sgExportaFichero(cad::kExportaTodo); }

KV_EXPORT_CPP int sgExportaFichero(const DWORD& tipos) {
  return cad::Exportacion<int>(0, [&](int& r) {
    if (g_motor) r = g_motor->ExportarFichero(tipos);
  });
}

KV_EXPORT_CPP int sgExportaFicheroCapas(const std::vector<DWORD>& capas, const char* ruta, const DWORD& tipos, int,
                                        int) {
  return ConRuta(ruta, [&](CDatosGraficos& m, const CString& r) { return m.ExportarFicheroCapas(capas, r, tipos); });
}

KV_EXPORT int sgImportaDXF(const char* ruta) {
  return ConRuta(ruta, [](CDatosGraficos& m, const CString& r) { return m.ImportarDXF(r); });
}

KV_EXPORT_CPP int sgImportaDXFEnCapa(const char* ruta, DWORD capa, int progreso) {
  return ConRuta(ruta, [&](CDatosGraficos& m, const CString& r) { return m.ImportarDXFEnCapa(r, capa, progreso); });
}

KV_EXPORT_CPP int sgImportaDXFEnCapa(const char* ruta, DWORD capa, std::vector<DWORD>& /*ids*/, int progreso) {
  return sgImportaDXFEnCapa(ruta, capa, progreso);
}

KV_EXPORT int sgExportaDXF(const char* ruta, int version) {
  return ConRuta(ruta, [&](CDatosGraficos& m, const CString& r) { return m.ExportarDXF(r, TipoDXF(version), true); });
}

// DWG has no writer on this system.
KV_EXPORT int sgExportaDWG(const char* ruta, int /*version*/) {
  return ConRuta(ruta, [&](CDatosGraficos& m, const CString& r) { return m.ExportarDXF(r, kv::kTipoPrimerDWG, true); });
}

KV_EXPORT int sgImportaFicheroOstrela(const char* ruta, int cargar) {
  return ConRuta(ruta, [&](CDatosGraficos& m, const CString& r) { return m.ImportarFicheroOstrela(r, cargar); });
}

KV_EXPORT int sgImportaFicheroOstrelaEnCapa(const char* ruta, DWORD& capa, DWORD& /*noLeido*/) {
  return ConRuta(ruta, [&](CDatosGraficos& m, const CString& r) { return m.ImportarFicheroOstrelaEnCapa(r, capa); });
}

KV_EXPORT int sgImportaEAC(const char* ruta) {
  return ConRuta(ruta, [](CDatosGraficos& m, const CString& r) { return m.ImportarEAC(r); });
}

KV_EXPORT int sgExportaWMF(const char* ruta) {
  return ConRuta(ruta, [](CDatosGraficos& m, const CString& r) { return m.ExportarWMF(r); });
}

KV_EXPORT int sgExportaEMF(const char* ruta) {
  return ConRuta(ruta, [](CDatosGraficos& m, const CString& r) { return m.ExportarEMF(r); });
}

KV_EXPORT int sgExportaSVG(const char* ruta) {
  return ConRuta(ruta, [](CDatosGraficos& m, const CString& r) { return m.ExportarSVG(r); });
}

KV_EXPORT void sgCortar() {
  cad::ExportacionSinResultado([] {
    if (g_motor) g_motor->Cortar();
  });
}

KV_EXPORT void sgCopiar() {
  cad::ExportacionSinResultado([] {
    if (g_motor) g_motor->Copiar();
  });
}

KV_EXPORT void sgPegar() {
  cad::ExportacionSinResultado([] {
    if (g_motor) g_motor->Pegar();
  });
}

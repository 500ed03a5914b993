// The exports that arm a tool instead of creating at once: the symbol tool with a symbol and its
// scale, the label tool with a text and a height, the schema tool with a schema file (each then
// current, started with argument 0 so they keep what was set), and the curve, intervals and start
// point of the parametric join.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/HerrEsquema.h"
#include "OstrelaCAD/Tools/HerrEtiqueta.h"
#include "OstrelaCAD/Tools/HerrSimb.h"
#include "OstrelaCAD/Tools/HerrUnionParametrica.h"

using cad::g_motor;

namespace {

constexpr int kInicioArmado = 0;  // start argument: the tool keeps what the export set

// The engine's first tool of the number as its own class, or null.
template <typename Herramienta>
Herramienta* BuscaHerramienta(int id) {
  return g_motor ? dynamic_cast<Herramienta*>(g_motor->BuscaHerramienta(id)) : nullptr;
}

void ArmaSimbolo(const char* nombre, double sx, double sy) {
  cad::ExportacionSinResultado([&] {
    auto* herr = BuscaHerramienta<CHerrSimb>(kHerrSimbolo);
    const CSimbolo* simbolo = herr && nombre ? g_motor->BuscarSimbolo(nombre) : nullptr;
    if (!simbolo) return;
    herr->AsignaSimbolo(*simbolo, sx, sy);
    g_motor->CuentaUsoHerramienta(kHerrSimbolo);
    g_motor->SeleccionaHerramienta(kHerrSimbolo, kInicioArmado, 1);
  });
}

template <typename Asigna>
void ArmaUnionParametrica(Asigna&& asigna) {
  cad::ExportacionSinResultado([&] {
    if (auto* herr = BuscaHerramienta<CHerrUnionParametrica>(kHerrUnionParametrica)) asigna(*herr);
  });
}

}  // namespace

KV_EXPORT_CPP void sgSimbolo(const char* nombre, double escala) { ArmaSimbolo(nombre, escala, escala); }

KV_EXPORT void sgActivarHerramientaInsertarSimbolo(const char* nombre, double sx, double sy) {
  ArmaSimbolo(nombre, sx, sy);
}

KV_EXPORT_CPP void sgEtiqueta(const char* texto, double altura) {
  cad::ExportacionSinResultado([&] {
    auto* herr = BuscaHerramienta<CHerrEtiqueta>(kHerrEtiqueta);
    if (!herr) return;
    herr->AsignaTexto(texto, altura);
    g_motor->SeleccionaHerramienta(kHerrEtiqueta, kInicioArmado, 1);
  });
}

KV_EXPORT int sgActivarHerramientaInsertarEsquema(const char* ruta, const DWORD& opciones,
                                                  const tagLOGFORMDIBU* formato) {
  return cad::Exportacion<int>(0, [&](int& resultado) {
    auto* herr = BuscaHerramienta<CHerrEsquema>(kHerrEsquema);
    if (!herr || !herr->CargarEsquema(ruta ? ruta : "", opciones, formato)) return;
    g_motor->SeleccionaHerramienta(kHerrEsquema, kInicioArmado, 1);
    resultado = 1;
  });
}

KV_EXPORT void sgAsignaFuncionUnionParametrica(FuncionUnionParametrica funcion) {
  ArmaUnionParametrica([&](CHerrUnionParametrica& herr) { herr.AsignaFuncion(funcion); });
}

KV_EXPORT void sgAsignaPtoInicialUnionParametrica(double x, double y) {
  ArmaUnionParametrica([&](CHerrUnionParametrica& herr) { herr.AsignaPuntoInicial(x, y); });
}

KV_EXPORT void sgAsignaIntervalosUnionParametrica(int intervalos) {
  ArmaUnionParametrica([&](CHerrUnionParametrica& herr) { herr.AsignaIntervalos(intervalos); });
}

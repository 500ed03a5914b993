// The connector exports: creating a connector between two entities, and reading and changing the
// connection points and the shape it uses.
#include <algorithm>
#include <memory>

#include "OstrelaCAD/Engine/Action.h"
#include "OstrelaCAD/Engine/Creacion.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Enlace.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::g_motor;

namespace {

// An answer about the connector of an id (through the working-entity cache); the default when the
// id names no entity or another kind.
template <typename R, typename Body>
R ConEnlace(DWORD id, R porDefecto, Body&& body) {
  return cad::Exportacion(porDefecto, [&](R& resultado) {
    if (!g_motor) return;
    if (auto* enlace = dynamic_cast<CEnlace*>(g_motor->BuscaEntidadTrabajo(id))) resultado = body(*enlace);
  });
}

// An edit of a connector: filed in the open action, and its old and new areas repainted when done.
template <typename Body>
int EditaEnlace(DWORD id, Body&& body) {
  return ConEnlace(id, 0, [&](CEnlace& enlace) {
    g_motor->ArchivaEnAccion(&enlace, CAction::kModificada);
    double antes[4];
    std::copy(enlace.m_extension, enlace.m_extension + 4, antes);
    if (!body(enlace)) return 0;
    g_motor->RedibujarAreas(antes, enlace.m_extension);
    return 1;
  });
}

}  // namespace

KV_EXPORT DWORD sgEnlace(const DWORD& origen, const DWORD& destino, const int& primerPunto, const int& /*reservado*/,
                         const DWORD& datoHerramienta) {
  return cad::Exportacion(DWORD(0), [&](DWORD& resultado) {
    if (!g_motor) return;
    CEntidad* a = g_motor->BuscaEntidadTrabajo(origen);
    CEntidad* b = g_motor->BuscaEntidadTrabajo(destino);
    if (!a || !b) return;
    auto enlace = std::make_unique<CEnlace>(*a, *b, primerPunto);
    enlace->AsignaDatoAuxiliar(int(datoHerramienta));
    cad::AnadeEntidadCreada(*g_motor, std::move(enlace), resultado);
  });
}

KV_EXPORT int sgSetConexionEnlace(DWORD enlace, DWORD entidad, int indice) {
  return EditaEnlace(enlace, [&](CEnlace& e) { return e.AsignarConexion(entidad, indice); });
}

KV_EXPORT int sgGetConexionEnlace(DWORD enlace, DWORD entidad, int* indice) {
  return ConEnlace(enlace, 0, [&](const CEnlace& e) {
    int valor = 0;
    if (!indice || !e.DameConexion(entidad, valor)) return 0;
    *indice = valor;
    return 1;
  });
}

KV_EXPORT int sgSetFormaEnlace(DWORD enlace, const int& forma) {
  return EditaEnlace(enlace, [&](CEnlace& e) { return e.AsignarForma(forma); });
}

KV_EXPORT int sgGetFormaEnlace(DWORD enlace) {
  return ConEnlace(enlace, -1, [](const CEnlace& e) { return e.DameForma(); });
}

KV_EXPORT int sgEsEnlace(DWORD id) {
  return ConEnlace(id, 0, [](const CEnlace&) { return 1; });
}

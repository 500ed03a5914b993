// The layer exports: creation, deletion, C-flags, the current layer, walks, names, draw
// properties, order, the selection-or-current values, extents and the entities of a layer.
#include <algorithm>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/TextoBuffer.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::g_motor;

namespace {

// Null both without an engine and for an unknown id. A layer that was found therefore proves
// g_motor is set, and the bodies run by ConCapa use it untested.
CCapa* Capa(DWORD id) { return g_motor ? g_motor->BuscarCapa(id) : nullptr; }

// A layer id answer of an export: body(layer) for a layer that exists, else 0.
template <typename Body>
int ConCapa(DWORD id, Body&& body) {
  return cad::Exportacion(0, [&](int& result) {
    if (CCapa* capa = Capa(id)) result = body(*capa);
  });
}

int CreaCapa(const char* nombre, DWORD flags, const tagLOGDRAWPROP* props) {
  // A null name is refused here; null properties are not, and go on to NuevaCapa as they are. The
  // answer is the new layer's id, or 0 when none was made.
  if (!g_motor || !nombre) return 0;
  CCapa* capa = g_motor->NuevaCapa(nombre, flags, props);
  return capa ? int(capa->m_id) : 0;
}

using ListaCapas = std::vector<std::unique_ptr<CCapa>>;

// Uses g_motor without a test, so the caller checks it first. An unknown id gives the end
// iterator, which must be ruled out before it is dereferenced or advanced.
ListaCapas::iterator PosicionCapa(DWORD id) {
  return std::find_if(g_motor->m_capas.begin(), g_motor->m_capas.end(), [id](const auto& c) { return c->m_id == id; });
}

}  // namespace

KV_EXPORT int sgNuevaCapa(const char* nombre, DWORD flags, const tagLOGENT* propiedades) {
  return cad::ExportacionContada(0, [&](int& result) {
    if (!propiedades) {
      result = CreaCapa(nombre, flags, nullptr);
      return;
    }
    // The record's packed codes, as older records keep them.
    const tagLOGDRAWPROP props{cad::ColorAntiguo(propiedades->colorLinea), cad::EstiloAntiguo(propiedades->estiloLinea),
                               cad::ColorAntiguo(propiedades->colorRelleno), cad::EstiloAntiguo(propiedades->estiloRelleno)};
    result = CreaCapa(nombre, flags, &props);
  });
}

KV_EXPORT int sgNuevaCapaEx(const char* nombre, DWORD flags, short colorLinea, short estiloLinea, short colorRelleno,
                            short estiloRelleno) {
  return cad::ExportacionContada(0, [&](int& result) {
    // Only -1 asks for the default, which is 7 for the colours and 0 for the styles; other
    // negative values pass through. Passing 3, -1, -1, 2 gives 3, 0, 7, 2.
    auto valor = [](short v, short porDefecto) -> short { return v == -1 ? porDefecto : v; };
    const tagLOGDRAWPROP props{valor(colorLinea, 7), valor(estiloLinea, 0), valor(colorRelleno, 7),
                               valor(estiloRelleno, 0)};
    result = CreaCapa(nombre, flags, &props);
  });
}

KV_EXPORT int sgBorraCapa(DWORD id, int borrarCapa) {
  return cad::ExportacionContada(1, [&](int& result) {
    // The starting answer of 1 is replaced as soon as the body runs, so a missing engine answers
    // 0.
    result = 0;
    if (g_motor) result = g_motor->BorraCapa(id, borrarCapa);
  });
}

// The second parameter is accepted but has no effect.
KV_EXPORT int sgLimpiarCapa(DWORD id, int) {
  return cad::ExportacionContada(1, [&](int& result) {
    result = 0;
    if (g_motor) result = g_motor->LimpiarCapa(id);
  });
}

KV_EXPORT int sgModificaCFlag(DWORD id, DWORD bits, int activar) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = g_motor->ModificaCFlag(id, bits, activar);
  });
}

KV_EXPORT int sgEstadoCFlag(DWORD id, DWORD bits) {
  // All the bits asked for must be set, not just one of them; a zero mask gives 1 for a layer that
  // exists.
  return ConCapa(id, [&](CCapa& c) { return (c.m_flags & bits) == bits ? 1 : 0; });
}

KV_EXPORT DWORD sgDameCFlag(DWORD id) {
  return cad::Exportacion(DWORD(0), [&](DWORD& result) {
    // A layer with no flags and a layer that does not exist both answer 0; sgExisteCapa tells them
    // apart.
    if (CCapa* capa = Capa(id)) result = capa->m_flags;
  });
}

KV_EXPORT int sgAsignaCFlag(DWORD id, DWORD flags) {
  return ConCapa(id, [&](CCapa& c) {
    // Replaces the whole word, so any bit absent from the argument is cleared. sgModificaCFlag is
    // the one that changes chosen bits, and it goes through the engine, while this writes the
    // layer directly.
    c.m_flags = flags;
    return 1;
  });
}

KV_EXPORT DWORD sgAsignaCapaActual(DWORD id) {
  return cad::Exportacion(DWORD(0), [&](DWORD& result) {
    if (!g_motor) return;
    // Read before the change, so the answer is the previous layer and the host can restore it by
    // passing that id back. An unknown id changes nothing and still answers the current layer.
    result = g_motor->m_capaActual ? g_motor->m_capaActual->m_id : 0;
    if (CCapa* capa = Capa(id)) {
      // The engine selects by name, so this counts on layer names being unique; sgCambiaNombreCapa
      // keeps them so when renaming.
      g_motor->AsignaCapaActualPorNombre(capa->m_nombre);
      g_motor->RefrescaPanelHerramientas();
    }
  });
}

KV_EXPORT DWORD sgDameCapaActual() {
  return cad::Exportacion(DWORD(0), [](DWORD& result) {
    if (g_motor && g_motor->m_capaActual) result = g_motor->m_capaActual->m_id;
  });
}

KV_EXPORT DWORD sgDamePrimeraCapa() {
  return cad::Exportacion(DWORD(0), [](DWORD& result) {
    if (g_motor && !g_motor->m_capas.empty()) result = g_motor->m_capas.front()->m_id;
  });
}

KV_EXPORT DWORD sgDameSiguienteCapa(DWORD id) {
  return cad::Exportacion(DWORD(0), [&](DWORD& result) {
    if (!g_motor) return;
    auto it = PosicionCapa(id);
    // The end is tested first because stepping past it is not allowed. The last layer and an
    // unknown id both answer 0.
    if (it != g_motor->m_capas.end() && it + 1 != g_motor->m_capas.end()) result = (*(it + 1))->m_id;
  });
}

KV_EXPORT int sgDameNombreCapa(DWORD id, char* texto, int longitud) {
  return ConCapa(id, [&](CCapa& c) {
    cad::CopiaTextoBuffer(texto, longitud, c.m_nombre);
    return 1;
  });
}

KV_EXPORT DWORD sgDameIdenCapa(const char* nombre) {
  return cad::Exportacion(DWORD(0), [&](DWORD& result) {
    if (!g_motor || !nombre) return;
    if (CCapa* capa = g_motor->BuscaCapaPorNombre(nombre)) result = capa->m_id;
  });
}

KV_EXPORT_CPP int sgExisteCapa(const char* nombre) {
  return cad::Exportacion(0, [&](int& result) {
    result = g_motor && nombre && g_motor->BuscaCapaPorNombre(nombre) ? 1 : 0;
  });
}

KV_EXPORT_CPP int sgExisteCapa(DWORD id) {
  return cad::Exportacion(0, [&](int& result) { result = Capa(id) ? 1 : 0; });
}

KV_EXPORT int sgSetLayerDrawProperties(DWORD id, short colorLinea, short estiloLinea, short colorRelleno,
                                       short estiloRelleno) {
  return ConCapa(id, [&](CCapa& c) {
    // Each value is taken on its own, so the host can change one and pass -1 for the others. In
    // sgNuevaCapaEx, by contrast, -1 stands for the default.
    auto asigna = [](short& campo, short valor) {
      if (valor >= 0) campo = valor;  // a value with its top bit set keeps the layer's
    };
    asigna(c.m_props.colorLinea, colorLinea);
    asigna(c.m_props.estiloLinea, estiloLinea);
    asigna(c.m_props.colorRelleno, colorRelleno);
    asigna(c.m_props.estiloRelleno, estiloRelleno);
    return 1;
  });
}

KV_EXPORT int sgGetLayerDrawProperties(DWORD id, short* colorLinea, short* estiloLinea, short* colorRelleno,
                                       short* estiloRelleno) {
  return ConCapa(id, [&](CCapa& c) {
    // Null pointers are skipped, so the host can ask for a single property.
    if (colorLinea) *colorLinea = c.m_props.colorLinea;
    if (estiloLinea) *estiloLinea = c.m_props.estiloLinea;
    if (colorRelleno) *colorRelleno = c.m_props.colorRelleno;
    if (estiloRelleno) *estiloRelleno = c.m_props.estiloRelleno;
    return 1;
  });
}

KV_EXPORT int sgCambiaNombreCapa(DWORD id, const char* nombre) {
  return ConCapa(id, [&](CCapa& c) {
    if (!nombre) return 0;
    CCapa* otra = g_motor->BuscaCapaPorNombre(nombre);
    // Finding the layer itself under the name is no conflict, so renaming a layer to its present
    // name answers 1. Only a different layer with that name blocks the change.
    if (otra && otra != &c) return 0;
    c.m_nombre = nombre;
    return 1;
  });
}

KV_EXPORT int sgMoverCapaAlInicio(DWORD id) {
  return cad::Exportacion(0, [&](int& result) {
    if (!g_motor) return;
    auto it = PosicionCapa(id);
    // An unknown layer and one that is already first both answer 0, and the order stays as it was.
    if (it == g_motor->m_capas.end() || it == g_motor->m_capas.begin()) return;
    // Moves one layer to the front and shifts those before it by one, keeping their order: A B C D
    // with C chosen becomes C A B D. Only the owning pointers move, so the address of each layer,
    // and with it m_capaActual, stays valid.
    std::rotate(g_motor->m_capas.begin(), it, it + 1);
    result = 1;
  });
}

KV_EXPORT int sgMoverCapaAlFinal(DWORD id) {
  return cad::Exportacion(0, [&](int& result) {
    if (!g_motor) return;
    auto it = PosicionCapa(id);
    if (it == g_motor->m_capas.end() || it + 1 == g_motor->m_capas.end()) return;
    // The mirror of the move to the front: A B C D with B chosen becomes A C D B.
    std::rotate(it, it + 1, g_motor->m_capas.end());
    result = 1;
  });
}

KV_EXPORT int sgMoverCapaArriba(DWORD id) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = g_motor->MueveCapaArriba(id);
  });
}

KV_EXPORT int sgMoverCapaAbajo(DWORD id) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = g_motor->MueveCapaAbajo(id);
  });
}

namespace {
// Answers for both the move to the start and the single step up, as each needs a layer ahead of
// this one.
int PuedeSubir(DWORD id) {
  return cad::Exportacion(0, [&](int& result) {
    if (!g_motor) return;
    auto it = PosicionCapa(id);
    result = it != g_motor->m_capas.end() && it != g_motor->m_capas.begin() ? 1 : 0;
  });
}
// The counterpart for the end and the single step down: some layer must follow this one.
int PuedeBajar(DWORD id) {
  return cad::Exportacion(0, [&](int& result) {
    if (!g_motor) return;
    auto it = PosicionCapa(id);
    result = it != g_motor->m_capas.end() && it + 1 != g_motor->m_capas.end() ? 1 : 0;
  });
}
}  // namespace

KV_EXPORT int sgPuedeMoverCapaAlInicio(DWORD id) { return PuedeSubir(id); }
KV_EXPORT int sgPuedeMoverCapaArriba(DWORD id) { return PuedeSubir(id); }
KV_EXPORT int sgPuedeMoverCapaAlFinal(DWORD id) { return PuedeBajar(id); }
KV_EXPORT int sgPuedeMoverCapaAbajo(DWORD id) { return PuedeBajar(id); }

KV_EXPORT DWORD sgGetLayerOfSelectionOrCurrent() {
  return cad::Exportacion(DWORD(0), [](DWORD& result) {
    if (!g_motor) return;
    // A selection takes precedence: while there is one, the current layer is not consulted,
    // whatever DameCapaSeleccion answers.
    if (!g_motor->m_seleccion.empty()) result = g_motor->DameCapaSeleccion();
    else if (g_motor->m_capaActual) result = g_motor->m_capaActual->m_id;
  });
}

namespace {
// The member pointer picks the field, so the four getters share one engine test. The values come
// from the record the engine keeps, not from a look at the selected entities.
short PropiedadSeleccionOActual(short tagLOGDRAWPROP::*campo) {
  return cad::Exportacion(short(0), [&](short& result) {
    if (g_motor) result = g_motor->m_propiedadesSeleccionOActual.*campo;
  });
}
// The mask tells the engine which property the value is for: 1 line colour, 2 line style, 4 fill
// colour, 8 fill style. The answer is 1 even when there is no engine to change.
int CambiaPropiedad(short valor, int mascara) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) g_motor->CambiaPropiedadDibujo(valor, mascara);
    result = 1;
  });
}
}  // namespace

KV_EXPORT short sgGetPenColorOfSelectionOrCurrent() { return PropiedadSeleccionOActual(&tagLOGDRAWPROP::colorLinea); }
KV_EXPORT short sgGetPenStyleOfSelectionOrCurrent() { return PropiedadSeleccionOActual(&tagLOGDRAWPROP::estiloLinea); }
KV_EXPORT short sgGetFillColorOfSelectionOrCurrent() {
  return PropiedadSeleccionOActual(&tagLOGDRAWPROP::colorRelleno);
}
KV_EXPORT short sgGetFillStyleOfSelectionOrCurrent() {
  return PropiedadSeleccionOActual(&tagLOGDRAWPROP::estiloRelleno);
}

KV_EXPORT int sgChangeLayerOfSelectionOrCurrent(const DWORD& id) {
  // An unknown layer answers 0 without touching the selection.
  return ConCapa(id, [](CCapa& c) { return g_motor->CambiaCapaSeleccion(&c); });
}

KV_EXPORT int sgChangePenColorOfSelectionOrCurrent(const short& valor) { return CambiaPropiedad(valor, 1); }
KV_EXPORT int sgChangePenStyleOfSelectionOrCurrent(const short& valor) { return CambiaPropiedad(valor, 2); }
KV_EXPORT int sgChangeFillColorOfSelectionOrCurrent(const short& valor) { return CambiaPropiedad(valor, 4); }
KV_EXPORT int sgChangeFillStyleOfSelectionOrCurrent(const short& valor) { return CambiaPropiedad(valor, 8); }

KV_EXPORT_CPP int sgObtenerCapas(std::vector<DWORD>& ids) {
  return cad::Exportacion(0, [&](int&) {
    if (!g_motor) return;
    // Ids are added in layer order after whatever the vector already holds, so a caller that wants
    // only the layers passes it empty. The vector's growth tells how many there are.
    for (const auto& capa : g_motor->m_capas) ids.push_back(capa->m_id);
  });
}

KV_EXPORT_CPP int sgCalcularExtensionCapas(const std::vector<DWORD>& ids, double& xmin, double& ymax, double& xmax,
                                           double& ymin) {
  return cad::Exportacion(0, [&](int& result) {
    double caja[4];
    if (!g_motor || !g_motor->CalculaExtensionCapas(ids, caja)) return;
    // The box runs xmin, ymax, xmax, ymin, that is, the top-left corner and then the bottom-right
    // one. The references are written only on success, so after a 0 they hold what the caller put
    // there.
    xmin = caja[0], ymax = caja[1], xmax = caja[2], ymin = caja[3];
    result = 1;
  });
}

KV_EXPORT int sgDameNumeroEntidadesCapa(DWORD id) {
  return ConCapa(id, [](CCapa& c) { return int(c.m_entidades.GetCount()); });
}

KV_EXPORT DWORD sgDamePrimeraEntidadCapa(DWORD id) {
  return cad::Exportacion(DWORD(0), [&](DWORD& result) {
    CCapa* capa = Capa(id);
    // An empty layer answers 0, as does an unknown one; GetHead needs a list with something in it.
    if (capa && !capa->m_entidades.IsEmpty()) result = capa->m_entidades.GetHead()->m_id;
  });
}

KV_EXPORT DWORD sgDameSiguienteEntidadCapa(DWORD id, DWORD idEntidad) {
  return cad::Exportacion(DWORD(0), [&](DWORD& result) {
    CCapa* capa = Capa(id);
    if (!capa) return;
    CEntidad* entidad = g_motor->BuscaEntidadTrabajo(idEntidad);
    if (!entidad) return;
    // The position is searched for anew on every call, so nothing is kept between the steps of a
    // walk, but each step costs more the further along the list it is. An entity of another layer
    // is not found and answers 0.
    POSITION pos = capa->m_entidades.Find(entidad);
    if (!pos) return;
    // GetNext hands back the element at pos and moves pos on. Its result is dropped because that
    // is the entity the host already has; after the last one pos is null and the answer stays 0.
    capa->m_entidades.GetNext(pos);
    if (pos) result = capa->m_entidades.GetAt(pos)->m_id;
  });
}

KV_EXPORT int sgDameExtensionMinimaCapa(DWORD id, double* xmin, double* ymax, double* xmax, double* ymin) {
  return ConCapa(id, [&](CCapa& c) {
    double caja[4];
    // Without an extent the answer is 0 and none of the host's variables is written. Otherwise the
    // order is that of sgCalcularExtensionCapas, and null pointers are skipped.
    if (!c.DameExtension(caja)) return 0;
    if (xmin) *xmin = caja[0];
    if (ymax) *ymax = caja[1];
    if (xmax) *xmax = caja[2];
    if (ymin) *ymin = caja[3];
    return 1;
  });
}

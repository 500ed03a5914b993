// The exports on the entities inside a symbol: walking them, their flags and draw values, and the
// queries the drawing's entities answer, in the symbol's own coordinates. An entity is found by
// its symbol-local id in the first symbol of that id; neither the working entity nor the id maps
// take part, and nothing is repainted or notified.
#include "OstrelaCAD/Engine/ConsultasEntidad.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/Simbolo.h"

using cad::g_motor;

namespace {

// Null when there is no engine or nothing is found. Callers either test it or hand it on to a
// query that takes a pointer.
CEntidad* Entidad(DWORD simbolo, DWORD entidad) { return g_motor ? g_motor->EntidadDeSimbolo(simbolo, entidad) : nullptr; }

// An export answering an entity's own query; 0 for a missing symbol or entity.
template <typename Pregunta>
int Consulta(DWORD simbolo, DWORD entidad, Pregunta consulta) {
  // The answer starts at 0 and is replaced only when the entity exists, so consulta can take a
  // reference and needs no null test of its own.
  return cad::Exportacion<int>(0, [&](int& r) {
    if (CEntidad* e = Entidad(simbolo, entidad)) r = consulta(*e);
  });
}

}  // namespace

KV_EXPORT int sgDameNumeroEntidadesSimbolo(DWORD id) {
  return cad::Exportacion<int>(0, [&](int& r) {
    // A missing symbol and an empty one both answer 0, so the count alone does not tell them
    // apart.
    if (const CSimbolo* simbolo = g_motor ? g_motor->BuscarSimboloPorId(id) : nullptr) r = int(simbolo->m_entidades.size());
  });
}

// Starts a walk through the symbol: the id returned here is given to
// sgDameSiguienteEntidadSimbolo, and each answer from that to its next call.
KV_EXPORT DWORD sgDamePrimeraEntidadSimbolo(DWORD id) {
  return cad::Exportacion<DWORD>(0, [&](DWORD& r) {
    const CSimbolo* simbolo = g_motor ? g_motor->BuscarSimboloPorId(id) : nullptr;
    // The empty test must come before front(), which is undefined on an empty container. An empty
    // symbol answers 0.
    if (simbolo && !simbolo->m_entidades.empty()) r = simbolo->m_entidades.front()->m_id;
  });
}

KV_EXPORT DWORD sgDameSiguienteEntidadSimbolo(DWORD id, DWORD entidad) {
  return cad::Exportacion<DWORD>(0, [&](DWORD& r) {
    // The symbol is looked up again on each step, so no iterator is kept between calls and the
    // host holds the walk's position as an id.
    if (const CSimbolo* simbolo = g_motor ? g_motor->BuscarSimboloPorId(id) : nullptr) r = simbolo->SiguienteEntidad(entidad);
  });
}

// Nonzero activar sets the bits and zero clears them. There is no result, so a missing symbol or
// entity passes silently.
KV_EXPORT void sgModificaESFlag(DWORD id, DWORD entidad, DWORD bits, int activar) {
  cad::ExportacionSinResultado([&] {
    if (CEntidad* e = Entidad(id, entidad)) cad::ModificaFlag(*e, bits, activar);
  });
}

KV_EXPORT void sgInvierteESFlag(DWORD id, DWORD entidad, DWORD bits) {
  cad::ExportacionSinResultado([&] {
    if (CEntidad* e = Entidad(id, entidad)) cad::InvierteFlag(*e, bits);
  });
}

KV_EXPORT int sgEstadoESFlag(DWORD id, DWORD entidad, DWORD bits) {
  // The pointer is passed on even when null, unlike in the two flag changes above, so the answer
  // for a missing entity is decided in EstadoFlag. The Consulta functions below receive their
  // entity the same way, together with the host's output pointers as given.
  return cad::Exportacion<int>(0, [&](int& r) { r = cad::EstadoFlag(Entidad(id, entidad), bits); });
}

KV_EXPORT int sgDameTipoEntSimb(DWORD id, DWORD entidad, unsigned int* tipo) {
  return cad::Exportacion<int>(0, [&](int& r) { r = cad::ConsultaTipo(Entidad(id, entidad), tipo); });
}

KV_EXPORT int sgDameNombreEntSimb(DWORD id, DWORD entidad, char* nombre, int tamano) {
  return cad::Exportacion<int>(0, [&](int& r) { r = cad::ConsultaNombre(Entidad(id, entidad), nombre, tamano); });
}

KV_EXPORT int sgDameNumeroPuntosEntSimb(DWORD id, DWORD entidad) {
  return cad::Exportacion<int>(0, [&](int& r) {
    // This query takes the two ids instead of an entity pointer, so the engine is tested here.
    // Without an engine the count stays 0, which is also what the export then returns.
    int numero = 0;
    if (g_motor) cad::ConsultaNumeroPuntosEntidadSimbolo(*g_motor, id, entidad, &numero);
    r = numero;
  });
}

KV_EXPORT int sgDamePuntoEntSimb(DWORD id, DWORD entidad, int indice, double* x, double* y) {
  return cad::Exportacion<int>(0, [&](int& r) { r = cad::ConsultaPunto(Entidad(id, entidad), indice, x, y); });
}

KV_EXPORT int sgDameRotacionEntSimb(DWORD id, DWORD entidad, double* rotacion) {
  return cad::Exportacion<int>(0, [&](int& r) { r = cad::ConsultaRotacion(Entidad(id, entidad), rotacion); });
}

KV_EXPORT int sgDameEscalaEntSimb(DWORD id, DWORD entidad, double* escalaX, double* escalaY) {
  return cad::Exportacion<int>(0, [&](int& r) { r = cad::ConsultaEscala(Entidad(id, entidad), escalaX, escalaY); });
}

KV_EXPORT int sgDameRadioEntSimb(DWORD id, DWORD entidad, double* radio) {
  return cad::Exportacion<int>(0, [&](int& r) { r = cad::ConsultaRadio(Entidad(id, entidad), radio); });
}

KV_EXPORT int sgDameAnguloInicialEntSimb(DWORD id, DWORD entidad, double* angulo) {
  return cad::Exportacion<int>(0, [&](int& r) { r = cad::ConsultaAnguloInicial(Entidad(id, entidad), angulo); });
}

KV_EXPORT int sgDameAnguloFinalEntSimb(DWORD id, DWORD entidad, double* angulo) {
  return cad::Exportacion<int>(0, [&](int& r) { r = cad::ConsultaAnguloFinal(Entidad(id, entidad), angulo); });
}

// Unlike sgSetEntityDrawProperties, this neither compares the values first nor files the entity in
// the open action; it assigns and answers 1 once the entity is found.
KV_EXPORT int sgSetSymbolEntityDrawProperties(DWORD id, DWORD entidad, short colorLinea, short estiloLinea,
                                              short colorRelleno, short estiloRelleno) {
  return Consulta(id, entidad, [&](CEntidad& e) {
    e.AsignaPropiedades(&colorLinea, &estiloLinea, &colorRelleno, &estiloRelleno);  // negatives keep their value
    return 1;
  });
}

KV_EXPORT int sgGetSymbolEntityDrawProperties(DWORD id, DWORD entidad, short* colorLinea, short* estiloLinea,
                                              short* colorRelleno, short* estiloRelleno) {
  return Consulta(id, entidad, [&](CEntidad& e) {
    // Each output is optional: a null pointer skips that value, so a host can ask for the line
    // colour alone. The answer is 1 whenever the entity exists, even if all four pointers are
    // null.
    if (colorLinea) *colorLinea = e.m_props.colorLinea;
    if (estiloLinea) *estiloLinea = e.m_props.estiloLinea;
    if (colorRelleno) *colorRelleno = e.m_props.colorRelleno;
    if (estiloRelleno) *estiloRelleno = e.m_props.estiloRelleno;
    return 1;
  });
}

// The dimension-style exports: walking, creating, deleting and renaming styles, their field
// groups (EC terminators, LC dimension lines, LR extension lines, TC text) and their EA flags.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/TextoBuffer.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::g_motor;

// Brings the drawing's dimensions in line with the style table; the exports below call it after a
// style is changed, renamed or deleted. The entities are gathered into a list first, and those
// that use no dimension style pass through untouched.
void CDatosGraficos::ReasignaEstilosAcotacion() {
  std::vector<CEntidad*> entidades;
  ObtieneEntidadesDibujo(entidades);
  for (CEntidad* entidad : entidades) ReasignaEstiloAcotacion(*entidad);
}

// Looks up the id the entity holds through EstiloDeEntidad and writes back the id of the style
// found, so the entity ends with an id the table itself gave. It answers false and leaves the
// entity as it was when it uses no dimension style or the table gives none. Extents are left to
// the caller.
bool CDatosGraficos::AsignaEstiloAcotacionVigente(CEntidad& entidad) const {
  if (!entidad.UsaEstiloAcotacion()) return false;
  const CEstiloAcotacion* estilo = m_estilosAcotacion.EstiloDeEntidad(entidad.DameIdEstilo());
  if (!estilo) return false;
  entidad.AsignarEstilo(estilo->nId);
  return true;
}

void CDatosGraficos::ReasignaEstiloAcotacion(CEntidad& entidad) const {
  // The extents follow only a successful assignment, since the style's sizes and text can alter
  // the room a dimension takes.
  if (AsignaEstiloAcotacionVigente(entidad)) entidad.ActualizarExtension();
}

// Compares the id the entity holds as it stands, without asking EstiloDeEntidad which style it
// leads to. The walk ends at the first match; an empty drawing gives false.
bool CDatosGraficos::EstiloAcotacionEnUso(DWORD id) const {
  std::vector<CEntidad*> entidades;
  ObtieneEntidadesDibujo(entidades);
  for (const CEntidad* entidad : entidades)
    if (entidad->UsaEstiloAcotacion() && entidad->DameIdEstilo() == id) return true;
  return false;
}

namespace {

// Null while there is no engine, so callers test it before going through it.
CTablaEstilosAcotacion* Tabla() { return g_motor ? &g_motor->m_estilosAcotacion : nullptr; }

// Null both without an engine and for an unknown id, so one test covers the two. A non-null style
// also proves that g_motor is set, which is why the bodies below then use g_motor and Tabla()
// without testing again.
CEstiloAcotacion* Estilo(DWORD id) { return g_motor ? g_motor->m_estilosAcotacion.BuscarEstilo(id) : nullptr; }

// Lets the host pass null for a value it does not want.
template <typename T>
void Pon(T* salida, const T& valor) {
  if (salida) *salida = valor;
}

// A query of one style: body(style) for a style that exists, else 0.
template <typename Body>
int LeeEstilo(DWORD id, Body&& body) {
  return cad::Exportacion(0, [&](int& result) {
    // The body must answer nonzero if the host is to tell a style that was read from one that does
    // not exist.
    if (CEstiloAcotacion* estilo = Estilo(id)) result = body(*estilo);
  });
}

// A change of one style: body(style) for a style that exists, then the dimensions follow it.
template <typename Body>
int CambiaEstilo(DWORD id, Body&& body) {
  return cad::ExportacionContada(0, [&](int& result) {
    CEstiloAcotacion* estilo = Estilo(id);
    if (!estilo) return;
    // The fields must be written before the reassignment, because that is where the extents are
    // recomputed from them. Each call walks the whole drawing, even when the new values equal the
    // old ones.
    body(*estilo);
    g_motor->ReasignaEstilosAcotacion();
    result = 1;
  });
}

}  // namespace

KV_EXPORT DWORD sgBuscarEstiloAcotacion(const char* nombre) {
  return cad::Exportacion(DWORD(0), [&](DWORD& result) {
    // A missing engine, a null name and an unknown name all end in the answer 0.
    const CEstiloAcotacion* estilo = Tabla() && nombre ? Tabla()->BuscarEstiloPorNombre(nombre) : nullptr;
    if (estilo) result = estilo->nId;
  });
}

KV_EXPORT DWORD sgGetPrimerEstiloAcotacion() {
  return cad::Exportacion(DWORD(0), [](DWORD& result) {
    if (Tabla()) result = Tabla()->DamePrimerEstilo();
  });
}

// The host walks the table by starting at sgGetPrimerEstiloAcotacion and passing each id it
// receives back in here.
KV_EXPORT DWORD sgGetSiguienteEstiloAcotacion(DWORD id) {
  return cad::Exportacion(DWORD(0), [&](DWORD& result) {
    if (Tabla()) result = Tabla()->DameSiguienteEstilo(id);
  });
}

KV_EXPORT DWORD sgGetEstiloAcotacionActual() {
  return cad::Exportacion(DWORD(0), [](DWORD& result) {
    if (Tabla()) result = Tabla()->DameIdActual();
  });
}

KV_EXPORT DWORD sgSetEstiloAcotacionActual(DWORD id) {
  // The answer is the id passed in, whether or not a style has it; an unknown id leaves the
  // current style unchanged. sgGetEstiloAcotacionActual tells which one is in force.
  return cad::ExportacionContada(id, [&](DWORD&) {
    if (CEstiloAcotacion* estilo = Estilo(id)) Tabla()->pEstiloActual = estilo;
  });
}

KV_EXPORT DWORD sgNuevoEstiloAcotacion(DWORD modelo) {
  return cad::ExportacionContada(DWORD(0), [&](DWORD& result) {
    if (Tabla()) result = Tabla()->NuevoEstilo(modelo);
  });
}

KV_EXPORT int sgBorraEstiloAcotacion(DWORD id) {
  return cad::ExportacionContada(0, [&](int& result) {
    if (!Tabla() || !Tabla()->BorrarEstilo(id)) return;
    // Runs after the deletion, so dimensions that held the deleted id take whatever style the
    // table now gives for it.
    g_motor->ReasignaEstilosAcotacion();
    result = 1;
  });
}

KV_EXPORT int sgSetNameEstiloAcotacion(DWORD id, const char* nombre) {
  return cad::ExportacionContada(0, [&](int& result) {
    CEstiloAcotacion* estilo = Estilo(id);
    // A name that is already in the table is refused, and that includes the style's own present
    // name: renaming a style to what it is already called answers 0.
    if (!estilo || !nombre || Tabla()->BuscarEstiloPorNombre(nombre)) return;
    estilo->strNombre = nombre;
    g_motor->ReasignaEstilosAcotacion();
    result = 1;
  });
}

KV_EXPORT int sgGetNameEstiloAcotacion(DWORD id, char* texto, int longitud) {
  return LeeEstilo(id, [&](CEstiloAcotacion& e) {
    cad::CopiaTextoBuffer(texto, longitud, e.strNombre);
    return 1;
  });
}

KV_EXPORT int sgSetECEstiloAcotacion(DWORD id, DWORD extremo1, DWORD extremo2, double tamano, double angulo,
                                     const tagLOGDRAWPROP* propiedades) {
  return CambiaEstilo(id, [&](CEstiloAcotacion& e) {
    e.nExtremo1 = int(extremo1);
    e.nExtremo2 = int(extremo2);
    e.dTamanoExtremo = tamano;
    e.dAnguloExtremo = angulo;
    // A null record keeps the terminators' draw properties, while the other four values are
    // written on every call.
    if (propiedades) e.propExtremos = *propiedades;
  });
}

KV_EXPORT int sgGetECEstiloAcotacion(DWORD id, DWORD* extremo1, DWORD* extremo2, double* tamano, double* angulo,
                                     tagLOGDRAWPROP* propiedades) {
  return LeeEstilo(id, [&](CEstiloAcotacion& e) {
    // The terminator codes are kept as int and cross the interface as DWORD in both directions, so
    // a value survives the round trip: 0xFFFFFFFF is stored as -1 and read back as 0xFFFFFFFF.
    Pon(extremo1, DWORD(e.nExtremo1));
    Pon(extremo2, DWORD(e.nExtremo2));
    Pon(tamano, e.dTamanoExtremo);
    Pon(angulo, e.dAnguloExtremo);
    Pon(propiedades, e.propExtremos);
    return 1;
  });
}

KV_EXPORT int sgSetLCEstiloAcotacion(DWORD id, int suprimir1, int suprimir2, short color, short estilo) {
  // No value means "keep", so a host that changes one of the four first reads the others with
  // sgGetLCEstiloAcotacion.
  return CambiaEstilo(id, [&](CEstiloAcotacion& e) {
    e.bSuprimirLineaCota1 = suprimir1;
    e.bSuprimirLineaCota2 = suprimir2;
    e.nColorLineaCota = color;
    e.nEstiloLineaCota = estilo;
  });
}

KV_EXPORT int sgGetLCEstiloAcotacion(DWORD id, int* suprimir1, int* suprimir2, short* color, short* estilo) {
  return LeeEstilo(id, [&](CEstiloAcotacion& e) {
    Pon(suprimir1, e.bSuprimirLineaCota1);
    Pon(suprimir2, e.bSuprimirLineaCota2);
    Pon(color, e.nColorLineaCota);
    Pon(estilo, e.nEstiloLineaCota);
    return 1;
  });
}

KV_EXPORT int sgSetLREstiloAcotacion(DWORD id, int suprimir1, int suprimir2, double extension, double desfase,
                                     short color, short estilo) {
  // All six fields are replaced together, as in the LC group; the values to be kept come from
  // sgGetLREstiloAcotacion.
  return CambiaEstilo(id, [&](CEstiloAcotacion& e) {
    e.bSuprimirReferencia1 = suprimir1;
    e.bSuprimirReferencia2 = suprimir2;
    e.dExtension = extension;
    e.dDesfaseOrigen = desfase;
    e.nColorReferencia = color;
    e.nEstiloReferencia = estilo;
  });
}

KV_EXPORT int sgGetLREstiloAcotacion(DWORD id, int* suprimir1, int* suprimir2, double* extension, double* desfase,
                                     short* color, short* estilo) {
  return LeeEstilo(id, [&](CEstiloAcotacion& e) {
    Pon(suprimir1, e.bSuprimirReferencia1);
    Pon(suprimir2, e.bSuprimirReferencia2);
    Pon(extension, e.dExtension);
    Pon(desfase, e.dDesfaseOrigen);
    Pon(color, e.nColorReferencia);
    Pon(estilo, e.nEstiloReferencia);
    return 1;
  });
}

KV_EXPORT int sgSetTCEstiloAcotacion(DWORD id, const char* fuente, double altura, int decimales, double multiplicador,
                                     short color, int suprimir, DWORD posicion, const char* sufijo, int negrita,
                                     int cursiva, int subrayado, int tachado) {
  return CambiaEstilo(id, [&](CEstiloAcotacion& e) {
    // Any nonzero negrita counts as set, while the other three switches pass through BYTE, which
    // keeps their low eight bits.
    e.AsignaPropiedadesTexto(fuente, altura, decimales, multiplicador, color, suprimir, posicion, sufijo, negrita != 0,
                             BYTE(cursiva), BYTE(subrayado), BYTE(tachado));
  });
}

KV_EXPORT int sgGetTCEstiloAcotacion(DWORD id, char* fuente, int longitudFuente, double* altura, int* decimales,
                                     double* multiplicador, short* color, int* suprimir, DWORD* posicion, char* sufijo,
                                     int longitudSufijo, int* negrita, int* cursiva, int* subrayado, int* tachado) {
  return LeeEstilo(id, [&](CEstiloAcotacion& e) {
    // DamePropiedadesTexto fills references, which cannot be null, so the values land in locals
    // first and only the ones the host asked for are copied out.
    CString cara, textoSufijo;
    double a = 0, m = 0;
    int d = 0, s = 0;
    short c = 0;
    DWORD p = 0;
    BYTE n = 0, k = 0, u = 0, t = 0;
    e.DamePropiedadesTexto(cara, a, d, m, c, s, p, textoSufijo, n, k, u, t);
    cad::CopiaTextoBuffer(fuente, longitudFuente, cara);
    cad::CopiaTextoBuffer(sufijo, longitudSufijo, textoSufijo);
    Pon(altura, a);
    Pon(decimales, d);
    Pon(multiplicador, m);
    Pon(color, c);
    Pon(suprimir, s);
    Pon(posicion, p);
    // Widened to int because the host's variables are ints: writing a single byte would leave
    // their other bytes unset.
    Pon(negrita, int(n));
    Pon(cursiva, int(k));
    Pon(subrayado, int(u));
    Pon(tachado, int(t));
    return 1;
  });
}

KV_EXPORT int sgGetAlturaTextoEstiloAcotacion(DWORD id, double* altura) {
  return LeeEstilo(id, [&](CEstiloAcotacion& e) {
    // Reads the field directly, for a host that needs the height without the rest of the TC group.
    Pon(altura, e.dAlturaTexto);
    return 1;
  });
}

KV_EXPORT int sgModificaEAFlag(DWORD id, DWORD bits, int activar) {
  return cad::ExportacionContada(0, [&](int& result) {
    CEstiloAcotacion* estilo = Estilo(id);
    if (!estilo) return;
    // Bits outside the mask keep their state: with flags 0x5 and bits 0x6, setting gives 0x7 and
    // clearing gives 0x1. This does not go through CambiaEstilo, so the dimensions are not
    // reassigned here.
    if (activar) estilo->nFlagsEA |= bits;
    else estilo->nFlagsEA &= ~bits;
    result = 1;
  });
}

KV_EXPORT int sgEstadoEAFlag(DWORD id, DWORD bits) {
  // Every bit of the mask must be set: flags 0x5 with bits 0x6 leave 0x4, so the answer is 0. A
  // zero mask gives 1 for any style that exists.
  return LeeEstilo(id, [&](CEstiloAcotacion& e) { return (e.nFlagsEA & bits) == bits ? 1 : 0; });
}

// The flat interface: record setters and queries.
#include <cstdlib>

#include "OstrelaFIE/App/Entrada.h"
#include "OstrelaFIE/Fiebdc/NumerosFechas.h"
#include "OstrelaFIE/OstrelaFIE.h"

using namespace fie;

namespace {

// One static text for answers with nothing to give. Callers get a pointer that stays valid and
// must not be freed.
const char* const kVacio = "";

// Lets null from a host count as an empty text in lookups and plain assignments.
CString Cad(const char* text) { return text ? CString(text) : CString(); }

// Setters: the record of the code, created when absent, becomes current.
template <typename T>
T& Fija(Coleccion<T>& collection, const char* code) {
  // The current record is cleared first, so if Obtiene throws, no earlier record is left as the
  // current one. An existing record is kept and updated, not replaced, and the callers fill in its
  // code themselves.
  collection.actual = nullptr;
  T* record = collection.Obtiene(Cad(code)).first;
  collection.actual = record;
  return *record;
}

// Null adds nothing, while an empty text adds an empty entry. The difference matters for lists
// that are read side by side by index.
void AnadeSi(Lista& list, const char* text) {
  if (text) list.push_back(text);
}

// Null leaves the field as it was and an empty text clears it, so a host can call a setter again
// to change just some of the fields.
template <typename Texto>
void FijaSi(Texto& field, const char* text) {
  if (text) field = text;
}

CString Entero(int value) {
  CString text;
  text.Format("%i", value);
  return text;
}

// A value that is not given becomes an empty field, which stays distinct from a written zero.
CString Numero(bool with, double value, int decimals) { return with ? FormateaNumero(value, decimals) : CString(); }

// Queries: a lookup by code that makes the record found current.
template <typename T>
T* Busca(Coleccion<T>& collection, const char* code) {
  // A failed lookup leaves the current record as it was; callers that want none current after a
  // miss clear it themselves, as FIEBDC_C_Precio does.
  T* record = collection.Busca(Cad(code));
  if (record) collection.actual = record;
  return record;
}

// A walk's key as the current record's own field where that field holds it: the text then stays
// valid while the record does, whatever the collection gains or loses meanwhile.
template <typename T, typename Texto>
const char* ClaveDelPaseo(const Coleccion<T>& collection, const Campo* key, Texto T::*field) {
  // A null key is the end of the walk and is passed on as null, so the host can loop until it gets
  // one.
  if (!key) return nullptr;
  if (collection.actual && collection.actual->*field == *key) return (collection.actual->*field).GetString();
  return key->GetString();
}

// Entry i of a list counted from 0 (the ~K scopes), or from 1 (every other list); null outside.
const Campo* EntradaDesdeCero(const Lista& list, int i) {
  // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
  return i >= 0 && std::size_t(i) < list.size() ? &list[std::size_t(i)] : nullptr;
}
// With three entries, 1 gives the first and 3 the last; 0 and 4 give null.
const Campo* Item(const Lista& list, int i) { return i >= 1 ? EntradaDesdeCero(list, i - 1) : nullptr; }
const char* TextoO(const Campo* text, const char* absent) { return text ? text->GetString() : absent; }
// A missing entry and a text that does not start with a number both read as 0.
double NumeroDe(const Campo* text) { return text ? std::atof(text->GetString()) : 0.0; }

COleDateTime FechaDe(const CString& text) {
  // A text that LeeFecha does not accept still gives a date object, but with null status, so
  // callers must look at the status before using the day.
  Fecha date = LeeFecha(text);
  COleDateTime result(date.dias);
  result.SetStatus(date.EsValida() ? COleDateTime::valid : COleDateTime::null);
  return result;
}

COleDateTime FechaNula() {
  COleDateTime result;
  result.SetStatus(COleDateTime::null);
  return result;
}

template <typename T>
const char* CodigoActual(Coleccion<T>& collection) {
  // Reads whichever record the last setter, successful lookup or walk step left current, and
  // changes nothing itself.
  return collection.actual ? collection.actual->codigo.GetString() : kVacio;
}

// A measurement by its key. The reader files measurements under codes and position, so one read
// from a file is found by the position field it carried when nothing is filed under the key: the
// current measurement first (the one a walk just gave), as positions repeat under other parents.
CMedicion* BuscaPorClave(Coleccion<CMedicion>& measurements, const char* key) {
  // Three tries in order: the key it is filed under, the current record's own clave, then a scan
  // of the whole collection, which takes time in proportion to its size. Whichever record is found
  // ends up current.
  if (CMedicion* record = Busca(measurements, key)) return record;
  const CString wanted = Cad(key);
  if (measurements.actual && measurements.actual->clave == wanted) return measurements.actual;
  for (const auto& [filed, record] : measurements.Registros()) {
    if (record->clave == wanted) {
      measurements.actual = record.get();
      return record.get();
    }
  }
  return nullptr;
}

// ~M lookups: an empty key is the current measurement.
CMedicion* BuscaMedicion(const char* key) {
  CFiebdc* base = Base();
  if (!base) return nullptr;
  // An empty key with no current measurement is not refused here: it goes on to BuscaPorClave and
  // is looked up like any other key.
  if ((!key || !*key) && base->mediciones.actual) return base->mediciones.actual;
  return BuscaPorClave(base->mediciones, key);
}

}  // namespace

// Setters ----------------------------------------------------------------------------------------

int FIEBDC_V(const char* propiedad, const char* formato, const char* fecha, const char* programa, const char* cabecera,
             const char* rotulo, const char* juego) {
  FIE_ENTRADA;
  if (!Base()) return 0;
  CVersion& v = Base()->version;
  v.letra = "V";
  FijaSi(v.propiedad, propiedad);
  FijaSi(v.formato, formato);
  FijaSi(v.fecha, fecha);
  FijaSi(v.programa, programa);
  FijaSi(v.cabecera, cabecera);
  // Labels pile up while the other fields are overwritten. A host adds a second label by calling
  // again with just rotulo and null for the rest, which leaves the other fields alone.
  AnadeSi(v.rotulos, rotulo);
  FijaSi(v.juego, juego);
  return 1;
}

// The member pointer picks the field, so the setters below share one test for a missing database
// and one place that marks the record with its letter.
static int FijaVersion(CString CVersion::*field, const CString& value) {
  if (!Base()) return 0;
  Base()->version.letra = "V";
  Base()->version.*field = value;
  return 1;
}

int FIEBDC_V_Comentario(const char* text) {
  FIE_ENTRADA;
  return FijaVersion(&CVersion::comentario, Cad(text));
}

int FIEBDC_V_Tipo_Informacion(int value) {
  FIE_ENTRADA;
  return FijaVersion(&CVersion::tipoInformacion, Entero(value));
}

int FIEBDC_V_Numero_Certificacion(int value) {
  FIE_ENTRADA;
  return FijaVersion(&CVersion::numeroCertificacion, Entero(value));
}

int FIEBDC_V_Fecha_Certificacion(COleDateTime date) {
  FIE_ENTRADA;
  // A date that is not valid is refused before anything is touched, so the earlier one stays.
  if (date.GetStatus() != COleDateTime::valid) return 0;
  CString text;
  // Day, month and year with leading zeros and no separators: 5 March 2024 becomes "05032024".
  text.Format("%02i%02i%04i", date.GetDay(), date.GetMonth(), date.GetYear());
  return FijaVersion(&CVersion::fechaCertificacion, text);
}

int FIEBDC_V_Url_Base(const char* text) {
  FIE_ENTRADA;
  return FijaVersion(&CVersion::urlBase, Cad(text));
}

int FIEBDC_C(int categoria, const char* codigo, const char* unidad, const char* resumen, double precio,
             const char* fecha, const char* tipo, int decimales, int conPrecio) {
  FIE_ENTRADA;
  if (!Base()) return 0;
  CConcepto& c = Fija(Base()->conceptos, codigo);
  FijaSi(c.codigo, codigo);
  FijaSi(c.unidad, unidad);
  FijaSi(c.resumen, resumen);
  FijaSi(c.tipo, tipo);
  AnadeSi(c.fechas, fecha);
  // Every call adds a price entry, an empty one when conPrecio is 0, even for a code that already
  // exists. Calling again just to change the unit therefore lengthens the list;
  // FIEBDC_Descomposicion relies on this and removes the extra entry. Use FIEBDC_C_Precio to
  // change an entry already there.
  c.precios.push_back(Numero(conPrecio != 0, precio, decimales));
  c.categoria = categoria;
  return 1;
}

int FIEBDC_C_Precio(const char* codigo, double precio, int decimales, int i) {
  FIE_ENTRADA;
  CFiebdc* base = Base();
  if (!base) return 0;
  // Cleared so that an unknown code leaves no current concept behind, since Busca alone would keep
  // the old one.
  base->conceptos.actual = nullptr;
  CConcepto* c = Busca(base->conceptos, codigo);
  // Positions count from 1, and only entries that exist can be set: with two prices, 1 and 2 are
  // accepted while 0 and 3 return 0. The list is never lengthened here.
  if (!c || i < 1 || std::size_t(i) > c->precios.size()) return 0;
  c->precios[std::size_t(i) - 1] = FormateaNumero(precio, decimales);
  return 1;
}

int FIEBDC_D(const char* codigo, int categoria, const char* hijo, int hijoCapitulo, double factor, double rendimiento,
             int decimalesFactor, int conFactor, int decimalesRendimiento, int conRendimiento,
             const char* codigoPorcentaje) {
  FIE_ENTRADA;
  if (!Base()) return 0;
  CDescomposicion& d = Fija(Base()->descomposiciones, codigo);
  d.codigo = Cad(codigo);
  d.categoria = categoria;
  // One call passes one child, so a decomposition is built by repeating the call with the same
  // code. A factor or yield whose flag is 0 goes in as an empty text, not as zero.
  d.AnadeHijo(Cad(hijo), DWORD(hijoCapitulo), Numero(conFactor != 0, factor, decimalesFactor),
              Numero(conRendimiento != 0, rendimiento, decimalesRendimiento));
  AnadeSi(d.codigosPorcentaje, codigoPorcentaje);
  return 1;
}

int FIEBDC_T(const char* codigo, int categoria, const char* texto) {
  FIE_ENTRADA;
  if (!Base()) return 0;
  CTexto& t = Fija(Base()->textos, codigo);
  FijaSi(t.codigo, codigo);
  // A second call for the same code replaces the text; it does not add to it.
  FijaSi(t.texto, texto);
  t.categoria = categoria;
  return 1;
}

int FIEBDC_P(const char* codigo, int categoria, const char* descripcion, const char* dll) {
  FIE_ENTRADA;
  if (!Base()) return 0;
  CParametrico& p = Fija(Base()->parametricos, codigo);
  FijaSi(p.codigo, codigo);
  FijaSi(p.descripcion, descripcion);
  FijaSi(p.dll, dll);
  p.categoria = categoria;
  return 1;
}

int FIEBDC_L(const char* codigo, int categoria, const char* seccion, const char* texto) {
  FIE_ENTRADA;
  if (!Base()) return 0;
  CPliego& l = Fija(Base()->pliegos, codigo);
  l.codigo = Cad(codigo);
  // Section and text go into two separate lists, each skipped on null. Passing null for just one
  // makes the lists differ in length, and later pairs no longer share an index; an empty text
  // keeps them in step.
  AnadeSi(l.secciones, seccion);
  AnadeSi(l.textos, texto);
  l.categoria = categoria;
  return 1;
}

int FIEBDC_Q(const char* codigo, int categoria, const char* seccion, const char* parrafo, const char* abreviatura) {
  FIE_ENTRADA;
  if (!Base()) return 0;
  CPliego2& q = Fija(Base()->pliegos2, codigo);
  q.codigo = Cad(codigo);
  // The three lists are filled independently, so section, paragraph and abbreviation stay matched
  // by index only if every call gives all three or none.
  AnadeSi(q.secciones, seccion);
  AnadeSi(q.parrafos, parrafo);
  AnadeSi(q.abreviaturas, abreviatura);
  q.categoria = categoria;
  return 1;
}

int FIEBDC_J(const char* codigo, const char* texto, const char* textoRTF) {
  FIE_ENTRADA;
  if (!Base()) return 0;
  CParrafo& j = Fija(Base()->parrafos, codigo);
  // Plain and RTF text are separate fields. Either can be set in its own call by passing null for
  // the other.
  FijaSi(j.codigo, codigo);
  FijaSi(j.texto, texto);
  FijaSi(j.textoRTF, textoRTF);
  return 1;
}

int FIEBDC_W(const char* abreviatura, const char* ambito) {
  FIE_ENTRADA;
  if (!Base()) return 0;
  CAmbito& w = Base()->ambito;
  w.letra = "W";
  // There is a single scope record for the database, so repeated calls lengthen its two lists. An
  // abbreviation and its scope share an index only when both are given.
  AnadeSi(w.abreviaturas, abreviatura);
  AnadeSi(w.ambitos, ambito);
  return 1;
}

int FIEBDC_G(const char* codigo, int categoria, const char* archivo) {
  FIE_ENTRADA;
  if (!Base()) return 0;
  CGrafica& g = Fija(Base()->graficas, codigo);
  g.codigo = Cad(codigo);
  // Each call adds one file to the code's record, while the category is overwritten by the latest
  // call.
  AnadeSi(g.archivos, archivo);
  g.categoria = categoria;
  return 1;
}

int FIEBDC_A(const char* codigo, int categoria, const char* clave) {
  FIE_ENTRADA;
  if (!Base()) return 0;
  CClave& a = Fija(Base()->claves, codigo);
  a.codigo = Cad(codigo);
  AnadeSi(a.listaClaves, clave);
  a.categoria = categoria;
  return 1;
}

// Accepts the call and stores nothing; it reports success even without a database.
int FIEBDC_K2002(const char*, const char*, const char*, const char*) { return 1; }

int FIEBDC_K_AmbitosParaDecimales(int n) {
  FIE_ENTRADA;
  if (!Base()) return 0;
  CCoeficiente& k = Base()->coeficiente;
  k.letra = "K";
  // Sets the number of scopes and empties whatever the lists held, so it must come before the
  // per-scope setters, which refuse an index past the end. A negative n gives empty lists.
  for (Lista* list : k.ListasPorAmbito()) list->assign(std::size_t(n > 0 ? n : 0), CString());
  return 1;
}

static int FijaPorAmbito(Lista CCoeficiente::*list, int ambito, const CString& value) {
  if (!Base()) return 0;
  Lista& entries = Base()->coeficiente.*list;
  // Scopes count from 0, unlike the other lists: after FIEBDC_K_AmbitosParaDecimales(2), 0 and 1
  // are accepted and 2 returns 0. The list is not lengthened to fit.
  if (ambito < 0 || std::size_t(ambito) >= entries.size()) return 0;
  entries[std::size_t(ambito)] = value;
  return 1;
}

// NAME serves both as the end of the function's name and as the CCoeficiente member, so
// FIEBDC_K_DR writes the list DR. A new entry needs a member of exactly that name.
#define FIEBDC_K_POR_AMBITO(NAME)                              \
  int FIEBDC_K_##NAME(int ambito, int value) {                 \
    FIE_ENTRADA;                                               \
    return FijaPorAmbito(&CCoeficiente::NAME, ambito, Entero(value)); \
  }
FIEBDC_K_POR_AMBITO(DR) FIEBDC_K_POR_AMBITO(DP) FIEBDC_K_POR_AMBITO(DM) FIEBDC_K_POR_AMBITO(DRC)
FIEBDC_K_POR_AMBITO(DC) FIEBDC_K_POR_AMBITO(DFS) FIEBDC_K_POR_AMBITO(DRS) FIEBDC_K_POR_AMBITO(DUO)
FIEBDC_K_POR_AMBITO(DI) FIEBDC_K_POR_AMBITO(DES) FIEBDC_K_POR_AMBITO(DN) FIEBDC_K_POR_AMBITO(DD)
FIEBDC_K_POR_AMBITO(DS) FIEBDC_K_POR_AMBITO(DSP) FIEBDC_K_POR_AMBITO(DEC) FIEBDC_K_POR_AMBITO(DRO)
FIEBDC_K_POR_AMBITO(DFO)
#undef FIEBDC_K_POR_AMBITO

int FIEBDC_K_DIVISA(int ambito, CString text) {
  FIE_ENTRADA;
  // The currency is a text and not an int, so it stays outside the macro, but it follows the same
  // index rule.
  return FijaPorAmbito(&CCoeficiente::DIVISA, ambito, text);
}

// These coefficients have one value for the whole database instead of one per scope, so they need
// no earlier call to size a list. The text is stored as the host gives it.
static int FijaCoeficiente(CString CCoeficiente::*field, const CString& value) {
  if (!Base()) return 0;
  Base()->coeficiente.*field = value;
  return 1;
}

int FIEBDC_K_CI(CString text) {
  FIE_ENTRADA;
  return FijaCoeficiente(&CCoeficiente::CI, text);
}
int FIEBDC_K_GG(CString text) {
  FIE_ENTRADA;
  return FijaCoeficiente(&CCoeficiente::GG, text);
}
int FIEBDC_K_BI(CString text) {
  FIE_ENTRADA;
  return FijaCoeficiente(&CCoeficiente::BI, text);
}
int FIEBDC_K_BAJA(CString text) {
  FIE_ENTRADA;
  return FijaCoeficiente(&CCoeficiente::BAJA, text);
}
int FIEBDC_K_IVA(CString text) {
  FIE_ENTRADA;
  return FijaCoeficiente(&CCoeficiente::IVA, text);
}
int FIEBDC_K_PG(int value) {
  FIE_ENTRADA;
  return FijaCoeficiente(&CCoeficiente::PG, Entero(value));
}

int FIEBDC_M(const char* padre, int categoria, const char* hijo, const char* clave, double total, const char* tipo,
             const char* comentario, const char* idBIM, double unidades, double longitud, double latitud, double altura,
             int sinUnidades, int sinLongitud, int sinLatitud, int sinAltura, int decimalesUnidades,
             int decimalesDimensiones, int decimalesTotal) {
  FIE_ENTRADA;
  CFiebdc* base = Base();
  if (!base) return 0;
  // The key alone decides which measurement is used, and a new one is created when nothing is
  // filed under it. Calls with the same key therefore add lines to one measurement.
  CMedicion* m = base->mediciones.Obtiene(Cad(clave)).first;
  base->mediciones.actual = m;
  m->categoria = categoria;
  FijaSi(m->clave, clave);
  FijaSi(m->codigoPadre, padre);
  FijaSi(m->codigoHijo, hijo);
  // A total of 0 means not given: the total already stored stays, so a host can add lines without
  // repeating it.
  if (total != 0) m->total = FormateaNumero(total, decimalesTotal);
  // Without a type the call only creates or updates the measurement's heading data, and no line is
  // added.
  if (!tipo) return 1;

  std::size_t line = m->Lineas();
  bool merged = false;
  // Merging needs the database's switch, which FIEBDC_Medicion turns on, a comment that is not
  // empty and a given number of parts. Otherwise the line is added as it comes.
  if (base->fusionarLineas && comentario && *comentario && !sinUnidades) {
    for (std::size_t i = 0; i < m->Lineas(); ++i) {
      if (Entrada(m->comentarios, i) != comentario) continue;
      // Both the stored and the new line have parts and no dimensions, so the parts can simply be
      // added: 2 stored and 3 new give 5.
      bool partsOnly = !Entrada(m->unidades, i).IsEmpty() && Entrada(m->longitudes, i).IsEmpty() &&
                       Entrada(m->latitudes, i).IsEmpty() && Entrada(m->alturas, i).IsEmpty() && sinLongitud &&
                       sinLatitud && sinAltura;
      // Both lines have parts and a length and nothing else. They become one part with the summed
      // length: 2 parts of 4 stored and 3 new parts of 5 give 1 part of 3 * 5 + 2 * 4 = 23, the
      // same quantity as before.
      bool partsAndLength = !Entrada(m->unidades, i).IsEmpty() && !Entrada(m->longitudes, i).IsEmpty() &&
                            Entrada(m->latitudes, i).IsEmpty() && Entrada(m->alturas, i).IsEmpty() && !sinLongitud &&
                            sinLatitud && sinAltura;
      if (partsOnly) {
        unidades += LeeNumeroAjustado(m->unidades[i].GetString());
      } else if (partsAndLength) {
        // The existing line counts with its own parts, so nothing measured before is lost.
        longitud = unidades * longitud +
                   LeeNumeroAjustado(m->unidades[i].GetString()) * LeeNumeroAjustado(m->longitudes[i].GetString());
        unidades = 1;
      } else {
        // The comment matches but the line has another shape, such as a width or height, which
        // cannot be summed this way. The search goes on, as a later line with the same comment may
        // fit.
        continue;
      }
      line = i;
      merged = true;
      break;
    }
  }
  // The lists of a measurement are lengthened together, so that one index means the same line in
  // each of them, and the writes below need the new slot to exist.
  if (!merged) {
    std::size_t lines = m->Lineas() + 1;
    m->tipos.resize(lines);
    for (Lista* list : {&m->comentarios, &m->idsBIM, &m->unidades, &m->longitudes, &m->latitudes, &m->alturas})
      list->resize(lines);
    line = lines - 1;
  }
  // From here a merged line is written over its old self with the summed values, and a new one
  // fills the slot just made.
  m->tipos[line] = tipo;
  m->comentarios[line] = Cad(comentario);
  // The identifier is stored with "#" in front, so "12" becomes "#12", and an empty one stays
  // empty without the sign. A merged line keeps the identifier it had.
  if (idBIM && !merged) m->idsBIM[line] = *idBIM ? CString("#") + idBIM : CString();
  // The stored text is rounded to the decimals of this call, and later merges read that text back,
  // so too few decimals here lose precision in the next sum.
  m->unidades[line] = Numero(!sinUnidades, unidades, decimalesUnidades);
  m->longitudes[line] = Numero(!sinLongitud, longitud, decimalesDimensiones);
  m->latitudes[line] = Numero(!sinLatitud, latitud, decimalesDimensiones);
  m->alturas[line] = Numero(!sinAltura, altura, decimalesDimensiones);
  return 1;
}

// Queries: ~V, ~K, ~W ------------------------------------------------------------------------------

#define FIEBDC_DAME_V(NAME, FIELD)                           \
  const char* FIEBDC_Dame_V_##NAME() {                       \
    FIE_ENTRADA;                                             \
    return Base() ? Base()->version.FIELD.GetString() : nullptr; \
  }
// These return null when there is no database, where the ~K queries return kVacio. The pointer is
// into the version's own field and holds only until that field changes.
FIEBDC_DAME_V(Propiedad, propiedad)
FIEBDC_DAME_V(Formato, formato)
FIEBDC_DAME_V(Fecha, fecha)
FIEBDC_DAME_V(Programa, programa)
FIEBDC_DAME_V(Cabecera, cabecera)
FIEBDC_DAME_V(Juego, juego)
FIEBDC_DAME_V(Comentario, comentario)
FIEBDC_DAME_V(Url_Base, urlBase)
#undef FIEBDC_DAME_V

const char* FIEBDC_Dame_V_Rotulo(int i) {
  FIE_ENTRADA;
  // Labels count from 1, in the order they were added; null means no database or no such label.
  return Base() ? TextoO(Item(Base()->version.rotulos, i), nullptr) : nullptr;
}

int FIEBDC_Dame_V_Tipo_Informacion() {
  FIE_ENTRADA;
  // The field is kept as text. Without a database, or with a text that does not start with a
  // number, the answer is 0, so 0 does not prove that a value was set.
  return Base() ? std::atoi(Base()->version.tipoInformacion) : 0;
}

int FIEBDC_Dame_V_Numero_Certificacion() {
  FIE_ENTRADA;
  return Base() ? std::atoi(Base()->version.numeroCertificacion) : 0;
}

COleDateTime FIEBDC_Dame_V_Fecha_Certificacion() {
  FIE_ENTRADA;
  // A missing database and an unreadable text both give a date with null status, so the host has a
  // single thing to test.
  return Base() ? FechaDe(Base()->version.fechaCertificacion) : FechaNula();
}

int FIEBDC_Dame_K_Existe_Decimales_Campo1() {
  FIE_ENTRADA;
  return Base() ? Base()->coeficiente.decimalesCampo1 : 0;
}

int FIEBDC_Dame_K_Existe_Decimales_Campo3() {
  FIE_ENTRADA;
  return Base() ? Base()->coeficiente.decimalesCampo3 : 0;
}

int FIEBDC_Dame_K_CuantosAmbitosParaDecimales() {
  FIE_ENTRADA;
  // The length of the currency list stands for the number of scopes. The per-scope queries take
  // indexes from 0 up to one less than this.
  return Base() ? int(Base()->coeficiente.DIVISA.size()) : 0;
}

#define FIEBDC_DAME_K(NAME)                                          \
  const char* FIEBDC_Dame_K_##NAME() {                               \
    FIE_ENTRADA;                                                     \
    return Base() ? Base()->coeficiente.NAME.GetString() : kVacio;   \
  }
// These values are returned as the text that was stored, with no conversion to a number.
FIEBDC_DAME_K(CI) FIEBDC_DAME_K(GG) FIEBDC_DAME_K(BI) FIEBDC_DAME_K(BAJA) FIEBDC_DAME_K(IVA) FIEBDC_DAME_K(PG)
#undef FIEBDC_DAME_K

#define FIEBDC_DAME_K_POR_AMBITO(NAME)                                       \
  const char* FIEBDC_Dame_K_##NAME(int ambito) {                             \
    FIE_ENTRADA;                                                             \
    if (!Base()) return kVacio;                                              \
    return TextoO(EntradaDesdeCero(Base()->coeficiente.NAME, ambito), kVacio); \
  }
FIEBDC_DAME_K_POR_AMBITO(DR) FIEBDC_DAME_K_POR_AMBITO(DP) FIEBDC_DAME_K_POR_AMBITO(DM)
FIEBDC_DAME_K_POR_AMBITO(DRC) FIEBDC_DAME_K_POR_AMBITO(DC) FIEBDC_DAME_K_POR_AMBITO(DFS)
FIEBDC_DAME_K_POR_AMBITO(DRS) FIEBDC_DAME_K_POR_AMBITO(DUO) FIEBDC_DAME_K_POR_AMBITO(DI)
FIEBDC_DAME_K_POR_AMBITO(DES) FIEBDC_DAME_K_POR_AMBITO(DN) FIEBDC_DAME_K_POR_AMBITO(DD)
FIEBDC_DAME_K_POR_AMBITO(DS) FIEBDC_DAME_K_POR_AMBITO(DSP) FIEBDC_DAME_K_POR_AMBITO(DEC)
FIEBDC_DAME_K_POR_AMBITO(DIVISA) FIEBDC_DAME_K_POR_AMBITO(DRO) FIEBDC_DAME_K_POR_AMBITO(DFO)
#undef FIEBDC_DAME_K_POR_AMBITO

int FIEBDC_Dame_W_Cuantos_Ambitos(int) {
  FIE_ENTRADA;
  // The argument is ignored. The count is that of the scopes, while FIEBDC_Dame_W_Abreviatura
  // checks its index against its own list.
  return Base() ? int(Base()->ambito.ambitos.size()) : 0;
}

const char* FIEBDC_Dame_W_Abreviatura(int i) {
  FIE_ENTRADA;
  return Base() ? TextoO(Item(Base()->ambito.abreviaturas, i), nullptr) : nullptr;
}

const char* FIEBDC_Dame_W_Ambito(int i) {
  FIE_ENTRADA;
  return Base() ? TextoO(Item(Base()->ambito.ambitos, i), nullptr) : nullptr;
}

int FIEBDC_DameCapituloRaiz(char* buffer, int size) {
  FIE_ENTRADA;
  if (!Base()) return 0;
  // The buffer is written even when there is no root chapter, so it then holds zeros and the
  // return value is 0. Without a database it is left as it was.
  CopiaEnBuffer(Base()->codigoRaiz, buffer, size);
  return Base()->codigoRaiz.IsEmpty() ? 0 : 1;
}

// Queries: ~C --------------------------------------------------------------------------------------

int FIEBDC_Dame_C_Cuantos() {
  FIE_ENTRADA;
  // -1 tells a missing database from an empty one, which gives 0.
  return Base() ? int(Base()->conceptos.Cuantos()) : -1;
}

const char* FIEBDC_Dame_C_Inicial() {
  FIE_ENTRADA;
  if (!Base()) return nullptr;
  // Starts a walk over the concepts, which FIEBDC_Dame_C_Siguiente continues until it returns
  // null.
  const fie::Campo* code = Base()->conceptos.Inicial();
  return ClaveDelPaseo(Base()->conceptos, code, &CConcepto::codigo);
}

const char* FIEBDC_Dame_C_Siguiente() {
  FIE_ENTRADA;
  if (!Base()) return nullptr;
  const fie::Campo* code = Base()->conceptos.Siguiente();
  return ClaveDelPaseo(Base()->conceptos, code, &CConcepto::codigo);
}

int FIEBDC_Dame_C_Existe(const char* codigo) {
  FIE_ENTRADA;
  // Finding the concept also makes it current, so FIEBDC_Dame_C_Codigo gives its code afterwards.
  // A miss leaves the current one alone.
  return Base() && Busca(Base()->conceptos, codigo) ? 1 : 0;
}

const char* FIEBDC_Dame_C_Codigo() {
  FIE_ENTRADA;
  return Base() ? CodigoActual(Base()->conceptos) : kVacio;
}

// A field of the record under a code, or the absent value.
#define FIE_CAMPO(COLLECTION, CODE, EXPRESSION, ABSENT)                       \
  if (!Base()) return ABSENT;                                                 \
  auto* record = Busca(Base()->COLLECTION, CODE);                             \
  if (!record) return ABSENT;                                                 \
  return EXPRESSION;

int FIEBDC_Dame_C_Categoria(const char* codigo) {
  FIE_ENTRADA;
  // The macro holds the return statements, so it has to be the last thing in the function. The
  // absent value is -1 because 0 is a real category, that of a work item.
  FIE_CAMPO(conceptos, codigo, record->categoria, -1)
}
const char* FIEBDC_Dame_C_Unidad(const char* codigo) {
  FIE_ENTRADA;
  FIE_CAMPO(conceptos, codigo, record->unidad.GetString(), kVacio)
}
const char* FIEBDC_Dame_C_Resumen(const char* codigo) {
  FIE_ENTRADA;
  FIE_CAMPO(conceptos, codigo, record->resumen.GetString(), kVacio)
}
const char* FIEBDC_Dame_C_Tipo(const char* codigo) {
  FIE_ENTRADA;
  FIE_CAMPO(conceptos, codigo, record->tipo.GetString(), kVacio)
}
int FIEBDC_Dame_C_Cuantos_Precios(const char* codigo) {
  FIE_ENTRADA;
  FIE_CAMPO(conceptos, codigo, int(record->precios.size()), 0)
}
double FIEBDC_Dame_C_Precio(const char* codigo, int i) {
  FIE_ENTRADA;
  // No database, an unknown code, a position outside the list and an empty entry all read as 0.
  // Ask FIEBDC_Dame_C_Cuantos_Precios first to know which positions exist.
  FIE_CAMPO(conceptos, codigo, NumeroDe(Item(record->precios, i)), 0.0)
}
COleDateTime FIEBDC_Dame_C_Fecha(const char* codigo, int i) {
  FIE_ENTRADA;
  if (!Base()) return FechaNula();
  CConcepto* record = Busca(Base()->conceptos, codigo);
  // The record is tested before its list is read; a missing record and a missing date both end in
  // a date with null status. Dates have their own list and are added only when given, so date i
  // need not belong to price i.
  const Campo* date = record ? Item(record->fechas, i) : nullptr;
  return date ? FechaDe(*date) : FechaNula();
}

// Queries: ~T, ~G, ~A --------------------------------------------------------------------------------

const char* FIEBDC_Dame_T_Codigo() {
  FIE_ENTRADA;
  return Base() ? CodigoActual(Base()->textos) : kVacio;
}
const char* FIEBDC_Dame_T(const char* codigo) {
  FIE_ENTRADA;
  FIE_CAMPO(textos, codigo, record->texto.GetString(), kVacio)
}
int FIEBDC_Dame_T_Categoria(const char* codigo) {
  FIE_ENTRADA;
  FIE_CAMPO(textos, codigo, record->categoria, -1)
}
const char* FIEBDC_Dame_G_Codigo() {
  FIE_ENTRADA;
  return Base() ? CodigoActual(Base()->graficas) : kVacio;
}
int FIEBDC_Dame_G_Categoria(const char* codigo) {
  FIE_ENTRADA;
  FIE_CAMPO(graficas, codigo, record->categoria, -1)
}
int FIEBDC_Dame_G_Cuantos_Graficos(const char* codigo) {
  FIE_ENTRADA;
  FIE_CAMPO(graficas, codigo, int(record->archivos.size()), 0)
}
const char* FIEBDC_Dame_G_Archivo(const char* codigo, int i) {
  FIE_ENTRADA;
  // The absent value is given twice: once for a file position outside the list and once for a
  // missing record or database. The host cannot tell the two apart from the answer.
  FIE_CAMPO(graficas, codigo, TextoO(Item(record->archivos, i), kVacio), kVacio)
}
const char* FIEBDC_Dame_A_Codigo() {
  FIE_ENTRADA;
  return Base() ? CodigoActual(Base()->claves) : kVacio;
}
int FIEBDC_Dame_A_Categoria(const char* codigo) {
  FIE_ENTRADA;
  FIE_CAMPO(claves, codigo, record->categoria, -1)
}
int FIEBDC_Dame_A_Cuantas_Claves(const char* codigo) {
  FIE_ENTRADA;
  FIE_CAMPO(claves, codigo, int(record->listaClaves.size()), 0)
}
const char* FIEBDC_Dame_A_Clave(const char* codigo, int i) {
  FIE_ENTRADA;
  FIE_CAMPO(claves, codigo, TextoO(Item(record->listaClaves, i), kVacio), kVacio)
}

// Queries: ~D ----------------------------------------------------------------------------------------

const char* FIEBDC_Dame_D_Codigo() {
  FIE_ENTRADA;
  return Base() ? CodigoActual(Base()->descomposiciones) : kVacio;
}
int FIEBDC_Dame_D_TipoInsertar(const char* codigo) {
  FIE_ENTRADA;
  FIE_CAMPO(descomposiciones, codigo, record->tipoInsertar, 0)
}
int FIEBDC_Dame_D_Categoria(const char* codigo) {
  FIE_ENTRADA;
  FIE_CAMPO(descomposiciones, codigo, record->categoria, -1)
}
int FIEBDC_Dame_D_Cuantos_Hijos(const char* codigo) {
  FIE_ENTRADA;
  FIE_CAMPO(descomposiciones, codigo, int(record->hijos.size()), 0)
}
const char* FIEBDC_Dame_D_Codigo_Hijo(const char* codigo, int i) {
  FIE_ENTRADA;
  FIE_CAMPO(descomposiciones, codigo, TextoO(Item(record->hijos, i), kVacio), kVacio)
}
int FIEBDC_Dame_D_Categoria_Hijo(const char* codigo, int i) {
  FIE_ENTRADA;
  // Two bounds are tested, since the list of categories may be shorter than that of the children.
  // Item also rejects positions below 1 before the cast, so the subtraction cannot wrap around.
  FIE_CAMPO(descomposiciones, codigo,
            Item(record->hijos, i) && std::size_t(i) <= record->categoriasHijos.size()
                ? int(record->categoriasHijos[std::size_t(i) - 1])
                : -1,
            -1)
}
double FIEBDC_Dame_D_Factor(const char* codigo, int i) {
  FIE_ENTRADA;
  // The position counts from 1 here but Factor takes an index from 0, so position 1 asks for
  // Factor(0). Item is used only to check that the entry exists.
  FIE_CAMPO(descomposiciones, codigo, Item(record->factores, i) ? record->Factor(std::size_t(i) - 1) : 0.0, 0.0)
}
double FIEBDC_Dame_D_Rendimiento(const char* codigo, int i) {
  FIE_ENTRADA;
  FIE_CAMPO(descomposiciones, codigo, NumeroDe(Item(record->rendimientos, i)), 0.0)
}
const char* FIEBDC_Dame_D_Codigo_Porcentaje(const char* codigo, int i) {
  FIE_ENTRADA;
  // Returns null, not kVacio as the child's code does, when there is no percentage code at that
  // position.
  FIE_CAMPO(descomposiciones, codigo, TextoO(Item(record->codigosPorcentaje, i), nullptr), nullptr)
}

// Queries: ~P, ~L, ~Q, ~J --------------------------------------------------------------------------------

const char* FIEBDC_Dame_P_Codigo() {
  FIE_ENTRADA;
  return Base() ? CodigoActual(Base()->parametricos) : kVacio;
}
int FIEBDC_Dame_P_Categoria(const char* codigo) {
  FIE_ENTRADA;
  FIE_CAMPO(parametricos, codigo, record->categoria, -1)
}
const char* FIEBDC_Dame_P_Descripcion(const char* codigo) {
  FIE_ENTRADA;
  FIE_CAMPO(parametricos, codigo, record->descripcion.GetString(), kVacio)
}
const char* FIEBDC_Dame_P_Global_Descripcion() {
  FIE_ENTRADA;
  // Takes no code because it reads one fixed record. A miss gives null here but kVacio in
  // FIEBDC_Dame_P_Global_DLL, so hosts must test the two differently.
  FIE_CAMPO(parametricos, "", record->descripcion.GetString(), nullptr)
}
const char* FIEBDC_Dame_P_Global_DLL() {
  FIE_ENTRADA;
  FIE_CAMPO(parametricos, "", record->dll.GetString(), kVacio)
}
const char* FIEBDC_Dame_L_Codigo() {
  FIE_ENTRADA;
  return Base() ? CodigoActual(Base()->pliegos) : kVacio;
}
int FIEBDC_Dame_L_Categoria(const char* codigo) {
  FIE_ENTRADA;
  FIE_CAMPO(pliegos, codigo, record->categoria, -1)
}
int FIEBDC_Dame_L_Cuantas_Secciones(const char* codigo) {
  FIE_ENTRADA;
  FIE_CAMPO(pliegos, codigo, int(record->secciones.size()), 0)
}
const char* FIEBDC_Dame_L_Seccion(const char* codigo, int i) {
  FIE_ENTRADA;
  // A missing section gives null while a missing text gives kVacio, so a host can loop over the
  // sections until null.
  FIE_CAMPO(pliegos, codigo, TextoO(Item(record->secciones, i), nullptr), nullptr)
}
const char* FIEBDC_Dame_L_Texto(const char* codigo, int i) {
  FIE_ENTRADA;
  FIE_CAMPO(pliegos, codigo, TextoO(Item(record->textos, i), kVacio), kVacio)
}
const char* FIEBDC_Dame_Q_Codigo() {
  FIE_ENTRADA;
  return Base() ? CodigoActual(Base()->pliegos2) : kVacio;
}
int FIEBDC_Dame_Q_Categoria(const char* codigo) {
  FIE_ENTRADA;
  FIE_CAMPO(pliegos2, codigo, record->categoria, -1)
}
int FIEBDC_Dame_Q_Cuantas_Secciones(const char* codigo) {
  FIE_ENTRADA;
  FIE_CAMPO(pliegos2, codigo, int(record->secciones.size()), 0)
}
const char* FIEBDC_Dame_Q_Seccion(const char* codigo, int i) {
  FIE_ENTRADA;
  // Unlike the ~L sections, a missing one gives kVacio here, so a loop needs the count from
  // FIEBDC_Dame_Q_Cuantas_Secciones to know where to stop.
  FIE_CAMPO(pliegos2, codigo, TextoO(Item(record->secciones, i), kVacio), kVacio)
}
const char* FIEBDC_Dame_Q_Parrafo(const char* codigo, int i) {
  FIE_ENTRADA;
  FIE_CAMPO(pliegos2, codigo, TextoO(Item(record->parrafos, i), kVacio), kVacio)
}
const char* FIEBDC_Dame_Q_Abreviatura(const char* codigo, int i) {
  FIE_ENTRADA;
  FIE_CAMPO(pliegos2, codigo, TextoO(Item(record->abreviaturas, i), kVacio), kVacio)
}
const char* FIEBDC_Dame_J_Inicial() {
  FIE_ENTRADA;
  if (!Base()) return nullptr;
  // The same walk as for concepts, on the paragraphs' own collection, so the two can be under way
  // at once without disturbing each other.
  const fie::Campo* code = Base()->parrafos.Inicial();
  return ClaveDelPaseo(Base()->parrafos, code, &CParrafo::codigo);
}
const char* FIEBDC_Dame_J_Siguiente() {
  FIE_ENTRADA;
  if (!Base()) return nullptr;
  const fie::Campo* code = Base()->parrafos.Siguiente();
  return ClaveDelPaseo(Base()->parrafos, code, &CParrafo::codigo);
}
const char* FIEBDC_Dame_J_Codigo() {
  FIE_ENTRADA;
  return Base() ? CodigoActual(Base()->parrafos) : kVacio;
}
const char* FIEBDC_Dame_J_Texto(const char* codigo, int) {
  FIE_ENTRADA;
  // The second argument is ignored: the whole text is returned whatever position is passed.
  FIE_CAMPO(parrafos, codigo, record->texto.GetString(), kVacio)
}
const char* FIEBDC_Dame_J_Texto_RTF(const char* codigo, int) {
  FIE_ENTRADA;
  FIE_CAMPO(parrafos, codigo, record->textoRTF.GetString(), kVacio)
}

// Queries: ~M ------------------------------------------------------------------------------------------

// Measurements are keyed by what they are filed under: a read one by its parent, child and
// position, since files repeat a position (the empty one above all) under other parents; a set
// one by the key it was given.
const char* FIEBDC_Dame_M_Inicial() {
  FIE_ENTRADA;
  if (!Base()) return nullptr;
  // The walk gives the measurement's own clave when that equals the key it is filed under, and
  // otherwise the filed key.
  return ClaveDelPaseo(Base()->mediciones, Base()->mediciones.Inicial(), &CMedicion::clave);
}
const char* FIEBDC_Dame_M_Siguiente() {
  FIE_ENTRADA;
  if (!Base()) return nullptr;
  return ClaveDelPaseo(Base()->mediciones, Base()->mediciones.Siguiente(), &CMedicion::clave);
}
int FIEBDC_Dame_M_Existe(const char* clave) {
  FIE_ENTRADA;
  // Uses BuscaPorClave directly, so an empty key is looked up as a key and does not stand for the
  // current measurement as it does in the queries below.
  return Base() && BuscaPorClave(Base()->mediciones, clave) ? 1 : 0;
}
const char* FIEBDC_Dame_M_Clave() {
  FIE_ENTRADA;
  if (!Base() || !Base()->mediciones.actual) return kVacio;
  const Coleccion<CMedicion>& measurements = Base()->mediciones;
  const CMedicion& current = *measurements.actual;
  // The record's own key is good only if it leads back to this same record, hence the comparison
  // of addresses. Otherwise the key a read measurement is filed under is tried, and kVacio is
  // returned if that is not there either. The collection's own Busca is called here, not the
  // helper that changes the current record.
  if (measurements.Busca(current.clave) == &current) return current.clave.GetString();
  const fie::Campo* filed = measurements.ClaveGuardada(current.ClaveDeLectura());
  return filed ? filed->GetString() : kVacio;
}

// Works like FIE_CAMPO but goes through BuscaMedicion, which tests for the database itself and
// lets a null or empty key mean the current measurement.
#define FIE_MEDICION(KEY, EXPRESSION, ABSENT) \
  CMedicion* record = BuscaMedicion(KEY);     \
  return record ? (EXPRESSION) : (ABSENT);

int FIEBDC_Dame_M_TipoInsertar(const char* clave) {
  FIE_ENTRADA;
  FIE_MEDICION(clave, record->tipoInsertar, 0)
}
int FIEBDC_Dame_M_Categoria(const char* clave) {
  FIE_ENTRADA;
  FIE_MEDICION(clave, record->categoria, -1)
}
const char* FIEBDC_Dame_M_Codigo_Padre(const char* clave) {
  FIE_ENTRADA;
  FIE_MEDICION(clave, record->codigoPadre.GetString(), kVacio)
}
const char* FIEBDC_Dame_M_Codigo_Hijo(const char* clave) {
  FIE_ENTRADA;
  FIE_MEDICION(clave, record->codigoHijo.GetString(), kVacio)
}
double FIEBDC_Dame_M_Total(const char* clave) {
  FIE_ENTRADA;
  // The total is the stored text read as a number. It is not added up from the lines, so one that
  // was not set gives 0 even when there are lines.
  FIE_MEDICION(clave, std::atof(record->total.GetString()), 0.0)
}
int FIEBDC_Dame_M_Lineas(const char* clave) {
  FIE_ENTRADA;
  // Lines are then read with positions from 1 up to this count.
  FIE_MEDICION(clave, int(record->Lineas()), 0)
}

// FIE_MEDICION is expanded where this macro is used, so it must stay defined up to the last use
// below.
#define FIEBDC_DAME_M_LINEA(NAME, LIST)                                   \
  const char* FIEBDC_Dame_M_##NAME(const char* clave, int i) {            \
    FIE_ENTRADA;                                                          \
    FIE_MEDICION(clave, TextoO(Item(record->LIST, i), kVacio), kVacio)   \
  }
// One position names the same line in each of these queries, since FIEBDC_M lengthens the lists
// together. A dimension that was not given reads as an empty text, not as "0".
FIEBDC_DAME_M_LINEA(Tipo, tipos)
FIEBDC_DAME_M_LINEA(Comentario, comentarios)
FIEBDC_DAME_M_LINEA(ID_BIM, idsBIM)
FIEBDC_DAME_M_LINEA(Unidades, unidades)
FIEBDC_DAME_M_LINEA(Longitud, longitudes)
FIEBDC_DAME_M_LINEA(Latitud, latitudes)
FIEBDC_DAME_M_LINEA(Altura, alturas)
#undef FIEBDC_DAME_M_LINEA

// The flat interface: building a budget in the current database for export.
#include <cstring>
#include <string>

#include "OstrelaFIE/App/Entrada.h"
#include "OstrelaFIE/Fiebdc/NumerosFechas.h"
#include "OstrelaFIE/OstrelaFIE.h"

using namespace fie;

namespace {

// The caller's chapter buffer: a code of up to ten characters and its terminator.
constexpr int kTamanoCodigoCapitulo = 11;
constexpr int kCategoriaPartida = 0;
constexpr int kCategoriaCapitulo = 1;
constexpr int kCategoriaRaiz = 2;

const char* const kSinExpediente = "Para exportar mediciones es necesario definir antes un expediente";

CString Cad(const char* text) { return text ? CString(text) : CString(); }

// Six decimals, as "%f" writes them in the C locale.
CString Seis(double value) {
  constexpr int kDecimalesF = 6;
  return Fijo(value, kDecimalesF);
}

// The key of a work item's measurement: the chapter, a backslash and the position.
CString ClaveMedicion(const CString& chapter, int position) { return chapter + '\\' + CString(std::to_string(position)); }

// At most 20 characters, each outside the letters, digits and "-.$#%&_" becoming "_".
CString LimpiaCodigo(const CString& code) {
  static const char* const kValidos =
      "abcdefghijklmnñopqrstuvwxyzABCDEFGHIJKLMNÑOPQRSTUVWXYZ0123456789-.$#%&_";
  constexpr int kLongitudCodigo = 20;
  CString clean = code.Left(kLongitudCodigo);
  for (int i = 0; i < clean.GetLength(); ++i)
    if (!std::strchr(kValidos, clean[i])) clean.SetAt(i, '_');
  return clean;
}

// The record filed under code; one created there (then true) becomes current.
template <typename T>
std::pair<T*, bool> Archiva(Coleccion<T>& collection, const CString& code) {
  auto filed = collection.Obtiene(code);
  if (filed.second) {
    filed.first->codigo = code;
    collection.actual = filed.first;
  }
  return filed;
}

// A new record filed under code; null when one is there already, which stays as it is.
template <typename T>
T* Nuevo(Coleccion<T>& collection, const CString& code) {
  auto [record, added] = Archiva(collection, code);
  return added ? record : nullptr;
}

template <typename T>
T& Crea(Coleccion<T>& collection, const CString& code) {
  return *Archiva(collection, code).first;
}

// The code of child position (from 1) of the chapter's decomposition; empty when there is none.
CString HijoEn(const CDescomposicion* chapter, int position) {
  if (!chapter || position < 1 || std::size_t(position) > chapter->hijos.size()) return CString();
  return chapter->hijos[std::size_t(position) - 1];
}

void SumaRendimiento(Campo& yield, double quantity) { yield = Seis(LeeNumeroAjustado(yield.GetString()) + quantity); }

int SinCapitulo(char* buffer) {
  CopiaEnBuffer(CString(), buffer, kTamanoCodigoCapitulo);
  return 0;
}

bool CabeEnBuffer(const CString& code) { return code.GetLength() < kTamanoCodigoCapitulo; }

// The chapter's code into the caller's buffer; a code too long for it leaves the buffer empty.
int DevuelveCapitulo(const CString& code, char* buffer) {
  if (!CabeEnBuffer(code)) return SinCapitulo(buffer);
  CopiaEnBuffer(code, buffer, kTamanoCodigoCapitulo);
  return 1;
}

// Resolves the text of a work item or component; null when there is no price-code database or
// the text is rejected.
CResolutorPrecios* Resuelve(const char* text, unsigned unit, int type, PrecioResuelto& price) {
  CResolutorPrecios* resolutor = COstrelaFIEApp::Get().Resolutor();
  if (!resolutor || !resolutor->ResuelveCodigoPrecio(text, unit, type, price)) return nullptr;
  return resolutor;
}

void FijaPorDefecto(Lista& list, const char* value) {
  if (list.empty()) list.push_back(value);
}

}  // namespace

int FIEBDC_MeteExpediente(const char* codigo, const char* resumen, double) {
  FIE_ENTRADA;
  CFiebdc* base = Base();
  if (!base) return 0;
  CString code = Cad(codigo);
  constexpr int kMarcado = 16;  // "$$" + twelve characters + "$$"
  if (code.GetLength() == kMarcado && code.Left(2) == "$$" && code.Right(2) == "$$") code = code.Mid(2, 12);
  code.TrimRight();
  if (!base->codigoRaiz.IsEmpty()) return 1;
  if (code.IsEmpty()) {
    Avisos().Muestra(kSinExpediente);
    return 0;
  }
  code = LimpiaCodigo(code);
  base->codigoRaiz = code;
  if (CConcepto* project = Nuevo(base->conceptos, code)) {
    project->resumen = Cad(resumen);
    project->categoria = kCategoriaRaiz;
  }
  Nuevo(base->descomposiciones, code);
  return 1;
}

int FIEBDC_Capitulo(const char* capitulo, const char* padre, char* buffer, double) {
  FIE_ENTRADA;
  CFiebdc* base = Base();
  if (!base) return 0;
  CString name = Cad(capitulo);
  CString upper = name;
  upper.MakeUpper();
  if (upper.Find("NOMBRECAPITULO") >= 0 || upper.Find("NOMBRECAPÍTULO") >= 0)
    name = COstrelaFIEApp::DameNombreProducto();
  CString longText;
  if (int bar = name.Find('|'); bar >= 0) {
    longText = name.Mid(bar + 1);
    name = name.Left(bar);
  }
  if (CString held = base->DameCapituloPorResumen(name); !held.IsEmpty()) return DevuelveCapitulo(held, buffer);

  CString parent = Cad(padre);
  CDescomposicion* parentChildren = base->descomposiciones.Busca(parent);
  if (!parentChildren) {
    parent = base->codigoRaiz;
    parentChildren = base->descomposiciones.Busca(parent);
    if (!parentChildren) return SinCapitulo(buffer);
  }
  CString code;
  int number = int(parentChildren->hijos.size()) + 1;
  if (parent == base->codigoRaiz)
    code.Format("%i", number);
  else
    code.Format("%s.%i", parent.GetString(), number);
  if (code == base->codigoRaiz) {
    CString message = DameCadena(kExpedienteEsCapitulo);
    message.Replace("%s", code.GetString());
    Avisos().Muestra(message);
    return SinCapitulo(buffer);
  }
  if (!CabeEnBuffer(code)) return SinCapitulo(buffer);
  parentChildren->AnadeHijo(code, kCategoriaCapitulo, "1", "1");
  if (const CConcepto* parentConcept = base->conceptos.Busca(parent)) parentChildren->categoria = parentConcept->categoria;
  if (CConcepto* chapter = Nuevo(base->conceptos, code)) {
    chapter->resumen = name;
    chapter->categoria = kCategoriaCapitulo;
    chapter->codigoPadre = parent;
  }
  if (CTexto* text = Nuevo(base->textos, code)) {
    text->texto = longText;
    text->categoria = kCategoriaCapitulo;
  }
  if (CDescomposicion* children = Nuevo(base->descomposiciones, code)) children->categoria = kCategoriaCapitulo;
  return DevuelveCapitulo(code, buffer);
}

int FIEBDC_Partida(const char* texto, unsigned int unidad, double cantidad, const char* capitulo, int* posicion) {
  FIE_ENTRADA;
  CFiebdc* base = Base();
  if (!base) return 0;
  PrecioResuelto price;
  CResolutorPrecios* resolutor = Resuelve(texto, unidad, kCategoriaPartida, price);
  if (!resolutor) return 0;
  // The components of this work item are gathered anew by the calls that follow.
  resolutor->Codigos().descomposiciones.Quita(price.codigo);
  CString yield = Seis(cantidad);
  CString chapter = Cad(capitulo);
  CDescomposicion* chapterChildren = base->descomposiciones.Busca(chapter);
  int position = 0;
  if (chapterChildren) {
    position = int(chapterChildren->hijos.size()) + 1;
    chapterChildren->AnadeHijo(price.codigo, kCategoriaPartida, CString(), yield);
    if (CConcepto* item = Nuevo(base->conceptos, price.codigo)) {
      item->resumen = price.resumen.IsEmpty() ? price.texto : price.resumen;
      item->unidad = price.unidad;
      item->categoria = kCategoriaPartida;
      item->codigoPadre = chapter;
    }
    if (CTexto* text = Nuevo(base->textos, price.codigo))
      text->texto = price.texto.IsEmpty() ? price.resumen : price.texto;
    CString key = ClaveMedicion(chapter, position);
    if (auto [measurement, added] = base->mediciones.Obtiene(key); added) {
      base->mediciones.actual = measurement;
      measurement->codigoPadre = chapter;
      measurement->codigoHijo = price.codigo;
      measurement->clave = key;
      measurement->total = yield;
    }
  }
  if (posicion) *posicion = position;
  return 1;
}

int FIEBDC_Descomposicion(const char* capitulo, int posicion, const char* texto, unsigned int unidad, unsigned int tipo,
                          double cantidad) {
  FIE_ENTRADA;
  CFiebdc* base = Base();
  if (!base) return 0;
  PrecioResuelto price;
  CResolutorPrecios* resolutor = Resuelve(texto, unidad, int(tipo), price);
  if (!resolutor) return 0;
  CString item = HijoEn(base->descomposiciones.Busca(Cad(capitulo)), posicion);
  if (item.IsEmpty() || price.codigo.IsEmpty()) return 1;

  CFiebdc& codes = resolutor->Codigos();
  CDescomposicion& components = Crea(codes.descomposiciones, item);
  const CString& wanted = price.resumen.IsEmpty() ? price.texto : price.resumen;
  bool matched = false;
  for (std::size_t i = 0; i < components.hijos.size() && !matched; ++i) {
    const CConcepto* component = codes.conceptos.Busca(components.hijos[i]);
    if (!component || component->resumen != wanted) continue;
    if (components.rendimientos.size() <= i) components.rendimientos.resize(i + 1);
    SumaRendimiento(components.rendimientos[i], cantidad);
    matched = true;
  }
  if (!matched) components.AnadeHijo(price.codigo, kCategoriaPartida, CString(), Seis(cantidad));

  const CConcepto* component = price.concepto;
  if (!component) return 1;
  FIEBDC_C(kCategoriaPartida, price.codigo, component->unidad.GetString(), component->resumen.GetString(), 0, nullptr,
           component->tipo.GetString(), 0, 0);
  // The copy keeps the one price entry its first use gave it: a resource of many work items would
  // otherwise be written with as many empty prices, and a price the host set would gain empty ones.
  if (Lista& prices = base->conceptos.actual->precios; prices.size() > 1) prices.pop_back();
  FIEBDC_T(price.codigo, kCategoriaPartida, price.texto);
  CDescomposicion* itemChildren = matched ? base->descomposiciones.Busca(item) : nullptr;
  if (itemChildren) {
    for (std::size_t i = 0; i < itemChildren->hijos.size(); ++i) {
      if (itemChildren->hijos[i] != price.codigo) continue;
      if (itemChildren->rendimientos.size() <= i) itemChildren->rendimientos.resize(i + 1);
      SumaRendimiento(itemChildren->rendimientos[i], cantidad);
    }
  } else {
    constexpr int kDecimales = 3;
    FIEBDC_D(item, kCategoriaPartida, price.codigo, kCategoriaPartida, 1.0, cantidad, kDecimales, 1, kDecimales, 1,
             nullptr);
  }
  return 1;
}

int FIEBDC_Medicion(const char* capitulo, int posicion, const char* tipo, const char* comentario, double unidades,
                    double longitud, double latitud, double altura) {
  FIE_ENTRADA;
  CFiebdc* base = Base();
  if (!base) return 0;
  CString chapter = Cad(capitulo);
  CString item = HijoEn(base->descomposiciones.Busca(chapter), posicion);
  // No line without a work item to measure (the chapter or the position is not there).
  if (item.IsEmpty()) return 1;
  CCoeficiente& k = base->coeficiente;
  if (k.DIVISA.empty()) {
    k.DIVISA.push_back("EUR");
    // GCC 12 sees an overlap that cannot be in std::string's copy of this literal (its bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    k.letra = "K";
#pragma GCC diagnostic pop
  }
  FijaPorDefecto(k.DS, "2");
  FijaPorDefecto(k.DSP, "6");
  FijaPorDefecto(k.DN, "2");
  FijaPorDefecto(k.DD, "6");
  base->fusionarLineas = 1;
  constexpr int kDecimalesPartes = 2;
  constexpr int kDecimalesDimensiones = 6;
  constexpr int kDecimalesTotal = 2;
  FIEBDC_M(chapter, kCategoriaCapitulo, item, ClaveMedicion(chapter, posicion), 0, tipo, comentario, "", unidades,
           longitud, latitud, altura, unidades == 0, longitud == 0, latitud == 0, altura == 0, kDecimalesPartes,
           kDecimalesDimensiones, kDecimalesTotal);
  return 1;
}

/*
 * Turns a work item's text into a concept with a code, reusing the concept that already has that
 * description. The text is split and classified, then the long-text index is searched and after it
 * the summary index; a miss files a new concept, a hit updates the one found and may move it to
 * another code. The indexes are filled from the database at construction and are keyed by text. So
 * an entry has to be taken out while the record still holds the old text and code, and put back
 * after the change.
 */
#include "OstrelaFIE/Fiebdc/ResolutorPrecios.h"

#include <cstdlib>

#include "OstrelaFIE/Fiebdc/Fiebdc.h"
#include "OstrelaFIE/res/Cadenas.h"

namespace fie {

namespace {

// The unit texts went through a buffer of this size, terminator included.
constexpr int kTamanoUnidad = 10;
constexpr const char* kEspacios = " \t\r\n";

const char* const kResumenDeUnaPalabra = "El resumen de la partida no puede tener una sola palabra:\r\n\r\n";
const char* const kCodigoConEspacios = "El código de precio de la partida no puede tener espacios en blanco:\r\n\r\n";

enum class Parte { vacia, palabra, frase };

// Tells a code from a summary by shape alone: one word is taken as a code, anything with a space
// as a summary.
Parte Clasifica(const CString& part) {
  if (part.IsEmpty()) return Parte::vacia;
  return part.Find(' ') >= 0 ? Parte::frase : Parte::palabra;
}

// The text before the first bar, between the first and second, and after the second; trimmed.
void Divide(const CString& text, CString parts[3]) {
  // Parts that are absent are not assigned, so the caller passes empty strings. "Muro|M01|Muro de
  // carga" gives "Muro", "M01" and "Muro de carga"; a third bar would stay inside the last part.
  int first = text.Find('|');
  int second = first < 0 ? -1 : text.Find('|', first + 1);
  parts[0] = first < 0 ? text : text.Left(first);
  if (first >= 0) parts[1] = second < 0 ? text.Mid(first + 1) : text.Mid(first + 1, second - first - 1);
  if (second >= 0) parts[2] = text.Mid(second + 1);
  for (int i = 0; i < 3; ++i) parts[i].Trim(kEspacios);
}

CString Entero(int value) {
  CString text;
  text.Format("%i", value);
  return text;
}

// Re-files the record under from as to, with to as its own code.
template <typename T>
void Refila(Coleccion<T>& collection, const CString& from, const CString& to) {
  // The record leaves the collection before its code changes, so it is not filed under a key that
  // differs from its codigo. With nothing under from, nothing happens.
  std::unique_ptr<T> record = collection.Extrae(from);
  if (!record) return;
  record->codigo = to;
  collection.Reemplaza(to, std::move(record));
}

}  // namespace

bool SoloDigitos(const CString& text) { return text.SpanIncluding("0123456789").GetLength() == text.GetLength(); }

bool EsVarianteDeCodigo(const CString& code, const CString& base) {
  if (base.IsEmpty()) return false;
  if (code == base) return true;
  int n = base.GetLength();
  // The length test comes first and keeps code[n] in range. For base "M01", "M01_02" passes and
  // "M01_A" does not; "M01_" passes too, since an empty tail counts as digits.
  return code.GetLength() > n && code.Left(n) == base && code[n] == '_' && SoloDigitos(code.Mid(n + 1));
}

CResolutorPrecios::CResolutorPrecios(CFiebdc& codigos) : m_codigos(codigos) {
  m_porResumen.Reserva(m_codigos.conceptos.Cuantos());
  m_porTexto.Reserva(m_codigos.textos.Cuantos());
  for (const auto& [code, concepto] : m_codigos.conceptos.Registros()) m_porResumen.Anade(concepto->resumen, code);
  for (const auto& [code, text] : m_codigos.textos.Registros()) m_porTexto.Anade(text->texto, code);
}

CString CResolutorPrecios::NuevoCodigoNumerico() const {
  CString code;
  // Starts just past the number of concepts, so with 3 filed the first try is 0000000004. Codes
  // already taken are stepped over.
  for (int n = int(m_codigos.conceptos.Cuantos()) + 1;; ++n) {
    code.Format("%010i", n);
    if (!m_codigos.conceptos.Busca(code)) return code;
  }
}

CString CResolutorPrecios::CodigoUnico(const CString& code) const {
  if (!m_codigos.conceptos.Busca(code)) return code;
  CString variant;
  for (int i = 1;; ++i) {
    // The suffix is added to the code as given: if "M01_01" is passed and taken, the next try is
    // "M01_01_01".
    variant.Format(i <= 99 ? "%s_%02i" : i <= 999 ? "%s_%03i" : "%s_%i", code.GetString(), i);
    if (!m_codigos.conceptos.Busca(variant)) return variant;
  }
}

CConcepto* CResolutorPrecios::BuscaConcepto(const CString& description, CString& code) const {
  // Each candidate that holds is the smallest so far, so the last one kept is the one found.
  CConcepto* found = nullptr;
  // A text counts when it equals the description exactly and its code still has a concept; a text
  // left without one is passed over.
  auto byText = [&](const CString& key) {
    const CTexto* text = m_codigos.textos.Busca(key);
    CConcepto* concepto = text && text->texto == description ? m_codigos.conceptos.Busca(text->codigo) : nullptr;
    const bool holds = concepto != nullptr;
    if (holds) {
      found = concepto;
      code = text->codigo;
    }
    return holds;
  };
  auto bySummary = [&](const CString& key) {
    CConcepto* concepto = m_codigos.conceptos.Busca(key);
    const bool holds = concepto && concepto->resumen == description;
    if (holds) {
      found = concepto;
      code = key;
    }
    return holds;
  };
  // The summary index is tried when no long text holds: a description that is the long text of B
  // and the summary of A finds B.
  if (m_porTexto.Primero(description, byText) || m_porResumen.Primero(description, bySummary)) return found;
  return nullptr;
}

// Finds the entries through the records' present texts, so it must run before the records are
// moved or edited; Indexa runs after.
void CResolutorPrecios::Desindexa(const CString& code) {
  if (const CConcepto* concepto = m_codigos.conceptos.Busca(code)) m_porResumen.Quita(concepto->resumen, code);
  if (const CTexto* text = m_codigos.textos.Busca(code)) m_porTexto.Quita(text->texto, code);
}

void CResolutorPrecios::Indexa(const CString& code) {
  if (const CConcepto* concepto = m_codigos.conceptos.Busca(code)) m_porResumen.Anade(concepto->resumen, code);
  if (const CTexto* text = m_codigos.textos.Busca(code)) m_porTexto.Anade(text->texto, code);
}

// categoria is used just for a text created here; an existing one keeps its own.
void CResolutorPrecios::FijaTexto(const CString& code, int categoria, const CString& text) {
  auto [record, added] = m_codigos.textos.Obtiene(code);
  if (added) {
    record->codigo = code;
    record->categoria = categoria;
  } else if (record->texto == text) {
    return;
  } else {
    // Needs the old text to find the entry, so it precedes the assignment below.
    m_porTexto.Quita(record->texto, code);
  }
  record->texto = text;
  m_porTexto.Anade(text, code);
}

void CResolutorPrecios::QuitaTexto(const CString& code) {
  if (const CTexto* record = m_codigos.textos.Busca(code)) {
    // Goes first, because the record's text is needed here and the record is gone after the next
    // line.
    m_porTexto.Quita(record->texto, code);
    m_codigos.textos.Quita(code);
  }
}

void CResolutorPrecios::FijaResumen(CConcepto& concepto, const CString& code, const CString& resumen) {
  if (concepto.resumen == resumen) return;
  m_porResumen.Quita(concepto.resumen, code);
  concepto.resumen = resumen;
  m_porResumen.Anade(resumen, code);
}

CString CResolutorPrecios::CambiaCodigo(CString code, CString wished) {
  // An equal code must return here: CodigoUnico would find it taken by this same concept and turn
  // "M01" into "M01_01".
  if (wished.IsEmpty() || wished == code || !m_codigos.conceptos.Busca(code)) return code;
  wished = CodigoUnico(wished);
  Desindexa(code);
  Refila(m_codigos.conceptos, code, wished);
  Refila(m_codigos.textos, code, wished);
  Refila(m_codigos.descomposiciones, code, wished);
  Indexa(wished);
  if (CDescomposicion* root = m_codigos.descomposiciones.Busca(m_codigos.codigoRaiz))
    for (Campo& child : root->hijos)
      if (child == code) child = wished;
  return wished;
}

int CResolutorPrecios::ResuelveCodigoPrecio(const char* text, unsigned unidad, int tipo, PrecioResuelto& result) {
  CString whole = text ? text : "";
  CString parts[3];
  Divide(whole, parts);
  Parte second = Clasifica(parts[1]);
  Parte third = Clasifica(parts[2]);
  // Two words or two phrases leave no way to tell code from summary: "Muro|M01|M02" is rejected.
  // This precedes every change, so the database and result stay as they were.
  if (second == third && second != Parte::vacia) {
    Avisos().Muestra(CString(second == Parte::palabra ? kResumenDeUnaPalabra : kCodigoConEspacios) + "\"" + whole + "\"");
    return 0;
  }
  const CString& description = parts[0];
  CString wished = second == Parte::palabra ? parts[1] : third == Parte::palabra ? parts[2] : CString();
  CString summary = second == Parte::frase ? parts[1] : third == Parte::frase ? parts[2] : CString();
  // Cut before it is compared with the stored unit, or a long unit text would look changed on each
  // call.
  CString unit = DameUnidad(unidad).Left(kTamanoUnidad - 1);

  // Without a summary the description itself serves as the concept's summary.
  const CString& resumen = summary.IsEmpty() ? description : summary;
  CString code;
  CConcepto* concepto = BuscaConcepto(description, code);
  if (!concepto) {
    code = wished.IsEmpty() ? NuevoCodigoNumerico() : CodigoUnico(wished);
    auto created = std::make_unique<CConcepto>();
    created->codigo = code;
    created->resumen = resumen;
    created->unidad = unit;
    created->tipo = Entero(tipo);
    concepto = m_codigos.conceptos.Anade(code, std::move(created));
    m_porResumen.Anade(resumen, code);
    // A long text is filed just when it differs in role from the summary; otherwise the
    // description sits in resumen and is found through the summary index.
    if (!summary.IsEmpty()) FijaTexto(code, 0, description);
    if (CDescomposicion* root = m_codigos.descomposiciones.Busca(m_codigos.codigoRaiz))
      root->AnadeHijo(code, 0, CString(), CString());
  } else {
    // With no code asked for, a concept found under a code such as "M01" moves to a new numeric
    // one; an all-digit code is kept.
    if (wished.IsEmpty() && !SoloDigitos(code)) wished = NuevoCodigoNumerico();
    // A concept at "M01_02" stays there when "M01" is asked for again, instead of moving to
    // another variant on each call.
    if (EsVarianteDeCodigo(code, wished)) wished = code;
    bool unchanged = (wished.IsEmpty() || wished == code) && concepto->unidad == unit && std::atoi(concepto->tipo.GetString()) == tipo;
    if (!unchanged) {
      // Gives code back unchanged when just the unit or type differs.
      code = CambiaCodigo(code, wished);
      // Looked up again, as the record may now be filed under another code.
      concepto = m_codigos.conceptos.Busca(code);
      concepto->unidad = unit;
      concepto->tipo = Entero(tipo);
    }
    // With no summary the description moves into resumen below, so a separate long text is
    // dropped.
    if (summary.IsEmpty()) QuitaTexto(code);
    else FijaTexto(code, concepto->categoria, description);
    FijaResumen(*concepto, code, resumen);
  }
  result.codigo = code;
  result.concepto = concepto;
  result.texto = description;
  result.resumen = summary;
  result.unidad = unit;
  return 1;
}

}  // namespace fie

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

Parte Clasifica(const CString& part) {
  if (part.IsEmpty()) return Parte::vacia;
  return part.Find(' ') >= 0 ? Parte::frase : Parte::palabra;
}

// The text before the first bar, between the first and second, and after the second; trimmed.
void Divide(const CString& text, CString parts[3]) {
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
  return code.GetLength() > n && code.Left(n) == base && code[n] == '_' && SoloDigitos(code.Mid(n + 1));
}

CResolutorPrecios::CResolutorPrecios(CFiebdc& codigos) : m_codigos(codigos) {
  for (const auto& [code, concepto] : m_codigos.conceptos.Registros()) m_porResumen.emplace(concepto->resumen, code);
  for (const auto& [code, text] : m_codigos.textos.Registros()) m_porTexto.emplace(text->texto, code);
}

CString CResolutorPrecios::NuevoCodigoNumerico() const {
  CString code;
  for (int n = int(m_codigos.conceptos.Cuantos()) + 1;; ++n) {
    code.Format("%010i", n);
    if (!m_codigos.conceptos.Busca(code)) return code;
  }
}

CString CResolutorPrecios::CodigoUnico(const CString& code) const {
  if (!m_codigos.conceptos.Busca(code)) return code;
  CString variant;
  for (int i = 1;; ++i) {
    variant.Format(i <= 99 ? "%s_%02i" : i <= 999 ? "%s_%03i" : "%s_%i", code.GetString(), i);
    if (!m_codigos.conceptos.Busca(variant)) return variant;
  }
}

CString CResolutorPrecios::BuscaConcepto(const CString& description) const {
  for (auto it = m_porTexto.lower_bound({description, CString()}); it != m_porTexto.end() && it->first == description;
       ++it) {
    const CTexto* text = m_codigos.textos.Busca(it->second);
    if (text && m_codigos.conceptos.Busca(text->codigo)) return text->codigo;
  }
  auto it = m_porResumen.lower_bound({description, CString()});
  return it != m_porResumen.end() && it->first == description ? it->second : CString();
}

void CResolutorPrecios::Desindexa(const CString& code) {
  if (const CConcepto* concepto = m_codigos.conceptos.Busca(code)) m_porResumen.erase({concepto->resumen, code});
  if (const CTexto* text = m_codigos.textos.Busca(code)) m_porTexto.erase({text->texto, code});
}

void CResolutorPrecios::Indexa(const CString& code) {
  if (const CConcepto* concepto = m_codigos.conceptos.Busca(code)) m_porResumen.emplace(concepto->resumen, code);
  if (const CTexto* text = m_codigos.textos.Busca(code)) m_porTexto.emplace(text->texto, code);
}

void CResolutorPrecios::FijaTexto(const CString& code, int categoria, const CString& text) {
  CTexto* record = m_codigos.textos.Busca(code);
  if (!record) {
    auto created = std::make_unique<CTexto>();
    created->codigo = code;
    created->categoria = categoria;
    record = m_codigos.textos.Anade(code, std::move(created));
  }
  record->texto = text;
}

CString CResolutorPrecios::CambiaCodigo(CString code, CString wished) {
  if (wished.IsEmpty() || wished == code || !m_codigos.conceptos.Busca(code)) return code;
  wished = CodigoUnico(wished);
  Desindexa(code);
  Refila(m_codigos.conceptos, code, wished);
  Refila(m_codigos.textos, code, wished);
  Refila(m_codigos.descomposiciones, code, wished);
  Indexa(wished);
  if (CDescomposicion* root = m_codigos.descomposiciones.Busca(m_codigos.codigoRaiz))
    for (CString& child : root->hijos)
      if (child == code) child = wished;
  return wished;
}

int CResolutorPrecios::ResuelveCodigoPrecio(const char* text, unsigned unidad, int tipo, PrecioResuelto& result) {
  CString whole = text ? text : "";
  CString parts[3];
  Divide(whole, parts);
  Parte second = Clasifica(parts[1]);
  Parte third = Clasifica(parts[2]);
  if (second == third && second != Parte::vacia) {
    Avisos().Muestra(CString(second == Parte::palabra ? kResumenDeUnaPalabra : kCodigoConEspacios) + "\"" + whole + "\"");
    return 0;
  }
  const CString& description = parts[0];
  CString wished = second == Parte::palabra ? parts[1] : third == Parte::palabra ? parts[2] : CString();
  CString summary = second == Parte::frase ? parts[1] : third == Parte::frase ? parts[2] : CString();
  CString unit = DameUnidad(unidad).Left(kTamanoUnidad - 1);
  CString type = Entero(tipo);

  CString code = BuscaConcepto(description);
  if (code.IsEmpty()) {
    code = wished.IsEmpty() ? NuevoCodigoNumerico() : CodigoUnico(wished);
    auto concepto = std::make_unique<CConcepto>();
    concepto->codigo = code;
    concepto->resumen = summary.IsEmpty() ? description : summary;
    concepto->unidad = unit;
    concepto->tipo = type;
    m_codigos.conceptos.Anade(code, std::move(concepto));
    if (!summary.IsEmpty()) FijaTexto(code, 0, description);
    Indexa(code);
    if (CDescomposicion* root = m_codigos.descomposiciones.Busca(m_codigos.codigoRaiz))
      root->AnadeHijo(code, 0, CString(), CString());
  } else {
    if (wished.IsEmpty() && !SoloDigitos(code)) wished = NuevoCodigoNumerico();
    if (EsVarianteDeCodigo(code, wished)) wished = code;
    const CConcepto* known = m_codigos.conceptos.Busca(code);
    bool unchanged = (wished.IsEmpty() || wished == code) && known->unidad == unit && std::atoi(known->tipo) == tipo;
    if (!unchanged) {
      code = CambiaCodigo(code, wished);
      CConcepto* concepto = m_codigos.conceptos.Busca(code);
      concepto->unidad = unit;
      concepto->tipo = type;
    }
    Desindexa(code);
    CConcepto* concepto = m_codigos.conceptos.Busca(code);
    if (summary.IsEmpty()) {
      m_codigos.textos.Quita(code);
      concepto->resumen = description;
    } else {
      FijaTexto(code, concepto->categoria, description);
      concepto->resumen = summary;
    }
    Indexa(code);
  }
  result.codigo = code;
  result.texto = description;
  result.resumen = summary;
  result.unidad = unit;
  return 1;
}

}  // namespace fie

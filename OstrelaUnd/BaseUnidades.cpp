/*
 * Loads magnitudes and their units from an XML file and converts values between two units of one
 * magnitude. CargaConversiones fills the lists, and the lookups scan them in file order, returning
 * pointers to objects the lists still own. Convertir and Decimales find both units by symbol,
 * check them, and leave the arithmetic to ConvierteUnidad and DecimalesUnidad. Those two divide by
 * a ratio without testing it, so whoever calls them directly must rule out ratio 0 first.
 */
#include "OstrelaUnd/BaseUnidades.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "OstrelaXML/OstrelaXML.h"

namespace {

CString NodeName(DWORD node) {
  CString name;
  xmlGetNodeName(node, name);
  return name;
}

// The number at the start of the node's text in the C format, as atof reads it; 0 when none.
double NodeNumber(DWORD node) {
  CString text;
  xmlGetNodeText(node, text);
  const char* first = text.GetString();
  const char* last = first + text.GetLength();
  while (first < last && (*first == ' ' || *first == '\t' || *first == '\r' || *first == '\n')) ++first;
  if (first < last && *first == '+') ++first;
  double value = 0;
  // from_chars reads "." as the decimal point whatever the locale, but accepts neither leading
  // blanks nor a plus sign, hence the skipping above. On failure it leaves value alone, so 0
  // stays; " +2.5 m" gives 2.5.
  std::from_chars(first, last, value);
  return value;
}

bool Usable(const CUnidad* unidad) { return unidad && unidad->m_ratio != 0; }

// A ratio that is not a positive number cannot scale a value (its logarithm gives no decimals):
// such a unit keeps ratio 0, which leaves it unusable.
double RatioLeido(double ratio) { return std::isfinite(ratio) && ratio > 0 ? ratio : 0; }

}  // namespace

// The pointer is to the unit itself, not to its slot in the vector, so it stays good when the list
// grows.
CUnidad* CMagnitud::BuscaUnidad(const CString& simbolo) const {
  for (const auto& unidad : m_unidades)
    if (unidad->m_simbolo == simbolo) return unidad.get();
  return nullptr;
}

CMagnitud* CBaseUnidades::BuscaMagnitud(const CString& tipo) const {
  for (const auto& magnitud : m_magnitudes)
    if (magnitud->m_tipo == tipo) return magnitud.get();
  return nullptr;
}

void CBaseUnidades::ListaUnidades(const CString& tipo, std::vector<CString>& simbolos) const {
  if (CMagnitud* magnitud = BuscaMagnitud(tipo))
    for (const auto& unidad : magnitud->m_unidades) simbolos.push_back(unidad->m_simbolo);
}

double ConvierteUnidad(double value, const CUnidad& f, const CUnidad& t) {
  // Undoes f's offset and ratio to reach the reference unit, then applies t's. With Celsius as
  // reference (ratio 1, offset 0) and Fahrenheit at ratio 1.8, offset 32, 100 becomes 100 / 1 *
  // 1.8 + 32 = 212, and 212 goes back as (212 - 32) / 1.8 = 100.
  return (value - f.m_offset) / f.m_ratio * t.m_ratio + t.m_offset;
}

int DecimalesUnidad(const CUnidad& f, const CUnidad& t, int decimals) {
  // A larger target unit needs more decimals. From metre (ratio 1) to kilometre (0.001) the
  // quotient is 1000, so 2 decimals become 5; to millimetre (1000) it is 0.001, so 2 - 3 = -1 ends
  // as 0. The 1e-9 keeps a logarithm a hair above a whole number from being rounded up to the next
  // one.
  const double orden = std::ceil(std::log10(f.m_ratio / t.m_ratio) - 1e-9);
  // Ratios whose quotient leaves a double's range, or has no sign, tell no order of magnitude.
  // Counted wide: a caller's decimals near the int limits must not overflow.
  const long long d = (long long)decimals + (std::isfinite(orden) ? (long long)orden : 0);
  return d < 1 ? 0 : int(std::min<long long>(d, INT_MAX));
}

double CBaseUnidades::Convertir(double value, const CString& from, const CString& to, const CString& tipo) const {
  CMagnitud* magnitud = BuscaMagnitud(tipo);
  CUnidad* f = magnitud ? magnitud->BuscaUnidad(from) : nullptr;
  CUnidad* t = magnitud ? magnitud->BuscaUnidad(to) : nullptr;
  // A result of 0 may also be a true zero; Decimales tells the cases apart, as it gives -1 when a
  // unit is missing or unusable.
  return Usable(f) && Usable(t) ? ConvierteUnidad(value, *f, *t) : 0;
}

int CBaseUnidades::Decimales(const CString& from, const CString& to, const CString& tipo, int decimals) const {
  CMagnitud* magnitud = BuscaMagnitud(tipo);
  CUnidad* f = magnitud ? magnitud->BuscaUnidad(from) : nullptr;
  CUnidad* t = magnitud ? magnitud->BuscaUnidad(to) : nullptr;
  return Usable(f) && Usable(t) ? DecimalesUnidad(*f, *t, decimals) : -1;
}

bool CBaseUnidades::CargaConversiones(const CString& path) {
  if (!xmlOpenDocument(path, 1)) return false;
  for (DWORD convert = xmlGetFirstChildNode(0); convert; convert = xmlGetNextSiblingNode(convert)) {
    if (NodeName(convert) != "convert") continue;
    for (DWORD scale = xmlGetFirstChildNode(convert); scale; scale = xmlGetNextSiblingNode(scale)) {
      if (NodeName(scale) != "scale") continue;
      CString tipo;
      xmlGetTextAttribute(scale, "type", tipo);
      // A type that appears again becomes a second entry, not a merge, and BuscaMagnitud keeps
      // finding the earlier one. The reference into the vector holds through the loop below
      // because that loop adds only to this magnitude's own units.
      auto& magnitud = m_magnitudes.emplace_back(std::make_unique<CMagnitud>(tipo));
      for (DWORD unit = xmlGetFirstChildNode(scale); unit; unit = xmlGetNextSiblingNode(unit)) {
        if (NodeName(unit) != "unit") continue;
        CString nombre;
        xmlGetTextAttribute(unit, "name", nombre);
        auto& unidad = magnitud->m_unidades.emplace_back(std::make_unique<CUnidad>(nombre));
        for (DWORD field = xmlGetFirstChildNode(unit); field; field = xmlGetNextSiblingNode(field)) {
          CString name = NodeName(field);
          if (name == "offset") unidad->m_offset = NodeNumber(field);
          else if (name == "ratio") unidad->m_ratio = RatioLeido(NodeNumber(field));
          else if (name == "symbol") xmlGetNodeText(field, unidad->m_simbolo);
        }
      }
    }
  }
  return true;
}

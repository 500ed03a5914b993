/*
 * Keeps one element per combination of description, group and unit, with the list owning the
 * elements and the index pointing into it for lookups.
 */
#include "OstrelaFIE/App/ListaElm.h"

namespace {

std::string Clave(const CString& descripcion, const CString& grupo, WORD unidad) {
  std::string clave = descripcion.str();
  // The null separators keep "ab" + "c" apart from "a" + "bc".
  clave += '\0';
  clave += grupo.str();
  clave += '\0';
  clave += std::to_string(unidad);
  return clave;
}

}  // namespace

void CListaElm::Inicializa() {
  m_indice.clear();
  m_elementos.clear();
  m_cursor = m_elementos.end();
  m_actual = nullptr;
}

void CListaElm::Nuevo(const char* descripcion, const char* group, WORD unidad, double medicion, DWORD handle) {
  CString description = descripcion ? descripcion : "";
  CString whole = group ? group : "";
  // "Muros|Obra" gives group "Muros" and category "Obra"; the category stays out of the key, so a
  // merged element keeps its first one.
  int bar = whole.Find('|');
  CString groupName = bar < 0 ? whole : whole.Left(bar);
  CString category = bar < 0 ? CString() : whole.Mid(bar + 1);
  const auto [igual, nuevo] = m_indice.try_emplace(Clave(description, groupName, unidad), nullptr);
  if (!nuevo) {
    igual->second->medicion += medicion;
    if (handle) igual->second->handles.push_back(handle);
    return;
  }
  auto element = std::make_unique<CElmMedible>();
  igual->second = element.get();
  element->descripcion = description;
  element->grupo = groupName;
  element->categoria = category;
  element->unidad = unidad;
  element->medicion = medicion;
  if (handle) element->handles.push_back(handle);
  m_elementos.push_back(std::move(element));
}

bool CListaElm::Primero() {
  m_cursor = m_elementos.begin();
  return m_cursor != m_elementos.end();
}

// Call Primero first. On the last element this returns false yet still makes it current; past the
// end, it leaves m_actual alone.
bool CListaElm::Proximo() {
  if (m_cursor == m_elementos.end()) return false;
  m_actual = m_cursor->get();
  ++m_cursor;
  return m_cursor != m_elementos.end();
}

// The drawing's symbol collection: lookups, symbols in use, and its list in the drawing archive.
#include <algorithm>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "Platform/Core/Archive.h"

CSimbolo* CDatosGraficos::BuscarSimbolo(const char* nombre) const {
  for (const auto& simbolo : m_simbolos)
    if (simbolo->m_nombre == nombre) return simbolo.get();
  return nullptr;
}

CSimbolo* CDatosGraficos::BuscarSimboloPorId(DWORD id) const {
  for (const auto& simbolo : m_simbolos)
    if (simbolo->m_id == id) return simbolo.get();
  return nullptr;
}

bool CDatosGraficos::SimboloEnUso(const CSimbolo& simbolo) const {
  for (const auto& capa : m_capas) {
    POSITION pos = capa->m_entidades.GetHeadPosition();
    while (pos)
      if (capa->m_entidades.GetNext(pos)->UsaSimbolo(&simbolo)) return true;
  }
  return false;
}

CSimbolo* CDatosGraficos::AnadeSimbolo(std::unique_ptr<CSimbolo> simbolo) {
  simbolo->m_id = m_siguienteIdSimbolo++;
  simbolo->AsignarMotor(this);
  m_simbolos.push_back(std::move(simbolo));
  return m_simbolos.back().get();
}

void CDatosGraficos::GuardaSimbolos(CArchive& ar, bool todos) const {
  std::vector<const CSimbolo*> guardados;
  for (const auto& simbolo : m_simbolos)
    if (todos || SimboloEnUso(*simbolo)) guardados.push_back(simbolo.get());
  ar.WriteCount(guardados.size());
  for (const CSimbolo* simbolo : guardados) ar << static_cast<const CObject*>(simbolo);
}

void CDatosGraficos::LeeSimbolos(CArchive& ar, std::vector<std::unique_ptr<CSimbolo>>& simbolos) {
  // The drawing archive refuses references to objects read before, so every symbol, entity and
  // point read here has one owner.
  const ULONGLONG cuenta = ar.ReadCount();
  ar.CheckCount(cuenta, 2);
  for (ULONGLONG i = 0; i < cuenta; ++i)
    if (auto* simbolo = static_cast<CSimbolo*>(ar.ReadObject(RUNTIME_CLASS(CSimbolo)))) simbolos.emplace_back(simbolo);
  std::vector<CSimbolo*> lista;
  for (const auto& simbolo : simbolos) lista.push_back(simbolo.get());
  if (cad::HayCicloSimbolos(lista)) AfxThrowArchiveException(CArchiveException::badIndex);
}

// The drawing's symbol collection: lookups, symbols in use, and its list in the drawing archive.
#include <algorithm>
#include <set>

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
  const ULONGLONG cuenta = ar.ReadCount();
  ar.CheckCount(cuenta, 2);
  std::set<const CSimbolo*> leidos;
  for (ULONGLONG i = 0; i < cuenta; ++i) {
    auto* simbolo = static_cast<CSimbolo*>(ar.ReadObject(RUNTIME_CLASS(CSimbolo)));
    if (!simbolo) continue;
    // A second reference to a symbol read before would give it two owners.
    if (!leidos.insert(simbolo).second) AfxThrowArchiveException(CArchiveException::badIndex);
    simbolos.emplace_back(simbolo);
  }
  // An entity or point met in two symbols stays with the first, and the list is refused.
  std::set<const CObject*> propios;
  bool compartidos = false;
  auto separa = [&](auto& lista) {
    for (auto& objeto : lista)
      if (!propios.insert(objeto.get()).second) {
        objeto.release();
        compartidos = true;
      }
  };
  for (const auto& simbolo : simbolos) {
    separa(simbolo->m_entidades);
    separa(simbolo->m_puntos);
  }
  if (compartidos) AfxThrowArchiveException(CArchiveException::badIndex);
  std::vector<CSimbolo*> lista;
  for (const auto& simbolo : simbolos) lista.push_back(simbolo.get());
  if (cad::HayCicloSimbolos(lista)) AfxThrowArchiveException(CArchiveException::badIndex);
}

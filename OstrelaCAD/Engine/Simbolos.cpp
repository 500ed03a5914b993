// The drawing's symbol collection: lookups, symbols in use, and its list in the drawing archive.
#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "OstrelaCAD/Engine/ConsultasEntidad.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "Platform/Core/Archive.h"

CSimbolo* CDatosGraficos::BuscarSimbolo(const char* nombre) const {
  // Every insertion asks by name, and a library holds hundreds of symbols.
  return m_indiceSimbolos.Busca(m_simbolos, nombre ? nombre : "");
}

CSimbolo* CDatosGraficos::BuscarSimboloPorId(DWORD id) const {
  for (const auto& simbolo : m_simbolos)
    if (simbolo->m_id == id) return simbolo.get();
  return nullptr;
}

// One walk over the drawing: asking every entity about every symbol grew with symbols × entities,
// and the libraries bring hundreds of symbols to every drawing. A block names its symbol; only a
// schema, which reaches symbols through its items, is asked symbol by symbol. The symbols placed
// inside a symbol in use are in use too, at any depth.
std::unordered_set<const CSimbolo*> CDatosGraficos::SimbolosEnUso() const {
  std::unordered_set<const CSimbolo*> usados;
  std::vector<const CSimbolo*> pendientes;
  const auto anota = [&](const CSimbolo* simbolo) {
    if (simbolo && usados.insert(simbolo).second) pendientes.push_back(simbolo);
  };
  // The kind is asked first: a cast that fails compares type names, which cost the store of a
  // drawing without blocks a quarter of its time.
  const auto revisa = [&](const CEntidad& entidad) {
    const int tipo = entidad.DameTipo();
    if (tipo == kTipoSimbolo) {
      if (const auto* bloque = dynamic_cast<const CBloque*>(&entidad)) anota(bloque->m_simbolo);
    } else if (tipo == kTipoEsquema) {
      for (const auto& simbolo : m_simbolos)
        if (!usados.contains(simbolo.get()) && entidad.UsaSimbolo(simbolo.get())) anota(simbolo.get());
    }
  };
  for (const auto& capa : m_capas) {
    POSITION pos = capa->m_entidades.GetHeadPosition();
    while (pos) revisa(*capa->m_entidades.GetNext(pos));
  }
  while (!pendientes.empty()) {
    const CSimbolo* simbolo = pendientes.back();
    pendientes.pop_back();
    for (const auto& entidad : simbolo->m_entidades) revisa(*entidad);
  }
  return usados;
}

CSimbolo* CDatosGraficos::AnadeSimbolo(std::unique_ptr<CSimbolo> simbolo) {
  simbolo->m_id = m_siguienteIdSimbolo++;
  ++m_altasSimbolos;
  simbolo->AsignarMotor(this);
  m_simbolos.push_back(std::move(simbolo));
  return m_simbolos.back().get();
}

void CDatosGraficos::GuardaSimbolos(CArchive& ar, bool todos) const {
  std::vector<const CSimbolo*> guardados;
  const std::unordered_set<const CSimbolo*> usados = todos ? std::unordered_set<const CSimbolo*>{} : SimbolosEnUso();
  for (const auto& simbolo : m_simbolos)
    if (todos || usados.contains(simbolo.get())) guardados.push_back(simbolo.get());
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

DWORD CDatosGraficos::DameSiguienteSimbolo(DWORD id) const {
  for (std::size_t i = 0; i < m_simbolos.size(); ++i)
    if (m_simbolos[i]->m_id == id) return i + 1 < m_simbolos.size() ? m_simbolos[i + 1]->m_id : 0;
  return 0;
}

CEntidad* CDatosGraficos::EntidadDeSimbolo(DWORD idSimbolo, DWORD idEntidad) const {
  return cad::BuscaEntidadSimbolo(*this, idSimbolo, idEntidad);
}

int CDatosGraficos::ContarSimbolosCategoria(WORD categoria) const {
  return int(std::count_if(m_simbolos.begin(), m_simbolos.end(), [&](const auto& s) { return s->m_categoria == categoria; }));
}

bool CDatosGraficos::SimboloEnPoligono(DWORD id, double x, double y, double angulo, double escalaX, double escalaY,
                                       const double* poligono, int vertices) const {
  const CSimbolo* simbolo = BuscarSimboloPorId(id);
  return simbolo && simbolo->EnPoligono(x, y, angulo, escalaX, escalaY, poligono, vertices);
}

bool CDatosGraficos::DameNombreCategoria(WORD categoria, CString& nombre) const {
  if (categoria >= m_categorias.size()) return false;
  nombre = m_categorias[categoria];
  return true;
}

WORD CDatosGraficos::BuscarCategoria(const CString& nombre) const {
  const auto it = std::find(m_categorias.begin(), m_categorias.end(), nombre);
  return it == m_categorias.end() ? 0 : WORD(it - m_categorias.begin());
}

CSimbolo* CDatosGraficos::CrearSimboloDeSeleccion(const CString& nombre, const cad::PuntoMundo& base, WORD categoria,
                                                  const CString& datosAdjuntos,
                                                  const std::vector<cad::PuntoMundo>& puntos) {
  if (m_seleccion.empty() || BuscarSimbolo(nombre)) return nullptr;
  std::vector<const CEntidad*> origen(m_seleccion.begin(), m_seleccion.end());
  auto simbolo = std::make_unique<CSimbolo>(nombre, base, categoria, origen, puntos);
  simbolo->m_datosAdjuntos = datosAdjuntos;
  return AnadeSimbolo(std::move(simbolo));
}

bool CDatosGraficos::SimbolosCrearianCiclo(const std::vector<CSimbolo*>& nuevos) const {
  // With no symbol placing another there is no way back: the usual library, checked cheaply.
  const auto coloca = [](const auto& simbolo) {
    return std::any_of(simbolo->m_entidades.begin(), simbolo->m_entidades.end(),
                       [](const auto& entidad) { return entidad->DameTipo() == kTipoSimbolo; });
  };
  if (std::none_of(m_simbolos.begin(), m_simbolos.end(), coloca) && std::none_of(nuevos.begin(), nuevos.end(), coloca))
    return false;
  std::vector<CSimbolo*> todos;
  std::unordered_set<std::string_view> nombres;
  nombres.reserve(m_simbolos.size() + nuevos.size());
  for (const auto& simbolo : m_simbolos)
    if (nombres.insert(simbolo->m_nombre.str()).second) todos.push_back(simbolo.get());
  for (CSimbolo* simbolo : nuevos)
    if (nombres.insert(simbolo->m_nombre.str()).second) todos.push_back(simbolo);
  return cad::HayCicloSimbolos(todos);
}

int CDatosGraficos::IncorporarSimbolos(std::vector<std::unique_ptr<CSimbolo>>& simbolos,
                                       std::vector<std::unique_ptr<CSimbolo>>& existentes) {
  std::vector<CSimbolo*> nuevos;
  for (const auto& simbolo : simbolos)
    if (simbolo) nuevos.push_back(simbolo.get());
  if (SimbolosCrearianCiclo(nuevos)) return -1;
  // Names looked up in a hash set: a library of thousands of symbols must not compare every pair.
  std::unordered_set<std::string_view> nombres;
  nombres.reserve(m_simbolos.size() + simbolos.size());
  for (const auto& simbolo : m_simbolos) nombres.insert(simbolo->m_nombre.str());
  int anadidos = 0;
  for (auto& simbolo : simbolos) {
    if (!simbolo) continue;
    if (!nombres.insert(simbolo->m_nombre.str()).second) {
      existentes.push_back(std::move(simbolo));
      continue;
    }
    simbolo->m_id = m_siguienteIdSimbolo++;
    m_simbolos.push_back(std::move(simbolo));
    ++anadidos;
  }
  simbolos.clear();
  if (anadidos) RevinculaSimbolos();  // binds the new symbols too
  return anadidos;
}

void CDatosGraficos::RevinculaSimbolos() {
  for (const auto& simbolo : m_simbolos) simbolo->AsignarMotor(this);
}

void CDatosGraficos::SimbolosUsados(const std::vector<CEntidad*>& entidades, std::vector<CSimbolo*>& usados) const {
  for (const auto& simbolo : m_simbolos)
    if (std::any_of(entidades.begin(), entidades.end(), [&](const CEntidad* e) { return e->UsaSimbolo(simbolo.get()); }))
      simbolo->InsertarEnLista(usados);
}

void CDatosGraficos::BorrarReferenciasSimbolo(CSimbolo* simbolo) {
  std::vector<DWORD> ids;
  for (const auto& capa : m_capas) {
    POSITION pos = capa->m_entidades.GetHeadPosition();
    while (pos)
      if (const CEntidad* entidad = capa->m_entidades.GetNext(pos); entidad->UsaSimbolo(simbolo)) ids.push_back(entidad->m_id);
  }
  for (DWORD id : ids) {
    CEntidad* entidad = BuscaEntidad(id);
    if (entidad && !entidad->QuitarSimbolo(simbolo)) EliminaEntidad(entidad, true);
  }
}

void CDatosGraficos::RenombrarReferenciasSimbolo(CSimbolo* simbolo, const CString& anterior, const CString& nuevo) {
  for (const auto& capa : m_capas) {
    POSITION pos = capa->m_entidades.GetHeadPosition();
    while (pos)
      if (CEntidad* entidad = capa->m_entidades.GetNext(pos); entidad->UsaSimbolo(simbolo))
        entidad->ActualizarSimbolo(simbolo, &anterior, &nuevo);
  }
  for (const auto& otro : m_simbolos) otro->RenombrarReferencias(simbolo, anterior, nuevo);
}

bool CDatosGraficos::EliminarSimbolo(CSimbolo* simbolo) {
  const auto it = std::find_if(m_simbolos.begin(), m_simbolos.end(), [&](const auto& s) { return s.get() == simbolo; });
  if (it == m_simbolos.end()) return false;
  BorrarReferenciasSimbolo(simbolo);
  // The insertions inside other symbols that placed it are bound again by name: to nothing.
  std::unique_ptr<CSimbolo> quitado = std::move(*it);
  m_simbolos.erase(it);
  RevinculaSimbolos();
  return true;
}

int CDatosGraficos::BorrarSimbolosCategoria(WORD categoria) {
  std::vector<CSimbolo*> borrar;
  for (const auto& simbolo : m_simbolos)
    if (simbolo->m_categoria == categoria) borrar.push_back(simbolo.get());
  for (CSimbolo* simbolo : borrar) EliminarSimbolo(simbolo);
  return 1;
}

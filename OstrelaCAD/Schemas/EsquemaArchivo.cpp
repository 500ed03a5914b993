// The schema's record in the drawing archive. A loaded tree is checked before it replaces the
// schema's: a damaged file fails the load instead of leaving items that walks would loop over.
#include <set>

#include "OstrelaCAD/Entities/ArchivoObjetos.h"
#include "OstrelaCAD/Schemas/Esquema.h"
#include "Platform/Core/Archive.h"

namespace {

// Least size taken for one stored string, handed to CheckCount to judge a count before memory is
// reserved for it.
constexpr ULONGLONG kBytesMinimosCadena = 1;

}  // namespace

// Checks each item alone, then walks from the root. With items 1, 2, 3, root 1 and siguiente 4, if
// 2 and 3 are each other's parent and child, they pass the first loop, but the walk sees only item
// 1, and 1 != 3 fails the load.
bool CEsquema::ArbolValido(const std::vector<std::unique_ptr<CEsquemaItem>>& items, DWORD raiz, DWORD siguiente) {
  if (items.empty()) return raiz == 0;
  std::map<DWORD, const CEsquemaItem*> porId;
  for (const auto& item : items) {
    const DWORD id = item->DameId();
    // An id at or above siguiente could be issued again later to a new item.
    if (id == 0 || id >= siguiente || !porId.emplace(id, item.get()).second) return false;
    if ((item->DamePadre() == 0) != (id == raiz)) return false;
  }
  const auto itRaiz = porId.find(raiz);
  if (itRaiz == porId.end()) return false;
  std::set<DWORD> vistos;
  std::vector<const CEsquemaItem*> pendientes{itRaiz->second};
  while (!pendientes.empty()) {
    const CEsquemaItem* item = pendientes.back();
    pendientes.pop_back();
    // Catches a child listed twice by its parent, and any cycle.
    if (!vistos.insert(item->DameId()).second) return false;
    for (DWORD id : item->m_hijos) {
      const auto hijo = porId.find(id);
      if (hijo == porId.end() || hijo->second->DamePadre() != item->DameId()) return false;
      pendientes.push_back(hijo->second);
    }
  }
  return vistos.size() == items.size();
}

void CEsquema::Serialize(CArchive& ar) {
  CEntidad::Serialize(ar);
  short version = kVersionEsquema;
  cad::SerializaVersion(ar, kVersionEsquema, version);
  if (ar.IsStoring()) {
    ar << m_siguienteId << m_idRaiz << m_numeroNiveles << m_opciones;
    ar.Write(&m_formato, sizeof m_formato);
    cad::EscribeObjetos(ar, m_items);
    ar.WriteCount(m_grupos.size());
    for (const CString& grupo : m_grupos) ar << grupo;
    m_matriz.Serialize(ar);
    return;
  }
  // Read in the order written, into locals, so a throw further down leaves the schema's own items
  // and settings as they were.
  DWORD siguiente = 0, raiz = 0, opciones = 0;
  int niveles = 0;
  tagLOGFORMDIBU formato{};
  ar >> siguiente >> raiz >> niveles >> opciones;
  ar.EnsureRead(&formato, sizeof formato);
  // The names arrive as raw bytes; a forced terminator keeps later C string reads inside the
  // array.
  for (char* cara : {formato.fuentePequena, formato.fuenteMediana, formato.fuenteGrande})
    cara[sizeof formato.fuentePequena - 1] = '\0';
  auto items = cad::LeeObjetos<CEsquemaItem>(ar);
  const ULONGLONG cuenta = ar.ReadCount();
  ar.CheckCount(cuenta, kBytesMinimosCadena);
  std::vector<CString> grupos;
  grupos.resize(std::size_t(cuenta));
  for (CString& grupo : grupos) ar >> grupo;
  CMat4x4 matriz;
  matriz.Serialize(ar);
  if (!ArbolValido(items, raiz, siguiente)) AfxThrowArchiveException(CArchiveException::badIndex, "CEsquema");

  m_siguienteId = siguiente;
  m_idRaiz = raiz;
  m_numeroNiveles = niveles;
  m_opciones = opciones;
  m_formato = formato;
  AdoptarItems(std::move(items));
  m_grupos = std::move(grupos);
  m_matriz = matriz;
  // Levels are derived data: numbered again, a damaged level count cannot run the layout away.
  Numerar();
  // Item records hold no graphics, so they are built here, once levels, format and matrix are in
  // place.
  Regenerar();
}

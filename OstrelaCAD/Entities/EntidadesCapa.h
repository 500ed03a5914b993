#pragma once
// A layer's entities in draw order, with where each one lies: taking an entity out of a large
// layer (deleting it, moving it to another layer) does not walk the list to find it.
#include <unordered_map>

#include "Platform/Core/List.h"

class CEntidad;

class CEntidadesCapa : private CList<CEntidad*> {
  using Lista = CList<CEntidad*>;

 public:
  using Lista::FindIndex;
  using Lista::GetAt;
  using Lista::GetCount;
  using Lista::GetHead;
  using Lista::GetHeadPosition;
  using Lista::GetNext;
  using Lista::GetSize;
  using Lista::GetTail;
  using Lista::GetTailPosition;
  using Lista::IsEmpty;
  CEntidad* GetPrev(POSITION& pos) const { return const_cast<CEntidadesCapa*>(this)->Lista::GetPrev(pos); }

  POSITION AddHead(CEntidad* entidad) {
    const POSITION pos = Lista::AddHead(entidad);
    Sitio& sitio = m_sitios[entidad];
    sitio.primera = pos;  // the new head comes before any other place it has
    ++sitio.veces;
    return pos;
  }
  POSITION AddTail(CEntidad* entidad) {
    const POSITION pos = Lista::AddTail(entidad);
    Sitio& sitio = m_sitios[entidad];
    if (!sitio.veces++) sitio.primera = pos;
    return pos;
  }
  void AddTail(const Lista* otra) {
    for (POSITION pos = otra->GetHeadPosition(); pos;) AddTail(otra->GetNext(pos));
  }
  void RemoveAt(POSITION pos) {
    CEntidad* entidad = GetAt(pos);
    Lista::RemoveAt(pos);
    Olvidar(entidad, pos);
  }
  CEntidad* RemoveHead() {
    CEntidad* entidad = GetHead();
    RemoveAt(GetHeadPosition());
    return entidad;
  }
  void RemoveAll() {
    Lista::RemoveAll();
    m_sitios.clear();
  }
  void SetAt(POSITION pos, CEntidad* entidad) {
    CEntidad* anterior = GetAt(pos);
    if (anterior == entidad) return;
    Lista::SetAt(pos, entidad);
    Olvidar(anterior, pos);
    Sitio& sitio = m_sitios[entidad];
    if (!sitio.veces++) sitio.primera = pos;
    else sitio.primera = Lista::Find(entidad);  // the earlier of the two places
  }
  // The first place of the entity, or null.
  POSITION Find(CEntidad* entidad) const {
    const auto sitio = m_sitios.find(entidad);
    return sitio == m_sitios.end() ? nullptr : sitio->second.primera;
  }

 private:
  struct Sitio {
    POSITION primera = nullptr;
    int veces = 0;  // an entity filed twice keeps its first place
  };
  // The entity left the place pos.
  void Olvidar(CEntidad* entidad, POSITION pos) {
    const auto sitio = m_sitios.find(entidad);
    if (sitio == m_sitios.end()) return;
    if (!--sitio->second.veces) m_sitios.erase(sitio);
    else if (sitio->second.primera == pos) sitio->second.primera = Lista::Find(entidad);
  }

  std::unordered_map<const CEntidad*, Sitio> m_sitios;
};

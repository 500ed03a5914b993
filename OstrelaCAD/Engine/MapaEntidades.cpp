#include "OstrelaCAD/Engine/MapaEntidades.h"

#include "Platform/Core/Map.h"

namespace {
constexpr int kNodosPorBloque = 10;
}

UINT CMapaEntidades::Cubeta(DWORD id, UINT size) { return kv::ParkMillerHash(LONG(id)) % size; }

void CMapaEntidades::InitHashTable(UINT size, bool allocate) {
  if (size == 0) return;
  RemoveAll();
  m_size = size;
  if (allocate) m_buckets.assign(size, nullptr);
}

CEntidad* CMapaEntidades::Lookup(DWORD id) const {
  if (m_buckets.empty()) return nullptr;
  for (const Node* n = m_buckets[Cubeta(id, m_size)]; n; n = n->next)
    if (n->id == id) return n->entidad;
  return nullptr;
}

void CMapaEntidades::SetAt(DWORD id, CEntidad* entidad) {
  if (m_buckets.empty()) m_buckets.assign(m_size, nullptr);
  Node*& head = m_buckets[Cubeta(id, m_size)];
  for (Node* n = head; n; n = n->next)
    if (n->id == id) {
      n->entidad = entidad;
      return;
    }
  Node* node = NewNode();
  *node = Node{head, id, entidad};
  head = node;
  if (UINT(++m_count) <= m_size) return;
  // More entries than buckets: the table doubles, so lookups stay short however large the drawing.
  const UINT size = 2 * m_size + 1;
  std::vector<Node*> buckets(size, nullptr);
  for (Node* n : m_buckets)
    while (n) {
      Node* next = n->next;
      Node*& nueva = buckets[Cubeta(n->id, size)];
      n->next = nueva;
      nueva = n;
      n = next;
    }
  m_buckets.swap(buckets);
  m_size = size;
}

bool CMapaEntidades::RemoveKey(DWORD id) {
  if (m_buckets.empty()) return false;
  for (Node** link = &m_buckets[Cubeta(id, m_size)]; *link; link = &(*link)->next) {
    if ((*link)->id == id) {
      Node* node = *link;
      *link = node->next;
      FreeNode(node);
      --m_count;
      return true;
    }
  }
  return false;
}

void CMapaEntidades::RemoveAll() {
  m_buckets.clear();
  m_blocks.clear();
  m_free = nullptr;
  m_count = 0;
}

CMapaEntidades::Node* CMapaEntidades::NewNode() {
  if (!m_free) {
    m_blocks.push_back(std::make_unique<Node[]>(kNodosPorBloque));
    Node* block = m_blocks.back().get();
    for (int i = kNodosPorBloque - 1; i >= 0; --i) {
      block[i].next = m_free;
      m_free = &block[i];
    }
  }
  Node* node = m_free;
  m_free = node->next;
  return node;
}

void CMapaEntidades::FreeNode(Node* node) {
  node->next = m_free;
  m_free = node;
}

#pragma once
// The id map of one entity type: a hash map from entity id to entity whose bucket of an id is the
// Park-Miller step of the id modulo the table size. It refers to the entities; layers own them.
#include <memory>
#include <vector>

#include "Platform/Core/Types.h"

class CEntidad;

class CMapaEntidades {
 public:
  static constexpr UINT kTamanoInicial = 17;

  CMapaEntidades() = default;
  ~CMapaEntidades() { RemoveAll(); }
  CMapaEntidades(const CMapaEntidades&) = delete;
  CMapaEntidades& operator=(const CMapaEntidades&) = delete;

  // The bucket of an id: 16807 * id mod (2^31 - 1) by Schrage's method, then modulo the size.
  static UINT Cubeta(DWORD id, UINT size);

  // A new table size; the buckets are allocated at once only when allocate is true.
  void InitHashTable(UINT size, bool allocate = true);
  UINT GetHashTableSize() const { return m_size; }
  INT_PTR GetCount() const { return m_count; }
  bool IsEmpty() const { return m_count == 0; }

  CEntidad* Lookup(DWORD id) const;
  // Files the entity under the id, replacing an existing entry.
  void SetAt(DWORD id, CEntidad* entidad);
  bool RemoveKey(DWORD id);
  // Empties the map and frees its table.
  void RemoveAll();

  // Every entity of the map, bucket by bucket.
  template <typename F>
  void ForEach(F&& f) const {
    for (const Node* head : m_buckets)
      for (const Node* n = head; n; n = n->next) f(n->id, n->entidad);
  }

 private:
  struct Node {
    Node* next;
    DWORD id;
    CEntidad* entidad;
  };
  // Nodes come from blocks of ten and return to a free list, as the framework's maps do.
  Node* NewNode();
  void FreeNode(Node* node);

  UINT m_size = kTamanoInicial;
  std::vector<Node*> m_buckets;
  INT_PTR m_count = 0;
  std::vector<std::unique_ptr<Node[]>> m_blocks;
  Node* m_free = nullptr;
};

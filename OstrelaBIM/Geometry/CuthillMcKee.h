#pragma once
// CCuthillMcKee: reverse Cuthill-McKee order of the nodes of the structural model, so connected
// nodes get close numbers and the bandwidth of the model's matrices stays small.
#include <memory>
#include <unordered_map>
#include <vector>

#include "Platform/Core/Object.h"

class CCuthillMcKee : public CObject {
 public:
  // Called with a percentage and the user pointer given with it; 0 cancels the run.
  using ProgressCallback = int (*)(int percent, void* user);

  void SetProgressCallback(ProgressCallback callback, void* user = nullptr) {
    m_progress = callback;
    m_user = user;
  }
  void AddNode(LONG id);
  // One direction of a connection; the caller adds it from both nodes.
  bool AddConnection(LONG id, LONG otherId);
  bool Compute();

  // Node indices in the new order; the node at position k gets the number k + 1.
  const std::vector<UINT>& GetOrder() const { return m_order; }
  const std::vector<LONG>& GetNodes() const { return m_nodes; }
  int GetComponentCount() const { return m_componentCount; }
  int GetStartNode() const { return m_startNode; }

  // Breadth-first levels from the node; the number of levels minus 1.
  int Eccentricity(UINT index);
  void FindStartNode();

 private:
  static constexpr UINT kNoLevel = 0xFFFFFFFF;
  void NextLevel(const std::vector<UINT>& frontier, std::vector<UINT>& next, std::vector<char>& inNext);
  void VisitNode(UINT index);
  void ReverseOrder();
  const std::vector<UINT>& Neighbours(UINT index) const { return *m_adjacency.at(m_nodes[index]); }

  ProgressCallback m_progress = nullptr;
  void* m_user = nullptr;
  std::vector<LONG> m_nodes;
  std::vector<UINT> m_order;
  std::unordered_map<LONG, std::unique_ptr<std::vector<UINT>>> m_adjacency;
  std::unordered_map<LONG, UINT> m_indexOf;
  std::vector<UINT> m_level;
  std::vector<UINT> m_degree;
  std::vector<char> m_ordered;
  int m_startNode = -1;
  int m_componentCount = 0;
};

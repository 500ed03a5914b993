#pragma once
// CRenumNudos: new numbers for the nodes of the structural model so that linked nodes get numbers
// close together. Its measure is the bandwidth, the largest difference between the numbers of two
// linked nodes; it tries the order of the handles, a breadth-first numbering over the links and
// numberings by Z, X and Y levels, and keeps the best.
#include <functional>
#include <vector>

// One node as the caller fills it. The links stay the caller's; the run reorders them.
struct RenumNode {
  int handle = 0;
  double x = 0, y = 0, z = 0;
  int linkCount = 0;
  int* links = nullptr;
};

class CRenumNudos {
 public:
  struct Number {
    int handle;
    int number;  // 0: none yet
  };
  // Asked once per run with the percentage; false cancels it.
  using Progress = std::function<bool(int percent)>;

  CRenumNudos() = default;
  virtual ~CRenumNudos() = default;
  CRenumNudos(const CRenumNudos&) = delete;
  CRenumNudos& operator=(const CRenumNudos&) = delete;

  // Keeps the records (not copied), sorts them by handle and clears the numbers; false when the
  // numbers cannot be allocated. A count of 0 empties the class.
  bool SetNodes(unsigned count, RenumNode* nodes);
  void SetProgress(Progress progress) { m_progress = std::move(progress); }
  void SetStartIndex(int index) { m_startIndex = index; }
  // The best bandwidth; 0 when cancelled, without nodes or without links.
  unsigned Run();

  // In record order (ascending handles).
  const std::vector<Number>& GetNumbers() const { return m_numbers; }
  // Groups of linked nodes the last breadth-first pass found.
  int GetComponentCount() const { return m_componentCount; }
  // The bandwidth of the numbers held now.
  unsigned GetBandwidth() const { return Bandwidth(m_numbers); }

 private:
  // The record of a handle, or -1.
  int IndexOf(int handle) const;
  // Orders every node's links and keeps them as record indices, unknown handles left out.
  void SortAndIndexLinks();
  unsigned Bandwidth(const std::vector<Number>& numbers) const;
  unsigned NumberBreadthFirst(int start, std::vector<Number>& numbers);
  unsigned NumberByCoordinates(std::vector<Number>& best) const;
  void NumberByAxis(int axis, std::vector<Number>& numbers) const;

  unsigned m_nodeCount = 0;
  RenumNode* m_nodes = nullptr;
  std::vector<Number> m_numbers;
  std::vector<int> m_linkStart, m_linkIndex;  // links of record i at [m_linkStart[i], m_linkStart[i + 1])
  int m_componentCount = 0;
  int m_startIndex = 0;
  Progress m_progress;
};

#pragma once
// An acoustic flank: a straight stretch of an edge of a space where the emitter and the receiver
// meet, with the walls and surfaces that border it (kept shortest first) and, for each, the spaces
// its faces close.
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"
#include "Platform/Core/Object.h"

class CEntity;
class CPointsCloud;

// The spaces that close an element: the emitter, the receiver (none for 0) and the other spaces,
// tested at two points, one each side of the element.
struct FlankSpaces {
  const CEntity* emitter = nullptr;
  const CEntity* receiver = nullptr;
  std::vector<CEntity*> others;
  // 0 the emitter, 1 the receiver, 2 both, 3 the emitter and another space, -1 none.
  int ClassifyClosure(const CVector& at, const CVector& across) const;
};

class CAcousticFlankEC : public CObject {
 public:
  int m_handle = 0;
  int m_panel = 0;
  int m_state = -1;
  double m_length = 0;
  CVector m_side, m_normal;
  int m_arrowHandle = 0;
  CVector m_start, m_end;

  CVector GetMiddle() const { return (m_start + m_end) * 0.5; }
  void Classify(double distance, const FlankSpaces& spaces) {
    m_state = spaces.ClassifyClosure(GetMiddle() + m_side * distance, m_normal * distance);
  }
};

class CAcousticFlank : public CObject {
 public:
  using Elements = std::vector<std::unique_ptr<CAcousticFlankEC>>;
  static constexpr int kRecordSize = 5, kElementRecordSize = 7;

  // The flank of a chain of edge samples at the spacing.
  CAcousticFlank(int number, const CPointsCloud& chain, double spacing);
  CAcousticFlank() = default;

  // Runs of element points no farther apart than 1.1 spacings (of three points or more) become
  // elements of the flank, each classified at its middle pushed across by the distance.
  void AddElementsFromPoints(const CEntity& element, int panel, const std::vector<CVector>& points, double spacing,
                             const CVector& side, const CVector& normal, double distance, const FlankSpaces& spaces);
  // Before the first element as long or longer (1e-8).
  void AddElement(std::unique_ptr<CAcousticFlankEC> element);
  // Parts between the elements' ends when they do not all span the flank; none (kept whole) else.
  std::vector<std::unique_ptr<CAcousticFlank>> SplitIntoParts() const;
  // The record, the element count and the element records that fit, from the write index.
  void WriteToBuffer(double* buffer, int capacity, int& write) const;

  int m_number = 0;
  double m_length = 0;
  int m_space = 0;
  int m_first = 0, m_second = 0;
  Elements m_elements;
  CVector m_start, m_end;
  const CPointsCloud* m_chain = nullptr;
  int m_lineHandle = 0;
  int m_part = 0;
};

#pragma once
// CArmadura: a reinforcement cage of a structural member: round bars and two plates. Cages are
// filled by the host and drawn with their member; they are not part of the model archive.
#include <memory>
#include <vector>

#include "OstrelaBIM/Model/Chapa.h"
#include "OstrelaBIM/Model/Redondo.h"

class CArmadura {
 public:
  // Deletes the bars and empties both plates; true.
  bool Clear();
  // A bar from count x, y, z triples; 1.
  int AddRedondo(const double* xyz, int count, double diameter);
  // The bars as tubes, lit, then the plates.
  void Draw() const;
  // The bars with indexes 0 on, then the plates with the next two.
  int OutputRings(IRingReceiver& receiver, const CMat4x4* m) const;
  int WriteSKP(CSKP& skp, int drawMode, const CMat4x4* m) const;

  int GetBarCount() const { return int(m_bars.size()); }
  const CRedondo& GetBar(int index) const { return *m_bars[std::size_t(index)]; }
  CChapa& GetPlate(int index) { return m_plates[index]; }
  const CChapa& GetPlate(int index) const { return m_plates[index]; }

 private:
  std::vector<std::unique_ptr<CRedondo>> m_bars;
  CChapa m_plates[2];
};

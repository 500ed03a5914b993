/*
 * Passes drawing, ring output and SKP output on to the cage's bars and then to its two plates.
 */
#include "OstrelaBIM/Model/Armadura.h"

#include <GL/gl.h>

bool CArmadura::Clear() {
  m_bars.clear();
  // The plates are fixed members, so they are emptied in place.
  for (CChapa& plate : m_plates) plate.Clear();
  return true;
}

int CArmadura::AddRedondo(const double* xyz, int count, double diameter) {
  m_bars.push_back(std::make_unique<CRedondo>(diameter, xyz, count));
  return 1;
}

void CArmadura::Draw() const {
  glPushAttrib(GL_LIGHTING_BIT | GL_POLYGON_BIT);
  glEnable(GL_LIGHTING);
  for (const auto& bar : m_bars) bar->DrawTubes();
  // Restores the caller's lighting before the plates draw, so they do not inherit what the bars
  // switched on.
  glPopAttrib();
  for (const CChapa& plate : m_plates) plate.Draw();
}

int CArmadura::OutputRings(IRingReceiver& receiver, const CMat4x4* m) const {
  const int bars = GetBarCount();
  for (int k = 0; k < bars; ++k) m_bars[std::size_t(k)]->OutputRings(k, receiver, m);
  // Continues the numbering: with three bars the plates are 3 and 4.
  m_plates[0].OutputRings(bars, receiver, m);
  m_plates[1].OutputRings(bars + 1, receiver, m);
  return 1;
}

int CArmadura::WriteSKP(CSKP& skp, int drawMode, const CMat4x4* m) const {
  for (const auto& bar : m_bars) bar->WriteSKP(skp, drawMode, m);
  for (const CChapa& plate : m_plates) plate.WriteSKP(skp, drawMode, m);
  return 1;
}

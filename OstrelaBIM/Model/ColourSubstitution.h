#pragma once
// CColourSubstitution: an entity of colour 0 (by block) or 256 (by layer) takes a pass's colour
// while the substitution lives, when substitute is set; its own colour comes back on leaving.
#include "OstrelaBIM/Model/Entity.h"

class CColourSubstitution {
 public:
  CColourSubstitution(CEntity& entity, short colour, bool substitute) : m_entity(entity), m_own(entity.GetColor()) {
    if (substitute && (m_own == kColorByBlock || m_own == kColorByLayer)) entity.SetColor(colour);
  }
  ~CColourSubstitution() { m_entity.SetColor(m_own); }
  CColourSubstitution(const CColourSubstitution&) = delete;
  CColourSubstitution& operator=(const CColourSubstitution&) = delete;

 private:
  CEntity& m_entity;
  short m_own;
};

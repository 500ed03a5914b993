#pragma once
// Many entities placed in one go: while the scope lives the engine invalidates nothing entity by
// entity, and at its end the view is invalidated once. A caller that had turned the partial
// redraws off keeps them off and redraws when it chooses.
#include "Platform/Core/Types.h"

// The engine's global flag that turns off the invalidation of each changed area.
inline constexpr DWORD kGFlagSinRedibujoParcial = 0x8000000;

class CRedibujoAplazado {
 public:
  CRedibujoAplazado();
  ~CRedibujoAplazado();
  CRedibujoAplazado(const CRedibujoAplazado&) = delete;
  CRedibujoAplazado& operator=(const CRedibujoAplazado&) = delete;

 private:
  bool m_bYaAplazado;
};

/*
 * Sets one global flag for a scope and writes back the value read before, so nested scopes work.
 */
#include "Kelvora/Network/plano/SilencioHost.h"

#include "OstrelaCAD/OstrelaCAD.h"

namespace {

constexpr DWORD kGFlagSinAvisos = 0x20;

}  // namespace

CSilencioHost::CSilencioHost() : m_nAntes(sgEstadoGFlag(kGFlagSinAvisos)) { sgModificaGFlag(kGFlagSinAvisos, 1); }

CSilencioHost::~CSilencioHost() { sgModificaGFlag(kGFlagSinAvisos, m_nAntes); }

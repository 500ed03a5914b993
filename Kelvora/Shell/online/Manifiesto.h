#pragma once
// The signed description of an update package that the update server hands out before the package:
//   paquete=kelvora_1.3.9.0_amd64.deb
//   tamano=52428800
//   sha256=<64 hex digits>
//   version=1.3.9.0
//   firma=<128 hex digits>
// The signature is the maker's Ed25519 signature of every byte before the "firma=" line; the package
// is kept only when its size and SHA-256 are these.
#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Net/Integrity.h"

namespace kelvora {

struct CManifiestoActualizacion {
  CString m_strPaquete;  // a plain file name ending in ".deb"
  ULONGLONG m_nTamano = 0;
  kv::net::Sha256Digest m_sha256{};
  CString m_strVersion;
};

// The manifest when it is well formed and signed by one of the keys; nothing otherwise.
std::optional<CManifiestoActualizacion> LeerManifiesto(std::string_view texto,
                                                      const std::vector<kv::net::Ed25519PublicKey>& claves);

}  // namespace kelvora

#pragma once
// What the program's online services share: their servers (machine-wide settings; an empty one turns
// its service off) and the limits of the requests made at start-up, which must never hold it up long.
#include <string>

#include "Platform/Core/String.h"
#include "Platform/Net/HttpClient.h"

namespace kelvora {

// The settings key of the program's machine-wide values.
inline constexpr const char* kClaveMaquina = "SOFTWARE\\Ostrela\\Kelvora";

// The machine-wide setting of that name, trimmed; def when it is not stored.
CString LeerServidor(const char* valor, const char* def);

// A string of the program's table, in the program's language.
CString CargarCadenaServicio(UINT id);

// A start-up request: 5 s to connect, 15 s in all, the program's agent.
kv::net::HttpOptions OpcionesArranque();

}  // namespace kelvora

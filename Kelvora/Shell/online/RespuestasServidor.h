#pragma once
// The readers of the online services' short text replies, apart from any request.
#include <string_view>

#include "Platform/Core/String.h"

namespace kelvora {

// The update check's reply: its first line with text gives the version before "#Talbu#" (trimmed,
// spaces removed) and whether the status after it reads "9.9.9.9" once its spaces are removed.
// FALSE when no line has text.
BOOL LeerRespuestaActualizacion(std::string_view respuesta, CString& version, int& descatalogada);

// The euro reference rates' reply: its lines joined without their breaks, up to the end or the first
// empty line; empty when the joined text lacks the mark of reference rates.
CString LeerRespuestaCambioDivisas(std::string_view respuesta);
// Whether a text holds the mark of reference rates.
bool EsCambioDivisas(const CString& texto);

}  // namespace kelvora

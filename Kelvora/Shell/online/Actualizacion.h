#pragma once
// The update check: asks the maker's update server for the latest version of the program, at start
// (offering it to the user) and from the About page.
#include <string>

#include "Platform/Core/String.h"
#include "Platform/Ui/Messages.h"

namespace kelvora {

inline constexpr const char* kProductoKelvora = "Kelvora";
inline constexpr const char* kCodigoProducto = "KELVARO";

// The update server as a URL prefix: the machine-wide "ServidorActualizaciones" (a host, asked over
// HTTPS, or a prefix with its scheme); empty when updates are off.
std::string DameServidorActualizaciones();

// Asks the update server for the latest version of producto. TRUE with the version when a reply
// line was read; else the reason in error. The discontinued flag is set only from a reply that came
// over HTTPS with a checked certificate.
BOOL ConsultarActualizacion(const CString& producto, CString& version, CString& error, int& descatalogada);

// What the About page learns from the start-up check.
struct CEstadoActualizacion {
  CString m_strVersionDisponible;
  BOOL m_bDescargarAlMostrar = FALSE;
};
CEstadoActualizacion& EstadoActualizacion();

enum class DecisionActualizacion { kSeguir, kDescargar, kTerminar };

// The start-up check: removes the package of the last update, asks the server (silently), and when
// the latest version is newer than versionEnEjecucion offers it (2714) in a box owned by propietario.
// kDescargar when the user accepts (the About page is to download it), kTerminar when the user
// declines a discontinued version (2717 shown), else kSeguir.
DecisionActualizacion ComprobarActualizacionInicio(HWND propietario, const CString& versionEnEjecucion);

}  // namespace kelvora

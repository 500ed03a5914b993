#pragma once
// Versions and the description of this computer that the update requests carry.
#include "Platform/Core/String.h"

// The next field of a dotted version text from posicion (characters other than digits and spaces
// separate fields); posicion moves past it, or to -1 after the last field. Empty, posicion kept,
// when posicion is outside the text.
CString DameCampoVersion(const CString& version, int& posicion);
// Negative when a is older than b, 0 when equal, positive when newer (four fields, major first).
int CompararVersiones(const CString& a, const CString& b);

// The version record of a file; TRUE when both "OriginalFilename" and "FileVersion" were found.
// Outputs whose value is missing keep what they held.
BOOL DameInfoVersion(const CString& ruta, CString& version, CString& producto, CString& descripcion,
                     CString& nombreInterno, CString& nombreArchivo);
// The build tag of the last DameInfoVersion: what follows the internal name's last "#", up to a space.
CString DameEtiquetaCompilacion();

// The system's name and version ("debian-12"), from os-release.
CString DameNombreVersionWindows();
// The default value of the machine-wide key "Software\Ostrela", or empty.
CString DameValorRegistroMaquina();
// "OSTRELA_UPDATER": the installer download's user agent base name.
CString DameNombreActualizador();
// An opaque identifier of this installation, made once and kept in the profile: what the update
// requests carry instead of the computer's name.
CString DameIdInstalacion();
// The running program's "FileVersion", trimmed and without spaces; empty when it cannot be read.
// Sets the build tag as DameInfoVersion does.
CString DameVersionEnEjecucion();
// The user agent of the update requests.
CString DameAgenteUsuario(const CString& nombre, const CString& versionPrograma, const CString& etiqueta);

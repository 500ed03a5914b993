#pragma once
// Font services of the engine: the preferred faces and the text defaults of section
// "Settings\DefaultFont".
#include <cstring>

#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"
#include "Platform/Gdi/GdiTypes.h"

namespace cad {

inline constexpr int kLongitudNombreFuente = 32;
inline constexpr double kFactorAlturaFuentePorDefecto = 1.55;
inline constexpr LONG kAlturaMedida = 72;  // the height at which faces are measured

// The first installed face of "Technic", "Segoe UI", "Segoe", "Century Gothic", else "Arial";
// the light list starts "TechnicLite", "Segoe UI Light". Found once for the process.
const CString& DameFuentePreferida();
const CString& DameFuentePreferidaLigera();
// Whether a face is on the system, directly or through one of our aliases.
bool FuenteInstalada(const char* face);

// The face of a font: a face read from a file may fill the whole field without a terminator.
inline CString NombreDeFuente(const LOGFONT& fuente) {
  return CString(fuente.lfFaceName, int(strnlen(fuente.lfFaceName, sizeof fuente.lfFaceName)));
}

// Section and values of the text defaults.
inline constexpr const char* kSeccionFuentePorDefecto = "Settings\\DefaultFont";
inline constexpr const char* kValorNombreFuente = "FaceName";
inline constexpr const char* kValorAltura = "Height";
inline constexpr const char* kValorFlags = "Flags";
inline constexpr const char* kValorEfectos = "Effects";
inline constexpr const char* kValorColor = "Color";
inline constexpr const char* kValorJustificacion = "HJust";

// Effect bits of the stored text defaults.
inline constexpr int kEfectoNegrita = 1, kEfectoCursiva = 2, kEfectoSubrayado = 4, kEfectoTachado = 8;

}  // namespace cad

#pragma once
// String ids of OstrelaXML.
#include "Platform/Core/Types.h"

namespace xml {

inline constexpr UINT IDS_ERROR_LEYENDO = 3000;       // "... leyendo el archivo %1. %2"
inline constexpr UINT IDS_REFERENCIA_VACIA = 3002;
inline constexpr UINT IDS_REFERENCIA_REPETIDA = 3003;
inline constexpr UINT IDS_NO_GUARDA = 3320;           // "No es posible guardar el archivo %1"
// Reasons given with 3000.
inline constexpr UINT IDS_MOTIVO_NO_EXISTE = 3010;
inline constexpr UINT IDS_MOTIVO_NO_LEGIBLE = 3011;
inline constexpr UINT IDS_MOTIVO_MAL_FORMADO = 3012;
inline constexpr UINT IDS_MOTIVO_SIN_ELEMENTO = 3013;
inline constexpr UINT IDS_MOTIVO_POSICION = 3014;     // "(línea %1, columna %2)"

}  // namespace xml

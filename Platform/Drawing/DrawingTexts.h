#pragma once
// The messages of the drawing converter, in the system's Spanish (Windows-1252 in the binary).

namespace kv::drawing::texts {

inline constexpr const char* kUnreadableFile = "No se puede leer el fichero de dibujo.";
inline constexpr const char* kBinaryDxf =
    "El fichero es un DXF binario: guárdelo como DXF de texto (ASCII) para importarlo.";
inline constexpr const char* kDamagedDxf = "El fichero DXF está dañado: no se ha importado nada.";
inline constexpr const char* kTruncatedDxf = "El fichero DXF está incompleto (termina antes de su final): no se ha importado nada.";
inline constexpr const char* kTooLarge = "El dibujo contiene demasiadas entidades una vez insertados sus bloques: no se ha importado nada.";
inline constexpr const char* kDwgNotAvailable =
    "El formato DWG no está disponible. Guarde el dibujo como DXF (de la versión R12 a la 2018) e impórtelo en ese formato.";
// Followed by the count and names of the kinds left out, as "3 DIMENSION, 1 IMAGE".
inline constexpr const char* kUnreadKinds = "Entidades no importadas, de tipos sin equivalente en el dibujo: %s.";
// Followed by the count of hatches by pattern ("2 SOLID, 1 ANSI31").
inline constexpr const char* kFillsAsOutlines = "Sombreados importados como su contorno, sin su relleno: %s.";
// Followed by the count of polylines by kind ("3 LWPOLYLINE").
inline constexpr const char* kWidthsLeftOut = "Polilíneas con ancho importadas por su eje, sin el ancho: %s.";

}  // namespace kv::drawing::texts

#pragma once
// The messages of the drawing converter, in the system's Spanish (Windows-1252 in the binary).

namespace kv::drawing::texts {

inline constexpr const char* kUnreadableFile = "No se puede leer el fichero de dibujo.";
inline constexpr const char* kBinaryDxf =
    "El fichero es un DXF binario: guárdelo como DXF de texto (ASCII) para importarlo.";
inline constexpr const char* kDamagedDxf = "El fichero DXF está dañado: no se ha importado nada.";
inline constexpr const char* kTruncatedDxf = "El fichero DXF está incompleto (termina antes de su final): no se ha importado nada.";
inline constexpr const char* kTooLarge = "El dibujo contiene demasiadas entidades una vez insertados sus bloques: no se ha importado nada.";
// An import: nothing read.
inline constexpr const char* kDwgNotAvailable =
    "El formato DWG no está disponible. Guarde el dibujo como DXF (de la versión R12 a la 2018) e impórtelo en ese formato.";
// An export: nothing saved.
inline constexpr const char* kDwgNotWritten =
    "El formato DWG no está disponible: el dibujo no se ha guardado. Guárdelo como DXF (de la versión R12 a la 2018), "
    "que leen los programas que leen DWG.";
// After an export that asked a version the writer does not write: the version it wrote instead.
inline constexpr const char* kWrittenIn2000 =
    "El dibujo se ha guardado como DXF 2000, la versión más reciente que escribe el programa, que leen también las "
    "versiones posteriores.";
inline constexpr const char* kWrittenInR12 =
    "El dibujo se ha guardado como DXF R12, la versión anterior más próxima que escribe el programa, que leen también "
    "las versiones R13 y R14.";
// Followed by the count and names of the kinds left out, as "3 DIMENSION, 1 IMAGE".
inline constexpr const char* kUnreadKinds = "Entidades no importadas, de tipos sin equivalente en el dibujo: %s.";

}  // namespace kv::drawing::texts

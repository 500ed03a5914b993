#pragma once
// The messages of the drawing converter, in the system's Spanish (Windows-1252 in the binary).

namespace kv::drawing::texts {

inline constexpr const char* kUnreadableFile = "No se puede leer el fichero de dibujo.";
inline constexpr const char* kBinaryDxf =
    "El fichero es un DXF binario: guárdelo como DXF de texto (ASCII) para importarlo.";
inline constexpr const char* kDamagedDxf = "El fichero DXF está dañado: no se ha importado nada.";
inline constexpr const char* kTruncatedDxf = "El fichero DXF está incompleto (termina antes de su final): no se ha importado nada.";
// Followed by the outermost block of the chain and the deepest nesting placed.
inline constexpr const char* kBlocksNestTooDeep =
    "El bloque %s anida otros bloques a más de %d niveles: el fichero DXF está dañado y no se ha importado nada.";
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
// Followed by the count of entities left out.
inline constexpr const char* kPaperSpaceLeftOut =
    "Entidades no importadas, del espacio papel (solo se importa el espacio modelo): %d.";
// Followed by the deepest nesting, the count of references left out and the block of the first.
inline constexpr const char* kNestedTooDeep =
    "Referencias a bloques no insertadas, por anidar más de %d niveles: %zu (la primera, del bloque %s).";
// Followed by the count of shapes left out.
inline constexpr const char* kBeyondReach =
    "Entidades no importadas, por quedar una vez insertadas fuera de las coordenadas que el dibujo puede representar: %zu.";
// Followed by the names of the blocks, as "A, B".
inline constexpr const char* kInsertsItself =
    "Referencias a bloques no insertadas, de bloques que se insertan a sí mismos (directamente o a través de otros): %s.";
inline constexpr const char* kEmptyDrawing = "El dibujo está vacío: su espacio modelo no tiene nada que importar.";
// Followed by the count of hatches by pattern ("2 SOLID, 1 ANSI31").
inline constexpr const char* kFillsAsOutlines = "Sombreados importados como su contorno, sin su relleno: %s.";
// Followed by the count of polylines by kind ("3 LWPOLYLINE").
inline constexpr const char* kWidthsLeftOut = "Polilíneas con ancho importadas por su eje, sin el ancho: %s.";

}  // namespace kv::drawing::texts

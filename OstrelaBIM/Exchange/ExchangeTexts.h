#pragma once
// The texts the model's imports and exports show.
namespace exchange_text {
inline constexpr const char* kExportSelectionOnly = "¿ Desea exportar sólo las entidades seleccionadas ?";
inline constexpr const char* kUnreadableFile =
    "El fichero seleccionado no se puede leer. Probablemente esté en un formato no reconocido por el programa. "
    "Asegúrese de que ha seleccionado el fichero correcto.";
inline constexpr const char* kFormatNotAvailable = "Este formato de dibujo no está disponible.";
}  // namespace exchange_text

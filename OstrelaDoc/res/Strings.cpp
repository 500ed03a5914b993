// The document control's built-in Spanish strings.
#include "OstrelaDoc/DocIds.h"
#include "OstrelaDoc/res/Strings.h"

namespace doc {

// The save filter holds pairs of a description and a pattern parted by bars, and a double bar ends
// the list. The %1 in the file-in-use text marks where the file's name goes, so a reworded text
// must keep it.
const kv::StringEntry kStrings[] = {
    {IDS_TYPE_NAME, "Ostrela Document Manager Control"},
    {IDS_PROPPAGE_NAME, "OstrelaDoc Property Page"},
    {IDS_ERROR_UNKNOWN, "Error desconocido en OstrelaDoc"},
    {IDS_ERROR_CHAPTER, "Capítulo incorrecto:"},
    {IDS_ERROR_NO_VALUE, "Variable inexistente:"},
    {IDS_ERROR_SYNTAX, "Sintaxis incorrecta:"},
    {IDS_ERROR_UNKNOWN_COMMAND, "Comando desconocido:"},
    {IDS_ERROR_NO_PROGRESS, "Barra de progreso indefinida."},
    {IDS_ERROR_PROGRESS_RANGE, "Rango nulo en barra de progreso."},
    {IDS_ERROR_UNCLOSED, "Comando IF ó FOR sin END:"},
    {IDS_ERROR_CANCELLED, "¡Operación cancelada!"},
    {IDS_ERROR_READ_BUFFER, "Error: No hay memoria suficiente para el buffer de lectura."},
    {IDS_ERROR_WRITE_BUFFER, "Error: No hay memoria suficiente para el buffer de escritura."},
    {IDS_PROGRESS_CAPTION, "Generando la documentación"},
    {IDS_SAVE_FILTER,
     "Formato de texto enriquecido (*.rtf)|*.rtf|Documentos de texto (*.txt)|*.txt|Documento HTML (*.htm)|*.htm||"},
    {IDS_PROPPAGE_CAPTION, "General"},
    {IDS_FILE_IN_USE,
     "El archivo %1 está siendo utilizado por otro proceso. Cierre el archivo antes de continuar."},
    {IDS_DOCUMENT_GENERATOR, "Generador de documentos"},
};

// Declared without a size, this array cannot be measured by sizeof, so the count travels beside it
// into the span.
extern const kv::DialogEntry kDialogs[];
extern const std::size_t kDialogCount;

// The module is created on the first call, and later calls return that same object.
kv::Module& DocModule() {
  static kv::Module module("OstrelaDoc", kv::ResourceSet{kStrings, std::span(kDialogs, kDialogCount)});
  return module;
}

}  // namespace doc

namespace doc {

CString DocString(UINT id) { return CString(DocModule().FindString(id)); }

}  // namespace doc

// OstrelaRec's built-in (Spanish) string table.
#include "OstrelaRec/res/Resources.h"

namespace rec {
namespace {

constexpr kv::StringEntry kStrings[] = {
    {IDS_NO_LISTA_COMPONENTES, "No se pudo mostrar la lista de componentes cargados por la aplicación."},
    {IDS_NO_ABRIR_ARCHIVO, "No es posible abrir el archivo %1."},
    {IDS_EDICION, "Edición - %s"},
    {IDS_ACERCA_DE, "Acerca de %s"},
    {IDS_IDENTIFICACION, "OstrelaRec: biblioteca de recursos localizados de Ostrela."},
};

}  // namespace

const kv::ResourceSet& BuiltinResources() {
  static const kv::ResourceSet resources{kStrings, BuiltinDialogs()};
  return resources;
}

}  // namespace rec

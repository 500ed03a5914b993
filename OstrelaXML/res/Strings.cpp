#include "OstrelaXML/res/Strings.h"

#include "OstrelaXML/res/Resource.h"

namespace xml {
namespace {

const kv::StringEntry kStrings[] = {
    {IDS_ERROR_LEYENDO, "Se ha producido un error leyendo el archivo %1. %2"},
    {IDS_REFERENCIA_VACIA, "La referencia o descripción del registro no puede esta vacía."},
    {IDS_REFERENCIA_REPETIDA, "Ya existe el elemento %1 en la base de datos. No es posible crear otro igual."},
    {IDS_NO_GUARDA, "No es posible guardar el archivo %1"},
    {IDS_MOTIVO_NO_EXISTE, "El archivo no existe."},
    {IDS_MOTIVO_NO_LEGIBLE, "No es posible leer el archivo."},
    {IDS_MOTIVO_MAL_FORMADO, "El documento XML no está bien formado %1."},
    {IDS_MOTIVO_SIN_ELEMENTO, "El documento no tiene elemento raíz."},
    {IDS_MOTIVO_POSICION, "(línea %1, columna %2)"},
};

}  // namespace

kv::ResourceSet BuiltinResources() { return kv::ResourceSet{kStrings, {}}; }

}  // namespace xml

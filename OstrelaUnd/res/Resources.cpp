/*
 * Gathers the Spanish caption, the two column titles and the dialog template uc::kBaseDatos into
 * one resource set.
 */
#include "OstrelaUnd/res/Resources.h"

#include "OstrelaItem/BaseDatosPlantilla.h"

namespace und {
namespace {

const kv::StringEntry kStrings[] = {
    {IDS_UNIDADES, "Unidades"},
    {IDS_REFERENCIA, "Referencia"},
    {IDS_UNIDAD, "Unidad"},
};

const kv::DialogEntry kDialogs[] = {{IDD_BASE_DATOS, &uc::kBaseDatos}};

}  // namespace

kv::ResourceSet BuiltinResources() { return kv::ResourceSet{kStrings, kDialogs}; }

}  // namespace und

// OstrelaRec's English (United States) language library: its string table and the entry point.
#include "OstrelaRec/res/ENU/Resources.h"
#include "OstrelaRec/res/Resource.h"
#include "Platform/Core/Export.h"
#include "Platform/Core/Module.h"

namespace {

using namespace rec;

constexpr kv::StringEntry kStrings[] = {
    {IDS_NO_LISTA_COMPONENTES, "The list of components loaded by the application could not be shown."},
    {IDS_NO_ABRIR_ARCHIVO, "Unable to open the file %1."},
    {IDS_EDICION, "Edition - %s"},
    {IDS_ACERCA_DE, "About %s"},
    {IDS_IDENTIFICACION, "OstrelaRec: Ostrela localised resources library."},
};

}  // namespace

KV_EXPORT const kv::ResourceSet* kvLanguageResources() {
  static const kv::ResourceSet resources{kStrings, rec::enu::Dialogs()};
  return &resources;
}

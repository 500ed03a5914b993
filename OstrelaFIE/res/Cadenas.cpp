/*
 * Holds the built-in texts in one table of ids and looks them up through a single module object.
 * Modulo hands the table to that object, DameCadena asks it for an id, and the unit and argument
 * forms build on DameCadena.
 */
#include "OstrelaFIE/res/Cadenas.h"

#include <iterator>

namespace fie {
namespace {

constexpr kv::StringEntry kCadenas[] = {
    {103, "Importando datos..."},
    {104, "No se puede abrir el fichero de Errores.log con el programa NOTEPAD"},
    {105, "Establecer una localización para la base de códigos de precios:"},
    {110, "m"}, {111, "m2"}, {112, "m3"}, {113, "kg"}, {114, "km"}, {115, "t"}, {116, "l"},
    {117, "h"}, {118, "d"}, {119, "a"}, {120, "Ha"}, {121, "cm3"}, {122, "cm2"}, {123, "dm3"},
    {124, "ud"}, {125, "mud"}, {126, "cud"}, {127, "mes"}, {128, "año"},
    {129, "El disco está completo.\nInserte un nuevo disco."},
    {130, "Ha ocurrido un error al intertar escribir en disco\nCompruebe que el fichero no esté en uso por otra "
          "aplicación o que el disco no esté lleno o protegido contra escritura."},
    {131, "El expediente no puede coincidir con el código del capítulo %s.\nCambie el código del expediente."},
    {133, "No ha sido encontrada la aplicación "},
    {134, "La aplicación Tarvix: Mediciones y Presupuestos de Ostrela no se encuentra registrada."},
    {137, "Descripción"},
    {138, "Código de precio"},
    {139, "Ud"},
    {140, "No se encuentra el nombre o la ruta de acceso del archivo %1"},
    {141, "No tiene permiso de lectura para el archivo %1"},
    {142, "El fichero %1 no se puede abrir,\no tiene permiso o está en uso por otra aplicación."},
};

}  // namespace

// Built on the first call, so it is ready even for callers that run during static initialization.
kv::Module& Modulo() {
  static kv::Module module("OstrelaFIE", kv::ResourceSet{kCadenas, {}});
  return module;
}

// An id with no text gives an empty string, not an error.
CString DameCadena(UINT id) {
  if (const char* text = Modulo().FindString(id)) return text;
  return CString();
}

// Index 14 gives id 124, "ud". The limit matters: index 19 would reach id 129, a disk message.
CString DameUnidad(unsigned unidad) {
  constexpr unsigned kUnidades = 19;
  return unidad < kUnidades ? DameCadena(kPrimeraUnidad + unidad) : CString();
}

// Only "%1" is filled in; text 131 uses "%s" and passes through unchanged.
CString DameCadena(UINT id, const CString& argument) {
  CString text = DameCadena(id);
  text.Replace("%1", argument.GetString());
  return text;
}

}  // namespace fie

/*
 * Reads the machine-wide server settings, loads strings from the program's module and fills the
 * request limits used at start-up.
 */
#include "Kelvora/Shell/online/ServiciosEnLinea.h"

#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Core/Registry.h"

namespace kelvora {
namespace {

constexpr long kSegundosConexion = 5;
constexpr long kSegundosTotales = 15;

}  // namespace

CString LeerServidor(const char* valor, const char* def) {
  CString servidor;
  // The default stands in only for a value that cannot be read; a stored empty one comes back
  // empty, so it still turns its service off.
  if (!kv::Registry::ReadString(kv::Hive::LocalMachine, kClaveMaquina, valor, servidor)) return def;
  return servidor.Trim();
}

CString CargarCadenaServicio(UINT id) {
  kv::ModuleScope modulo(ModuloPrograma());
  CString texto;
  texto.LoadString(id);
  return texto;
}

kv::net::HttpOptions OpcionesArranque() {
  kv::net::HttpOptions opciones;
  opciones.agent = "KELVORA";
  opciones.connectTimeoutSeconds = kSegundosConexion;
  opciones.timeoutSeconds = kSegundosTotales;
  return opciones;
}

}  // namespace kelvora

/*
 * Rebuilds the command line that started the program and passes it to a replaceable starter, which
 * every restart shares.
 */
#include "Kelvora/Shell/paginas/Reinicio.h"

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "Platform/Core/Shell.h"

namespace {

ArrancadorReinicio& Arrancador() {
  // Made on the first call; later calls return the same object, so a replacement stays in force.
  static ArrancadorReinicio arrancador = [](const std::vector<CString>& orden) { kv::RunProcess(orden, false); };
  return arrancador;
}

// The running program's arguments after its name, as it was started.
std::vector<CString> ArgumentosPrograma() {
  std::ifstream entrada("/proc/self/cmdline", std::ios::binary);
  const std::string todo((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
  std::vector<CString> argumentos;
  for (std::size_t inicio = 0; inicio < todo.size();) {
    // Arguments end in a zero byte: "prog\0-a\0" gives starts 0 and 5, then 8, the size, ends the
    // loop.
    const std::size_t fin = todo.find('\0', inicio);
    argumentos.emplace_back(todo.substr(inicio, fin - inicio).c_str());
    inicio = fin == std::string::npos ? todo.size() : fin + 1;
  }
  // Drops the name as typed, since OrdenReinicio puts the module's own path first.
  if (!argumentos.empty()) argumentos.erase(argumentos.begin());
  return argumentos;
}

}  // namespace

std::vector<CString> OrdenReinicio() {
  std::vector<CString> orden{kv::ModuleFileName(reinterpret_cast<const void*>(&OrdenReinicio))};
  for (CString& argumento : ArgumentosPrograma()) orden.push_back(std::move(argumento));
  return orden;
}

void ReiniciarPrograma() { Arrancador()(OrdenReinicio()); }

ArrancadorReinicio CambiarArrancadorReinicio(ArrancadorReinicio arrancador) {
  return std::exchange(Arrancador(), std::move(arrancador));
}

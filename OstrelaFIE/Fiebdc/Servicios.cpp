/*
 * Holds the process-wide notice service as a pointer that starts at, and falls back to, a console
 * object.
 */
#include "OstrelaFIE/Fiebdc/Servicios.h"

#include <cstdio>

namespace fie {
namespace {

class CAvisosConsola : public IAvisos {
 public:
  void Muestra(const CString& text) override { std::fprintf(stderr, "OstrelaFIE: %s\n", text.ToUtf8().c_str()); }
  bool PreguntaSiNo(const CString& text) override {
    Muestra(text);
    return false;
  }
  std::unique_ptr<IProgreso> CreaProgreso(const char*, const CString&) override { return nullptr; }
};

CAvisosConsola consola;
IAvisos* actuales = &consola;

}  // namespace

int mostrarProgreso = 1;

IAvisos& Avisos() { return *actuales; }
// An installed object must stay alive until another one, or null, is installed in its place.
void AsignaAvisos(IAvisos* avisos) { actuales = avisos ? avisos : &consola; }

}  // namespace fie

// The program Kelvora: the application object runs the main sheet.
#include "Kelvora/Shell/aplicacion/Kelvora.h"
#include "Platform/Core/Locale.h"
#include "Platform/Ui/Runtime.h"

int main(int argc, char** argv) {
  kv::InitProcessLocale();
  CKelvora kelvora;
  kelvora.AsignaArgumentos(argc, argv);
  kv::StartToolkit(argc, argv);
  const int codigo = kelvora.Ejecutar();
  kv::StopToolkit();
  return codigo;
}

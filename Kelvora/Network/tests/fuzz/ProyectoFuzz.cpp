// libFuzzer target: any bytes as a project file (.kvr) and as the program's clipboard block. A file
// either opens or is refused with the project, its path and the drawing as they were; a block
// either fills the paste map or leaves it empty. Never a crash, a leak or another exception.
// Outside the test run; see docs/fuzzing.md.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/tests/EntornoPrueba.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/MessageBox.h"

// fontconfig keeps its configuration for the life of the process once a text measures a face.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// The program's resources, an application without catalogues, the engine bound to its windows, a
// project made current; every question answered "No".
struct Entorno {
  Entorno() : ambito(ModuloRed()) {
    kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDNO; });
    AsignaAplicacion(&aplicacion);
    sgOnCreateMainFrame(marco.GetSafeHwnd());
    sgOnInitialUpdate(vista.GetSafeHwnd());
    AsignaProyecto(&proyecto);
  }
  kv::ModuleScope ambito;
  CContextoAplicacion aplicacion;
  CVentanaAnfitriona marco, vista;
  CProntuario proyecto;
  const CString archivo = kv::CreateTempFile(CString(), "kvfuzz");
};

void Falla(const char* que) {
  std::fputs(que, stderr);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Never destroyed: its windows would outlive the thread state they need at exit.
  static Entorno& entorno = *new Entorno;
  CProntuario& proyecto = entorno.proyecto;
  {
    std::ofstream salida(kv::NativePath(entorno.archivo), std::ios::binary | std::ios::trunc);
    salida.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  const INT_PTR elementos = proyecto.m_arrElementos.GetSize();
  const DWORD entidades = sgDameNumeroEntidades();
  const CString autor = proyecto.m_strAutor;
  CString ruta = entorno.archivo;
  if (!proyecto.Abrir(ruta, 0)) {
    if (ruta != entorno.archivo || proyecto.m_arrElementos.GetSize() != elementos ||
        sgDameNumeroEntidades() != entidades || proyecto.m_strAutor != autor)
      Falla("a refused project file changed the project or the drawing\n");
  }
  if (!proyecto.LeerPegado(data, size) && proyecto.m_mapPegado.GetCount() != 0)
    Falla("a refused clipboard block left elements in the paste map\n");
  proyecto.VaciarPegado();
  return 0;
}

// libFuzzer target: any bytes as a catalogue file of each kind, read and then walked through every
// lookup and filler. Outside the test run; see Kelvora/Catalogues/CMakeLists.txt
// (KV_BUILD_FUZZ).
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/TreeCtrl.h"

namespace {

// Holds the temporary file and the windows that the catalogues fill. They are made once and used
// again for each input, as creating windows for each would slow the run.
struct Entorno {
  Entorno() : archivo(kv::CreateTempFile(CString(), "kvfuzz")) {
    // A file that does not parse is told to the user; here nobody answers.
    kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
    // The parent has to exist before the three controls, which are created as its children.
    padre.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0);
    combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 50, 50), &padre, 1);
    lista.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 50, 50), &padre, 2);
    for (int i = 0; i < 5; ++i) lista.InsertColumn(i, "");
    arbol.Create(WS_CHILD, CRect(0, 0, 50, 50), &padre, 3);
  }
  CString archivo;
  CWnd padre;
  CComboBox combo;
  CListCtrl lista;
  CTreeCtrl arbol;
};

// Loads the file into one kind of catalogue and calls its fillers and lookups. A file that does
// not load ends here, which is a normal result and not a failure.
template <typename Base>
void Recorre(Base& base, Entorno& entorno) {
  if (!base.Cargar(entorno.archivo)) return;
  base.LlenarArbol(entorno.arbol, -1);
  base.LlenarListaModelos(entorno.lista, "x", 1, TRUE);
  double unidades = 0;
  base.DameUnidadesPorCaja("1", &unidades);
  for (const auto& familia : base.Familias()) {
    familia->LlenarComboModelos(entorno.combo);
    for (const auto& modelo : familia->Modelos()) {
      // Uses a reference just read from the file, so the lookup has something to find, unlike the
      // fixed "x" and "1" above.
      base.LlenarListaDiametros(entorno.lista, modelo->DameReferencia());
      modelo->LlenarComboDiametros(entorno.combo, "");
      (void)modelo->DameTextoArbol();
    }
  }
  base.Vaciar();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Never destroyed: its windows would outlive the thread state they need at exit.
  static Entorno& entorno = *new Entorno;
  {
    // Truncating matters: a short input after a long one would otherwise keep the tail of the
    // earlier file. The enclosing block closes the stream, so the bytes are on file before a
    // catalogue reads them.
    std::ofstream salida(kv::NativePath(entorno.archivo), std::ios::binary | std::ios::trunc);
    salida.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  // The catalogues are local, so nothing loaded from one input reaches the next.
  CBaseTuberia tuberias;
  Recorre(tuberias, entorno);
  tuberias.DameDiametroMinimo("a", 20);
  CBaseAccesorio accesorios;
  Recorre(accesorios, entorno);
  CString familia = "F", modelo = "M";
  accesorios.LlenarComboModelosTipo(entorno.combo, 0, &familia, &modelo);
  CBaseValvula valvulas;
  Recorre(valvulas, entorno);
  valvulas.LlenarListaBajantes(entorno.lista);
  CBaseCompresores compresores;
  Recorre(compresores, entorno);
  CBaseSecadores secadores;
  Recorre(secadores, entorno);
  CBaseDepositos depositos;
  // Loads the tanks here to try the lookups that this catalogue alone is given. Recorre then loads
  // the same file into the base while it is still full, which exercises a repeated load too.
  if (depositos.Cargar(entorno.archivo)) {
    double largo, ancho, alto, peso;
    int orientacion, color;
    for (const auto& familia : depositos.Familias())
      for (const auto& leido : familia->Modelos()) {
        CString nombre;
        depositos.BuscarModeloYFamilia(leido->DameReferencia(), nombre);
        depositos.DameDimensionesModelo(leido->DameReferencia(), largo, ancho, alto, orientacion, peso, color);
      }
    Recorre(depositos, entorno);
  }
  return 0;
}

#include "OstrelaCAD/Engine/OstrelaCADApp.h"

#include "OstrelaBIM/UiKit/ChooseColorDialog.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/LanguageLibrary.h"
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"
#include "Platform/Core/Registry.h"
#include "Platform/Ui/Window.h"

namespace cad {
CDatosGraficos* g_motor = nullptr;
}

namespace {

constexpr const char* kFoldersKey = "Software\\Ostrela\\Carpetas";
constexpr const char* kCommonComponents = "Componentes Comunes";
constexpr const char* kHelpFileName = "OstrelaCAD.chm";
constexpr int kMaxPath = 260;

}  // namespace

COstrelaCAD& CadApp() {
  static COstrelaCAD app;
  return app;
}

BOOL COstrelaCAD::InitInstance() {
  kv::ModuleScope scope(cad::CadModule());
  delete cad::g_motor;
  // Made as at the first start, with no engine current: its tools' entities read the current
  // engine's properties as they are built, and the old engine is gone.
  cad::g_motor = nullptr;
  cad::g_motor = new CDatosGraficos;
  InstallColorChooser(cad::CadModule());

  CString folder;
  if (kv::Registry::ReadString(kv::Hive::LocalMachine, kFoldersKey, kCommonComponents, folder)) {
    if (folder.GetLength() >= kMaxPath) folder = folder.Left(kMaxPath - 1);
    if (!folder.IsEmpty()) m_helpFilePath = folder + "\\Ayuda\\" + kHelpFileName;
  }

  CString path;
  int language = cad::kLanguageSpanish, sublanguage = 1;
  if (cad::BuscaLibreriaIdioma(path, language, sublanguage) && language != cad::kLanguageSpanish)
    cad::CadModule().SetLanguageLibrary(path.str());  // on failure the built-in Spanish stays
  return TRUE;
}

BOOL COstrelaCAD::OnIdle(LONG /*count*/) {
  ++m_idleRuns;
  CDatosGraficos* motor = cad::g_motor;
  if (motor && motor->m_barraPropiedades) {
    CDrawPropertiesDialog& barra = *motor->m_barraPropiedades;
    if (IsWindow(barra.GetSafeHwnd()) && barra.IsWindowVisible()) {
      barra.SendMessageToDescendants(WM_IDLEUPDATECMDUI, 1, 0, TRUE, FALSE);
      barra.SendMessage(WM_KICKIDLE, 0, 0);
    }
  }
  return FALSE;  // a library has no further idle work of its own
}

int COstrelaCAD::ExitInstance() {
  kv::ModuleScope scope(cad::CadModule());
  delete cad::g_motor;
  cad::g_motor = nullptr;
  return 0;
}

namespace {

// Loading the library starts the application object; unloading ends it.
struct LibraryLifetime {
  LibraryLifetime() { CadApp().InitInstance(); }
  ~LibraryLifetime() { CadApp().ExitInstance(); }
};
const LibraryLifetime g_lifetime;

}  // namespace

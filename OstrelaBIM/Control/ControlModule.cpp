#include "OstrelaBIM/Control/ControlModule.h"

#include "OstrelaBIM/Commands/res/CommandStrings.h"
#include "OstrelaBIM/Control/res/ControlStrings.h"
#include "OstrelaBIM/Geometry/Calculadora.h"
#include "OstrelaBIM/Ui/BlockDialogsImpl.h"
#include "OstrelaBIM/Ui/FloatingBarDialog.h"
#include "OstrelaBIM/Ui/InterfaceDialogs.h"
#include "OstrelaBIM/UiKit/ChooseColorDialog.h"
#include "OstrelaRec/OstrelaRec.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Registry.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/MessageBox.h"

namespace bim {
namespace {

constexpr WORD kSpanish = 10;

CString& HelpFile() {
  static CString path;
  return path;
}

// Spanish is built in: no library is loaded for it, and one that does not load leaves the
// built-in texts in use.
void LoadLanguageLibrary() {
  char path[260] = "";
  WORD language = kSpanish;
  WORD sublanguage = 1;
  const int found = locGetLocDllResource(reinterpret_cast<HINSTANCE>(&InitControlModule), "", path, &language,
                                         &sublanguage);
  if (found && language != kSpanish) ControlModule().SetLanguageLibrary(kv::NativePath(path));
}

// An expression the user typed that the calculator refuses, in a box over the host's window.
void ShowExpressionError(const CString& message, const CString& caption) {
  CWnd* owner = AfxGetMainWnd();
  ::MessageBox(owner ? owner->GetSafeHwnd() : nullptr, message, caption, MB_OK | MB_ICONERROR);
}

}  // namespace

CString CommonComponentsFolder() {
  CString folder;
  kv::Registry::ReadString(kv::Hive::LocalMachine, "Software\\Ostrela\\Carpetas", "Componentes Comunes", folder);
  return folder + "\\";
}

const CString& HelpFilePath() { return HelpFile(); }

void InitControlModule() {
  static const bool started = [] {
    HelpFile() = CommonComponentsFolder() + "Ayuda\\Ostrela.chm";
    LoadLanguageLibrary();
    // The commands' names and descriptions, read by the document's commands table.
    ControlModule().Link({CommandStringTable(), {}});
    // The document's dialogs, the block dialogs and the entities' property sheets open the
    // interface's windows; the colour table's chooser is the interface's too.
    InstallInterfaceDialogs();
    InstallInterfaceBlockDialogs();
    InstallColorChooser(ControlModule());
    // Every 3D frame opens its floating tool bar.
    InstallFloatingBar();
    CCalculadora::SetErrorReporter(ShowExpressionError);
    return true;
  }();
  (void)started;
}

}  // namespace bim

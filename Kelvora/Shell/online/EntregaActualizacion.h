#pragma once
// Hands a verified update package to the desktop's package installer and closes the program; the
// next start removes the package. The program never installs or runs the package itself.
#include <functional>

#include "Platform/Core/String.h"
#include "Platform/Ui/Messages.h"

namespace kelvora {

// What the hand-over needs of the open project.
struct CProyectoAbierto {
  int* m_pModificado = nullptr;  // the project's modified flag; null without a project
  CString m_strRuta;             // its file; empty when it has none
  std::function<BOOL(BOOL guardarComo)> m_fnGuardar;  // Save, or Save As; FALSE when not saved
};

// Asks to save the changes first (2507, 2716) or tells that the program will close (2506); a save that
// fails or is cancelled ends the update here. Then opens the package with the installer the desktop
// has for its type (xdg-open): once handed over, writes "RemoveUpdFile", clears the modified flag and
// closes the main window. Without an installer, shows the package's path and the command that
// installs it, and the program stays open.
BOOL EntregarActualizacion(const CString& paquete, CProyectoAbierto& proyecto, HWND ventanaPrincipal);
// The same for the running program's project and main window.
BOOL EjecutarActualizacion(const CString& paquete);

// Removes the package that "RemoveUpdFile" names when it is a regular file of the updates folder,
// and empties the value.
void BorrarPaqueteAnterior();

}  // namespace kelvora

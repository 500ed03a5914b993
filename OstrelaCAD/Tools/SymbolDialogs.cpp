/*
 * Loads the texts for the symbol dialogs' name errors from the string resources and shows them in
 * a message box over the calling dialog.
 */
#include "OstrelaCAD/Tools/SymbolDialogs.h"

#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Window.h"

namespace cad {
namespace {

}  // namespace

CString CadenaNombreVacio() {
  CString texto;
  texto.LoadString(IDS_NOMBRE_SIMBOLO_VACIO);
  return texto;
}

void AvisoNombreSimbolo(CWnd& dialogo, const CString& texto) {
  CString titulo;
  titulo.LoadString(IDS_TITULO_OSTRELACAD);
  dialogo.MessageBox(texto, titulo, MB_OK | MB_ICONERROR);
}

}  // namespace cad

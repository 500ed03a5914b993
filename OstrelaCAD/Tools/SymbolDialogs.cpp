#include "OstrelaCAD/Tools/SymbolDialogs.h"

#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Window.h"

namespace cad {
namespace {

constexpr UINT kIdsTituloLibreria = 10506;

}  // namespace

CString CadenaNombreVacio() {
  CString texto;
  texto.LoadString(kIdsNombreVacio);
  return texto;
}

void AvisoNombreSimbolo(CWnd& dialogo, const CString& texto) {
  CString titulo;
  titulo.LoadString(kIdsTituloLibreria);
  dialogo.MessageBox(texto, titulo, MB_OK | MB_ICONERROR);
}

}  // namespace cad

/*
 * Stores a function that shows result lines and a picture in a modal dialog over the main window
 * where the network's code finds it, then installs the element data dialogs.
 */
#include "Kelvora/Shell/aplicacion/DialogosInstalados.h"

#include "Kelvora/Catalogues/dialogs/DlgInfoResult.h"
#include "Kelvora/Network/DialogosProyecto.h"
#include "Kelvora/Shell/aplicacion/DialogosElementosInstalados.h"
#include "Platform/Ui/App.h"

namespace {

void MostrarResultados(const CStringArray& lineas, UINT imagen) {
  CDlgInfoResult resultados(AfxGetMainWnd());
  resultados.m_aLineas.Copy(lineas);
  resultados.m_nBitmap = imagen;
  resultados.DoModal();
}

}  // namespace

void InstalarDialogos() {
  DameDialogosProyecto().infoResultados = MostrarResultados;
  InstalarDialogosElementos();
}

// The symbol manager's engine side: the dialog run on data copies of the symbols, and the copies
// applied to the collection after OK.
#include <algorithm>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Tools/SymbolManagerDialog.h"

int CDatosGraficos::GestionarSimbolos() {
  std::vector<std::unique_ptr<CSimbolo>> copias;
  // The dialog is given the vector while it is still empty; the copies are added below, before
  // DoModal runs.
  CSymbolManagerDialog dialogo(*this, copias, CWnd::FromHandle(m_hWndFrame));
  bool confirmado = false;
  {
    // The inner block ends the dialog's guard before any change is applied or the drawing is
    // repainted.
    cad::DialogoMotorAbierto abierto(*this, dialogo, true);
    if (!abierto.Abierto()) return 0;
    NotificaInicioOperacion(cad::kOpSymbolManager, 0);
    // The selection is emptied before the dialog shows, and it stays empty if the user cancels.
    VaciaSeleccion();
    for (const auto& simbolo : m_simbolos) copias.push_back(simbolo->Duplicar(false));
    confirmado = dialogo.DoModal() == IDOK;
  }
  if (confirmado) {
    AplicarCambiosSimbolos(copias);
    NotificaDibujoModificado();
    InvalidaVista(true);
  }
  EnviaMensajeVista(confirmado ? cad::kMsgOperationDone : cad::kMsgOperationCancelled, cad::kOpSymbolManager,
                    confirmado ? 1 : 0);
  // A cancelled dialog also answers 1; 0 means only that the dialog could not be opened. The
  // message above carries the real outcome.
  return 1;
}

void CDatosGraficos::AplicarCambiosSimbolos(const std::vector<std::unique_ptr<CSimbolo>>& copias) {
  std::vector<CSimbolo*> borrados;
  for (const auto& simbolo : m_simbolos) {
    // Copies are matched by id, so a renamed symbol is still found, and a symbol whose copy is
    // gone counts as deleted.
    const auto es = std::find_if(copias.begin(), copias.end(), [&](const auto& c) { return c->m_id == simbolo->m_id; });
    if (es == copias.end()) {
      borrados.push_back(simbolo.get());
      continue;
    }
    const CSimbolo* copia = es->get();
    simbolo->m_categoria = copia->m_categoria;
    if (simbolo->m_datosAdjuntos != copia->m_datosAdjuntos) simbolo->m_datosAdjuntos = copia->m_datosAdjuntos;
    if (simbolo->m_nombre != copia->m_nombre) {
      // The old name is kept because the references still carry it when they are renamed.
      const CString anterior = simbolo->m_nombre;
      simbolo->m_nombre = copia->m_nombre;
      RenombrarReferenciasSimbolo(simbolo.get(), anterior, copia->m_nombre);
    }
  }
  // Removal waits until the loop over m_simbolos has ended, since erasing from the collection
  // inside it would break the iteration.
  for (CSimbolo* simbolo : borrados) EliminarSimbolo(simbolo);
}

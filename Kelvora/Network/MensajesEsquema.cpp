/*
 * Turns the drawing engine's messages into calls on the project: the switch picks the method,
 * wParam and lParam supply its arguments, and the result tells the window whether the message was
 * known.
 */
#include "Kelvora/Network/MensajesEsquema.h"

#include "Kelvora/Network/Prontuario.h"
#include "OstrelaCAD/Engine/HostMessages.h"

bool DespacharMensajeEsquema(CProntuario& proyecto, CWnd* ventana, UINT mensaje, WPARAM wParam, LPARAM lParam) {
  // Only the added, deleting and hover cases use this as an entity id; the start of an operation
  // passes lParam on whole.
  const DWORD id = DWORD(lParam);
  switch (mensaje) {
    case cad::kMsgEntityAdded:
      proyecto.CrearElemento(int(wParam), id);
      return true;
    case cad::kMsgEntityDuplicated:
      proyecto.OnEntidadDuplicada();
      return true;
    case cad::kMsgEntityDeleting:
      // Any entity an element stands on takes the element with it, a link's line too.
      proyecto.m_bModificado = 1;
      proyecto.m_bCalculado = 0;
      proyecto.OnEntidadBorrada(id);
      return true;
    case cad::kMsgEditSelection:
      // A wParam of zero or less edits nothing, yet the message still counts as answered.
      if (int(wParam) > 0) proyecto.EditarPropiedadesSeleccion(ventana, int(wParam));
      return true;
    case cad::kMsgCutStarts:
    case cad::kMsgCopyStarts:
      proyecto.CopiarElementos();
      return true;
    case cad::kMsgPasteStarts:
      proyecto.PegarElementos();
      return true;
    case cad::kMsgHoverEntity:
      proyecto.MostrarInfoElemento(id);
      return true;
    case cad::kMsgOperationStarts:
      proyecto.OnInicioOperacion(UINT(wParam), lParam);
      return true;
    case cad::kMsgOperationDone:
    case cad::kMsgOperationCancelled:
      if (mensaje == cad::kMsgOperationDone) proyecto.OnFinOperacion(UINT(wParam));
      else proyecto.OnOperacionCancelada(UINT(wParam));
      return true;
    case cad::kMsgDistanceMeasured:
      proyecto.OnMedida();
      return true;
    case cad::kMsgAreaMeasured:
      proyecto.OnMedidaArea();
      return true;
    default:
      return false;
  }
}

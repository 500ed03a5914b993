#pragma once
// The drawing information dialog (dialog 217, "Información del dibujo"), one engine dialog at a
// time: 1 when it was closed with "&Cerrar", 0 otherwise or when another engine dialog is open.
// Its window belongs to the management dialogs; until they install it, nothing opens and 0 comes back.
class CDatosGraficos;

namespace cad {

using EjecutorDialogoInformacion = int (*)(CDatosGraficos& motor);
// Installs the dialog's runner (null: none); answers the previous one.
EjecutorDialogoInformacion AsignaDialogoInformacion(EjecutorDialogoInformacion ejecutor);
int DialogoInformacion(CDatosGraficos& motor);

}  // namespace cad

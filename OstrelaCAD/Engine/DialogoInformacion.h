#pragma once
// The drawing information dialog (dialog 217, "Información del dibujo"), one engine dialog at a
// time: 1 when it was closed with "&Cerrar", 0 otherwise or when another engine dialog is open.
// Tests may run another in its place.
class CDatosGraficos;

namespace cad {

using EjecutorDialogoInformacion = int (*)(CDatosGraficos& motor);
// Installs the dialog's runner (null: none); answers the previous one.
EjecutorDialogoInformacion AsignaDialogoInformacion(EjecutorDialogoInformacion ejecutor);
int DialogoInformacion(CDatosGraficos& motor);

}  // namespace cad

#pragma once
// What the drawing window of the schema page does with the engine's messages: the project answers
// them. The window forwards only while the main window exists and the schema page is active.
#include "Platform/Ui/Messages.h"

class CProntuario;
class CWnd;

// True when the message is one of the project's (its answer is then given).
bool DespacharMensajeEsquema(CProntuario& proyecto, CWnd* ventana, UINT mensaje, WPARAM wParam, LPARAM lParam);

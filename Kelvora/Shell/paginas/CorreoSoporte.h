#pragma once
// The project mailed to technical support through the desktop's mail client (xdg-email).
#include "Platform/Core/String.h"

// Whether the desktop names a mail client for mailto: addresses; asked once per run.
bool HayClienteCorreo();

// A new mail to the support address with the subject "Kelvora" and the project attached: its file,
// or, when it has none or unsaved changes, a copy written to the run's private folder (the mail
// client reads it after xdg-email returns, so it stays there). Nothing when the copy cannot be
// written; a message when the mail client cannot be started.
void EnviarProyectoPorCorreo();

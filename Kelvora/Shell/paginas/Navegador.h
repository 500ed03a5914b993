#pragma once
// The desktop's web browser (xdg-open), given an address as one argument: only a secure web address,
// or a local PDF file by its file: address. Nothing else is handed over, so a page's address can
// never make it run a program or open a file of another kind.
#include "Platform/Core/String.h"

bool DireccionParaNavegador(const CString& direccion);
// TRUE when the address passes and xdg-open started.
BOOL AbrirEnNavegadorWeb(const CString& direccion);

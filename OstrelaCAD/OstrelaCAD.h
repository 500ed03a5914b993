#pragma once
// OstrelaCAD: the 2D drawing engine's flat interface. The host owns the drawing window and
// drives the one engine through these functions; the engine answers by private messages
// (WM_USER + 10 ... WM_USER + 61) sent to the host's windows.
#include "Platform/Core/Export.h"
#include "Platform/Core/Types.h"
#include "Platform/Ui/Messages.h"

// Frame and host binding.
KV_EXPORT int sgIsInitialized();
KV_EXPORT int sgOnCreateMainFrame(HWND frame);
KV_EXPORT int sgCreaBarraPropiedades(HWND frame, int showCommand);
KV_EXPORT HWND sgCreaPanelHerramientas(HWND parent);
KV_EXPORT int sgGetCurrentToolState();
KV_EXPORT void sgSetCurrentFilePath(const char* path);
KV_EXPORT void sgRedibuja();

// Global flags and configuration options.
KV_EXPORT int sgGetConfigOpt(DWORD bits);
KV_EXPORT int sgSetConfigOpt(DWORD bits, int activar);
KV_EXPORT int sgEstadoGFlag(DWORD bits);
KV_EXPORT void sgModificaGFlag(DWORD bits, int activar);
KV_EXPORT void sgInvierteGFlag(DWORD bits);

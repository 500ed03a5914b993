#pragma once
// OstrelaCAD: the 2D drawing engine's flat interface. The host owns the drawing window and
// drives the one engine through these functions; the engine answers by private messages
// (WM_USER + 10 ... WM_USER + 61) sent to the host's windows.
#include <vector>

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

// Drawing lifecycle and the buffers of the last interaction.
KV_EXPORT void sgOnInitialUpdate(HWND view);
KV_EXPORT void sgOnNewDocument();
KV_EXPORT void sgDeleteContents();
KV_EXPORT void sgInicializaVista();
KV_EXPORT void sgBorraBaseDatosDibujo();
KV_EXPORT void sgRedibujaEntidad(DWORD id);
// Two forms share the name, so these keep C++ linkage.
KV_EXPORT_CPP int sgLeeBuffer(unsigned indice, double* valores);
KV_EXPORT_CPP int sgLeeBuffer(unsigned indice, DWORD* ids);
KV_EXPORT void sgLeeMensajeBarraEstado(WORD id, char* texto, int longitud);
KV_EXPORT int sgGetEntsBufferSize();
KV_EXPORT_CPP int sgGetEntsBuffer(DWORD* ids, int cuenta);
KV_EXPORT_CPP int sgGetEntsBuffer(std::vector<DWORD>& ids);

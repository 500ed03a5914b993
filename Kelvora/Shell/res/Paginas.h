#pragma once
// The sheet's page templates (in every language): the pages whose own work is still to come are
// their empty templates, 579 x 370 dialog units.
#include "Platform/Ui/DialogTemplate.h"

constexpr kv::DialogTemplate PaginaVacia(const char* titulo) {
  constexpr DWORD kPagina = DS_CONTROL | DS_SETFONT | WS_CHILD | WS_CAPTION;
  constexpr short kAnchoPagina = 579, kAltoPagina = 370;
  return {titulo, 0, 0, kAnchoPagina, kAltoPagina, kPagina, 0, "MS Shell Dlg", 8, {}};
}

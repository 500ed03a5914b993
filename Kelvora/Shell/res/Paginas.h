#pragma once
// The sheet's page templates (in every language): the pages whose own work is still to come are
// their empty templates, 579 x 370 dialog units.
#include "Platform/Ui/DialogTemplate.h"

constexpr kv::DialogTemplate PaginaConControles(const char* titulo, std::span<const kv::DialogItem> controles) {
  constexpr DWORD kPagina = DS_CONTROL | DS_SETFONT | WS_CHILD | WS_CAPTION;
  constexpr short kAnchoPagina = 579, kAltoPagina = 370;
  return {titulo, 0, 0, kAnchoPagina, kAltoPagina, kPagina, 0, "MS Shell Dlg", 8, controles};
}
constexpr kv::DialogTemplate PaginaVacia(const char* titulo) { return PaginaConControles(titulo, {}); }

// The schema page: the drawing's host window fills it under the tool bar (the page lays it out again).
inline constexpr int kIdVentanaCad = 1479;
inline constexpr const char* kClaseVentanaCad = "OstrelaCADWndCtrl";
inline constexpr kv::DialogItem kControlesEsquema[] = {
    kv::Control("Custom2", kIdVentanaCad, kClaseVentanaCad, WS_TABSTOP, 0, 27, 562, 340)};

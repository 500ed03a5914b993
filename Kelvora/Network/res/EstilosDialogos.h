#pragma once
// The styles the network's dialog templates share, in every language.
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/ListCtrl.h"

inline constexpr DWORD kVentana = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// The incidences window is modeless, so without the modal frame.
inline constexpr DWORD kVentanaNoModal = DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
inline constexpr DWORD kBotonImagen = BS_PUSHBUTTON | BS_ICON | BS_FLAT | WS_TABSTOP;
inline constexpr DWORD kLista = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
inline constexpr DWORD kNumero = ES_RIGHT | ES_AUTOHSCROLL;
inline constexpr DWORD kDesplegable = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

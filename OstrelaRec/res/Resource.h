#pragma once
// Resource ids of OstrelaRec: strings, dialogs and their controls.
#include "Platform/Core/Types.h"

namespace rec {

// Strings.
inline constexpr UINT IDS_NO_LISTA_COMPONENTES = 26000;
inline constexpr UINT IDS_NO_ABRIR_ARCHIVO = 26001;
inline constexpr UINT IDS_EDICION = 26002;
inline constexpr UINT IDS_ACERCA_DE = 26005;
inline constexpr UINT IDS_IDENTIFICACION = 26010;

// Dialogs.
inline constexpr UINT IDD_ABOUTBOX = 500;
inline constexpr UINT IDD_MDL_CHARGED = 510;

// Controls of the about box.
inline constexpr UINT IDC_INF_AVANZADA = 2110;
inline constexpr UINT IDC_OPENGL = 2101;
inline constexpr UINT IDC_ANIMACION = 1008;
inline constexpr UINT IDC_DESCARGAR = 2179;
inline constexpr UINT IDC_SOLICITAR = 2178;
inline constexpr UINT IDC_AUTO_COMPROBAR = 2410;
inline constexpr UINT IDC_ICONO = 6000;
inline constexpr UINT IDC_PRODUCTO = 2100;
inline constexpr UINT IDC_VERSION_INSTALADA = 2188;
inline constexpr UINT IDC_VERSION_DISPONIBLE = 2180;
inline constexpr UINT IDC_EDICION = 2283;
inline constexpr UINT IDC_COPYRIGHT = 2284;
inline constexpr UINT IDC_INFO_EXTRA = 2189;
inline constexpr UINT IDC_SEPARADOR = 6001;

// Controls of the loaded-modules list.
inline constexpr UINT IDC_LISTA_MODULOS = 2950;
inline constexpr UINT IDC_GUARDAR = 2412;

// Other resources of the about box.
inline constexpr UINT IDR_ANIMACION = 300;
inline constexpr UINT IDI_DESCARGAR = 301;
inline constexpr UINT IDI_SOLICITAR = 304;

}  // namespace rec

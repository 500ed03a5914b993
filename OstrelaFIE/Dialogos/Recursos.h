#pragma once
// The identifiers of the library's dialogs and their controls.
#include "Platform/Core/Types.h"

namespace kv {
struct DialogTemplate;
}

namespace fie {

inline constexpr UINT IDD_PROGRESO = 104;
inline constexpr UINT IDD_TIPO_PROGRAMA = 132;
inline constexpr int IDC_BARRA = 1003;
inline constexpr int IDC_PORCENTAJE = 1004;
inline constexpr int IDC_FICHERO = 1005;
inline constexpr int IDC_TARVIX = 1006;
inline constexpr int IDC_FICHERO_BC3 = 1007;
inline constexpr int IDC_FORMATO = 4001;
inline constexpr int IDC_CODIGOS_PRECIOS = 4003;
// The price-code dialog, and the menu of its folder button.
inline constexpr UINT IDD_BASE_DATOS = 4001;
inline constexpr int IDC_LISTA_PARTIDAS = 4002;
inline constexpr int IDC_CARPETA_CODIGOS = 4004;
inline constexpr int IDC_LOCALIZACION = 4005;
inline constexpr int IDC_IMPORTAR = 1007;
inline constexpr int IDC_EXPORTAR_BC3 = 4006;
inline constexpr UINT IDM_LOCALIZACION = 4004;
inline constexpr UINT ID_LOCALIZACION_DEFECTO = 32772;
inline constexpr UINT ID_LOCALIZACION_UNICA = 32774;

// The built-in template of a dialog (a language library may bring its own).
const kv::DialogTemplate* PlantillaDialogo(UINT id);
// Makes the library's menus known to the platform (once).
void RegistraMenus();

// The format versions offered for an export, newest first.
inline constexpr const char* kFormatos[] = {"FIEBDC-3/2020", "FIEBDC-3/2016", "FIEBDC-3/2012", "FIEBDC-3/2007",
                                            "FIEBDC-3/2004", "FIEBDC-3/2002", "FIEBDC-3/98",   "FIEBDC-3/95"};

}  // namespace fie

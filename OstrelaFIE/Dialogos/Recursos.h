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

// The built-in template of a dialog (a language library may bring its own).
const kv::DialogTemplate* PlantillaDialogo(UINT id);

// The format versions offered for an export, newest first.
inline constexpr const char* kFormatos[] = {"FIEBDC-3/2020", "FIEBDC-3/2016", "FIEBDC-3/2012", "FIEBDC-3/2007",
                                            "FIEBDC-3/2004", "FIEBDC-3/2002", "FIEBDC-3/98",   "FIEBDC-3/95"};

}  // namespace fie

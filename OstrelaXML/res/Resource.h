#pragma once
// Resource ids of OstrelaXML: strings, commands, tool bars, dialogs and their controls.
#include "Platform/Core/Types.h"

namespace xml {

inline constexpr UINT IDS_ERROR_LEYENDO = 3000;       // "... leyendo el archivo %1. %2"
inline constexpr UINT IDS_CONFIRMAR_ELIMINAR = 3001;  // "¿Está seguro(a)... el registro %1?"
inline constexpr UINT IDS_REFERENCIA_VACIA = 3002;
inline constexpr UINT IDS_REFERENCIA_REPETIDA = 3003;
inline constexpr UINT IDS_CARACTER_ALMOHADILLA = 3004;
inline constexpr UINT IDS_BASE_INCOMPATIBLE = 3005;   // "El archivo %1 no es una base de datos compatible."
inline constexpr UINT IDS_CERRAR = 3010;
inline constexpr UINT IDS_NUEVO = 3311;
inline constexpr UINT IDS_COPIA_DE = 3312;
inline constexpr UINT IDS_SI = 3313;
inline constexpr UINT IDS_NO = 3314;
inline constexpr UINT IDS_IMPORTAR = 3315;
inline constexpr UINT IDS_NO_GUARDA = 3320;           // "No es posible guardar el archivo %1"
// Reasons given with 3000.
inline constexpr UINT IDS_MOTIVO_NO_EXISTE = 3040;
inline constexpr UINT IDS_MOTIVO_NO_LEGIBLE = 3041;
inline constexpr UINT IDS_MOTIVO_MAL_FORMADO = 3042;
inline constexpr UINT IDS_MOTIVO_SIN_ELEMENTO = 3043;
inline constexpr UINT IDS_MOTIVO_POSICION = 3044;     // "(línea %1, columna %2)"
inline constexpr UINT IDS_MOTIVO_PROFUNDO = 3045;

// Commands of the tree editor and the table edit (tool bar 186, menu and accelerators).
inline constexpr UINT ID_NUEVO = 32771;
inline constexpr UINT ID_MODIFICAR = 32772;
inline constexpr UINT ID_VER = 32773;
inline constexpr UINT ID_ELIMINAR = 32774;
inline constexpr UINT ID_DUPLICAR = 32775;
inline constexpr UINT ID_IMPORTAR = 32776;
inline constexpr UINT ID_SUBIR = 32777;
inline constexpr UINT ID_BAJAR = 32778;
inline constexpr UINT ID_TABLA = 32779;
inline constexpr UINT ID_ACCION = 32780;
// Commands of the record dialog (tool bar 187).
inline constexpr UINT ID_ORDENAR = 151;
inline constexpr UINT ID_RESTAURAR = 152;
inline constexpr UINT ID_CONVERSOR = 153;
inline constexpr UINT ID_EXPANDIR = 154;

inline constexpr UINT IDR_TREE_DOCUMENT = 186;  // the editor's tool bar, menu and accelerators
inline constexpr UINT IDR_PROPERTIES = 187;     // the record dialog's tool bar

inline constexpr UINT IDD_XMLDOCUMENT = 3020;
inline constexpr int IDC_TREE = 2255;
inline constexpr int IDC_LINK = 3023;
inline constexpr UINT IDD_PROPERTIES_LIST = 3021;
inline constexpr int IDC_PROPERTY_GRID = 145;

}  // namespace xml

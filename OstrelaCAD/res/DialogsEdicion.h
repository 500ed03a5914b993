#pragma once
// Dialog and control ids of the divide, simplify and drawing-information dialogs.

namespace cad {

// "Dividir": equal parts, or segments of a length measured from one end.
inline constexpr UINT IDD_DIVIDIR = 205;
inline constexpr int IDC_DIVIDIR_IGUALES = 1278, IDC_DIVIDIR_LONGITUD = 1279;
inline constexpr int IDC_DIVIDIR_PARTES = 1097, IDC_SPIN_DIVIDIR_PARTES = 1324;
inline constexpr int IDC_DIVIDIR_SEGMENTOS = 1098, IDC_SPIN_DIVIDIR_SEGMENTOS = 1413;
inline constexpr int IDC_DIVIDIR_DISTANCIA = 1099, IDC_DIVIDIR_DESDE = 1070, IDC_DIVIDIR_VISTA = 609;

// "Simplificar".
inline constexpr UINT IDD_SIMPLIFICAR = 232;
inline constexpr int IDC_LONGITUD_MINIMA = 1239;

// "Información del dibujo".
inline constexpr UINT IDD_INFORMACION = 217;
inline constexpr int IDC_ARBOL_INFORMACION = 1082;

}  // namespace cad

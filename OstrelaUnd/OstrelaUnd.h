#pragma once
// OstrelaUnd: magnitudes, units and conversion ("Convert.xml"), and the named variables that hold
// a value in a base unit and show it in the user's display unit ("Unidades.xml").
#include "Platform/Core/Export.h"
#include "Platform/Core/String.h"
#include "Platform/Ui/Window.h"

class CDataExchange;

// Reads the conversion file of the common components folder (the program's folder when that is
// not set), then the variables file.
KV_EXPORT_CPP void cuInicializaUnidades();
// The same with the given conversion file.
KV_EXPORT_CPP void cuInicializaUnidades(const char* conversionPath);
// The variables file read by the next initialisation or reload.
KV_EXPORT void cuArchivoUnidadesXML(const char* fileName);

// value in unit `to`; 0 when the magnitude or a unit is not found.
KV_EXPORT double cuConvertir(double value, const char* from, const char* to, const char* magnitude);
// Decimals a value deserves in unit `to` when it deserves `decimals` in unit `from`; -1 when
// the magnitude or a unit is not found.
KV_EXPORT int cuDecimales(const char* from, const char* to, const char* magnitude, int decimals);

// value (base unit) in the variable's display unit; 0 when the variable is not found.
KV_EXPORT double cuUsuario(double value, const char* variable);
// Reads a number typed in the user's format and converts it to the base unit. 1 on success;
// bad text: 0 and value untouched, after the prompt for a number when report is non-zero.
KV_EXPORT BOOL cuValorBase(const char* text, const char* variable, double& value, int report);
// The display unit symbol (valid until the variables are reloaded); null for no variable.
KV_EXPORT const char* cuSimbolo(const char* variable);
// value (base unit) as text in the display unit; decimals -1: as the variable deserves.
KV_EXPORT CString cuCadena(double value, const char* variable, int withSymbol, int decimals, LONG format);
// The text with every variable's tag replaced by its display unit symbol.
KV_EXPORT CString cuReemplazarEtiqueta(const char* text);

// The variables list: the user picks each variable's display unit; OK writes the variables file,
// Cancel reads it again. No dialog when the file cannot be read.
KV_EXPORT void cuMostrarListaVariables();

// Replaces the unit tags in the texts of the window's labels, group boxes and buttons.
KV_EXPORT void cuCompletarEtiquetas(HWND window);

// Dialog data exchange of a value held in the base unit and shown in the display unit.
KV_EXPORT_CPP void cuDDX_INTL_Text(CDataExchange* dx, int id, float& value, LONG decimals, LONG format, const char* variable);
KV_EXPORT_CPP void cuDDX_INTL_Text(CDataExchange* dx, int id, double& value, LONG decimals, LONG format, const char* variable);
// Range checks in the base unit (tolerance 1e-6); the prompt shows the limits in the display unit.
KV_EXPORT void cuDDV_MinMaxFloat(CDataExchange* dx, float& value, float minimum, float maximum, const char* variable);
KV_EXPORT void cuDDV_MinMaxDouble(CDataExchange* dx, double& value, double minimum, double maximum, const char* variable);

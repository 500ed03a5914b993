#pragma once
// The library's units and variables, and the conversions, texts and checks of values with units.
#include "OstrelaUnd/BaseUnidades.h"
#include "OstrelaUnd/Variable.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/Window.h"

class CDataExchange;

namespace und {

kv::Module& TheModule();

// Made at the first use: the language from OstrelaRec, then the variables file of that language.
struct EstadoUnidades {
  EstadoUnidades();
  CString idioma = "ESN";
  CString archivoVariables = "Unidades.xml";  // a name is looked for beside the conversion file
  CString carpetaConversion;                  // folder of the last conversion file read
};

EstadoUnidades& Estado();
CBaseUnidades& Base();
CObArray& Variables();

// "Componentes Comunes" of the machine-wide folders key, with a trailing separator; empty when unset.
CString DameCarpetaComunes();
CString DameCarpetaPrograma();

// Reads a conversion file (appended to the base), then the variables file.
void Inicializa(const CString& conversionPath);
// The variables file to read or write: a name without a folder is found beside the conversion
// file, else in the program folder; never in the current directory.
CString ArchivoVariables();
// Replaces the variables by those of the variables file; false when it could not be read.
bool CargaVariables();

// Writes the variables file anew, every variable with its seven attributes; false when not written.
bool GuardaVariables();
// The variables list dialog: OK writes the variables file, Cancel reads it again.
void MostrarListaVariables();

CVariable* BuscaVariable(const CString& nombre);

double Usuario(double value, const CString& nombre);
CString Cadena(double value, const CString& nombre, int conSimbolo, int decimals, LONG format);
// false for text that is no number in the user's format (after the prompt when report is set).
bool ValorBase(const CString& text, const CString& nombre, double& value, int report);
CString ReemplazaEtiquetas(const CString& text);

// Dialog exchange of a value with units. To the control: the text of the value (at most 63
// characters). From the control: false, after the prompt for a number, when the text is none;
// else the number rounded to the display decimals and converted to the base unit.
CString TextoParaControl(double value, const CString& nombre, int decimals, LONG format);
bool ValorDeControl(const CString& text, const CString& nombre, double& value);
// Range check in base units with a tolerance of 1e-6; out of range: the prompt naming the limits
// in the display unit with its decimals, and false.
bool DentroDeRango(double value, double minimum, double maximum, const CString& nombre, bool simple);

// The two directions of the exchange with an edit control; a refused value fails the exchange.
void IntercambiaValorUnidad(CDataExchange* dx, int id, double& value, int decimals, LONG format, const CString& nombre);
// When saving: out of range fails the exchange after the prompt.
void ValidaRango(CDataExchange* dx, double value, double minimum, double maximum, const CString& nombre, bool simple);
// Replaces the unit tags in the texts of every label and button below the window.
void CompletaEtiquetas(HWND window);

}  // namespace und

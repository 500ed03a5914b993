/*
 * The library's exported functions: each opens an Export scope and passes the call on to the und
 * namespace, adapting little more than argument and result types. The data lives in und's function
 * statics, so every caller in the process shares one set of magnitudes and variables. An
 * initialisation must come first, since the lookups find nothing until the files are loaded.
 */
#include "OstrelaUnd/OstrelaUnd.h"

#include <cfloat>
#include <cmath>

#include "OstrelaUnd/Unidades.h"

namespace {

// Member order matters: the module scope is entered before Estado() is called, and the first
// exported call runs that state's constructor, which may choose the language library. Later calls
// only bind the reference.
struct Export {
  kv::ModuleScope scope{und::TheModule()};
  und::EstadoUnidades& started = und::Estado();
};

}  // namespace

void cuInicializaUnidades() {
  Export scope;
  // Without the common components folder the program's folder stands in for the current directory.
  CString folder = und::DameCarpetaComunes();
  und::Inicializa((folder.IsEmpty() ? und::DameCarpetaPrograma() : folder) + "Convert.xml");
}

void cuInicializaUnidades(const char* conversionPath) {
  Export scope;
  und::Inicializa(conversionPath);
}

void cuArchivoUnidadesXML(const char* fileName) {
  Export scope;
  // Only the name is stored, in place of the default or the language variant; the variables in
  // memory stay until the next load.
  und::Estado().archivoVariables = fileName;
}

double cuConvertir(double value, const char* from, const char* to, const char* magnitude) {
  Export scope;
  return und::Base().Convertir(value, from, to, magnitude);
}

int cuDecimales(const char* from, const char* to, const char* magnitude, int decimals) {
  Export scope;
  return und::Base().Decimales(from, to, magnitude, decimals);
}

double cuUsuario(double value, const char* variable) {
  Export scope;
  return und::Usuario(value, variable);
}

BOOL cuValorBase(const char* text, const char* variable, double& value, int report) {
  Export scope;
  return und::ValorBase(text, variable, value, report) ? 1 : 0;
}

const char* cuSimbolo(const char* variable) {
  Export scope;
  CVariable* found = und::BuscaVariable(variable);
  // The pointer leads into the variable's own text, so the caller must not free it.
  return found ? found->m_simbolo.GetString() : nullptr;
}

CString cuCadena(double value, const char* variable, int withSymbol, int decimals, LONG format) {
  Export scope;
  return und::Cadena(value, variable, withSymbol, decimals, format);
}

CString cuReemplazarEtiqueta(const char* text) {
  Export scope;
  return und::ReemplazaEtiquetas(text);
}

void cuCompletarEtiquetas(HWND window) {
  Export scope;
  und::CompletaEtiquetas(window);
}

void cuDDX_INTL_Text(CDataExchange* dx, int id, float& value, LONG decimals, LONG format, const char* variable) {
  Export scope;
  // The exchange works in double. When showing, wide comes back unchanged and the float keeps its
  // value; when saving, it brings the converted number.
  double wide = value;
  und::IntercambiaValorUnidad(dx, id, wide, decimals, format, variable);
  // Past the single range the float holds the infinity of its sign, never an undefined value.
  value = wide > FLT_MAX ? HUGE_VALF : wide < -FLT_MAX ? -HUGE_VALF : float(wide);
}

void cuDDX_INTL_Text(CDataExchange* dx, int id, double& value, LONG decimals, LONG format, const char* variable) {
  Export scope;
  und::IntercambiaValorUnidad(dx, id, value, decimals, format, variable);
}

void cuDDV_MinMaxFloat(CDataExchange* dx, float& value, float minimum, float maximum, const char* variable) {
  Export scope;
  // The last argument matters only for the prompt when the variable is not found: true shows the
  // limits with 6 decimals, false with 15.
  und::ValidaRango(dx, value, minimum, maximum, variable, true);
}

void cuDDV_MinMaxDouble(CDataExchange* dx, double& value, double minimum, double maximum, const char* variable) {
  Export scope;
  und::ValidaRango(dx, value, minimum, maximum, variable, false);
}

void cuMostrarListaVariables() {
  Export scope;
  und::MostrarListaVariables();
}

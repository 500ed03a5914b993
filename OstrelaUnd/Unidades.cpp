/*
 * Keeps the library's shared state and the list of named variables, and turns values held in a
 * base unit into display text and back. Inicializa loads the conversions first and then the
 * variables, whose file may lie beside the conversion file. Conversions in both directions look up
 * the variable by name and then its two units in Base(). The dialog functions build on this:
 * IntercambiaValorUnidad moves a value to or from a control, ValidaRango checks it, and
 * CompletaEtiquetas puts the unit symbols into labels.
 */
#include "OstrelaUnd/Unidades.h"

#include <filesystem>

#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaRec/OstrelaRec.h"
#include "OstrelaUnd/res/Resources.h"
#include "OstrelaXML/OstrelaXML.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Registry.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"

namespace und {
namespace {

// An absolute margin in the base unit: with a maximum of 10, 10.0000005 passes and 10.00001 does
// not.
constexpr double kTolerance = 1e-6;
constexpr int kMaxControlText = 63;
constexpr int kMaxWindowText = 255;
constexpr int kDefaultDigitsFloat = 6;
constexpr int kDefaultDigitsDouble = 15;

bool IsFile(const CString& path) {
  std::error_code error;
  // The overload with an error code answers false for a path that is missing or cannot be read,
  // instead of throwing.
  return std::filesystem::is_regular_file(kv::NativePath(path), error);
}

bool IsAbsolute(const CString& path) { return !path.IsEmpty() && kv::NativePath(path)[0] == '/'; }

// The framework's prompt for a number.
void PideNumero() { AfxMessageBox(AFX_IDP_PARSE_REAL, MB_OK | MB_ICONEXCLAMATION, AFX_IDP_PARSE_REAL); }

// The variable with both units found in its magnitude, or none.
struct Unidades {
  CUnidad* base = nullptr;
  CUnidad* usuario = nullptr;
};

// Either pointer may be null, and both are when the magnitude is unknown, so callers must test
// them before use.
Unidades UnidadesDe(const CVariable& variable) {
  Unidades unidades;
  if (CMagnitud* magnitud = Base().BuscaMagnitud(variable.m_tipo)) {
    unidades.base = magnitud->BuscaUnidad(variable.m_base);
    unidades.usuario = magnitud->BuscaUnidad(variable.m_simbolo);
  }
  return unidades;
}

// CObArray does not delete the objects its pointers lead to, so this wrapper hands the list to
// ucLimpiarBase when the static is destroyed.
struct ListaVariables {
  ~ListaVariables() { ucLimpiarBase(lista); }
  CObArray lista;
};

}  // namespace

kv::Module& TheModule() {
  static kv::Module module("OstrelaUnd", BuiltinResources());
  return module;
}

EstadoUnidades::EstadoUnidades() {
  constexpr WORD kSpanish = 10;
  char path[260] = "";
  char abbreviation[4] = "";
  WORD language = kSpanish;
  WORD sublanguage = 1;
  // If this call fails, the default language stays and no language library is set.
  if (locGetLocDllResource(reinterpret_cast<HINSTANCE>(&Estado), "", path, &language, &sublanguage, abbreviation)) {
    idioma = abbreviation;
    if (language != kSpanish) TheModule().SetLanguageLibrary(kv::NativePath(path));
  }
  // A language variant beside the program wins over the plain name.
  CString variant = DameCarpetaPrograma() + "Unidades-" + idioma + ".xml";
  if (IsFile(variant)) archivoVariables = variant;
}

// The constructor runs inside this static's initialisation, so nothing it calls may call Estado()
// again. It only takes the function's address.
EstadoUnidades& Estado() {
  static EstadoUnidades estado;
  return estado;
}

CBaseUnidades& Base() {
  static CBaseUnidades base;
  return base;
}

CObArray& Variables() {
  static ListaVariables variables;
  return variables.lista;
}

CString DameCarpetaComunes() {
  CString folder;
  if (!kv::Registry::ReadString(kv::Hive::LocalMachine, "Software\\Ostrela\\Carpetas", "Componentes Comunes", folder) ||
      folder.IsEmpty())
    return CString();
  // Cut before the slash is added, so the result has at most 256 characters. The folder is not
  // empty here, which makes reading its last character valid.
  if (folder.GetLength() > 255) folder = folder.Left(255);
  if (folder[folder.GetLength() - 1] != '/' && folder[folder.GetLength() - 1] != '\\') folder += '/';
  return folder;
}

CString DameCarpetaPrograma() { return kv::ProgramFolder(); }

void Inicializa(const CString& conversionPath) {
  // A path the host gives is read as given; only an absolute one names a folder for the variables.
  if (Base().CargaConversiones(conversionPath) && IsAbsolute(conversionPath))
    Estado().carpetaConversion = kv::PathFolder(conversionPath);
  // Runs even when the conversion file did not open, and after the folder is set, because
  // ArchivoVariables looks there.
  CargaVariables();
}

CString ArchivoVariables() {
  const CString& name = Estado().archivoVariables;
  if (IsAbsolute(name)) return name;
  if (!Estado().carpetaConversion.IsEmpty() && IsFile(Estado().carpetaConversion + name))
    return Estado().carpetaConversion + name;
  // Used without testing that the file exists, so a relative name found nowhere is also saved to
  // the program's folder.
  return DameCarpetaPrograma() + name;
}

bool CargaVariables() {
  // Emptied before the file is opened, so a failed read leaves no variables at all. Pointers to
  // variables taken earlier must not be used after this.
  ucLimpiarBase(Variables());
  if (!xmlOpenDocument(ArchivoVariables(), 1)) return false;
  for (DWORD lista = xmlGetFirstChildNode(0); lista; lista = xmlGetNextSiblingNode(lista)) {
    CString name;
    xmlGetNodeName(lista, name);
    if (name != "ListaVariables") continue;
    for (DWORD node = xmlGetFirstChildNode(lista); node; node = xmlGetNextSiblingNode(node)) {
      xmlGetNodeName(node, name);
      if (name != "Variable") continue;
      auto* variable = new CVariable;
      CString text;
      if (xmlGetTextAttribute(node, "nombre", text)) variable->AsignaReferencia(text);
      // Cleared so that a missing description cannot pick up the name read just before; the
      // reference then takes its place, which is why it is assigned first.
      text.Empty();
      xmlGetTextAttribute(node, "descripcion", text);
      variable->AsignaDescripcion(text.IsEmpty() ? variable->DameReferencia() : text);
      xmlGetTextAttribute(node, "tipo", variable->m_tipo);
      xmlGetTextAttribute(node, "base", variable->m_base);
      xmlGetTextAttribute(node, "simbolo", variable->m_simbolo);
      int precision = 0;
      // Without the attribute the variable keeps the precision it was constructed with.
      if (xmlGetIntAttribute(node, "precision", precision)) variable->m_precision = precision;
      xmlGetTextAttribute(node, "etiqueta", variable->m_etiqueta);
      Variables().Add(variable);
    }
  }
  return true;
}

// Writes the attributes under the names CargaVariables reads, so an attribute added to one must be
// added to the other.
bool GuardaVariables() {
  if (!xmlNewDocument()) return false;
  const DWORD lista = xmlAppendChildNode(0, "ListaVariables");
  for (CObject* item : Variables()) {
    const auto* variable = static_cast<const CVariable*>(item);
    const DWORD node = xmlAppendChildNode(lista, "Variable");
    xmlAppendTextAttribute(node, "nombre", variable->DameNombre());
    xmlAppendTextAttribute(node, "descripcion", variable->DameDescripcion());
    xmlAppendTextAttribute(node, "tipo", variable->m_tipo);
    xmlAppendTextAttribute(node, "base", variable->m_base);
    xmlAppendTextAttribute(node, "simbolo", variable->m_simbolo);
    xmlAppendIntAttribute(node, "precision", int(variable->m_precision));
    xmlAppendTextAttribute(node, "etiqueta", variable->m_etiqueta);
  }
  return xmlSaveDocument(ArchivoVariables()) != 0;
}

CVariable* BuscaVariable(const CString& nombre) {
  for (CObject* item : Variables()) {
    // The cast is unchecked and relies on the list holding nothing but CVariable objects, as
    // CargaVariables fills it.
    auto* variable = static_cast<CVariable*>(item);
    if (variable->DameNombre() == nombre) return variable;
  }
  return nullptr;
}

double Usuario(double value, const CString& nombre) {
  CVariable* variable = BuscaVariable(nombre);
  return variable ? Base().Convertir(value, variable->m_base, variable->m_simbolo, variable->m_tipo) : 0;
}

CString Cadena(double value, const CString& nombre, int conSimbolo, int decimals, LONG format) {
  CVariable* variable = BuscaVariable(nombre);
  double x = value;
  if (variable) {
    Unidades unidades = UnidadesDe(*variable);
    if (unidades.base && unidades.usuario && unidades.base->m_ratio != 0 && unidades.usuario->m_ratio != 0) {
      x = ConvierteUnidad(value, *unidades.base, *unidades.usuario);
      // For a base unit of metres with precision 2 shown in millimetres, 1.5 becomes 1500 and the
      // decimals become 2 - 3, held at 0. DecimalesUnidad never gives a negative count, so -1 can
      // keep its special meaning.
      if (decimals == -1) decimals = DecimalesUnidad(*unidades.base, *unidades.usuario, variable->m_precision);
    }
  }
  // Still -1 means that the variable or a usable unit was missing, so no number of decimals is
  // known. With a count given by the caller, the value is written unconverted instead.
  if (decimals == -1) return CString();
  CString text = nuConvertFltToIntlStr(x, decimals, format);
  if (variable && conSimbolo) text += " " + variable->m_simbolo;
  return text;
}

bool ValorBase(const CString& text, const CString& nombre, double& value, int report) {
  if (nuValidateIntlStr(text)) {
    value = nuConvertIntlStrToFlt(text);
  } else if (report) {
    PideNumero();
    return false;
  } else {
    return false;  // bad text without the prompt is still no number: the value keeps its own
  }
  // A name that is not found leaves the number as typed. Unlike ValorDeControl, this does not
  // round it to the display decimals.
  if (CVariable* variable = BuscaVariable(nombre))
    value = Base().Convertir(value, variable->m_simbolo, variable->m_base, variable->m_tipo);
  return true;
}

CString ReemplazaEtiquetas(const CString& text) {
  CString result = text;
  for (CObject* item : Variables()) {
    auto* variable = static_cast<CVariable*>(item);
    // Tags are replaced in list order, each in the result of the previous ones. If one tag begins
    // another, the longer must come first in the file: with "#L" before "#LV", the text "#LV"
    // would become the first symbol followed by "V".
    if (!variable->m_etiqueta.IsEmpty()) result.Replace(variable->m_etiqueta, variable->m_simbolo);
  }
  return result;
}

CString TextoParaControl(double value, const CString& nombre, int decimals, LONG format) {
  // No symbol is added, because ValorDeControl reads this text back as a plain number, under the
  // same length limit.
  return Cadena(value, nombre, 0, decimals, format).Left(kMaxControlText);
}

bool ValorDeControl(const CString& text, const CString& nombre, double& value) {
  CString typed = text.Left(kMaxControlText);
  if (!nuValidateIntlStr(typed)) {
    PideNumero();
    return false;
  }
  double number = nuConvertIntlStrToFlt(typed);
  if (CVariable* variable = BuscaVariable(nombre)) {
    int decimals = Base().Decimales(variable->m_base, variable->m_simbolo, variable->m_tipo, variable->m_precision);
    // Rounds in the display unit, before converting, to the decimals the variable deserves there.
    // With base metres, precision 2 and display centimetres that is 0 decimals: 12.4 typed becomes
    // 12 and is stored as 0.12.
    if (decimals != -1) number = nuRoundFlt(number, decimals);
    number = Base().Convertir(number, variable->m_simbolo, variable->m_base, variable->m_tipo);
  }
  // Assigned only at the end, so bad text leaves the caller's value as it was.
  value = number;
  return true;
}

void CompletaEtiquetas(HWND window) {
  if (!::IsWindow(window)) return;
  constexpr UINT kLabelsAndButtons = DLGC_STATIC | DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON | DLGC_RADIOBUTTON;
  for (CWnd* child = CWnd::FromHandle(window)->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
    // An edit control answers with none of these flags, so what the user typed in it is not
    // searched for tags.
    if (child->SendMessage(WM_GETDLGCODE) & kLabelsAndButtons) {
      CString text;
      child->GetWindowText(text);
      CString replaced = ReemplazaEtiquetas(text.Left(kMaxWindowText));
      if (replaced != text) child->SetWindowText(replaced);
    }
    // Goes down into every child, whether or not its own text was handled, so labels inside nested
    // windows are reached too.
    CompletaEtiquetas(child->m_hWnd);
  }
}

void IntercambiaValorUnidad(CDataExchange* dx, int id, double& value, int decimals, LONG format, const CString& nombre) {
  HWND control = dx->PrepareEditCtrl(id);
  char buffer[kMaxControlText + 1] = "";
  if (dx->m_bSaveAndValidate) {
    ::GetWindowText(control, buffer, sizeof buffer);
    if (!ValorDeControl(buffer, nombre, value)) dx->Fail();
    return;
  }
  CString text = TextoParaControl(value, nombre, decimals, format);
  ::GetWindowText(control, buffer, sizeof buffer);
  // Set only when it differs, since setting the same text again would send a change notification
  // and move the caret.
  if (text != buffer) ::SetWindowText(control, text);
}

void ValidaRango(CDataExchange* dx, double value, double minimum, double maximum, const CString& nombre, bool simple) {
  // The direction is tested first, so filling the dialog never brings up the range prompt.
  if (dx->m_bSaveAndValidate && !DentroDeRango(value, minimum, maximum, nombre, simple)) dx->Fail();
}

bool DentroDeRango(double value, double minimum, double maximum, const CString& nombre, bool simple) {
  // The comparison is in the base unit; the limits are converted only below, for the prompt. A
  // value that is not a number fails both tests and counts as out of range.
  if (value >= minimum - kTolerance && value <= maximum + kTolerance) return true;
  int decimals = simple ? kDefaultDigitsFloat : kDefaultDigitsDouble;
  if (CVariable* variable = BuscaVariable(nombre)) {
    minimum = Usuario(minimum, nombre);
    maximum = Usuario(maximum, nombre);
    // The limits get the decimals the variable shows: a maximum of 2.5 metres at precision 2,
    // displayed in millimetres, is formatted as 2500 with 0 decimals.
    decimals = Base().Decimales(variable->m_base, variable->m_simbolo, variable->m_tipo, variable->m_precision);
    if (decimals == -1) decimals = kDefaultDigitsFloat;
  }
  // The limits in fixed notation with the display decimals, never "1E+02".
  CString low = nuConvertFltToIntlStr(minimum, decimals, 3);
  CString high = nuConvertFltToIntlStr(maximum, decimals, 3);
  AfxMessageBox(AfxFormatString2(AFX_IDP_PARSE_REAL_RANGE, low, high), MB_OK | MB_ICONEXCLAMATION, AFX_IDP_PARSE_REAL_RANGE);
  return false;
}

}  // namespace und

/*
 * The library's exported functions, thin wrappers over the number formats and dialog helpers of
 * the nu namespace. Each one opens a scope on the library's module before doing its work.
 * Conversions to and from the user's notation share the format held by FormatoUsuario, so a text
 * written by one function can be read by another. DDX_INTL_Text joins both directions for a dialog
 * field, and nuConvertStrToIntlStr goes from neutral text to the user's notation.
 */
#include "OstrelaNum/OstrelaNum.h"

#include "OstrelaNum/Controles.h"
#include "OstrelaNum/FormatoNumero.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Built at the first call and kept for the rest of the run, with an empty resource set.
kv::Module& TheModule() {
  static kv::Module module("OstrelaNum", kv::ResourceSet{});
  return module;
}

}  // namespace

CString nuConvertFltToIntlStr(double value, int decimals, LONG format) {
  kv::ModuleScope scope(TheModule());
  return nu::FormatoUsuario().Escribir(value, decimals, format);
}

double nuConvertIntlStrToFlt(const char* text) {
  kv::ModuleScope scope(TheModule());
  return nu::FormatoUsuario().Leer(text);
}

BOOL nuValidateIntlStr(const char* text) {
  kv::ModuleScope scope(TheModule());
  return nu::FormatoUsuario().Validar(text);
}

double nuRoundFlt(double value, int decimals) {
  kv::ModuleScope scope(TheModule());
  return nu::Redondear(value, decimals);
}

// Keeps as many decimals as the source shows: "1234.50 kg" grouped with "." and "," becomes
// "1.234,50 kg". A text that does not begin with a number is returned unchanged.
CString nuConvertStrToIntlStr(const char* text, LONG format) {
  kv::ModuleScope scope(TheModule());
  static const nu::CFormatoNumero neutral;
  int consumed = 0;
  CString source(text);
  CString number = neutral.Neutro(source, consumed);
  if (number.IsEmpty()) return source;
  int point = number.Find('.');
  // In "1234.50" the point is at 4 of 7 characters, which leaves 7 - 4 - 1 = 2 decimals.
  int decimals = point < 0 ? 0 : number.GetLength() - point - 1;
  // With an exponent, the characters after the point are not all decimals, so a fixed six are
  // written instead: "1.5e3" becomes 1500 with six zeros.
  if (number.Find('e') >= 0) decimals = 6;
  return nu::FormatoUsuario().Escribir(neutral.Leer(number), decimals, format) + source.Mid(consumed);
}

CString nuGetSDecimal() {
  kv::ModuleScope scope(TheModule());
  return nu::FormatoUsuario().Decimal();
}

CString nuGetSThousand() {
  kv::ModuleScope scope(TheModule());
  return nu::FormatoUsuario().Miles();
}

CString nuGetSNegativeSign() {
  kv::ModuleScope scope(TheModule());
  return nu::FormatoUsuario().Negativo();
}

void nuChangeCharIntl(CString& text, const char* negativeSign, const char* thousands, const char* decimal) {
  kv::ModuleScope scope(TheModule());
  text = nu::ANeutro(text, negativeSign, thousands, decimal);
}

// One call serves both directions: m_bSaveAndValidate false shows the value in the control, true
// reads it back. The text is fetched in either case, to compare with when showing and to check
// when saving.
void DDX_INTL_Text(CDataExchange* dx, int id, double& value, int decimals, LONG format) {
  kv::ModuleScope scope(TheModule());
  HWND control = dx->PrepareEditCtrl(id);
  // The whole text: a large number with its groups and decimals is longer than any fixed buffer.
  CString buffer;
  if (CWnd* edit = CWnd::FromHandle(control)) edit->GetWindowText(buffer);
  if (!dx->m_bSaveAndValidate) {
    // The field is read back in the user's format, so it always shows the user's decimal
    // separator; the format only decides the grouping.
    CString text = nu::FormatoUsuario().Escribir(value, decimals, format | nu::kFormatoDecimalUsuario);
    // A field that already shows this text is not set again, which spares it a needless change.
    if (text != buffer) ::SetWindowText(control, text);
    return;
  }
  if (!nu::FormatoUsuario().Validar(buffer)) {
    AfxMessageBox(AFX_IDP_PARSE_REAL, MB_OK | MB_ICONEXCLAMATION, AFX_IDP_PARSE_REAL);
    // Fail ends the exchange by throwing, as in MFC, so value keeps its old content when the text
    // is not a number.
    dx->Fail();
  }
  value = nu::FormatoUsuario().Leer(buffer);
}

// The result is TRUE whether the key is switched on or off.
BOOL nuSetIntlKeyDec(BOOL on) {
  kv::ModuleScope scope(TheModule());
  return nu::TeclaDecimalUsuario(on != 0);
}

void nuAjustarEtiquetas(CWnd* window) {
  kv::ModuleScope scope(TheModule());
  nu::AjustarEtiquetas(window);
}

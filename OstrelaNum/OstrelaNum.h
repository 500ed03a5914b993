#pragma once
// OstrelaNum: numbers as text in the user's number format, and back.
// Format values: 0 neutral (decimal point, no groups), 2 the user's decimal separator,
// 3 the user's decimal separator and thousands groups (values with units and editor values).
#include "Platform/Core/Export.h"
#include "Platform/Core/String.h"

class CDataExchange;
class CWnd;

KV_EXPORT CString nuConvertFltToIntlStr(double value, int decimals, LONG format);
KV_EXPORT double nuConvertIntlStrToFlt(const char* text);
KV_EXPORT BOOL nuValidateIntlStr(const char* text);
KV_EXPORT double nuRoundFlt(double value, int decimals);
// text holds a number with a decimal point; the rest of the text is kept as it is.
KV_EXPORT CString nuConvertStrToIntlStr(const char* text, LONG format);
KV_EXPORT CString nuGetSDecimal();
KV_EXPORT CString nuGetSThousand();
KV_EXPORT CString nuGetSNegativeSign();
KV_EXPORT void nuChangeCharIntl(CString& text, const char* negativeSign, const char* thousands, const char* decimal);
// Makes the keypad's decimal key type the user's decimal separator in edit controls (on), or
// its own character again (off). Non-zero when done.
KV_EXPORT BOOL nuSetIntlKeyDec(BOOL on);
// Widens the one-line static labels of a window whose text does not fit them, measured with the
// label's font; each keeps its alignment edge and stays inside the window.
KV_EXPORT void nuAjustarEtiquetas(CWnd* window);
// Exchanges a double with an edit control in the user's format; text that is no number shows
// the framework's prompt and fails the exchange.
KV_EXPORT void DDX_INTL_Text(CDataExchange* dx, int id, double& value, int decimals, LONG format);

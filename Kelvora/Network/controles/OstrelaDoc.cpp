/*
 * Sends the document manager's calls through InvokeHelper by dispatch id, on one object shared by
 * whoever calls DameControlDocumentos. BOOL arguments go as automation booleans, the rest as
 * variants made from their own type. Building, opening and PDF conversion report a BOOL; the other
 * methods drop the control's answer.
 */
#include "Kelvora/Network/controles/OstrelaDoc.h"

#include "Kelvora/Network/controles/ArgumentoBool.h"

COstrelaDoc& DameControlDocumentos() {
  // Built on the first call and kept to the end of the program, so all callers share one binding;
  // the control itself takes a call of Create.
  static COstrelaDoc documentos;
  return documentos;
}

BOOL COstrelaDoc::BuildDocument() { return InvokeHelper(kBuildDocument).Boolean(); }
void COstrelaDoc::RemoveAll() { InvokeHelper(kRemoveAll); }
void COstrelaDoc::SetControl(LONG id, BOOL flag) { InvokeHelper(kSetControl, {CComVariant(id), ArgumentoBool(flag)}); }
void COstrelaDoc::SetString(LONG id, const char* text) { InvokeHelper(kSetString, {CComVariant(id), CComVariant(text)}); }
void COstrelaDoc::SetLong(LONG id, LONG value) { InvokeHelper(kSetLong, {CComVariant(id), CComVariant(value)}); }
// The decimals come before the value: 12.5 with two decimals is SetDoubleFix(id, 2, 12.5).
void COstrelaDoc::SetDoubleFix(LONG id, LONG decimals, double value) {
  InvokeHelper(kSetDoubleFix, {CComVariant(id), CComVariant(decimals), CComVariant(value)});
}
void COstrelaDoc::StepIt(LONG count) { InvokeHelper(kStepIt, {CComVariant(count)}); }
BOOL COstrelaDoc::OpenDocuments(const char* plantilla, const char* salida, BOOL preguntar) {
  return InvokeHelper(kOpenDocuments, {CComVariant(plantilla), CComVariant(salida), ArgumentoBool(preguntar)}).Boolean();
}
void COstrelaDoc::CloseDocuments(BOOL flag) { InvokeHelper(kCloseDocuments, {ArgumentoBool(flag)}); }
BOOL COstrelaDoc::HTMLToPDFConvert(const char* html, const char* pdf, BOOL flag) {
  return InvokeHelper(kHTMLToPDFConvert, {CComVariant(html), CComVariant(pdf), ArgumentoBool(flag)}).Boolean();
}
void COstrelaDoc::HTMLToPDFPageSize(const char* size) { InvokeHelper(kHTMLToPDFPageSize, {CComVariant(size)}); }
// The sides go top, bottom, left, right. They are text, like the page width and height, so no
// number or unit is checked here.
void COstrelaDoc::HTMLToPDFMargins(const char* top, const char* bottom, const char* left, const char* right) {
  InvokeHelper(kHTMLToPDFMargins, {CComVariant(top), CComVariant(bottom), CComVariant(left), CComVariant(right)});
}
void COstrelaDoc::HTMLToPDFOrientation(const char* orientation) {
  InvokeHelper(kHTMLToPDFOrientation, {CComVariant(orientation)});
}
void COstrelaDoc::HTMLToPDFImageDPI(const char* dpi) { InvokeHelper(kHTMLToPDFImageDPI, {CComVariant(dpi)}); }
void COstrelaDoc::HTMLToPDFPageWidth(const char* width) { InvokeHelper(kHTMLToPDFPageWidth, {CComVariant(width)}); }
void COstrelaDoc::HTMLToPDFPageHeight(const char* height) { InvokeHelper(kHTMLToPDFPageHeight, {CComVariant(height)}); }

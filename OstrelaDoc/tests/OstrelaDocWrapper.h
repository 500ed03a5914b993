/*
 * Turns typed C++ calls into late-bound calls on the document control. The methods after Create
 * pack their arguments into variants, in parameter order, and send them through InvokeHelper with
 * an id from DocIds.h. Create comes first, since it attaches the object that those calls go to.
 * The class adds no fields of its own, so whatever carries over from one call to the next is held
 * by the control. BOOL arguments pass through B on the way out, and BOOL results through Bool on
 * the way back.
 */
#pragma once
// The host's wrapper of the document control: every method is a call by dispatch id, the shape
// of the program's own wrapper.
#include "OstrelaDoc/DocIds.h"
#include "Platform/Com/DispatchDriver.h"

// The compiler cannot check an argument list against its dispatch id. A change to a parameter's
// type or position, or to an id, compiles here without complaint and shows only when the call is
// made.
class COstrelaDoc : public CDispatchDriver {
 public:
  bool Create(CString* error = nullptr) { return CreateDispatch(doc::kClassIdDocumentManager, error); }

  // Bool has no default for its argument list, so a call without arguments spells out the empty
  // one.
  BOOL BuildDocument() { return Bool(doc::dispidBuildDocument, {}); }
  void RemoveAll() { InvokeHelper(doc::dispidRemoveAll); }
  void SetControl(LONG nIndex, BOOL bControl) { InvokeHelper(doc::dispidSetControl, {nIndex, B(bControl)}); }
  void SetString(LONG Index, LPCTSTR String) { InvokeHelper(doc::dispidSetString, {Index, String}); }
  void SetLong(LONG Index, LONG Long) { InvokeHelper(doc::dispidSetLong, {Index, Long}); }
  void SetDouble(LONG Index, double Double) { InvokeHelper(doc::dispidSetDouble, {Index, Double}); }
  void SetDoubleFix(LONG Index, LONG Decimals, double Double) {
    InvokeHelper(doc::dispidSetDoubleFix, {Index, Decimals, Double});
  }
  void StepIt(LONG Steps) { InvokeHelper(doc::dispidStepIt, {Steps}); }
  BOOL OpenDocuments(LPCTSTR Source, LPCTSTR Target, BOOL Dialog) {
    return Bool(doc::dispidOpenDocuments, {Source, Target, B(Dialog)});
  }
  void CloseDocuments(BOOL ShowDoc) { InvokeHelper(doc::dispidCloseDocuments, {B(ShowDoc)}); }
  void ShowErrors(BOOL bShow) { InvokeHelper(doc::dispidShowErrors, {B(bShow)}); }
  CString GetErrorString() { return InvokeHelper(doc::dispidGetErrorString).Text(); }
  void SetFormat(LONG Format) { InvokeHelper(doc::dispidSetFormat, {Format}); }
  void SetCode(LONG Code) { InvokeHelper(doc::dispidSetCode, {Code}); }
  BOOL HTMLToPDFConvert(LPCTSTR Source, LPCTSTR Target, BOOL ShowDoc) {
    return Bool(doc::dispidHTMLToPDFConvert, {Source, Target, B(ShowDoc)});
  }
  void HTMLToPDFPageSize(LPCTSTR PageSize) { InvokeHelper(doc::dispidHTMLToPDFPageSize, {PageSize}); }
  // The order is top, bottom, left, right, not the clockwise order of CSS. All four are strings,
  // so swapped arguments compile silently.
  void HTMLToPDFMargins(LPCTSTR top, LPCTSTR bottom, LPCTSTR left, LPCTSTR right) {
    InvokeHelper(doc::dispidHTMLToPDFMargins, {top, bottom, left, right});
  }
  void HTMLToPDFColorMode(LPCTSTR colorMode) { InvokeHelper(doc::dispidHTMLToPDFColorMode, {colorMode}); }
  void HTMLToPDFOrientation(LPCTSTR orientation) { InvokeHelper(doc::dispidHTMLToPDFOrientation, {orientation}); }
  void HTMLToPDFBackground(LPCTSTR background) { InvokeHelper(doc::dispidHTMLToPDFBackground, {background}); }
  // The resolution travels as text, like the page width, height and DPI below, so the caller
  // formats the number.
  void HTMLToPDFImageDPI(LPCTSTR imageDPI) { InvokeHelper(doc::dispidHTMLToPDFImageDPI, {imageDPI}); }
  void HTMLToPDFPageWidth(LPCTSTR PageWidth) { InvokeHelper(doc::dispidHTMLToPDFPageWidth, {PageWidth}); }
  void HTMLToPDFPageHeight(LPCTSTR PageHeight) { InvokeHelper(doc::dispidHTMLToPDFPageHeight, {PageHeight}); }
  void HTMLToPDFPageDPI(LPCTSTR PageDPI) { InvokeHelper(doc::dispidHTMLToPDFPageDPI, {PageDPI}); }
  void SetContentFile(LONG Index, LPCTSTR FileName, BOOL Base64) {
    InvokeHelper(doc::dispidSetContentFile, {Index, FileName, B(Base64)});
  }
  void HTMLToPDFGlobalSetting(LPCTSTR setting, LPCTSTR value) {
    InvokeHelper(doc::dispidHTMLToPDFGlobalSetting, {setting, value});
  }
  void HTMLToPDFDocumentSetting(LPCTSTR setting, LPCTSTR value) {
    InvokeHelper(doc::dispidHTMLToPDFDocumentSetting, {setting, value});
  }
  void HTMLToPDFObjectSetting(LPCTSTR setting, LPCTSTR value, LPCTSTR objectName) {
    InvokeHelper(doc::dispidHTMLToPDFObjectSetting, {setting, value, objectName});
  }
  // SimpleDocument and ShowDoc are LONG and skip B: a 2 is sent as the number 2, whereas the
  // ShowDoc of HTMLToPDFConvert would be sent as true.
  BOOL HTMLToPDFGenerate(LPCTSTR Source, LPCTSTR Target, LONG SimpleDocument, LONG ShowDoc) {
    return Bool(doc::dispidHTMLToPDFGenerate, {Source, Target, SimpleDocument, ShowDoc});
  }
  void HTMLToPDFReset() { InvokeHelper(doc::dispidHTMLToPDFReset); }
  // The X methods send the same arguments as their namesakes, with nRep added last.
  void SetControlX(LONG nIndex, BOOL bControl, LONG nRep) { InvokeHelper(doc::dispidSetControlX, {nIndex, B(bControl), nRep}); }
  void SetStringX(LONG Index, LPCTSTR String, LONG nRep) { InvokeHelper(doc::dispidSetStringX, {Index, String, nRep}); }
  void SetLongX(LONG Index, LONG Long, LONG nRep) { InvokeHelper(doc::dispidSetLongX, {Index, Long, nRep}); }
  void SetDoubleX(LONG Index, double Double, LONG nRep) { InvokeHelper(doc::dispidSetDoubleX, {Index, Double, nRep}); }
  void SetDoubleFixX(LONG Index, LONG Decimals, double Double, LONG nRep) {
    InvokeHelper(doc::dispidSetDoubleFixX, {Index, Decimals, Double, nRep});
  }
  void AboutBox() { InvokeHelper(doc::dispidAboutBox); }

 private:
  // BOOL is an integer typedef, so placed directly in an argument list it would become a numeric
  // variant. Comparing with 0 first makes any nonzero value, such as 2, a plain true.
  static CComVariant B(BOOL value) { return CComVariant::Bool(value != 0); }
  // Reads the result variant as a boolean and narrows it to exactly TRUE or FALSE.
  BOOL Bool(DISPID id, std::initializer_list<CComVariant> args) { return InvokeHelper(id, args).Boolean() ? TRUE : FALSE; }
};

#pragma once
// The document control: the object a host creates by class id and calls by dispatch id. It holds
// one template engine and hands it values, files and page settings.
#include "OstrelaDoc/DocByTemplate.h"
#include "Platform/Com/Dispatch.h"

class CDC;
class CRect;

class COstrelaDocCtrl : public kv::CDispatchObject {
 public:
  // The longest text a Set method stores; longer texts are replaced by a message.
  static constexpr int kMaxTextLength = 0x100000;

  std::span<const kv::DispatchEntry> DispatchTable() const override;
  HRESULT Invoke(DISPID id, std::span<CComVariant> args, CComVariant* result, CString* error) override;

  BOOL BuildDocument();
  void RemoveAll();
  void SetControl(LONG nIndex, BOOL bControl);
  void SetString(LONG Index, const CString& String);
  void SetLong(LONG Index, LONG Long);
  void SetDouble(LONG Index, double Double);
  void SetDoubleFix(LONG Index, LONG Decimals, double Double);
  void StepIt(LONG Steps);
  BOOL OpenDocuments(const CString& Source, const CString& Target, BOOL Dialog);
  void CloseDocuments(BOOL ShowDoc);
  void ShowErrors(BOOL bShow);
  CString GetErrorString();
  void SetFormat(LONG Format);
  void SetCode(LONG Code);
  BOOL HTMLToPDFConvert(const CString& Source, const CString& Target, BOOL ShowDoc);
  void HTMLToPDFPageSize(const CString& PageSize);
  void HTMLToPDFMargins(const CString& top, const CString& bottom, const CString& left, const CString& right);
  void HTMLToPDFColorMode(const CString& colorMode);
  void HTMLToPDFOrientation(const CString& orientation);
  void HTMLToPDFBackground(const CString& background);
  void HTMLToPDFImageDPI(const CString& imageDPI);
  void HTMLToPDFPageWidth(const CString& PageWidth);
  void HTMLToPDFPageHeight(const CString& PageHeight);
  void HTMLToPDFPageDPI(const CString& PageDPI);
  void SetContentFile(LONG Index, const CString& FileName, BOOL Base64);
  void HTMLToPDFGlobalSetting(const CString& setting, const CString& value);
  void HTMLToPDFDocumentSetting(const CString& setting, const CString& value);
  void HTMLToPDFObjectSetting(const CString& setting, const CString& value, const CString& objectName);
  BOOL HTMLToPDFGenerate(const CString& Source, const CString& Target, LONG SimpleDocument, LONG ShowDoc);
  void HTMLToPDFReset();
  void SetControlX(LONG nIndex, BOOL bControl, LONG nRep);
  void SetStringX(LONG Index, const CString& String, LONG nRep);
  void SetLongX(LONG Index, LONG Long, LONG nRep);
  void SetDoubleX(LONG Index, double Double, LONG nRep);
  void SetDoubleFixX(LONG Index, LONG Decimals, double Double, LONG nRep);
  void AboutBox();

  // The control's face: its rectangle filled with the white stock brush and an ellipse inside.
  void OnDraw(CDC* dc, const CRect& bounds) const;

  // The engine, for the module's own tests.
  const CDocByTemplate& Engine() const { return m_doc; }

 private:
  CString PrepareText(const CString& text) const;
  void SetPageSetting(CString& setting, const CString& value);

  CDocByTemplate m_doc;
  LONG m_nFormat = 1;  // 0: texts are escaped for RTF
  LONG m_nCode = 0;    // 1: texts are recoded to UTF-8
};

#include "OstrelaDoc/OstrelaDocCtrl.h"

#include <algorithm>
#include <climits>
#include <new>

#include "OstrelaDoc/DocIds.h"
#include "OstrelaDoc/HtmlToPdf.h"
#include "OstrelaDoc/TextCoding.h"
#include "OstrelaDoc/res/Strings.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Path.h"
#include "Platform/Gdi/DC.h"

using namespace doc;

namespace {

const kv::DispatchEntry kDispatchTable[] = {
    {dispidBuildDocument, "BuildDocument", VT_BOOL, {}, KV_DISP_METHOD(COstrelaDocCtrl::BuildDocument)},
    {dispidRemoveAll, "RemoveAll", VT_EMPTY, {}, KV_DISP_METHOD(COstrelaDocCtrl::RemoveAll)},
    {dispidSetControl, "SetControl", VT_EMPTY, {VT_I4, VT_BOOL}, KV_DISP_METHOD(COstrelaDocCtrl::SetControl)},
    {dispidSetString, "SetString", VT_EMPTY, {VT_I4, VT_BSTR}, KV_DISP_METHOD(COstrelaDocCtrl::SetString)},
    {dispidSetLong, "SetLong", VT_EMPTY, {VT_I4, VT_I4}, KV_DISP_METHOD(COstrelaDocCtrl::SetLong)},
    {dispidSetDouble, "SetDouble", VT_EMPTY, {VT_I4, VT_R8}, KV_DISP_METHOD(COstrelaDocCtrl::SetDouble)},
    {dispidSetDoubleFix, "SetDoubleFix", VT_EMPTY, {VT_I4, VT_I4, VT_R8}, KV_DISP_METHOD(COstrelaDocCtrl::SetDoubleFix)},
    {dispidStepIt, "StepIt", VT_EMPTY, {VT_I4}, KV_DISP_METHOD(COstrelaDocCtrl::StepIt)},
    {dispidOpenDocuments, "OpenDocuments", VT_BOOL, {VT_BSTR, VT_BSTR, VT_BOOL}, KV_DISP_METHOD(COstrelaDocCtrl::OpenDocuments)},
    {dispidCloseDocuments, "CloseDocuments", VT_EMPTY, {VT_BOOL}, KV_DISP_METHOD(COstrelaDocCtrl::CloseDocuments)},
    {dispidShowErrors, "ShowErrors", VT_EMPTY, {VT_BOOL}, KV_DISP_METHOD(COstrelaDocCtrl::ShowErrors)},
    {dispidGetErrorString, "GetErrorString", VT_BSTR, {}, KV_DISP_METHOD(COstrelaDocCtrl::GetErrorString)},
    {dispidSetFormat, "SetFormat", VT_EMPTY, {VT_I4}, KV_DISP_METHOD(COstrelaDocCtrl::SetFormat)},
    {dispidSetCode, "SetCode", VT_EMPTY, {VT_I4}, KV_DISP_METHOD(COstrelaDocCtrl::SetCode)},
    {dispidHTMLToPDFConvert, "HTMLToPDFConvert", VT_BOOL, {VT_BSTR, VT_BSTR, VT_BOOL}, KV_DISP_METHOD(COstrelaDocCtrl::HTMLToPDFConvert)},
    {dispidHTMLToPDFPageSize, "HTMLToPDFPageSize", VT_EMPTY, {VT_BSTR}, KV_DISP_METHOD(COstrelaDocCtrl::HTMLToPDFPageSize)},
    {dispidHTMLToPDFMargins, "HTMLToPDFMargins", VT_EMPTY, {VT_BSTR, VT_BSTR, VT_BSTR, VT_BSTR}, KV_DISP_METHOD(COstrelaDocCtrl::HTMLToPDFMargins)},
    {dispidHTMLToPDFColorMode, "HTMLToPDFColorMode", VT_EMPTY, {VT_BSTR}, KV_DISP_METHOD(COstrelaDocCtrl::HTMLToPDFColorMode)},
    {dispidHTMLToPDFOrientation, "HTMLToPDFOrientation", VT_EMPTY, {VT_BSTR}, KV_DISP_METHOD(COstrelaDocCtrl::HTMLToPDFOrientation)},
    {dispidHTMLToPDFBackground, "HTMLToPDFBackground", VT_EMPTY, {VT_BSTR}, KV_DISP_METHOD(COstrelaDocCtrl::HTMLToPDFBackground)},
    {dispidHTMLToPDFImageDPI, "HTMLToPDFImageDPI", VT_EMPTY, {VT_BSTR}, KV_DISP_METHOD(COstrelaDocCtrl::HTMLToPDFImageDPI)},
    {dispidHTMLToPDFPageWidth, "HTMLToPDFPageWidth", VT_EMPTY, {VT_BSTR}, KV_DISP_METHOD(COstrelaDocCtrl::HTMLToPDFPageWidth)},
    {dispidHTMLToPDFPageHeight, "HTMLToPDFPageHeight", VT_EMPTY, {VT_BSTR}, KV_DISP_METHOD(COstrelaDocCtrl::HTMLToPDFPageHeight)},
    {dispidHTMLToPDFPageDPI, "HTMLToPDFPageDPI", VT_EMPTY, {VT_BSTR}, KV_DISP_METHOD(COstrelaDocCtrl::HTMLToPDFPageDPI)},
    {dispidSetContentFile, "SetContentFile", VT_EMPTY, {VT_I4, VT_BSTR, VT_BOOL}, KV_DISP_METHOD(COstrelaDocCtrl::SetContentFile)},
    {dispidHTMLToPDFGlobalSetting, "HTMLToPDFGlobalSetting", VT_EMPTY, {VT_BSTR, VT_BSTR}, KV_DISP_METHOD(COstrelaDocCtrl::HTMLToPDFGlobalSetting)},
    {dispidHTMLToPDFDocumentSetting, "HTMLToPDFDocumentSetting", VT_EMPTY, {VT_BSTR, VT_BSTR}, KV_DISP_METHOD(COstrelaDocCtrl::HTMLToPDFDocumentSetting)},
    {dispidHTMLToPDFObjectSetting, "HTMLToPDFObjectSetting", VT_EMPTY, {VT_BSTR, VT_BSTR, VT_BSTR}, KV_DISP_METHOD(COstrelaDocCtrl::HTMLToPDFObjectSetting)},
    {dispidHTMLToPDFGenerate, "HTMLToPDFGenerate", VT_BOOL, {VT_BSTR, VT_BSTR, VT_I4, VT_I4}, KV_DISP_METHOD(COstrelaDocCtrl::HTMLToPDFGenerate)},
    {dispidHTMLToPDFReset, "HTMLToPDFReset", VT_EMPTY, {}, KV_DISP_METHOD(COstrelaDocCtrl::HTMLToPDFReset)},
    {dispidSetControlX, "SetControlX", VT_EMPTY, {VT_I4, VT_BOOL, VT_I4}, KV_DISP_METHOD(COstrelaDocCtrl::SetControlX)},
    {dispidSetStringX, "SetStringX", VT_EMPTY, {VT_I4, VT_BSTR, VT_I4}, KV_DISP_METHOD(COstrelaDocCtrl::SetStringX)},
    {dispidSetLongX, "SetLongX", VT_EMPTY, {VT_I4, VT_I4, VT_I4}, KV_DISP_METHOD(COstrelaDocCtrl::SetLongX)},
    {dispidSetDoubleX, "SetDoubleX", VT_EMPTY, {VT_I4, VT_R8, VT_I4}, KV_DISP_METHOD(COstrelaDocCtrl::SetDoubleX)},
    {dispidSetDoubleFixX, "SetDoubleFixX", VT_EMPTY, {VT_I4, VT_I4, VT_R8, VT_I4}, KV_DISP_METHOD(COstrelaDocCtrl::SetDoubleFixX)},
    {dispidAboutBox, "AboutBox", VT_EMPTY, {}, KV_DISP_METHOD(COstrelaDocCtrl::AboutBox)},
};

CString Formatted(LONG number) {
  CString text;
  text.Format("%d", int(number));
  return text;
}

// Settings go into files and command lines one per line: a line break would make a second one.
bool IsOneLine(const CString& text) { return text.FindOneOf("\r\n") < 0; }

}  // namespace

std::span<const kv::DispatchEntry> COstrelaDocCtrl::DispatchTable() const { return kDispatchTable; }

HRESULT COstrelaDocCtrl::Invoke(DISPID id, std::span<CComVariant> args, CComVariant* result, CString* error) {
  kv::ModuleScope scope(DocModule());
  return CDispatchObject::Invoke(id, args, result, error);
}

BOOL COstrelaDocCtrl::BuildDocument() { return m_doc.BuildDocument(); }

void COstrelaDocCtrl::RemoveAll() { m_doc.RemoveAll(); }

void COstrelaDocCtrl::SetControl(LONG nIndex, BOOL bControl) { m_doc.AddValue(nIndex, bControl ? "1" : "0"); }

CString COstrelaDocCtrl::PrepareText(const CString& text) const {
  CString prepared = m_nFormat == 0 ? EscapeRtf(text) : text;
  if (m_nCode == 1) prepared = AnsiToUtf8(prepared);
  if (prepared.GetLength() > kMaxTextLength) prepared = DocString(IDS_ERROR_WRITE_BUFFER);
  return prepared;
}

void COstrelaDocCtrl::SetString(LONG Index, const CString& String) { m_doc.AddValue(Index, PrepareText(String)); }

void COstrelaDocCtrl::SetLong(LONG Index, LONG Long) { m_doc.AddValue(Index, Formatted(Long)); }

void COstrelaDocCtrl::SetDouble(LONG Index, double Double) { m_doc.AddValue(Index, nuConvertFltToIntlStr(Double, 0, 1)); }

void COstrelaDocCtrl::SetDoubleFix(LONG Index, LONG Decimals, double Double) {
  m_doc.AddValue(Index, nuConvertFltToIntlStr(Double, Decimals, 3));
}

void COstrelaDocCtrl::StepIt(LONG Steps) {
  // Held at the ends of the range rather than wrapping round to a total of the other sign.
  const long long total = static_cast<long long>(m_doc.m_nProgressTotal) + Steps;
  m_doc.m_nProgressTotal = int(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

BOOL COstrelaDocCtrl::OpenDocuments(const CString& Source, const CString& Target, BOOL Dialog) {
  return m_doc.OpenDocuments(Source, Target, Dialog);
}

void COstrelaDocCtrl::CloseDocuments(BOOL ShowDoc) { m_doc.CloseDocuments(ShowDoc); }

void COstrelaDocCtrl::ShowErrors(BOOL bShow) { m_doc.m_bShowErrors = bShow ? TRUE : FALSE; }

CString COstrelaDocCtrl::GetErrorString() { return m_doc.m_strError; }

void COstrelaDocCtrl::SetFormat(LONG Format) { m_nFormat = Format; }

void COstrelaDocCtrl::SetCode(LONG Code) { m_nCode = Code; }

BOOL COstrelaDocCtrl::HTMLToPDFConvert(const CString& Source, const CString& Target, BOOL ShowDoc) {
  std::vector<CString> folders;
  if (!m_doc.TemplatePath().IsEmpty()) folders.push_back(m_doc.TemplatePath());
  return doc::HTMLToPDFConvert(m_doc.m_pdf, Source, PdfTargetFor(Source, Target), ShowDoc, folders);
}

void COstrelaDocCtrl::SetPageSetting(CString& setting, const CString& value) {
  if (IsOneLine(value)) setting = value;
}

void COstrelaDocCtrl::HTMLToPDFPageSize(const CString& PageSize) { SetPageSetting(m_doc.m_pdf.pageSize, PageSize); }

void COstrelaDocCtrl::HTMLToPDFMargins(const CString& top, const CString& bottom, const CString& left,
                                       const CString& right) {
  if (!IsOneLine(top) || !IsOneLine(bottom) || !IsOneLine(left) || !IsOneLine(right)) return;
  m_doc.m_pdf.marginTop = top;
  m_doc.m_pdf.marginBottom = bottom;
  m_doc.m_pdf.marginLeft = left;
  m_doc.m_pdf.marginRight = right;
}

void COstrelaDocCtrl::HTMLToPDFColorMode(const CString& colorMode) { SetPageSetting(m_doc.m_pdf.colorMode, colorMode); }

void COstrelaDocCtrl::HTMLToPDFOrientation(const CString& orientation) {
  SetPageSetting(m_doc.m_pdf.orientation, orientation);
}

void COstrelaDocCtrl::HTMLToPDFBackground(const CString& background) {
  SetPageSetting(m_doc.m_pdf.background, background);
}

void COstrelaDocCtrl::HTMLToPDFImageDPI(const CString& imageDPI) { SetPageSetting(m_doc.m_pdf.imageDpi, imageDPI); }

void COstrelaDocCtrl::HTMLToPDFPageWidth(const CString& PageWidth) { SetPageSetting(m_doc.m_pdf.pageWidth, PageWidth); }

void COstrelaDocCtrl::HTMLToPDFPageHeight(const CString& PageHeight) {
  SetPageSetting(m_doc.m_pdf.pageHeight, PageHeight);
}

void COstrelaDocCtrl::HTMLToPDFPageDPI(const CString& PageDPI) { SetPageSetting(m_doc.m_pdf.pageDpi, PageDPI); }

void COstrelaDocCtrl::SetContentFile(LONG Index, const CString& FileName, BOOL Base64) {
  CString text;
  CFile file;
  try {
    if (CFile::Exists(FileName) && file.Open(FileName, CFile::modeRead | CFile::shareDenyWrite)) {
      const ULONGLONG length = file.GetLength();
      if (length < 0x80000000ull) {  // a text holds at most 2 GB
        std::vector<BYTE> bytes(static_cast<std::size_t>(length));
        if (file.Read(bytes.data(), UINT(length)) == length) {
          if (Base64) {
            text = EncodeBase64(bytes);
          } else {
            const auto end = std::find(bytes.begin(), bytes.end(), BYTE(0));
            text = CString(reinterpret_cast<const char*>(bytes.data()), int(end - bytes.begin()));
          }
        }
      }
    }
  } catch (const CException&) {
    text.Empty();  // a file that cannot be read gives an empty item, as a missing one does
  } catch (const std::bad_alloc&) {
    text.Empty();
  }
  // File contents are document markup (fragments, embedded pictures): written as they are.
  m_doc.AddValue(Index, text, true);
}

void COstrelaDocCtrl::HTMLToPDFGlobalSetting(const CString& setting, const CString& value) {
  if (setting.IsEmpty() || value.IsEmpty() || !IsOneLine(setting) || !IsOneLine(value)) return;
  m_doc.m_pdf.globalSettings.push_back(setting + "@" + value);
}

void COstrelaDocCtrl::HTMLToPDFDocumentSetting(const CString& setting, const CString& value) {
  if (setting.IsEmpty() || value.IsEmpty() || !IsOneLine(setting) || !IsOneLine(value)) return;
  m_doc.m_pdf.documentSettings.push_back(setting + "@" + value);
}

void COstrelaDocCtrl::HTMLToPDFObjectSetting(const CString& setting, const CString& value, const CString& objectName) {
  if (setting.IsEmpty() || value.IsEmpty() || objectName.IsEmpty()) return;
  if (!IsOneLine(setting) || !IsOneLine(value) || !IsOneLine(objectName)) return;
  m_doc.m_pdf.objectSettings.push_back(objectName + "@" + setting + "@" + value);
}

BOOL COstrelaDocCtrl::HTMLToPDFGenerate(const CString& Source, const CString& Target, LONG SimpleDocument,
                                        LONG ShowDoc) {
  if (Source.IsEmpty() && SimpleDocument != 0) return FALSE;
  return doc::HTMLToPDFGenerate(m_doc.m_pdf, Source, PdfTargetFor(Source, Target), SimpleDocument != 0, ShowDoc != 0);
}

void COstrelaDocCtrl::HTMLToPDFReset() {
  m_doc.m_pdf.globalSettings.clear();
  m_doc.m_pdf.documentSettings.clear();
  m_doc.m_pdf.objectSettings.clear();
}

void COstrelaDocCtrl::SetControlX(LONG nIndex, BOOL bControl, LONG nRep) {
  for (LONG i = 0; i < nRep; ++i) SetControl(nIndex, bControl);
}

void COstrelaDocCtrl::SetStringX(LONG Index, const CString& String, LONG nRep) {
  if (nRep < 1) return;
  const CString prepared = PrepareText(String);
  for (LONG i = 0; i < nRep; ++i) m_doc.AddValue(Index, prepared);
}

void COstrelaDocCtrl::SetLongX(LONG Index, LONG Long, LONG nRep) {
  for (LONG i = 0; i < nRep; ++i) SetLong(Index, Long);
}

void COstrelaDocCtrl::SetDoubleX(LONG Index, double Double, LONG nRep) {
  for (LONG i = 0; i < nRep; ++i) SetDouble(Index, Double);
}

void COstrelaDocCtrl::SetDoubleFixX(LONG Index, LONG Decimals, double Double, LONG nRep) {
  for (LONG i = 0; i < nRep; ++i) SetDoubleFix(Index, Decimals, Double);
}

void COstrelaDocCtrl::AboutBox() { DocUi().ShowAbout(); }

void COstrelaDocCtrl::OnDraw(CDC* dc, const CRect& bounds) const {
  dc->FillRect(&bounds, static_cast<CBrush*>(GetStockObject(WHITE_BRUSH)));
  dc->Ellipse(&bounds);
}

#pragma once
// A web browser as a child window, as the framework's HTML view hosts the system browser: it shows
// local HTML and PDF files and web addresses, tells its owner before each navigation (which may be
// cancelled), when the back and forward commands change and when a document is complete, and
// prints or saves what it shows. WebKitGTK through the toolkit; PDF files are shown as pictures of
// their pages (the engine shows no PDF). A library of its own: only a program showing pages links it.
#include <memory>
#include <vector>

#include "Platform/Ui/Window.h"

// The browser's command-state ids (OnCommandStateChange).
constexpr long CSC_NAVIGATEFORWARD = 1, CSC_NAVIGATEBACK = 2;
// The standard commands ExecWB runs on the shown document.
enum OLECMDID { OLECMDID_SAVEAS = 4, OLECMDID_PRINT = 6, OLECMDID_PRINTPREVIEW = 7, OLECMDID_PAGESETUP = 8 };

namespace kv {
class HtmlViewPeer;
}

class CHtmlView : public CWnd {
 public:
  CHtmlView();
  ~CHtmlView() override;

  BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // A file path is shown as its file: address; a PDF file as pictures of its pages.
  void Navigate(LPCTSTR address);
  void GoBack();
  void GoForward();
  void Refresh();
  // The address of what is shown (a PDF's own address while its pages show); empty before any.
  CString GetLocationURL() const;
  // Page set-up, print preview, save as or print of the shown document; FALSE when nothing is shown.
  BOOL ExecWB(OLECMDID command);
  // The browser's own print dialog.
  void OnFilePrint();

  // Before each navigation of the browser; *cancel = TRUE stops it.
  virtual void OnBeforeNavigate2(LPCTSTR url, DWORD flags, LPCTSTR targetFrame, LPCTSTR headers, BOOL* cancel);
  virtual void OnCommandStateChange(long command, BOOL enable);
  // url is the document's own address: a PDF's, not that of the pictures of its pages.
  virtual void OnDocumentComplete(LPCTSTR url);

 protected:
  std::unique_ptr<kv::WindowPeer> CreatePeer(kv::WindowPeer* parent) override;

 private:
  struct Pdf;
  friend class kv::HtmlViewPeer;
  // The PDF whose pages an address of the engine shows; null for any other page.
  const Pdf* PdfOf(const CString& url) const;
  // The PDF whose pages are shown; null for any other page.
  const Pdf* ShownPdf() const;
  // What an address of the engine shows: the PDF's own address for its pages, else itself.
  CString AddressOf(const CString& url) const;
  // Every PDF shown and its pages' folder, kept while the view lives: the history goes back to them.
  std::vector<std::unique_ptr<Pdf>> m_pdfs;
};

#include "Platform/Ui/Web/HtmlView.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>

#include <wx/webview.h>

#include "Platform/Core/HexDigit.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/Web/PdfPages.h"
#include "Platform/Ui/WxPeer.h"

namespace fs = std::filesystem;

// A PDF shown as its pages: its own address and the private folder its pages were written to.
struct CHtmlView::Pdf {
  CString address;
  fs::path folder;
  ~Pdf() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

namespace kv {
namespace {

CHtmlView* ViewOf(HWND hwnd) { return dynamic_cast<CHtmlView*>(CWnd::FromHandle(hwnd)); }

// An address with a scheme of two letters or more ("C:" is a drive).
bool HasScheme(const CString& address) {
  const int colon = address.Find(':');
  if (colon < 2) return false;
  for (int i = 0; i < colon; ++i)
    if (!std::isalpha(static_cast<unsigned char>(address[i]))) return false;
  return true;
}

// A file: address of the file system's bytes, each byte but the unreserved ones and "/" as %XX:
// any name, UTF-8 or not, reaches the engine and comes back whole.
wxString FileUrl(const std::string& native) {
  std::string url = "file://";
  for (const unsigned char c : native) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || std::strchr("/-._~", c)) {
      url += char(c);
    } else {
      url += '%';
      AppendHexByte(url, c);
    }
  }
  return wxString::FromUTF8(url);
}

// The local file an address names: a path, or a file: address (its host, if any, left out and
// its %XX undone into the name's bytes); empty for anything else.
CString LocalFile(const CString& address) {
  if (!HasScheme(address)) return address;
  if (address.Left(5).CompareNoCase("file:") != 0) return CString();
  std::string_view rest(address.str());
  rest.remove_prefix(5);
  if (rest.starts_with("//")) rest.remove_prefix(std::min(rest.size(), rest.find('/', 2)));
  std::string native;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const int high = i + 2 < rest.size() && rest[i] == '%' ? HexDigitValue(rest[i + 1]) : -1;
    const int low = high >= 0 ? HexDigitValue(rest[i + 2]) : -1;
    if (low >= 0) {
      native += char(high * 16 + low);
      i += 2;
    } else {
      native += rest[i];
    }
  }
  return FromNativePath(native);
}

// The engine may keep the view's first blank page in its history, depending on how soon the
// first document comes; it is no page to go back to.
bool HasPageBehind(wxWebView& web) {
  if (!web.CanGoBack()) return false;
  for (const auto& item : web.GetBackwardHistory())
    if (item->GetUrl() != wxWebViewDefaultURLStr) return true;
  return false;
}

}  // namespace

class HtmlViewPeer : public WxPeer {
 public:
  HtmlViewPeer(HWND hwnd, wxWebView* web) : WxPeer(hwnd, web, false), m_web(*web) {
    web->Bind(wxEVT_WEBVIEW_ERROR, [this](wxWebViewEvent& e) {
      e.Skip();
      StartPageIn();
    });
    web->Bind(wxEVT_WEBVIEW_NAVIGATING, [this](wxWebViewEvent& e) {
      Guarded([&] {
        CHtmlView* view = ViewOf(m_hwnd);
        if (!view) return;
        BOOL cancel = FALSE;
        view->OnBeforeNavigate2(FromWx(e.GetURL()), 0, FromWx(e.GetTarget()), "", &cancel);
        if (cancel) e.Veto();
      });
    });
    // The history moves when a navigation is taken, and a page restored from the history may
    // finish without loading again.
    web->Bind(wxEVT_WEBVIEW_NAVIGATED, [this, web](wxWebViewEvent& e) {
      e.Skip();
      Guarded([&] { CommandStates(web); });
    });
    web->Bind(wxEVT_WEBVIEW_LOADED, [this, web](wxWebViewEvent& e) {
      Guarded([&] {
        CommandStates(web);
        if (CHtmlView* view = ViewOf(m_hwnd)) view->OnDocumentComplete(view->AddressOf(FromWx(e.GetURL())));
      });
      StartPageIn();
    });
  }

  // The engine loads its blank start page by itself. An address asked for sooner waits for it:
  // a start page committed late would otherwise stand in for the asked page for a while.
  void Load(const wxString& url) {
    if (m_startPageIn)
      m_web.LoadURL(url);
    else
      m_waiting = url;
  }

 private:
  void StartPageIn() {
    if (m_startPageIn) return;
    m_startPageIn = true;
    if (!m_waiting.empty()) m_web.LoadURL(std::exchange(m_waiting, wxString()));
  }

  void CommandStates(wxWebView* web) {
    CHtmlView* view = ViewOf(m_hwnd);
    if (!view) return;
    view->OnCommandStateChange(CSC_NAVIGATEFORWARD, web->CanGoForward());
    view->OnCommandStateChange(CSC_NAVIGATEBACK, HasPageBehind(*web));
  }

  wxWebView& m_web;
  bool m_startPageIn = false;
  wxString m_waiting;
};

}  // namespace kv

CHtmlView::CHtmlView() = default;
CHtmlView::~CHtmlView() = default;

BOOL CHtmlView::Create(LPCTSTR, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CreateEx(0, "KvHtmlView", windowName ? windowName : "", style | WS_CHILD, rect, parent, id);
}

std::unique_ptr<kv::WindowPeer> CHtmlView::CreatePeer(kv::WindowPeer* parent) {
  if (!kv::ToolkitRunning() || !parent) return nullptr;
  const kv::WindowRecord* record = kv::FindRecord(m_hWnd);
  const CRect rect = record ? record->rect : CRect();
  wxWebView* web = wxWebView::New(parent->Widget(), wxID_ANY, wxWebViewDefaultURLStr, wxPoint(rect.left, rect.top),
                                  wxSize(rect.Width(), rect.Height()));
  if (!web) return nullptr;
  return std::make_unique<kv::HtmlViewPeer>(m_hWnd, web);
}

namespace {

wxWebView* WebOf(const CWnd& view) { return dynamic_cast<wxWebView*>(view.GetWidget()); }

kv::HtmlViewPeer* PeerOf(const CWnd& view) { return dynamic_cast<kv::HtmlViewPeer*>(view.GetPeer()); }

}  // namespace

void CHtmlView::Navigate(LPCTSTR address) {
  kv::HtmlViewPeer* peer = PeerOf(*this);
  if (!peer || !address) return;
  const CString text(address);
  const CString file = kv::LocalFile(text);
  if (file.IsEmpty()) {
    peer->Load(kv::ToWx(text));
    return;
  }
  const fs::path path = fs::absolute(kv::NativePath(file));
  if (file.Right(4).CompareNoCase(".pdf") == 0) {
    auto pdf = std::make_unique<Pdf>();
    pdf->address = kv::FromWx(kv::FileUrl(path.string()));
    std::string pattern = (fs::temp_directory_path() / "kvpdfXXXXXX").string();
    if (!::mkdtemp(pattern.data())) return;
    pdf->folder = pattern;
    const CString folder = kv::FromNativePath(pdf->folder.string() + "/");
    if (kv::WritePdfPages(file, folder) == 0) return;
    const std::string index = pdf->folder.string() + "/index.html";
    m_pdfs.push_back(std::move(pdf));
    peer->Load(kv::FileUrl(index));
    return;
  }
  peer->Load(kv::FileUrl(path.string()));
}

void CHtmlView::GoBack() {
  if (wxWebView* web = WebOf(*this); web && web->CanGoBack()) web->GoBack();
}

void CHtmlView::GoForward() {
  if (wxWebView* web = WebOf(*this); web && web->CanGoForward()) web->GoForward();
}

void CHtmlView::Refresh() {
  if (wxWebView* web = WebOf(*this)) web->Reload();
}

const CHtmlView::Pdf* CHtmlView::PdfOf(const CString& url) const {
  for (const auto& pdf : m_pdfs)
    if (url.Find(kv::FromNativePath(pdf->folder.string() + "/")) >= 0) return pdf.get();
  return nullptr;
}

const CHtmlView::Pdf* CHtmlView::ShownPdf() const {
  const wxWebView* web = WebOf(*this);
  return web ? PdfOf(kv::FromWx(web->GetCurrentURL())) : nullptr;
}

CString CHtmlView::AddressOf(const CString& url) const {
  const Pdf* pdf = PdfOf(url);
  return pdf ? pdf->address : url;
}

CString CHtmlView::GetLocationURL() const {
  const wxWebView* web = WebOf(*this);
  if (!web) return CString();
  const CString url = AddressOf(kv::FromWx(web->GetCurrentURL()));
  return url == wxWebViewDefaultURLStr ? CString() : url;
}

BOOL CHtmlView::ExecWB(OLECMDID command) {
  wxWebView* web = WebOf(*this);
  if (!web || GetLocationURL().IsEmpty()) return FALSE;
  if (command != OLECMDID_SAVEAS) {
    web->Print();  // the browser's print dialog holds the page set-up and the preview
    return TRUE;
  }
  const Pdf* shown = ShownPdf();
  const CString pdf = shown ? kv::LocalFile(shown->address) : CString();
  CFileDialog dialog(FALSE, pdf.IsEmpty() ? "htm" : "pdf", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                     pdf.IsEmpty() ? "HTML (*.htm;*.html)|*.htm;*.html||" : "PDF (*.pdf)|*.pdf||", this);
  if (dialog.DoModal() != IDOK) return TRUE;
  std::error_code error;
  if (!pdf.IsEmpty()) {
    fs::copy_file(kv::NativePath(pdf), kv::NativePath(dialog.GetPathName()), fs::copy_options::overwrite_existing, error);
    return !error;
  }
  std::ofstream out(kv::NativePath(dialog.GetPathName()), std::ios::binary);
  out << web->GetPageSource().utf8_string();
  return bool(out);
}

void CHtmlView::OnFilePrint() {
  if (wxWebView* web = WebOf(*this)) web->Print();
}

void CHtmlView::OnBeforeNavigate2(LPCTSTR, DWORD, LPCTSTR, LPCTSTR, BOOL*) {}
void CHtmlView::OnCommandStateChange(long, BOOL) {}
void CHtmlView::OnDocumentComplete(LPCTSTR) {}

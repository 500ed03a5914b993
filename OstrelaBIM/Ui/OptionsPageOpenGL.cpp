/*
 * Shows the OpenGL settings and a report of the pixel format in use. The public members are filled
 * before the page opens; the base OnInitDialog then runs DoDataExchange, which binds the list and
 * sets the two check boxes, and only after that can the list take its columns and FillReport add
 * its rows. The strings come from the OpenGL context current on the calling thread, the report
 * mainly from m_pfd and m_nPixelFormat. Just the two check boxes flow back through the exchange;
 * the rest is for display.
 */
#include "OstrelaBIM/Ui/OptionsPageOpenGL.h"

#include <GL/gl.h>

#include <algorithm>

#include "OstrelaBIM/Ui/AvailablesPixelFormatsDialog.h"
#include "OstrelaBIM/UiKit/Helpers.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/SystemMetrics.h"

namespace {

using Page = COptionsPageOpenGL;
// Given to labels that no code has to find again; several controls may share it.
constexpr int kNoId = -1;
constexpr DWORD kReadOnlyText = ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL | WS_BORDER;
constexpr kv::DialogItem kItems[] = {
    kv::CheckBox("Aceleración por &Hardware.", Page::kAcceleratedId, 7, 7, 130, 10, WS_TABSTOP),
    kv::CheckBox("&Antiescalonado.", Page::kMultisampleId, 140, 7, 120, 10, WS_TABSTOP),
    kv::LText("Versión:", kNoId, 7, 22, 50, 8),
    kv::LText("", Page::kVersionId, 60, 22, 207, 8),
    kv::LText("Fabricante:", kNoId, 7, 32, 50, 8),
    kv::LText("", Page::kVendorId, 60, 32, 207, 8),
    kv::LText("Renderizador:", kNoId, 7, 42, 50, 8),
    kv::LText("", Page::kRendererId, 60, 42, 207, 8),
    kv::LText("GLSL:", kNoId, 7, 52, 50, 8),
    kv::LText("", Page::kShadingId, 60, 52, 207, 8),
    kv::LText("Extensiones:", kNoId, 7, 64, 100, 8),
    kv::EditText(Page::kExtensionsId, 7, 74, 260, 58, kReadOnlyText),
    kv::LText("Formato de pixel actual:", kNoId, 7, 137, 150, 8),
    kv::Control("", Page::kListId, WC_LISTVIEW, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 147, 260,
                114),
    kv::PushButton("&Listar otros formatos de pixel disponibles...", Page::kOtherFormatsId, 7, 266, 170, 14,
                   WS_TABSTOP),
};
constexpr kv::DialogTemplate kTemplate{"OpenGL", 0, 0, 274, 286, DS_SETFONT | WS_CHILD | WS_CAPTION, 0,
                                       "MS Shell Dlg", 8, kItems};

// glGetString gives null when no context is current, so the label is then left empty instead of a
// null pointer being turned into a string.
CString GlString(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? CString(text) : CString();
}

// Takes an int so that the descriptor's BYTE fields are widened and print as numbers, not as
// characters.
CString Number(int value) {
  CString text;
  text.Format("%d", value);
  return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(COptionsPageOpenGL, CMFCPropertyPage)
  ON_BN_CLICKED(COptionsPageOpenGL::kAcceleratedId, &COptionsPageOpenGL::OnAccelerated)
  ON_BN_CLICKED(COptionsPageOpenGL::kOtherFormatsId, &COptionsPageOpenGL::OnOtherFormats)
END_MESSAGE_MAP()

COptionsPageOpenGL::COptionsPageOpenGL() : CMFCPropertyPage(kTemplateId) { SetTemplate(&kTemplate); }

// Both lists come as names separated by spaces, and a multiline edit breaks lines only at "\r\n".
// Trimming first keeps a trailing space from becoming an empty last line: "A B " gives "A\r\nB". A
// null first list counts as empty; a null second one leaves out the heading too, while an empty
// one still gets it.
CString COptionsPageOpenGL::ExtensionsText(const char* extensions, const char* windowSystemExtensions) {
  CString text = extensions ? extensions : "";
  text.Trim();
  text.Replace(" ", "\r\n");
  if (!windowSystemExtensions) return text;
  CString own = windowSystemExtensions;
  own.Trim();
  own.Replace(" ", "\r\n");
  return text + "\r\n--------\r\nExtensiones WGL_ARB:\r\n" + own;
}

// Neither flag means a driver that does the whole job (ICD), both mean a generic format with some
// acceleration (MCD), generic alone means software. The accelerated flag without the generic one
// matches no case and gives an empty text.
CString COptionsPageOpenGL::AccelerationText(const PIXELFORMATDESCRIPTOR& d) {
  const bool generic = (d.dwFlags & PFD_GENERIC_FORMAT) != 0, accelerated = (d.dwFlags & PFD_GENERIC_ACCELERATED) != 0;
  if (!generic && !accelerated) return "Hardware (ICD)";
  if (generic && accelerated) return "Hardware (MCD)";
  return generic ? "Software" : "";
}

// Runs in both directions: on loading it fills the check boxes from the members, on saving it
// reads them back. The list is only bound to its window here.
void COptionsPageOpenGL::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, kListId, m_List);
  DDX_Check(dx, kAcceleratedId, m_bAccelerated);
  DDX_Check(dx, kMultisampleId, m_bMultisample);
}

BOOL COptionsPageOpenGL::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  m_List.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES);
  // The members already hold the opening state, so they decide here; later clicks are followed by
  // OnAccelerated.
  GetDlgItem(kAcceleratedId)->EnableWindow(m_bCanAccelerate);
  GetDlgItem(kMultisampleId)->EnableWindow(m_bCanAccelerate && m_bMultisampleSupported && m_bAccelerated);
  CRect client;
  m_List.GetClientRect(&client);
  // Room for a vertical scroll bar is set aside, so the two columns still fit once the rows
  // overflow the list. With a client width of 400 and a bar of 17, 383 remain and the columns get
  // 268 and 114.
  const int width = client.Width() - GetSystemMetrics(SM_CXVSCROLL);
  m_List.InsertColumn(0, "Función", LVCFMT_LEFT, width * 7 / 10);
  m_List.InsertColumn(1, "Valor", LVCFMT_CENTER, width * 3 / 10);
  SetDlgItemText(kVersionId, GlString(GL_VERSION));
  SetDlgItemText(kVendorId, GlString(GL_VENDOR));
  SetDlgItemText(kRendererId, GlString(GL_RENDERER));
  SetDlgItemText(kShadingId, GlString(GL_SHADING_LANGUAGE_VERSION));
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  // Without a device context the window system cannot be asked, and null makes ExtensionsText drop
  // that section.
  SetDlgItemText(kExtensionsId, ExtensionsText(extensions, m_hDC ? wglGetExtensionsStringARB(m_hDC) : nullptr));
  FillReport();
  return TRUE;
}

void COptionsPageOpenGL::FillReport() {
  const PIXELFORMATDESCRIPTOR& d = m_pfd;
  const auto yes = [&](DWORD flag) { return YesNoText((d.dwFlags & flag) != 0); };
  // If a descriptor carries both swap flags, copy wins, as it is tested first.
  CString swap = (d.dwFlags & PFD_SWAP_COPY) ? "Copia" : (d.dwFlags & PFD_SWAP_EXCHANGE) ? "Intercambio" : "";
  CString multisample = YesNoText(0);
  // m_aMultisampleFormats holds pixel format numbers counted from 1, the same numbering as
  // m_nPixelFormat, so the two compare directly.
  if (std::find(m_aMultisampleFormats.begin(), m_aMultisampleFormats.end(), m_nPixelFormat) !=
      m_aMultisampleFormats.end()) {
    multisample = YesNoText(1);
    GLint samples = 0;
    // The version string serves as a test for a current context before its state is queried.
    // Otherwise samples stays 0 and the row reads just yes; with 4 samples it gains " (4×MS)".
    if (glGetString(GL_VERSION) && glIsEnabled(GL_MULTISAMPLE)) glGetIntegerv(GL_SAMPLES, &samples);
    if (samples > 0) multisample.AppendFormat(" (%d×MS)", samples);
  }
  const struct {
    const char* label;
    CString value;
  } rows[] = {
      {"Índice", Number(m_nPixelFormat)},
      {"Soporta OpenGL", yes(PFD_SUPPORT_OPENGL)},
      {"Soporta GDI", yes(PFD_SUPPORT_GDI)},
      {"Soporta doble buffer", yes(PFD_DOUBLEBUFFER)},
      {"Cambio de buffer", swap},
      {"Soporta antiescalonado", multisample},
      {"Dibuja en ventana", yes(PFD_DRAW_TO_WINDOW)},
      {"Dibuja en mapa de bits", yes(PFD_DRAW_TO_BITMAP)},
      {"Aceleración por", AccelerationText(d)},
      {"Necesita paleta", yes(PFD_NEED_PALETTE)},
      {"Necesita paleta de sistema", yes(PFD_NEED_SYSTEM_PALETTE)},
      {"El buffer es estereoscópico", yes(PFD_STEREO)},
      {"Modo de color", d.iPixelType == PFD_TYPE_COLORINDEX ? "Indexado" : "RGBA"},
      {"Nº de bits del buffer de color", Number(d.cColorBits)},
      {"Nº de bits del buffer de profundidad", Number(d.cDepthBits)},
      {"Nº de bits del buffer de estarcido", Number(d.cStencilBits)},
      {"Nº de bits del buffer de acumulación", Number(d.cAccumBits)},
      {"Nº de planos superpuestos inferiores", Number(d.bReserved)},
      {"Nº de planos superpuestos superiores", "0"},
  };
  for (const auto& row : rows) {
    // Inserting at the current count appends, so the rows keep the table's order; the returned
    // index is needed to fill the second column of the same row.
    const int item = m_List.InsertItem(m_List.GetItemCount(), row.label);
    m_List.SetItemText(item, 1, row.value);
  }
}

void COptionsPageOpenGL::OnAccelerated() {
  // Reads the box itself, because m_bAccelerated changes only at the next exchange.
  // m_bCanAccelerate needs no test: when it is 0 the box is disabled and sends no clicks.
  GetDlgItem(kMultisampleId)->EnableWindow(IsDlgButtonChecked(kAcceleratedId) && m_bMultisampleSupported);
}

// The dialog's members must be set before DoModal, which runs it to its end. Nothing is read back
// from it afterwards.
void COptionsPageOpenGL::OnOtherFormats() {
  CAvailablesPixelFormatsDialog dialog(this);
  dialog.m_hDC = m_hDC;
  dialog.m_nSelFormat = m_nPixelFormat;
  dialog.m_aMultisampleFormats = m_aMultisampleFormats;
  dialog.DoModal();
}

#include "OstrelaCAD/Tools/DlgEntramado.h"

#include <cstring>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Tools/HerrDefinirEntramado.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/ListCtrl.h"

using namespace cad;

namespace {

constexpr int kDecimales = 3;
constexpr LONG kFormatoNumeroUsuario = 2;
// The grid pictures of the property bar's strip 154: show is its third, snap its fourth.
constexpr const char* kIconosEntramado = "res/images/154.png";
constexpr int kIconoVisualizar = 2, kIconoImantar = 3, kLadoIcono = 16;
constexpr COLORREF kTransparente = RGB(255, 0, 255);
constexpr const char* kDibujoEntramado = "res/images/124.png";

std::span<const unsigned char> Embebido(const char* ruta) { return kv::FindEmbedded(CadModule().Name(), ruta); }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgEntramado, CDialog)
  ON_BN_CLICKED(IDC_DESIGNAR, &CDlgEntramado::OnDesignar)
END_MESSAGE_MAP()

CDlgEntramado::CDlgEntramado(CWnd* parent, CDatosGraficos* motor) : CDialog(IDD_ENTRAMADO, parent), m_motor(motor) {}

BOOL CDlgEntramado::OnInitDialog() {
  CDialog::OnInitDialog();
  // The label reads as the Greek alpha in the symbol face.
  CWnd* etiqueta = GetDlgItem(IDC_ETIQUETA_ANGULO_ENTRAMADO);
  CFont* fuente = GetFont();
  LOGFONT lf{};
  if (etiqueta && fuente && fuente->GetLogFont(&lf)) {
    std::strncpy(lf.lfFaceName, "Symbol", sizeof lf.lfFaceName - 1);
    if (m_fuenteAlfa.CreateFontIndirect(&lf)) etiqueta->SetFont(&m_fuenteAlfa);
  }
  GetDlgItem(IDC_DESIGNAR)->EnableWindow(m_motor != nullptr);
  CImageList iconos;
  iconos.Create(kLadoIcono, kLadoIcono, ILC_COLOR32 | ILC_MASK, 0, 0);
  const auto tira = Embebido(kIconosEntramado);
  iconos.AddStrip(std::vector<BYTE>(tira.begin(), tira.end()), kTransparente);
  if (iconos.GetImageCount() > kIconoImantar) {
    m_iconoVisualizar.reset(new HICON__{kLadoIcono, kLadoIcono, iconos.Image(kIconoVisualizar)});
    m_iconoImantar.reset(new HICON__{kLadoIcono, kLadoIcono, iconos.Image(kIconoImantar)});
    static_cast<CButton*>(GetDlgItem(IDC_VISUALIZAR_ENTRAMADO))->SetIcon(m_iconoVisualizar.get());
    static_cast<CButton*>(GetDlgItem(IDC_IMANTAR_ENTRAMADO))->SetIcon(m_iconoImantar.get());
  }
  m_dibujo.reset(kv::CreateIconFromPng(Embebido(kDibujoEntramado)));
  SendDlgItemMessage(IDC_DIBUJO_ENTRAMADO, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(m_dibujo.get()));
  return TRUE;
}

void CDlgEntramado::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_INTL_Text(dx, IDC_ORIGEN_X_ENTRAMADO, m_origenX, kDecimales, kFormatoNumeroUsuario);
  DDX_INTL_Text(dx, IDC_ORIGEN_Y_ENTRAMADO, m_origenY, kDecimales, kFormatoNumeroUsuario);
  DDX_INTL_Text(dx, IDC_PASO_U_ENTRAMADO, m_pasoU, kDecimales, kFormatoNumeroUsuario);
  DDV_MinMaxDouble(dx, m_pasoU, kPasoMinimo, kPasoMaximo);
  DDX_INTL_Text(dx, IDC_PASO_V_ENTRAMADO, m_pasoV, kDecimales, kFormatoNumeroUsuario);
  DDV_MinMaxDouble(dx, m_pasoV, kPasoMinimo, kPasoMaximo);
  DDX_INTL_Text(dx, IDC_ANGULO_ENTRAMADO, m_angulo, kDecimales, kFormatoNumeroUsuario);
  DDV_MinMaxDouble(dx, m_angulo, -kAnguloMaximo, kAnguloMaximo);
  DDX_Check(dx, IDC_IMANTAR_ENTRAMADO, m_imantar);
  DDX_Check(dx, IDC_VISUALIZAR_ENTRAMADO, m_visualizar);
}

void CDlgEntramado::OnDesignar() {
  if (!m_motor || !UpdateData(TRUE)) return;
  auto* herr = dynamic_cast<CHerrDefinirEntramado*>(m_motor->BuscaHerramienta(kHerrDefinirEntramado));
  if (!herr) return;
  EndDialog(IDCANCEL);
  herr->TomaDeDialogo(*this);
  m_motor->SeleccionaHerramienta(kHerrDefinirEntramado, 1, 1);
}

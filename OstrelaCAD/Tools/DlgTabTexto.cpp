#include "OstrelaCAD/Tools/DlgTabTexto.h"

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/DataExchange.h"

using namespace cad;

namespace {

constexpr int kDecimalesAltura = 3;
constexpr LONG kFormatoNumeroUsuario = 2;
constexpr const char* kJustificaciones[] = {"Izquierda", "Centrado", "Derecha"};
// The faces offered besides the texts' own: those our font aliases stand for.
constexpr const char* kFuentesOfrecidas[] = {"Arial", "Calibri", "Courier New", "Segoe UI", "Tahoma",
                                             "Times New Roman", "Verdana"};
// The two readings of the height, pictured beside their radios: whole line, capital letters.
constexpr const char* kDibujosAltura[] = {"res/images/157.png", "res/images/158.png"};
constexpr int kControlesDibujoAltura[] = {IDC_DIBUJO_ALTURA_TOTAL, IDC_DIBUJO_ALTURA_MAYUSCULAS};

// Each "given" box and the control it enables.
struct MarcaDada {
  int caja;
  int control;
};
constexpr MarcaDada kMarcasDadas[] = {
    {IDC_TEXTO_DADO, IDC_TEXTO}, {IDC_ALTURA_DADA, IDC_ALTURA}, {IDC_FUENTE_DADA, IDC_FUENTE}};

void IntercambiaMarca(CDataExchange* dx, int id, bool& marca) {
  int valor = marca ? 1 : 0;
  DDX_Check(dx, id, valor);
  marca = valor != 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTabTexto, CMFCPropertyPage)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_TEXTO_DADO, IDC_FUENTE_DADA, &CDlgTabTexto::OnDado)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_NEGRITA, IDC_SUBRAYADO, &CDlgTabTexto::OnEfecto)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_TACHADO, IDC_TACHADO, &CDlgTabTexto::OnEfecto)
END_MESSAGE_MAP()

CDlgTabTexto::CDlgTabTexto() : CMFCPropertyPage(IDD_TAB_TEXTO) {}

int CDlgTabTexto::PaginaPropiedades(const std::vector<CEntidad*>& lista, PaginasHoja& paginas, int aplicar,
                                    CDatosGraficos& motor) {
  const std::vector<CTexto*> textos = ListaDe<CTexto>(lista);
  if (textos.empty()) return 0;
  if (!aplicar) {
    auto pagina = std::make_unique<CDlgTabTexto>();
    LlenaPaginaTexto(textos, pagina->m_valores);
    paginas.Anade(IDD_TAB_TEXTO, std::move(pagina));
    return 1;
  }
  if (const CDlgTabTexto* pagina = paginas.Busca<CDlgTabTexto>(IDD_TAB_TEXTO))
    AplicaPaginaTexto(textos, pagina->m_valores, &motor);
  return 1;
}

BOOL CDlgTabTexto::OnInitDialog() {
  LlenaFuentes();
  if (auto* justificacion = static_cast<CComboBox*>(GetDlgItem(IDC_JUSTIFICACION)))
    for (const char* texto : kJustificaciones) justificacion->AddString(texto);
  for (std::size_t i = 0; i < std::size(kDibujosAltura); ++i) {
    m_dibujos[i].reset(kv::CreateIconFromPng(kv::FindEmbedded(CadModule().Name(), kDibujosAltura[i])));
    SendDlgItemMessage(kControlesDibujoAltura[i], STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(m_dibujos[i].get()));
  }
  CMFCPropertyPage::OnInitDialog();
  HabilitaSegunMarcas();
  return TRUE;
}

// The texts' face (or "Varios") first, then the faces on offer.
void CDlgTabTexto::LlenaFuentes() {
  auto* fuentes = static_cast<CComboBox*>(GetDlgItem(IDC_FUENTE));
  if (!fuentes) return;
  if (!m_valores.fuente.IsEmpty()) fuentes->AddString(m_valores.fuente);
  for (const char* fuente : kFuentesOfrecidas)
    if (fuentes->FindStringExact(-1, fuente) < 0) fuentes->AddString(fuente);
}

void CDlgTabTexto::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  ValoresPaginaTexto& v = m_valores;
  IntercambiaMarca(dx, IDC_TEXTO_DADO, v.textoComun);
  DDX_Text(dx, IDC_TEXTO, v.texto);
  IntercambiaMarca(dx, IDC_FUENTE_DADA, v.fuenteComun);
  DDX_CBString(dx, IDC_FUENTE, v.fuente);
  IntercambiaMarca(dx, IDC_ALTURA_DADA, v.alturaComun);
  DDX_INTL_Text(dx, IDC_ALTURA, v.altura, kDecimalesAltura, kFormatoNumeroUsuario);
  DDX_Radio(dx, IDC_ALTURA_TOTAL, v.mayusculas);
  DDX_CBIndex(dx, IDC_JUSTIFICACION, v.justificacion);
  DDX_Check(dx, IDC_NEGRITA, v.negrita);
  DDX_Check(dx, IDC_CURSIVA, v.cursiva);
  DDX_Check(dx, IDC_SUBRAYADO, v.subrayado);
  DDX_Check(dx, IDC_TACHADO, v.tachado);
  IntercambiaMarca(dx, IDC_POR_DEFECTO, v.porDefecto);
}

void CDlgTabTexto::OnDado(UINT) { HabilitaSegunMarcas(); }

void CDlgTabTexto::HabilitaSegunMarcas() {
  for (const MarcaDada& marca : kMarcasDadas)
    if (CWnd* control = GetDlgItem(marca.control)) control->EnableWindow(IsDlgButtonChecked(marca.caja) ? TRUE : FALSE);
}

// Indeterminate comes only from texts that disagree: a click never brings it back.
void CDlgTabTexto::OnEfecto(UINT id) {
  CheckDlgButton(int(id), IsDlgButtonChecked(int(id)) == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
}

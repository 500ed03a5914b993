/*
 * Assembles the sheet from two pages it owns and a list of pages lent by the caller, then gives
 * the navigation pane one icon per page. Values travel in through AsignaValores before the sheet
 * runs and out through DameValores after it closes. The index of the last active page is shared by
 * all sheets through a static, read in the constructor and written when the window is destroyed.
 */
#include "OstrelaCAD/Tools/EntityDialog.h"

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/ImageListHandle.h"

using namespace cad;

namespace {

constexpr int kAnchoNavegacion = 100;
constexpr const char* kIconosPaginas = "res/images/165.png";  // 32 x 32, magenta as mask
constexpr int kLadoIcono = 32;
constexpr COLORREF kMascaraIconos = RGB(255, 0, 255);

// The icon of a page by its template; pages that share a template share the icon.
struct IconoDePagina {
  UINT plantilla;
  int icono;
};
constexpr IconoDePagina kIconosDePagina[] = {
    {IDD_TAB_ENTIDAD_GENERAL, 0}, {IDD_TAB_ENTIDAD_HIPERVINCULO, 1},
    {IDD_TAB_TEXTO, 4},           {251, 5},  // multiline text
    {237, 6},                     // dimension and leader
    {IDD_TAB_SOMBREADO, 7},       {247, 8},  // image
    {253, 9},                     // linked data
    {244, 10},                    {245, 11},  // chart data and options
    {240, 12},                    {241, 13},  // schema data and options
};
constexpr int kIconoOtraPagina = 19;

// Linear search by template id; a template absent from the table gets icon 19.
int IconoDe(const CPropertyPage& pagina) {
  for (const IconoDePagina& fila : kIconosDePagina)
    if (fila.plantilla == pagina.m_nIDTemplate) return fila.icono;
  return kIconoOtraPagina;
}

}  // namespace

int CEntityDialog::s_ultimaPagina = CEntityDialog::kPrimeraDeTipo;

BEGIN_MESSAGE_MAP(CEntityDialog, CMFCPropertySheet)
  ON_MESSAGE(WM_KICKIDLE, &CEntityDialog::OnKickIdle)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CEntityDialog::CEntityDialog(CWnd* parent, CDatosGraficos& motor, const std::vector<CPropertyPage*>& paginas)
    : CMFCPropertySheet(IDS_PROPIEDADES_ENTIDADES, parent), m_general(motor) {
  SetLook(PropSheetLook_OutlookBar, kAnchoNavegacion);
  m_psh.dwFlags |= PSH_NOAPPLYNOW;
  m_psh.dwFlags &= ~PSH_HASHELP;
  AddPage(&m_general);
  AddPage(&m_hipervinculo);
  // The sheet keeps these pointers without owning the pages, so the caller must keep them alive
  // for as long as the sheet uses them.
  for (CPropertyPage* pagina : paginas) AddPage(pagina);

  CImageList tira;
  tira.Create(kLadoIcono, kLadoIcono, ILC_COLOR32 | ILC_MASK, 0, 0);
  const auto png = kv::FindEmbedded(CadModule().Name(), kIconosPaginas);
  tira.AddStrip(std::vector<BYTE>(png.begin(), png.end()), kMascaraIconos);
  // Icons are copied in page order, because the pane matches image i to page i. This list is a
  // member, unlike the strip, since its handle must outlast the constructor.
  m_iconos.Create(kLadoIcono, kLadoIcono, ILC_COLOR32 | ILC_MASK, GetPageCount(), 0);
  for (int i = 0; i < GetPageCount(); ++i) {
    const int icono = IconoDe(*GetPage(i));
    if (icono < tira.GetImageCount()) m_iconos.Add(tira.Image(icono));
  }
  // An icon index beyond the strip adds nothing and would shift all later icons by one, so the
  // list is used only when the counts agree.
  if (m_iconos.GetImageCount() == GetPageCount()) SetIconsList(kv::ImageListHandle(&m_iconos));
  // With the initial value 2 and no kind pages, the count is 2, the test 2 < 2 fails and the sheet
  // opens on page 0.
  m_psh.nStartPage = UINT(s_ultimaPagina >= 0 && s_ultimaPagina < GetPageCount() ? s_ultimaPagina : 0);
}

void CEntityDialog::AsignaValores(const std::vector<CEntidad*>& entidades, const ValoresHojaEntidad& v) {
  // Only the address is kept: the caller's vector must outlive the use of the general page.
  m_general.m_entidades = &entidades;
  m_general.m_capa = v.capa;
  m_general.m_props = v.props;
  m_hipervinculo.m_hipervinculo = v.hipervinculo;
  m_hipervinculo.m_asignar = v.hipervinculoDado;
  m_hipervinculo.m_propuestas = v.hipervinculos;
}

void CEntityDialog::DameValores(ValoresHojaEntidad& v) const {
  v.capa = m_general.m_capa;
  v.props = m_general.m_props;
  v.hipervinculo = m_hipervinculo.m_hipervinculo;
  v.hipervinculoDado = m_hipervinculo.m_asignar;
}

LRESULT CEntityDialog::OnKickIdle(WPARAM, LPARAM) {
  if (CPropertyPage* pagina = GetActivePage()) {
    pagina->UpdateDialogControls(pagina, FALSE);
    pagina->SendMessage(WM_KICKIDLE);  // for the tool bars of pages that have one
  }
  return 0;
}

void CEntityDialog::OnDestroy() {
  // Read while the tab control still exists; a negative index means no active page and keeps the
  // previous value.
  if (GetActiveIndex() >= 0) s_ultimaPagina = GetActiveIndex();
  CMFCPropertySheet::OnDestroy();
}

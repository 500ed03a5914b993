/*
 * Builds a list of hatch patterns with drawn samples and moves the chosen pattern, angle and scale
 * between the dialog and m_valores. PaginaPropiedades is called first to create the page from the
 * selected hatches and later to apply its values to them. CreaLista fills the list, sorts it and
 * selects the row for m_valores.patron, so the current selection must be stored there before the
 * list is rebuilt for another view. Each row carries its pattern number as item data, which ties
 * together sorting, selection and saving. The sample images are kept in static lists, one for each
 * icon size.
 */
#include "OstrelaCAD/Tools/DlgTabHatch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/PatronesSombreado.h"
#include "OstrelaCAD/Tools/VistasLista.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/SysColors.h"

using namespace cad;

namespace {

constexpr const char* kValorVistaLista = "ListCtrlStyleHatchProperties";
constexpr int kDecimalesAngulo = 1, kDecimalesEscala = 3;
constexpr LONG kFormatoNumeroUsuario = 2;
constexpr double kAnguloMaximo = 360, kEscalaMinima = 0.001, kEscalaMaxima = 1000;
constexpr int kLadoIconoGrande = 64, kLadoIconoPequeno = 16;
constexpr double kLadoMuestra = 2.0;  // drawing units a sample shows
constexpr COLORREF kFilaImpar = RGB(240, 240, 240);
constexpr int kAnchoBarraVertical = 16;
// Shares of the width left beside a vertical scroll bar, in percent.
constexpr int kPorcentajeDescripcion = 65, kPorcentajePatron = 25, kPorcentajeId = 10;
// Holds no view bits. The view travels separately to RehaceListaEnVista.
constexpr DWORD kEstiloLista = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_SHOWSELALWAYS | LVS_SINGLESEL;
constexpr DWORD kEstilosExtendidos =
    LVS_EX_AUTOSIZECOLUMNS | LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES;

// COLORREF keeps red in the low byte, while the 32-bit image wants alpha, red, green, blue from
// the high byte down. RGB(240, 128, 16) is 0x001080F0 and becomes 0xFFF08010, fully opaque.
DWORD Pixel(COLORREF c) { return 0xFF000000u | (DWORD(GetRValue(c)) << 16) | (DWORD(GetGValue(c)) << 8) | GetBValue(c); }

// One sample: a square of the drawing hatched with the pattern at scale 1, the solid pattern filled.
std::vector<DWORD> MuestraPatron(int patron, int lado) {
  const DWORD fondo = Pixel(GetSysColor(COLOR_WINDOW)), tinta = Pixel(RGB(0, 0, 0)), marco = Pixel(RGB(128, 128, 128));
  std::vector<DWORD> pixeles(std::size_t(lado * lado), patron == kPatronSolido ? tinta : fondo);
  // A 64-pixel sample gives 0.03125 units per pixel and a 16-pixel one 0.125, so both sizes show
  // the same stretch of the pattern.
  const double pixel = kLadoMuestra / lado;  // drawing units per pixel
  const std::vector<Contorno2D> cuadro = {{{0, 0}, {kLadoMuestra, 0}, {kLadoMuestra, kLadoMuestra}, {0, kLadoMuestra}}};
  const double angulo = std::atof(PatronSombreado(patron, 2));
  for (const Segmento2D& s : SegmentosPatron(FamiliasPatron(PatronSombreado(patron, 1)), cuadro, 1.0, angulo)) {
    const double largo = std::hypot(s.x1 - s.x0, s.y1 - s.y0) / pixel;
    // One step per pixel of length, rounded up, leaves no gaps along the line. The minimum of 1
    // keeps a zero-length segment, a dot, from dividing by zero below.
    const int pasos = std::max(1, int(std::ceil(largo)));
    for (int i = 0; i <= pasos; ++i) {
      const double t = double(i) / pasos;
      // A hair above the exact value: a line on a pixel edge stays in one row whatever its rounding.
      const int x = int(std::floor((s.x0 + t * (s.x1 - s.x0)) / pixel + 1e-6));
      // Drawing y grows upwards and image rows grow downwards, hence the flip. With 64 pixels, y =
      // 0 lands in row 63 and y = 1 in row 31.
      const int y = lado - 1 - int(std::floor((s.y0 + t * (s.y1 - s.y0)) / pixel + 1e-6));
      // Points on the far edges fall just outside: at 64 pixels, x = 2 gives column 64 and y = 2
      // gives row -1. They are dropped, and the frame covers those edges anyway.
      if (x >= 0 && x < lado && y >= 0 && y < lado) pixeles[std::size_t(y * lado + x)] = tinta;
    }
  }
  // Drawn last so that the grey border also shows over the solid sample and over lines that reach
  // the edge. The four positions are the top, bottom, left and right edges.
  for (int i = 0; i < lado; ++i)
    for (std::size_t p : {std::size_t(i), std::size_t((lado - 1) * lado + i), std::size_t(i * lado), std::size_t(i * lado + lado - 1)})
      pixeles[p] = marco;
  return pixeles;
}

// Built once for the process: the samples do not change.
CImageList& ImagenesPatrones(int lado, int primero, int ultimo) {
  static CImageList grandes, pequenas;
  CImageList& lista = lado == kLadoIconoGrande ? grandes : pequenas;
  // The range is used just by the call that finds the list empty. Later calls for that size return
  // the same images, so image numbers count from the first pattern of that first call.
  if (lista.GetImageCount() == 0) PrepararImagenesPatrones(primero, ultimo, lado, lista);
  return lista;
}

// The texts of the sorted column by item data: the list moves its rows while it sorts.
struct OrdenColumna {
  // Keyed by item data, so two rows must not share the same value or one text would replace the
  // other.
  std::map<LPARAM, CString> textos;
  bool numerica;
};

int CompararFilas(LPARAM a, LPARAM b, LPARAM datos) {
  const auto& orden = *reinterpret_cast<const OrdenColumna*>(datos);
  // A missing key would make at() throw. Ordena enters every row before it starts the sort.
  const CString& ta = orden.textos.at(a);
  const CString& tb = orden.textos.at(b);
  // Ids compare as numbers. The row for mixed patterns has no id text, which reads as 0, so it
  // sorts ahead of pattern 1.
  if (orden.numerica) return std::atoi(ta) < std::atoi(tb) ? -1 : 1;
  return std::strcmp(ta, tb);
}

}  // namespace

// ---- the pattern list ----------------------------------------------------------------------------

void PrepararImagenesPatrones(int primero, int ultimo, int lado, CImageList& lista) {
  lista.Create(lado, lado, ILC_COLOR32 | ILC_MASK, ultimo - primero + 2, 0);
  // Images go in by ascending pattern, so the image index is the pattern minus primero. CreaLista
  // depends on this when it inserts rows.
  for (int patron = primero; patron <= ultimo; ++patron) lista.Add(MuestraPatron(patron, lado));
}

void CQ4HatchListCtrl::Ordena(int columna) {
  OrdenColumna orden{{}, columna == kId};
  // All texts are copied before sorting, because the callback receives item data and not row
  // numbers.
  for (int i = 0; i < GetItemCount(); ++i) orden.textos[LPARAM(GetItemData(i))] = GetItemText(i, columna);
  // The sort finishes before the call returns, so passing the address of a local object is enough.
  SortItems(CompararFilas, reinterpret_cast<DWORD_PTR>(&orden));
  // Shading goes by row position, so it has to be redone once the rows have moved.
  SombreaFilas();
}

void CQ4HatchListCtrl::SombreaFilas() {
  for (int i = 0; i < GetItemCount(); ++i) SetItemColors(i, CLR_DEFAULT, i % 2 ? kFilaImpar : CLR_DEFAULT);
}

// ---- the page ------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgTabHatch, CMFCPropertyPage)
  ON_WM_DESTROY()
  ON_WM_CONTEXTMENU()
  ON_COMMAND_RANGE(kComandoIconos, kComandoDetalle, &CDlgTabHatch::OnVista)
  ON_NOTIFY(NM_DBLCLK, IDC_LISTA_PATRONES, &CDlgTabHatch::OnDobleClic)
END_MESSAGE_MAP()

CDlgTabHatch::CDlgTabHatch() : CMFCPropertyPage(IDD_TAB_SOMBREADO) {}

int CDlgTabHatch::PaginaPropiedades(const std::vector<CEntidad*>& lista, PaginasHoja& paginas, int aplicar,
                                    CDatosGraficos&) {
  const std::vector<CQ4Hatch*> sombreados = ListaDe<CQ4Hatch>(lista);
  // Returns 0 when the selection holds no hatch, and 1 in both the building and the applying call
  // otherwise.
  if (sombreados.empty()) return 0;
  if (!aplicar) {
    auto pagina = std::make_unique<CDlgTabHatch>();
    pagina->m_valores = CQ4Hatch::ValoresComunes(sombreados);
    pagina->m_varios = sombreados.size() > 1 ? 1 : 0;
    paginas.Anade(IDD_TAB_SOMBREADO, std::move(pagina));
    return 1;
  }
  // The lookup can give null, in which case the hatches keep their values.
  if (const CDlgTabHatch* pagina = paginas.Busca<CDlgTabHatch>(IDD_TAB_SOMBREADO))
    CQ4Hatch::AplicarValores(sombreados, pagina->m_valores);
  return 1;
}

BOOL CDlgTabHatch::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  // The list is attached after the base call, whose first exchange loads the controls without
  // touching m_lista.
  m_lista.SubclassDlgItem(IDC_LISTA_PATRONES, this);
  const DWORD vistaGuardada = DWORD(ReadSetting(kValorVistaLista, 0)) & LVS_TYPEMASK;
  CreaLista(vistaGuardada ? vistaGuardada : m_lista.GetStyle() & LVS_TYPEMASK);
  return TRUE;
}

// The list in the given view, built again when the view changes (the toolkit's list keeps the
// view it was made with).
void CDlgTabHatch::CreaLista(DWORD vista) {
  CWaitCursor espera;
  // Nothing here clears old rows or columns. The method must therefore run on the list fresh from
  // the dialog or with a different view, which is why OnVista turns away the current one.
  if ((m_lista.GetStyle() & LVS_TYPEMASK) != vista) RehaceListaEnVista(m_lista, *this, IDC_LISTA_PATRONES, kEstiloLista, vista);
  m_vista = vista;
  m_lista.SetExtendedStyle(kEstilosExtendidos);
  CRect cliente;
  m_lista.GetClientRect(&cliente);
  // Leaves room for a vertical scroll bar. A client width of 400 leaves 384, shared out as 249, 96
  // and 38 after integer division.
  const int ancho = cliente.Width() - kAnchoBarraVertical;
  const struct {
    UINT titulo;
    int formato, porcentaje;
  } kColumnas[] = {{IDS_COLUMNA_DESCRIPCION, LVCFMT_LEFT, kPorcentajeDescripcion},
                   {IDS_COLUMNA_PATRON, LVCFMT_LEFT, kPorcentajePatron},
                   {IDS_COLUMNA_ID, LVCFMT_RIGHT, kPorcentajeId}};
  // Columns are inserted in the order of CQ4HatchListCtrl::Columna, whose values are used as
  // column numbers below.
  for (int c = 0; c < int(std::size(kColumnas)); ++c) {
    CString titulo;
    titulo.LoadString(kColumnas[c].titulo);
    m_lista.InsertColumn(c, titulo, kColumnas[c].formato, ancho * kColumnas[c].porcentaje / 100);
  }
  m_lista.SetImageList(&ImagenesPatrones(kLadoIconoGrande, m_primerPatron, m_ultimoPatron), LVSIL_NORMAL);
  m_lista.SetImageList(&ImagenesPatrones(kLadoIconoPequeno, m_primerPatron, m_ultimoPatron), LVSIL_SMALL);
  // The extra row appears when several hatches have different patterns. Leaving it selected stores
  // kPatronMixto again on saving.
  if (m_varios && m_valores.patron == kPatronMixto) {
    CString varios;
    varios.LoadString(IDS_VARIOS);
    m_lista.SetItemData(m_lista.InsertItem(m_lista.GetItemCount(), varios), DWORD_PTR(kPatronMixto));
  }
  for (int patron = m_primerPatron; patron <= m_ultimoPatron; ++patron) {
    // Pattern 1 takes image 0 and pattern 51 image 50 with the default range. The returned row is
    // used for the other columns and the item data.
    const int fila = m_lista.InsertItem(m_lista.GetItemCount(), PatronSombreado(patron, 0), patron - m_primerPatron);
    CString id;
    id.Format("%02d", patron);
    m_lista.SetItemText(fila, CQ4HatchListCtrl::kPatron, PatronSombreado(patron, 1));
    m_lista.SetItemText(fila, CQ4HatchListCtrl::kId, id);
    m_lista.SetItemData(fila, DWORD_PTR(patron));
  }
  // Sorting uses the item data set above and moves rows, so it belongs between filling the list
  // and looking for the row to select.
  m_lista.Ordena(CQ4HatchListCtrl::kId);
  // Row 0 is selected when no row carries the current pattern.
  int elegida = 0;
  for (int i = 0; i < m_lista.GetItemCount(); ++i)
    if (int(m_lista.GetItemData(i)) == m_valores.patron) elegida = i;
  m_lista.SetItemState(elegida, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_lista.EnsureVisible(elegida, FALSE);
}

void CDlgTabHatch::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  // The exchange works on int copies. The flags in m_valores change further down, once both range
  // checks have passed on saving.
  int escalaDada = m_valores.escalaValida ? 1 : 0, anguloDado = m_valores.anguloValido ? 1 : 0;
  DDX_Check(dx, IDC_ANGULO_DADO, anguloDado);
  DDX_INTL_Text(dx, IDC_ANGULO_PATRON, m_valores.angulo, kDecimalesAngulo, kFormatoNumeroUsuario);
  // A value that is not given is not applied, so its range does not stop the sheet.
  if (anguloDado) DDV_MinMaxDouble(dx, m_valores.angulo, 0, kAnguloMaximo);
  DDX_Check(dx, IDC_ESCALA_DADA, escalaDada);
  DDX_INTL_Text(dx, IDC_ESCALA_PATRON, m_valores.escala, kDecimalesEscala, kFormatoNumeroUsuario);
  if (escalaDada) DDV_MinMaxDouble(dx, m_valores.escala, kEscalaMinima, kEscalaMaxima);
  // Loading ends here. During the first load the list is not attached yet, so its selection must
  // not be read.
  if (!dx->m_bSaveAndValidate) return;
  m_valores.anguloValido = anguloDado != 0;
  m_valores.escalaValida = escalaDada != 0;
  TomaPatronElegido();
}

void CDlgTabHatch::TomaPatronElegido() {
  const int fila = m_lista.GetNextItem(-1, LVNI_SELECTED);
  // Without a selected row the previous pattern stays.
  if (fila >= 0) m_valores.patron = int(m_lista.GetItemData(fila));
}

void CDlgTabHatch::OnDobleClic(NMHDR*, LRESULT* resultado) {
  TomaPatronElegido();
  *resultado = 0;
}

void CDlgTabHatch::OnContextMenu(CWnd* ventana, CPoint punto) {
  if (ventana != &m_lista) return;
  // A result of 0 from the menu leaves the view as it is.
  if (const UINT comando = MenuVistasLista(*this, punto, m_vista)) OnVista(comando);
}

void CDlgTabHatch::OnVista(UINT comando) {
  DWORD vista = 0;
  if (!VistaDeComando(comando, vista) || vista == m_vista) return;
  // Rebuilding discards the selection, and CreaLista finds the row again from m_valores.patron.
  // Without this step a pattern picked but not yet saved would be lost.
  TomaPatronElegido();
  CreaLista(vista);
}

void CDlgTabHatch::OnDestroy() {
  // Stores the view last shown, which OnInitDialog reads the next time the page opens.
  WriteSetting(kValorVistaLista, int(m_vista));
  CMFCPropertyPage::OnDestroy();
}

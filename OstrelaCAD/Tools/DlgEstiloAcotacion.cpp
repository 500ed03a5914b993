// The dimension style's sheet, and the style's edit through it: its settings go into the pages
// and come back only after "Aceptar".
#include "OstrelaCAD/Tools/DlgEstiloAcotacion.h"

#include "OstrelaCAD/Entities/EstiloAcotacion.h"
#include "OstrelaCAD/Tools/ControlesPropiedadesDibujo.h"
#include "OstrelaCAD/res/Dialogs.h"

namespace {

// The angle is shown in degrees with this value of pi, so that degrees read back exactly as typed.
constexpr double kPi = 3.141592653589793;
constexpr double kGradosMediaVuelta = 180;

constexpr LONG kFormatoNumeroUsuario = 2;
// These are the decimals at which a value read back is compared with the stored one, so they have
// to agree with what the pages show, or an untouched value would pass for a retyped one.
constexpr int kDecimalesLongitud = 3, kDecimalesAngulo = 1;

double Conserva(double original, double leido, int decimales) {
  return cad::ValorConservado(original, leido, decimales, kFormatoNumeroUsuario);
}

// The result is exactly 0 or 1, the states a check box takes, whatever the position of the tested
// flag.
int Casilla(bool valor) { return valor ? 1 : 0; }
// Any nonzero value sets the bit and zero clears it, with the other bits kept: flags 5 with bit 4
// and value 0 become 1.
void AsignaBit(DWORD& flags, DWORD bit, int valor) { flags = valor ? flags | bit : flags & ~bit; }

}  // namespace

// One value serves every sheet in the process, whichever style is edited; it is a page index in
// the order of the AddPage calls.
int CDlgEstiloAcotacion::s_ultimaPagina = 0;

BEGIN_MESSAGE_MAP(CDlgEstiloAcotacion, CMFCPropertySheet)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlgEstiloAcotacion::CDlgEstiloAcotacion(CWnd* parent)
    : CMFCPropertySheet(cad::IDS_PROPIEDADES_ESTILO_ACOTACION, parent) {
  // The flag has to be in place before the sheet is created. Without an apply button, accepted
  // values reach the style at one point only, after DoModal returns.
  m_psh.dwFlags |= PSH_NOAPPLYNOW;
  m_psh.dwFlags &= ~PSH_HASHELP;
  // The order here fixes the index of each page, which s_ultimaPagina remembers.
  AddPage(&m_general);
  AddPage(&m_extremos);
  AddPage(&m_texto);
  AddPage(&m_lineaCota);
  AddPage(&m_lineaReferencia);
  // The remembered index is used only if the sheet has such a page; otherwise the first one opens.
  m_psh.nStartPage = UINT(s_ultimaPagina >= 0 && s_ultimaPagina < GetPageCount() ? s_ultimaPagina : 0);
}

// A null handlerInfo means that the command is really being dispatched, not that the framework is
// asking who would handle it, so the name is checked once and only on a real click.
BOOL CDlgEstiloAcotacion::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
  // A page never shown is not applied: the name it holds is checked here.
  const bool aceptar = id == IDOK && code == CN_COMMAND && !handlerInfo;
  // TRUE reports the command as handled, so the sheet's own accept does not run and the sheet
  // stays open. If the general page has a window, the base class goes through it as usual.
  if (aceptar && !m_general.m_hWnd && !m_general.NombreAceptado()) return TRUE;
  return CMFCPropertySheet::OnCmdMsg(id, code, extra, handlerInfo);
}

// The active page is read before the base class handles the destruction, while the sheet still has
// its tabs. A negative index, meaning no active page, leaves the remembered one alone.
void CDlgEstiloAcotacion::OnDestroy() {
  if (GetActiveIndex() >= 0) s_ultimaPagina = GetActiveIndex();
  CMFCPropertySheet::OnDestroy();
}

// The pages work on copies held in the local sheet. Cancelling returns false before any of the
// assignments below; accepting returns true even if no value was changed.
bool CEstiloAcotacion::Editar(const CTablaEstilosAcotacion& tabla, CWnd* padre) {
  CDlgEstiloAcotacion hoja(padre);
  CTabEstiloCota& general = hoja.m_general;
  general.m_nombre = strNombre;
  // The page keeps bare pointers to the table and to this style; both outlive the sheet, which is
  // local and modal.
  general.m_tabla = &tabla;
  general.m_estilo = this;

  CTabExtremosCota& extremos = hoja.m_extremos;
  extremos.m_extremo1 = nExtremo1, extremos.m_extremo2 = nExtremo2;
  extremos.m_tamano = dTamanoExtremo;
  // Radians become degrees for the page, so pi/6 is shown as 30.
  extremos.m_angulo = dAnguloExtremo * kGradosMediaVuelta / kPi;
  extremos.m_props = propExtremos;

  CTabTextoCota& texto = hoja.m_texto;
  // These locals receive the values whose types differ from those of the page's members; they are
  // copied over just after the call.
  BYTE negrita = 0, cursiva = 0, subrayado = 0, tachado = 0;
  DWORD posicion = 0;
  DamePropiedadesTexto(texto.m_fuente, texto.m_altura, texto.m_decimales, texto.m_multiplicador, texto.m_color,
                       texto.m_suprimir, posicion, texto.m_sufijo, negrita, cursiva, subrayado, tachado);
  texto.m_posicion = int(posicion);
  texto.m_negrita = negrita, texto.m_cursiva = cursiva, texto.m_subrayado = subrayado, texto.m_tachado = tachado;
  texto.m_fondo = Casilla(nFlagsEA & cad::kEAFlagFondoRelleno);
  texto.m_alturaCelda = Casilla(nFlagsEA & cad::kEAFlagAlturaMayusculas);

  CTabLineaCota& lineaCota = hoja.m_lineaCota;
  lineaCota.m_suprimir1 = bSuprimirLineaCota1, lineaCota.m_suprimir2 = bSuprimirLineaCota2;
  lineaCota.m_color = nColorLineaCota, lineaCota.m_estilo = nEstiloLineaCota;

  CTabLineaReferencia& referencia = hoja.m_lineaReferencia;
  referencia.m_suprimir1 = bSuprimirReferencia1, referencia.m_suprimir2 = bSuprimirReferencia2;
  referencia.m_extension = dExtension, referencia.m_desfase = dDesfaseOrigen;
  referencia.m_color = nColorReferencia, referencia.m_estilo = nEstiloReferencia;

  if (hoja.DoModal() != IDOK) return false;

  // Values shown rounded and not retyped keep all their digits.
  const double grados = dAnguloExtremo * kGradosMediaVuelta / kPi;
  // The degrees are worked out just as when the page was filled, so an untouched angle compares
  // equal and the stored radians are not rewritten. For example, 0.5 rad is 28.6479 degrees, shown
  // as 28.6; if left alone it stays 0.5, while typing 30 stores 0.5236.
  if (Conserva(grados, extremos.m_angulo, kDecimalesAngulo) != grados)
    dAnguloExtremo = extremos.m_angulo * kPi / kGradosMediaVuelta;
  // The style's own fields serve as the originals here, so these calls must come before the
  // assignments below overwrite them.
  extremos.m_tamano = Conserva(dTamanoExtremo, extremos.m_tamano, kDecimalesLongitud);
  texto.m_altura = Conserva(dAlturaTexto, texto.m_altura, kDecimalesLongitud);
  texto.m_multiplicador = Conserva(dMultiplicador, texto.m_multiplicador, kDecimalesLongitud);
  referencia.m_extension = Conserva(dExtension, referencia.m_extension, kDecimalesLongitud);
  referencia.m_desfase = Conserva(dDesfaseOrigen, referencia.m_desfase, kDecimalesLongitud);

  strNombre = general.m_nombre;
  nExtremo1 = extremos.m_extremo1, nExtremo2 = extremos.m_extremo2;
  dTamanoExtremo = extremos.m_tamano;
  propExtremos = extremos.m_props;
  AsignaPropiedadesTexto(texto.m_fuente, texto.m_altura, texto.m_decimales, texto.m_multiplicador, texto.m_color,
                         texto.m_suprimir, DWORD(texto.m_posicion), texto.m_sufijo, texto.m_negrita != 0,
                         BYTE(texto.m_cursiva), BYTE(texto.m_subrayado), BYTE(texto.m_tachado));
  AsignaBit(nFlagsEA, cad::kEAFlagFondoRelleno, texto.m_fondo);
  AsignaBit(nFlagsEA, cad::kEAFlagAlturaMayusculas, texto.m_alturaCelda);
  bSuprimirLineaCota1 = lineaCota.m_suprimir1, bSuprimirLineaCota2 = lineaCota.m_suprimir2;
  nColorLineaCota = lineaCota.m_color, nEstiloLineaCota = lineaCota.m_estilo;
  bSuprimirReferencia1 = referencia.m_suprimir1, bSuprimirReferencia2 = referencia.m_suprimir2;
  dExtension = referencia.m_extension, dDesfaseOrigen = referencia.m_desfase;
  nColorReferencia = referencia.m_color, nEstiloReferencia = referencia.m_estilo;
  return true;
}

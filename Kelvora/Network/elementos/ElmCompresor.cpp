/*
 * Starts each pass over the network from the compressor: pressure, losses, network type, fittings
 * and listings are all walks of Recorrer, told apart by a code. The air supply is described either
 * by values typed by hand or by a list of catalogue models held in three parallel arrays.
 * ComprobarCompresor reports a balance of six lines, and the results text, the table and the
 * document read it back from the start of m_arrIncidencias, so the order of those lines matters.
 * Of the project's compressors, the main one alone writes the table and the document values and
 * sets the starting level of the 3D model.
 */
#include "Kelvora/Network/elementos/ElmCompresor.h"

#include <algorithm>
#include <cmath>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/controles/OstrelaBIM.h"
#include "Kelvora/Network/controles/OstrelaDoc.h"
#include "Kelvora/Network/elementos/DialogosElementos.h"
#include "Kelvora/Network/elementos/Numeracion.h"
#include "Kelvora/Network/elementos/Rotulos.h"
#include "Kelvora/Network/elementos/TablaResultados.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "OstrelaItem/OstrelaItem.h"
#include "OstrelaNum/OstrelaNum.h"

IMPLEMENT_SERIAL(CElmCompresor, CElemento, 0)

namespace {

constexpr SHORT kVersionCompresor = 1;
constexpr int kTipoCatalogoCompresor = 52;
constexpr int kColorCompresor = 150;
constexpr const char* kSimboloCompresor = "KVRF_COMPRESOR";
constexpr double kPi = 3.14159265358979323846;
constexpr double kPorCiento = 100.0;
constexpr double kMilimetros = 1000.0;
// Applied to the length only, never to the width; see AjustarEscalaSimbolo.
constexpr double kFactorLargoSimbolo = 0.5;
constexpr unsigned short kUnidadPiezas = 14;
constexpr LONG kEstadoEnLinea = 0x40000000;
// The count of lines ComprobarCompresor reports ahead of its warning: three for the demand, the
// rule, the minimum and the supplied flow. Adding a line there means changing this count.
constexpr int kLineasBalance = 6;  // of the message lines, in the results table and the document
constexpr int kLineasTexto = 6;    // of the message lines, in the results text
constexpr int kGuionesBalance = 84, kGuionesTabla = 49, kGuionesTexto = 83;
// Enough dashes to recognise the rule of the balance, whatever its full length.
constexpr const char* kSeparadorBalance = "----";
// The balance fills ten consecutive numbers, 4101 to 4110; the network pressure has its own, apart
// from them.
constexpr LONG kPrimerValorBalance = 4101, kValorPresionRed = 4112;
// Five balance lines of two halves each; the sixth line is the rule and gives no values.
constexpr int kValoresBalance = 10;
// The 3D block without a catalogue model, and the least a catalogue model gets, in millimetres.
constexpr double kLargo3D = 1660, kAncho3D = 1060, kAlto3D = 1630;
constexpr double kLadoMinimo3D = 250, kAltoMinimo3D = 950;

CString Numero(double valor, int decimales) { return nuConvertFltToIntlStr(valor, decimales, 2); }

// Both texts are passed even when the resource string uses one, which Format allows. The string
// may hold only %s placeholders, because both arguments are character pointers.
CString Formato(UINT id, const CString& a, const CString& b = CString()) {
  CString texto;
  texto.Format(CargarCadena(id), a.GetString(), b.GetString());
  return texto;
}

}  // namespace

void CElmCompresor::Serialize(CArchive& ar) {
  CElemento::Serialize(ar);
  SHORT version = kVersionCompresor;
  // A refused header ends here, before the fields, the lists and the model text.
  if (!uc::SerializeVersionHeader(ar, kVersionCompresor, version)) return;
  if (ar.IsStoring()) {
    // The fields are written and read in one fixed order; the two branches must change together.
    ar << m_bReservado << m_bValoresManuales << m_dCaudalAportado << m_dPotencia << m_dPresionMaxima << m_bContarApoyo
       << m_dCotaReferencia << m_bPrincipal;
  } else {
    ar >> m_bReservado >> m_bValoresManuales >> m_dCaudalAportado >> m_dPotencia >> m_dPresionMaxima >> m_bContarApoyo >>
        m_dCotaReferencia >> m_bPrincipal;
  }
  // The size check after the three lists runs in both directions, so lists of unequal length stop
  // a save as well as a load.
  m_arrModelos.Serialize(ar);
  m_arrCantidades.Serialize(ar);
  m_arrCaracteres.Serialize(ar);
  // Each row of the model list is one entry of the three arrays.
  if (m_arrCantidades.GetSize() != m_arrModelos.GetSize() || m_arrCaracteres.GetSize() != m_arrModelos.GetSize())
    AfxThrowArchiveException(CArchiveException::badIndex, ar.GetFile()->GetFilePath());
  // The stored value is still read above, to keep the stream in step, and then replaced by 1.
  if (ar.IsLoading()) m_bContarApoyo = 1;
  AplicarTextoModelo();
}

BOOL CElmCompresor::Inicializar() {
  m_bReservado = 1;
  m_bValoresManuales = 0;
  m_dCaudalAportado = m_dPotencia = m_dPresionMaxima = 0;
  m_bContarApoyo = 1;
  m_dCotaReferencia = 0;
  m_bPrincipal = 0;
  m_arrModelos.RemoveAll();
  m_arrCantidades.RemoveAll();
  m_arrCaracteres.RemoveAll();
  m_nTipo = kTipoCompresor;
  m_nColor = kColorCompresor;
  // Last, because it takes the project's working pressure as the starting pressure.
  return ReiniciarResultados();
}

BOOL CElmCompresor::DameTiposCatalogo(int& primero, int&) const {
  primero = kTipoCatalogoCompresor;
  return TRUE;
}

void CElmCompresor::Copiar(const CElemento& otro) {
  if (&otro == this) return;
  CElemento::Copiar(otro);
  // The shared part is already copied; a source that is not a compressor adds nothing more.
  const auto* compresor = dynamic_cast<const CElmCompresor*>(&otro);
  if (!compresor) return;
  // m_bPrincipal is missing from this list on purpose of the rule stated at its end: the target
  // keeps its own flag.
  m_bReservado = compresor->m_bReservado;
  m_bValoresManuales = compresor->m_bValoresManuales;
  m_dCaudalAportado = compresor->m_dCaudalAportado;
  m_dPotencia = compresor->m_dPotencia;
  m_dPresionMaxima = compresor->m_dPresionMaxima;
  m_bContarApoyo = compresor->m_bContarApoyo;
  m_dCotaReferencia = compresor->m_dCotaReferencia;
  m_arrModelos.Copy(compresor->m_arrModelos);
  m_arrCantidades.Copy(compresor->m_arrCantidades);
  m_arrCaracteres.Copy(compresor->m_arrCaracteres);
  // A copy is never the main compressor.
}

void CElmCompresor::DameDatosDialogo(CDatosCompresor& datos) const {
  CopiarNombreRotulo(*this, datos);
  datos.caudal = m_dCaudalAportado;
  datos.potencia = m_dPotencia;
  datos.presionMaxima = m_dPresionMaxima;
  datos.valoresManuales = m_bValoresManuales;
  datos.contarApoyo = m_bContarApoyo;
  datos.cotaReferencia = m_dCotaReferencia;
  datos.principal = m_bPrincipal;
  datos.modelos.Copy(m_arrModelos);
  datos.cantidades.Copy(m_arrCantidades);
  datos.caracteres.Copy(m_arrCaracteres);
}

// Counterpart of DameDatosDialogo: a field added to one has to be added to the other, or the
// dialog's edit of it is lost.
void CElmCompresor::TomarDatosDialogo(const CDatosCompresor& datos) {
  TomarNombreRotulo(*this, datos);
  m_dCaudalAportado = datos.caudal;
  m_dPotencia = datos.potencia;
  m_dPresionMaxima = datos.presionMaxima;
  m_bValoresManuales = datos.valoresManuales;
  m_bContarApoyo = datos.contarApoyo;
  m_dCotaReferencia = datos.cotaReferencia;
  // The three lists stay one row each, whatever the dialog gave.
  const INT_PTR filas = std::min({datos.modelos.GetSize(), datos.cantidades.GetSize(), datos.caracteres.GetSize()});
  // Rebuilt row by row up to the shortest list: 3 models, 3 quantities and 2 characters leave 2
  // rows. Serialize relies on these equal lengths.
  m_arrModelos.RemoveAll();
  m_arrCantidades.RemoveAll();
  m_arrCaracteres.RemoveAll();
  for (INT_PTR i = 0; i < filas; ++i) {
    m_arrModelos.Add(datos.modelos[i]);
    m_arrCantidades.Add(datos.cantidades[i]);
    m_arrCaracteres.Add(datos.caracteres[i]);
  }
  // Goes through the method, not the field, so that choosing this compressor as main also clears
  // the flag of the others.
  AsignaCompresorPrincipal(datos.principal);
}

BOOL CElmCompresor::Editar(CWnd* padre, int*) {
  CDatosCompresor datos;
  DameDatosDialogo(datos);
  if (!AbrirDialogo(DameDialogosElementos().compresor, padre, datos)) return FALSE;
  TomarDatosDialogo(datos);
  // Colour and scale depend on the model list, so both follow the new values.
  AjustarColorSimbolo();
  AjustarEscalaSimbolo();
  return TRUE;
}

BOOL CElmCompresor::ReiniciarResultados() {
  CElemento::ReiniciarResultados();
  // Set after the base reset; this is the pressure PropagarPresion hands to the network. Without a
  // project, what the base class left stays.
  if (const CProntuario* proyecto = DameProyecto()) m_dPresion = proyecto->m_dPresionTrabajo;
  return TRUE;
}

// Collects every error instead of stopping at the first, so the user sees them together; one is
// enough to make the result FALSE.
BOOL CElmCompresor::ComprobarDatos(CStringArray* lista) {
  BOOL correcto = TRUE;
  const auto error = [&](UINT id) {
    AnadirIncidencia(lista, CargarCadena(id), m_idEntidad, kIncidenciaError);
    correcto = FALSE;
  };
  if (!m_bValoresManuales && m_arrModelos.IsEmpty()) error(IDS_ERROR_COMPRESOR_MODELO);
  if (m_bValoresManuales) {
    if (m_dCaudalAportado <= kTolerancia) error(IDS_ERROR_COMPRESOR_CAUDAL);
    if (m_dPresionMaxima <= kTolerancia) error(IDS_ERROR_COMPRESOR_PRESION);
    const CProntuario* proyecto = DameProyecto();
    // Skipped when the pressure is zero, which has been reported just above, so a single mistake
    // gives a single error. With a working pressure of 7, a maximum of 6 is refused and 7 is
    // accepted.
    if (m_dPresionMaxima > kTolerancia && proyecto && m_dPresionMaxima < proyecto->m_dPresionTrabajo - kTolerancia)
      error(IDS_ERROR_COMPRESOR_PRESION_RED);
  }
  return correcto;
}

BOOL CElmCompresor::PropagarPresion() {
  // The walk gets the address of a copy, so nothing it writes there alters the compressor's own
  // pressure.
  double presion = m_dPresion;
  return Recorrer(kRecPresion, nullptr, &presion, nullptr, 0, nullptr, 0);
}

// Compares the demand, enlarged by the project's two margins, with the flow supplied. It reads
// m_dCaudalTomas, which must be filled in by then. A shortfall is only a warning and the result
// stays TRUE.
BOOL CElmCompresor::ComprobarCompresor(CStringArray* lista) {
  const CProntuario* proyecto = DameProyecto();
  const double ampliacion = proyecto ? proyecto->m_dMargenAmpliacion : 0;
  const double fugas = proyecto ? proyecto->m_dMargenFugas : 0;
  const double requerido = m_dCaudalTomas;
  const double futuras = ampliacion * requerido / kPorCiento;
  const double perdidas = fugas * requerido / kPorCiento;
  // Both margins are percentages of the bare demand and are added, not compounded: a demand of
  // 1000 with 20 and 5 gives 1000 + 200 + 50 = 1250.
  const double minimo = requerido + futuras + perdidas;
  // The supply is that of the project's compressors together; this one's own flow serves only when
  // there is no project.
  const double aportado = proyecto ? proyecto->DameCaudalCompresores() : m_dCaudalAportado;
  // Balance lines carry entity 0, as they belong to no single element; the warning below carries
  // the compressor's id.
  const auto linea = [&](const CString& texto) { AnadirIncidencia(lista, texto, 0, kIncidenciaResultado); };
  linea(Formato(IDS_BALANCE_CONSUMO, TextoMagnitud(requerido, kVarCaudal)));
  linea(Formato(IDS_BALANCE_AMPLIACIONES, Numero(ampliacion, 2), TextoMagnitud(futuras, kVarCaudal)));
  linea(Formato(IDS_BALANCE_FUGAS, Numero(fugas, 2), TextoMagnitud(perdidas, kVarCaudal)));
  // Lies between the addends and their sum, and is recognised later by its dashes.
  linea(CString('-', kGuionesBalance));
  linea(Formato(IDS_BALANCE_MINIMO, TextoMagnitud(minimo, kVarCaudal)));
  linea(Formato(IDS_BALANCE_APORTADO, TextoMagnitud(aportado, kVarCaudal)));
  if (minimo > aportado + kTolerancia) {
    AnadirIncidencia(lista, Formato(IDS_AVISO_CAUDAL_INSUFICIENTE, TextoMagnitud(aportado, kVarCaudal),
                                    TextoMagnitud(minimo, kVarCaudal)),
                     m_idEntidad, kIncidenciaAviso);
  }
  return TRUE;
}

BOOL CElmCompresor::InsertarAccesorios(CStringArray* lista) {
  return Recorrer(kRecAccesoriosUnion, nullptr, nullptr, nullptr, 0, lista, 0);
}

BOOL CElmCompresor::Numerar(int* contadores) { return NumerarCon(*this, contadores, kContadorCompresores, "CMP"); }

// Keeps at most one main compressor. The nested calls pass 0 and return before the loop, so the
// recursion goes one level deep. Clearing the flag promotes no other compressor, which can leave
// the project without a main one.
void CElmCompresor::AsignaCompresorPrincipal(int principal) {
  m_bPrincipal = principal;
  const CProntuario* proyecto = DameProyecto();
  if (!principal || !proyecto) return;
  for (CElemento* elemento : proyecto->m_arrElementos)
    if (elemento != this && elemento->EsCompresor()) static_cast<CElmCompresor*>(elemento)->AsignaCompresorPrincipal(0);
}

// Gives the last row of the list, and the 3D block is built from it; the symbol follows the first
// row, through DameModeloCatalogo.
CString CElmCompresor::DameModeloCompresor() const {
  return m_arrModelos.IsEmpty() ? CString() : m_arrModelos[m_arrModelos.GetSize() - 1];
}

// Null with manual values, with an empty list or without an application; the callers then use
// their default scale or colour. The text before the "#" is dropped ahead of the search.
const CBaseCompresorModelo* CElmCompresor::DameModeloCatalogo() const {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (m_bValoresManuales || m_arrModelos.IsEmpty() || !aplicacion) return nullptr;
  return aplicacion->m_baseCompresores.BuscarModelo(DameTextoTrasAlmohadilla(m_arrModelos[0]));
}

int CElmCompresor::AjustarEscalaSimbolo() {
  const CProntuario* proyecto = DameProyecto();
  double x = proyecto ? proyecto->DameEscalaSimbolos() : 1.0;
  double y = x;
  // A catalogue without the room's length or width keeps the default: a symbol of scale 0 would vanish.
  if (const CBaseCompresorModelo* modelo = DameModeloCatalogo(); modelo && modelo->DameLargo() > kTolerancia &&
                                                                modelo->DameAncho() > kTolerancia) {
    // A model of 1660 by 1060 mm gives the scales 1.66 × 0.5 = 0.83 and 1.06.
    x = modelo->DameLargo() / kMilimetros * kFactorLargoSimbolo;
    y = modelo->DameAncho() / kMilimetros;
  }
  return sgCambiaEscalaSimbolo(m_idEntidad, x, y);
}

int CElmCompresor::AjustarColorSimbolo() {
  const CBaseCompresorModelo* modelo = DameModeloCatalogo();
  // Falls back to the default, so that going from a model to manual values also removes the
  // model's colour.
  m_nColor = modelo ? modelo->DameColor() : kColorCompresor;
  return sgSetEntityDrawProperties(m_idEntidad, -1, -1, short(m_nColor), -1);
}

BOOL CElmCompresor::ReiniciarPerdidas() {
  return Recorrer(kRecLimpiarPerdidas, nullptr, nullptr, nullptr, 0, nullptr, 0);
}

BOOL CElmCompresor::PropagarTipoRed() { return Recorrer(kRecTipoRed, nullptr, nullptr, nullptr, 0, nullptr, 0); }

// The walk receives the caller's iterar pointer itself and can report back through it.
BOOL CElmCompresor::AcumularPerdidas(CStringArray* lista, int* iterar) {
  return Recorrer(kRecPerdidaAcumulada, nullptr, nullptr, iterar, 0, lista, 0);
}

BOOL CElmCompresor::AnadirAccesoriosMontajeRed(CStringArray* lista) {
  // One walk instead of one per category: each element's fittings come in the same order.
  int terminadas = 0;
  // Succeeds only when the walk does and leaves the counter at 0.
  return Recorrer(kRecMontajeCategorias, nullptr, nullptr, &terminadas, 0, lista, 0) && !terminadas;
}

BOOL CElmCompresor::EscribirListadoConductos(int* contador) {
  return Recorrer(kRecListadoConducto, nullptr, nullptr, contador, 0, nullptr, 0);
}

BOOL CElmCompresor::EscribirListadoBajantes(int* contador) {
  return Recorrer(kRecListadoBajante, nullptr, nullptr, contador, 0, nullptr, 0);
}

BOOL CElmCompresor::EscribirListadoAparatos(int* contador) {
  return Recorrer(kRecListadoAparato, nullptr, nullptr, contador, 0, nullptr, 0);
}

CString CElmCompresor::DameTextoResultados() const {
  CString texto = m_strNombre;
  const CProntuario* proyecto = DameProyecto();
  if (proyecto && proyecto->m_bCalculado) {
    texto += "\r\n" + DameNombreTipoRed();
    const CString modelo = CargarCadena(IDS_COMPRESOR_MODELO);
    if (m_bValoresManuales) {
      // Manual values have no model name, so a fixed text stands in its place.
      texto += "\r\n" + modelo + CargarCadena(IDS_COMPRESOR_USUARIO);
    } else {
      // One line for each row of the list, with the model's name and its number of units.
      for (INT_PTR i = 0; i < m_arrModelos.GetSize(); ++i)
        texto += "\r\n" + modelo +
                 Formato(IDS_COMPRESOR_UNIDADES, DameTextoTrasAlmohadilla(m_arrModelos[i]), Numero(m_arrCantidades[i], 0));
    }
    texto += "\r\n" + Formato(IDS_COMPRESOR_CAUDAL, TextoMagnitud(m_dCaudalAportado, kVarCaudal));
    texto += "\r\n" + Formato(IDS_COMPRESOR_PRESION, TextoMagnitud(m_dPresion, kVarPresion));
    texto += "\r\n" + Formato(IDS_COMPRESOR_POTENCIA, TextoMagnitud(m_dPotencia, kVarPotencia));
  }
  // Its incidences begin with the balance, so only the first lines are shown, each on one line.
  if (!const_cast<CElmCompresor*>(this)->QuitarIncidenciasRepetidas()) return texto;
  texto += "\r\n" + CString('-', kGuionesTexto) + "\r\n";
  int numero = 0;
  for (const CString& incidencia : m_arrIncidencias) {
    if (numero == kLineasTexto) break;
    // Blank entries are skipped before the number goes up, so the lines shown are numbered without
    // gaps.
    if (incidencia.IsEmpty() || incidencia == "\r\n") continue;
    CString linea = incidencia;
    // An incidence may hold line breaks of its own; removing them keeps each one on its numbered
    // row.
    linea.Replace("\r\n", "");
    CString fila;
    fila.Format("**[%d]: %s\r\n", ++numero, linea.GetString());
    texto += fila;
  }
  return texto;
}

BOOL CElmCompresor::Rotular(double* altura) {
  if (!m_bRotular) return TRUE;
  const double h = altura ? *altura : 0;
  double rotacion = 0;
  DameRotacionGrados(&rotacion);
  int modo = m_nPosicionRotulo;
  // Mode 0 lets the rotation decide, compared in radians: from a quarter turn up to, but not
  // including, half a turn it is 6, otherwise 2. The tolerance puts an angle just short of a limit
  // on the limit's side.
  if (modo == 0) modo = rotacion >= kPi / 2 - kTolerancia && rotacion < kPi - kTolerancia ? 6 : 2;
  double x = 0, y = 0;
  const PosicionRotulo& rotulo = AnclarRotulo(*this, modo, h, x, y);
  const DWORD caudal =
      AnadirRotulo(*this, sgTexto(x, y, rotulo.alineacion, TextoMagnitud(m_dCaudalAportado, kVarCaudal), h, 0.0));
  // The pressure label is attached to the flow label, so it is made only when the first one
  // exists.
  if (caudal) AnadirRotulo(*this, sgTexto(caudal, "Pt " + TextoMagnitud(m_dPresion, kVarPresion), h, rotulo.adjunto));
  ColorearRotulos();
  return TRUE;
}

// Other compressors draw nothing and still succeed, so calling it for each of them yields a single
// table.
BOOL CElmCompresor::DibujarTablaResultados(double alto, double interlinea, double* x, double* y) {
  if (!m_bPrincipal || !x || !y) return TRUE;
  // With fewer incidences than balance lines, only those present are drawn.
  const INT_PTR lineas = std::min<INT_PTR>(kLineasBalance, m_arrIncidencias.GetSize());
  std::vector<FilaTabla> filas;
  for (INT_PTR i = 0; i < lineas; ++i) {
    const CString& linea = m_arrIncidencias[i];
    // The long rule of the balance is replaced by one of the table's own width; other lines are
    // split into their cells.
    filas.push_back(linea.Find(kSeparadorBalance) >= 0 ? FilaTabla{CString('-', kGuionesTabla), CString()}
                                                       : PartirFilaTabla(linea));
  }
  ::DibujarTablaResultados(filas, alto, interlinea, x, y);
  return TRUE;
}

BOOL CElmCompresor::EscribirValoresDocumento() {
  if (!m_bPrincipal) return TRUE;
  CString valores[kValoresBalance];
  int libre = 0;
  const INT_PTR lineas = std::min<INT_PTR>(kLineasBalance, m_arrIncidencias.GetSize());
  for (INT_PTR i = 0; i < lineas; ++i) {
    const CString& linea = m_arrIncidencias[i];
    const int tabulador = linea.Find('\t');
    // Passes over the rule and lines without a tab. The last test wants room for two values, so a
    // pair cannot run past the end of the array.
    if (linea.Find(kSeparadorBalance) >= 0 || tabulador < 0 || libre + 1 >= kValoresBalance) continue;
    valores[libre++] = linea.Left(tabulador);
    // Mid starts at the tab itself, so the second half keeps it as its first character.
    valores[libre++] = linea.Mid(tabulador);
  }
  COstrelaDoc& documentos = DameControlDocumentos();
  // Writes all ten positions, including those that got no line.
  for (int i = 0; i < kValoresBalance; ++i) documentos.SetString(kPrimerValorBalance + i, valores[i]);
  const CProntuario* proyecto = DameProyecto();
  documentos.SetString(kValorPresionRed, TextoMagnitud(proyecto ? proyecto->m_dPresionTrabajo : 0, kVarPresion));
  return TRUE;
}

BOOL CElmCompresor::DameLineasPresupuesto(int) {
  if (!m_bPresupuestar) return TRUE;
  // Manual values make one line of one unit, described by the typed flow, with the model left
  // blank.
  if (m_bValoresManuales) {
    return FIEBDC_NuevoElemento(Formato(IDS_PRESUPUESTO_COMPRESOR, CString(), TextoMagnitud(m_dCaudalAportado, kVarCaudal)),
                                "COMPRESOR", kUnidadPiezas, 1.0) != 0;
  }
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return TRUE;
  for (INT_PTR i = 0; i < m_arrModelos.GetSize(); ++i) {
    const CString modelo = DameTextoTrasAlmohadilla(m_arrModelos[i]);
    const CBaseCompresorModelo* catalogo = aplicacion->m_baseCompresores.BuscarModelo(modelo);
    // A model no longer found in the catalogue is left out of the budget without failing the rest.
    if (!catalogo) continue;
    const CString descripcion = Formato(IDS_PRESUPUESTO_COMPRESOR, modelo, TextoMagnitud(catalogo->DameCaudal(), kVarCaudal));
    // The quantity goes into the line: a row of 2 units gives one line of 2. The first refusal
    // ends the loop, and lines already made stay.
    if (!FIEBDC_NuevoElemento(descripcion, "COMPRESOR", kUnidadPiezas, double(m_arrCantidades[i]))) return FALSE;
  }
  return TRUE;
}

BOOL CElmCompresor::Construir3D(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) {
  // Must come before the insertion, which receives the same level pointer. Other compressors use
  // the level as it reaches them.
  if (m_bPrincipal && cota) *cota = m_dCotaReferencia;
  const LONG id = InsertarBloqueEnSimbolo(control, kSimboloCompresor, cota, mapa);
  if (!id) return FALSE;
  double largo = kLargo3D, ancho = kAncho3D, alto = kAlto3D;
  int color = kColorCompresor;
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CBaseCompresorModelo* modelo =
      m_bValoresManuales || !aplicacion
          ? nullptr
          : aplicacion->m_baseCompresores.BuscarModelo(DameTextoTrasAlmohadilla(DameModeloCompresor()));
  if (modelo) {
    // The minimums apply to catalogue models only: 800 by 200 by 900 becomes 800 by 250 by 950.
    largo = std::max(modelo->DameLargo(), kLadoMinimo3D);
    ancho = std::max(modelo->DameAncho(), kLadoMinimo3D);
    alto = std::max(modelo->DameAlto(), kAltoMinimo3D);
    color = modelo->DameColor();
  }
  control.SetEntityColor(id, short(color));
  control.SetEntityState(id, kEstadoEnLinea, TRUE);
  // The block's DimL takes the width and its DimF the length, crosswise to their names in the
  // catalogue.
  control.SetEntityParamValue(id, "DimL", ancho);
  control.SetEntityParamValue(id, "DimF", largo);
  control.SetEntityParamValue(id, "DimH", alto);
  control.ComputeEntityParams(id);
  return TRUE;
}

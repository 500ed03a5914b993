// What a calculated riser gives the outputs: the designation of its fittings, its results text,
// its rows of the pipe and drop-line listings and its budget items.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/controles/OstrelaDoc.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/elementos/Rotulos.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"

namespace {

constexpr double kMilesimas = 1000.0;  // drops are held in bar, shown in thousandths
constexpr unsigned short kUnidadMetros = 0;
constexpr unsigned short kUnidadPiezas = 14;
constexpr double kBarraLarga = 5.8, kBarraCorta = 4.0, kBarraEntera = 5.0;  // m
constexpr const char* kMarca = "Dravenics";
constexpr LONG kValorListadoConducto = 300;  // the listing document's values 300 to 308
constexpr LONG kValorListadoBajante = 1300;  // and 1300 to 1308

// The label's default position by the quadrant of the symbol's rotation.
constexpr double kPi = std::numbers::pi;
// The starts are in ascending order, and the count of starts reached is the index, 0 to 3, into
// the two position tables below. Each start is lowered by the tolerance so that a rotation a hair
// short of a boundary already falls in the next quadrant.
constexpr double kInicioCuadrantes[] = {kPi / 2 - kTolerancia, kPi - kTolerancia, 3 * kPi / 2 - kTolerancia};
// No entry of these tables may be 0, because Rotular reads 0 as "no position chosen".
constexpr int kPosicionCambioNivel[] = {2, 8, 6, 4};
constexpr int kPosicionBajante[] = {6, 2, 2, 2};

// The resource string must be a format with one text argument. The line break comes first, so the
// result can be appended straight to a text that already has lines.
CString Linea(UINT id, const CString& valor) {
  CString linea;
  linea.Format(CargarCadena(id), valor.GetString());
  return "\r\n" + linea;
}

CString SinUnidad(double valor, const char* variable) { return cuCadena(valor, variable, 0, -1, 3); }

// Gives an empty text when there is no application or the model is not in the catalogue, so
// callers can join the name without testing for either case.
CString NombreAccesorio(const CString& modelo) {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CModeloCatalogo* encontrado = aplicacion ? aplicacion->m_baseAccesorios.BuscarModelo(modelo) : nullptr;
  return encontrado ? encontrado->DameNombre() : CString();
}

// The riser's pipe price code holds the 5.8 m bar's code, then "/" and the 4 m bar's code.
void ElegirBarra(const CString& codigos, bool barrasLargas, double longitud, CString& codigo, double& barra) {
  // A text without a slash is taken whole as the long bar's code. "A/B" gives A for 5.8 m and B
  // for 4 m; "A" gives A and no short code.
  const int separador = codigos.Find('/');
  const CString larga = separador < 0 ? codigos : codigos.Left(separador);
  const CString corta = separador < 0 ? CString() : codigos.Mid(separador + 1);
  // The setting asks for long bars except on a riser of exactly 4 m, and a 5 m riser takes the
  // long bar even without the setting. With the setting on, 4.0 gives the short bar and 3.0 the
  // long one; with it off, 3.0 gives the short one and 5.0 the long one.
  const bool preferirLarga = (barrasLargas && !Iguales(longitud, kBarraCorta)) || Iguales(longitud, kBarraEntera);
  const CString& primera = preferirLarga ? larga : corta;
  const CString& segunda = preferirLarga ? corta : larga;
  if (!primera.IsEmpty()) {
    codigo = primera;
    barra = preferirLarga ? kBarraLarga : kBarraCorta;
  } else if (!segunda.IsEmpty()) {
    // The preferred bar has no code, so the other one is taken together with its own length. Code
    // and length must stay a pair, because the caller divides by this length to get the quantity
    // priced under that code.
    codigo = segunda;
    barra = preferirLarga ? kBarraCorta : kBarraLarga;
  } else {
    // With no code at all a length is still set, since the caller uses it as a divisor. It follows
    // the project setting alone.
    codigo.Empty();
    barra = barrasLargas ? kBarraLarga : kBarraCorta;
  }
}

}  // namespace

// Joins the catalogue names with "+", the valve between the two fittings. With fittings T and C
// and valve V, disposition 0 gives "T+V+C" and any other value "C+V+T". On a drop line the second
// fitting is left out.
CString CElmMontante::DameDesignacion() const {
  const CString principal = NombreAccesorio(DameModeloAccesorio());
  CString segundo;
  if (m_pAccesorio2 && !EsBajante()) segundo = NombreAccesorio(ModeloAccesorioProyecto(m_pAccesorio2->DameTipoAccesorio()));
  CString valvula;
  if (!m_strModeloValvula.IsEmpty()) {
    const CContextoAplicacion* aplicacion = DameAplicacion();
    const CModeloCatalogo* modelo = aplicacion ? aplicacion->m_baseValvulas.BuscarModelo(m_strModeloValvula) : nullptr;
    if (modelo) valvula = modelo->DameNombre();
  }
  const CString& primero = m_nDisposicion == 0 ? principal : segundo;
  const CString& ultimo = m_nDisposicion == 0 ? segundo : principal;
  CString texto;
  // The joined texts are temporaries that last until this call ends, so their pointers are valid
  // only inside it. Keeping those pointers in variables first would leave them dangling.
  texto.Format("%s%s%s", primero.GetString(), valvula.IsEmpty() ? "" : ("+" + valvula).GetString(),
               ultimo.IsEmpty() ? "" : ("+" + ultimo).GetString());
  return texto;
}

// Here the valve's size goes last instead of between the fittings. With a main fitting of 63, a
// second one of 40 and a valve of 50, disposition 1 gives "40/63/50" and disposition 0 gives
// "63/40/50".
CString CElmMontante::DameTamanos() const {
  const bool segundoPrimero = m_nDisposicion == 1 && m_pAccesorio2;
  CString texto = segundoPrimero ? m_pAccesorio2->DameReferencia() : m_strTamanoAccesorio;
  if (m_pAccesorio2) texto += "/" + (segundoPrimero ? m_strTamanoAccesorio : m_pAccesorio2->DameReferencia());
  if (!m_strTamanoValvula.IsEmpty()) texto += "/" + m_strTamanoValvula;
  return texto;
}

// Until the project has been calculated, or when there is no project, the text holds just the name
// and the incidents.
CString CElmMontante::DameTextoResultados() const {
  CString texto = m_strNombre;
  const CProntuario* proyecto = DameProyecto();
  if (proyecto && proyecto->m_bCalculado) {
    // A riser without vertical length has no pipe of its own to describe, so its pipe model, size,
    // length and velocity are left out.
    const bool conTramo = !Iguales(DameLongitudVertical(), 0);
    texto += "\r\n" + DameNombreTipoRed();
    texto += "\r\n" + CargarCadena(IDS_MONTANTE_MODELO_ACCESORIO) + DameDesignacion();
    texto += "\r\n" + CargarCadena(IDS_MONTANTE_TAMANO_ACCESORIO) + DameTamanos();
    if (conTramo) {
      texto += "\r\n" + CargarCadena(IDS_MONTANTE_MODELO_TUBERIA) + DameNombreModelo();
      texto += "\r\n" + CargarCadena(IDS_MONTANTE_TAMANO_TUBERIA) + m_strReferencia;
      texto += Linea(IDS_MONTANTE_LONGITUD, TextoMagnitud(DameLongitudVertical(), kVarLongitud));
    }
    texto += Linea(IDS_MONTANTE_CAUDAL, TextoMagnitud(m_dCaudal, kVarCaudal));
    if (conTramo) texto += Linea(IDS_MONTANTE_VELOCIDAD, TextoMagnitud(m_dVelocidad, kVarVelocidad));
    // The pressure shown is what remains after the accumulated loss. The drop-line listing and the
    // label subtract in the same way, so the three must change together.
    texto += Linea(IDS_MONTANTE_PRESION, TextoMagnitud(m_dPresion - m_dPerdidaAcumulada, kVarPresion));
    texto += Linea(IDS_MONTANTE_PERDIDA, TextoMagnitud(m_dPerdida * kMilesimas, kVarPerdidas));
    if (EsBajante()) texto += "\r\n" + CargarCadena(IDS_MONTANTE_CONFIGURACION) + m_strConfiguracion;
  }
  // AnadirTextoIncidencias is not a const method, hence the cast. It holds as long as the riser
  // itself was not declared const.
  const_cast<CElmMontante*>(this)->AnadirTextoIncidencias(texto);
  return texto;
}

BOOL CElmMontante::EscribirListadoConducto(int* contador) {
  // The order of the texts is the order of the document's values, so a new column cannot be
  // slipped in between without moving the rest. Losses are scaled here: 0.025 bar is written as
  // 25.
  const CString valores[9] = {m_strNombre,
                              m_strReferencia,
                              SinUnidad(m_dDi, kVarDimensiones),
                              SinUnidad(DameLongitudTotal(), kVarLongitud),
                              SinUnidad(m_dCaudal, kVarCaudal),
                              nuConvertFltToIntlStr(DameFraccionTomas(), 2, 2),
                              SinUnidad(m_dVelocidad, kVarVelocidad),
                              SinUnidad(m_dPerdida * kMilesimas, kVarPerdidas),
                              SinUnidad(m_dPerdidaAcumulada * kMilesimas, kVarPerdidas)};
  return EscribirFilaListado(kValorListadoConducto, valores, 2, contador);
}

BOOL CElmMontante::EscribirListadoBajante(int* contador) {
  // A riser that is not a drop line counts as success, writes nothing and leaves the counter
  // alone, so a caller can pass every riser through here.
  if (!EsBajante()) return TRUE;
  const CString valores[9] = {m_strNombre,
                              DameDesignacion(),
                              m_strTamanoAccesorio,
                              SinUnidad(DameLongitudTotal(), kVarLongitud),
                              m_strReferencia,
                              m_strConfiguracion,
                              SinUnidad(m_dCaudalConsumo, kVarCaudal),
                              SinUnidad(m_dPresionMinima, kVarPresion),
                              SinUnidad(m_dPresion - m_dPerdidaAcumulada, kVarPresion)};
  COstrelaDoc& documentos = DameControlDocumentos();
  // The position in the array is the offset from 1300: the name goes to 1300, the designation to
  // 1301 and the remaining pressure to 1308.
  for (int i = 0; i < 9; ++i) documentos.SetString(kValorListadoBajante + i, valores[i]);
  if (contador) ++*contador;
  return TRUE;
}

BOOL CElmMontante::DameLineasPresupuesto(int) {
  // Being kept out of the budget is not an error. Below, the first item that cannot be added ends
  // the method with FALSE, after earlier items have already been handed over.
  if (!m_bPresupuestar) return TRUE;
  // The riser's own price codes go only with a priced pipe; its added parts test their own.
  const bool conCodigos = !m_strDescripcion.IsEmpty();
  const auto codigo = [conCodigos](const CString& texto) { return conCodigos ? texto : CString(); };
  // The level change is signed; its size alone decides whether there is a pipe to price and which
  // bar suits it.
  const double desnivel = std::fabs(m_dDesnivel);
  if (desnivel > kTolerancia) {
    const CProntuario* proyecto = DameProyecto();
    CString codigoBarra;
    double barra = kBarraLarga;
    ElegirBarra(m_strDescripcion, proyecto && proyecto->m_nTipoLongTub != 0, desnivel, codigoBarra, barra);
    CString descripcion;
    descripcion.Format(CargarCadena(IDS_PRESUPUESTO_CONDUCTO),
                       (m_bSerieForzada ? m_strModelo : DameSerie()).GetString(), m_strReferencia.GetString());
    if (!codigoBarra.IsEmpty()) descripcion += "~" + codigoBarra;
    // The quantity is a number of bars, not rounded: 2.9 m in total on the 5.8 m bar gives 0.5.
    // ElegirBarra has set the divisor to 5.8 or 4.0, so it cannot be zero.
    if (!FIEBDC_NuevoElemento(descripcion, "TUBERIA", kUnidadMetros, DameLongitudTotal() / barra)) return FALSE;
  }
  if (!FIEBDC_NuevoElemento(
          TextoPresupuestoAccesorio(m_nTipoAccesorio, kMarca, m_strTamanoAccesorio, codigo(m_strCodigoAccesorio)),
          "ACCESORIO", kUnidadPiezas, 1.0))
    return FALSE;
  // The valve's code must exist for the item to be added at all, even when the riser's pipe has no
  // price and the code is then left off the text.
  if ((m_nTipoMontante == 9 || m_nTipoMontante == 10) && !m_strCodigoValvula.IsEmpty()) {
    CString descripcion;
    descripcion.Format(CargarCadena(IDS_PRESUPUESTO_VALVULA_CORTE), kMarca, m_strTamanoValvula.GetString());
    if (conCodigos) descripcion += "~" + m_strCodigoValvula;
    if (!FIEBDC_NuevoElemento(descripcion, "VALVULA_CORTE", kUnidadPiezas, 1.0)) return FALSE;
  }
  if (m_pAccesorio2 &&
      !FIEBDC_NuevoElemento(TextoPresupuestoAccesorio(m_pAccesorio2->DameTipoAccesorio(), kMarca,
                                                      m_pAccesorio2->DameReferencia(),
                                                      codigo(m_pAccesorio2->DameDescripcion())),
                            "ACCESORIO", kUnidadPiezas, 1.0))
    return FALSE;
  // Auxiliary parts other than fittings and shut-off valves are passed over. The EsAccesorio test
  // must precede the static cast, which checks nothing itself. An auxiliary valve is described
  // with the riser's pipe reference as its size.
  for (const CElemento* auxiliar : m_arrAuxiliares) {
    CString descripcion;
    if (auxiliar->EsAccesorio()) {
      descripcion = static_cast<const CElmAccesorio*>(auxiliar)->DescripcionPresupuesto();
    } else if (auxiliar->EsValvulaCorte()) {
      descripcion.Format(CargarCadena(IDS_PRESUPUESTO_VALVULA_CORTE), auxiliar->DameModelo().GetString(),
                         m_strReferencia.GetString());
      if (!auxiliar->DameDescripcion().IsEmpty()) descripcion += "~" + auxiliar->DameDescripcion();
    } else {
      continue;
    }
    if (!FIEBDC_NuevoElemento(descripcion, auxiliar->EsAccesorio() ? "ACCESORIO" : "VALVULA_CORTE", kUnidadPiezas,
                              1.0))
      return FALSE;
  }
  return TRUE;
}

// The label is a chain of texts: the name is placed at the anchor and each later line hangs from
// the last one created. A null height becomes 0.
BOOL CElmMontante::Rotular(double* altura) {
  if (!m_bRotular) return TRUE;
  const double h = altura ? *altura : 0;
  double rotacion = 0;
  DameRotacionGrados(&rotacion);
  const auto cuadrante = std::count_if(std::begin(kInicioCuadrantes), std::end(kInicioCuadrantes),
                                       [rotacion](double inicio) { return rotacion >= inicio; });
  int modo = m_nPosicionRotulo;
  if (modo == 0) modo = EsBajante() ? kPosicionBajante[cuadrante] : kPosicionCambioNivel[cuadrante];
  double x = 0, y = 0;
  const PosicionRotulo& rotulo = AnclarRotulo(*this, modo, h, x, y);
  DWORD ultimo = AnadirRotulo(*this, sgTexto(x, y, rotulo.alineacion, m_strNombre, h, 0.0));
  // Each further line sits below the one before; only the name, flow and pressure are turned to read.
  const auto siguiente = [&](const CString& texto, bool leer) {
    // Without the name there is nothing to hang from, so the other lines are skipped. If a later
    // line fails, the last one created stays the anchor and the next line takes the free place.
    if (!ultimo) return;
    const DWORD id = sgTexto(ultimo, texto, h, rotulo.adjunto);
    if (!id) return;
    if (leer) sgEnsureTextReading(id);
    m_arrRotulos.Add(id);
    ultimo = id;
  };
  siguiente(DameTamanos(), false);
  if (DameLongitudVertical() > kTolerancia) siguiente(TextoMagnitud(m_dDesnivel, kVarLongitud), false);
  const CProntuario* proyecto = DameProyecto();
  if (proyecto && (proyecto->m_nFlags & kFlagRotulacionCompleta)) {
    siguiente(TextoMagnitud(m_dCaudal, kVarCaudal), true);
    siguiente("Pt " + TextoMagnitud(m_dPresion - m_dPerdidaAcumulada, kVarPresion), true);
    siguiente(m_strReferencia, false);
  }
  ColorearRotulos();
  return TRUE;
}

HTREEITEM CElmMontante::InsertarEnArbol(CTreeCtrl& arbol, HTREEITEM padre) {
  CString texto;
  // The level change keeps its sign here, unlike in the budget.
  texto.Format("MONTANTE: %s (%sm)", m_strNombre.GetString(), nuConvertFltToIntlStr(m_dDesnivel, 2, 2).GetString());
  return InsertarEnArbolComo(arbol, padre, texto);
}

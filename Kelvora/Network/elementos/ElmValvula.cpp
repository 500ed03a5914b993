/*
 * Sizes a shut-off or regulating valve from the diameters of its two connections and turns the
 * result into texts, label, budget items and a 3D block. The catalogue type of the model in force
 * chooses between a threaded and a wafer path, and a type that fits neither is refused. Both paths
 * store the reference, price code and diameters and put adapters or flanges in m_arrAuxiliares,
 * which the budget reads afterwards, so sizing has to come first. A failure reported through
 * FalloDimensionado also takes the valve out of the budget. Series and model are the user's own
 * only in manual mode; otherwise they are looked up on each request.
 */
#include "Kelvora/Network/elementos/ElmValvula.h"

#include <algorithm>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/catalogues/ModelosFijos.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/Ramal.h"
#include "Kelvora/Network/ReglaRotulo.h"
#include "Kelvora/Network/controles/OstrelaBIM.h"
#include "Kelvora/Network/elementos/DialogosElementos.h"
#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/Numeracion.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "OstrelaItem/OstrelaItem.h"
#include "OstrelaNum/OstrelaNum.h"

// The schema stays at 0 because Serialize keeps its own version number. Raising it here would make
// MFC reject archives already stored with 0.
IMPLEMENT_SERIAL(CElmValvula, CElemento, 0)

namespace {

// Raise this when the record gains a field, and read that field only from the new version on, as
// is done with the mounted flag.
constexpr SHORT kVersionValvula = 2;
constexpr SHORT kVersionMontada = 2;  // the first record with the mounted flag
constexpr double kDiametroInicial = 18.0;
constexpr const char* kSerieCorte = "Dravenics";
constexpr const char* kSerieReguladora = "Others";
constexpr const char* kSimboloCorte = "KVRF_VALVULA_CORTE";
constexpr const char* kSimboloReguladora = "KVRF_VALVULA_REGULADORA_PRESION";
constexpr const char* kBloqueWaffer = "KVRF_VALVULA_WAFFER";
constexpr int kTipoAdaptador = 10;
constexpr int kTipoBrida = 11, kTipoBridaGrande1 = 52, kTipoBridaGrande2 = 53;
constexpr double kDiametroBridaGrande = 200;  // mm: flanges from this connection on are of kinds 52/53
constexpr double kDiametroMinimoWaffer = 90;  // mm
constexpr double kMilimetros = 1000.0;
constexpr double kDiametroSinConducto = 0.02;  // m
constexpr double kDiametroBloqueWaffer = 110;  // mm: the wafer block's own size
constexpr double kDiametroRoscaMaximo = 80, kLargoReguladora = 125;  // mm
constexpr unsigned short kUnidadPiezas = 14;

// The tree picture of each catalogue valve type, 0 to 17.
constexpr int kImagenesTipo[] = {62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 82, 83, 84, 85, 71, 71};

// A type of -1, which means the model was not found, passes neither this test nor the next, so
// such a valve is not sized.
bool EsRoscada(int tipo) { return tipo == 0 || tipo == 2 || tipo == 11; }
bool EsWaffer(int tipo) { return tipo == 9 || tipo == 16 || tipo == 17; }

}  // namespace

void CElmValvula::Serialize(CArchive& ar) {
  CElemento::Serialize(ar);
  SHORT version = kVersionValvula;
  // Without a usable header the method stops here, and the valve's own fields keep the values they
  // had.
  if (!uc::SerializeVersionHeader(ar, kVersionValvula, version)) return;
  if (ar.IsStoring()) {
    ar << m_nTipoValvula << m_dPresionRegulacion << m_bModeloManual << m_bMontada;
  } else {
    // The reading order must match the writing order above, since the archive holds no field
    // names.
    ar >> m_nTipoValvula >> m_dPresionRegulacion >> m_bModeloManual;
    // Cleared before the version test so that a version 1 record, which has no flag, loads as not
    // mounted whatever the object held before.
    m_bMontada = 0;
    if (version >= kVersionMontada) ar >> m_bMontada;
  }
  AplicarTextoModelo();
}

BOOL CElmValvula::Inicializar() {
  m_nTipoValvula = kValvulaCorte;
  m_dPresionRegulacion = 0;
  m_bModeloManual = 0;
  m_bMontada = 0;
  m_nTipo = kTipoValvula;
  // Runs after the fields are set because it derives the starting pressure from the regulation
  // pressure.
  return ReiniciarResultados();
}

// Looks up the model in force, manual or default. The -1 for "no application or no such model"
// cannot clash with a real type, as those start at 0.
int CElmValvula::DameTipoCatalogo() const {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CBaseValvulaModelo* modelo = aplicacion ? aplicacion->m_baseValvulas.BuscarModelo(DameModeloValvula()) : nullptr;
  return modelo ? modelo->DameTipo() : -1;
}

BOOL CElmValvula::DameTiposCatalogo(int& primero, int&) const {
  const int tipo = DameTipoCatalogo();
  if (tipo < 0) return FALSE;
  // The bound protects the picture table. A type above 17 still returns TRUE but leaves primero as
  // the caller set it, so the caller must give it a starting value.
  if (tipo < int(std::size(kImagenesTipo))) primero = kImagenesTipo[tipo];
  return TRUE;
}

void CElmValvula::Copiar(const CElemento& otro) {
  if (&otro == this) return;
  CElemento::Copiar(otro);
  // An element of another class passes on just its common part, copied above. A new field of the
  // valve has to be added here as well as in Serialize.
  const auto* valvula = dynamic_cast<const CElmValvula*>(&otro);
  if (!valvula) return;
  m_nTipoValvula = valvula->m_nTipoValvula;
  m_dPresionRegulacion = valvula->m_dPresionRegulacion;
  m_bModeloManual = valvula->m_bModeloManual;
  m_bMontada = valvula->m_bMontada;
}

void CElmValvula::DameDatosDialogo(CDatosValvula& datos) const {
  CopiarNombreRotulo(*this, datos);
  datos.presionRegulacion = m_dPresionRegulacion;
  datos.modeloManual = m_bModeloManual;
  // Series and model come from the getters, not the fields, so in automatic mode the dialog shows
  // the defaults that are really in use.
  datos.serie = DameSerie();
  datos.modelo = DameModeloValvula();
  datos.referencia = m_strReferencia;
  datos.montada = m_bMontada;
}

void CElmValvula::TomarDatosDialogo(const CDatosValvula& datos) {
  TomarNombreRotulo(*this, datos);
  m_bMontada = datos.montada;
  m_dPresionRegulacion = datos.presionRegulacion;
  m_bModeloManual = datos.modeloManual;
  // The manual flag must already be taken over, as these three lines depend on it. In automatic
  // mode the fields are emptied, so defaults that the dialog merely displayed are not stored as
  // the user's choice.
  m_strSerie = m_bModeloManual ? datos.serie : CString();
  m_strModelo = m_bModeloManual ? datos.modelo : CString();
  m_strReferencia = m_bModeloManual ? datos.referencia : CString();
}

BOOL CElmValvula::Editar(CWnd* padre, int*) {
  CDatosValvula datos;
  DameDatosDialogo(datos);
  // The dialog works on a copy, so when it is not accepted the valve is left untouched.
  if (!AbrirDialogo(DameDialogosElementos().valvula, padre, datos)) return FALSE;
  TomarDatosDialogo(datos);
  return TRUE;
}

BOOL CElmValvula::ReiniciarResultados() {
  // The common reset goes first so that it cannot overwrite the valve's own starting values below.
  CElemento::ReiniciarResultados();
  m_dPresion = DamePresionRegulacion();
  m_dDiametro1 = m_dDiametro2 = kDiametroInicial;
  // The reference counts as a sizing result, so it is cleared in manual mode too and written again
  // by the next sizing.
  m_strReferencia.Empty();
  return TRUE;
}

// Only a regulating valve starts a branch; for other valves there is nothing to create, and that
// is success.
BOOL CElmValvula::CrearRamal(CStringArray*) { return EsValvulaReguladora() ? CRamal::Crear(*this) : TRUE; }

// The two kinds count separately, each with its own prefix, so their numbers can run in parallel.
// A valve of neither kind gets no number and returns FALSE.
BOOL CElmValvula::Numerar(int* contadores) {
  if (EsValvulaReguladora()) return NumerarCon(*this, contadores, kContadorValvulasReguladoras, "VRG");
  if (EsValvulaCorte()) return NumerarCon(*this, contadores, kContadorValvulasCorte, "VCT");
  return FALSE;
}

CString CElmValvula::DameSerie() const {
  if (m_bModeloManual) return m_strSerie;
  return EsValvulaReguladora() ? kSerieReguladora : kSerieCorte;
}

// The catalogue lookups in these methods ask for the model here, so they agree on which one is in
// force. A manual model is returned as typed, even if the catalogue lacks it; the lookups then
// find nothing.
CString CElmValvula::DameModeloValvula() const {
  if (m_bModeloManual) return m_strModelo;
  const CContextoAplicacion* aplicacion = DameAplicacion();
  return aplicacion ? aplicacion->m_baseValvulas.DameModeloPorDefecto(EsValvulaReguladora()) : CString();
}

CString CElmValvula::DameDescripcionModelo() const {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CBaseValvulaModelo* modelo = aplicacion ? aplicacion->m_baseValvulas.BuscarModelo(DameModeloValvula()) : nullptr;
  return modelo ? modelo->DameNombre() : CString();
}

// Valve sizes are matched on their second diameter.
BOOL CElmValvula::DamePresionMaximaCatalogo(double& presion) const {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  // Searches with the current first diameter, so the answer belongs to the last sizing; after a
  // reset it would search for 18. On FALSE the caller's presion is unchanged.
  const CDiametroFigura* tamano =
      aplicacion ? aplicacion->m_baseValvulas.DameDiametroPorDimension(DameModeloValvula(), m_dDiametro1, FALSE) : nullptr;
  if (!tamano) return FALSE;
  presion = tamano->DamePresionMaxima();
  return TRUE;
}

BOOL CElmValvula::DimensionarValvula(CStringArray* lista) {
  const int tipo = DameTipoCatalogo();
  if (EsRoscada(tipo)) return DimensionarRoscada(lista);
  if (EsWaffer(tipo)) return DimensionarBridada(lista);
  // Refused without an incident: the caller has just the FALSE to go by.
  return FALSE;
}

// Returns TRUE although sizing failed: the problem has been recorded and the valve withdrawn from
// the budget, so callers can end with this result as a case dealt with.
BOOL CElmValvula::FalloDimensionado(CStringArray* lista, UINT texto) {
  AnadirIncidencia(lista, TextoConNombre(texto), m_idEntidad, kIncidenciaError);
  m_bPresupuestar = 0;
  return TRUE;
}

void CElmValvula::AdaptarA(double diametro, CStringArray* lista) {
  // Adapters only lead from a larger valve down to a smaller connection. A valve of 40 on a
  // connection of 32 gets them; on one of 40, or within the tolerance, it gets none.
  if (m_dDiametro1 > diametro + kTolerancia) AnadirAdaptadores(diametro, m_dDiametro1, lista, CString(), kTipoAdaptador);
}

BOOL CElmValvula::DimensionarRoscada(CStringArray* lista) {
  double diametros[2] = {0, 0};
  if (!DameDiametrosDosConexiones(lista, IDS_ERROR_VALVULA_CONEXIONES, IDS_ERROR_VALVULA_SIN_DIMENSIONES, TRUE, diametros))
    return FALSE;
  // Sorting the two makes the result independent of which end is which. The valve is chosen for
  // the larger one and adapters make up the difference to the smaller.
  const double mayor = std::max(diametros[0], diametros[1]), menor = std::min(diametros[0], diametros[1]);
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return FalloDimensionado(lista, IDS_ERROR_SIN_TAMANO_VALVULA);
  const auto asignar = [this](const CDiametroFigura& tamano) {
    m_strReferencia = tamano.DameReferencia();
    m_strDescripcion = tamano.DameCodigoPrecio();
    m_dDiametro1 = tamano.DameDint1();
    m_dDiametro2 = tamano.DameDint2();
  };
  const auto fija = std::find_if(kValvulasFijas.begin(), kValvulasFijas.end(),
                                 [mayor](const ValvulaFija& v) { return Iguales(v.diametro, mayor); });
  if (fija != kValvulasFijas.end()) {
    // Main lines of 75 and 90 take a valve and connection pieces named by the catalogue setting.
    const CProntuario* proyecto = DameProyecto();
    // Without a project the first catalogue column is used. The index must be valid for both
    // reference lists of the fixed valve, since it is applied to them directly.
    const int catalogo = proyecto ? proyecto->DameIndiceRosca() : 0;
    if (const CDiametroFigura* tamano = aplicacion->m_baseValvulas.BuscarDiametro(fija->modelo, fija->referencia[catalogo])) {
      asignar(*tamano);
      // The same connection piece is added twice. The valve's diameters then become those of the
      // piece, so the adapters further down are measured from the piece and not from the valve
      // body.
      for (int pieza = 0; pieza < 2; ++pieza) {
        const CDiametroFigura* conexion =
            aplicacion->m_baseAccesorios.BuscarDiametro(fija->conexion, fija->referenciaConexion[catalogo]);
        if (!conexion) continue;
        AnadirAccesorioAuxiliar(m_arrAuxiliares.Cambia(), kTipoAdaptador, *conexion);
        m_dDiametro1 = conexion->DameDint1();
        m_dDiametro2 = conexion->DameDint2();
      }
    }
  } else {
    const CDiametroFigura* tamano = aplicacion->m_baseValvulas.DameDiametroPorDimension(DameModeloValvula(), mayor, FALSE);
    if (!tamano) return FalloDimensionado(lista, IDS_ERROR_SIN_TAMANO_VALVULA);
    asignar(*tamano);
  }
  // Both connections are checked against the same first diameter. With 40 and 32 and a valve of
  // 40, the first call adds nothing and the second adapts 40 to 32. Two equal connections smaller
  // than the valve are each adapted, so neither call can be dropped.
  AdaptarA(mayor, lista);
  AdaptarA(menor, lista);
  return TRUE;
}

BOOL CElmValvula::DimensionarBridada(CStringArray* lista) {
  double diametros[2] = {0, 0};
  if (!DameDiametrosDosConexiones(lista, IDS_ERROR_VALVULA_CONEXIONES, IDS_ERROR_VALVULA_SIN_DIMENSIONES, TRUE, diametros))
    return FALSE;
  const double mayor = std::max(diametros[0], diametros[1]), menor = std::min(diametros[0], diametros[1]);
  // A connection of exactly 90 passes thanks to the tolerance. The incident is built here because
  // its text also carries the minimum, which FalloDimensionado has no way to pass; the effect on
  // the budget is the same.
  if (mayor < kDiametroMinimoWaffer - kTolerancia) {
    CString texto;
    texto.Format(CargarCadena(IDS_ERROR_WAFFER_DN), m_strNombre.GetString(),
                 nuConvertFltToIntlStr(kDiametroMinimoWaffer, 0, 2).GetString());
    AnadirIncidencia(lista, texto, m_idEntidad, kIncidenciaError);
    m_bPresupuestar = 0;
    return TRUE;
  }
  // This path adds flanges but no adapters, so it cannot join two different diameters.
  if (!Iguales(menor, mayor)) return FalloDimensionado(lista, IDS_ERROR_WAFFER_DIAMETROS);
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CDiametroFigura* tamano =
      aplicacion ? aplicacion->m_baseValvulas.DameDiametroPorDimension(DameModeloValvula(), mayor, FALSE) : nullptr;
  if (!tamano) return FalloDimensionado(lista, IDS_ERROR_SIN_TAMANO_VALVULA);
  m_strReferencia = tamano->DameReferencia();
  m_strDescripcion = tamano->DameCodigoPrecio();
  m_dDiametro1 = tamano->DameDint1();
  m_dDiametro2 = tamano->DameDint2();
  // Flanges are matched to the valve's own first diameter, so it must be assigned before this
  // call. A mounted valve gets one flange, any other gets two.
  CrearBridas(m_dDiametro1, !m_bMontada, lista);
  return TRUE;
}

void CElmValvula::CrearBridas(double diametro, BOOL segunda, CStringArray* lista) {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const bool grande = diametro >= kDiametroBridaGrande - kTolerancia;
  for (int i = 0; i < (segunda ? 2 : 1); ++i) {
    // Below 200 both flanges are of kind 11. From 200 on the first is 52 and the second 53, so a
    // mounted valve of 200 gets just the 52.
    const int tipo = !grande ? kTipoBrida : i == 0 ? kTipoBridaGrande1 : kTipoBridaGrande2;
    const CDiametroFigura* tamano =
        aplicacion ? aplicacion->m_baseAccesorios.DameDiametroPorDimension(ModeloAccesorioProyecto(tipo), diametro, TRUE)
                   : nullptr;
    if (tamano) AnadirAccesorioAuxiliar(m_arrAuxiliares.Cambia(), tipo, *tamano);
    else FalloDimensionado(lista, IDS_ERROR_SIN_BRIDA);
  }
}

CString CElmValvula::DameTextoResultados() const {
  CString texto = m_strNombre;
  const CProntuario* proyecto = DameProyecto();
  if (proyecto && proyecto->m_bCalculado) {
    CString linea;
    texto += "\r\n" + DameNombreTipoRed();
    texto += "\r\n" + CargarCadena(IDS_VALVULA_MODELO) + DameDescripcionModelo();
    texto += "\r\n" + CargarCadena(IDS_VALVULA_TAMANO) + m_strReferencia;
    linea.Format(CargarCadena(IDS_VALVULA_CAUDAL), TextoMagnitud(m_dCaudal, kVarCaudal).GetString());
    texto += "\r\n" + linea;
    // A regulating valve shows the pressure it is set to, a shut-off valve what remains after the
    // accumulated loss. Format replaces the flow line already appended from the same variable.
    if (EsValvulaReguladora())
      linea.Format(CargarCadena(IDS_VALVULA_PRESION_REGULACION), TextoMagnitud(m_dPresionRegulacion, kVarPresion).GetString());
    else
      linea.Format(CargarCadena(IDS_VALVULA_PRESION_SALIDA),
                   TextoMagnitud(m_dPresion - m_dPerdidaAcumulada, kVarPresion).GetString());
    texto += "\r\n" + linea;
  }
  const_cast<CElmValvula*>(this)->AnadirTextoIncidencias(texto);
  return texto;
}

BOOL CElmValvula::Rotular(double* altura) { return RotularPorCuadrante(kRotuloAccesorio, m_strReferencia, altura); }

BOOL CElmValvula::DameLineasPresupuesto(int) {
  // Covers a valve withdrawn by a failed sizing, which is skipped without counting as an error.
  if (!m_bPresupuestar) return TRUE;
  CString descripcion;
  // The regulating valve is described by its set pressure and the shut-off valve by its size, so
  // two regulators with equal settings read alike whatever their diameter.
  if (EsValvulaReguladora())
    descripcion.Format(CargarCadena(IDS_PRESUPUESTO_VALVULA_REGULADORA), kSerieReguladora,
                       TextoMagnitud(m_dPresionRegulacion, kVarPresion).GetString());
  else
    descripcion.Format(CargarCadena(IDS_PRESUPUESTO_VALVULA_CORTE), kSerieCorte, m_strReferencia.GetString());
  // The price code was stored in the description by the sizing; with none, the text goes without
  // the "~" part.
  if (!m_strDescripcion.IsEmpty()) descripcion += "~" + m_strDescripcion;
  if (!FIEBDC_NuevoElemento(descripcion, EsValvulaReguladora() ? "VALVULA_REG" : "VALVULA_CORTE", kUnidadPiezas, 1.0))
    return FALSE;
  for (const CElemento* auxiliar : m_arrAuxiliares) {
    if (!auxiliar->EsAccesorio()) continue;
    const auto* accesorio = static_cast<const CElmAccesorio*>(auxiliar);
    // The large flanges keep their kinds for their models but are priced as connection flanges:
    // the budget texts of kinds 52 and 53 are another's or none.
    const int tipo = accesorio->DameTipoAccesorio() == kTipoBridaGrande1 || accesorio->DameTipoAccesorio() == kTipoBridaGrande2
                         ? kTipoBrida
                         : accesorio->DameTipoAccesorio();
    const CString texto = TextoPresupuestoAccesorio(tipo, accesorio->DameSerieTexto(), accesorio->DameReferencia(),
                                                    accesorio->DameDescripcion());
    if (!FIEBDC_NuevoElemento(texto, "ACCESORIO", kUnidadPiezas, 1.0)) return FALSE;
  }
  return TRUE;
}

BOOL CElmValvula::Construir3D(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) {
  const CString simbolo = DameNombreSimbolo();
  const CElemento* conducto = DameConductoAnterior();
  // The pipe's diameter is held in millimetres and converted to metres. If the element before is
  // missing or is not a pipe, 0.02 m stands in.
  const double tubo = conducto && conducto->EsConducto() ? conducto->DameDiametroExterior() / kMilimetros : kDiametroSinConducto;
  // Taking the larger of the two keeps the block from being drawn thinner than the pipe that
  // reaches it.
  const double exterior = std::max(m_dDiametro1 / kMilimetros, tubo);
  const int tipo = DameTipoCatalogo();
  const bool corte = simbolo == kSimboloCorte, reguladora = simbolo == kSimboloReguladora;
  // Leaving with TRUE means nothing to draw: another symbol, or a shut-off valve whose catalogue
  // type is neither threaded nor wafer. A regulating valve is drawn whatever its type.
  if (!reguladora && !(corte && (EsRoscada(tipo) || EsWaffer(tipo)))) return TRUE;
  const bool waffer = corte && EsWaffer(tipo);
  const LONG id = InsertarBloqueEnSimbolo(control, waffer ? CString(kBloqueWaffer) : simbolo, cota, mapa);
  if (!id) return FALSE;
  if (waffer) {
    // Scaled about its insertion point.
    double insercion[3] = {0, 0, cota ? *cota : 0};
    sgDamePunto(m_idEntidad, 0, &insercion[0], &insercion[1]);
    // Metres go back to millimetres before dividing by the block's size: 0.11 m gives a factor of
    // 1 and 0.22 m gives 2, the same on the three axes.
    const double factor = exterior * kMilimetros / kDiametroBloqueWaffer;
    double matriz[16] = {}, factores[3] = {factor, factor, factor};
    control.SetScaleMatrix(matriz, insercion, factores);
    control.TransformEntity(id, matriz);
  } else if (corte) {
    // This block takes its diameter in metres, while the regulating valve's block below takes
    // millimetres. In both, the parameters are set first and then computed, so that the geometry
    // follows the new values.
    control.SetEntityParamValue(id, "DTUB", exterior);
    control.ComputeEntityParams(id);
  } else {
    control.SetEntityParamValue(id, "DimDT", exterior * kMilimetros);
    // Twice the pipe diameter, but at most 80: 32 mm gives 64, and 50 mm gives 80 instead of 100.
    control.SetEntityParamValue(id, "DimDR", std::min(2 * exterior * kMilimetros, kDiametroRoscaMaximo));
    control.SetEntityParamValue(id, "DimL", kLargoReguladora);
    control.ComputeEntityParams(id);
  }
  return TRUE;
}

#include "Kelvora/Network/elementos/ElmMontante.h"

#include <cmath>
#include <iterator>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/DialogosElementos.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/Numeracion.h"
#include "OstrelaItem/OstrelaItem.h"

IMPLEMENT_SERIAL(CElmMontante, CElemento, 0)

namespace {

constexpr SHORT kVersionMontante = 3;
constexpr SHORT kVersionFijaciones = 2;  // the first record with the fixing data
constexpr SHORT kVersionHorizontal = 3;  // the first record with the horizontal piece
constexpr double kFactorLongitudEquivalente = 1.2;
constexpr const char* kMarca = "Dravenics";

// The riser kinds, by m_nTipoMontante: the family, the symbol shown when no configuration gives one
// (and an older name read as the same kind), the main fitting's kind and whose series it is, the
// catalogue type codes (0: none) and, for the level changes joined by a branch, the branch
// fitting's kind (-1: none; for kinds 1 and 10 not the main fitting's kind).
struct TipoMontante {
  bool bajante;
  bool conTe;  // a level change joined by a saddle clamp or drop fitting
  const char* simbolo;
  const char* simboloAntiguo;
  int tipoAccesorio;
  bool serieMarca;
  int tiposCatalogo[2];
  int tipoRamal;
};
constexpr TipoMontante kTipos[] = {
    {false, false, "KVRF_MONT01", nullptr, 4, false, {7, 8}, 4},
    {false, false, "KVRF_MONT02", nullptr, 5, false, {9, 0}, 4},
    {false, false, "KVRF_MONT03", nullptr, 6, false, {10, 11}, -1},
    {false, false, "KVRF_MONT04", nullptr, 7, false, {12, 0}, -1},
    {false, false, "KVRF_MONT05", nullptr, 6, false, {10, 11}, -1},
    {true, false, "KVRF_BAJA01", "KVRF_MONT06", 12, true, {17, 0}, -1},
    {true, false, "KVRF_BAJA02", "KVRF_MONT07", 13, true, {18, 0}, -1},
    {false, true, "KVRF_MONT006", nullptr, 12, true, {17, 0}, 12},
    {false, true, "KVRF_MONT007", nullptr, 13, true, {18, 0}, 13},
    {false, false, "KVRF_MONT008", nullptr, 12, true, {86, 0}, 12},
    {false, false, "KVRF_MONT009", nullptr, 4, false, {87, 0}, 5},
};

const TipoMontante* FilaDe(int tipo) { return tipo >= 0 && tipo < int(std::size(kTipos)) ? &kTipos[tipo] : nullptr; }

}  // namespace

void CElmMontante::Serialize(CArchive& ar) {
  CElemento::Serialize(ar);
  SHORT version = kVersionMontante;
  if (!uc::SerializeVersionHeader(ar, kVersionMontante, version)) return;
  if (ar.IsStoring()) {
    ar << m_dDesnivel << m_bSerieForzada << m_bTamanoForzado << m_dReservadoA << m_nReservadoB << m_dReservadoC
       << m_nReservadoD << m_nTipoMontante << m_strReservado << m_strModeloAccesorio << m_strTamanoAccesorio
       << m_bDatosConsumo << m_dCaudalConsumo << m_dPresionMinima << m_bConfiguracionPropia << m_strConfiguracion
       << m_bSistemaFijacion << m_bTramoHorizontal << m_dLongitudHorizontal << m_bHorizontalAlInicio;
    m_arrFijaciones.Serialize(ar);
  } else {
    ar >> m_dDesnivel >> m_bSerieForzada >> m_bTamanoForzado >> m_dReservadoA >> m_nReservadoB >> m_dReservadoC >>
        m_nReservadoD >> m_nTipoMontante >> m_strReservado >> m_strModeloAccesorio >> m_strTamanoAccesorio >>
        m_bDatosConsumo >> m_dCaudalConsumo >> m_dPresionMinima >> m_bConfiguracionPropia >> m_strConfiguracion;
    m_bSistemaFijacion = 0;
    m_bTramoHorizontal = 0;
    m_dLongitudHorizontal = 0;
    m_bHorizontalAlInicio = 1;
    m_arrFijaciones.RemoveAll();
    if (version >= kVersionFijaciones) ar >> m_bSistemaFijacion;
    if (version >= kVersionHorizontal) ar >> m_bTramoHorizontal >> m_dLongitudHorizontal >> m_bHorizontalAlInicio;
    if (version >= kVersionFijaciones) m_arrFijaciones.Serialize(ar);
  }
  m_bDatosConsumo = 1;
  AplicarTextoModelo();
}

BOOL CElmMontante::Inicializar() {
  m_dDesnivel = 1.0;
  m_bTramoHorizontal = 0;
  m_dLongitudHorizontal = 0;
  m_dReservadoA = 10.0;
  m_bHorizontalAlInicio = 1;
  m_bSerieForzada = 0;
  m_bTamanoForzado = 0;
  m_nReservadoB = 0;
  m_dReservadoC = 8.0;
  m_nReservadoD = 0;
  m_nTipoMontante = 0;
  m_strReservado.Empty();
  m_strModeloAccesorio.Empty();
  m_strTamanoAccesorio.Empty();
  m_bDatosConsumo = 1;
  m_bConfiguracionPropia = 0;
  m_dCaudalConsumo = 0;
  m_dPresionMinima = 0;
  m_strConfiguracion.Empty();
  m_pAccesorio2.reset();
  m_nTipo = kTipoMontante;
  m_bSistemaFijacion = 0;
  m_arrFijaciones.RemoveAll();
  return ReiniciarResultados();
}

BOOL CElmMontante::EsBajante() const {
  const TipoMontante* fila = FilaDe(m_nTipoMontante);
  return fila && fila->bajante;
}

BOOL CElmMontante::EsCambioNivelConTe() const {
  const TipoMontante* fila = FilaDe(m_nTipoMontante);
  return fila && fila->conTe;
}

int CElmMontante::DameTipoRamal() const {
  const TipoMontante* fila = FilaDe(m_nTipoMontante);
  return fila ? fila->tipoRamal : -1;
}

int CElmMontante::DameTipoPorSimbolo() const {
  const CString simbolo = DameNombreSimbolo();
  for (int tipo = 0; tipo < int(std::size(kTipos)); ++tipo)
    if (simbolo == kTipos[tipo].simbolo || (kTipos[tipo].simboloAntiguo && simbolo == kTipos[tipo].simboloAntiguo))
      return tipo;
  return 0;
}

BOOL CElmMontante::DameTiposCatalogo(int& primero, int& segundo) const {
  const TipoMontante* fila = FilaDe(m_nTipoMontante);
  if (!fila) return FALSE;
  primero = fila->tiposCatalogo[0];
  segundo = fila->tiposCatalogo[1];
  return TRUE;
}

void CElmMontante::Copiar(const CElemento& otro) {
  if (&otro == this) return;
  CElemento::Copiar(otro);
  const auto* montante = dynamic_cast<const CElmMontante*>(&otro);
  if (!montante) return;
  m_dDesnivel = montante->m_dDesnivel;
  m_bTramoHorizontal = montante->m_bTramoHorizontal;
  m_dLongitudHorizontal = montante->m_dLongitudHorizontal;
  m_bHorizontalAlInicio = montante->m_bHorizontalAlInicio;
  m_bSerieForzada = montante->m_bSerieForzada;
  m_bTamanoForzado = montante->m_bTamanoForzado;
  m_dReservadoA = montante->m_dReservadoA;
  m_nReservadoB = montante->m_nReservadoB;
  m_dReservadoC = montante->m_dReservadoC;
  m_nReservadoD = montante->m_nReservadoD;
  m_nTipoMontante = montante->m_nTipoMontante;
  m_strReservado = montante->m_strReservado;
  m_strModeloAccesorio = montante->m_strModeloAccesorio;
  m_strTamanoAccesorio = montante->m_strTamanoAccesorio;
  m_bSistemaFijacion = montante->m_bSistemaFijacion;
  m_arrFijaciones.RemoveAll();
  m_arrFijaciones.Append(montante->m_arrFijaciones);
  m_bDatosConsumo = montante->m_bDatosConsumo;
  m_dCaudalConsumo = montante->m_dCaudalConsumo;
  m_dPresionMinima = montante->m_dPresionMinima;
  m_bConfiguracionPropia = montante->m_bConfiguracionPropia;
  m_strConfiguracion = montante->m_strConfiguracion;
}

BOOL CElmMontante::ReiniciarResultados() {
  CElemento::ReiniciarResultados();
  m_pAccesorio2.reset();
  m_nDisposicion = -1;
  if (EsBajante()) m_nNumeroTomas = 1;
  m_nTipoAccesorio = 0;
  const CProntuario* proyecto = DameProyecto();
  m_dDi = proyecto ? proyecto->m_dDiametroMinPrincipal : 0;
  m_dEspesor = 0;
  m_dDint1Accesorio = m_dDint2Accesorio = m_dDi;
  m_dDiV = m_dDJuni = m_dDmin = m_dDHom = m_dDGrp = 0;
  m_strTamanoAccesorio.Empty();
  m_strTamanoValvula.Empty();
  m_strCodigoAccesorio.Empty();
  m_strCodigoValvula.Empty();
  if (EsBajante()) {
    m_dDi = proyecto ? proyecto->m_dDiametroMinTomas : 0;
    if (m_idEntidad) ActualizarSimbolo();
    m_dDint1Accesorio = m_dDint2Accesorio = m_dDi;
  }
  return TRUE;
}

BOOL CElmMontante::Numerar(int* contadores) {
  return EsBajante() ? NumerarCon(*this, contadores, kContadorBajantes, "BAJ")
                     : NumerarCon(*this, contadores, kContadorCambiosNivel, "CNIV");
}

BOOL CElmMontante::DameConsumoTomas(double& consumo) const {
  if (!EsBajante()) return FALSE;
  consumo = m_dCaudalConsumo;
  return TRUE;
}

BOOL CElmMontante::DameConsumoDatos(double& consumo) const {
  if (!m_bDatosConsumo) return FALSE;
  consumo = m_dCaudalConsumo;
  return TRUE;
}

BOOL CElmMontante::DamePresionRequerida(double& presion) const {
  if (!EsBajante()) return FALSE;
  presion = m_dPresionMinima;
  return TRUE;
}

double CElmMontante::DameLongitudVertical() const { return std::fabs(m_dDesnivel); }

double CElmMontante::DameLongitudHorizontal() const { return m_bTramoHorizontal ? std::fabs(m_dLongitudHorizontal) : 0; }

double CElmMontante::DameLongitudEquivalente() const {
  return (DameLongitudVertical() + DameLongitudHorizontal()) * kFactorLongitudEquivalente;
}

BOOL CElmMontante::EsAscendente() const { return Iguales(m_dDesnivel, 0) || m_dDesnivel > 0; }

BOOL CElmMontante::EsDescendente() const { return !EsAscendente(); }

BOOL CElmMontante::DameTipoAccesorioCatalogo(CString& serie, int& tipoAccesorio) const {
  const TipoMontante* fila = FilaDe(m_nTipoMontante);
  if (!fila) return FALSE;
  tipoAccesorio = fila->tipoAccesorio;
  serie = fila->serieMarca ? CString(kMarca) : DameSerieAccesorio();
  return TRUE;
}

CString CElmMontante::DameSerieAccesorio() const {
  if (m_nTipoMontante >= 5 && m_nTipoMontante <= 9) return kMarca;
  return DameSerie();  // a copper riser is joined with copper fittings, whatever the project's series
}

CString CElmMontante::DameSerie() const {
  if (m_bSerieForzada) return m_strSerie;
  const CProntuario* proyecto = DameProyecto();
  return proyecto ? proyecto->m_strSerieTuberias : CString();
}

CString CElmMontante::DameModeloSerie() const {
  if (m_bSerieForzada) return m_strModelo;
  const CContextoAplicacion* aplicacion = DameAplicacion();
  return aplicacion ? aplicacion->m_baseTuberia.DamePrimerModeloFamilia(DameSerie()) : CString();
}

CString CElmMontante::DameNombreModelo() const {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CModeloCatalogo* modelo = aplicacion ? aplicacion->m_baseTuberia.BuscarModelo(DameModeloSerie()) : nullptr;
  return modelo ? modelo->DameNombre() : CString();
}

CString CElmMontante::DameModeloAccesorio() const {
  if (!EsBajante()) return m_strModeloAccesorio;
  CString serie;
  int tipo = 0;
  return DameTipoAccesorioCatalogo(serie, tipo) ? ModeloAccesorioProyecto(tipo) : CString();
}

const CString& CElmMontante::DameNombreConfiguracion() const {
  static const CString ninguna;
  if (m_bConfiguracionPropia) return m_strConfiguracion;
  const CProntuario* proyecto = DameProyecto();
  return proyecto ? proyecto->m_strConfBajante : ninguna;
}

const CItemConfBajante* CElmMontante::DameConfiguracion() const {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return nullptr;
  const CString& nombre = DameNombreConfiguracion();
  for (POSITION pos = aplicacion->m_lstConfBajantes.GetHeadPosition(); pos;) {
    const auto* configuracion = static_cast<const CItemConfBajante*>(aplicacion->m_lstConfBajantes.GetNext(pos));
    if (configuracion->m_strReferencia == nombre) return configuracion;
  }
  return nullptr;
}

CString CElmMontante::DameSimboloPropio(CString) const {
  CString simbolo;
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CProntuario* proyecto = DameProyecto();
  if (EsBajante() && aplicacion) {
    // The configuration is named by the text, set or not: the own-configuration flag is not read here.
    const CString nombre = !m_strConfiguracion.IsEmpty() ? m_strConfiguracion
                           : proyecto                    ? proyecto->m_strConfBajante
                                                         : CString();
    for (POSITION pos = aplicacion->m_lstConfBajantes.GetHeadPosition(); pos;) {
      const auto* configuracion = static_cast<const CItemConfBajante*>(aplicacion->m_lstConfBajantes.GetNext(pos));
      if (configuracion->m_strReferencia == nombre) simbolo = configuracion->m_strSimbolo;  // the last one wins
    }
  }
  if (!simbolo.IsEmpty()) return simbolo;
  const TipoMontante* fila = FilaDe(m_nTipoMontante);
  return fila ? CString(fila->simbolo) : CString();
}

double CElmMontante::DameDesnivelOrientado() {
  if (EsBajante()) return m_dDesnivel;
  int compresores = 0;
  double caudal = 0;
  if (!SumarCaudalCompresores(compresores, caudal)) return m_dDesnivel;
  const auto* arriba = dynamic_cast<const CElmConducto*>(m_pAnterior);
  if (!arriba || arriba->m_bMontanteAguasArriba != 1) return m_dDesnivel;
  for (POSITION pos = m_lstSiguientes.GetHeadPosition(); pos;) {
    const auto* abajo = dynamic_cast<const CElmConducto*>(m_lstSiguientes.GetNext(pos));
    if (abajo && abajo->m_bTramoRefMontante == 1 && (abajo->m_bMontanteAguasArriba == 0 || abajo->m_bMontanteAguasArriba == 1))
      return -m_dDesnivel;
  }
  return m_dDesnivel;
}

void CElmMontante::DameDatosComunes(CDatosMontante& datos) const {
  CopiarNombreRotulo(*this, datos);
  datos.desnivel = m_dDesnivel;
  datos.serieForzada = m_bSerieForzada;
  datos.tamanoForzado = m_bTamanoForzado;
  datos.serie = DameSerie();
  datos.modelo = DameModeloSerie();
  datos.referencia = m_strReferencia;
  datos.sistemaFijacion = m_bSistemaFijacion;
  datos.fijaciones.Copy(m_arrFijaciones);
  DameTipoAccesorioCatalogo(datos.serieAccesorio, datos.tipoAccesorio);
  datos.tamanoAccesorio = m_strTamanoAccesorio;
}

void CElmMontante::TomarDatosComunes(const CDatosMontante& datos) {
  TomarNombreRotulo(*this, datos);
  m_bTamanoForzado = datos.tamanoForzado;
  m_dDesnivel = datos.desnivel;
  m_bSerieForzada = datos.serieForzada;
  m_strSerie = m_bSerieForzada ? datos.serie : CString();
  m_strModelo = m_bSerieForzada ? datos.modelo : CString();
  m_strReferencia = m_bTamanoForzado ? datos.referencia : CString();
  m_bSistemaFijacion = datos.sistemaFijacion;
  m_arrFijaciones.Copy(datos.fijaciones);
}

void CElmMontante::DameDatosDialogo(CDatosCambioNivel& datos) const {
  DameDatosComunes(datos);
  datos.tipoMontante = m_nTipoMontante;
  datos.opcionDimensionado1 = m_nOpcionDimensionado1;
  datos.opcionDimensionado2 = m_nOpcionDimensionado2;
  datos.modeloAccesorio = ModeloAccesorioProyecto(datos.tipoAccesorio);
}

void CElmMontante::TomarDatosDialogo(const CDatosCambioNivel& datos) {
  TomarDatosComunes(datos);
  m_nOpcionDimensionado1 = datos.opcionDimensionado1;
  m_nOpcionDimensionado2 = datos.opcionDimensionado2;
}

void CElmMontante::DameDatosDialogo(CDatosBajante& datos) const {
  DameDatosComunes(datos);
  datos.modeloAccesorio = DameModeloAccesorio();
  datos.tramoHorizontal = m_bTramoHorizontal;
  datos.longitudHorizontal = m_dLongitudHorizontal;
  datos.horizontalAlInicio = m_bHorizontalAlInicio;
  datos.datosConsumo = m_bDatosConsumo;
  datos.consumo = m_dCaudalConsumo;
  datos.presionMinima = m_dPresionMinima;
  datos.configuracionPropia = m_bConfiguracionPropia;
  datos.configuracion = DameNombreConfiguracion();
}

void CElmMontante::TomarDatosDialogo(const CDatosBajante& datos) {
  TomarDatosComunes(datos);
  m_bTramoHorizontal = datos.tramoHorizontal;
  m_dLongitudHorizontal = datos.longitudHorizontal;
  m_bHorizontalAlInicio = datos.horizontalAlInicio;
  m_bDatosConsumo = datos.datosConsumo;
  m_dCaudalConsumo = datos.consumo;
  m_dPresionMinima = datos.presionMinima;
  m_bConfiguracionPropia = datos.configuracionPropia;
  m_strConfiguracion = datos.configuracion;
}

BOOL CElmMontante::Editar(CWnd* padre, int*) { return EsBajante() ? EditarBajante(padre) : EditarCambioNivel(padre); }

BOOL CElmMontante::EditarCambioNivel(CWnd* padre) {
  CDatosCambioNivel datos;
  DameDatosDialogo(datos);
  if (!AbrirDialogo(DameDialogosElementos().cambioNivel, padre, datos)) return FALSE;
  TomarDatosDialogo(datos);
  return TRUE;
}

BOOL CElmMontante::EditarBajante(CWnd* padre) {
  CDatosBajante datos;
  DameDatosDialogo(datos);
  if (!AbrirDialogo(DameDialogosElementos().bajante, padre, datos)) return FALSE;
  TomarDatosDialogo(datos);
  // A symbol the drawing does not know is not put on the entity.
  if (m_idEntidad) ActualizarSimbolo();
  return TRUE;
}

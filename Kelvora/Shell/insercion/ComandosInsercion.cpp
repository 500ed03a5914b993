#include "Kelvora/Shell/insercion/ComandosInsercion.h"

#include <iterator>
#include <vector>

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/calculo/UnionTuberias.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "Platform/Ui/CmdTarget.h"
#include "Platform/Ui/MessageBox.h"

namespace {

enum : UINT {
  ID_COMPRESOR = 34001,
  ID_TUBERIA = 34011,
  ID_TUBERIA_45 = 34012,
  ID_TUBO_FLEXIBLE = 34013,
  ID_ENLAZAR = 32590,
  ID_INTERCAMBIO_BAJANTE = 34112,
};
constexpr int kBotonTuberias = 7;
constexpr int kBajanteConCollarin = 5, kBajanteSimple = 6;
constexpr int kAccesorioCollarin = 12, kAccesorioBajante = 13;

struct Insercion {
  UINT id;
  const char* simbolo;
  int boton;  // drop-down button of the tool bar; 0 for none
};
constexpr Insercion kInserciones[] = {
    {ID_COMPRESOR, "KVRF_COMPRESOR", 0},
    {34031, "KVRF_MONT01", 8}, {34032, "KVRF_MONT02", 8}, {34033, "KVRF_MONT03", 8}, {34034, "KVRF_MONT04", 8},
    {34035, "KVRF_MONT05", 8}, {34036, "KVRF_MONT006", 8}, {34037, "KVRF_MONT007", 8}, {34038, "KVRF_MONT008", 8},
    {34039, "KVRF_MONT009", 8},
    {34061, "KVRF_ACCES01", 9}, {34062, "KVRF_ACCES02", 9}, {34063, "KVRF_ACCES03", 9}, {34064, "KVRF_ACCES04", 9},
    {34065, "KVRF_ACCES05", 9}, {34066, "KVRF_ACCES06", 9},
    {34041, "KVRF_DEPOSITO", 10}, {34042, "KVRF_FILTRO", 10}, {34043, "KVRF_PURGADOR", 10}, {34044, "KVRF_SECADOR", 10},
    {34045, "KVRF_REFRIGERADOR", 10}, {34046, "KVRF_LUBRICADOR", 10}, {34047, "KVRF_MED_CAUDAL", 10},
    {34048, "KVRF_MED_TEMPER", 10}, {34049, "KVRF_MED_PRESION", 10},
    {34071, "KVRF_VALVULA_CORTE", 11}, {34072, "KVRF_VALVULA_REGULADORA_PRESION", 11},
    {34084, "KVRF_BAJA01", 12}, {34085, "KVRF_BAJA02", 12},
    {34081, "KVRF_CONECTOR", 13}, {34082, "KVRF_TAPON", 13}, {34083, "KVRF_MANGUERA", 13},
};

const Insercion* BuscarInsercion(UINT id) {
  for (const Insercion& insercion : kInserciones)
    if (insercion.id == id) return &insercion;
  return nullptr;
}

bool MediaRejilla(const CProntuario& proyecto) { return proyecto.m_nFlags & kFlagRejillaFina; }

void ComandoTuberia(UINT id, CProntuario& proyecto) {
  const bool media = MediaRejilla(proyecto);
  switch (id) {
    case ID_TUBERIA:
      if (sgDameNumeroEntSel() == 2) {
        proyecto.CrearAccion("AutoConductos");
        if (UnirConTuberias(proyecto)) proyecto.CerrarAccion();
        else proyecto.AnularAccion();  // nothing to join: no empty undo step
      } else {
        sgSetToolData(kHerrPolilinea, kTipoConducto);
        sgSeleccionaHerramienta(kHerrPolilinea);
      }
      break;
    case ID_TUBERIA_45:
      sgSimbolo(media ? "KVRF_TUB45_05M" : "KVRF_TUB45_1M", proyecto.DameEscalaSimbolos());
      break;
    case ID_TUBO_FLEXIBLE:
      sgSimbolo(media ? "KVRF_TFLEX_05M" : "KVRF_TFLEX_1M", proyecto.DameEscalaSimbolos());
      break;
  }
}

// The elements of the selected entities, in selection order (entities of no element left out).
std::vector<CElemento*> ElementosSeleccionados(const CProntuario& proyecto) {
  std::vector<CElemento*> elementos;
  for (DWORD id = sgDamePrimeraEntSel(); id; id = sgDameSiguienteEntSel(id))
    if (CElemento* elemento = proyecto.BuscarElemento(id)) elementos.push_back(elemento);
  return elementos;
}

CElmMontante* BajanteIntercambiable(CElemento* elemento) {
  if (!elemento->EsMontante()) return nullptr;
  auto* montante = static_cast<CElmMontante*>(elemento);
  const int tipo = montante->DameTipoMontante();
  return tipo == kBajanteConCollarin || tipo == kBajanteSimple ? montante : nullptr;
}

std::vector<CElmMontante*> BajantesSeleccionados(const CProntuario& proyecto) {
  std::vector<CElmMontante*> bajantes;
  for (CElemento* elemento : ElementosSeleccionados(proyecto))
    if (CElmMontante* montante = BajanteIntercambiable(elemento)) bajantes.push_back(montante);
  return bajantes;
}

void IntercambiarBajantes(CProntuario& proyecto) {
  const std::vector<CElmMontante*> bajantes = BajantesSeleccionados(proyecto);
  if (bajantes.empty()) return;
  if (AfxMessageBox(IDS_CAMBIAR_CARACTER, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  for (CElmMontante* bajante : bajantes) {
    const bool collarin = bajante->DameTipoMontante() == kBajanteConCollarin;
    bajante->AsignaTipoMontante(collarin ? kBajanteSimple : kBajanteConCollarin);
    bajante->m_nTipoAccesorio = collarin ? kAccesorioBajante : kAccesorioCollarin;
    bajante->AsignaModelo("");
    bajante->m_strModeloAccesorio.Empty();
    bajante->m_strModeloValvula.Empty();
  }
  proyecto.m_bModificado = 1;
  proyecto.m_bCalculado = 0;
}

// A link joins a run or riser to a run or fitting, or a compressor to a consumer point.
bool PuedeEnlazar(const CProntuario& proyecto) {
  if (sgDameNumeroEntSel() != 2) return false;
  const DWORD idA = sgDamePrimeraEntSel(), idB = sgDameSiguienteEntSel(idA);
  const CElemento *a = proyecto.BuscarElemento(idA), *b = proyecto.BuscarElemento(idB);
  if (!a || !b) return false;
  if ((a->EsConducto() || a->EsMontante()) && (b->EsConducto() || b->EsAccesorio())) return true;
  return (a->EsCompresor() && b->EsAparato()) || (a->EsAparato() && b->EsCompresor());
}

}  // namespace

const char* DameSimboloInsercion(UINT id) {
  const Insercion* insercion = BuscarInsercion(id);
  return insercion ? insercion->simbolo : nullptr;
}

bool EjecutarComandoInsercion(UINT id, CBotonesDesplegables& botones) {
  CProntuario* proyecto = DameProyecto();
  if (const Insercion* insercion = BuscarInsercion(id)) {
    if (insercion->boton) botones.AsignarBotonDesplegable(insercion->boton, id);
    if (proyecto) sgSimbolo(insercion->simbolo, proyecto->DameEscalaSimbolos());
    return true;
  }
  switch (id) {
    case ID_TUBERIA:
    case ID_TUBERIA_45:
    case ID_TUBO_FLEXIBLE:
      botones.AsignarBotonDesplegable(kBotonTuberias, id);
      if (proyecto) ComandoTuberia(id, *proyecto);
      return true;
    case ID_ENLAZAR:
      sgModificaFlagHerramienta(kHerrEnlace, 1, 1);
      sgSeleccionaHerramienta(kHerrEnlace);
      return true;
    case ID_INTERCAMBIO_BAJANTE:
      if (proyecto) IntercambiarBajantes(*proyecto);
      return true;
    default:
      return false;
  }
}

bool ActualizarComandoInsercion(CCmdUI* cmdUI) {
  const CProntuario* proyecto = DameProyecto();
  switch (cmdUI->m_nID) {
    case ID_ENLAZAR:
      cmdUI->Enable(proyecto && PuedeEnlazar(*proyecto));
      return true;
    case ID_INTERCAMBIO_BAJANTE:
      cmdUI->Enable(proyecto && !BajantesSeleccionados(*proyecto).empty());
      return true;
    default:
      return false;
  }
}

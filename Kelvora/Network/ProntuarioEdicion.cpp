// Editing the network through the drawing: elements made, copied and dropped with their entities,
// the selection's data edited, turned and mirrored, and the element shown under the cursor.
#include <cmath>
#include <cstring>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Network/DialogosProyecto.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmAparato.h"
#include "Kelvora/Network/elementos/ElmComponente.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/elementos/ElmValvula.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// The engine's type indexes of entities.
enum : unsigned { kTipoLinea = 1, kTipoPolilinea = 2, kTipoSimbolo = 5, kTipoEtiqueta = 7, kTipoPuntero = 11 };

// NombreSimbolo passes one less than this to the engine, so the zeroed buffer keeps its
// terminator.
constexpr int kLongitudSimbolo = 256;
// Indexed by m_nCapaNuevos from 1: a value of 1 sends new elements to kCapaCalculo and 2 to
// kCapaApAux. Zero, or a value outside the table, keeps the layer that suits the element's kind.
constexpr const char* kCapasNuevos[] = {kCapaEsquema, kCapaCalculo, kCapaApAux};
constexpr DWORD kFlagsCapaNuevos = 0x1b8;
constexpr short kColorCapaNuevos = 7;
constexpr short kEstiloPorCapa = 256;
constexpr const char* kNombreEnlace = "Enlace";
constexpr double kLongitudEnlaceFina = 0.5, kLongitudEnlace = 1.0;
constexpr int kFormaEnlace = 1;
constexpr short kPropiedadesEnlace[] = {14, 0, 12, 1};
constexpr const char* kSimboloReguladora = "KVRF_VALVULA_REGULADORA_PRESION";
constexpr const char* kAparatosConexion[] = {"KVRF_CONECTOR", "KVRF_MANGUERA"};
constexpr const char* kSimboloAccesorioOctavo = "_KVRF_ACCES0C";
constexpr double kCuartoVuelta = M_PI / 2, kOctavoVuelta = M_PI / 4;
constexpr int kTamanoIconoInfo = 64;

// A component's name by its kind, tested in this order.
struct NombreClase {
  BOOL (CElemento::*es)() const;
  UINT cadena;
};
// Both ElementoDeSimbolo and ClaseComponente stop at the first test that passes. ClaseComponente
// returns the position in this table, so moving a row changes the number its callers receive.
constexpr NombreClase kNombresComponente[] = {
    {&CElemento::EsDeposito, IDS_CLASE_DEPOSITO},       {&CElemento::EsFiltro, IDS_CLASE_FILTRO},
    {&CElemento::EsPurgador, IDS_CLASE_PURGADOR},       {&CElemento::EsSecador, IDS_CLASE_SECADOR},
    {&CElemento::EsRefrigerador, IDS_CLASE_REFRIGERADOR}, {&CElemento::EsLubricador, IDS_CLASE_LUBRICADOR},
    {&CElemento::EsMedidorCaudal, IDS_CLASE_MEDIDOR_CAUDAL}, {&CElemento::EsMedidorPresion, IDS_CLASE_MEDIDOR_PRESION},
    {&CElemento::EsMedidorTemperatura, IDS_CLASE_MEDIDOR_TEMPERATURA},
};

// The twelve categories of a selection, in the order of their lines (strings 5050 on).
constexpr BOOL (CElemento::*kCategorias[])() const = {
    &CElemento::EsCompresor, &CElemento::EsTuboFlexible, &CElemento::EsTuberia,       &CElemento::EsBajante,
    &CElemento::EsCambioNivel, &CElemento::EsDeposito,   &CElemento::EsSecador,       &CElemento::EsComponente,
    &CElemento::EsValvulaCorte, &CElemento::EsValvulaReguladora, &CElemento::EsAparato, &CElemento::EsAccesorio,
};
constexpr int kNumeroCategoriasSeleccion = int(std::size(kCategorias));

// Kinds an edit of many elements must agree on: when the other one is of it, the edited one is too.
constexpr BOOL (CElemento::*kPruebasEdicion[])() const = {
    &CElemento::EsBajante, &CElemento::EsCambioNivel, &CElemento::EsDeposito, &CElemento::EsSecador,
    &CElemento::EsTuberia, &CElemento::EsTuboFlexible, &CElemento::EsAccesorio,
};

// An element that passes several tests counts under the first of them: one that is both EsDeposito
// and EsComponente falls in the deposit category, which stands earlier. The result is -1 when no
// test passes, and ElegirTipoSeleccion leaves such elements out of its counts.
int CategoriaDe(const CElemento& elemento) {
  for (int i = 0; i < kNumeroCategoriasSeleccion; ++i)
    if ((elemento.*kCategorias[i])()) return i;
  return -1;
}

CString NombreSimbolo(DWORD id) {
  char nombre[kLongitudSimbolo] = {};
  sgDameNombre(id, nombre, kLongitudSimbolo - 1);
  return nombre;
}

bool Contiene(const CListaElementos& elementos, const CElemento* elemento) {
  for (const CElemento* otro : elementos)
    if (otro == elemento) return true;
  return false;
}

// Makes the element for a symbol and hands it to the caller, who must add it to the project; a
// type without a class gives nullptr. The layer in capa is replaced just for the kinds that belong
// on the pipe layer, so the caller sets its default beforehand. For a bajante the call also
// changes the drawing, since the entity may be given another symbol.
CElemento* ElementoDeSimbolo(int tipo, DWORD id, const CString& nombre, const CString& simbolo, CProntuario& proyecto,
                             const char*& capa) {
  switch (tipo) {
    case kTipoCompresor:
      return new CElmCompresor(nombre, id);
    case kTipoConducto: {
      auto* conducto = new CElmConducto(nombre, id);
      int flexible = 0;
      // The symbol's name yields the length and, through the second argument, whether the piece is
      // flexible, so flexible can be tested only after this call.
      conducto->AsignaLongitud(CElmConducto::LongitudDeSimbolo(simbolo, flexible));
      if (flexible) conducto->AsignaFlexible(1);
      conducto->AsignaTipoTramo(proyecto.m_nTipoTramo);
      capa = kCapaTuberia;
      return conducto;
    }
    case kTipoMontante: {
      auto* montante = new CElmMontante(nombre, id);
      montante->m_nTipoMontante = montante->DameTipoPorSimbolo();
      if (montante->EsBajante()) {
        // A new bajante starts with the project's default drop; other montantes keep the value
        // they were constructed with.
        montante->m_dDesnivel = proyecto.m_dLongBajante;
        const CString propio = montante->DameSimboloPropio(montante->DameModelo());
        if (!propio.IsEmpty()) sgCambiaSimboloAsociado(id, propio);
      }
      return montante;
    }
    case kTipoAccesorio: {
      auto* accesorio = new CElmAccesorio(nombre, id);
      accesorio->m_nTipoAccesorio = accesorio->DameTipoPorSimbolo();
      if (accesorio->EsTuboDobladoS()) capa = kCapaTuberia;
      return accesorio;
    }
    case kTipoComponente: {
      auto* componente = new CElmComponente(nombre, id);
      componente->ReiniciarResultados();
      // A component that passes none of the tests keeps the name received from the caller, which
      // is the text of its category.
      for (const NombreClase& clase : kNombresComponente)
        if ((componente->*clase.es)()) {
          componente->AsignaNombre(CargarCadena(clase.cadena));
          break;
        }
      return componente;
    }
    case kTipoValvula: {
      auto* valvula = new CElmValvula(nombre, id);
      if (simbolo == kSimboloReguladora) valvula->m_nTipoValvula = kValvulaReguladora;
      return valvula;
    }
    case kTipoAparato: {
      auto* aparato = new CElmAparato(nombre, id);
      aparato->m_nTipoConexion = kAparatoGeneral;
      for (const char* conexion : kAparatosConexion)
        if (simbolo == conexion) aparato->m_nTipoConexion = kAparatoEnchufe;
      return aparato;
    }
    default:
      return nullptr;
  }
}

}  // namespace

int CategoriaSeleccion(const CElemento& elemento) { return CategoriaDe(elemento); }

int ClaseComponente(const CElemento& elemento) {
  for (int i = 0; i < int(std::size(kNombresComponente)); ++i)
    if ((elemento.*kNombresComponente[i].es)()) return i;
  return -1;
}

int CProntuario::CrearElemento(int tipoEntidad, DWORD idEntidad) {
  // Set before the entity is looked at, so the project is marked as modified and not calculated
  // even when the calls below end without a new element, as with a label or an entity already
  // known.
  m_bModificado = 1;
  m_bCalculado = 0;
  const char* capa = kCapaEsquema;
  if (BuscarElemento(idEntidad)) return 1;
  CElemento* elemento = nullptr;
  switch (unsigned(tipoEntidad)) {
    case kTipoLinea: {
      // A line becomes a conduit only if the engine holds it as a link. Other lines stay plain
      // drawing, and the method still answers 1.
      if (!sgEsEnlace(idEntidad)) return 1;
      auto* enlace = new CElmConducto(kNombreEnlace, idEntidad);
      enlace->AsignaLongitud((m_nFlags & kFlagRejillaFina) ? kLongitudEnlaceFina : kLongitudEnlace);
      enlace->AsignaTipoTramo(m_nTipoTramo);
      sgSetFormaEnlace(idEntidad, kFormaEnlace);
      sgSetEntityDrawProperties(idEntidad, kPropiedadesEnlace[0], kPropiedadesEnlace[1], kPropiedadesEnlace[2],
                                kPropiedadesEnlace[3]);
      capa = kCapaTuberia;
      elemento = enlace;
      break;
    }
    case kTipoSimbolo: {
      WORD categoria = 0;
      sgDameCategoria(idEntidad, &categoria);
      // The symbol's category plus an offset gives the element type, and the same number serves as
      // the id of the string that names the new element. The types and those strings must
      // therefore keep the same numbering.
      const int tipo = int(categoria) + kPrimeraCategoria;
      if (tipo == kTipoMensaje) return 1;
      elemento = ElementoDeSimbolo(tipo, idEntidad, CargarCadena(UINT(tipo)), NombreSimbolo(idEntidad), *this, capa);
      if (!elemento) {
        AfxMessageBox(CargarCadena(IDS_TIPO_INCORRECTO), MB_ICONEXCLAMATION | MB_OK);
        return 1;
      }
      break;
    }
    case kTipoEtiqueta:
    case kTipoPuntero:
      if (const DWORD etiquetas = CrearCapaEtiquetas()) sgCambiaEntidadDeCapa(idEntidad, etiquetas);
      return 1;
    default:
      return 1;
  }
  // The layer chosen for new elements overrides the one suggested by the kind, including the pipe
  // layer of conduits and links.
  if (m_nCapaNuevos >= 1 && m_nCapaNuevos < int(std::size(kCapasNuevos))) capa = kCapasNuevos[m_nCapaNuevos];
  if (const DWORD destino = DWORD(sgNuevaCapaEx(capa, kFlagsCapaNuevos, kColorCapaNuevos, 0, kColorCapaNuevos, 0)))
    sgCambiaEntidadDeCapa(idEntidad, destino);
  short trazo = 0, estilo = 0, relleno = 0, estiloRelleno = 0;
  // The four properties are read first so that three can be written back unchanged; the fill alone
  // takes the element's colour.
  if (sgGetEntityDrawProperties(idEntidad, &trazo, &estilo, &relleno, &estiloRelleno))
    sgSetEntityDrawProperties(idEntidad, trazo, estilo, short(elemento->DameColor()), estiloRelleno);
  ArchivarCreado(*elemento);
  AnadirElemento(elemento);
  return 1;
}

// The engine leaves two ids in buffer 6, the source entity and its copy. If the source has an
// element that accepts the new entity, that element is cloned with its data; otherwise the copy is
// treated like a newly drawn entity and goes through CrearElemento.
int CProntuario::OnEntidadDuplicada() {
  DWORD par[2] = {0, 0};
  sgLeeBuffer(6, par);
  const DWORD origen = par[0], nueva = par[1];
  CElemento* fuente = nullptr;
  // During a paste the source is looked up among the pasted elements instead of in the network. A
  // failed lookup leaves fuente null, which leads to CrearElemento.
  if (m_bPegando) m_mapPegado.Lookup(origen, fuente);
  else fuente = BuscarElemento(origen);
  if (fuente && fuente->EsSuEntidad(nueva)) {
    if (CElemento* copia = fuente->Clonar()) {
      // The clone needs its own entity id before it is archived and added, or it would be recorded
      // under the entity of its source.
      copia->AsignaIdEntidad(nueva);
      m_bModificado = 1;
      m_bCalculado = 0;
      ArchivarCreado(*copia);
      AnadirElemento(copia);
    }
    return 1;
  }
  unsigned tipo = 0;
  sgDameTipo(nueva, &tipo);
  return CrearElemento(int(tipo), nueva);
}

int CProntuario::OnEntidadBorrada(DWORD idEntidad) {
  CElemento* elemento = BuscarElementoPorEntidad(idEntidad);
  if (!elemento) return 1;
  // The order matters: the element is archived while it is still whole, then its labels go, and
  // the element itself is deleted last because the first two steps use it.
  ArchivarBorrado(*elemento);
  elemento->BorrarRotulos();
  BorrarElemento(idEntidad);
  return 1;
}

// Decides which entity stands for the selection when it mixes categories. It returns 0 only when
// the user chooses no line; otherwise it returns 1 with the id, which is 0 for an empty selection.
int CProntuario::ElegirTipoSeleccion(DWORD& idEntidad) {
  const CDWordArray& seleccion = ListarSeleccion();
  int cuentas[kNumeroCategoriasSeleccion] = {};
  DWORD primeras[kNumeroCategoriasSeleccion] = {};
  int presentes = 0;
  for (DWORD id : seleccion) {
    const CElemento* elemento = BuscarElemento(id);
    const int categoria = elemento ? CategoriaDe(*elemento) : -1;
    if (categoria < 0) continue;
    // The count is compared before it grows, so the first entity found of each category is the one
    // remembered as its representative.
    if (cuentas[categoria]++ == 0) {
      primeras[categoria] = id;
      ++presentes;
    }
  }
  if (presentes <= 1) {
    idEntidad = seleccion.IsEmpty() ? 0 : seleccion[0];
    return 1;
  }
  CStringArray lineas;
  int categoriasDeLinea[kNumeroCategoriasSeleccion] = {};
  for (int i = 0; i < kNumeroCategoriasSeleccion; ++i) {
    if (!cuentas[i]) continue;
    CString linea;
    linea.Format(CargarCadena(IDS_ELEMENTOS_TIPO), cuentas[i], CargarCadena(UINT(IDS_CATEGORIA_SELECCION + i)).GetString());
    categoriasDeLinea[lineas.GetSize()] = i;
    lineas.Add(linea);
  }
  const auto elegir = DameDialogosProyecto().elegirLinea;
  // Without a dialog the answer is -1, which counts as a cancelled choice.
  const int elegida = elegir ? elegir(nullptr, lineas) : -1;
  if (elegida < 0 || elegida >= lineas.GetSize()) return 0;
  idEntidad = primeras[categoriasDeLinea[elegida]];
  return 1;
}

int CProntuario::EditarPropiedadesSeleccion(CWnd* ventana, int seleccionadas) {
  DWORD elegida = 0;
  if (!ElegirTipoSeleccion(elegida)) return 1;
  CElemento* editado = BuscarElemento(elegida);
  // With no element behind the chosen entity, editing is left to the engine: its own dialog for a
  // single entity, or its group edit when all the selected entities share one type. A mixed group
  // is left untouched.
  if (!editado) {
    if (seleccionadas == 1) {
      sgDlgEditar(elegida);
    } else {
      const CDWordArray& seleccion = ListarSeleccion();
      unsigned primero = 0, tipo = 0;
      bool iguales = !seleccion.IsEmpty() && sgDameTipo(seleccion[0], &primero);
      for (INT_PTR i = 1; iguales && i < seleccion.GetSize(); ++i) iguales = sgDameTipo(seleccion[i], &tipo) && tipo == primero;
      if (iguales) sgEditarEntidadesSeleccionadas();
    }
    return 1;
  }
  CrearAccion("Propiedades");
  // Archived before the dialog opens, because Editar changes the element directly and the action
  // needs its earlier state.
  ArchivarModificado(*editado);
  CListaElementos reunidos;
  for (DWORD id : ListarSeleccion()) {
    CElemento* otro = BuscarElemento(id);
    if (!otro || otro->DameTipoElemento() != editado->DameTipoElemento()) continue;
    bool concuerda = true;
    // The test runs one way. If the other element is a bajante, the edited one must be too, but an
    // edited bajante does not rule out an element of the same type that passes none of these
    // tests.
    for (auto prueba : kPruebasEdicion) concuerda = concuerda && (!(otro->*prueba)() || (editado->*prueba)());
    if (concuerda && !Contiene(reunidos, otro)) reunidos.Add(otro);
  }
  // The edited element always belongs to the group, so the count handed to Editar is at least 1.
  if (!Contiene(reunidos, editado)) reunidos.InsertAt(0, editado);
  int cuenta = int(reunidos.GetSize());
  // An edit that is not accepted cancels the action, and the other elements have not been touched
  // yet.
  if (!editado->Editar(ventana, &cuenta)) {
    AnularAccion();
    return 1;
  }
  m_bModificado = 1;
  m_bCalculado = 0;
  sgSetEntityDrawProperties(editado->DameIdEntidad(), -1, kEstiloPorCapa, -1, -1);
  for (CElemento* otro : reunidos) {
    if (otro == editado) continue;
    ArchivarModificado(*otro);
    sgSetEntityDrawProperties(otro->DameIdEntidad(), -1, kEstiloPorCapa, -1, -1);
    // Name and entity id are saved because they belong to this element alone and the copy brings
    // those of the edited one. Without putting the id back, two elements would claim the same
    // entity. The symbol is updated last, once data and id are both in place.
    const CString nombre = otro->DameNombre();
    const DWORD id = otro->DameIdEntidad();
    otro->Copiar(*editado);
    otro->AsignaNombre(nombre);
    otro->AsignaIdEntidad(id);
    otro->ActualizarSimbolo();
  }
  CerrarAccion();
  return 1;
}

void CProntuario::MostrarInfoElemento(DWORD idEntidad) {
  const CElemento* elemento = BuscarElemento(idEntidad);
  if (!elemento) return;
  int primero = 0, segundo = 0;
  elemento->DameTiposCatalogo(primero, segundo);
  CContextoAplicacion* aplicacion = DameAplicacion();
  const HIMAGELIST imagenes = aplicacion ? kv::ImageListHandle(&aplicacion->m_ilImagenes) : nullptr;
  sgSetToolTipInfo(elemento->DameTextoResultados(), imagenes, primero, kTamanoIconoInfo, kTamanoIconoInfo);
}

namespace {

// The frame of the two selection commands: one action, kept when a symbol changed.
template <typename Cambio>
int CambiarSimbolosSeleccion(CProntuario& proyecto, Cambio cambio) {
  // With nothing selected it returns before opening an action. Past this point every way out must
  // close or cancel the action.
  if (!sgDamePrimeraEntSel()) return 0;
  proyecto.CrearAccion("Rotar");
  int cambiados = 0;
  for (DWORD id : ListarSeleccion()) {
    unsigned tipo = 0;
    double x = 0, y = 0;
    // Entities other than symbols are passed over. Point 0 of the symbol becomes the centre of the
    // turn or a point on the mirror axis, so each symbol changes about its own point and not about
    // the selection's centre.
    if (!sgDameTipo(id, &tipo) || tipo != kTipoSimbolo || !sgDamePunto(id, 0, &x, &y)) continue;
    if (cambio(id, x, y)) ++cambiados;
  }
  if (!cambiados) {
    proyecto.AnularAccion();
    return 0;
  }
  proyecto.m_bModificado = 1;
  proyecto.m_bCalculado = 0;
  proyecto.CerrarAccion();
  return 1;
}

}  // namespace

int CProntuario::RotarSeleccion() {
  return CambiarSimbolosSeleccion(*this, [this](DWORD id, double x, double y) {
    const CElemento* elemento = BuscarElemento(id);
    // This one accessory turns in steps of 45 degrees, the other symbols in steps of 90. A symbol
    // without an element also takes the quarter turn.
    const bool octavo = elemento && elemento->DameNombreSimbolo() == kSimboloAccesorioOctavo;
    return sgGirar(id, x, y, octavo ? kOctavoVuelta : kCuartoVuelta) != 0;
  });
}

int CProntuario::SimetriaSeleccion() {
  return CambiarSimbolosSeleccion(*this, [](DWORD id, double x, double y) {
    // The two points define a vertical axis through the symbol's own point: for a symbol at (3, 5)
    // it runs through (3, 5) and (3, 6), so left and right change places and the height stays.
    return sgSimetria(id, x, y, x, y + 1, 0) != 0;
  });
}

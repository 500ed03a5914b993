/*
 * Carries catalogue entries from the installation where a project was made to the one that opens
 * it. RecogerElementosUsuario walks the project's elements and fills the four arrays with copies
 * of what they use, Serialize moves the arrays to or from the project file, and
 * IncorporarElementosUsuario offers them to the local catalogues. The arrays hold raw pointers
 * that BorrarElementosUsuario frees. Collecting and offering both need the application context and
 * do nothing without it.
 */
#include "Kelvora/Network/ElementosUsuario.h"

#include <type_traits>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "Kelvora/Catalogues/catalogues/AtributosXML.h"
#include "Kelvora/Catalogues/catalogues/ItemBDCompresor.h"
#include "Kelvora/Catalogues/catalogues/ItemBDDeposito.h"
#include "Kelvora/Catalogues/catalogues/ItemBDSecador.h"
#include "Kelvora/Catalogues/catalogues/RutaDatos.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "OstrelaItem/OstrelaItem.h"
#include "Platform/Core/Archive.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// The record is a count followed by the objects. Reading appends to the array without emptying it,
// and the array may end shorter than the count because null objects are skipped.
void SerializaObjetos(CArchive& ar, CObArray& objetos, const CRuntimeClass* clase) {
  if (ar.IsStoring()) {
    ar.WriteCount(ULONGLONG(objetos.GetSize()));
    for (const CObject* objeto : objetos) ar << objeto;
    return;
  }
  const ULONGLONG cuenta = ar.ReadCount();
  // The count comes from the file, so it is checked before the loop relies on it.
  ar.CheckCount(cuenta, 2);
  for (ULONGLONG i = 0; i < cuenta; ++i)
    if (CObject* objeto = ar.ReadObject(clase)) objetos.Add(objeto);
}

// CObArray frees only its pointers, so the objects are deleted one by one first. Emptying the
// array afterwards makes a second call, such as the destructor's, find nothing to delete.
void Borra(CObArray& objetos) {
  for (CObject* objeto : objetos) delete objeto;
  objetos.RemoveAll();
}

// The model text's parts: family, "#", model.
void SeparaModelo(const CString& texto, CString& familia, CString& modelo) {
  // The first "#" splits: "AX#200" gives family "AX" and model "200", and "A#B#C" gives "A" and
  // "B#C". Without one the family is empty and the whole text is the model.
  const int almohadilla = texto.Find('#');
  familia = almohadilla < 0 ? CString() : texto.Left(almohadilla);
  modelo = almohadilla < 0 ? texto : texto.Mid(almohadilla + 1);
}

// The cast is unchecked, so Item must be the class the array really holds. Family and model must
// both match.
template <typename Item>
bool Contiene(const CObArray& items, const CString& familia, const CString& modelo) {
  for (const CObject* objeto : items) {
    const auto* item = static_cast<const Item*>(objeto);
    if (item->m_strFamilia == familia && item->m_strModelo == modelo) return true;
  }
  return false;
}

template <typename Item, typename Modelo>
void AnadeEquipo(const CString& familia, const CString& referencia, const Modelo& modelo, CObArray& items) {
  auto* item = new Item;
  item->m_strFamilia = familia;
  item->m_strModelo = referencia;
  modelo.DameDimensiones(item->m_dLargo, item->m_dAncho, item->m_dAlto, item->m_dPeso);
  item->m_strCodigoPrecio = modelo.DameCodigoPrecio();
  // Just the branch for Item is compiled, so each model class needs only the fields its own branch
  // reads. The last branch takes whatever is neither compressor nor tank; a new item class needs a
  // branch before it.
  if constexpr (std::is_same_v<Item, CItemBDCompresor>) {
    item->m_nColor = short(modelo.m_nColor);
    item->m_nTipo = modelo.m_nTipo;
    item->m_dPresion = modelo.m_dPresion;
    item->m_dDeposito = modelo.m_dDeposito;
    item->m_dCaudal = modelo.m_dCaudal;
    item->m_dPotencia = modelo.m_dPotencia;
    item->m_strConexion = modelo.m_strConexion;
  } else if constexpr (std::is_same_v<Item, CItemBDDeposito>) {
    item->m_dCapacidad = modelo.m_dCapacidad;
    item->m_nOrientacion = modelo.m_nOrientacion;
    item->m_dPresionMaxima = modelo.m_dPresionMaxima;
    item->m_nColor = modelo.m_nColor;
  } else {
    item->m_strRefrigerante = modelo.m_strRefrigerante;
    item->m_dCaudal = modelo.m_dCaudal;
    item->m_dCaidaPresion = modelo.m_dCaidaPresion;
    item->m_nFases = modelo.m_nFases;
    item->m_dTension = modelo.m_dTension;
    item->m_strFrecuencia = modelo.m_strFrecuencia;
    item->m_nColor = modelo.m_nColor;
  }
  items.Add(item);
}

// The catalogue entry of a model text ("family#model"), once per family and model.
template <typename Item, typename Base>
void RecogeEquipo(const CString& texto, const Base& base, CObArray& items) {
  CString familia, referencia;
  SeparaModelo(texto, familia, referencia);
  if (Contiene<Item>(items, familia, referencia)) return;
  // The lookup uses the model alone; the family is stored as the element's text gave it. A model
  // the catalogue lacks adds nothing.
  if (const auto* modelo = base.BuscarModelo(referencia)) AnadeEquipo<Item>(familia, referencia, *modelo, items);
}

// The pointer returned still belongs to the list. Null means no configuration has that name.
const CItemConfBajante* BuscaConfiguracion(const CObList& lista, const CString& nombre) {
  for (POSITION pos = lista.GetHeadPosition(); pos;) {
    const auto* configuracion = static_cast<const CItemConfBajante*>(lista.GetNext(pos));
    if (configuracion->m_strReferencia == nombre) return configuracion;
  }
  return nullptr;
}

// Each item offers itself to its catalogue file; the catalogue is read again when one did.
template <typename Base>
void IncorporaEquipos(const CObArray& items, Base& base, const char* archivo) {
  bool anadido = false;
  // The call stands to the left of "||" so that it runs for each item; the other way round, the
  // first one added would keep the rest from being offered.
  for (const CObject* objeto : items) anadido = static_cast<const CItemBDEquipo*>(objeto)->AnadirACatalogo() || anadido;
  if (!anadido) return;
  base.Vaciar();
  base.CargarDatos(archivo);
}

}  // namespace

CElementosUsuario::~CElementosUsuario() { BorrarElementosUsuario(*this); }

// The order of the four calls is the file format: swapping two would read existing files against
// the wrong class.
void CElementosUsuario::Serialize(CArchive& ar) {
  SerializaObjetos(ar, m_arrCompresores, RUNTIME_CLASS(CItemBDCompresor));
  SerializaObjetos(ar, m_arrDepositos, RUNTIME_CLASS(CItemBDDeposito));
  SerializaObjetos(ar, m_arrSecadores, RUNTIME_CLASS(CItemBDSecador));
  SerializaObjetos(ar, m_arrConfBajantes, RUNTIME_CLASS(CItemConfBajante));
}

void RecogerElementosUsuario(const CProntuario& proyecto, CElementosUsuario& usuario) {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return;
  for (const CElemento* elemento : proyecto.m_arrElementos) {
    if (elemento->EsCompresor()) {
      // A compressor element can name several models, while tanks and dryers give one each.
      for (const CString& modelo : static_cast<const CElmCompresor*>(elemento)->m_arrModelos)
        RecogeEquipo<CItemBDCompresor>(modelo, aplicacion->m_baseCompresores, usuario.m_arrCompresores);
    } else if (elemento->EsDeposito()) {
      RecogeEquipo<CItemBDDeposito>(elemento->DameModelo(), aplicacion->m_baseDepositos, usuario.m_arrDepositos);
    } else if (elemento->EsSecador()) {
      RecogeEquipo<CItemBDSecador>(elemento->DameModelo(), aplicacion->m_baseSecadores, usuario.m_arrSecadores);
    }
    if (!elemento->EsBajante()) continue;
    // The drop line's own configuration when it chose one, else the project's.
    const auto* bajante = static_cast<const CElmMontante*>(elemento);
    const CString& nombre = bajante->m_bConfiguracionPropia ? bajante->m_strConfiguracion : proyecto.m_strConfBajante;
    // With no name there is nothing to look up, so the element adds no configuration.
    if (nombre.IsEmpty()) continue;
    bool yaEsta = false;
    for (const CObject* objeto : usuario.m_arrConfBajantes)
      yaEsta = yaEsta || static_cast<const CItemConfBajante*>(objeto)->m_strReferencia == nombre;
    const CItemConfBajante* configuracion = BuscaConfiguracion(aplicacion->m_lstConfBajantes, nombre);
    if (yaEsta || !configuracion) continue;
    // The array deletes what it holds, and the original stays in the application's list, so the
    // project needs an object of its own.
    auto* copia = new CItemConfBajante;
    *copia = *configuracion;
    usuario.m_arrConfBajantes.Add(copia);
  }
}

void IncorporarElementosUsuario(const CElementosUsuario& usuario) {
  CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return;
  IncorporaEquipos(usuario.m_arrCompresores, aplicacion->m_baseCompresores, kArchivoCompresores);
  IncorporaEquipos(usuario.m_arrDepositos, aplicacion->m_baseDepositos, kArchivoDepositos);
  IncorporaEquipos(usuario.m_arrSecadores, aplicacion->m_baseSecadores, kArchivoSecadores);

  bool anadida = false;
  for (const CObject* objeto : usuario.m_arrConfBajantes) {
    const auto* configuracion = static_cast<const CItemConfBajante*>(objeto);
    // Accepted copies join this same list at once, so a later entry with the same name is passed
    // over without a question.
    if (BuscaConfiguracion(aplicacion->m_lstConfBajantes, configuracion->m_strReferencia)) continue;
    CString formato, pregunta;
    formato.LoadString(IDS_ANADIR_A_BASE);
    pregunta.Format(formato, configuracion->m_strReferencia.GetString(), "");
    if (AfxMessageBox(pregunta, MB_YESNO | MB_ICONQUESTION) != IDYES) continue;
    auto* copia = new CItemConfBajante;
    *copia = *configuracion;
    // The application's list gets its own copy, because the carried object is still deleted by the
    // project's array.
    aplicacion->m_lstConfBajantes.AddTail(copia);
    anadida = true;
  }
  if (!anadida) return;
  // The shipped base is read-only: the list goes to the user's copy, which is read back.
  const CString ruta = DameRutaDatosUsuario(DameArchivoBaseConfBajantes(DameIdiomaPrograma()));
  // When saving fails the list is left as it is, with the accepted entries in memory, instead of
  // being emptied and read back from a file that lacks them.
  if (!ucSalvarBase(ruta, aplicacion->m_lstConfBajantes, 0)) return;
  ucLimpiarBase(aplicacion->m_lstConfBajantes);
  ucCargarBase(ruta, aplicacion->m_lstConfBajantes, RUNTIME_CLASS(CItemConfBajante));
}

void BorrarElementosUsuario(CElementosUsuario& usuario) {
  Borra(usuario.m_arrCompresores);
  Borra(usuario.m_arrDepositos);
  Borra(usuario.m_arrSecadores);
  Borra(usuario.m_arrConfBajantes);
}

/*
 * Connects the network code to the dialogs that edit its elements and drawing settings, through
 * two shared tables of functions that InstalarDialogosElementos fills. The functions returning
 * bool follow one path: copy the caller's values into the dialog's members, run it modally and
 * copy them back only after OK, so a cancel returns false and leaves the caller's data as it was.
 * Dar and Tomar carry the values common to all elements, and DarTramo and TomarTramo add those
 * shared by runs, level changes and risers. A new field needs a line on each side of DoModal if
 * the user may change it.
 */
#include "Kelvora/Shell/aplicacion/DialogosElementosInstalados.h"

#include "Kelvora/Catalogues/dialogs/DlgCuadroSeleccion.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosAccesorio.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosComponente.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosCompresor.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosConducto.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosMontante.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosTuboFlexible.h"
#include "Kelvora/Catalogues/dialogs/DlgOpcionesDibujo.h"
#include "Kelvora/Network/DialogosProyecto.h"
#include "Kelvora/Network/elementos/DialogosElementos.h"
#include "Kelvora/Network/elementos/ElementosProyectoRed.h"
#include "Kelvora/Network/elementos/ElmComponente.h"

namespace {

// The frame's values, into the dialog and back.
void Dar(const CDatosNombreRotulo& datos, CDlgDatosElemento& dialogo) {
  // The entity's id goes in only; Tomar does not bring it back, so the dialog cannot change which
  // element the data belongs to.
  dialogo.m_idEntidad = datos.idEntidad;
  dialogo.m_strNombre = datos.nombre;
  dialogo.m_bNombreManual = datos.nombreManual;
  dialogo.m_bRotular = datos.rotular;
  dialogo.m_nPosicionRotulo = datos.posicionRotulo;
}
// Call it only after OK. It overwrites the caller's name and label values without checking
// anything.
void Tomar(const CDlgDatosElemento& dialogo, CDatosNombreRotulo& datos) {
  datos.nombre = dialogo.m_strNombre;
  datos.nombreManual = dialogo.m_bNombreManual;
  datos.rotular = dialogo.m_bRotular;
  datos.posicionRotulo = dialogo.m_nPosicionRotulo;
}

// The series, size and fixing values of the pipe run, level change and riser.
void DarTramo(const CDatosNombreRotulo& base, int serieForzada, int tamanoForzado, const CString& serie,
              const CString& modelo, const CString& referencia, int fijacion, const CStringArray& fijaciones,
              CDlgDatosTramo& dialogo) {
  // The values come one by one because the three callers have different data types, while their
  // dialogs share the base CDlgDatosTramo. The order of the arguments matters: series, model and
  // reference are all strings, so swapping two of them still compiles.
  Dar(base, dialogo);
  dialogo.m_bSerieForzada = serieForzada;
  dialogo.m_bTamanoForzado = tamanoForzado;
  dialogo.m_strSerie = serie;
  dialogo.m_strModelo = modelo;
  // What the data call the reference is the dialog's size; TomarTramo undoes the same change of
  // name.
  dialogo.m_strTamano = referencia;
  dialogo.m_bFijacion = fijacion;
  // Arrays of this kind cannot be assigned. Copy replaces the whole content, so nothing of an
  // earlier list remains.
  dialogo.m_astrFijacion.Copy(fijaciones);
}
template <typename Datos>
void TomarTramo(const CDlgDatosTramo& dialogo, Datos& datos) {
  // A template because it relies only on the member names: any data type with these seven fields
  // and the common base will do. It must mirror DarTramo, or a value would go in and be lost on
  // OK.
  Tomar(dialogo, datos);
  datos.serieForzada = dialogo.m_bSerieForzada;
  datos.tamanoForzado = dialogo.m_bTamanoForzado;
  datos.serie = dialogo.m_strSerie;
  datos.modelo = dialogo.m_strModelo;
  datos.referencia = dialogo.m_strTamano;
  datos.sistemaFijacion = dialogo.m_bFijacion;
  datos.fijaciones.Copy(dialogo.m_astrFijacion);
}

// Some names differ between the two sides: the maximum pressure travels as m_dPresion, and the
// reference level as m_dElevacion.
bool Compresor(CWnd* padre, CDatosCompresor& datos) {
  CDlgDatosCompresor dialogo(padre);
  Dar(datos, dialogo);
  dialogo.m_dCaudal = datos.caudal;
  dialogo.m_dPresion = datos.presionMaxima;
  dialogo.m_dPotencia = datos.potencia;
  dialogo.m_bManual = datos.valoresManuales;
  dialogo.m_bContarApoyo = datos.contarApoyo;
  dialogo.m_dElevacion = datos.cotaReferencia;
  // The `principal` flag travels as the dialog's forced elevation mark, in both directions.
  dialogo.m_bElevacionForzada = datos.principal;
  // The models, quantities and characters are three separate arrays, copied together in both
  // directions so that they stay from the same edit.
  dialogo.m_astrModelos.Copy(datos.modelos);
  dialogo.m_anCantidades.Copy(datos.cantidades);
  dialogo.m_anCaracteres.Copy(datos.caracteres);
  if (dialogo.DoModal() != IDOK) return false;
  Tomar(dialogo, datos);
  datos.caudal = dialogo.m_dCaudal;
  datos.presionMaxima = dialogo.m_dPresion;
  datos.potencia = dialogo.m_dPotencia;
  datos.valoresManuales = dialogo.m_bManual;
  datos.contarApoyo = dialogo.m_bContarApoyo;
  datos.cotaReferencia = dialogo.m_dElevacion;
  datos.principal = dialogo.m_bElevacionForzada;
  datos.modelos.Copy(dialogo.m_astrModelos);
  datos.cantidades.Copy(dialogo.m_anCantidades);
  datos.caracteres.Copy(dialogo.m_anCaracteres);
  return true;
}

// The series, model and size return through TextoForzado with the manual mark, unlike in the other
// dialogs, where the text is stored as it stands.
bool Valvula(CWnd* padre, CDatosValvula& datos) {
  CDlgDatosValvula dialogo(padre);
  Dar(datos, dialogo);
  dialogo.m_dPresion = datos.presionRegulacion;
  dialogo.m_bModeloForzado = datos.modeloManual;
  dialogo.m_strSerie = datos.serie;
  dialogo.m_strModelo = datos.modelo;
  dialogo.m_strTamano = datos.referencia;
  dialogo.m_bSobreComponente = datos.montada;
  if (dialogo.DoModal() != IDOK) return false;
  Tomar(dialogo, datos);
  datos.presionRegulacion = dialogo.m_dPresion;
  datos.modeloManual = dialogo.m_bModeloForzado;
  // Uses the mark as the dialog left it, not the one the caller passed in, so a change made by the
  // user counts at once.
  datos.serie = TextoForzado(dialogo.m_bModeloForzado, dialogo.m_strSerie);
  datos.modelo = TextoForzado(dialogo.m_bModeloForzado, dialogo.m_strModelo);
  datos.referencia = TextoForzado(dialogo.m_bModeloForzado, dialogo.m_strTamano);
  datos.montada = dialogo.m_bSobreComponente;
  return true;
}

// The user's own consumption and pressure travel with the mark valoresUsuario. All three come back
// whatever the mark says, so the caller must look at it before using the numbers.
bool Aparato(CWnd* padre, CDatosAparato& datos) {
  CDlgDatosAparato dialogo(padre);
  Dar(datos, dialogo);
  dialogo.m_nTipoModelo = datos.tipoConexion;
  dialogo.m_strSerie = datos.serie;
  dialogo.m_strModelo = datos.modelo;
  dialogo.m_strTamano = datos.referencia;
  dialogo.m_bConsumoManual = datos.valoresUsuario;
  dialogo.m_dCaudal = datos.consumo;
  dialogo.m_dPresion = datos.presionMinima;
  if (dialogo.DoModal() != IDOK) return false;
  Tomar(dialogo, datos);
  datos.tipoConexion = dialogo.m_nTipoModelo;
  datos.serie = dialogo.m_strSerie;
  datos.modelo = dialogo.m_strModelo;
  datos.valoresUsuario = dialogo.m_bConsumoManual;
  datos.consumo = dialogo.m_dCaudal;
  datos.presionMinima = dialogo.m_dPresion;
  return true;
}

// The shared pipe values go through DarTramo and TomarTramo; only the run type, the length and the
// sizing options are handled here.
bool Conducto(CWnd* padre, CDatosConducto& datos) {
  CDlgDatosConducto dialogo(padre);
  DarTramo(datos, datos.serieForzada, datos.tamanoForzado, datos.serie, datos.modelo, datos.referencia,
           datos.sistemaFijacion, datos.fijaciones, dialogo);
  dialogo.m_nTipoTramo = datos.tipoTramo;
  dialogo.m_bLongitudForzada = datos.longitudForzada;
  dialogo.m_dLongitud = datos.longitud;
  // The two sizing options have numbered names in the data: 1 is the dialog's homogenisation
  // choice, 2 its mark for not checking. CambioNivel pairs them in the same way.
  dialogo.m_nHomogeneizacion = datos.opcionDimensionado1;
  dialogo.m_bNoComprobar = datos.opcionDimensionado2;
  if (dialogo.DoModal() != IDOK) return false;
  TomarTramo(dialogo, datos);
  datos.tipoTramo = dialogo.m_nTipoTramo;
  datos.longitudForzada = dialogo.m_bLongitudForzada;
  datos.longitud = dialogo.m_dLongitud;
  datos.opcionDimensionado1 = dialogo.m_nHomogeneizacion;
  datos.opcionDimensionado2 = dialogo.m_bNoComprobar;
  // Goes out only: the dialog is not given a starting value for it, so it tells what was asked in
  // this run.
  datos.tramoPorDefecto = dialogo.m_bTramoDefecto;
  return true;
}

// Uses Dar and not DarTramo: a flexible tube has a forced size but no forced series or fixings
// here, and its size field is `tamano`, not `referencia`.
bool TuboFlexible(CWnd* padre, CDatosTuboFlexible& datos) {
  CDlgDatosTuboFlexible dialogo(padre);
  Dar(datos, dialogo);
  dialogo.m_strSerie = datos.serie;
  dialogo.m_strModelo = datos.modelo;
  dialogo.m_strTamano = datos.tamano;
  dialogo.m_nTipoTramo = datos.tipoTramo;
  dialogo.m_nMontaje = datos.montaje;
  dialogo.m_bTamanoForzado = datos.tamanoForzado;
  dialogo.m_nHomogeneizacion = datos.opcionDimensionado1;
  if (dialogo.DoModal() != IDOK) return false;
  Tomar(dialogo, datos);
  datos.serie = dialogo.m_strSerie;
  datos.modelo = dialogo.m_strModelo;
  datos.tamano = dialogo.m_strTamano;
  datos.tipoTramo = dialogo.m_nTipoTramo;
  datos.montaje = dialogo.m_nMontaje;
  datos.tamanoForzado = dialogo.m_bTamanoForzado;
  datos.opcionDimensionado1 = dialogo.m_nHomogeneizacion;
  return true;
}

// The type, series, model and size go in and are not read back. Apart from the common values, OK
// changes only the request to move the accessory to the scheme layer.
bool Accesorio(CWnd* padre, CDatosAccesorio& datos) {
  CDlgDatosAccesorio dialogo(padre);
  Dar(datos, dialogo);
  dialogo.m_nTipoAccesorio = datos.tipo;
  dialogo.m_strSerie = datos.serie;
  dialogo.m_strModelo = datos.modelo;
  dialogo.m_strTamano = datos.referencia;
  if (dialogo.DoModal() != IDOK) return false;
  Tomar(dialogo, datos);
  datos.pasarACapaEsquema = dialogo.m_bPermanente;
  return true;
}

// The accessory's model and size are given to the dialog but not taken back, so the caller's
// values for them stay. Bajante does the same.
bool CambioNivel(CWnd* padre, CDatosCambioNivel& datos) {
  CDlgDatosCambioNivel dialogo(padre);
  DarTramo(datos, datos.serieForzada, datos.tamanoForzado, datos.serie, datos.modelo, datos.referencia,
           datos.sistemaFijacion, datos.fijaciones, dialogo);
  dialogo.m_dDiferenciaNivel = datos.desnivel;
  dialogo.m_nHomogeneizacion = datos.opcionDimensionado1;
  dialogo.m_bNoComprobar = datos.opcionDimensionado2;
  dialogo.m_strModeloAccesorio = datos.modeloAccesorio;
  dialogo.m_strTamanoAccesorio = datos.tamanoAccesorio;
  if (dialogo.DoModal() != IDOK) return false;
  TomarTramo(dialogo, datos);
  datos.desnivel = dialogo.m_dDiferenciaNivel;
  datos.opcionDimensionado1 = dialogo.m_nHomogeneizacion;
  datos.opcionDimensionado2 = dialogo.m_bNoComprobar;
  return true;
}

bool Bajante(CWnd* padre, CDatosBajante& datos) {
  CDlgDatosBajante dialogo(padre);
  DarTramo(datos, datos.serieForzada, datos.tamanoForzado, datos.serie, datos.modelo, datos.referencia,
           datos.sistemaFijacion, datos.fijaciones, dialogo);
  // The data's `desnivel` is the vertical length here, while in CambioNivel it is the level
  // difference.
  dialogo.m_dLongitudVertical = datos.desnivel;
  dialogo.m_bTramoHorizontal = datos.tramoHorizontal;
  dialogo.m_dLongitudHorizontal = datos.longitudHorizontal;
  dialogo.m_bHorizontalInicio = datos.horizontalAlInicio;
  dialogo.m_strModeloAccesorio = datos.modeloAccesorio;
  dialogo.m_strTamanoAccesorio = datos.tamanoAccesorio;
  // Consumption at the riser is optional. The mark and its two values return together, as do the
  // mark for its own configuration and that configuration's text.
  dialogo.m_bConsumoManual = datos.datosConsumo;
  dialogo.m_dCaudal = datos.consumo;
  dialogo.m_dPresion = datos.presionMinima;
  dialogo.m_bUsarConfiguracion = datos.configuracionPropia;
  dialogo.m_strConfiguracion = datos.configuracion;
  if (dialogo.DoModal() != IDOK) return false;
  TomarTramo(dialogo, datos);
  datos.desnivel = dialogo.m_dLongitudVertical;
  datos.tramoHorizontal = dialogo.m_bTramoHorizontal;
  datos.longitudHorizontal = dialogo.m_dLongitudHorizontal;
  datos.horizontalAlInicio = dialogo.m_bHorizontalInicio;
  datos.datosConsumo = dialogo.m_bConsumoManual;
  datos.consumo = dialogo.m_dCaudal;
  datos.presionMinima = dialogo.m_dPresion;
  datos.configuracionPropia = dialogo.m_bUsarConfiguracion;
  datos.configuracion = dialogo.m_strConfiguracion;
  return true;
}

// A tank or a dryer: the model, its colour and the drop.
bool EquipoComponente(CDlgDatosEquipoComponente& dialogo, CDatosComponente& datos) {
  // The caller builds the dialog, because only its class differs between a tank and a dryer; the
  // values exchanged are the same.
  Dar(datos, dialogo);
  dialogo.m_dPerdida = datos.perdida;
  dialogo.m_strModelo = datos.modelo;
  dialogo.m_nColor = datos.color;
  if (dialogo.DoModal() != IDOK) return false;
  Tomar(dialogo, datos);
  datos.perdida = dialogo.m_dPerdida;
  datos.modelo = dialogo.m_strModelo;
  datos.color = dialogo.m_nColor;
  return true;
}

// Chooses the dialog by the component's class. A class other than tank or dryer gets the plain
// dialog, which edits the drop alone and leaves the model and colour in the data untouched.
bool Componente(CWnd* padre, CDatosComponente& datos) {
  if (datos.clase == CElmComponente::kDeposito) {
    CDlgDatosDeposito deposito(padre);
    return EquipoComponente(deposito, datos);
  }
  if (datos.clase == CElmComponente::kSecador) {
    CDlgDatosSecador secador(padre);
    return EquipoComponente(secador, datos);
  }
  CDlgDatosComponente dialogo(padre);
  Dar(datos, dialogo);
  dialogo.m_dPerdida = datos.perdida;
  if (dialogo.DoModal() != IDOK) return false;
  Tomar(dialogo, datos);
  datos.perdida = dialogo.m_dPerdida;
  return true;
}

// Returns the option chosen, or -1 on cancel, so callers must test for -1 before using it as an
// index.
int ElegirTipo(CWnd* padre, const CStringArray& lineas) {
  CDlgCuadroSeleccion dialogo(padre);
  // The dialog's array has a fixed size, so lines beyond kMaximoTipos are left out instead of
  // being written past its end. The type is given to std::min because the two values differ in
  // theirs.
  dialogo.m_nTipos = int(std::min<INT_PTR>(lineas.GetSize(), CDlgCuadroSeleccion::kMaximoTipos));
  for (int i = 0; i < dialogo.m_nTipos; ++i) dialogo.m_astrTipos[i] = lineas[i];
  return dialogo.DoModal() == IDOK ? dialogo.m_nOpcion : -1;
}

// The angle and the centre are read as starting values and replaced together on OK. There is no
// parent window in this signature, nor in the other drawing settings below.
bool GirarPlantilla(double& grados, double& x, double& y) {
  CDlgGiroPlantilla dialogo;
  dialogo.m_dAngulo = grados;
  dialogo.m_dCentroX = x;
  dialogo.m_dCentroY = y;
  if (dialogo.DoModal() != IDOK) return false;
  grados = dialogo.m_dAngulo;
  x = dialogo.m_dCentroX;
  y = dialogo.m_dCentroY;
  return true;
}

// The measured length is passed by value, for the dialog to work from; only the real length comes
// back.
bool CalibrarPlantilla(double medida, double& real) {
  CDlgCalibrarPlano dialogo;
  dialogo.m_dMedido = medida;
  dialogo.m_dReal = real;
  if (dialogo.DoModal() != IDOK) return false;
  real = dialogo.m_dReal;
  return true;
}

// The half metre mark goes in by value and is not returned; OK changes the two sizes only.
bool ConfigurarEntramado(UINT& ancho, UINT& alto, int medioMetro) {
  CDlgConfiguraCuadricula dialogo;
  dialogo.m_nTamanoX = ancho;
  dialogo.m_nTamanoY = alto;
  dialogo.m_bMedioMetro = medioMetro;
  if (dialogo.DoModal() != IDOK) return false;
  ancho = dialogo.m_nTamanoX;
  alto = dialogo.m_nTamanoY;
  return true;
}

bool ConfigurarTablaResultados(CString& fuente, double& tamano, double& distancia) {
  CDlgConfigTablaResult dialogo;
  dialogo.m_strFuente = fuente;
  dialogo.m_dTamanoTexto = tamano;
  dialogo.m_dDistanciaFilas = distancia;
  if (dialogo.DoModal() != IDOK) return false;
  fuente = dialogo.m_strFuente;
  tamano = dialogo.m_dTamanoTexto;
  distancia = dialogo.m_dDistanciaFilas;
  return true;
}

// `completa` travels as the dialog's m_nTipo, an integer in both places.
bool ConfigurarRotulacion(CString& fuente, double& tamano, int& fondo, int& completa) {
  CDlgConfiguraRotulacion dialogo;
  dialogo.m_strFuente = fuente;
  dialogo.m_dTamano = tamano;
  dialogo.m_nFondo = fondo;
  dialogo.m_nTipo = completa;
  if (dialogo.DoModal() != IDOK) return false;
  fuente = dialogo.m_strFuente;
  tamano = dialogo.m_dTamano;
  fondo = dialogo.m_nFondo;
  completa = dialogo.m_nTipo;
  return true;
}

}  // namespace

// Run this before anything opens a dialog through the tables. Running it again only assigns the
// same values.
void InstalarDialogosElementos() {
  // Static because its address is handed over on the next line and must stay valid after this
  // function returns.
  static CElementosProyectoRed respuestas;
  AsignaElementosProyecto(&respuestas);
  // Keep it a reference: with a copy, the assignments below would fill the copy and leave the
  // shared table as it was. The same holds for the project's table.
  CDialogosElementos& elementos = DameDialogosElementos();
  // The functions are in an unnamed namespace, so other code reaches them only through these
  // pointers. Their signatures must match the table's exactly.
  elementos.compresor = Compresor;
  elementos.valvula = Valvula;
  elementos.aparato = Aparato;
  elementos.conducto = Conducto;
  elementos.tuboFlexible = TuboFlexible;
  elementos.accesorio = Accesorio;
  elementos.cambioNivel = CambioNivel;
  elementos.bajante = Bajante;
  elementos.componente = Componente;
  CDialogosProyecto& proyecto = DameDialogosProyecto();
  proyecto.elegirLinea = ElegirTipo;
  proyecto.girarPlantilla = GirarPlantilla;
  proyecto.calibrarPlantilla = CalibrarPlantilla;
  proyecto.configurarEntramado = ConfigurarEntramado;
  proyecto.configurarTablaResultados = ConfigurarTablaResultados;
  proyecto.configurarRotulacion = ConfigurarRotulacion;
}

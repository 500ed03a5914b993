#pragma once
// The project: the one document that holds an installation while the program runs. It owns every
// network element, the project data, the sizing criteria, the default catalogue choices, the
// labelling settings and the set of drawing layers a project uses in the CAD engine.
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Kelvora/Catalogues/OpcionesProyecto.h"
#include "Kelvora/Network/Accion.h"
#include "Kelvora/Network/Elemento.h"
#include "Kelvora/Network/Ramal.h"  // complete for the arrays of branches, which some compilers instantiate whole

class CCuadroIncidencias;
class CWnd;

// Bits of m_nFlags.
enum : int {
  kFlagPlantilla = 0x1,
  kFlagRejilla = 0x2,
  kFlagRejillaFina = 0x4,
  kFlagRotulacionCompleta = 0x8,
  kFlagIdiomaPrimero = 0x10,  // then one bit per language of kIdiomasPrograma
};

// The program languages, in the order of their flag bits (0x10 to 0x200).
inline constexpr const char* kIdiomasPrograma[] = {"ESN", "ENG", "FRA", "ITA", "PTB", "DEU"};

// The automatic-numbering counters, in the project's order.
enum : int {
  kContadorCompresores = 0,
  kContadorTuberias = 1,
  kContadorFlexibles = 2,
  kContadorAccesorios = 3,  // four of them
  kContadorBajantes = 7,
  kContadorCambiosNivel = 8,
  kContadorComponentes = 9,  // nine, one per component kind
  kContadorValvulasCorte = 18,
  kContadorValvulasReguladoras = 19,
  kContadorAparatos = 20,
  kNumeroContadores = 21,
};

inline constexpr int kNumeroTiposAccesorio = 55;

// Last zoom window of a view: valid flag, then x1, y1, x2, y2 in the engine's order.
struct CRegistroVista {
  int m_bValida = 0;
  double m_dVentana[4] = {0, 0, 0, 0};
};

class CGruposHomogeneizacion;
class CIndiceElementos;
class CIndiceIncidencias;
class CIndiceTramos;
class CIndiceVertices;
struct EstadoDibujo;
class CPasadasPerdidas;
class CMensajesCalculo;
class CPresionesRamal;
class CSubarboles;
class CTomasAguasArriba;

class CProntuario : public CObject, public COpcionesProyecto {
  DECLARE_SERIAL(CProntuario)
 public:
  CProntuario();
  ~CProntuario() override;
  CProntuario(const CProntuario&) = delete;
  CProntuario& operator=(const CProntuario&) = delete;

  // The project file: this record, the drawing after it, then the catalogue entries it uses.
  void Serialize(CArchive& ar) override;
  // Reads the file at ruta (asked for when preguntar is set) into a fresh project and takes it
  // only when all of it was read; else tells why (2762; a folder or device is no project file). 0 when the user cancelled or the file
  // was not taken (project, drawing and ruta are then as they were), else 1.
  int Abrir(CString& ruta, int preguntar);
  // Writes the file (its name asked for when there is none or guardarComo is set). 0 when the
  // user cancelled or the file could not be written (then says why, 2763): the old file,
  // m_bModificado and the profile are then as they were.
  int Guardar(CString& ruta, int guardarComo);
  // Writes a temporary file beside ruta and renames it over ruta; throws the file or archive
  // error, leaving ruta as it was. The temporary files of earlier saves of ruta killed before
  // their rename go first.
  int EscribirArchivo(const CString& ruta);
  // Asks whether to save the changes; pagina (may be null) first gives its edited values. 0 stops
  // the caller.
  int GuardarModificado(CString& ruta, CWnd* pagina);

  void ValoresPorDefecto();
  int LeerOpcionesDeRegistro();
  int GuardarOpcionesEnRegistro() const override;
  // Writes only the profile values named.
  void GuardarOpcionesEnRegistro(std::initializer_list<const char*> nombres) const;
  void ReiniciarContadores();
  void AsignarModelosPorDefecto() override;
  int NuevoDocumento();
  void BorrarContenido();
  void AsignarIdioma(const CString& idioma);
  int ActivarVistaEsquema(const int* vista);
  int DameCapasEsquema(CDWordArray& capas, const int* conRejilla, const int* soloVisibles) const;
  int CrearCapasCalculo();
  int CrearRejilla();
  DWORD CrearCapaRotulos();
  DWORD CrearCapaEtiquetas();
  int CrearCategorias();
  int ImportarBibliotecasSimbolos();
  void AsignarPlumillas(const int* modo);

  CElemento* BuscarElemento(DWORD idEntidad) const;
  // The first element whose drawing entity (not its mark) is the id, or null.
  CElemento* BuscarElementoPorEntidad(DWORD idEntidad) const;
  // Takes the first element whose drawing entity is the id out of the list and deletes it; 0
  // when there is none.
  int BorrarElemento(DWORD idEntidad);
  // Appends the element to the list (which owns it from then on).
  void AnadirElemento(CElemento* elemento);
  // Takes every link to the elements (tree, neighbours, feeding compressors, branches) out of the
  // project before they go.
  void QuitarReferencias(const std::vector<CElemento*>& elementos);

  // Undo actions, each paired with the engine's action of the same number.
  void CrearAccion(const CString& nombre);
  void CerrarAccion();
  void AnularAccion();
  int Deshacer();
  int Rehacer();
  BOOL PuedeRehacer() const { return m_acciones.DameSiguiente() != nullptr; }
  // The engine's operation bracket.
  int OnInicioOperacion(UINT codigo, LONG_PTR extra);
  int OnFinOperacion(UINT codigo);
  int OnOperacionCancelada(UINT codigo);
  // What the open action records (nothing while none is open).
  void ArchivarCreado(const CElemento& elemento);
  void ArchivarBorrado(const CElemento& elemento);
  void ArchivarModificado(const CElemento& elemento);
  void ArchivarFlags(int mascara);
  // The elements' label lists as they stand, and as they stand when the action closes.
  void ArchivarRotulos();

  // Editing the network through the drawing.
  int CrearElemento(int tipoEntidad, DWORD idEntidad);
  int OnEntidadDuplicada();
  int OnEntidadBorrada(DWORD idEntidad);
  int ElegirTipoSeleccion(DWORD& idEntidad);
  int EditarPropiedadesSeleccion(CWnd* ventana, int seleccionadas);
  int CopiarElementos();
  void PegarElementos();
  void VaciarPegado();
  // Reads a clipboard block into the paste map; false (and the map left empty) when it is damaged.
  bool LeerPegado(const BYTE* datos, std::size_t tamano);
  void MostrarInfoElemento(DWORD idEntidad);
  int RotarSeleccion();
  int SimetriaSeleccion();

  // The plan, the grid and the measures.
  int InsertarPlantilla();
  int EliminarPlantilla();
  void MostrarPlantilla();
  void MostrarRejilla();
  int GirarPlantilla();
  int AjustarBrilloPlantilla(const UINT* comando);
  void MoverPlantilla(const UINT* comando);
  int CambiarEntramado(const UINT* comando);
  // The drawing options the schema page sets through their dialogs: the grid's size (anchored at
  // the pipes), the results table's text and the labels. 0 when cancelled.
  int ConfigurarEntramado();
  int ConfigurarTablaResultados();
  int ConfigurarRotulacion();
  void OnMedida();
  void OnMedidaArea();
  // The texts the two measures show: a length in metres with its angle in radians, an area in
  // square metres with its perimeter.
  static CString TextoDistancia(double longitud, double angulo);
  static CString TextoArea(double area, double perimetro);
  // Calibration mode of the next distance measure.
  static bool& ModoCalibracion();

  // The detail sheet.
  int InsertarEnFormato(int vertical, int papel, int cajetin);
  int InsertarFormato(const CDWordArray& copias, int vertical, int papel, int cajetin);
  CString DameTituloCajetin() const;
  CString DameReferenciaCajetin() const;
  CString DameDireccionCajetin() const;
  static CString DameRutaLogo();
  static int ElegirLogo();
  CString DameSimboloMoneda() const;
  int ContarSecadores() const;
  BOOL EsPuntoDeLazo(double x, double y) const;
  double DameCaudalCompresores() const;
  // The source pressure of the first branch that holds the entity; 0 when none does.
  double DamePresionRamal(DWORD idEntidad) const;
  // The first hose chain that holds the entity, or null.
  CRamalTFlex* BuscarRamalTFlex(DWORD idEntidad) const;
  // The project's default fixing for a fixing category: the first entry of the fixing list whose
  // model is a fitting of the category's type; FALSE when none is (or the code is no category).
  BOOL BuscarAccesorioProyecto(DWORD categoria, CString& modelo, double& separacion, CString& codigoPrecio) const;
  // The high-pressure fitting series has shut-off valves of its own.
  BOOL EsSerieAltaPresion() const { return m_strSerieTuberias == "KVRairHP"; }
  // Which of a fixed catalogue entry's two designations the catalogue setting names: 0 for the
  // standard thread, 1 for NPT.
  int DameIndiceRosca() const { return m_nCatalogo ? 1 : 0; }

  // "Calcular": the network calculated from the drawing, results and incidences put on the plan,
  // the summary and the results dialog; 1 when every step succeeded.
  int Calcular();
  // Results on the plan: incidence marks, the results table (where the user left it), the labels
  // along the tree in their own undo action (only after a successful calculation).
  BOOL MarcarIncidencias();
  BOOL DibujarTablaResultados();
  BOOL Rotular(int resultado);
  BOOL RotularElemento(CElemento& elemento);
  // The drawing brought into the form the tree needs (calculo/): elements without their entity
  // dropped, straight runs joined, runs split under elements and at joints, the drawing checked,
  // drop-line runs capped and, with several compressors or a dryer, trees from every consumer.
  BOOL DepurarElementos();
  BOOL UnirTramos();
  BOOL PartirTuberiasEnElementos();
  BOOL PartirTuberiaEnElemento(const CElemento& elemento);
  BOOL PartirTuberiasEnUniones();
  // Splits the first rigid run that holds the point farther than 0.001 from its ends; false (and
  // the drawing as it was) when none does or a half would get no piece.
  BOOL PartirTuberiaEnPunto(double x, double y);
  BOOL ComprobarDibujo(CStringArray* lista);
  BOOL ComprobarElementosCoincidentes(CStringArray* lista);
  BOOL ComprobarCompresoresPrincipales(CStringArray* lista);
  BOOL PrepararRed(CStringArray* lista);
  BOOL FijarCompresorPrincipal(const CDWordArray& ids);
  BOOL TaponarBajantes();
  CElemento* BuscarTuberiaEnPunto(const CElemento& elemento) const;
  BOOL InsertarTapones(const CElemento& tramo);
  BOOL EsPuntoLibre(double x, double y) const;
  // The network in the 3D control, built again each time the 3D page shows: every element along the
  // tree from the main compressor, then a floor under the whole model on its own layer. The map of
  // 3D entities to drawing entities is filled as the elements build.
  BOOL Construir3D(COstrelaBIM& control);
  // The element, then its downstream elements in order, each before those below it; an element
  // adjusts the running height after all of its subtree has built.
  BOOL Construir3DElemento(COstrelaBIM& control, CElemento& elemento, double* cota);
  // The calculation's network tree (calculo/): from the main compressor, from any entity, below one
  // compressor (never crossing another). Lists are the calculation's incidence list.
  CElemento* BuscarCompresorPrincipal();
  BOOL ConstruirArbol(CStringArray* lista);
  BOOL ConstruirArbolDesde(CStringArray* lista, DWORD idEntidad);
  BOOL ConstruirArbolCompresor(CElemento& compresor);
  // The engine's tree from the root; within a calculation, the one built last while the engine has
  // not flagged the network changed since it was linked. The root's id, 0 for none.
  DWORD ConstruirArbolMotor(DWORD idRaiz);
  // The state of the drawing an index read of it stands on (the engine's changes, the trees built).
  EstadoDibujo DameEstadoDibujo() const;
  BOOL EnlazarHijos(CElemento& elemento);
  BOOL EnlazarHijosCompresor(CElemento& elemento);
  BOOL ComprobarElementosSueltos(CStringArray* lista);
  BOOL ReordenarDerivaciones();
  BOOL AsignarCotasMontantes();
  BOOL AsignarCompresores();
  BOOL OrientarMontantes(CStringArray* lista);
  BOOL BuscarAnillos();
  // Each pair of elements meeting at an outlet point: the elements on one pair's upstream paths but
  // not on both get the next loop bit.
  BOOL MarcarAnillos(const CListaElementos& pares);
  BOOL AgruparTubosFlexibles(CStringArray* lista);
  BOOL AsignarCaudalCompresores();
  BOOL NumerarElementos();
  void BorrarRamales();

  // The budget (ProntuarioPrecios.cpp, ProntuarioPresupuesto.cpp): the price base file read into
  // the price maps with the maker's price list over it; false (maps as they were) when it does not open.
  BOOL CargarBasePrecios(const CString& ruta);
  CString DameResumenPrecio(const CString& codigo) const;
  // The price of the code in the user price base the project names; FALSE when it has none.
  BOOL DamePrecioUsuario(const CString& codigo, double& precio) const;
  void EscribirDatosPresupuesto();
  BOOL AnadirConceptosPresupuesto();
  BOOL GenerarPresupuesto();
  // The listing page's document (ProntuarioDocumento.cpp): the budget or the report filled into its
  // template and built at salida; false when the template does not open.
  BOOL GenerarDocumento(CString& salida);
  CString DamePlantillaPresupuesto() const;
  CString DamePlantillaMemoria() const;
  BOOL GenerarMemoria();

  CString DameRutaBasePrecios() const;
  CString DameRutaBasePreciosUsuario() const;
  CString DameRutaBaseConfBajantes() const;
  CString DameNombreCatalogoTuberias() const;
  CString DameNombreCatalogoAccesorios() const;
  CString DameNombreCatalogoValvulas() const;

  // The incidences window, once the shell made it; null otherwise.
  CCuadroIncidencias* DameCuadroIncidencias() const { return m_pCuadroIncidencias.get(); }
  void AsignaCuadroIncidencias(std::unique_ptr<CCuadroIncidencias> cuadro);
  // Makes the incidences window (modeless, under the main window) when there is none yet, and
  // shows it when the option is on and it holds incidences; 1.
  int AsegurarCuadroIncidencias();
  // The label text height: the fine one with the fine grid.
  double DameAlturaRotulo() const { return (m_nFlags & kFlagRejillaFina) ? m_dAlturaRotuloFina : m_dAlturaRotulo; }
  // Symbols placed by the calculation are drawn at half size on the fine grid.
  double DameEscalaSimbolos() const { return (m_nFlags & kFlagRejillaFina) ? 0.5 : 1.0; }

  int m_nFlags = 6;
  int m_nRepeticionesPerdidas = 0;  // passes the last calculation's drop loop took
  CString m_strDescripcion;
  CString m_strAutor;
  CString m_strFecha;
  CString m_strDatoAdicional1;
  CString m_strReferencia;
  CString m_strTitulares;
  CString m_strCifNif;
  CString m_strDireccion;
  CString m_strCodigoPostal;
  CString m_strDatoAdicional2;
  CString m_strPais;
  int m_nMarcaArchivo = 0;
  CStringArray m_arrModelosAccesorios;  // one per fitting kind
  CElemento m_elementoDefecto;
  CStringList m_arrLineasPresupuesto;
  int m_nTipoTramo = 0;
  CRegistroVista m_vistaEsquema;
  CRegistroVista m_vistaDetalle;
  int m_nTema = 0;
  double m_dRejillaX0 = -0.1;
  double m_dRejillaY0 = -0.1;
  double m_dRejillaAncho = 24.0;
  double m_dRejillaAlto = 16.0;
  CListaElementos m_arrElementos;  // owned
  // The calculation's indexes, set while it runs; with m_bIndicesCalculo off it scans the list
  // instead, as the tests' reference does.
  bool m_bIndicesCalculo = true;
  CIndiceElementos* m_pIndiceElementos = nullptr;
  CIndiceIncidencias* m_pIndiceIncidencias = nullptr;  // of the calculation's incidence list
  CIndiceVertices* m_pIndiceVertices = nullptr;  // while a calculation's connection passes run
  // While a calculation runs, what its steps keep for the next: the engine's tree's root and the
  // last connection pass's vertex index, each while the drawing stands still (the index follows the
  // lines the engine's trees turn).
  bool m_bConservarCalculo = false;
  DWORD m_idRaizArbolMotor = 0;
  // The root whose whole tree the links hold, as linking it left them at that version of the
  // downstream lists; null for none.
  CElemento* m_pRaizEnlazada = nullptr;
  std::uint64_t m_nVersionEnlaces = 0;
  unsigned m_nArbolesMotor = 0;  // trees the engine built for the project
  std::unique_ptr<CIndiceVertices> m_pIndiceVerticesGuardado;
  // The runs' index the split under elements leaves to the split at joints, which follows it.
  std::unique_ptr<CIndiceTramos> m_pIndiceTramosGuardado;
  const CPresionesRamal* m_pPresionesRamal = nullptr;  // while a calculation's pressure checks run
  const CSubarboles* m_pSubarboles = nullptr;  // while a step asks each element about its subtree
  CTomasAguasArriba* m_pTomasAguasArriba = nullptr;  // while the checks of the network types run
  CGruposHomogeneizacion* m_pGruposHomogeneizacion = nullptr;  // while the drop passes run
  CPasadasPerdidas* m_pPasadasPerdidas = nullptr;  // while the drop passes run
  CMensajesCalculo* m_pMensajesCalculo = nullptr;  // while a calculation runs
  CArray<double, double> m_arrPuntosLazo;
  CMap<LONG, LONG, DWORD, DWORD> m_mapNodos;
  CMap<DWORD, DWORD, CElemento*, CElemento*> m_mapPegado;  // owned
  double m_dAlturaRotuloFina = 0.1;
  double m_dAlturaRotulo = 0.2;
  CString m_arrFuentes[2] = {"Arial", "Arial"};
  int m_nFondoRotulos = 0;
  CArray<CRamal*, CRamal*> m_arrRamales;  // owned
  CCaminosRamal m_caminosRamales;  // the branches' paths
  CArray<CRamalTFlex*, CRamalTFlex*> m_arrRamalesFlexibles;  // owned
  CElemento* m_pCompresor = nullptr;
  int m_arrContadores[kNumeroContadores] = {};
  int m_nCatalogo = 0;
  int m_nCapaNuevos = 0;
  double m_dTablaAltura = 0.25;
  double m_dTablaInterlinea = 0.12;
  int m_nDocumentoListado = 32651;
  CString m_strTextoListado;  // the last document as semicolon-separated lines, saved as ".csv"
  int m_bBasePreciosCargada = 0;
  std::unordered_map<CString, double> m_mapPrecios;
  std::unordered_map<CString, CString> m_mapResumenes;
  int m_bBasePreciosUsuario = 0;
  CString m_strBasePreciosUsuario;
  int m_nTipoMoneda = 0;
  int m_bParidadEuro = 1;
  int m_nNumCajas = 0;
  double m_dTipoCambio = 1.0;
  double m_dDescuento = 0.0;
  DWORD m_idAccionActual = 0;
  CListaAcciones m_acciones;

 private:
  // The grid's origin on its step, half a metre below and left of the given corner.
  void AnclarRejilla(double xmin, double ymin);
  // Blocks of the record before the drawing; loading answers the version read and throws when
  // the file is not a project of a known version.
  int SerializarDatos(CArchive& ar);
  // What a load does to the drawing's layers and the project's flags once the drawing is in.
  void AjustarCapasCargadas(int version);
  // Takes the stored data and elements of a project read from a file.
  void TomarDatosArchivo(CProntuario& leido);
  // BorrarContenido without the drawing.
  void VaciarProyecto();
  // Each open action's step of undo or redo, moving the current one only when the engine agreed.
  int MoverAccion(CAction* accion, int (CAction::*paso)(CProntuario&, int&), CAction* nuevaActual);
  std::unique_ptr<CCuadroIncidencias> m_pCuadroIncidencias;
  bool m_bPegando = false;
};

// The current project; null before the shell (or a test) sets one.
CProntuario* DameProyecto();
void AsignaProyecto(CProntuario* proyecto);

// The entity work list: one array of drawing ids for the whole program, filled by the engine's
// enumerations through AnadirEntidadLista.
CDWordArray& DameListaEntidades();
int AnadirEntidadLista(int contexto, DWORD id);
// The work list filled with the selected entities, in selection order.
const CDWordArray& ListarSeleccion();

// The pieces per box of a price code in the pipe, fitting or valve catalogue, the first that knows
// it; 0 when none does.
double DameUnidadesCaja(const CString& codigo);

// The code of a budget currency (0 EUR, 1 CAD, 2 USD, 3 GBP, 4 INR); empty for others.
CString DameCodigoMoneda(int moneda);

// The price code of a free concept of the budget, "^" and its price after it in a description.
inline constexpr const char* kCodigoConceptoLibre = "0.0.0.1";

// An extra budget line: N and six texts, each followed by "~#~".
int ComponerLineaPresupuesto(int numero, const CString textos[6], CString& linea);
// 1 when the third text is a number greater than 0; N and the texts as read.
int LeerLineaPresupuesto(const CString& linea, int& numero, CString textos[6]);

#pragma once
// CDatosGraficos: the drawing engine. One object bound to the host's windows does the work of
// every sg* export; windowless ones serve as drawing containers and never notify anybody.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "OstrelaCAD/Engine/Action.h"
#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/IndiceSimbolos.h"
#include "OstrelaCAD/Engine/ListaSeleccion.h"
#include "OstrelaCAD/Engine/MapasEntidades.h"
#include "OstrelaCAD/Engine/CacheGdi.h"
#include "OstrelaCAD/Engine/PrintConfig.h"
#include "OstrelaCAD/Engine/RectanguloMundo.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Entities/Nudo.h"
#include "OstrelaCAD/Entities/TablaEstilosAcotacion.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "Platform/Core/Geometry.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"
#include "Platform/Ui/Messages.h"

class CBloque;
class CCapa;
class CCommandsTable;
class CComboBoxEx;
class CImageList;
class CImgToolTipCtrl;
class CComposicion;
class CDC;
class CDlgEntramado;
class CDlgOpcImp;
class CHerr;
class CQ4Hatch;
class CRectTracker;
struct Evento3DRaton;
class CZoom;
struct PlantillaTexto;
class CWnd;
class CDrawPropertiesDialog;
class CGraphicsToolsSheet;
class CMemFile;
class COpenDWG;
namespace kv {
class CProgressDlg;
}
namespace cad {
struct FiltroSeleccion;
class CIndiceExtensiones;
}

// The default paper window, 8 wide and 6 high, widened to the screen's aspect ratio.
RectanguloMundo PapelPorDefecto(CSize screen);

class CDatosGraficos : public CObject {
  DECLARE_SERIAL(CDatosGraficos)
 public:
  CDatosGraficos();
  ~CDatosGraficos() override;
  CDatosGraficos(const CDatosGraficos&) = delete;
  CDatosGraficos& operator=(const CDatosGraficos&) = delete;

  // The view and settings back to their defaults (construction, sgDeleteContents, imports).
  void InicializaValores();

  // Global flags: sets or clears mask and repaints as the flag needs; see the notes in the source.
  int ModificaGFlag(DWORD mask, int on);
  bool EstadoGFlag(DWORD mask) const { return (m_gFlags & mask) == mask; }
  DWORD GFlags() const { return m_gFlags; }
  int GetConfigOpt(DWORD bits) const { return (m_configOpt & bits) == bits ? 1 : 0; }
  int SetConfigOpt(DWORD bits, int on);

  // Host notifications. Each answers the host's result, or 0 when the target is not a window or,
  // for the messages that can be silenced, global flag 0x20 is set.
  LRESULT EnviaMensajeVista(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT EnviaMensajeHost(UINT message, WPARAM wParam, LPARAM lParam);
  void NotificaDibujoModificado();
  LRESULT NotificaInicioOperacion(UINT code, LPARAM value);

  // Invalidates the whole view, or a device rectangle of it.
  void InvalidaVista(bool erase);

  // Message boxes over the host frame window, with the library's caption.
  int MuestraMensaje(UINT textId, UINT style);
  int MuestraTexto(const CString& text, UINT style);
  int PreguntaSiNo(const char* text);

  // One engine dialog at a time: false (and the open one focused) when another is open.
  bool EntraDialogo(CWnd* dialog);
  void SaleDialogo() { m_dialogoAbierto = nullptr; }

  // Fonts (Fuentes.cpp): the ratio of a line's height to the height of the capital M of a face,
  // measured once per face name; the face of the current text properties.
  double DameFactorAlturaFuente(const LOGFONT& fuente);
  CString DameNombreFuenteActual() const;
  // The template of the text tool (the current text properties); null without a text tool.
  PlantillaTexto* DamePlantillaTextoActual() const;
  // The one item of the properties combo: "Propiedades de %d entidad%s" or "Propiedades por defecto".
  void LlenaComboPropiedades(CComboBoxEx& combo) const;
  std::map<CString, double> m_factoresAlturaFuente;  // face name -> text-height factor

  // The property bar (BarraPropiedades.cpp): the hyperlink texts of the visible layers, sorted and
  // without repeats; the bar's hyperlink list refilled (1, or 0 without a bar); the bar's layer
  // list refilled keeping its choice and the common properties shown again (1, or 0 without a
  // bar); layers, properties and hyperlinks shown again after a load.
  int DameHipervinculos(std::vector<CString>& textos) const;
  int ActualizaHipervinculosBarra();
  int ActualizaBarraPropiedades();
  void ActualizaBarraTrasCarga();

  // The view's tooltip and the object-snap markers handed to every tool, made once the view is
  // known; a tip shown over the view (TooltipVista.cpp).
  void PreparaTooltipEImagenes();
  void MuestraTooltip(const char* texto, CImageList* imagenes, int imagen, int ancho, int alto);
  std::unique_ptr<CImgToolTipCtrl> m_tooltip;
  std::unique_ptr<CImageList> m_imagenesMarcadores;

  // Engine dialogs (DialogosMotor.cpp): the options sheet and the print pens; see the notes there.
  // The sheet opens on the given page, or on the page it was last closed on (-1).
  int DialogoOpciones(int pagina = -1);
  // The options sheet on its object-snap page.
  int AbreOpcionesReferencia();
  // The dialog of a host's dialog number (sgDialogoEx): its result, 0 for a number without one.
  int AbreDialogo(unsigned numero);
  int DialogoPlumillas(CWnd* owner);
  // The grid dialog on the grid's values; applies them when confirmed (1), else 0.
  int DialogoEntramado();
  // The grid and print area dialogs on values already in them (their tools bring them back).
  int EjecutaDialogoEntramado(CDlgEntramado& dialogo);
  int EjecutaDialogoOpcionesImpresion(CDlgOpcImp& dialogo);
  // The print area dialog on a copy of the print configuration; 1 when confirmed (the copy is kept).
  int DialogoOpcionesImpresion();
  // The entity property sheet for the entities (EntityDialogMotor.cpp): 1 when confirmed and
  // applied. Without an owner it is the one engine dialog, over the host frame.
  int DialogoEntidad(const std::vector<CEntidad*>& entidades, CWnd* propietario);
  // The sheet for the selection as operation 10108; 0 with nothing selected.
  int DialogoPropiedades();
  // The dimension-style management dialog (Tools/EstilosAcotacionMotor.cpp): after "Aceptar" the
  // dimensions take the edited styles; 1 then, else 0.
  int DialogoEstilosAcotacion();
  // The lowest and highest elevation of the entities of the list that have one (both 0 when none
  // has); 1 when one has.
  int DameRangoCotas(const std::vector<CEntidad*>& entidades, double* baja, double* alta) const;

  // Tools (Herramientas.cpp): the list of the 44 in construction order, the current one, and the
  // view's input handed to it; Ctrl and middle-button events go to the pan tool.
  void CreaHerramientas();
  CHerr* BuscaHerramienta(int id) const;
  void SeleccionaHerramienta(int id, int argumento, int terminarActual);
  // The pointer tool current again without ending or starting anything (a completed tool).
  void SeleccionaHerramientaPuntero(int idLlamante);
  // A measuring tool current, its results to the window.
  void SeleccionaHerramientaMedida(int id, HWND ventana);
  CHerr* HerramientaActual() const { return m_herrActual; }
  int IdHerramientaActual() const { return m_idHerrActual; }
  // Every tool's view points again after the view moved.
  void ActualizaPuntosHerramientas();
  // The tool a button event goes to: the pan tool with Ctrl held, else the current tool.
  CHerr* HerramientaDeBoton(UINT flags) const;
  void MueveRaton(UINT flags, CPoint punto);
  int GiraRueda(UINT flags, short delta, CPoint pantalla);
  // Shift or Ctrl changed: the view asks for its cursor again.
  void RefrescaCursorTecla(UINT tecla);
  // The cursor resource for the view's client area (0: the standard arrow), and setting it.
  int CursorVista(bool ctrl, bool mayusculas) const;
  int OnSetCursor(UINT zona);
  // A 3D-mouse event: a pan-tool press and drag, then the current tool follows the view.
  void Raton3D(const Evento3DRaton* evento);
  // Repaints the view now over the cached drawing, with a tool's feedback or none.
  void RepintaVistaConHerramienta(CHerr* herr);
  // The paint of such a repaint: true when it was one and is done.
  bool PintaRastroPendiente(CDC* dc);
  // The selection's frame in view units, handles included; false without a selection.
  bool RectanguloMarcoSeleccion(CRect& marco) const;
  // Asks the host to edit the selection (WM_USER+23); 0 when nothing is selected.
  int SolicitaEdicionSeleccion();

  // The drawing information tree (ArbolInformacion.cpp): the whole drawing, and its parts that
  // linked drawings show of themselves too.
  int RellenaArbolInformacion(CTreeCtrl& arbol) const;
  int InsertaCapasEnArbol(CTreeCtrl& arbol, HTREEITEM padre) const;
  int InsertaCategoriasSimbolosEnArbol(CTreeCtrl& arbol, HTREEITEM padre) const;
  int InsertaSimbolosEnArbol(CTreeCtrl& arbol, HTREEITEM padre) const;
  int InsertaZoomEnArbol(CTreeCtrl& arbol, HTREEITEM padre) const;
  int InsertaSeleccionEnArbol(CTreeCtrl& arbol, HTREEITEM padre) const;

  // Commands (Comandos.cpp): the command table filled once; a command run, whether it can run now,
  // its check mark, and the coded test over the selection. One use of a command, or of the command
  // that starts a tool, with its row in the tool panel's list refreshed.
  void InicializaTablaComandos();
  int EjecutaComando(UINT id);
  int PuedeEjecutarComando(UINT id) const;
  int EstaComandoMarcado(UINT id) const;
  int PuedeAplicarFuncionASeleccion(unsigned codigo) const;
  void CuentaUsoComando(UINT id);
  void CuentaUsoHerramienta(int herramienta);
  std::unique_ptr<CCommandsTable> m_tablaComandos;
  // The property bar's text conversions (ConversionesTexto.cpp): the first selected multiline text
  // into a leader, the first selected leader into a multiline text; the id and layer place stay.
  int ConvierteEnPuntero();
  int ConvierteEnTextoMultilinea();
  // Hyperlinks (Hipervinculos.cpp): one set (0 when the id names nothing or the text is the same),
  // one followed (the last selected entity's with an empty target, else the first visible entity
  // carrying the target), and whether the selection has one to follow.
  int AsignaHipervinculo(DWORD id, const char* texto);
  int SigueHipervinculo(const CString& destino);
  int SeleccionTieneHipervinculo() const;
  // The editing tools' completions (OperacionesEdicion.cpp), each filing what it changes: the first
  // selected entity extended to the second, or the two made a corner, on the side of the point
  // (with their previews); offset copies of the selection towards the point, which become the
  // selection; the selected entity nearest the point and its point there; the selected lines
  // divided; the selected ends joined onto the connection point nearest the point; the selected
  // lines split through the point. 1 when something changed.
  int ProlongaSeleccion(const double* punto);
  int PuedeProlongar(const double* punto) const;
  int EsquinaSeleccion(const double* punto);
  int PuedeHacerEsquina(const double* punto) const;
  int ParalelaSeleccion(const double* punto, double distancia);
  CEntidad* EntidadMasCercana(const double* punto, double cercano[4]) const;
  int DivideSeleccion(int porDistancia, int partes, int maximo, double distancia, int desdeFinal);
  int ConectaSeleccion(const double* punto);
  int PartirSeleccion(const double* punto);

  // Tool panel.
  int MarcaPanelHerramientas();
  void RefrescaPanelHerramientas();

  // Sets the draw values named by mask (1 pen colour, 2 pen style, 4 fill colour, 8 fill style) on
  // the selection as one operation, or on the current draw properties when nothing is selected.
  void CambiaPropiedadDibujo(short value, int mask);

  // After edits (PropiedadesSeleccion.cpp): the selection frame invalidated where it was and where
  // it is now; the tool panel and the property bar shown again (1 when the bar exists). The common
  // properties of the selection (with nothing selected: the current layer and draw values), and
  // WM_USER+61 when they differ from the ones last announced.
  bool EstaSeleccionada(const CEntidad* entidad) const { return m_seleccion.Contiene(entidad); }
  int ActualizaPaneles();
  struct PropiedadesComunes {
    DWORD capa = 0;  // 0 when the selected entities lie on several layers
    tagLOGDRAWPROP props;  // -1 where they differ
    CString hipervinculo;  // empty where they differ
  };
  PropiedadesComunes DamePropiedadesSeleccion() const;
  int ActualizaPropiedadesActuales(PropiedadesComunes* salida = nullptr);
  DWORD m_capaAnunciada = 0;
  double m_marcoSeleccion[4] = {0, 0, 0, 0};  // the selection's world extents, as last computed

  // Batch edits: joining lines and polylines (UneLineas.cpp; the selection when no list is given),
  // simplifying the selection, and find and replace over the texts (BuscaReemplazaTextos.cpp).
  int UneLineas(const std::vector<CEntidad*>* lista, bool mensajes);
  int CambiaTextoEntidades(const CString& buscar, const CString& reemplazar, bool siguiente, bool reemplazarActual,
                           bool informar, bool palabraCompleta, bool mayusculas);
  DWORD m_idUltimoEncontrado = 0;
  // Simplifying every selected polyline with one tolerance (a closed one that is a circle becomes
  // one), asking for it when t <= 1e-6; 0 when that is cancelled. Giving one elevation to the
  // entities the elevation dialog chooses (CotasYSimplificacion.cpp).
  int SimplificaSeleccion(double t);
  int ForzarCota();
  double m_toleranciaSimplificar = 0.1;  // the last one confirmed
  // Explodes the entities of the list (the selection when none) into their parts on their layers
  // and deletes them; 1 when one exploded (Descomposicion.cpp).
  int DescomponerEntidad(const std::vector<CEntidad*>* lista);

  // Applies the "SelectionCursor" size code: the hit aperture in pixels.
  void AsignaCursorSeleccion(int code);

  // The selection list (SeleccionLista.cpp). Every change tells the host when the count changed
  // (WM_USER+60, old and new count), marks and refreshes the panels and redraws the selection
  // marks: redraw mode 1 invalidates them, 0 draws them at once. Emptying alone redraws nothing;
  // AnulaSeleccion empties and redraws when anything was selected.
  void VaciaSeleccion();
  void AnulaSeleccion();
  void AlternaSeleccionEntidad(CEntidad* entidad, int redibujo = 1);
  void AlternaSeleccionEntidades(const std::vector<CEntidad*>& entidades, int redibujo = 1);
  void SeleccionaSoloEntidad(CEntidad* entidad, int redibujo = 1);
  void SeleccionaSoloEntidades(const std::vector<CEntidad*>& entidades, int redibujo = 1);
  // What follows every change: panel pages marked, the marks redrawn, the panel and bar refreshed.
  void TrasCambioSeleccion(int redibujo);
  // Bulk selections (SeleccionMasiva.cpp), each replacing the selection with one count message:
  // select all (with the filter dialog, or every selectable entity of the visible unlocked layers),
  // the symbol blocks, the inverse, the entities connected to the first selected one.
  int SeleccionaTodoEx(int conDialogo);
  int SeleccionaTodoConFiltro();
  void SeleccionaBloques();
  int InvierteSeleccion();
  int SeleccionaEntidadesConectadas();
  // Puts the list in place of the selection; the count message goes when the count changed, or
  // always with avisarSiempre.
  void ReemplazaSeleccion(const std::vector<CEntidad*>& nueva, bool avisarSiempre = false);
  // The select-all dialog: fills the filter from the values it was given; 1 confirmed, 0 cancelled.
  // Unset, the library's own dialog runs.
  std::function<int(cad::FiltroSeleccion&)> m_dialogoSeleccionarTodo;
  // Deleting the selection as operation 10104 (a vertex tool holding a vertex deletes that instead).
  int BorraEntidadesSeleccionadas();
  // Draw-order commands 40131-40138 on the first selected entity: 1 when done; whether the command
  // applies (exactly one entity selected that can move that way).
  int OrdenDibujo(UINT comando);
  bool OrdenDibujoDisponible(UINT comando) const;

  // Hit tests of the tools (BusquedaEntidades.cpp), world points: the top-most entity of the visible
  // unlocked layers whose pick test takes the point, or that has a vertex near it; the last selected
  // one so; the entities of a window (inside, or crossing too) or a polygon (x, y pairs) appended
  // to the list, true when the list is not empty; whether a view point lies in the selection frame
  // widened by the grip size.
  CEntidad* BuscaEntidadEnPunto(const double* punto) const;
  CEntidad* BuscaEntidadSeleccionadaEnPunto(const double* punto) const;
  CEntidad* BuscaEntidadEnContorno(const double* punto) const;
  CEntidad* BuscaEntidadSeleccionadaEnContorno(const double* punto) const;
  bool BuscaEntidadesEnRectangulo(const double rect[4], std::vector<CEntidad*>& lista, int cruce) const;
  bool BuscaEntidadesEnPoligono(const double* puntos, int n, std::vector<CEntidad*>& lista) const;
  bool PuntoEnRectanguloSeleccion(CPoint punto) const;

  // The selection frame (MarcoSeleccion.cpp): the selection's extents and the tracker's view
  // rectangle; the frame repainted (1 invalidating, 0 drawing it now); the extents, 1 only when
  // both sides are longer than 1e-6; dragging the frame from a view point to move or scale.
  void CalculaExtensionSeleccion();
  void RedibujaSeleccion(int flag = 1);
  int DameExtensionSeleccion(double rect[4]) const;
  int ArrastraMarcoSeleccion(CPoint punto);
  // Keyboard transforms (TransformaSeleccion.cpp); each 0 with nothing selected, else 1.
  int MueveSeleccionConTeclado(UINT tecla, bool mayusculas);
  int GiraSeleccionConTeclado(UINT tecla);
  int GiraEntidadesSeleccionadas(double angulo);
  int SimetriaEntidadesSeleccionadas(int vertical);
  int EscalaEntidadesSeleccionadas(double factor);
  std::unique_ptr<CRectTracker> m_marco;  // the selection frame
  CRect m_rectMarcoPrevio;  // its view rectangle when last repainted

  // The drawing database: ids, id maps, the working entity.
  CEntidad* BuscaEntidad(DWORD id) const;
  // The lookup of the exports: the working entity without a search, else a search that makes
  // the entity found the working one. The check is inline: a host reads one entity with several
  // queries in a row, and all but the first are answered by it.
  CEntidad* BuscaEntidadTrabajo(DWORD id) {
    return m_entidadTrabajo && id == m_idTrabajo ? m_entidadTrabajo : BuscaEntidadYFijaTrabajo(id);
  }
  CEntidad* BuscaEntidadYFijaTrabajo(DWORD id);
  // The kind of the entity of the id, found as BuscaEntidadTrabajo finds it; -1 when none. One
  // found in the maps is answered by its map where the map can, without reading the entity.
  int DameTipoEntidadTrabajo(DWORD id);
  DWORD AnadeEntidad(CEntidad* entidad, CCapa* capa = nullptr);
  DWORD AnadeEntidadDuplicada(CEntidad* origen, CEntidad* copia);
  int SustituyeEntidad(CEntidad* antigua, CEntidad* nueva);
  void EliminaEntidad(CEntidad* entidad, bool quitarDeSeleccion);
  // The same for many entities, each layer's list walked once.
  void EliminaEntidades(const std::vector<CEntidad*>& entidades, bool quitarDeSeleccion);
  void AjustaTablasEntidades();
  // The same for a drawing known to hold cuenta[t] entities of each type t.
  void AjustaTablasEntidades(const int (&cuenta)[kNumeroTipos]);
  void VaciaTablasEntidades();
  // Entities, layers, nodes, selection, buffer and working entity go; settings stay.
  void VaciaDibujo();
  int ObtieneEntidadesDibujo(std::vector<CEntidad*>& lista) const;
  int DameEntidadesTipo(int tipo, std::vector<CEntidad*>& lista) const;
  const CMapaEntidades& MapaDeTipo(int tipo) const { return m_mapas[tipo]; }
  int RecalculaEntidadesDependientes(DWORD id);
  int EliminaEntidadesDependientes(DWORD id);
  int ExisteEnlace(DWORD a, DWORD b) const;
  // Replaces this drawing's layers by clones of another engine's (entities with their ids).
  int CopiaDibujo(const CDatosGraficos& otro);
  // Every chart of every layer rebuilds its picture (after loads and copies, for a new background).
  void ActualizaGraficas();
  static void ActualizaGrafica(CEntidad& entidad);
  // Deletes every selected entity that still exists (sgBorraEntidadesSeleccionadas, cut).
  int BorraSeleccion();
  // The selected entities the duplicate tool copies: a connector with the entities at its ends.
  int DameEntidadesACopiar(std::vector<CEntidad*>& entidades) const;
  // Whether some selected entity can take, or lose, a vertex at the point.
  int SeleccionPermiteInsertarVertice(const double* punto) const;
  int SeleccionPermiteBorrarVertice(const double* punto) const;
  // Command 40023 inserts and 40022 removes a vertex at the point on the selected entities hit.
  int InsertaBorraVertice(const double* punto, const double* segundo, UINT comando);
  // 0 when an entity other than the given link hangs on the id, else 1.
  int EsUnicoEnlace(const CEntidad* enlace, DWORD id) const;
  // Every selected connector takes the next shape (0, 1, 2, then 0); 1 when one changed.
  int CambiaTrazadoEnlaces();
  // Connectors of files of version 0x0300FFFF or older: indices from their stored points, then
  // every entity's extents again.
  void ConvierteEnlacesAntiguos();
  // A line with connectors was reversed: each connector on it keeps its end where it was.
  void InvierteExtremosEnlaces(DWORD idLinea);
  // Empties the drawing and resets the engine's variables (sgDeleteContents).
  void BorraContenido();
  // A new layer with the next layer id, appended to the drawing.
  CCapa* NuevaCapa(const char* nombre, DWORD flags, const tagLOGDRAWPROP* props = nullptr);
  CCapa* BuscaCapaPorNombre(const char* nombre) const;
  // The layer becomes current: C-flag 0x01 on it alone.
  void AsignaCapaActual(CCapa* capa);

  // Layers (the rest of the layer operations; see Capas.cpp).
  CCapa* BuscarCapa(DWORD id) const;
  CCapa* BuscarCapaPorNombre(const char* nombre) const { return BuscaCapaPorNombre(nombre); }
  int AsignaCapaActualPorNombre(const char* nombre);
  int RecuperaCapaActual();
  int BorrarEntidadesCapa(CCapa* capa);
  int BorraCapa(DWORD id, int borrarCapa);
  int LimpiarCapa(DWORD id);
  int ModificaCFlag(DWORD id, DWORD bits, int activar);
  int MueveCapaArriba(DWORD id);
  int MueveCapaAbajo(DWORD id);
  int CambiaCapaSeleccion(CCapa* capa);
  DWORD DameCapaSeleccion() const;
  int CapasDeSeleccion(std::map<DWORD, CCapa*>& capas) const;
  int CalculaExtensionCapas(const std::vector<DWORD>& ids, double extension[4]) const;
  int CopiaCapas(std::vector<std::unique_ptr<CCapa>>& copias);
  int AplicaCambiosCapas(std::vector<std::unique_ptr<CCapa>>& copias);
  // Layer commands 33401 to 33407.
  int OcultaCapasSeleccion();
  int MuestraTodasCapas();
  int AislaCapasSeleccion();
  int RestauraCapasAisladas();
  int BloqueaCapasSeleccion();
  int DesbloqueaTodasCapas();
  int CapaDeSeleccionActual();
  // Drops from the selection the entities of hidden or locked layers.
  void DeseleccionaEntidadesBloqueadas();
  // Id maps: an entity filed under its id in the map of its type, or taken out of every map.
  void IndexaEntidad(CEntidad* entidad);
  // The same for a caller that knows the entity's type, whether it follows its shape and the key
  // of its id (CMapaEntidades::Clave).
  void IndexaEntidad(int tipo, DWORD id, UINT clave, CEntidad* entidad, bool segunForma) {
    if (tipo >= 0 && tipo < kNumeroTipos) m_mapas[tipo].SetAt(id, clave, entidad, segunForma);
  }
  // The same for a run of entities of one type, in order (CMapaEntidades::SetAtEnOrden).
  template <typename Item>
  void IndexaEntidades(int tipo, const Item* items, const UINT* claves, std::size_t n) {
    if (tipo >= 0 && tipo < kNumeroTipos) m_mapas[tipo].SetAtEnOrden(items, claves, n);
  }
  // Starts bringing the place an entity is filed at into the cache, ahead of IndexaEntidad: a
  // load files its entities into maps far larger than the cache, at places the ids scatter.
  void AnticipaIndice(int tipo, UINT clave) const {
    if (tipo >= 0 && tipo < kNumeroTipos) m_mapas[tipo].Anticipa(clave);
  }
  void QuitaIdEntidad(CEntidad* entidad);
  // The layer manager over copies of the layers; 1 when the user confirmed (GestionCapas.cpp).
  int GestionarCapas();
  // Every layer by name (ascending, one item per name), the current one selected.
  int LlenaComboCapas(CComboBoxEx& combo) const;
  // Invalidates the view over two world rectangles (an entity that moved from one to the other).
  void RedibujarAreas(const double a[4], const double b[4]);
  // The hatches bound to the entity's id (from the hatch id map); their count.
  int DameSombreadosAsociados(const CEntidad& entidad, std::vector<CEntidad*>& sombreados) const;
  // A new associative hatch (not yet added) over the boundaries that can bound one, with the
  // template's pattern, scale and angle; none when no boundary is left (Sombreados.cpp).
  std::unique_ptr<CQ4Hatch> CreaSombreado(const CQ4Hatch& plantilla, const std::vector<CEntidad*>& contornos);
  // Every hatch of every layer rebuilt from its boundaries (after loads and copies); 1.
  int ActualizarSombreados();
  // Texts (CreacionTextos.cpp): each is built from its arguments, added to the current layer and
  // its area redrawn; the new id, or 0 when none was added. Texts at a point take the entity flags
  // of the current text template; an absent face is the preferred one.
  DWORD CreaTexto(const cad::PuntoMundo& punto, int justificacion, const char* texto, const char* fuente,
                  bool negrita, BYTE cursiva, BYTE subrayado, BYTE tachado, double altura, double angulo);
  DWORD CreaTextoCentrado(const cad::PuntoMundo& punto, const char* texto, double angulo, const char* fuente,
                          bool negrita, BYTE cursiva, BYTE subrayado, BYTE tachado, double altura);
  // At the place the entity of the id gives for the position code; none for a code it has no place for.
  DWORD CreaTextoEnEntidad(DWORD id, const char* texto, double altura, int codigo, const char* fuente, int efectos,
                           const tagLOGDRAWPROP* propiedades, DWORD flags);
  // A width within 1e-6 of 0 becomes 1.25 times the measured width of the text.
  DWORD CreaMTexto(const cad::PuntoMundo& punto, double ancho, int justificacion, int justificacionVertical,
                   const char* texto, double altura, double angulo, const char* fuente, int efectos,
                   const tagLOGDRAWPROP* propiedades, DWORD flags);

  // Connection trees and nodes of the calculation layers (ArbolConexiones.cpp).
  CEntidad* PreparaArbol(WORD categoria);
  void ConstruyeArbol(CEntidad& raiz);
  int BuscaNudos();
  CNudo* BuscaOCreaNudo(const double* punto);
  void RenumeraNudos();
  // Entities of the calculation layers in layer and list order.
  std::vector<CEntidad*> EntidadesDeCalculo() const;
  std::vector<std::unique_ptr<CNudo>> m_nudos;  // in creation order; entities refer to them
  std::map<std::array<long long, 3>, std::vector<std::size_t>> m_indiceNudos;  // grid cell -> nodes

  // Undo: the filing rule every editing operation follows, and the host's undo and redo.
  int ArchivaEnAccion(CEntidad* entidad, int tipo) {
    CambiaDibujo();
    return m_acciones.Archiva(entidad, tipo);
  }
  // The same for an entity about to be moved, rotated, scaled or mirrored and changed in nothing
  // else: of a polyline, only its coordinates are kept.
  int ArchivaAntesDeTransformar(CEntidad* entidad) {
    CambiaDibujo();
    return m_acciones.ArchivaTransformada(entidad);
  }
  int DeshaceAccion(DWORD id);
  int RehaceAccion(DWORD id);
  CListaAcciones m_acciones;
  std::map<DWORD, DWORD> m_estadoCapas;  // layer id -> C-flags saved by the last isolation

  // View mapping: world to logical (the view's scale and offsets), logical to device as the host
  // prepares the view's device context (origin at the paper's top-left, moved by the scroll).
  void RecalculaMapeo();
  CPoint ConviertePuntoALogico(double x, double y) const;
  CRect ConvierteRectanguloALogico(const double rect[4]) const;
  CRect LogicoADispositivo(const CRect& logico) const;
  // Device to logical as the host prepares the view's context; one context is kept for it, as the
  // tools ask on every mouse move.
  void DispositivoALogico(CPoint& punto) const;
  // Invalidates the view over a world rectangle; see the notes in the source.
  int RedibujaRectangulo(const double rect[4], int forzar);
  // Host windows.
  HWND m_hWndVista = nullptr;
  HWND m_hWndFrame = nullptr;
  HWND m_hWndMedida = nullptr;
  mutable std::unique_ptr<CDC> m_dcMapeo;  // DispositivoALogico's
  UINT_PTR m_tokenGdiPlus = 0;

  std::unique_ptr<CDrawPropertiesDialog> m_barraPropiedades;
  std::unique_ptr<CGraphicsToolsSheet> m_panelHerramientas;
  CWnd* m_dialogoAbierto = nullptr;

  // View state.
  CSize m_tamanoTotal;
  RectanguloMundo m_papel;
  CPoint m_posicionScroll;

  // View: mapping, zoom history and store, scrolling (Vista.cpp).
  void ConviertePuntosALogico(const double* puntos, int n, POINT* salida) const;  // points of x, y, z, w
  void ConvierteRectanguloAMundo(const CRect& logico, double rect[4]) const;
  void ConviertePuntoAMundo(CPoint logico, double& x, double& y) const;
  CZoom* ZoomActual() const { return m_historialZoom.empty() ? nullptr : m_historialZoom.back().get(); }
  void ApilaZoom(std::unique_ptr<CZoom> zoom);
  void CalculaVentanaVisible(CZoom& zoom);
  // Points (x, y, z, w) placed by translation, angle and scale factors before the mapping; the
  // turned form first moves them, then scales and turns them about the base point.
  void ConviertePuntosTransformadosALogico(const double* puntos, int n, POINT* salida, double tx, double ty,
                                           double angulo, double sx, double sy) const;
  void ConviertePuntosGiradosALogico(const double* puntos, int n, POINT* salida, double bx, double by, double tx,
                                     double ty, double angulo, double sx, double sy) const;
  void RefrescaVista();
  int Zoom(unsigned codigo);
  int ZoomVentana(const RectanguloMundo& r);
  void CubreCliente(CSize cliente);
  void ZoomExtension();
  int ZoomPrevio();
  // Every zoom record but the first of the history goes (sgInicializaVista, sgDeleteContents).
  void InicializaHistorialZoom();
  void ZoomSeleccion();
  // Steps of 10% (factor 0.1) out or in; the anchor keeps its relative place (default: the centre).
  void ZoomCentrado(double factor, const double* ancla = nullptr);
  void ZoomAnclado(double factor, const double* ancla = nullptr);
  void ZoomSeleccionOExtension();
  int AsignaExtensionDibujo(const RectanguloMundo& r, double factor);
  int DameExtensionDibujo(double rect[4], bool saltarOcultas) const;
  int CalculaExtensionGrupo(const std::vector<CEntidad*>& lista, double rect[4]) const;
  // The visible layers that are not excluded (flag 0x1000, unless current or named "0"); 0 when
  // none contributed.
  int DameExtensionCapas(double rect[4]) const;
  // Every entity of every layer, hidden or not; rect untouched for an empty drawing.
  int CalculaExtensionEntidadesDibujo(double rect[4]) const;
  int CentraVistaEnEntidad(CEntidad* entidad, int seleccionar);
  int VeAlOtroExtremo(CEntidad* entidad);
  int GuardaZoom(LONG clave);
  int RecuperaZoom(LONG clave);
  void SalvaEstadoVista();
  void RestauraEstadoVista();
  void OnSize(int ancho, int alto);
  void OnScroll(CPoint posicion);
  void OnScrollBarra(bool vertical, UINT codigo, CPoint scroll);
  // The wheel of the tool base: a step about the cursor (screen point), direction by the setting.
  int RuedaRaton(UINT flags, short delta, CPoint pantalla);

  std::vector<std::unique_ptr<CZoom>> m_historialZoom;  // newest last: the current zoom
  std::map<LONG, std::shared_ptr<CZoom>> m_almacenZoom;
  RectanguloMundo m_visibleGuardado, m_papelGuardado;

  // Painting (Pintura.cpp).
  void OnDraw(CDC* dc);
  void PintaConBufferFondo(CDC* dc, const CRect& pintar, const double mundo[4]);
  void DibujaEntidades(CDC* dc, const double mundo[4]);
  void DibujaMarcasSeleccion(CDC* dc, const double mundo[4]);
  // The tool's feedback composed over the back buffer, which stays as it is.
  void PintaVistaConHerramienta(CDC* dc, CHerr* herr);
  void ModoPresentacion(int activo);
  void CalculaPixelesPorMilimetro(CDC* dc);
  CPen* SeleccionaPlumaDibujo(CDC* dc, const tagLOGDRAWPROP& props);
  CPen* SeleccionaPlumaSimple(CDC* dc, int estilo, COLORREF color);
  CBrush* SeleccionaBrochaDibujo(CDC* dc, const tagLOGDRAWPROP& props);
  CFont* SeleccionaFuenteDibujo(CDC* dc, const LOGFONT& fuente);
  COLORREF DameColor(short indice) const;
  cad::CacheGdi m_cacheGdi;
  std::unique_ptr<CBitmap> m_bufferFondo;
  double m_pixelesPorMmY = 96 / 25.4;
  double m_agarreMundo = 0;  // grip width in world units, at the last paint
  bool m_barraVisibleAntesPresentacion = false;

  // Drawing grid (Rejilla.cpp).
  int AsignaEntramado(double origenX, double origenY, double espaciadoX, double espaciadoY);
  int AjustaPuntoEntramado(double punto[2]) const;
  void DibujaEntramado(CDC* dc, const double mundo[4]);

  // Printing (Impresion.cpp).
  void OnPrint(CDC* dc);
  void DameAreaImpresion(double rect[4]) const;
  void ImprimeCapaFormato(CDC* dc, CCapa* capa);

  // Compositions (Composicion.cpp): layers drawn at a scale with their top-left at (x, y) pixels;
  // the entity `idLeyenda` (0: none) shows the title and the scale instead of its own text.
  void DibujaCapasAEscala(CDC* dc, const std::vector<CCapa*>& capas, double x, double y, double pixelesPorMm,
                          double escala, const CString& titulo = {}, DWORD idLeyenda = 0);
  void ImprimeComposicion(CDC* dc);
  CComposicion& Composicion();
  std::unique_ptr<CComposicion> m_composicion;

  // Pictures of the drawing into outside device contexts (Miniaturas.cpp).
  void DibujaEnRectangulo(CDC* dc, const CRect& rect);
  void DibujaEntidadEnRectangulo(CDC* dc, CEntidad* entidad, const CRect& rect, double zoom, int todasCapas,
                                 int grisPorCapa);
  void DibujaGrupoEnRectangulo(CDC* dc, const std::vector<CEntidad*>& grupo, const CRect& rect, double zoom,
                               DWORD flags);

  // Results of the last tool interaction.
  double m_longitudMedida = 0, m_anguloMedido = 0;
  double m_areaMedida = 0, m_perimetroMedido = 0;
  double m_ventanaDefinida[4] = {};
  double m_puntoIdentificado[2] = {};
  double m_ultimoDesplazamiento[2] = {};
  int m_transformando = 0;
  DWORD m_idDuplicadoOrigen = 0, m_idDuplicadoNuevo = 0;

  int m_refEntActual = 900;  // current object-snap kind, 900 none

  // Object snap (Referencias.cpp), from the tool's previous point, with Shift as the mouse event
  // had it. The manual kind at a click: 0 not searched (no kind, or Shift held), 1 snapped, 2
  // nothing of the kind. The automatic kinds on a move: the kind found, or 900. Both move the
  // world point and its view point onto what they found.
  int BuscaPuntoRefEnt(CPoint& vista, const cad::PuntoMundo& anterior, cad::PuntoMundo& mundo, bool mayusculas);
  int BuscaPuntoRefEntAutomatico(CPoint& vista, const cad::PuntoMundo& anterior, cad::PuntoMundo& mundo,
                                 bool mayusculas);
  // Hover: reports a new entity under the cursor to the host; whether one is there.
  bool BuscaEntidadBajoCursor(const cad::PuntoMundo& mundo);
  void OlvidaEntidadBajoCursor() { m_idEntidadBajoCursor = 0; }
  // Snap candidates, later layers and later entities first: those whose pick test takes the
  // point, or whose extents meet the rectangle (xmin, ymax, xmax, ymin). The list's count.
  int EntidadesEnPuntoSnap(const double punto[2], std::vector<CEntidad*>& lista) const;
  int EntidadesEnRectanguloSnap(const double rect[4], bool soloCalculo, std::vector<CEntidad*>& lista) const;
  // Counts changes of the drawing's entities (filed, added, removed, reordered, repainted after a
  // change); the snap search's extents index is built again when it has fallen behind.
  void CambiaDibujo() { ++m_cambiosDibujo; }
  unsigned long m_cambiosDibujo = 0;
  std::unique_ptr<cad::CIndiceExtensiones> m_indiceExtensiones;
  // The manual kind (any value); the previous one.
  unsigned ModificaRefEnt(unsigned tipo);
  // Clears the bits when all are on, else sets them; stored.
  void AlternaBitsRefEntAutomatica(DWORD bits);
  void CambiaBitsAutRefEnt(const int& bits, const int& activar, const int& guardar);
  void AsignaPropiedadesAutRefEnt(DWORD tipos, double distancia, int soloCalculo);
  // The property bar's snap commands: false for a command that is not one of them; the check
  // mark of one (1 checked).
  bool EjecutaComandoReferencia(UINT comando);
  int MarcaComandoReferencia(UINT comando) const;
  DWORD m_idEntidadBajoCursor = 0;  // the hover entity last reported

  // Drawing grid.
  double m_espaciadoRejilla[2] = {1, 1};
  double m_origenRejilla[2] = {0, 0};
  double m_angulosRejilla[2] = {0, 0};
  double m_ejesRejilla[2][2] = {};

  tagLOGPRINT m_impresion;
  double m_longitudTrazo = 3.0, m_longitudHueco = 1.0;  // dashed pens, millimetres
  int m_imprimiendo = 0, m_pantallaComoImpresion = 0;
  int m_salidaComposicion = 0;
  double m_pixelesPorMmComposicion = 1.0;

  double m_toleranciaMundo = 0;
  CSize m_medioAgarre{4, 4};
  int m_aperturaSeleccion = 3;

  int m_idUltimaHerr = 0;
  int m_idHerrActual = 1;

  int m_modoRueda = cad::kDefaultMouseWheelMode;
  COLORREF m_colorFondo = cad::kDefaultBackgroundColor;

  // Colours (Colores.cpp): the colour table and the view colours derived from the background.
  void ReiniciaColores();
  void AsignaColorFondo(COLORREF rgb);
  COLORREF ColorPlumaActual() const;
  int AnchoPlumaActual() const;
  int BorraFondoImpresion(HDC dc) const;
  // Adds the colour indexes the entities use (by layer and by block through their layer), with
  // their RGB; with the current pen and fill colours too. Indexes already in the map stay.
  void DameColoresUsados(std::map<short, unsigned long>& colores, int conActuales) const;
  CColorTable m_tablaColores;
  COLORREF m_colorRejilla = 0;
  COLORREF m_colorAgarre = cad::kColorAgarreClaro;
  COLORREF m_colorContornoSeleccion = cad::kColorContornoSeleccion;
  COLORREF m_colorSeguimiento = cad::kColorSeguimientoClaro;
  double m_escalaImpresion = 1.0;  // device pixels per print-width unit while printing
  bool m_plumasGeometricas = true;

  // Symbols (Simbolos.cpp): the drawing's collection in order, found by exact name or by id. The
  // archive keeps every symbol or only those in use; a list read back (from an archive refusing
  // references to objects read before) is refused when a symbol places itself, directly or through others.
  CSimbolo* BuscarSimbolo(const char* nombre) const;
  CSimbolo* BuscarSimboloPorId(DWORD id) const;
  std::unordered_set<const CSimbolo*> SimbolosEnUso() const;
  void GuardaSimbolos(CArchive& ar, bool todos) const;
  static void LeeSimbolos(CArchive& ar, std::vector<std::unique_ptr<CSimbolo>>& simbolos);
  // Takes a symbol over with the next symbol id and binds its entities to this engine.
  CSimbolo* AnadeSimbolo(std::unique_ptr<CSimbolo> simbolo);
  DWORD DameSiguienteSimbolo(DWORD id) const;
  // The entity of a symbol-local id inside the symbol of an id (no cache, no id maps).
  CEntidad* EntidadDeSimbolo(DWORD idSimbolo, DWORD idEntidad) const;
  int ContarSimbolosCategoria(WORD categoria) const;
  // The polygon test of the symbol of an id; false for an unknown id.
  bool SimboloEnPoligono(DWORD id, double x, double y, double angulo, double escalaX, double escalaY,
                         const double* poligono, int vertices) const;
  bool DameNombreCategoria(WORD categoria, CString& nombre) const;
  // The first category of that name; 0 also when there is none.
  WORD BuscarCategoria(const CString& nombre) const;
  // A symbol of the selection (copies moved by -base), added; null with nothing selected or a
  // name in use.
  CSimbolo* CrearSimboloDeSeleccion(const CString& nombre, const cad::PuntoMundo& base, WORD categoria,
                                    const CString& datosAdjuntos, const std::vector<cad::PuntoMundo>& puntos);
  // Whether adding these foreign symbols (a name already here keeps this drawing's definition)
  // would let a symbol place itself, through symbols old or new.
  bool SimbolosCrearianCiclo(const std::vector<CSimbolo*>& nuevos) const;
  // Adds foreign symbols (taken from the list): a name already here goes to existentes. The
  // number added; -1 and nothing taken when the merge would make a cycle.
  int IncorporarSimbolos(std::vector<std::unique_ptr<CSimbolo>>& simbolos,
                         std::vector<std::unique_ptr<CSimbolo>>& existentes);
  // Every symbol's entities bound to this engine again, so insertions find their symbols by name.
  void RevinculaSimbolos();
  // The collection's symbols the entities use, nested ones before those that place them.
  void SimbolosUsados(const std::vector<CEntidad*>& entidades, std::vector<CSimbolo*>& usados) const;
  // The drawing's entities that use the symbol drop it, or are deleted (insertions).
  void BorrarReferenciasSimbolo(CSimbolo* simbolo);
  void RenombrarReferenciasSimbolo(CSimbolo* simbolo, const CString& anterior, const CString& nuevo);
  bool EliminarSimbolo(CSimbolo* simbolo);
  int BorrarSimbolosCategoria(WORD categoria);
  // .sbl libraries (ArchivoSimbolos.cpp): the collection or a list written (through a temporary
  // file renamed over the path), and a library's new symbols added; archive and file errors are
  // thrown, and a refused library adds nothing.
  int ExportarSBL(const CString& ruta);
  std::vector<const CSimbolo*> ListaSimbolos() const;
  int ImportarSBL(const CString& ruta);
  int ImportarSBL(const BYTE* datos, std::size_t tamano, const CString& nombre = CString());
  std::vector<std::unique_ptr<CSimbolo>> m_simbolos;
  mutable cad::IndiceSimbolos m_indiceSimbolos;  // BuscarSimbolo's places, checked as they answer
  // Symbols added one at a time, the rest of the library not bound again: the contents of a symbol
  // bound before may place one of them by name (CBloque::AsignarMotor).
  unsigned m_altasSimbolos = 0;

  // Block-definition edit mode (EdicionBloques.cpp): 1 enters with the first selected insertion's
  // symbol, 0 leaves after asking whether to keep the changes; 1 also when already so, 0 when
  // refused or cancelled. The question answers IDYES (keep), IDNO (discard) or IDCANCEL.
  int ModoEdicionBloques(int activar);
  int PreguntarFinEdicion(const CString& nombre);
  // Leaves the mode discarding, without asking: the drawing is about to be cleared, loaded or
  // imported into.
  void AbandonaEdicionBloques();
  // The per-type id tables rebuilt, and every symbol and layer entity bound to this engine.
  void VinculaEntidades();
  // The block-definition table (TablaBloques.cpp): every symbol drawn as a cell with its lower left
  // corner at the origin (0 without symbols or when the user declines); a cell, or every marked
  // frame, turned into symbols (the new symbol's id for a selection, else 0); entities replaced by
  // an insertion of a symbol of them (the insertion's id, or 0).
  int DibujarTablaBloques(double origenX, double origenY);
  DWORD CrearSimboloDeCelda(const std::vector<CEntidad*>& entidades, bool interactivo);
  DWORD ConvertirSeleccionEnBloque();
  DWORD ConvertirEnBloque(const std::vector<DWORD>& ids, const CString& nombre, const CString& datos,
                          const cad::PuntoMundo& base, WORD categoria);
  // The symbol manager (GestionSimbolos.cpp): 1 when it ran, 0 when another symbol dialog was open;
  // the working copies applied to the collection by id (renames spread, the missing deleted).
  int GestionarSimbolos();
  void AplicarCambiosSimbolos(const std::vector<std::unique_ptr<CSimbolo>>& copias);

  int m_modoEdicionBloques = 0;
  CBloque* m_bloqueEditado = nullptr;
  CSimbolo* m_simboloEditado = nullptr;
  std::vector<std::unique_ptr<CCapa>> m_capasApartadas;  // the drawing's own layers while editing
  CCapa* m_capaActualApartada = nullptr;

  // Symbol categories; a new document starts with none.
  void ReiniciaCategorias() {
    m_categorias.clear();
    m_categoriaPorDefecto = 0;
    m_opcionCategorias = 1;
  }
  std::vector<CString> m_categorias;
  WORD m_categoriaPorDefecto = 0;
  DWORD m_opcionCategorias = 1;

  // Dimension styles (ExportsAcotacion.cpp): every dimension and leader bound again to the style
  // whose id it keeps, or to the current style when that one is gone, and its extents updated;
  // whether some entity keeps the style's id.
  void ReasignaEstilosAcotacion();
  void ReasignaEstiloAcotacion(CEntidad& entidad) const;
  bool EstiloAcotacionEnUso(DWORD id) const;
  // The binding alone, the entity's points and extents left as they are; false for an entity of
  // no dimension style or when the table has no style to give it.
  bool AsignaEstiloAcotacionVigente(CEntidad& entidad) const;
  CTablaEstilosAcotacion m_estilosAcotacion;

  // The clipboard (Portapapeles.cpp): the selection cut or copied as two pictures and the private
  // block of its symbols and layers; a paste of that block, of text or of a bitmap. Cut deletes
  // only what reached the clipboard; a paste reads everything before it changes anything.
  int Cortar();
  int Copiar();
  int Pegar();
  int CopiarAlPortapapeles();
  int CopiarImagenWMF();
  int CopiarImagenEMF();
  int CopiarDatosPrivados();
  int DameSeleccionCopiable(std::vector<CEntidad*>& lista) const;
  int PegarDatosPrivados(CMemFile& archivo);
  int PegarTexto(CMemFile& archivo);
  // 6 for independent texts, 7 for one multiline text, 2 when cancelled.
  int PreguntarModoTexto();
  int PegarImagenDIB(CMemFile& archivo);
  std::vector<BYTE> m_imagenPendiente;  // a pasted bitmap the image tool takes when started with 0

  // Drawing exports (ExportaSVG.cpp, ExportaMetarchivo.cpp) of the layers that take part; each
  // writes a temporary file renamed over the path, and gives back the view, background, pens and
  // layer flags on every path.
  int ExportarSVG(const CString& ruta);
  int ExportarWMF(const CString& ruta);
  int ExportarEMF(const CString& ruta);

  // Imports and exchange entry points (Intercambio.cpp, ImportaDibujo.cpp): the import dialog by
  // switches, the export dialog and its dispatcher by output type, the converter walk, the export of
  // some layers and the own-format drawing found inside a file.
  int ImportarFichero(DWORD opciones);
  int ExportarFichero(DWORD tipos);
  int ExportarComoTipo(int tipo, const CString& ruta, bool ofrecerSeleccion);
  int ImportarDXF(const CString& ruta, cad::PuntoMundo* base = nullptr);
  int ImportarDXFEnCapa(const CString& ruta, DWORD capa, int progreso);
  // The end of an import: the extents of a drawing that was empty, and when told the view, the
  // property bar, the tool panel and the host (drawing modified, operation 10301 done).
  void TerminaImportacion(int entidadesAntes, bool avisar);
  // The drawing in the exchange format of the export type (version): the 2000 layout for 2000
  // and later, R12 for the older ones, the user told when the version asked is not the one
  // written; kSinVersion writes the newest. 0, said why, for DWG and for a file that could not be
  // written.
  static constexpr int kSinVersion = 0;
  int ExportarDXF(const CString& ruta, int version, bool ofrecerSeleccion);
  int ExportarPDF(const CString& ruta);
  int ExportarAConversor(COpenDWG& conversor, kv::CProgressDlg* progreso, bool soloVisibles, const bool* soloSeleccion);
  int ExportarFicheroCapas(const std::vector<DWORD>& ids, const CString& ruta, DWORD tipos);
  int ImportarFicheroOstrela(const CString& ruta, int reemplazar);
  int ImportarFicheroOstrelaEnCapa(const CString& ruta, DWORD capa);
  int ImportarEAC(const CString& ruta);
  kv::CProgressDlg* m_dialogoProgreso = nullptr;  // the running import's or export's, not owned

  // The drawing archive (ArchivoDibujo.cpp).
  void Serialize(CArchive& ar) override;
  // Loads the drawing the archive holds. With a check, the drawing read is taken only when the
  // check, called with the archive's read-ahead given back (the file right after the drawing),
  // answers true; false throws the archive's error, and the engine keeps its drawing then too.
  void Cargar(CArchive& ar, const std::function<bool()>* confirmar);
  int m_cursorSeleccion = cad::kDefaultSelectionCursor;
  int m_ayudasDibujo = cad::kDefaultDrawingAids;
  DWORD m_tiposRefEntAutomatica = cad::kDefaultAutoSnapKinds;
  int m_radioRefEntAutomatica = cad::kDefaultAutoSnapDistance;
  int m_refEntSoloCapasCalculo = cad::kDefaultAutoSnapCalcLayers;

  CString m_rutaFicheroActual;
  double m_resolucionImagen = 0;  // pixels per drawing unit; set by the first picture placed
  tagLOGDRAWPROP m_propiedadesActuales;
  tagLOGDRAWPROP m_propiedadesSeleccionOActual;  // what the selection-or-current queries answer

  std::vector<std::unique_ptr<CCapa>> m_capas;  // in drawing order
  CCapa* m_capaActual = nullptr;
  DWORD m_siguienteIdEntidad = 1, m_siguienteIdCapa = 1, m_siguienteIdSimbolo = 1, m_siguienteIdNudo = 1;
  DWORD m_idTrabajo = 0;
  CEntidad* m_entidadTrabajo = nullptr;
  CListaSeleccion m_seleccion;
  std::vector<CEntidad*> m_bufferEntidades;  // not owned
  double m_desplazamiento[2] = {0, 0};
  double m_escala = 0, m_escalaInversa = 0;
  int m_cargaMasiva = 0;
  bool m_sistemaModerno = true;  // painting picks its path by it
  // Charts paint through GDI+; the WMF export and the clipboard picture turn it off while they draw.
  bool m_dibujoGdiPlus = true;
  // The current tool's cursor in world units, snapped, as of the last mouse move.
  double m_puntoReferenciaHerr[4] = {0, 0, 0, 1};

 private:
  // What deleting an entity does before its layer lets it go: the host told, the selection, bound
  // hatches and undo filing, the id maps and the buffer. The filing's number, for handing the
  // entity to the action once the layer has let it go.
  std::size_t PreparaEliminacion(CEntidad& entidad, bool quitarDeSeleccion);
  void LeeReferenciaAutomatica();
  int EntraEdicionBloques();
  int SaleEdicionBloques(bool preguntar);
  void RecalculaEjesRejilla();

  DWORD m_configOpt = 0;
  DWORD m_gFlags = cad::kGFlagAfterReset;
  void RefrescaPanelTrasCambioHerramienta();
  std::vector<std::unique_ptr<CHerr>> m_herramientas;
  CHerr* m_herrActual = nullptr;
  struct RastroPendiente {
    bool pendiente = false;
    CHerr* herr = nullptr;
  } m_rastro;  // the paint under way is a feedback repaint
  CMapasEntidades m_mapas;  // the id maps of every kind
};

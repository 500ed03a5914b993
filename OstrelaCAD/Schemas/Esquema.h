#pragma once
// CEsquema: a tree of items drawn as one entity: node boxes and junction segments with their names,
// attributes and symbols, joined by orthogonal lines and framed by group boxes. It owns its items
// and the plain entities it regenerates from them, and answers the engine through those entities.
#include <map>
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaCAD/Entities/HiloPrograma.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Schemas/EsquemaItem.h"

namespace cad {
struct PaginasHoja;
}  // namespace cad

inline constexpr short kVersionEsquema = 1;
inline constexpr DWORD kPrimerIdEsquema = 100;
// Entity flag of every new schema and of the texts it makes: full margins, wider attribute lines.
inline constexpr DWORD kEFlagEsquemaAmplio = 0x2000;

// OpcionesEsquema.
inline constexpr DWORD kDesarrolloHorizontal = 0x1;
inline constexpr DWORD kAlinearFinales = 0x2;
inline constexpr DWORD kPropiedadesGenerales = 0x4;
inline constexpr DWORD kIntegrarSimbolos = 0x8;
inline constexpr DWORD kDibujarNombres = 0x10;
inline constexpr DWORD kDibujarEtiquetas = 0x20;
inline constexpr DWORD kDibujarValores = 0x40;
inline constexpr DWORD kDibujarRecuadros = 0x80;
inline constexpr DWORD kAlinearTextosUniones = 0x100;
inline constexpr DWORD kOpcionesEsquemaNuevo = kDibujarNombres | kAlinearTextosUniones;

// Text size classes of CrearTexto.
enum TamanoTextoEsquema : int { kTextoGrande = 0, kTextoMediano = 1, kTextoPequeno = 2 };

class CEsquema : public CEntidad {
  DECLARE_SERIAL(CEsquema)
 public:
  // Draw properties by layer.
  CEsquema();
  // The schema tool's preview: the engine's current draw properties.
  struct Herramienta {};
  explicit CEsquema(Herramienta);
  // The tool keeps its preview to itself, out of any drawing: not counted among the entities that
  // keep a replaced drawing's freeing on the program's thread.
  void PreviaDeHerramienta() { m_atada.Descuenta(); }
  ~CEsquema() override;

  void Serialize(CArchive& ar) override;
  CEntidad& Copiar(const CEntidad& source) override;
  int CopiarTodo(const CEntidad& source) override;
  void AsignarCapa(CCapa* capa) override;
  int CambiarCapa(CDatosGraficos& motor, CCapa* destino, int comprobarBloqueos) override;
  int AnadirColoresUsados(MapaColores& colores) const override;

  // Kind.
  int DameTipo() const override { return kTipoEsquema; }
  int DameImagen() const override { return 17; }
  DWORD DameBitTipo() const override { return 0x2000; }
  bool EsEsquema() const override { return true; }
  int EsIgual(const CEntidad& /*other*/) const override { return 0; }
  bool PuedeMoverse() const override { return true; }
  bool PuedeGirarse() const override { return true; }
  bool PuedeEscalarse() const override { return true; }
  bool PuedeDuplicarse() const override { return true; }
  bool PuedeDescomponerse() const override { return true; }

  // Drawing, transforms, hit tests and output through the generated entities (EsquemaDibujo.cpp).
  int Dibujar(CDC* dc, const double* clip) override;
  int DibujarSeleccionado(CDC* dc) override;
  int DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                          const double escala[3]) override;
  void Mover(const double* delta) override;
  void Rotar(const double* centro, double angulo) override;
  void Escalar(const double* base, const double* factores) override;
  int Descomponer(ListaEntidades& partes) const override;
  int CalcularExtension(double extension[4]) const override;
  int DentroDeArea(const double* punto) const override;
  bool CortaPoligono(const double* puntos, int n) const override;
  int AsignaPunto(int indice, const cad::PuntoMundo& p) override;
  bool UsaSimbolo(const CSimbolo* simbolo) const override;
  int ActualizarSimbolo(CSimbolo* simbolo, const CString* anterior, const CString* nuevo) override;
  int QuitarSimbolo(CSimbolo* simbolo) override;
  int ExportarConversor(CConversorDibujo& conversor) const override;
  int ExportarSVG(CString& salida, const CString& estilo, const double* matriz = nullptr) const override;

  // Items and format (Esquema.cpp).
  // Makes the schema new: a root "Inicio" (id 100 in an empty schema), options 0x110, the default
  // format. Existing items are not removed.
  virtual void Inicializar();
  void AsignarFuente(const CEntidad& texto);
  // Below the root a junction "Enlace" with the nodes "Ítem1", "Ítem2" and "Ítem3".
  void CrearEjemplo();
  void BorrarItems();
  void BorrarGraficos();
  void CopiarItems(const CEsquema& otra);
  void CopiarFormato(const CEsquema& otra);
  // Takes the items in their order, deleting the current ones.
  void AdoptarItems(std::vector<std::unique_ptr<CEsquemaItem>> items);
  bool ConfirmarReiniciar() const;
  // Takes the item out of the schema without deleting it; none when it is not there.
  std::unique_ptr<CEsquemaItem> QuitarItem(const CEsquemaItem* item);
  double DameSeparacion() const { return 2 * DameAlturaGrande(); }
  double DameAlturaGrande() const { return m_formato.alturaGrande; }
  double DameAlturaMediana() const { return m_formato.alturaMediana; }
  double DameAlturaPequena() const { return m_formato.alturaPequena; }
  void AsignarFormato(const tagLOGFORMDIBU* formato);
  const tagLOGFORMDIBU& DameFormato() const { return m_formato; }
  void AsignarOpciones(DWORD opciones) { m_opciones = opciones; }
  DWORD DameOpciones() const { return m_opciones; }
  bool AlinearFinales() const { return m_opciones & kAlinearFinales; }
  bool DesarrolloHorizontal() const { return m_opciones & kDesarrolloHorizontal; }
  bool AlinearTextosUniones() const { return m_opciones & kAlinearTextosUniones; }
  bool PropiedadesGenerales() const { return m_opciones & kPropiedadesGenerales; }
  bool IntegrarSimbolos() const { return m_opciones & kIntegrarSimbolos; }
  bool DibujarNombres() const { return m_opciones & kDibujarNombres; }
  bool DibujarEtiquetas() const { return m_opciones & kDibujarEtiquetas; }
  bool DibujarValores() const { return m_opciones & kDibujarValores; }
  bool DibujarRecuadros() const { return m_opciones & kDibujarRecuadros; }

  // The item takes the next id and its place under the parent (the root without one).
  CEsquemaItem* AnadirItem(std::unique_ptr<CEsquemaItem> item, CEsquemaItem* padre);
  CEsquemaItem* BuscarPorNivel(int nivel, int indice) const;
  CEsquemaItem* BuscarItem(DWORD id) const;
  CEsquemaItem* Raiz() const { return BuscarItem(m_idRaiz); }
  CEsquemaItem* HermanoAnterior(const CEsquemaItem& item) const;
  CEsquemaItem* HermanoSiguiente(const CEsquemaItem& item) const;
  // Levels and indexes from the root; false without one.
  bool Numerar();
  int DameNumeroNiveles() const { return m_numeroNiveles; }
  int DameNumeroItems() const { return int(m_items.size()); }
  CEsquemaItem* DameItem(int indice) const;
  CString DameListadoItem(DWORD id) const;
  // The index of the name, appended when new; -1 for an empty name.
  int IndiceGrupo(const CString& nombre);
  bool ItemsDeGrupo(int grupo, std::vector<CEsquemaItem*>& lista) const;
  bool NombreGrupo(int grupo, CString& nombre) const;
  const std::vector<CString>& Grupos() const { return m_grupos; }
  static bool ExtensionItems(const std::vector<CEsquemaItem*>& lista, CajaEsquema& caja);
  bool ExtensionHijos(const CEsquemaItem& item, CajaEsquema& caja) const;
  void AsignarAnchoNivel(int nivel, double valor);
  double DameAnchoNivel(int nivel) const;
  double DamePosicionNivel(int nivel) const;
  // Pre-order from the item, children in order (an explicit stack: trees may be deep).
  void ListaSubarbol(CEsquemaItem& item, std::vector<CEsquemaItem*>& lista) const;
  void ItemsDeNivel(CEsquemaItem& item, int nivel, std::vector<CEsquemaItem*>& lista) const;
  bool ItemsEnNivel(int nivel, std::vector<CEsquemaItem*>& lista) const;
  void AsignarCapaGraficos(CCapa* capa);

  // XML files (EsquemaXML.cpp). An empty path asks for one; false when none is given.
  // ImportarXML also gives false for a file that does not load (the schema is then unchanged).
  bool ImportarXML(CString ruta);
  bool ExportarXML(CString ruta) const;
  bool CrearDesdeNodo(const CXMLNode& nodo, CEsquemaItem* padre);
  void ExportarHijos(const CEsquemaItem& item, CXMLNode& nodo) const;
  // What sgEsquema and the schema tool do before placing: the file imported, the engine's current
  // layer, the format (when given) and options, the layout; false when the file gave nothing.
  bool Preparar(CDatosGraficos& motor, const CString& ruta, DWORD opciones, const tagLOGFORMDIBU* formato);
  // The file dialog ("xml" somewhere in the chosen path, else IDS_FORMATO_NO_VALIDO).
  static bool PedirArchivoXML(CString& ruta, bool abrir);

  // Tree control and the data page's commands (EsquemaArbol.cpp).
  HTREEITEM InsertarRamaEnArbol(const CEsquemaItem& item, CTreeCtrl& arbol, HTREEITEM padre) const;
  bool LlenarArbol(CTreeCtrl& arbol) const;
  bool AnadirElemento(CTreeCtrl& arbol);
  bool PuedeAnadir(const CTreeCtrl& arbol) const;
  bool ModificarElemento(CTreeCtrl& arbol);
  bool PuedeModificar(const CTreeCtrl& arbol) const { return PuedeAnadir(arbol); }
  bool EliminarElemento(CTreeCtrl& arbol);
  bool PuedeEliminar(const CTreeCtrl& arbol) const;
  bool Reiniciar(CTreeCtrl& arbol);
  bool PuedeReiniciar(const CTreeCtrl& arbol) const;
  bool Importar(CTreeCtrl& arbol);
  bool PuedeImportar() const { return true; }
  bool Exportar() const;
  bool PuedeExportar() const { return true; }

  // Layout (EsquemaDisposicion.cpp).
  bool Regenerar();
  void DibujarGrupos();
  // A text of the size class (0 large, 1 medium, other small); null properties take the engine's.
  std::unique_ptr<CEntidad> CrearTexto(const CString& texto, double x, double y, int justificacion, int tamano,
                                       double angulo, bool negrita, const tagLOGDRAWPROP* propiedades) const;
  // m: the large height with flag 0x2000, half of it otherwise.
  double DameMargen() const;
  const std::vector<CEntidad*>& GraficosTodos() const { return m_graficosTodos; }
  const CMat4x4& DameMatriz() const { return m_matriz; }

  // The kind page operation of the entity sheet: the data and options pages of one schema.
  static int PaginaPropiedades(const std::vector<CEntidad*>& lista, cad::PaginasHoja& paginas, int aplicar,
                               CDatosGraficos& motor);

 private:
  cad::AtadaAlHiloPrograma m_atada;  // freed on the program's thread only
  // Resolved properties: by layer and by block values take the schema's effective ones (all four
  // first with PropiedadesGenerales); the entity's own are put back when the scope ends.
  class PropiedadesResueltas;
  void Transformar(const CMat4x4& paso);
  // A loaded tree must hold: unique ids below the next id, one root, children that exist and name
  // their parent, every item reachable from the root exactly once.
  static bool ArbolValido(const std::vector<std::unique_ptr<CEsquemaItem>>& items, DWORD raiz, DWORD siguiente);

  std::vector<std::unique_ptr<CEsquemaItem>> m_items;
  DWORD m_idRaiz = 0;
  DWORD m_siguienteId = kPrimerIdEsquema;
  int m_numeroNiveles = 0;
  std::vector<CString> m_grupos;
  DWORD m_opciones = kOpcionesEsquemaNuevo;
  tagLOGFORMDIBU m_formato{};
  CMat4x4 m_matriz;
  ListaEntidades m_graficosEsquema;
  std::vector<CEntidad*> m_graficosTodos;
  std::map<int, double> m_anchosNivel;
};


#pragma once
// CEntidad: the base of every drawing entity. It carries what all kinds share (engine, id, flag
// word, draw properties, extents, hyperlink, layer, a value for the host) and the operations
// through which the engine reaches any entity without knowing its class.
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "OstrelaCAD/Entities/Geometria2D.h"
#include "OstrelaCAD/Entities/Nudo.h"
#include "Platform/Core/List.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"
#include "Platform/Ui/TreeCtrl.h"

class CDatosGraficos;
class CWnd;
class CCapa;
class CEntidad;
class CSimbolo;
namespace Gdiplus {
class Brush;
class Pen;
}  // namespace Gdiplus
namespace cad {
struct GraficosGdiPlus;
}  // namespace cad

// Entities made by an operation (explode, clip) for the caller to file or drop.
using ListaEntidades = std::vector<std::unique_ptr<CEntidad>>;
// Colour index -> colour, in index order: the colours a set of entities paints with.
using MapaColores = std::map<short, unsigned long>;

// The drawing-file converter an export hands its entities to: each passes its geometry in world
// coordinates (inside a symbol, in the symbol's own), with itself for its layer and properties.
class CConversorDibujo {
 public:
  virtual ~CConversorDibujo() = default;
  virtual void Polilinea(const CEntidad& /*origen*/, const std::vector<cad::PuntoMundo>& /*puntos*/, bool /*cerrada*/) {}
  // A line of text from its base point, angle in radians.
  virtual void Texto(const CEntidad& /*origen*/, const CString& /*texto*/, const cad::PuntoMundo& /*base*/,
                     double /*altura*/, double /*angulo*/) {}
  // A symbol placed at a point, turned by the angle (radians) and scaled.
  virtual void Insercion(const CEntidad& /*origen*/, const CSimbolo& /*simbolo*/, const cad::PuntoMundo& /*punto*/,
                         double /*angulo*/, const cad::PuntoMundo& /*escala*/) {}
};
class CDC;

// Draw properties: colour indexes 1-255 of the colour table, styles 0-4 (pen) and 0-7 (fill);
// 256 means by layer and 257 by block.
struct tagLOGDRAWPROP {
  short colorLinea = 256;
  short estiloLinea = 256;
  short colorRelleno = 256;
  short estiloRelleno = 256;
  friend bool operator==(const tagLOGDRAWPROP&, const tagLOGDRAWPROP&) = default;
};

inline constexpr short kPorCapa = 256;
inline constexpr short kPorBloque = 257;

// E-flags the engine relies on.
inline constexpr DWORD kEFlagCerrada = 0x1;
inline constexpr DWORD kEFlagOculta = 0x4;
inline constexpr DWORD kEFlagNoSeleccionable = 0x8;
inline constexpr DWORD kEFlagConectada = 0x20;
inline constexpr DWORD kEFlagNoMover = 0x100;
inline constexpr DWORD kEFlagNoDuplicar = 0x200;
inline constexpr DWORD kEFlagNoGirar = 0x400;
inline constexpr DWORD kEFlagNoEscalar = 0x800;
inline constexpr DWORD kEFlagNoSimetria = 0x1000;
inline constexpr DWORD kEFlagMarcaTemporal = 0x80000000;

// Entity type codes 0-15: the index of the engine's id maps and the wParam of entity messages.
enum TipoEntidad : int {
  kTipoNinguna = 0, kTipoLinea, kTipoPolilinea, kTipoCirculo, kTipoArco, kTipoSimbolo, kTipoTexto,
  kTipoEtiqueta, kTipoMapaBits, kTipoTextoMultilinea, kTipoCotaLineal, kTipoPuntero, kTipoGrafica,
  kTipoSombreado, kTipoEsquema, kTipoVinculo
};
inline constexpr int kNumeroTipos = 16;
// The type bit of each type (the connector, type 1, answers 0x4 instead of 0x1).
DWORD BitDeTipo(int tipo);
// The image index of a type bit in the information trees: 4 + the bit's position.
int ImagenDeBitTipo(DWORD bitTipo);

// Class-kind codes answered by EsDeClase.
enum ClaseEntidad : int {
  kClaseEntidad = 0, kClaseLinea, kClaseCurva, kClaseBloque, kClaseTexto, kClaseEtiqueta, kClaseEnlace,
  kClaseImagen, kClaseCotaLineal, kClasePuntero, kClaseGrafica, kClaseSombreado, kClaseVinculo, kClaseMTexto
};

// A world rectangle as entities keep it: xmin, ymax, xmax, ymin.
using Extension = double[4];

class CEntidad : public CObject {
  DECLARE_SERIAL(CEntidad)
 public:
  CEntidad() = default;
  // Flags as given; draw properties from props, or the bound engine's current ones when null.
  CEntidad(const tagLOGDRAWPROP* props, DWORD flags);
  ~CEntidad() override;

  void Serialize(CArchive& ar) override;

  // Identity and copying.
  virtual void AsignarMotor(CDatosGraficos* motor) { m_motor = motor; }
  // Whether AsignarMotor does more than set m_motor: a class that overrides it answers true. A
  // drawing's load sets the engine of the others as it reads them, and joins only these later.
  virtual bool AsignarMotorHaceMas() const { return false; }
  virtual CEntidad* Duplicar() const;
  virtual CEntidad& Copiar(const CEntidad& source);
  virtual CEntidad* Clonar() const;
  virtual int CopiarTodo(const CEntidad& source);
  virtual int DameDatoAuxiliar() const { return m_datoAuxiliar; }
  virtual void AsignaDatoAuxiliar(int value) { m_datoAuxiliar = value; }
  virtual void FijarMotor(CDatosGraficos* motor) { m_motor = motor; }
  // The bound engine, or the host's when unbound.
  CDatosGraficos* Motor() const;
  virtual void AsignarCapa(CCapa* capa) { m_capa = capa; }
  virtual int CambiarCapa(CDatosGraficos& motor, CCapa* destino, int comprobarBloqueos);

  // Draw order inside the layer: the head is painted first.
  virtual int MoverAlInicio();
  virtual int MoverAlFinal();
  virtual int MoverArriba();
  virtual int MoverAbajo();
  virtual int PuedeMoverAlInicio() const;
  virtual int PuedeMoverAlFinal() const;
  virtual int PuedeMoverArriba() const { return PuedeMoverAlInicio(); }
  virtual int PuedeMoverAbajo() const { return PuedeMoverAlFinal(); }
  POSITION PosicionEnCapa() const;
  int MoverAExtremo(bool alInicio);
  int IntercambiarConVecina(bool anterior);

  // Draw properties.
  virtual void DamePropiedades(short* colorLinea, short* estiloLinea, short* colorRelleno, short* estiloRelleno) const;
  virtual void AsignaPropiedades(const short* colorLinea, const short* estiloLinea, const short* colorRelleno,
                                 const short* estiloRelleno);
  virtual void AsignaPropiedadesDibujo(const tagLOGDRAWPROP& props) { m_props = props; }
  virtual int TienePropiedades(const short* colorLinea, const short* estiloLinea, const short* colorRelleno,
                               const short* estiloRelleno) const;
  virtual short DameColorLinea() const { return m_props.colorLinea; }
  virtual short DameColorRelleno() const { return m_props.colorRelleno; }
  virtual short DameEstiloLinea() const;
  virtual short PropiedadesPorBloque();
  // The effective properties: by layer and by block resolved to the layer (7, 0, 7, 0 without).
  void DamePropiedadesDibujo(tagLOGDRAWPROP& out) const;
  // The effective properties inside a block: by layer and by block resolved to the block's.
  void DamePropiedadesEnBloque(tagLOGDRAWPROP& out, const tagLOGDRAWPROP& bloque) const;
  virtual int EsIgual(const CEntidad& other) const;

  // Extents and geometry.
  virtual const double* DameExtension(int* reservado = nullptr) const;
  virtual int CalcularExtension(double extension[4]) const;
  virtual int ActualizarExtension();
  virtual int MoverPunto(const double* punto, const double* nuevo);
  virtual void Mover(const double* delta);
  virtual void Rotar(const double* centro, double angulo);
  virtual void Escalar(const double* base, const double* factores);
  virtual void Simetria(const double* a, const double* b);
  virtual int ExtensionSolapa(const double rect[4]) const;

  // Drawing through the engine's pens and brushes (the engine culls by extents beforehand): on a
  // device context, as selected (dotted outline), its grips, and its outline with the context's
  // current pen and brush (highlights and picture surroundings). Kinds that draw nothing answer 0.
  virtual int Dibujar(CDC* /*dc*/, const double* /*clip*/) { return 0; }
  virtual int DibujarSeleccionado(CDC* /*dc*/) { return 0; }
  // The simplified highlight of the fast-selection option.
  virtual int DibujarSeleccionRapida(CDC* /*dc*/) { return 0; }
  virtual int DibujarPuntosControl(CDC* /*dc*/) { return 0; }
  virtual int DibujarContorno(CDC* /*dc*/) { return 0; }
  // On GDI+ with the shared pen and brush when given.
  virtual int DibujarGdiPlus(cad::GraficosGdiPlus& /*g*/, std::shared_ptr<Gdiplus::Pen> /*pluma*/ = nullptr,
                             std::shared_ptr<Gdiplus::Brush> /*brocha*/ = nullptr) {
    return 1;
  }
  // As part of a block inserted at T with an angle and a scale: by-block values take the block's
  // properties; nothing when a clip is given and the placed extents miss it.
  virtual int DibujarInsertado(CDC* /*dc*/, const double* /*clip*/, const cad::PuntoMundo& /*insercion*/,
                               double /*angulo*/, const double /*escala*/[3],
                               const tagLOGDRAWPROP& /*propiedadesBloque*/) {
    return 0;
  }
  // The stroke under a block insertion, with the pen already in the context.
  virtual int TrazarInsertado(CDC* /*dc*/, const cad::PuntoMundo& /*insercion*/, double /*angulo*/,
                              const double /*escala*/[3], const tagLOGDRAWPROP& /*props*/) {
    return 1;
  }
  // DibujarInsertado of the kinds drawn with one pen: the engine's pen for the properties inside the
  // block, the stroke, and the caller's pen back.
  int DibujarInsertadoConPluma(CDC* dc, const cad::PuntoMundo& insercion, double angulo, const double escala[3],
                               const tagLOGDRAWPROP& propiedadesBloque);
  // DibujarSeleccionado of the kinds whose selected look is their outline: DibujarContorno with a
  // dotted pen of the line colour, and the caller's pen back.
  int DibujarContornoPunteado(CDC* dc);
  // Every point P drawn at R(angulo)·S(escala)·(P + B - A) + A: block contents and tool previews.
  virtual int DibujarTransformado(CDC* /*dc*/, const cad::PuntoMundo& /*a*/, const cad::PuntoMundo& /*b*/,
                                  double /*angulo*/, const double /*escala*/[3]) {
    return 0;
  }
  // As it would be after MoverPunto(agarre, nuevo), leaving the entity as it is.
  virtual int DibujarArrastrePunto(CDC* /*dc*/, const cad::PuntoMundo& /*agarre*/, const cad::PuntoMundo& /*nuevo*/) {
    return 0;
  }
  // Mirrored about the line a-b (the mirror tool's preview).
  virtual int DibujarSimetrico(CDC* /*dc*/, const cad::PuntoMundo& /*a*/, const cad::PuntoMundo& /*b*/) { return 0; }
  // Texts: drawn with another text in place of their own.
  virtual int DibujarConTexto(CDC* /*dc*/, const CString& /*texto*/) { return 0; }

  // Hit tests: the stored extents grown by the engine's hit aperture; hidden entities are missed.
  virtual int DentroDeArea(const double* punto) const;
  // All four extents corners inside the closed polygon (points of x, y, z, w).
  virtual bool DentroDePoligono(const double* puntos, int n) const;
  // The extents centre inside the polygon and clear of its edges by 0.001.
  virtual bool CentroEnPoligono(const double* puntos, int n) const;

  // Where a text attached to the entity goes, by placement code 0-15 (0 for any other code).
  virtual int PosicionTexto(double& angulo, double punto[4], int& alineacion, double altura, int codigo) const;

  // Connection points.
  virtual int DameNumeroPuntosConexion() const { return 0; }
  virtual int DamePuntoConexion(double punto[4], int indice) const;
  virtual void MarcarPuntoConexion(int /*indice*/) {}
  virtual int PuntoConexionDe(DWORD /*id*/, double* /*punto*/) const { return 0; }
  virtual int IndiceConexionDe(DWORD /*id*/, int* /*indice*/) const { return 0; }
  // The connection point nearest to p in the plane (the lowest index on ties).
  virtual int PuntoConexionMasCercano(const double* p, double punto[4], int& indice) const;
  // The first own connection point that coincides with one of the other's.
  virtual int PuntoConexionComun(const CEntidad& otra, double punto[4]) const;
  virtual int IndiceConexionComun(const CEntidad& otra, int* indice) const;
  virtual int MarcarConexionComun(CEntidad& otra) const;

  // The type name as a tooltip, followed by the start of the text when there is one.
  virtual void DameTooltip(CString& out, const CString& texto) const;

  // Opens the hyperlink: a web or mail address, or an existing file that is not a program; a
  // relative link is taken under the base folder. Failures are shown; 0 only for an entity
  // without a hyperlink.
  int AbrirHipervinculo(const char* carpetaBase);

  // Kind and type. EsSombreado, UsaEstiloAcotacion, EsGrafica and EsEsquema answer by class
  // alone, and so does DameTipo unless TipoSegunForma: a load asks them once per class it meets.
  virtual int DameTipo() const { return kTipoNinguna; }
  // Whether the kind follows the shape (a line's vertex count, a curve's sweep) and so may change
  // while the entity is filed: the id maps answer the kind of the others without reading them.
  virtual bool TipoSegunForma() const { return false; }
  virtual int DameImagen() const { return ImagenDeBitTipo(DameBitTipo()); }
  virtual DWORD DameBitTipo() const { return BitDeTipo(DameTipo()); }
  virtual bool EsDeClase(int code) const { return code == kClaseEntidad; }
  virtual bool EsConectable() const { return false; }
  virtual bool PuedeLimitarSombreado() const { return false; }
  // Hatches: bound to boundary entities by id, rebuilt when one changes, cut loose when one goes.
  virtual bool EsSombreado() const { return false; }
  virtual bool EstaAsociadoA(DWORD /*id*/) const { return false; }
  virtual int ActualizarContorno() { return 0; }
  virtual int EliminarRelaciones() { return 1; }
  virtual bool EsEnlace() const { return false; }
  virtual bool EsValida() const { return true; }
  // Follows other entities of its drawing (connectors): a linked drawing leaves it out.
  virtual bool DependeDeOtras() const { return false; }
  virtual bool PuedeMoverse() const { return false; }
  virtual bool PuedeDuplicarse() const { return false; }
  // Capabilities of the commands (rotate, scale, mirror, connect, divide, parallel, split, corner,
  // extend, thickness, block definition, simplify) and of the selection functions 170 and 190.
  virtual bool PuedeGirarse() const { return false; }
  virtual bool PuedeEscalarse() const { return false; }
  virtual bool PuedeHacerseSimetria() const { return false; }
  virtual bool PuedeConectarse() const { return false; }
  virtual bool PuedeDividirse() const { return false; }
  virtual bool PuedeHacerseParalela() const { return false; }
  virtual bool PuedePartirse() const { return false; }
  virtual bool PuedeFormarEsquina() const { return false; }
  virtual bool PuedeProlongarse() const { return false; }
  virtual bool PuedeTenerEspesor() const { return false; }
  virtual bool PuedeFormarBloque() const { return false; }
  virtual bool PuedeSimplificarse() const { return false; }
  virtual bool AdmiteFuncionTexto() const { return false; }
  virtual bool AdmiteFuncionAcotacion() const { return false; }
  // Kind tests.
  virtual bool EsBloque() const { return false; }
  virtual bool EsBloqueAnonimo() const { return false; }
  virtual bool EsTexto() const { return false; }
  virtual bool EsTextoMultilinea() const { return false; }
  virtual bool UsaEstiloAcotacion() const { return false; }
  virtual bool EsCota() const { return false; }
  virtual bool EsPuntero() const { return false; }
  virtual bool EsGrafica() const { return false; }
  virtual bool EsSombreadoModoUno() const { return false; }
  virtual bool EsPolilineaCerrada() const { return false; }
  virtual bool EsCirculo() const { return false; }
  virtual bool EsImagen() const { return false; }
  virtual bool EsEsquema() const { return false; }
  virtual bool EsVinculo() const { return false; }
  // A linked file that could not be read at its last load.
  virtual bool EstaRoto() const { return false; }
  virtual bool EsReservado() const { return false; }
  virtual bool EsLongitudNula() const { return false; }
  virtual bool ConectaA(DWORD /*id*/) const { return false; }
  virtual bool Une(DWORD /*a*/, DWORD /*b*/) const { return false; }

  // After any change of geometry: tells the host and keeps what depends on the entity in step.
  void NotificarCambio();
  // The hatches bound to this entity follow its new shape (filed in the open action when bound
  // to the host's engine).
  void ActualizaSombreadosAsociados(bool motorVinculado);
  // Invalidates the view over the entity's extents.
  virtual void Redibujar() const;
  // A grip square around a world point, the engine's grip half-size to each side, with the
  // context's pen and brush; the answer of the rectangle call.
  int DibujarCuadroPunto(CDC* dc, const cad::PuntoMundo& punto) const;
  // The inside of that square, margen pixels in from its edge, filled with a colour: the mark of a
  // grip that stands for something (first point, centre, insertion point).
  void RellenaCuadroPunto(CDC* dc, const cad::PuntoMundo& punto, COLORREF color, int margen = 2) const;
  // The entity property sheet for this entity alone, opened on the given page unless -1; 1 when
  // confirmed.
  int MostrarDialogo(const int* pagina, CWnd* padre);

  // Characteristic points, explode and clip, elevations and areas (base answers: none).
  virtual int DamePunto(int /*indice*/, double /*punto*/[4]) const { return 0; }
  virtual int DameNumeroPuntos() const { return 0; }
  virtual double DameArea() const { return 0; }
  virtual double DameLongitud() const { return 0; }
  virtual WORD DameCategoria() const { return 0; }
  virtual bool EsNula() const { return false; }
  virtual bool PuedeDescomponerse() const { return false; }
  // Appends simple entities that together draw the same; 1 when parts were made.
  virtual int Descomponer(ListaEntidades& /*partes*/) const { return 0; }
  // Clips against a closed polygon: the base explodes and clips the parts that cross it.
  virtual int Recortar(const double* puntos, int n, int modo, const double caja[4], ListaEntidades& piezas) const;
  // Some part crosses an edge of the closed polygon (points of x, y, z, w).
  virtual bool CortaPoligono(const double* /*puntos*/, int /*n*/) const { return false; }
  // Vertex insertion and removal at a point (the vertex tool and commands 40022/40023).
  virtual int PuedeBorrarVertice(const double* /*punto*/) const { return 0; }
  virtual int PuedeInsertarVertice(const double* /*punto*/) const { return 0; }
  virtual int InsertarVertice(const double* /*punto*/, const double* /*segundo*/) { return 0; }
  virtual int BorrarVertice(const double* /*punto*/) { return 0; }
  // A grip within the hit tolerance of the point; the point becomes that grip.
  virtual int VerticeCercano(double /*punto*/[4]) const { return 0; }
  virtual int ExportarConversor(CConversorDibujo& /*conversor*/) const { return 1; }
  virtual int ExportarConTexto(CConversorDibujo& /*conversor*/, const CString& /*texto*/) const { return 0; }
  // The SVG element for the given style attribute, optionally through a 4x4 matrix; 0 when
  // nothing was written.
  virtual int ExportarSVG(CString& /*salida*/, const CString& /*estilo*/, const double* /*matriz*/ = nullptr) const {
    return 0;
  }
  // The draw properties its SVG style attribute is made of: the effective ones.
  virtual tagLOGDRAWPROP PropiedadesSVG() const {
    tagLOGDRAWPROP props;
    DamePropiedadesDibujo(props);
    return props;
  }

  // Elevation: the z range of the points, and every point set to one z.
  virtual int DameCota(double* /*zBaja*/, double* /*zAlta*/) const { return 0; }
  virtual int AsignaCota(const double* /*z*/) { return 0; }
  // Row vectors times the 4x4 matrix (translation in the last row); no notification.
  virtual int AplicarMatriz(const double /*matriz*/[16]) { return 0; }
  // Extents under a block insertion T with an angle and a scale.
  virtual int CalcularExtensionInsertada(double /*extension*/[4], const cad::PuntoMundo& /*insercion*/,
                                         double /*angulo*/, const double /*escala*/[3]) const {
    return 0;
  }
  // True when a clip box is given and the extents under the insertion miss it: nothing to draw.
  bool FueraDeRecorteInsertada(const double* clip, const cad::PuntoMundo& insercion, double angulo,
                               const double escala[3]) const;

  // Object snap of a kind (901-909) near the cursor, from the tool's previous point; the same
  // under a block insertion.
  virtual int PuntoReferencia(int /*tipo*/, const cad::PuntoMundo& /*referencia*/, const cad::PuntoMundo& /*cursor*/,
                              cad::PuntoMundo& /*salida*/) const {
    return 0;
  }
  virtual int PuntoReferenciaInsertado(int /*tipo*/, const cad::PuntoMundo& /*referencia*/,
                                       const cad::PuntoMundo& /*cursor*/, cad::PuntoMundo& /*salida*/,
                                       const cad::PuntoMundo& /*insercion*/, double /*angulo*/,
                                       const double /*escala*/[3]) const {
    return 0;
  }
  // The crossing with another entity nearest to the cursor.
  virtual int Intersecciones(const CEntidad& /*otra*/, const cad::PuntoMundo& /*cursor*/,
                             cad::PuntoMundo& /*salida*/) const {
    return 0;
  }
  // Where the entity crosses itself nearest to the cursor (polylines).
  virtual int CrucePropio(const cad::PuntoMundo& /*cursor*/, cad::PuntoMundo& /*salida*/) const { return 0; }
  virtual int PuntoMasCercano(const cad::PuntoMundo& /*p*/, cad::PuntoMundo& /*salida*/) const { return 0; }

  // Editing commands: corner, extend (and their previews), split pieces, divide, simplify,
  // parallel, thickness, marks.
  virtual int Esquina(const cad::PuntoMundo& /*lado*/, CEntidad& /*otra*/) { return 0; }
  virtual int Prolongar(const cad::PuntoMundo& /*lado*/, const CEntidad& /*otra*/) { return 0; }
  virtual int CalcularEsquina(const CEntidad& /*otra*/, const cad::PuntoMundo& /*lado*/,
                              cad::PuntoMundo& /*extremoEste*/, cad::PuntoMundo& /*extremoOtra*/,
                              cad::PuntoMundo& /*esquina*/, int& /*primeroEste*/, int& /*primeroOtra*/) const {
    return 0;
  }
  virtual int CalcularProlongacion(const CEntidad& /*otra*/, const cad::PuntoMundo& /*lado*/,
                                   cad::PuntoMundo& /*extremo*/, cad::PuntoMundo& /*destino*/, int& /*primero*/) const {
    return 0;
  }
  // The pieces between the crossings with an outline of points (x, y, z, w).
  virtual int RecortarPolilinea(const double* /*puntos*/, int /*n*/, int /*cerrado*/,
                                ListaEntidades& /*piezas*/) const {
    return 0;
  }
  virtual int Dividir(int /*porDistancia*/, int /*partes*/, int /*maximo*/, double /*distancia*/, int /*desdeFinal*/) {
    return 0;
  }
  virtual int Simplificar(const double* /*tolerancia*/) { return 0; }
  // A new entity at a distance on the side of the point (not filed anywhere), or none.
  virtual std::unique_ptr<CEntidad> Paralela(double /*distancia*/, const cad::PuntoMundo& /*lado*/) const {
    return nullptr;
  }
  virtual int ConvertirEnEntidadConEspesor(double /*ancho*/) { return 0; }
  virtual int MarcarCircuitoElectrico(int /*conductores*/, int /*neutro*/, int /*proteccion*/, int /*combinado*/,
                                      double /*tamano*/, ListaEntidades& /*marcas*/) const {
    return 0;
  }
  virtual int MarcarConLineas(short /*n*/, double /*espaciado*/, ListaEntidades& /*marcas*/) const { return 0; }
  virtual int MarcarTramoConLineas(int /*segmento*/, const short* /*n*/, const double* /*tamano*/) { return 0; }

  // Placement and measures of the kinds that have them.
  virtual int AsignaPunto(int /*indice*/, const cad::PuntoMundo& /*p*/) { return 0; }
  virtual int AsignarAngulo(const double* /*angulo*/) { return 0; }
  virtual int DameAngulo(double* /*angulo*/) const { return 0; }
  // Size factors x and y (and z, w for blocks).
  virtual int DameEscala(double /*escala*/[4]) const { return 0; }
  virtual int DamePuntoInsercion(double /*punto*/[4]) const { return 0; }
  virtual int DameCentro(double /*punto*/[4]) const { return 0; }
  virtual int DameRadio(double* /*radio*/) const { return 0; }
  virtual int DameAnguloInicial(double* /*angulo*/) const { return 0; }
  virtual int DameAnguloFinal(double* /*angulo*/) const { return 0; }

  // Texts, fonts, formats and dimension styles.
  virtual int DameNombre(char* /*buffer*/, int /*tamano*/) const { return 0; }
  virtual int DameTexto(CString& /*texto*/) const { return 0; }
  virtual int AnadirTexto(CString& /*texto*/) const { return 0; }
  virtual int AsignarTexto(const CString& /*texto*/) { return 0; }
  virtual int CambiarTexto(const CString& /*texto*/) { return 0; }
  virtual bool TextoIgual(const CString& /*texto*/) const { return false; }
  virtual bool FuenteIgual(const CString& /*fuente*/) const { return false; }
  virtual int AsignarFuente(const CString& /*fuente*/) { return 0; }
  virtual int AjustarTexto(const double* /*ancho*/) { return 0; }
  virtual bool EsLegible() const { return false; }
  virtual int HacerLegible() { return 0; }
  virtual bool AdmiteFormato(const CEntidad* /*otra*/) const { return false; }
  virtual int CopiarFormato(const CEntidad* /*otra*/, int /*opciones*/) { return 0; }
  virtual DWORD DameIdEstilo() const { return 0; }
  virtual void AsignarEstilo(DWORD /*id*/) {}

  // Symbols, hatches and linked drawings.
  virtual DWORD DameSimboloAsociado() const { return 0; }
  virtual int DameDatosAdjuntos(CString& /*datos*/) const { return 0; }
  virtual bool UsaSimbolo(const CSimbolo* /*simbolo*/) const { return false; }
  virtual int ActualizarSimbolo(CSimbolo* /*simbolo*/, const CString* /*anterior*/, const CString* /*nuevo*/) {
    return 0;
  }
  // 1 to stay in the drawing when the symbol goes, 0 to go with it.
  virtual int QuitarSimbolo(CSimbolo* /*simbolo*/) { return 0; }
  virtual int DameAsociacionSombreado() const { return 0; }
  virtual bool ContornoEnLista(const std::vector<CEntidad*>& /*lista*/) const { return false; }
  virtual int DameDatoVinculo() const { return 0; }

  // Hit tests under a block transform (insertion T, scale, angle in radians): the base transforms
  // its extents (grown by the hit aperture for the point test).
  virtual int DentroDeAreaInsertada(const double* punto, const double* insercion, const double* angulo,
                                    const double* escala, const tagLOGDRAWPROP& propiedadesBloque) const;
  // Polygon of (x, y) pairs.
  virtual int DentroDePoligonoInsertada(const double* insercion, const double* escala, double angulo,
                                        const double* poligono, int n) const;
  // The labelling marker from characteristic point 0: size s, direction in degrees; 4s long.
  virtual int CalcularIndicadorRotulacion(const double* tamano, const double* anguloGrados, double salida[4]) const;
  // Smallest plan distance between the characteristic points of both; DBL_MAX without points.
  virtual double DistanciaMinima(const CEntidad& otra) const;
  // Inserts this entity into a vector kept in ascending area; false when it went to the end.
  virtual bool InsertarPorArea(std::vector<CEntidad*>& porArea);

  // Information trees: the type name, the rows every entity has, and the class's own rows.
  virtual void DameDescripcion(CString& out) const;
  virtual HTREEITEM InformacionEnArbol(CTreeCtrl& arbol, HTREEITEM padre, int detalles) const;
  virtual int InformacionEnArbolClase(CTreeCtrl& /*arbol*/, HTREEITEM /*padre*/) const { return 1; }
  // Adds the pen and fill colours (by layer resolved) that are not in the map yet.
  virtual int AnadirColoresUsados(MapaColores& colores) const;
  // A connection node touching the entity, added once; 0 for null or a node already there.
  int AnadirNudoUnico(CNudo* nudo);
  // Leaves the connection tree and forgets its nodes, so that no tree field names an entity that
  // left the drawing.
  void SoltarDelArbol();

  CDatosGraficos* m_motor = nullptr;
  CEntidad* m_padre = nullptr;
  CList<CEntidad*> m_hijos;
  CList<CNudo*> m_nudos;
  DWORD m_id = 0;
  DWORD m_flags = 0;
  tagLOGDRAWPROP m_props;
  double m_extension[4] = {0, 0, 0, 0};
  CString m_hipervinculo;
  CCapa* m_capa = nullptr;
  int m_datoAuxiliar = 0;
};

namespace cad {

// Snap point of kinds 901 (end), 902 (middle), 907 (nearest) and 908 (perpendicular) on the
// segment a-b, from the cursor c or the tool's previous point r; 0 for other kinds.
int PuntoReferenciaSegmento(const double* a, const double* b, int tipo, const double* r, const double* c,
                            double* salida);
// A text placed along the segment a-b by placement code 0-6 or 15; 0 for other codes.
int PosicionTextoSobreSegmento(const double* a, const double* b, double& angulo, double punto[4], int& alineacion,
                               double altura, int codigo);
// Filter values in draw-property order, -1 for any.
bool CumpleFiltroSeleccion(const CEntidad& entidad, const short filtro[4]);
// The same, and a block must also have its category's bit (modulo 32) in the mask and a symbol
// whose id is among the admitted ones.
bool CumpleFiltroSeleccion(const CEntidad& entidad, DWORD categorias, const short filtro[4],
                           const std::set<DWORD>& simbolosAdmitidos);
// x, y and z equal within 1e-6.
bool PuntosIguales(const double* a, const double* b);
// A grip hit: x and y each strictly nearer than the engine's hit tolerance.
bool DentroDeTolerancia(const CDatosGraficos* motor, const double* a, const double* b);
// The pick tolerance in drawing units: the pick aperture in pixels times the size of a pixel.
double ToleranciaSeleccion(const CDatosGraficos* motor);
// Two rectangles (xmin, ymax, xmax, ymin) overlap or touch, within 1e-6.
bool ExtensionesSolapadas(const double a[4], const double b[4]);
// One colour of AnadirColoresUsados: the entity's value, or the layer's for by layer and by block.
int AnadirColorUsado(short valorCapa, short valorEntidad, MapaColores& colores, const CDatosGraficos* motor);
// The summary rows of a set of entities: the total, then a row per kind present (nulls apart).
HTREEITEM InsertarResumenEntidadesEnArbol(const std::vector<const CEntidad*>& lista, CTreeCtrl& arbol,
                                          HTREEITEM padre);

// Starts the desktop's opener for a checked target (an argument vector, never a shell). The
// answer follows the shell's: above 32 started, 2 file not found, 5 refused, 31 no opener.
using AbridorHipervinculo = int (*)(const CString& destino);
AbridorHipervinculo AsignaAbridorHipervinculo(AbridorHipervinculo abridor);
// Checks and resolves a hyperlink; the answer as above, with the target to open on success.
int ResuelveHipervinculo(const CString& enlace, CString& destino);

// Version of the drawing file being read or written; entity records follow it.
inline constexpr DWORD kVersionDibujo = 0x05000000;
DWORD VersionArchivoDibujo();

// Sets the version of the drawing file for the records read or written within its scope.
class VersionArchivoScope {
 public:
  explicit VersionArchivoScope(DWORD version);
  ~VersionArchivoScope();
  VersionArchivoScope(const VersionArchivoScope&) = delete;
  VersionArchivoScope& operator=(const VersionArchivoScope&) = delete;

 private:
  DWORD m_previous;
};

// Draw properties of a stored record put back into range: colours 1-257 (else 7), pen styles 0-4,
// fill styles 0-7 (else 0), 256 and 257 kept.
tagLOGDRAWPROP ReparaPropiedades(tagLOGDRAWPROP props);
// The 16-bit class version at the start of a versioned record: written as the current one, or
// read into version; a version newer than the current one throws the archive exception (cause 5)
// with the archive's file name. 1.
int SerializaVersion(CArchive& ar, short actual, short& version);
// The colour byte of a drawing file of version 0x02030000 or older as a colour index.
short ColorAntiguo(BYTE value);
short EstiloAntiguo(BYTE value);

}  // namespace cad

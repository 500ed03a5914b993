#pragma once
// OstrelaCAD: the 2D drawing engine's flat interface. The host owns the drawing window and
// drives the one engine through these functions; the engine answers by private messages
// (WM_USER + 10 ... WM_USER + 61) sent to the host's windows.
#include <functional>
#include <map>
#include <vector>

#include "Platform/Core/Export.h"
#include "Platform/Core/Geometry.h"
#include "Platform/Core/Types.h"
#include "Platform/Gdi/GdiTypes.h"
#include "Platform/Ui/ImageListHandle.h"
#include "Platform/Ui/Messages.h"

class CFile;
class CString;

// The notifications the host's drawing view reads, by their names.
inline constexpr UINT WM_SG_PARAMETROSSCROLL = 0x40A;    // scroll sizes changed
inline constexpr UINT WM_SG_PREPARARDC = 0x40B;          // wParam: a device context to prepare
inline constexpr UINT WM_SG_MEDIDA = 0x414;              // a distance measure is done
inline constexpr UINT WM_SG_MEDIDAAREA = 0x415;          // an area measure is done
inline constexpr UINT WM_SG_EDITARSELECCION = 0x417;     // wParam: selected count
inline constexpr UINT WM_SG_ENTIDADCREADA = 0x41E;       // wParam: type index (5 a symbol), lParam: id
inline constexpr UINT WM_SG_ENTIDADMODIFICADA = 0x41F;
inline constexpr UINT WM_SG_ENTIDADBORRADA = 0x420;      // sent before the deletion
inline constexpr UINT WM_SG_DIBUJOMODIFICADO = 0x422;
inline constexpr UINT WM_SG_ENTIDADDUPLICADA = 0x423;
inline constexpr UINT WM_SG_CORTAR = 0x424;
inline constexpr UINT WM_SG_COPIAR = 0x425;
inline constexpr UINT WM_SG_PEGAR = 0x426;
inline constexpr UINT WM_SG_INICIOOPERACION = 0x42A;     // wParam: tool or operation, lParam: value
inline constexpr UINT WM_SG_FINOPERACION = 0x42B;
inline constexpr UINT WM_SG_OPERACIONCANCELADA = 0x42C;
inline constexpr UINT WM_SG_ENTIDADBAJOCURSOR = 0x432;   // lParam: the entity under the cursor

// Frame and host binding.
KV_EXPORT int sgIsInitialized();
KV_EXPORT int sgOnCreateMainFrame(HWND frame);
KV_EXPORT int sgCreaBarraPropiedades(HWND frame, int showCommand);
KV_EXPORT HWND sgCreaPanelHerramientas(HWND parent);
KV_EXPORT int sgGetCurrentToolState();
KV_EXPORT void sgSetCurrentFilePath(const char* path);
KV_EXPORT void sgRedibuja();

// Global flags and configuration options.
KV_EXPORT int sgGetConfigOpt(DWORD bits);
KV_EXPORT int sgSetConfigOpt(DWORD bits, int activar);
KV_EXPORT int sgEstadoGFlag(DWORD bits);
KV_EXPORT void sgModificaGFlag(DWORD bits, int activar);
KV_EXPORT void sgInvierteGFlag(DWORD bits);
// How many changes the drawing's entities went through (filed, added, removed, reordered, repainted
// after a change): a count that stands still while the drawing does. A tree turning lines does not count.
KV_EXPORT unsigned long sgDameCambiosDibujo();

// Object snap: the manual kind (900 none, any value kept) and the automatic kinds (bit 1 << (kind - 901)),
// radius in pixels and calculation layers only; changes to the automatic settings are stored.
KV_EXPORT unsigned sgModificaRefEnt(unsigned tipo);
KV_EXPORT unsigned sgEstadoRefEnt();
KV_EXPORT void sgAlternateAutRefEntBit(unsigned bits);
KV_EXPORT int sgIsAutRefEntBitEnabled(unsigned bits);
KV_EXPORT void sgObtienePropiedadesAutRefEnt(unsigned* tipos, double* distancia, int* soloCalculo);
KV_EXPORT void sgAsignaPropiedadesAutRefEnt(unsigned tipos, double distancia, int soloCalculo);

// Drawing lifecycle and the buffers of the last interaction.
KV_EXPORT void sgOnInitialUpdate(HWND view);
KV_EXPORT void sgOnNewDocument();
KV_EXPORT void sgDeleteContents();
KV_EXPORT void sgInicializaVista();
KV_EXPORT void sgBorraBaseDatosDibujo();
// Fits the view to the rectangle of two corners with a margin.
KV_EXPORT void sgAsignaExtensionDibujo(double x1, double y1, double x2, double y2);
KV_EXPORT void sgRedibujaEntidad(DWORD id);
// Two forms share the name, so these keep C++ linkage.
KV_EXPORT_CPP int sgLeeBuffer(unsigned indice, double* valores);
KV_EXPORT_CPP int sgLeeBuffer(unsigned indice, DWORD* ids);
KV_EXPORT void sgLeeMensajeBarraEstado(WORD id, char* texto, int longitud);
KV_EXPORT int sgGetEntsBufferSize();
KV_EXPORT_CPP int sgGetEntsBuffer(DWORD* ids, int cuenta);
KV_EXPORT_CPP int sgGetEntsBuffer(std::vector<DWORD>& ids);

// Colour table, background and palettes (a palette belongs to the caller: delete
// CPalette::FromHandle(palette) when done with it).
KV_EXPORT unsigned long sgGetRGBColorByIndex(unsigned char index);
KV_EXPORT void sgSetRGBColorByIndex(unsigned char index, unsigned long rgb);
KV_EXPORT unsigned char sgGetIndexByRGBColor(unsigned long rgb);
KV_EXPORT int sgGetColorName(const short& index, char* buf, const int& len);
KV_EXPORT int sgGetUsedColors(std::map<short, unsigned long>& colors, int withCurrent);
// Two forms share the name, so these keep C++ linkage.
KV_EXPORT_CPP int sgChooseColorDialog(short* index, int opcion, int conservarTabla);
KV_EXPORT_CPP int sgChooseColorDialog(HWND owner, short* index, int opcion, int conservarTabla);
KV_EXPORT unsigned long sgGetBackGroundColor();
KV_EXPORT void sgSetBackGroundColor(unsigned long colour);
KV_EXPORT void sgSetAndSaveBackGroundColor(const unsigned long& colour);
KV_EXPORT HPALETTE sgCreateColorTablePalette();
KV_EXPORT HPALETTE sgCreatePastelPalette(const int& hues, const int& levels, const int& white);

// Current drawing defaults and symbol categories.
KV_EXPORT void sgSetCurrentDrawProperties(short penColor, short penStyle, short fillColor, short fillStyle);
KV_EXPORT void sgGetCurrentDrawProperties(short* penColor, short* penStyle, short* fillColor, short* fillStyle);
KV_EXPORT int sgNuevaCategoria(const char* name);
KV_EXPORT int sgBorrarListaCategorias();
KV_EXPORT unsigned short sgAsignarCategoriaPorDefecto(unsigned short index, unsigned long option);

// The view's tooltip: a title, a line break, the text; the picture of an image list beside them.
KV_EXPORT int sgSetToolTipInfo(const char* text, HIMAGELIST images, const int& image, const int& width,
                               const int& height);

// Current text properties (the model texts of the text tools) and the preferred faces; face
// buffers hold 32 characters.
KV_EXPORT int sgSetCurrentTextProperties(char* face, unsigned long flags, int bold, int italic, int underline,
                                         int strikeout);
KV_EXPORT int sgGetCurrentTextProperties(char* face, unsigned long* flags, int* bold, int* italic, int* underline,
                                         int* strikeout);
KV_EXPORT int sgSetCurrentTextHeight(const double& h);
KV_EXPORT int sgGetPreferredFont(char* face);
KV_EXPORT int sgGetPreferredLightFont(char* face);

// The drawing inside the host's file, at the file's position (cargar 1 loads, 0 stores).
KV_EXPORT void sgSerialize(int hFile, int cargar);
// The drawing loaded as sgSerialize(hFile, 1) loads it, but taken only when confirmar, called once
// the drawing is read with the file right after its last byte, answers nonzero: for a host whose
// file goes on after the drawing and which takes nothing unless all of it reads. A zero answer
// or an exception of confirmar (which then reaches the caller) leaves the engine's drawing as it was.
KV_EXPORT_CPP void sgSerializeConfirmado(int hFile, const std::function<int()>& confirmar);
// The same through the host's file object, for one that is no plain descriptor (a file written by
// a thread of its own).
KV_EXPORT_CPP void sgSerializeArchivo(CFile& archivo, int cargar);
// 1 when the last sgSerialize, sgSerializeArchivo or sgSerializeConfirmado finished, 0 when it failed (a load then
// left the drawing as it was).
KV_EXPORT int sgSerializeCorrecto();

// Circles and arcs on the current layer (angles in radians, counter-clockwise); the new id or 0.
// Pictures and linked files: a picture placed by its upper-left corner; a linked picture or
// drawing placed at a point (absent: the origin) with a rotation and a scale (absent: 1, 1);
// the selected links read again; a picture's brightness changed by -100 to 100.
KV_EXPORT DWORD sgImagen(const char* ruta, double x, double y);
KV_EXPORT_CPP DWORD sgVinculo(const char* ruta, const double* punto, const double& rotacion, const double* escala,
                              int reservado);
KV_EXPORT int sgActualizarVinculosSeleccionados();
KV_EXPORT_CPP int sgImgAjustarBrillo(DWORD id, const int& brillo);
// A 32-bit bitmap's colours multiplied by its alpha; other depths unchanged. Always 1.
KV_EXPORT int sgPremultiplyBitmapAlpha(HDC dc, HBITMAP bitmap);
KV_EXPORT DWORD sgCirculo(double x, double y, double radio);
// Two forms share the name, so these keep C++ linkage: by radius and angles, or by the start
// point (radius and start direction) and the direction of the end point.
KV_EXPORT_CPP DWORD sgArco(double x, double y, double radio, double anguloInicial, double anguloFinal);
KV_EXPORT_CPP DWORD sgArco(double x, double y, double xInicio, double yInicio, double xFin, double yFin);

struct tagLOGDRAWPROP;
// Creation on the current layer with the current draw properties; the new id or 0. Points are
// (x, y, z) rows, lightweight rows (x, y, bulge); the last argument of the long line, the hatches
// and the connector becomes the entity's tool data. Angles in radians, except a symbol's rotation
// and a hatch's angle (degrees).
KV_EXPORT_CPP DWORD sgLinea(double x1, double y1, double x2, double y2);
KV_EXPORT_CPP DWORD sgLinea(double x1, double y1, double z1, double x2, double y2, double z2,
                            unsigned long datoHerramienta);
KV_EXPORT DWORD sgPolilinea(const double* puntos, int n, DWORD flags);
KV_EXPORT DWORD sgLwPolilinea(const double* registros, int n, const double* extrusion, double elevacion, DWORD flags);
KV_EXPORT DWORD sgRectangulo(double x1, double y1, double x2, double y2);
KV_EXPORT DWORD sgRectanguloRedondeado(const double& x1, const double& y1, const double& x2, const double& y2,
                                       const double& radio);
// Centred at (x, y) with the apex up or down; -1 draw values are by layer.
KV_EXPORT DWORD sgTrianguloEquilatero(const double& x, const double& y, const double& altura, int verticeArriba,
                                      short colorLinea, short estiloLinea, short colorRelleno, short estiloRelleno);
KV_EXPORT_CPP DWORD sgEtiqueta(double x, double y, const char* texto, double altura, double angulo);
KV_EXPORT DWORD sgEtiquetaEx(double x, double y, const char* texto, double altura, double angulo, const char* fuente,
                             int negrita, int cursiva, int subrayado, int tachado);
KV_EXPORT_CPP DWORD sgSimbolo(const char* nombre, double x, double y, double rotacion, double escala);
KV_EXPORT_CPP DWORD sgSimbolo(const char* nombre, double x, double y, double rotacion, double sx, double sy);
// A dimension style id that names no style takes the current one.
KV_EXPORT_CPP DWORD sgCotaLineal(double x1, double y1, double x2, double y2, double xLinea, double yLinea,
                                 double angulo, const char* texto, DWORD estilo);
KV_EXPORT_CPP DWORD sgCotaLineal(const double* p1, const double* p2, double desfase, int tipo, const char* texto,
                                 DWORD estilo);
KV_EXPORT DWORD sgPuntero(double x1, double y1, double x2, double y2, const char* texto, DWORD estilo);
KV_EXPORT_CPP DWORD sgSombreado(DWORD contorno, WORD patron, double escala, double angulo,
                                unsigned long datoHerramienta);
KV_EXPORT_CPP DWORD sgSombreado(const DWORD* contornos, int n, WORD patron, double escala, double angulo,
                                unsigned long datoHerramienta);
// Marks built by a line or polyline on the current layer; 1, or 0 when the entity builds none.
KV_EXPORT int sgMarcaConLineas(DWORD id, int lineas, double tamano);
KV_EXPORT int sgMarcaCircuitoElectrico(DWORD id, const int& conductores, const int& neutro, const int& proteccion,
                                       const int& combinado, const double& tamano, const int& reservado);
KV_EXPORT DWORD sgDameEstiloAcotacionActual();
// Tools armed and made current: the symbol tool with a symbol and its scale, the label tool with
// its text and height; the parametric join's curve y = f(x0, y0, x1, y1, x), intervals (below 1
// refused) and start point.
KV_EXPORT_CPP void sgSimbolo(const char* nombre, double escala);
KV_EXPORT void sgActivarHerramientaInsertarSimbolo(const char* nombre, double sx, double sy);
KV_EXPORT_CPP void sgEtiqueta(const char* texto, double altura);
using FuncionUnionParametrica = double (*)(double, double, double, double, double);
KV_EXPORT void sgAsignaFuncionUnionParametrica(FuncionUnionParametrica funcion);
KV_EXPORT void sgAsignaPtoInicialUnionParametrica(double x, double y);
KV_EXPORT void sgAsignaIntervalosUnionParametrica(int intervalos);

// Connectors between two entities: the closest pair of their connection points (a symbol offers
// only its first with primerPunto set), shapes 0 arrows, 1 plug and socket, 2 arc. The fourth
// argument of sgEnlace is not read; the last is the new connector's tool data.
KV_EXPORT DWORD sgEnlace(const DWORD& origen, const DWORD& destino, const int& primerPunto, const int& reservado,
                         const DWORD& datoHerramienta);
KV_EXPORT int sgSetConexionEnlace(DWORD enlace, DWORD entidad, int indice);
KV_EXPORT int sgGetConexionEnlace(DWORD enlace, DWORD entidad, int* indice);
KV_EXPORT int sgSetFormaEnlace(DWORD enlace, const int& forma);
KV_EXPORT int sgGetFormaEnlace(DWORD enlace);
KV_EXPORT int sgEsEnlace(DWORD id);

// Single-line texts on the current layer with the current draw properties; the new id or 0. The
// justification is 0 left, 2 right or 6 centred; the angle in radians. Without a face and effects
// they take the current text properties; every text takes the flags of the current text template.
KV_EXPORT_CPP DWORD sgTexto(double x, double y, const char* texto, double altura, double angulo);
KV_EXPORT_CPP DWORD sgTexto(const double& x, const double& y, const int& justificacion, const char* texto,
                            const double& altura, const double& angulo);
KV_EXPORT_CPP DWORD sgTextoEx(double x, double y, const char* texto, double altura, double angulo, const char* fuente,
                              int negrita, int cursiva, int subrayado, int tachado);
KV_EXPORT_CPP DWORD sgTextoEx(const double& x, const double& y, const int& justificacion, const char* texto,
                              const double& altura, const double& angulo, const char* fuente, const int& negrita,
                              const int& cursiva, const int& subrayado, const int& tachado);
KV_EXPORT DWORD sgTextoCentrado(double x, double y, const char* texto, double altura, double angulo);
// A text placed at an entity by its position code (the entity's own rule); effect bits 1 bold,
// 2 italic, 4 underline, 8 strike-out; no draw properties means the current ones.
KV_EXPORT_CPP DWORD sgTexto(DWORD id, const char* texto, double altura, int codigo);
KV_EXPORT_CPP DWORD sgTexto(const DWORD& id, const char* texto, const double& altura, const int& codigo,
                            const char* fuente, const int& efectos, const tagLOGDRAWPROP* propiedades,
                            const DWORD& flags);
// A multiline text at (x, y, z) wrapping in the width (0: 1.25 times its own width), with a
// horizontal (0, 2, 6) and a vertical (0 top, 6 middle, 8 bottom) justification.
KV_EXPORT DWORD sgMTexto(const double* punto, const double& ancho, const int& justificacion,
                         const int& justificacionVertical, const char* texto, const double& altura,
                         const double& angulo, const char* fuente, const int& efectos,
                         const tagLOGDRAWPROP* propiedades, const DWORD& flags);
// Holds (1; calls nest) or releases (0) a run of texts made while the view stands still: the host
// prepares the view's context for measuring the first of them only, instead of each.
KV_EXPORT void sgRetenContextoMedida(int retener);
// The engine's connection nodes as filled circles with their numbers on the layer (0 when there is
// no such layer); the current layer stays as it was.
KV_EXPORT int sgConvierteNudosEnEntidades(DWORD capa, double tamano);

// Curve routines. The segment moved by the distance along its right-hand normal (a negative one
// moves it left); 1.
KV_EXPORT_CPP int sgParalela(double distancia, double x1, double y1, double x2, double y2, double* ox1, double* oy1,
                             double* ox2, double* oy2);
// The segment moved along its normal so that its line passes through (px, py); 0 for a segment
// shorter than the machine epsilon.
KV_EXPORT_CPP int sgParalela(double px, double py, double x1, double y1, double x2, double y2, double* ox1, double* oy1,
                             double* ox2, double* oy2);
// The polygon's offset at the distance, written back over its points; the count written, or 0.
KV_EXPORT_CPP int sgParalela(double* puntos, const int& n, const int& cerrado, const double& distancia);

// Plane geometry: 1 and the point, 0 when degenerate (outputs then untouched).
KV_EXPORT int sgInterseccionRectaRecta(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                       double y4, double* x, double* y);
KV_EXPORT int sgInterseccionLineaLinea(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                       double y4, double* x, double* y);
KV_EXPORT int sgPerpendicular(double px, double py, double x1, double y1, double x2, double y2, double* x, double* y);
// The turn at the middle point, -pi to pi, negative to the left.
KV_EXPORT double sgAngulo(double x1, double y1, double x2, double y2, double x3, double y3);
// Of n (x, y) points: negative for counter-clockwise order.
KV_EXPORT double sgSignedArea(const double* puntos, int n);
KV_EXPORT double sgArea(const double* puntos, int n);
KV_EXPORT double sgPerimetro(const double* puntos, int n, int cerrado);
KV_EXPORT int sgPuntoEnRecta(double x1, double y1, double x2, double y2, double distancia, double* x, double* y);
// Rows of (x, y, z) turned in place about (cx, cy) by degrees, counter-clockwise.
KV_EXPORT void sgGiraPuntos2D(double* filas, int n, double cx, double cy, double angulo);
// A user's expression (in the user's number format); 1 when it evaluated, the value written anyway.
KV_EXPORT int sgEvaluateExpression(const char* texto, double* valor);
// y at x in a table of n pairs with ascending xs; beyond the ends held or, with extrapolar, extended.
KV_EXPORT double sgSimpleInterpolacionLineal(const double* xs, const double* ys, double x, int n, int extrapolar);
// The value at (x, y) in a grid of nx by ny values, row by row (column i of row j at i + nx * j).
KV_EXPORT double sgDobleInterpolacionLineal(const double* xs, const double* ys, const double* tabla, double x, double y,
                                            int nx, int ny, int extrapolar);
// nSalida samples (x, y, z rows) of the clamped uniform B-spline of the order over control points
// 0..n; 0 when the order is n + 2 or more.
KV_EXPORT int sgConvertToSpline(int n, int orden, const double* control, double* salida, int nSalida);

// Draw properties as four-byte records: pen colour code, fill colour code, pen style, fill style
// (styles 16 by layer, 17 by block). Property codes: 1 pen colour, 2 pen style, 4 fill colour,
// 8 fill style; a change by code touches that property alone and answers its previous byte.
struct tagLOGENT {
  unsigned char colorLinea, colorRelleno, estiloLinea, estiloRelleno;
};

// Layers. Ids name layers; 0 answers "no such layer".
KV_EXPORT int sgNuevaCapa(const char* nombre, DWORD flags, const tagLOGENT* propiedades);
KV_EXPORT int sgNuevaCapaEx(const char* nombre, DWORD flags, short colorLinea, short estiloLinea, short colorRelleno,
                            short estiloRelleno);
KV_EXPORT int sgBorraCapa(DWORD id, int borrarCapa);
KV_EXPORT int sgLimpiarCapa(DWORD id, int reservado);
KV_EXPORT int sgModificaCFlag(DWORD id, DWORD bits, int activar);
KV_EXPORT int sgEstadoCFlag(DWORD id, DWORD bits);
KV_EXPORT DWORD sgDameCFlag(DWORD id);
KV_EXPORT int sgAsignaCFlag(DWORD id, DWORD flags);
KV_EXPORT DWORD sgAsignaCapaActual(DWORD id);
KV_EXPORT DWORD sgDameCapaActual();
KV_EXPORT DWORD sgDamePrimeraCapa();
KV_EXPORT DWORD sgDameSiguienteCapa(DWORD id);
KV_EXPORT int sgDameNombreCapa(DWORD id, char* texto, int longitud);
KV_EXPORT DWORD sgDameIdenCapa(const char* nombre);
KV_EXPORT_CPP int sgExisteCapa(const char* nombre);
KV_EXPORT_CPP int sgExisteCapa(DWORD id);
KV_EXPORT int sgSetLayerDrawProperties(DWORD id, short colorLinea, short estiloLinea, short colorRelleno,
                                       short estiloRelleno);
KV_EXPORT int sgGetLayerDrawProperties(DWORD id, short* colorLinea, short* estiloLinea, short* colorRelleno,
                                       short* estiloRelleno);
KV_EXPORT int sgCambiaNombreCapa(DWORD id, const char* nombre);
KV_EXPORT int sgMoverCapaAlInicio(DWORD id);
KV_EXPORT int sgMoverCapaAlFinal(DWORD id);
KV_EXPORT int sgMoverCapaArriba(DWORD id);
KV_EXPORT int sgMoverCapaAbajo(DWORD id);
KV_EXPORT int sgPuedeMoverCapaAlInicio(DWORD id);
KV_EXPORT int sgPuedeMoverCapaArriba(DWORD id);
KV_EXPORT int sgPuedeMoverCapaAlFinal(DWORD id);
KV_EXPORT int sgPuedeMoverCapaAbajo(DWORD id);
KV_EXPORT DWORD sgGetLayerOfSelectionOrCurrent();
KV_EXPORT short sgGetPenColorOfSelectionOrCurrent();
KV_EXPORT short sgGetPenStyleOfSelectionOrCurrent();
KV_EXPORT short sgGetFillColorOfSelectionOrCurrent();
KV_EXPORT short sgGetFillStyleOfSelectionOrCurrent();
KV_EXPORT int sgChangeLayerOfSelectionOrCurrent(const DWORD& id);
KV_EXPORT int sgChangePenColorOfSelectionOrCurrent(const short& valor);
KV_EXPORT int sgChangePenStyleOfSelectionOrCurrent(const short& valor);
KV_EXPORT int sgChangeFillColorOfSelectionOrCurrent(const short& valor);
KV_EXPORT int sgChangeFillStyleOfSelectionOrCurrent(const short& valor);
KV_EXPORT_CPP int sgObtenerCapas(std::vector<DWORD>& ids);
KV_EXPORT_CPP int sgCalcularExtensionCapas(const std::vector<DWORD>& ids, double& xmin, double& ymax, double& xmax,
                                           double& ymin);
KV_EXPORT int sgDameNumeroEntidadesCapa(DWORD id);
KV_EXPORT DWORD sgDamePrimeraEntidadCapa(DWORD id);
KV_EXPORT DWORD sgDameSiguienteEntidadCapa(DWORD id, DWORD idEntidad);
KV_EXPORT int sgDameExtensionMinimaCapa(DWORD id, double* xmin, double* ymax, double* xmax, double* ymin);

// Undo and redo of the host's actions.
KV_EXPORT int sgCreateAction(DWORD id);
KV_EXPORT int sgEndAction(DWORD id);
KV_EXPORT int sgUndoAction(DWORD id);
KV_EXPORT int sgRedoAction(DWORD id);
KV_EXPORT int sgRemoveAction(DWORD id);
KV_EXPORT int sgDeshacer();
KV_EXPORT int sgRehacer();

// View: scroll view events, zooms and the saved view state. CPrintInfo is the host's and is not used.
class CPrintInfo;
KV_EXPORT void sgOnPrepareDC(HDC dc, HDC atributos, CPrintInfo* info);
KV_EXPORT void sgOnSize(unsigned type, int ancho, int alto);
KV_EXPORT void sgOnScroll(CPoint posicion);
KV_EXPORT void sgOnHScroll(unsigned codigo, unsigned posicion, const CPoint& scroll);
KV_EXPORT void sgOnVScroll(unsigned codigo, unsigned posicion, const CPoint& scroll);
KV_EXPORT void sgDameParametrosScroll(CSize* total, CPoint* scroll);
KV_EXPORT void sgZoom(unsigned codigo);
KV_EXPORT int sgZoomVentana(double x1, double y1, double x2, double y2);
KV_EXPORT int sgGetCurrentZoomRect(double* x1, double* y1, double* x2, double* y2);
KV_EXPORT int sgBackupCurrentZoom(const long& clave);
KV_EXPORT int sgRestoreZoom(const long& clave);
KV_EXPORT int sgSalvaEstadoVista();
KV_EXPORT int sgRestauraEstadoVista();
KV_EXPORT int sgDameExtDib(double* x1, double* y1, double* x2, double* y2);
KV_EXPORT int sgRecalcExtDib();
KV_EXPORT int sgAjustaPapelADibujo();
KV_EXPORT int sgAjustaPapelASeleccion();
KV_EXPORT int sgOnMouseWheel(UINT flags, short delta, const CPoint& punto);

// Painting, erasing, print preview and the grid.
KV_EXPORT void sgOnDraw(HDC dc, HDC atributos);
KV_EXPORT int sgOnEraseBkgnd(HDC dc);
KV_EXPORT void sgOnSetPreviewMode(int activo);
KV_EXPORT int sgSetScreenAsPrinting(int activo);
KV_EXPORT int sgAjustaEntramado(double origenX, double origenY, double espaciadoX, double espaciadoY);

// Connection trees of the calculation layers, walked through the working entity, and nodes.
KV_EXPORT DWORD sgConstruyeArbol(WORD categoria);
KV_EXPORT DWORD sgConstruyeArbolEx(DWORD id);
// Two forms share each of these names, so they keep C++ linkage.
KV_EXPORT_CPP int sgDameNumeroHijos(DWORD id);
KV_EXPORT_CPP int sgDameListaHijos(DWORD id, DWORD* ids);
KV_EXPORT_CPP int sgDameNumeroHijos();
KV_EXPORT_CPP int sgDameListaHijos(DWORD* ids);
KV_EXPORT int sgDameIndiceHijo(DWORD padre, DWORD hijo);
KV_EXPORT int sgDameNumeroPuntosConexion(DWORD id);
KV_EXPORT int sgDamePuntoConexion3D(DWORD id, int indice, double* punto);
KV_EXPORT int sgTrabajarConEntidad(DWORD id);
KV_EXPORT int sgTrabajarConEntidadEx(DWORD id, DWORD capa);
// These four have forms by id among the entity queries below, so they keep C++ linkage.
KV_EXPORT_CPP int sgDameTipo(unsigned* tipo);
KV_EXPORT_CPP int sgDameCategoria(WORD* categoria);
KV_EXPORT_CPP int sgDameLongitud(double* longitud);
KV_EXPORT_CPP int sgDamePunto(int indice, double* x, double* y);
KV_EXPORT int sgBuscaNudosDeConexion();
KV_EXPORT int sgDameTotalNudos();
KV_EXPORT int sgDameNumeroNudos();
KV_EXPORT int sgDameListaNudos(LONG* numeros);

// Entity queries by id. A found entity becomes the working entity unless a comment says otherwise;
// an id that names no entity answers 0 and leaves the outputs as they were, but points are then
// written as zeros. Texts copied into a buffer of n characters get no terminator when they fill it;
// a null buffer or n <= 0 gets nothing and answers 0.
KV_EXPORT int sgExisteEntidad(DWORD id);
KV_EXPORT DWORD sgDameNumeroEntidades();
// The E-flags are read and changed without the working entity; a change of bits within 0x1 and
// 0x4 only (or of none) repaints the entity.
KV_EXPORT void sgModificaEFlag(DWORD id, DWORD bits, int activar);
KV_EXPORT void sgInvierteEFlag(DWORD id, DWORD bits);
KV_EXPORT int sgEstadoEFlag(DWORD id, DWORD bits);
KV_EXPORT_CPP int sgDameTipo(DWORD id, unsigned* tipo);
KV_EXPORT int sgDameNombreTipo(unsigned tipo, char* texto, int longitud);
KV_EXPORT int sgDameNombre(DWORD id, char* texto, int longitud);
KV_EXPORT int sgDameDatosAdjuntos(DWORD id, char* texto, int longitud);
KV_EXPORT_CPP int sgDameCategoria(DWORD id, WORD* categoria);
KV_EXPORT DWORD sgDameSimboloAsociado(DWORD id);
KV_EXPORT int sgDameCapa(DWORD id, DWORD* capa);
// Without the working entity, which becomes this one only when the answer is 1.
KV_EXPORT int sgPerteneceACapaDeCalculo(DWORD id);
KV_EXPORT unsigned sgDameNumeroPuntos(DWORD id);
KV_EXPORT_CPP int sgDamePunto(DWORD id, int indice, double* x, double* y);
KV_EXPORT int sgDamePunto3D(DWORD id, int indice, double* xyz);
// The z shared by every point: 1 and z untouched without points, 0 when two differ by over 1e-6.
KV_EXPORT int sgDameCota(DWORD id, double* z);
KV_EXPORT int sgDameRotacion(DWORD id, double* angulo);
KV_EXPORT int sgDameEscala(DWORD id, double* sx, double* sy);
KV_EXPORT int sgDameRadio(DWORD id, double* radio);
KV_EXPORT int sgDameAnguloInicial(DWORD id, double* angulo);
KV_EXPORT int sgDameAnguloFinal(DWORD id, double* angulo);
KV_EXPORT_CPP int sgDameLongitud(DWORD id, double* longitud);
KV_EXPORT int sgDameArea(DWORD id, double* area);
// The working entity ends on b.
KV_EXPORT int sgDameDistanciaMinima(DWORD a, DWORD b, double* distancia);
KV_EXPORT int sgDameExtension(DWORD id, double* xmin, double* ymax, double* xmax, double* ymin);
KV_EXPORT int sgDameExtensionTexto(DWORD id, double* xmin, double* ymax, double* xmax, double* ymin);
// Whether b duplicates a (0 for the same id).
KV_EXPORT int sgSonEntidadesSolapadas(const DWORD& a, const DWORD& b);
// The labelling marker: the anchor on the entity, then the end 4 x size away at the angle in degrees.
KV_EXPORT int sgCalculaCoordenadasIndicadorRotulacion(const DWORD& id, const double& tamano, const double& angulo,
                                                      double (*puntos)[2]);

// The selection: count, first and next (0 at the end), membership, extents and common layer (0
// for none or several); selecting by id toggles, alone empties first, zoom shows the result.
KV_EXPORT int sgDameNumeroEntSel();
KV_EXPORT DWORD sgDamePrimeraEntSel();
KV_EXPORT DWORD sgDameSiguienteEntSel(DWORD id);
KV_EXPORT int sgEstaSeleccionada(DWORD id);
KV_EXPORT int sgSeleccionaEntidad(DWORD id, int solo, int zoom);
KV_EXPORT int sgSeleccionaEntidades(const DWORD* ids, int cuenta, int solo, int zoom);
KV_EXPORT void sgAnularSeleccion();
KV_EXPORT int sgDameExtSel(double* xmin, double* ymax, double* xmax, double* ymin);
KV_EXPORT DWORD sgDameCapaEntSel();
// Bulk selections, replacing the selection with one count message: a layer's selectable entities
// (0 without the layer), those of the visible unlocked calculation layers, and the inverse.
KV_EXPORT int sgSeleccionaCapa(DWORD capa);
KV_EXPORT int sgSeleccionaTodoCalculo();
KV_EXPORT int sgInvertirSeleccion();
// Select all: with the filter dialog (0 when cancelled or another engine dialog is open), or with
// 0 every selectable entity of the visible unlocked layers; the entities connected to the first
// selected one; deleting the selection; the entity property sheet over the selection.
KV_EXPORT int sgSeleccionaTodo();
KV_EXPORT int sgSeleccionaTodoEx(int conDialogo);
KV_EXPORT int sgSeleccionaEntidadesConectadas();
KV_EXPORT int sgBorraEntidadesSeleccionadas();
KV_EXPORT int sgEditarEntidadesSeleccionadas();
KV_EXPORT int sgEditarEntidadesDeTextoSeleccionadas();
KV_EXPORT int sgEditarEntidadesDeCotaSeleccionadas();

// Enumerations with a host callback, which answers 0 to stop the walk. The index counts the calls
// made. Each walk takes its ids first and finds each again before its call, so a callback may
// delete any entity or layer (those gone are skipped). The entity walks make each entity the
// working entity before its call.
using FuncionEnumeracion = int (*)(int indice, DWORD id);
using FuncionEnumeracionNombre = int (*)(int indice, DWORD id, const char* nombre);
KV_EXPORT int sgEnumSelectedEntities(FuncionEnumeracion funcion);
KV_EXPORT int sgEnumLayers(FuncionEnumeracion funcion);
KV_EXPORT int sgEnumLayerEntities(DWORD capa, FuncionEnumeracion funcion);
KV_EXPORT int sgEnumSymbols(const WORD& categoria, FuncionEnumeracionNombre funcion);
// Every linked drawing with its file name; the callbacks' answers are not read. 1 when one was called.
KV_EXPORT int sgEnumXRefs(FuncionEnumeracionNombre funcion);

// Entity edits by id: the entity is filed in the open undo action before it changes, its old and
// new areas are repainted; 0 when the id names no entity (or one of the wrong kind). Plan scales
// keep z. Ids in vectors that name nothing are skipped.
KV_EXPORT int sgDlgEditar(DWORD id);
KV_EXPORT int sgBorrar(DWORD id);
KV_EXPORT int sgSetEntityDrawProperties(DWORD id, short colorLinea, short estiloLinea, short colorRelleno,
                                        short estiloRelleno);
KV_EXPORT int sgGetEntityDrawProperties(DWORD id, short* colorLinea, short* estiloLinea, short* colorRelleno,
                                        short* estiloRelleno);
// A null matrix is the identity; 16 values, row by row, points as row vectors.
KV_EXPORT int sgTransformar(DWORD id, double* const matriz);
KV_EXPORT int sgGirar(DWORD id, double x, double y, double angulo);
KV_EXPORT int sgMover(DWORD id, double dx, double dy);
KV_EXPORT int sgEscalarEntidad(DWORD id, double x, double y, double factor);
// The new entity's id, or 0.
KV_EXPORT DWORD sgDuplicar(DWORD id, double dx, double dy);
KV_EXPORT DWORD sgSimetria(DWORD id, double x1, double y1, double x2, double y2, int copia);
// A positive distance on the right of the direction from point 0 to point 1.
KV_EXPORT_CPP DWORD sgParalela(DWORD id, double distancia);
KV_EXPORT int sgAsignaPunto(DWORD id, int indice, double x, double y, double z);
KV_EXPORT int sgAsignaRotacion(DWORD id, double grados);
KV_EXPORT int sgDescomponer(DWORD id);
KV_EXPORT_CPP int sgSimplificar(DWORD id, const double& tolerancia, const DWORD& opciones);
KV_EXPORT_CPP int sgCopiaFormato(const DWORD& origen, const DWORD& destino, const DWORD& opciones);
KV_EXPORT int sgCambiaEntidadDeCapa(DWORD id, DWORD capa);
KV_EXPORT int sgConvierteEnEntidadConEspesor(DWORD id, double espesor);
KV_EXPORT int sgEliminarRelacionesSombreado(DWORD id);
KV_EXPORT int sgCambiaEscalaSimbolo(DWORD id, double sx, double sy);
// The block's symbol replaced (scales kept unless usarEscala; connected calculation lines follow
// when told to), or for the selected blocks through the symbol dialog. 0 always.
KV_EXPORT_CPP int sgCambiaSimboloAsociado(DWORD id, const CString& nombre, int usarEscala, double sx, double sy,
                                          int mantenerConexiones);
KV_EXPORT_CPP int sgCambiaSimboloAsociado(DWORD id, const CString& nombre);
KV_EXPORT_CPP int sgCambiaSimboloAsociado();
// The network's elements: the same as the short form, 1 when the block took the symbol.
KV_EXPORT int sgCambiaSimboloAsociado(DWORD id, const char* nombre);
KV_EXPORT_CPP int sgMoverEntidadAlInicio(const DWORD& id);
KV_EXPORT_CPP int sgMoverEntidadAlFinal(const DWORD& id);
KV_EXPORT_CPP int sgMoverEntidadArriba(const DWORD& id);
KV_EXPORT_CPP int sgMoverEntidadAbajo(const DWORD& id);
KV_EXPORT int sgPuedeMoverEntidadAlInicio(DWORD id);
KV_EXPORT int sgPuedeMoverEntidadArriba(DWORD id);
KV_EXPORT int sgPuedeMoverEntidadAlFinal(DWORD id);
KV_EXPORT int sgPuedeMoverEntidadAbajo(DWORD id);
KV_EXPORT int sgEscalar(double x, double y, double factor);
KV_EXPORT_CPP int sgCalcularExtensionEntidades(const std::vector<DWORD>& ids, double& xmin, double& ymax,
                                               double& xmax, double& ymin);
KV_EXPORT_CPP int sgTransformarEntidades(const std::vector<DWORD>& ids, double* const matriz);
KV_EXPORT_CPP int sgMoverEntidades(const std::vector<DWORD>& ids, const double& dx, const double& dy,
                                   const double& dz);
// An empty reference set centres the moved set on the origin.
KV_EXPORT_CPP int sgCentrarEntidades(const std::vector<DWORD>& referencia, const std::vector<DWORD>& movidas);
// These append to the vector; 1 when it is not empty afterwards.
KV_EXPORT_CPP int sgObtenerEntidadesCapa(const DWORD& capa, std::vector<DWORD>& ids);
KV_EXPORT_CPP int sgObtenerEntidadesSeleccionadas(std::vector<DWORD>& ids, const int& tipo);
KV_EXPORT_CPP int sgObtenerSimbolosCategoria(std::vector<DWORD>& ids, const unsigned short& categoria);
// Lines and polylines whose ends meet become polylines, overlapping closed ones their union: the
// selection (reported in message boxes), or a layer's entities.
KV_EXPORT_CPP int sgConvierteLineasEnPolilinea();
KV_EXPORT_CPP int sgConvierteLineasEnPolilinea(DWORD capa, int mensajes);
// Simplifies the selected polylines with a tolerance the user confirms; closed ones that are
// circles become circles.
KV_EXPORT int sgSimplificarEntidadesSeleccionadas();
// Clipping (modes: 0 removes what lies inside, 1 what lies outside, 2 only splits): entities by id
// against a rectangle or a boundary entity's outline, a layer's entities, the visible unlocked
// entities, or those of the one selected entity (asking first when told to). The pieces keep
// their sources' layers; 1 when anything changed.
KV_EXPORT int sgRecortarConRectangulo(DWORD* ids, int cuenta, double x1, double y1, double x2, double y2, int modo,
                                      DWORD reservado);
KV_EXPORT_CPP int sgRecortarConEntidad(DWORD* ids, int cuenta, DWORD contorno, int modo, DWORD reservado);
KV_EXPORT_CPP int sgRecortarConEntidad(DWORD capa, DWORD contorno, int modo, DWORD reservado);
KV_EXPORT_CPP int sgRecortarConEntidad(DWORD contorno, int modo, DWORD reservado);
KV_EXPORT_CPP int sgUsarParaRecortar(const unsigned int& modo, const int& preguntar);

// The selected entities without E-flag 0x100 aligned to the first (1 left, 2 right, 3 top, 4
// bottom, 5 centres in x, 6 centres in y), spaced evenly between the outermost two in
// selection order (1 horizontally, 2 vertically), or given the first one's size (1 width, 2
// height, 3 both); 0 with too few entities.
KV_EXPORT int sgAlignSelection(int codigo);
KV_EXPORT int sgSpaceEvenlySelection(int codigo);
KV_EXPORT int sgMakeSameSizeSelection(int codigo);

// Text edits by id (texts, labels, multiline texts; the short sgCambiaTexto also dimensions and
// pointers). An unchanged value files nothing: sgCambiaTexto, sgCambiaFuente and
// sgCambiaAlturaTexto answer 0 then, sgCambiaJustificacion, sgCambiaEfectos and
// sgCambiaEstiloAcotacion 1. Face names are compared whole, cut to 31 characters.
KV_EXPORT int sgEnsureTextReading(DWORD id);
KV_EXPORT_CPP int sgCambiaTexto(DWORD id, const char* texto);
// Justification 0xFFFFFFFF and null draw values keep the present ones.
KV_EXPORT_CPP int sgCambiaTexto(DWORD id, const char* texto, const double& altura, const char* fuente,
                                const DWORD& justificacion, tagLOGDRAWPROP* props, const DWORD& ponerFlags,
                                const DWORD& quitarFlags);
KV_EXPORT_CPP int sgAjustaTexto(DWORD id, const double& ancho, const DWORD& opciones);
KV_EXPORT int sgCambiaFuente(DWORD id, const char* fuente);
KV_EXPORT int sgCambiaAlturaTexto(DWORD id, double altura);
KV_EXPORT_CPP int sgCambiaJustificacion(DWORD id, const unsigned int& justificacion);
KV_EXPORT int sgCambiaEfectos(DWORD id, int negrita, int cursiva, int subrayado, int tachado);
KV_EXPORT_CPP DWORD sgDameEstiloAcotacion(const DWORD& id);
KV_EXPORT_CPP int sgCambiaEstiloAcotacion(const DWORD& id, const DWORD& estilo);

KV_EXPORT int sgDamePropiedadesEntidad(DWORD id, tagLOGENT* registro);
KV_EXPORT int sgCambiaPropiedadesEntidad(DWORD id, tagLOGENT* registro);
KV_EXPORT int sgDamePropiedadEntidad(DWORD id, unsigned int codigo, unsigned int* valor);
KV_EXPORT unsigned int sgCambiaPropiedadEntidad(DWORD id, unsigned int codigo, unsigned int valor);
KV_EXPORT unsigned int sgCambiaPropiedad(unsigned int codigo, unsigned int valor);
KV_EXPORT int sgDamePropiedadesCapa(DWORD capa, tagLOGENT* registro);
KV_EXPORT int sgAsignaPropiedadesCapa(DWORD capa, tagLOGENT* registro);

// Printing: the print configuration, one printed sheet and the print pens (indexes 1 to 255).
struct tagLOGPRINT;
KV_EXPORT void sgSetPrintConfiguration(tagLOGPRINT* configuracion);
KV_EXPORT void sgGetPrintConfiguration(tagLOGPRINT* configuracion);
KV_EXPORT void sgOnPrint(HDC dc, HDC atributos, CPrintInfo* info);
KV_EXPORT int sgSetPlumilla(short indice, double ancho, short color);
KV_EXPORT int sgGetPlumilla(short indice, double* ancho, short* color);

// Pictures of the drawing into the caller's device context; rectangles start at the DC's origin.
KV_EXPORT void sgDrawInRect(HDC dc, int left, int top, int right, int bottom);
KV_EXPORT void sgDrawEntity(HDC dc, unsigned long id, int left, int top, int right, int bottom, double zoom,
                            int todasCapas, int grisPorCapa);
KV_EXPORT void sgDrawEntsGroupIntoDialogControl(HDC dc, unsigned long* ids, int cuenta, int left, int top, int right,
                                                int bottom, double zoom, unsigned long flags);
KV_EXPORT void sgDibujarSimbolo(HDC dc, const char* nombre, RECT* rect, const int& margen, const unsigned long& color,
                                const unsigned long& flags);

// The symbol library: walking it, a symbol's properties and connection points, the entities
// inside a symbol, its picture, the selection dialog, block-definition editing and table, and
// .sbl library files. Text outputs copy at most size characters, without terminator when cut.
KV_EXPORT int sgDameNumeroSimbolos();
KV_EXPORT DWORD sgDamePrimerSimbolo();
KV_EXPORT DWORD sgDameSiguienteSimbolo(DWORD id);
KV_EXPORT int sgBuscaPrimerSimbolo(unsigned short categoria, char* nombre, int tamano);
KV_EXPORT DWORD sgGetIdSimbolo(const char* nombre);
KV_EXPORT int sgDameExtensionSimbolo(const char* nombre, double* ancho, double* alto);
KV_EXPORT int sgDameNombreSimbolo(DWORD id, char* nombre, int tamano);
KV_EXPORT int sgDameDatosAdjuntosSimbolo(DWORD id, char* datos, int tamano);
KV_EXPORT int sgGetClaveSimbolo(DWORD id, char* clave, int tamano);
KV_EXPORT int sgSetClaveSimbolo(DWORD id, const char* clave);
KV_EXPORT int sgDamePuntoBaseSimbolo(DWORD id, double* x, double* y);
KV_EXPORT int sgDameCategoriaSimbolo(DWORD id, unsigned short* categoria);
KV_EXPORT int sgCambiaCategoriaSimbolo(DWORD id, unsigned short categoria);
KV_EXPORT int sgBorraSimbolosCategoria(unsigned short categoria);
KV_EXPORT int sgDameNumeroPuntosConexionSimbolo(DWORD id);
KV_EXPORT int sgDamePuntoConexion3DSimbolo(DWORD id, int indice, double* xyz);
KV_EXPORT int sgIsSimboloEnPoligono(DWORD id, double x, double y, double escalaX, double escalaY, double rotacion,
                                    const double* poligono, int vertices);
KV_EXPORT HBITMAP sgCreaBitmapSimbolo(const DWORD& id, const int& ancho, const int& alto, const int& margen,
                                      const unsigned long& color, const unsigned long& flags);
KV_EXPORT int sgSeleccionarSimbolo(HWND owner, char* nombre, int tamano, double* escala, const unsigned short* categorias,
                                   int numeroCategorias, unsigned short categoria, unsigned long opciones);
KV_EXPORT int sgDameNumeroEntidadesSimbolo(DWORD id);
KV_EXPORT DWORD sgDamePrimeraEntidadSimbolo(DWORD id);
KV_EXPORT DWORD sgDameSiguienteEntidadSimbolo(DWORD id, DWORD entidad);
KV_EXPORT void sgModificaESFlag(DWORD id, DWORD entidad, DWORD bits, int activar);
KV_EXPORT void sgInvierteESFlag(DWORD id, DWORD entidad, DWORD bits);
KV_EXPORT int sgEstadoESFlag(DWORD id, DWORD entidad, DWORD bits);
KV_EXPORT int sgDameTipoEntSimb(DWORD id, DWORD entidad, unsigned int* tipo);
KV_EXPORT int sgDameNombreEntSimb(DWORD id, DWORD entidad, char* nombre, int tamano);
KV_EXPORT int sgDameNumeroPuntosEntSimb(DWORD id, DWORD entidad);
KV_EXPORT int sgDamePuntoEntSimb(DWORD id, DWORD entidad, int indice, double* x, double* y);
KV_EXPORT int sgDameRotacionEntSimb(DWORD id, DWORD entidad, double* rotacion);
KV_EXPORT int sgDameEscalaEntSimb(DWORD id, DWORD entidad, double* escalaX, double* escalaY);
KV_EXPORT int sgDameRadioEntSimb(DWORD id, DWORD entidad, double* radio);
KV_EXPORT int sgDameAnguloInicialEntSimb(DWORD id, DWORD entidad, double* angulo);
KV_EXPORT int sgDameAnguloFinalEntSimb(DWORD id, DWORD entidad, double* angulo);
KV_EXPORT int sgSetSymbolEntityDrawProperties(DWORD id, DWORD entidad, short colorLinea, short estiloLinea,
                                              short colorRelleno, short estiloRelleno);
KV_EXPORT int sgGetSymbolEntityDrawProperties(DWORD id, DWORD entidad, short* colorLinea, short* estiloLinea,
                                              short* colorRelleno, short* estiloRelleno);
KV_EXPORT int sgIsBlockDefEditMode();
KV_EXPORT int sgSetBlockDefEditMode(const int& activar);
KV_EXPORT int sgDrawBlockDefsTable();
// The selection made a symbol and its insertion, or symbols from the frames marked "#BLOCKDEF"/"#SBL";
// the entities of the ids made the named symbol (or inserted as the existing one) at a base point.
KV_EXPORT_CPP DWORD sgConvertirSeleccionEnBloque(const unsigned long& extra);
KV_EXPORT_CPP DWORD sgConvertirEnBloque(const std::vector<DWORD>& ids, const CString& nombre, const CString& datos,
                                        const double* punto, const unsigned short& categoria);
KV_EXPORT int sgImportaSBL(const char* path);
KV_EXPORT int sgExportaSBL(const char* path);

// File import and export: the dialogs by switches (import 1 DXF/DWG, 4 .sbl, 8 .eac; export as the
// shared export selector's bits), the export of some layers (the two trailing ints are not read),
// DXF through the converter (the version an export type of the dialogs; DWG has no writer: said,
// and 0), the own-format drawing found inside a file,
// dimension styles, metafiles and SVG; 0 when cancelled or the file could not be read or written.
KV_EXPORT_CPP int sgImportaFichero();
KV_EXPORT_CPP int sgImportaFichero(const DWORD& opciones);
KV_EXPORT_CPP int sgExportaFichero();
KV_EXPORT_CPP int sgExportaFichero(const DWORD& tipos);
KV_EXPORT_CPP int sgExportaFicheroCapas(const std::vector<DWORD>& capas, const char* ruta, const DWORD& tipos, int, int);
KV_EXPORT int sgImportaDXF(const char* ruta);
KV_EXPORT_CPP int sgImportaDXFEnCapa(const char* ruta, DWORD capa, int progreso);
KV_EXPORT_CPP int sgImportaDXFEnCapa(const char* ruta, DWORD capa, std::vector<DWORD>& ids, int progreso);
KV_EXPORT int sgExportaDXF(const char* ruta, int version);
KV_EXPORT int sgExportaDWG(const char* ruta, int version);
KV_EXPORT int sgImportaFicheroOstrela(const char* ruta, int cargar);
KV_EXPORT int sgImportaFicheroOstrelaEnCapa(const char* ruta, DWORD& capa, DWORD& noLeido);
KV_EXPORT int sgImportaEAC(const char* ruta);
KV_EXPORT int sgExportaWMF(const char* ruta);
KV_EXPORT int sgExportaEMF(const char* ruta);
KV_EXPORT int sgExportaSVG(const char* ruta);

// The print composition: a sheet (millimetres), items of layers at scales 1 : N (drawing units in
// metres), drawing, printing and exporting it. Several forms share names, so these keep C++ linkage.
KV_EXPORT int sgInitCmp(double ancho, double alto, int borde, double izquierdo, double superior, double derecho,
                        double inferior, double grosor);
KV_EXPORT_CPP int sgNewItemCmp(unsigned long* ids, int cuenta, int x, int y, double escala);
KV_EXPORT_CPP int sgNewItemCmp(unsigned long* ids, int cuenta, double x, double y, double escala, const char* titulo,
                               double valor, unsigned long leyenda);
KV_EXPORT_CPP int sgNewItemCmp(const std::vector<unsigned long>& ids, const double& x, const double& y,
                               const double& escala, const char* titulo, const double& valor,
                               const unsigned long& leyenda);
KV_EXPORT_CPP int sgGetItemCmpExt(unsigned long* ids, int cuenta, double* x1, double* y1, double* x2, double* y2);
KV_EXPORT_CPP int sgGetItemCmpExt(const std::vector<unsigned long>& ids, double* x1, double* y1, double* x2,
                                  double* y2);
KV_EXPORT_CPP int sgDrawItemCmp(unsigned long* ids, int cuenta, HDC dc, int x, int y, double pixelesPorMm,
                                double escala);
KV_EXPORT_CPP int sgDrawItemCmp(unsigned long* ids, int cuenta, HDC dc, double x, double y, double pixelesPorMm,
                                double escala, const char* titulo, double valor, unsigned long leyenda);
KV_EXPORT void sgOnPrintCmp(HDC dc, HDC atributos, CPrintInfo* info);
KV_EXPORT_CPP int sgExportaFicheroCmp(double factor);
KV_EXPORT_CPP int sgExportaFicheroCmp(const char* ruta, const double& factor);
KV_EXPORT int sgExportaFicheroCmpBitmap(const char* ruta);
KV_EXPORT int sgExportaFicheroCmpWMF(const char* ruta);
KV_EXPORT int sgExportaFicheroCmpSVG(const char* ruta);
KV_EXPORT int sgExportaFicheroCmpPDF(const char* ruta);
KV_EXPORT int sgExportaFicheroCmpDWG(const char* ruta, const int& version, const double& escala);

// The engine's dialogs by number (cad::kDialogo* in Engine/DialogosMotor.h), one engine dialog at a
// time: a number while another engine dialog is open focuses that one and answers 0.
KV_EXPORT void sgDialogo(unsigned int numero);
KV_EXPORT int sgDialogoEx(unsigned int numero);

// Dimension styles by id, walked in table order. Names are compared exactly; texts copied into the
// caller's buffers get no terminator when they fill them. Values are stored as given, unchecked.
KV_EXPORT DWORD sgBuscarEstiloAcotacion(const char* nombre);
KV_EXPORT DWORD sgGetPrimerEstiloAcotacion();
KV_EXPORT DWORD sgGetSiguienteEstiloAcotacion(DWORD id);
KV_EXPORT DWORD sgGetEstiloAcotacionActual();
KV_EXPORT DWORD sgSetEstiloAcotacionActual(DWORD id);
KV_EXPORT DWORD sgNuevoEstiloAcotacion(DWORD modelo);
KV_EXPORT int sgBorraEstiloAcotacion(DWORD id);
KV_EXPORT int sgSetNameEstiloAcotacion(DWORD id, const char* nombre);
KV_EXPORT int sgGetNameEstiloAcotacion(DWORD id, char* texto, int longitud);
KV_EXPORT int sgSetECEstiloAcotacion(DWORD id, DWORD extremo1, DWORD extremo2, double tamano, double angulo,
                                     const tagLOGDRAWPROP* propiedades);
KV_EXPORT int sgGetECEstiloAcotacion(DWORD id, DWORD* extremo1, DWORD* extremo2, double* tamano, double* angulo,
                                     tagLOGDRAWPROP* propiedades);
KV_EXPORT int sgSetLCEstiloAcotacion(DWORD id, int suprimir1, int suprimir2, short color, short estilo);
KV_EXPORT int sgGetLCEstiloAcotacion(DWORD id, int* suprimir1, int* suprimir2, short* color, short* estilo);
KV_EXPORT int sgSetLREstiloAcotacion(DWORD id, int suprimir1, int suprimir2, double extension, double desfase,
                                     short color, short estilo);
KV_EXPORT int sgGetLREstiloAcotacion(DWORD id, int* suprimir1, int* suprimir2, double* extension, double* desfase,
                                     short* color, short* estilo);
KV_EXPORT int sgSetTCEstiloAcotacion(DWORD id, const char* fuente, double altura, int decimales, double multiplicador,
                                     short color, int suprimir, DWORD posicion, const char* sufijo, int negrita,
                                     int cursiva, int subrayado, int tachado);
KV_EXPORT int sgGetTCEstiloAcotacion(DWORD id, char* fuente, int longitudFuente, double* altura, int* decimales,
                                     double* multiplicador, short* color, int* suprimir, DWORD* posicion, char* sufijo,
                                     int longitudSufijo, int* negrita, int* cursiva, int* subrayado, int* tachado);
KV_EXPORT int sgGetAlturaTextoEstiloAcotacion(DWORD id, double* altura);
KV_EXPORT int sgModificaEAFlag(DWORD id, DWORD bits, int activar);
KV_EXPORT int sgEstadoEAFlag(DWORD id, DWORD bits);

// Input events of the host's drawing view and the tools they go to (TipoHerr numbers).
KV_EXPORT void sgOnLButtonDown(UINT flags, const CPoint& punto);
KV_EXPORT void sgOnLButtonUp(UINT flags, const CPoint& punto);
KV_EXPORT void sgOnLButtonDblClk(UINT flags, const CPoint& punto);
KV_EXPORT void sgOnRButtonDown(UINT flags, const CPoint& punto);
KV_EXPORT void sgOnRButtonUp(UINT flags, CPoint punto);
KV_EXPORT void sgOnRButtonDblClk(UINT flags, CPoint punto);
KV_EXPORT void sgOnMButtonDown(UINT flags, CPoint punto);
KV_EXPORT void sgOnMButtonUp(UINT flags, CPoint punto);
KV_EXPORT void sgOnMButtonDblClk(UINT flags, CPoint punto);
KV_EXPORT void sgOnMouseMove(UINT flags, const CPoint& punto);
KV_EXPORT void sgOnChar(UINT caracter, UINT repeticiones, UINT flags);
KV_EXPORT void sgOnKeyDown(UINT tecla, UINT repeticiones, UINT flags);
KV_EXPORT void sgOnKeyUp(UINT tecla, UINT repeticiones, UINT flags);
// Sets the view's cursor for the client area (hit test 1); 1 when it did.
KV_EXPORT int sgOnSetCursor(HWND ventana, UINT zona, UINT mensaje);

// A 3D-mouse event as the device's driver reports it: its kind, then its values (a motion event's
// three translations first; a button event's key code first).
struct Evento3DRaton {
  int tipo;
  LONG valores[7];
};
inline constexpr int k3DRatonMovimiento = 2;
inline constexpr int k3DRatonBotonPulsado = 12;
inline constexpr LONG k3DRatonTeclaAjuste = 2, k3DRatonTeclaAjusteAlternativa = 31;  // zoom to fit
inline constexpr LONG k3DRatonDivisorEncuadre = 20, k3DRatonDivisorZoom = 150;
KV_EXPORT void sgOn3DMouseEvent(void* evento, const unsigned long& clase);

KV_EXPORT_CPP void sgSeleccionaHerramienta(int tipo);
KV_EXPORT_CPP void sgSeleccionaHerramienta(int tipo, const char* texto);
KV_EXPORT int sgEsHerramientaActual(int tipo);
KV_EXPORT int sgEsHerramientaDibujo(int tipo);
KV_EXPORT int sgEsHerramientaEdicion(int tipo);
KV_EXPORT int sgEjecutaComandoHerramienta(int tipo, const unsigned& codigo, const unsigned long& valor);
KV_EXPORT int sgModificaFlagHerramienta(int tipo, const unsigned long& bits, const int& activar);
KV_EXPORT int sgEstadoFlagHerramienta(int tipo, const unsigned long& bits);
KV_EXPORT void sgCambiaNombreHerramienta(int tipo, const char* nombre);
KV_EXPORT void sgDameNombreHerramienta(int tipo, char* texto, const int& longitud);
KV_EXPORT unsigned long sgGetToolData(int tipo);
KV_EXPORT int sgSetToolData(int tipo, unsigned long valor);
KV_EXPORT int sgSetEntityToolData(unsigned long id, unsigned long valor);
KV_EXPORT unsigned long sgGetEntityToolData(unsigned long id);
// The measuring tools, their results sent to the given window.
KV_EXPORT void sgMedir(HWND ventana);
KV_EXPORT void sgMedirArea(HWND ventana);
KV_EXPORT void sgIdentificarPunto(HWND ventana);
KV_EXPORT void sgDefinirVentana(HWND ventana);
KV_EXPORT int sgBarraPropiedadesOnOff();
KV_EXPORT int sgEstadoBarraPropiedades();
// The command table: running a command (1; the options sheet's result for 33701; 0 after an
// error), whether it can run now, its check mark; the coded test over the selection.
KV_EXPORT int sgExecuteCommand(const unsigned& id);
KV_EXPORT int sgCanExecuteCommand(const unsigned& id);
KV_EXPORT int sgIsCommandChecked(const unsigned& id);
KV_EXPORT int sgPuedeAplicarFuncionASeleccion(unsigned codigo);
// Hyperlinks: set (1 after a change; 0 when the id names nothing or the text is the same), read
// into a buffer, followed from the last selected entity, edited on the entity sheet's page. The
// library's line spacing of texts placed next to a text.
KV_EXPORT int sgSetHipervinculo(unsigned long id, const char* texto);
KV_EXPORT int sgGetHipervinculo(unsigned long id, char* buffer, int tamano);
KV_EXPORT int sgSeguirHipervinculo();
KV_EXPORT int sgEditarHipervinculo();
KV_EXPORT void sgSetInterlineado(double factor, double suma);
KV_EXPORT void sgGetInterlineado(double* factor, double* suma);
// The clipboard: the selection cut or copied, the clipboard's contents pasted.
KV_EXPORT void sgCortar();
KV_EXPORT void sgCopiar();
KV_EXPORT void sgPegar();
// A drawing's text format: three text sizes (face, height in drawing units, colour index) and the
// scale 1 : escala. The format dialog edits it (1 when confirmed; face names come back cut to 31
// characters and a terminator); a cancelled dialog leaves it as it was.
struct tagLOGFORMDIBU {
  char fuentePequena[32];
  char fuenteMediana[32];
  char fuenteGrande[32];
  double alturaPequena;
  double alturaMediana;
  double alturaGrande;
  short colorPequeno;
  short colorMediano;
  short colorGrande;
  double escala;
};
KV_EXPORT int sgDialogoSeleccionarFormato(tagLOGFORMDIBU* formato);
// Schemas from an XML file, in that format with those options: one added with its root's anchor at
// (x, y) (its id; 0 when the file gives nothing), or the schema tool prepared and made current (1; 0
// when the file gives nothing).
KV_EXPORT DWORD sgEsquema(const char* ruta, const double& x, const double& y, const DWORD& opciones,
                          const tagLOGFORMDIBU* formato);
KV_EXPORT int sgActivarHerramientaInsertarEsquema(const char* ruta, const DWORD& opciones,
                                                  const tagLOGFORMDIBU* formato);
// The image file dialog: 1 with the chosen path in the buffer; 0 when cancelled or when the path
// and its terminator do not fit in tamano characters (the buffer is then left alone).
KV_EXPORT int sgChooseImageFileNameDialog(char* ruta, const int& tamano);
// The drawing information dialog: 1 when closed with its "&Cerrar" button.
KV_EXPORT int sgStatisticsDialog();
// The clean-drawing dialog, run until it closes.
KV_EXPORT void sgLimpiarDibujo();
// Charts: placed on the current layer, filled with series and categories, and their properties;
// "eje" is 0 for the X axis and any other value for Y.
KV_EXPORT DWORD sgGrafica(double x1, double y1, double x2, double y2, int tipo);
KV_EXPORT void sgSetLeyendaGrafica(DWORD id, int mostrar, int posicion);
KV_EXPORT void sgSetDibujarPuntos(DWORD id, int dibujar);
KV_EXPORT void sgSetTamanoPuntos(DWORD id, double tamano);
KV_EXPORT void sgSetTituloGrafica(DWORD id, int mostrar, const char* texto);
KV_EXPORT void sgSetTituloEjeX(DWORD id, int mostrar, const char* texto);
KV_EXPORT void sgSetTituloEjeY(DWORD id, int mostrar, const char* texto);
KV_EXPORT void sgSetTiposValores(DWORD id, int tipos);
KV_EXPORT void sgSetEjeCategorias(DWORD id, int eje);
KV_EXPORT void sgAddCategoria(DWORD id, const char* texto);
KV_EXPORT_CPP void sgAddSerie(DWORD id, const char* nombre, const char* titulo, const double* valores, int n,
                              short estiloPunto, short colorLinea, short estiloLinea, short colorRelleno,
                              short estiloRelleno);
KV_EXPORT_CPP void sgAddSerie(DWORD id, const char* nombre, const char* titulo, const float* valores, int n,
                              short estiloPunto, short colorLinea, short estiloLinea, short colorRelleno,
                              short estiloRelleno);
KV_EXPORT_CPP void sgAddSerieEx(DWORD id, const char* nombre, const char* titulo, const double* valores, int n,
                                short estiloPunto, short colorLinea, short estiloLinea, short colorRelleno,
                                short estiloRelleno, unsigned long opciones);
KV_EXPORT_CPP void sgAddSerieEx(DWORD id, const char* nombre, const char* titulo, const float* valores, int n,
                                short estiloPunto, short colorLinea, short estiloLinea, short colorRelleno,
                                short estiloRelleno, unsigned long opciones);
KV_EXPORT void sgSetDivisionesEje(DWORD id, short eje, int prolongar);
KV_EXPORT void sgSetValoresEje(DWORD id, short eje, int mostrar);
KV_EXPORT void sgSetDecimalesValoresEje(DWORD id, short eje, short decimales);
KV_EXPORT void sgSetMaximoValorEje(DWORD id, short eje, double valor);
KV_EXPORT void sgSetMinimoValorEje(DWORD id, short eje, double valor);
KV_EXPORT void sgSetTipoDivisiones(DWORD id, int tipo);
// The X axis's division lines, and the Y axis's too when ambosEjes is not 0.
KV_EXPORT void sgSetDrawPropertiesDivisiones(DWORD id, short ambosEjes, short color, short estilo);
KV_EXPORT void sgSetPaso(DWORD id, short eje, double paso);
KV_EXPORT void sgSetTipoEje(DWORD id, short eje, short tipo, double parametro);
KV_EXPORT void sgSetNMaximoDivisiones(DWORD id, short eje, double numero);
KV_EXPORT void sgSetTextPropertiesEtiquetas(DWORD id, double altura, const char* fuente, unsigned long flags,
                                            int negrita, int cursiva, int subrayado, int tachado, short color);
KV_EXPORT void sgSetTextPropertiesLeyenda(DWORD id, double altura, const char* fuente, unsigned long flags,
                                          int negrita, int cursiva, int subrayado, int tachado, short color);
KV_EXPORT void sgSetTextPropertiesTituloGrafica(DWORD id, double altura, const char* fuente, unsigned long flags,
                                                int negrita, int cursiva, int subrayado, int tachado, short color);
KV_EXPORT void sgSetTextPropertiesTituloEje(DWORD id, short eje, double altura, const char* fuente,
                                            unsigned long flags, int negrita, int cursiva, int subrayado, int tachado,
                                            short color);

// The exports that create entities on the current layer: lines and polylines, rectangles, the
// equilateral triangle, labels, symbol insertions, linear dimensions and leaders, hatches and the
// marks of a wire. Each builds the entity from its arguments and follows the creation path.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "OstrelaCAD/Engine/Creacion.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/CotaLineal.h"
#include "OstrelaCAD/Entities/Etiqueta.h"
#include "OstrelaCAD/Entities/Extensiones.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Puntero.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::g_motor;

namespace {

constexpr double kGradosARadianes = std::numbers::pi / 180;
// For a height of 3 the half side is about 1.732 and the whole side about 3.464.
constexpr double kMitadLadoTriangulo = 0.5773502691896258;  // half side over height: 1 / sqrt(3)
constexpr short kValorPorDefecto = -1;                        // a draw value the caller left to the layer

// Corners in any order as (xmin, ymax, xmax, ymin).
CLinea::Rectangulo Ordena(double x1, double y1, double x2, double y2) {
  // The corners (10, 0) and (0, 5) become xmin 0, ymax 5, xmax 10, ymin 0, so the rectangle
  // exports accept either diagonal in either direction.
  return {std::min(x1, x2), std::max(y1, y2), std::max(x1, x2), std::min(y1, y2)};
}

// Just -1 is replaced. Any other value, 0 included, is taken as a real choice of the caller.
short PorCapaSiFalta(short valor) { return valor == kValorPorDefecto ? kPorCapa : valor; }

// A label as a text of the preferred face or the given one; its box is measured once it is whole.
std::unique_ptr<CEtiqueta> Etiqueta(double x, double y, const char* texto, double altura, double angulo,
                                    const char* fuente, bool negrita, BYTE cursiva, BYTE subrayado, BYTE tachado) {
  // A null text yields no label, and the callers pass that null on to CreaEntidad as their result.
  if (!texto) return nullptr;
  auto etiqueta = std::make_unique<CEtiqueta>(texto, cad::PuntoMundo{x, y, 0, 1}, cad::kJustificacionIzquierda, altura,
                                              angulo, fuente, negrita, cursiva, subrayado, tachado);
  etiqueta->ActualizarExtension();
  return etiqueta;
}

// Precondition: g_motor is set, since a non-null name is looked up through it without a test. A
// null or unknown name yields no insertion.
std::unique_ptr<CBloque> Simbolo(const char* nombre, double x, double y, double rotacion, double sx, double sy) {
  CSimbolo* simbolo = nombre ? g_motor->BuscarSimbolo(nombre) : nullptr;
  if (!simbolo) return nullptr;
  const double escala[2] = {sx, sy};
  // The rotation arrives in degrees and CBloque is given radians: 90 becomes about 1.5708.
  return std::make_unique<CBloque>(simbolo, nullptr, cad::PuntoMundo{x, y, 0, 1}, rotacion * kGradosARadianes, escala);
}

// The style of the id, or the current one when the id names none.
DWORD EstiloAcotacion(DWORD id) {
  const CTablaEstilosAcotacion& tabla = g_motor->m_estilosAcotacion;
  // The id is looked up first so that the entity is given a style the table knows. An id absent
  // from the table is replaced by the current style and does not make the creation fail.
  return tabla.BuscarEstilo(id) ? id : tabla.DameIdActual();
}

// A hatch over the boundaries with the pattern, scale and angle (degrees, stored as given); a scale
// not above 0 makes none.
DWORD CreaSombreado(const std::vector<DWORD>& ids, WORD patron, double escala, double angulo, unsigned long dato) {
  return cad::CreaEntidad([&]() -> std::unique_ptr<CEntidad> {
    // Written as a negated comparison so that NaN is refused too: NaN > 0 is false, whereas a test
    // for escala <= 0 would let it through. isfinite then stops infinity.
    if (!(escala > 0) || !std::isfinite(escala)) return nullptr;
    std::vector<CEntidad*> contornos;
    // The list keeps one entry per id, in the given order. An id that is not found puts a null in
    // its place, and CreaSombreado receives it.
    for (DWORD id : ids) contornos.push_back(g_motor->BuscaEntidadTrabajo(id));
    // This local hatch just carries the pattern, scale and angle into the engine. The entity that
    // gets created is the separate one CreaSombreado returns.
    CQ4Hatch plantilla;
    plantilla.AsignaPatron(short(patron));
    plantilla.AsignaEscala(escala);
    plantilla.AsignaAnguloPatron(angulo);
    std::unique_ptr<CQ4Hatch> sombreado = g_motor->CreaSombreado(plantilla, contornos);
    // The engine may return no hatch. The null is then returned as it is, and there is nothing to
    // tag with the data.
    if (sombreado) sombreado->AsignaDatoAuxiliar(int(dato));
    return sombreado;
  });
}

// The marks an entity builds, each added to the current layer, then their joint area redrawn once.
template <typename Construye>
int AnadeMarcas(DWORD id, Construye&& construye) {
  return cad::Exportacion(0, [&](int& resultado) {
    if (!g_motor) return;
    const CEntidad* entidad = g_motor->BuscaEntidadTrabajo(id);
    ListaEntidades marcas;
    // marcas owns what construye builds. When construye reports failure, any marks already in the
    // list are destroyed with it and the answer stays 0.
    if (!entidad || !construye(*entidad, marcas)) return;
    double area[4] = {0, 0, 0, 0};
    for (std::unique_ptr<CEntidad>& marca : marcas) {
      // Empty slots in the list are skipped and do not stop the remaining marks.
      if (!marca) continue;
      // Taken before the move, because marca is empty afterwards. It is read again just when a
      // non-zero id shows that the mark was added.
      const CEntidad* anadida = marca.get();
      DWORD anadido = 0;
      cad::AnadeEntidadCreada(*g_motor, std::move(marca), anadido, false);
      if (anadido) cad::UnionExtensiones(area, anadida->m_extension);
    }
    // The boxes of the added marks were merged in the loop, so a single redraw covers them all.
    // With an empty area nothing is redrawn.
    if (!cad::ExtensionVacia(area)) g_motor->RedibujaRectangulo(area, 0);
    // The answer reports that the marks were built. It is 1 even if none of them received an id.
    resultado = 1;
  });
}

}  // namespace

KV_EXPORT_CPP DWORD sgLinea(double x1, double y1, double x2, double y2) {
  return cad::CreaEntidad([&] { return std::make_unique<CLinea>(x1, y1, x2, y2); });
}

KV_EXPORT_CPP DWORD sgLinea(double x1, double y1, double z1, double x2, double y2, double z2,
                            unsigned long datoHerramienta) {
  return cad::CreaEntidad([&] {
    auto linea = std::make_unique<CLinea>(cad::PuntoMundo{x1, y1, z1, 1}, cad::PuntoMundo{x2, y2, z2, 1});
    // The cast keeps the 32 bits the host passed, so a value above 2147483647 is stored as a
    // negative int: 0xFFFFFFFF becomes -1.
    linea->AsignaDatoAuxiliar(int(datoHerramienta));
    return linea;
  });
}

KV_EXPORT DWORD sgPolilinea(const double* puntos, int n, DWORD flags) {
  return cad::CreaEntidad([&]() -> std::unique_ptr<CEntidad> {
    // puntos must hold 3 * n doubles, x, y and z for each point. A count of 0 is not refused here
    // and reaches CLinea.
    if (!puntos || n < 0) return nullptr;
    return std::make_unique<CLinea>(CLinea::PuntosXYZ{puntos, n}, nullptr, flags);
  });
}

KV_EXPORT DWORD sgLwPolilinea(const double* registros, int n, const double* extrusion, double elevacion, DWORD flags) {
  return cad::CreaEntidad([&]() -> std::unique_ptr<CEntidad> {
    // The extrusion is required and its three components are read right here. registros must hold
    // n records.
    if (!registros || !extrusion || n < 0) return nullptr;
    return std::make_unique<CLinea>(
        CLinea::LwPolilinea{registros, n, {extrusion[0], extrusion[1], extrusion[2]}, elevacion}, flags);
  });
}

KV_EXPORT DWORD sgRectangulo(double x1, double y1, double x2, double y2) {
  return cad::CreaEntidad([&] { return std::make_unique<CLinea>(Ordena(x1, y1, x2, y2)); });
}

KV_EXPORT DWORD sgRectanguloRedondeado(const double& x1, const double& y1, const double& x2, const double& y2,
                                       const double& radio) {
  return cad::CreaEntidad([&]() -> std::unique_ptr<CEntidad> {
    // A negative, infinite or NaN radius creates nothing, while one that is merely too large is
    // reduced below and the rectangle is still made.
    if (!std::isfinite(radio) || radio < 0) return nullptr;
    const CLinea::Rectangulo r = Ordena(x1, y1, x2, y2);
    // A radius beyond half the shorter side would turn the corners inside out.
    const double maximo = std::min(r.xmax - r.xmin, r.ymax - r.ymin) / 2;
    // For a 10 by 4 rectangle the limit is 2, so a radius of 3 is drawn as 2 and a radius of 1
    // stays 1.
    return std::make_unique<CLinea>(r, std::min(radio, maximo));
  });
}

KV_EXPORT DWORD sgTrianguloEquilatero(const double& x, const double& y, const double& altura, int verticeArriba,
                                      short colorLinea, short estiloLinea, short colorRelleno, short estiloRelleno) {
  return cad::CreaEntidad([&] {
    // (x, y) is the centroid, two thirds of the height from the apex. At (0, 0) with height 3 the
    // apex is (0, 2) and the base runs from (-1.732, -1) to (1.732, -1).
    const double s = altura, medioLado = s * kMitadLadoTriangulo, sentido = verticeArriba ? 1 : -1;
    // sentido flips the x offsets as well as the y ones. Pointing down is therefore a half turn,
    // not a mirror image, and the vertices stay counterclockwise for a positive height.
    const double vertices[9] = {x,            y + sentido * 2 * s / 3, 0,
                                x - sentido * medioLado, y - sentido * s / 3, 0,
                                x + sentido * medioLado, y - sentido * s / 3, 0};
    // The four properties are independent: a caller can pass a line colour of 3 and leave the rest
    // at -1, and just those three follow the layer.
    const tagLOGDRAWPROP props{PorCapaSiFalta(colorLinea), PorCapaSiFalta(estiloLinea), PorCapaSiFalta(colorRelleno),
                               PorCapaSiFalta(estiloRelleno)};
    // The flag closes the outline, so the first vertex is not repeated and the count stays 3.
    return std::make_unique<CLinea>(CLinea::PuntosXYZ{vertices, 3}, &props, kEFlagCerrada);
  });
}

KV_EXPORT_CPP DWORD sgEtiqueta(double x, double y, const char* texto, double altura, double angulo) {
  // No face and no effects are given here; sgEtiquetaEx takes them from its caller.
  return cad::CreaEntidad([&] { return Etiqueta(x, y, texto, altura, angulo, nullptr, false, 0, 0, 0); });
}

KV_EXPORT DWORD sgEtiquetaEx(double x, double y, const char* texto, double altura, double angulo, const char* fuente,
                             int negrita, int cursiva, int subrayado, int tachado) {
  return cad::CreaEntidad([&] {
    return Etiqueta(x, y, texto, altura, angulo, fuente, negrita != 0, BYTE(cursiva), BYTE(subrayado), BYTE(tachado));
  });
}

KV_EXPORT_CPP DWORD sgSimbolo(const char* nombre, double x, double y, double rotacion, double escala) {
  // One factor serves both axes; the next overload takes them separately.
  return cad::CreaEntidad([&] { return Simbolo(nombre, x, y, rotacion, escala, escala); });
}

KV_EXPORT_CPP DWORD sgSimbolo(const char* nombre, double x, double y, double rotacion, double sx, double sy) {
  return cad::CreaEntidad([&] { return Simbolo(nombre, x, y, rotacion, sx, sy); });
}

KV_EXPORT_CPP DWORD sgCotaLineal(double x1, double y1, double x2, double y2, double xLinea, double yLinea,
                                 double angulo, const char* texto, DWORD estilo) {
  // Here the dimension line is set by a point and an angle, and the three points lie at z 0. The
  // other overload sets it by an offset and a type.
  return cad::CreaEntidad([&] {
    return std::make_unique<CCotaLineal>(cad::PuntoMundo{x1, y1, 0, 1}, cad::PuntoMundo{x2, y2, 0, 1},
                                         cad::PuntoMundo{xLinea, yLinea, 0, 1}, angulo, CString(texto),
                                         EstiloAcotacion(estilo));
  });
}

KV_EXPORT_CPP DWORD sgCotaLineal(const double* p1, const double* p2, double desfase, int tipo, const char* texto,
                                 DWORD estilo) {
  return cad::CreaEntidad([&]() -> std::unique_ptr<CEntidad> {
    // Each pointer must lead to three doubles, and the z of both points is kept.
    if (!p1 || !p2) return nullptr;
    return std::make_unique<CCotaLineal>(cad::PuntoMundo{p1[0], p1[1], p1[2], 1}, cad::PuntoMundo{p2[0], p2[1], p2[2], 1},
                                         desfase, tipo, CString(texto), EstiloAcotacion(estilo));
  });
}

KV_EXPORT DWORD sgPuntero(double x1, double y1, double x2, double y2, const char* texto, DWORD estilo) {
  return cad::CreaEntidad([&] {
    return std::make_unique<CPuntero>(cad::PuntoMundo{x1, y1, 0, 1}, cad::PuntoMundo{x2, y2, 0, 1}, CString(texto),
                                      EstiloAcotacion(estilo));
  });
}

KV_EXPORT_CPP DWORD sgSombreado(DWORD contorno, WORD patron, double escala, double angulo,
                                unsigned long datoHerramienta) {
  // The single id becomes a list of one, so both overloads share the same checks and the same
  // creation path.
  return CreaSombreado({contorno}, patron, escala, angulo, datoHerramienta);
}

KV_EXPORT_CPP DWORD sgSombreado(const DWORD* contornos, int n, WORD patron, double escala, double angulo,
                                unsigned long datoHerramienta) {
  // Tested before the vector is built, since a null pointer or a negative count would give its
  // constructor an invalid range. A count of 0 goes on as an empty list.
  if (!contornos || n < 0) return 0;
  return CreaSombreado(std::vector<DWORD>(contornos, contornos + n), patron, escala, angulo, datoHerramienta);
}

KV_EXPORT int sgMarcaConLineas(DWORD id, int lineas, double tamano) {
  return AnadeMarcas(id, [&](const CEntidad& entidad, ListaEntidades& marcas) {
    // The line count is narrowed to short, so keep it within -32768 to 32767. A zero answer from
    // the entity means failure, and AnadeMarcas then adds nothing.
    return entidad.MarcarConLineas(short(lineas), tamano, marcas) != 0;
  });
}

KV_EXPORT int sgMarcaCircuitoElectrico(DWORD id, const int& conductores, const int& neutro, const int& proteccion,
                                       const int& combinado, const double& tamano, const int& /*reservado*/) {
  // The last parameter has no name and is ignored; callers must still supply it because it is part
  // of the signature.
  return AnadeMarcas(id, [&](const CEntidad& entidad, ListaEntidades& marcas) {
    return entidad.MarcarCircuitoElectrico(conductores, neutro, proteccion, combinado, tamano, marcas) != 0;
  });
}

KV_EXPORT DWORD sgDameEstiloAcotacionActual() {
  // DWORD(0) gives the frame its result type, and it is the answer when there is no engine.
  return cad::Exportacion(DWORD(0), [](DWORD& resultado) {
    if (g_motor) resultado = g_motor->m_estilosAcotacion.DameIdActual();
  });
}

// The edits of one entity by id: the property sheet, deleting, draw values, transforms, copies and
// parallels, points and rotation, exploding, simplifying, format, layer, thickness, hatch relations,
// a block's scale and its symbol. Each follows the edit sequence of EdicionEntidad.h.
#include <cmath>
#include <memory>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Engine/EdicionEntidad.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/SimboloAsociado.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::ConEntidad;
using cad::EditaEntidad;
using cad::g_motor;
using cad::kEditar;
using cad::kTrasEdicionAviso;
using cad::kTrasEdicionMarco;
using cad::kTrasEdicionNada;

namespace {

// Factor for sgAsignaRotacion, which takes degrees and hands radians to the entity: 90 degrees
// gives about 1.5708. sgGirar does not use it and passes its angle on unchanged.
constexpr double kGradosARadianes = 3.14159265358979323846 / 180;

// A copy that the engine files as created on the source's layer; its area is repainted. Its id.
DWORD AnadeCopia(CEntidad& origen, std::unique_ptr<CEntidad> copia) {
  // Callers may pass on the result of Duplicar or Paralela unchecked; a null copy ends here with 0
  // and nothing is filed.
  if (!copia) return 0;
  // The pointer is released before the call because a filed copy belongs to the engine. Left in
  // the unique_ptr it would be destroyed on return while the engine still held it.
  CEntidad* nueva = copia.release();
  const DWORD id = g_motor->AnadeEntidadDuplicada(&origen, nueva);
  // Id 0 means the engine did not take the copy, so it is still owned here and is deleted. No id
  // is ever returned for a deleted entity.
  if (!id) {
    delete nueva;
    return 0;
  }
  g_motor->RedibujaRectangulo(nueva->m_extension, 0);
  return id;
}

// The entity's flag and its own PuedeDuplicarse must both agree. sgDuplicar asks this; sgSimetria
// tests kEFlagNoSimetria first and then calls PuedeDuplicarse directly.
bool PuedeCopiarse(const CEntidad& e) { return !(e.m_flags & kEFlagNoDuplicar) && e.PuedeDuplicarse(); }

}  // namespace

// The steps are bits that can be combined, and a mask with neither bit does nothing here. The
// drawing-changed notice goes out before the selection is redrawn, and the redraw is skipped when
// the edited entity is not selected, since its frame is then not on screen.
void cad::TerminaEdicion(CDatosGraficos& motor, const CEntidad& entidad, unsigned pasos) {
  if (pasos & kTrasEdicionAviso) motor.NotificaDibujoModificado();
  if ((pasos & kTrasEdicionMarco) && motor.EstaSeleccionada(&entidad)) motor.RedibujaSeleccion();
}

// Edits through the entity's own dialog. The host gets a start message, then either the done or
// the cancelled message with the same operation and id, so it can pair them. The answer is 1 for
// an accepted dialog and 0 for a cancelled one.
KV_EXPORT int sgDlgEditar(DWORD id) {
  return ConEntidad<int>(id, [&](CEntidad& e) {
    g_motor->NotificaInicioOperacion(cad::kOpEntityEdit, LPARAM(id));
    // Filed before the dialog opens, because the dialog works on the entity itself and the open
    // action needs its state from before the change.
    g_motor->ArchivaEnAccion(&e, CAction::kModificada);
    double antes[4];
    // The old extents are copied because the edit can overwrite m_extension, and the area the
    // entity leaves must be repainted as well as the one it takes.
    std::copy(e.m_extension, e.m_extension + 4, antes);
    const int ultima = -1;
    if (!e.MostrarDialogo(&ultima, nullptr)) {
      g_motor->EnviaMensajeVista(cad::kMsgOperationCancelled, cad::kOpEntityEdit, LPARAM(id));
      return 0;
    }
    // The sheet has told the host of the change already (WM_USER+34).
    g_motor->RedibujarAreas(antes, e.m_extension);
    g_motor->RedibujaSeleccion();
    g_motor->ActualizaPaneles();
    g_motor->EnviaMensajeVista(cad::kMsgOperationDone, cad::kOpEntityEdit, LPARAM(id));
    return 1;
  });
}

// Everything needed after the deletion is copied first: once EliminaEntidad has run, the code no
// longer touches e, only the saved rectangle.
KV_EXPORT int sgBorrar(DWORD id) {
  return ConEntidad<int>(id, [](CEntidad& e) {
    double antes[4];
    std::copy(e.m_extension, e.m_extension + 4, antes);
    g_motor->EliminaEntidad(&e, true);
    g_motor->RedibujaRectangulo(antes, 0);
    g_motor->NotificaDibujoModificado();
    g_motor->ActualizaPaneles();
    return 1;
  });
}

KV_EXPORT int sgSetEntityDrawProperties(DWORD id, short colorLinea, short estiloLinea, short colorRelleno,
                                        short estiloRelleno) {
  return ConEntidad<int>(id, [&](CEntidad& e) {
    // An entity that already has these values is left alone and no entry is filed in the action,
    // yet the answer is still 1. Setting the same colours and styles twice therefore files one
    // change, not two.
    if (!e.TienePropiedades(&colorLinea, &estiloLinea, &colorRelleno, &estiloRelleno)) {
      g_motor->ArchivaEnAccion(&e, CAction::kModificada);
      e.AsignaPropiedades(&colorLinea, &estiloLinea, &colorRelleno, &estiloRelleno);
    }
    return 1;
  });
}

KV_EXPORT int sgGetEntityDrawProperties(DWORD id, short* colorLinea, short* estiloLinea, short* colorRelleno,
                                        short* estiloRelleno) {
  return ConEntidad<int>(id, [&](CEntidad& e) {
    e.DamePropiedades(colorLinea, estiloLinea, colorRelleno, estiloRelleno);
    return 1;
  });
}

KV_EXPORT int sgTransformar(DWORD id, double* const matriz) {
  // Stands in for a null matrix, so AplicarMatriz always receives sixteen valid values and the
  // edit sequence still runs.
  static constexpr double kIdentidad[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  return EditaEntidad(id, kTrasEdicionMarco, [&](CEntidad& e) {
    e.AplicarMatriz(matriz ? matriz : kIdentidad);
    return 1;
  });
}

KV_EXPORT int sgGirar(DWORD id, double x, double y, double angulo) {
  return EditaEntidad(id, kTrasEdicionMarco, [&](CEntidad& e) {
    const double centro[3] = {x, y, 0};
    e.Rotar(centro, angulo);
    return 1;
  });
}

KV_EXPORT int sgMover(DWORD id, double dx, double dy) {
  return EditaEntidad(id, kTrasEdicionMarco, [&](CEntidad& e) {
    // The z component is 0, so a move in plan leaves elevations as they are.
    const double delta[3] = {dx, dy, 0};
    e.Mover(delta);
    return 1;
  });
}

// Plan scales keep z: the factor of z is 1, so elevations and a block's z scale stay.
KV_EXPORT int sgEscalarEntidad(DWORD id, double x, double y, double factor) {
  return EditaEntidad(id, kTrasEdicionNada, [&](CEntidad& e) {
    const double base[3] = {x, y, 0}, factores[3] = {factor, factor, 1};
    e.Escalar(base, factores);
    return 1;
  });
}

KV_EXPORT DWORD sgDuplicar(DWORD id, double dx, double dy) {
  return ConEntidad<DWORD>(id, [&](CEntidad& e) -> DWORD {
    // Asked before Duplicar, so a refused entity costs no copy.
    if (!PuedeCopiarse(e)) return 0;
    std::unique_ptr<CEntidad> copia(e.Duplicar());
    if (!copia) return 0;
    const double delta[3] = {dx, dy, 0};
    // The copy is moved before it is filed, so AnadeCopia repaints its final place. The source is
    // not changed, and so is not archived as modified.
    copia->Mover(delta);
    return AnadeCopia(e, std::move(copia));
  });
}

// Mirrors across the line through the two points. With copia at 0 the entity itself is mirrored
// and its own id is the answer; otherwise a mirrored duplicate is filed and the new id is the
// answer. kEFlagNoSimetria blocks both forms.
KV_EXPORT DWORD sgSimetria(DWORD id, double x1, double y1, double x2, double y2, int copia) {
  const double a[3] = {x1, y1, 0}, b[3] = {x2, y2, 0};
  return ConEntidad<DWORD>(id, [&](CEntidad& e) -> DWORD {
    if (e.m_flags & kEFlagNoSimetria) return 0;
    if (!copia) {
      // The entity is already found, so Edita is called on it directly instead of looking up the
      // id again through EditaEntidad.
      cad::Edita(*g_motor, e, kTrasEdicionNada, [&](CEntidad& propia) {
        propia.Simetria(a, b);
        return 1;
      });
      return e.m_id;
    }
    if (!e.PuedeDuplicarse()) return 0;
    std::unique_ptr<CEntidad> reflejada(e.Duplicar());
    if (!reflejada) return 0;
    reflejada->Simetria(a, b);
    return AnadeCopia(e, std::move(reflejada));
  });
}

KV_EXPORT_CPP DWORD sgParalela(DWORD id, double distancia) {
  return ConEntidad<DWORD>(id, [&](CEntidad& e) -> DWORD {
    double p0[4], p1[4];
    // Only lines with two readable points pass. The tests run left to right, so the points are
    // asked for only once the class is known.
    if (!e.EsDeClase(kClaseLinea) || !e.DamePunto(0, p0) || !e.DamePunto(1, p1)) return 0;
    // A distance of practically zero gives no usable side to offset towards, so the result is a
    // plain duplicate lying on the source.
    if (std::fabs(distancia) <= cad::kTolerancia) return AnadeCopia(e, std::unique_ptr<CEntidad>(e.Duplicar()));
    double ux = p1[0] - p0[0], uy = p1[1] - p0[1];
    // Makes the direction a unit vector. A line of zero length skips both divisions and keeps (0,
    // 0), so nothing is divided by zero.
    if (const double largo = std::hypot(ux, uy); largo > 0) ux /= largo, uy /= largo;
    // Positive distances lie on the right of the direction from point 0 to point 1.
    const double sx = distancia >= 0 ? uy : -uy, sy = distancia >= 0 ? -ux : ux;
    const double d = std::fabs(distancia);
    // The side is given to Paralela as a point, with the distance always positive. For a line from
    // (0, 0) to (10, 0) and distance 2, the direction is (1, 0), the side (0, -1) and this point
    // (5, -2); distance -2 gives (5, 2).
    const cad::PuntoMundo lado{(p0[0] + p1[0]) / 2 + sx * d, (p0[1] + p1[1]) / 2 + sy * d, 0, 1};
    return AnadeCopia(e, e.Paralela(d, lado));
  });
}

KV_EXPORT int sgAsignaPunto(DWORD id, int indice, double x, double y, double z) {
  return EditaEntidad(id, kTrasEdicionAviso | kTrasEdicionMarco, [&](CEntidad& e) {
    e.AsignaPunto(indice, cad::PuntoMundo{x, y, z, 1});
    return 1;
  });
}

KV_EXPORT int sgAsignaRotacion(DWORD id, double grados) {
  return EditaEntidad(id, kTrasEdicionAviso | kTrasEdicionMarco, [&](CEntidad& e) {
    const double radianes = grados * kGradosARadianes;
    e.AsignarAngulo(&radianes);
    // The extents are refreshed inside the edit, so that m_extension matches the new angle before
    // the steps that follow it.
    e.ActualizarExtension();
    return 1;
  });
}

KV_EXPORT int sgDescomponer(DWORD id) {
  return ConEntidad<int>(id, [](CEntidad& e) {
    double antes[4];
    std::copy(e.m_extension, e.m_extension + 4, antes);
    // The engine explodes lists, so the single entity is wrapped in one. Its extents were saved
    // above because the entity may not outlive the call, and they are repainted only if something
    // was exploded.
    const std::vector<CEntidad*> lista{&e};
    const int hecho = g_motor->DescomponerEntidad(&lista);
    if (hecho) g_motor->RedibujaRectangulo(antes, 0);
    return hecho;
  });
}

KV_EXPORT_CPP int sgSimplificar(DWORD id, const double& tolerancia, const DWORD& /*opciones*/) {
  return cad::Exportacion(0, [&](int& resultado) {
    // Tolerances up to kTolerancia, zero and negative ones included, answer 0 before any lookup.
    if (!g_motor || tolerancia <= cad::kTolerancia) return;
    CEntidad* e = g_motor->BuscaEntidad(id);
    if (!e || !e->PuedeSimplificarse()) return;
    resultado = cad::Edita(*g_motor, *e, kTrasEdicionAviso | kTrasEdicionMarco,
                           [&](CEntidad& linea) { return linea.Simplificar(&tolerancia) ? 1 : 0; });
  });
}

KV_EXPORT_CPP int sgCopiaFormato(const DWORD& origen, const DWORD& destino,
                                 const DWORD& opciones) {
  return cad::Exportacion(0, [&](int& resultado) {
    if (!g_motor) return;
    // The source is looked up first and the destination only if the source exists. Both lookups go
    // through the working-entity cache, so after a successful copy the destination is the working
    // entity.
    CEntidad* fuente = g_motor->BuscaEntidadTrabajo(origen);
    CEntidad* objetivo = fuente ? g_motor->BuscaEntidadTrabajo(destino) : nullptr;
    if (!objetivo || !objetivo->AdmiteFormato(fuente)) return;
    // Only the destination is edited; the source is just read.
    resultado = cad::Edita(*g_motor, *objetivo, kTrasEdicionAviso | kTrasEdicionMarco, [&](CEntidad& e) {
      e.CopiarFormato(fuente, int(opciones));
      return 1;
    });
  });
}

KV_EXPORT int sgCambiaEntidadDeCapa(DWORD id, DWORD capa) {
  return ConEntidad<int>(id, [&](CEntidad& e) {
    // The layer is looked up before anything is filed, so an unknown layer answers 0 and leaves
    // the action untouched.
    CCapa* destino = g_motor->BuscarCapa(capa);
    if (!destino) return 0;
    g_motor->ArchivaEnAccion(&e, CAction::kModificada);
    e.CambiarCapa(*g_motor, destino, 0);
    return 1;
  });
}

// The first function is the check, returning kEditar for an entity that can take a thickness and 0
// for others; the second makes the change.
KV_EXPORT int sgConvierteEnEntidadConEspesor(DWORD id, double espesor) {
  return EditaEntidad(
      id, kTrasEdicionNada, [](CEntidad& e) { return e.PuedeTenerEspesor() ? kEditar : 0; },
      [&](CEntidad& e) {
        e.ConvertirEnEntidadConEspesor(espesor);
        return 1;
      });
}

KV_EXPORT int sgEliminarRelacionesSombreado(DWORD id) {
  return ConEntidad<int>(id, [](CEntidad& e) {
    if (!e.EsSombreado()) return 0;
    g_motor->ArchivaEnAccion(&e, CAction::kModificada);
    // The answer is the entity's own result, given after its earlier state has been filed.
    return e.EliminarRelaciones();
  });
}

KV_EXPORT int sgCambiaEscalaSimbolo(DWORD id, double sx, double sy) {
  return EditaEntidad(
      id, kTrasEdicionAviso, [](CEntidad& e) { return e.EsDeClase(kClaseBloque) ? kEditar : 0; },
      [&](CEntidad& e) {
        // The cast is unchecked at run time and relies on the check above, which lets only
        // kClaseBloque through. Dropping that check would write a scale into another kind of
        // entity.
        auto& bloque = static_cast<CBloque&>(e);
        bloque.m_escala.x = sx;
        bloque.m_escala.y = sy;
        bloque.ActualizarExtension();
        // The calculation is marked as changed only for a block with a nonzero category on a layer
        // that carries the calculation flag. Other blocks, and those without a layer, leave it
        // alone.
        if (bloque.m_capa && (bloque.m_capa->m_flags & kCFlagCalculo) && bloque.DameCategoria() != 0)
          g_motor->ModificaGFlag(cad::kGFlagCalculationChanged, 1);
        g_motor->RedibujaSeleccion();
        return 1;
      });
}

// The symbol of a block, by id or, for the selected blocks, chosen in the symbol dialog. The host
// learns of the change through its messages: these answer 0 always.
KV_EXPORT_CPP int sgCambiaSimboloAsociado(DWORD id, const CString& nombre, int usarEscala, double sx, double sy,
                                          int mantenerConexiones) {
  ConEntidad<int>(id, [&](CEntidad& e) {
    cad::CambiaSimboloAsociado(*g_motor, e, nombre, usarEscala != 0, sx, sy, mantenerConexiones != 0);
    return 0;
  });
  return 0;
}

// Short form that applies no scale and does not ask to keep the connections.
KV_EXPORT_CPP int sgCambiaSimboloAsociado(DWORD id, const CString& nombre) {
  return sgCambiaSimboloAsociado(id, nombre, 0, 1.0, 1.0, 0);
}

KV_EXPORT_CPP int sgCambiaSimboloAsociado() {
  cad::ExportacionSinResultado([] {
    if (g_motor) cad::CambiaSimboloAsociadoSeleccion(*g_motor);
  });
  return 0;
}

// The network's elements need to know whether the block took the symbol.
KV_EXPORT int sgCambiaSimboloAsociado(DWORD id, const char* nombre) {
  // Overload resolution picks this form for a string literal or const char*, and it reports the
  // outcome; a CString argument picks the form that answers 0. A null name answers 0 without
  // trying the change.
  return ConEntidad<int>(id, [&](CEntidad& e) {
    return nombre && cad::CambiaSimboloAsociado(*g_motor, e, nombre, false, 1.0, 1.0, false) ? 1 : 0;
  });
}

// The exports that place pictures and linked files, refresh the selected links, adjust the
// brightness of a picture and premultiply a bitmap's alpha.
#include <cmath>
#include <memory>

#include "OstrelaCAD/Engine/Creacion.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/Vinculos.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Entities/Q4Img.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/ElegirFicheroVinculado.h"

using cad::g_motor;

namespace {

// The limit counts as valid on both sides: -100 and 100 are accepted, 101 is refused before the
// entity is even looked up.
constexpr int kBrilloMaximo = 100;

}  // namespace

KV_EXPORT DWORD sgImagen(const char* ruta, double x, double y) {
  return cad::Exportacion<DWORD>(0, [&](DWORD& resultado) {
    if (!g_motor || !ruta) return;
    bool cargada = false;
    // The constructor reports through cargada whether the picture was loaded. If not, the
    // unique_ptr destroys the object on return and the drawing never sees it.
    auto imagen = std::make_unique<CQ4Img>(CString(ruta), cad::PuntoMundo{x, y, 0, 1}, cargada);
    if (!cargada) return;
    cad::AnadeEntidadCreada(*g_motor, std::move(imagen), resultado);
  });
}

KV_EXPORT_CPP DWORD sgVinculo(const char* ruta, const double* punto, const double& rotacion, const double* escala,
                              int /*reservado*/) {
  return cad::Exportacion<DWORD>(0, [&](DWORD& resultado) {
    if (!g_motor) return;
    CString elegida(ruta);
    // An empty path asks the user for a file and puts the choice in elegida; when none is chosen
    // the call ends with nothing created.
    if (elegida.IsEmpty() && !ElegirFicheroVinculado(elegida)) return;
    const cad::PuntoMundo insercion = punto ? cad::PuntoMundo{punto[0], punto[1], punto[2], 1} : cad::PuntoMundo{};
    // When given, punto must hold three doubles and escala two. The remaining two factors stay 1.
    const double factores[4] = {escala ? escala[0] : 1, escala ? escala[1] : 1, 1, 1};
    auto vinculo = std::make_unique<CEntidadVinculo>(insercion, rotacion, factores);
    vinculo->m_motor = g_motor;
    vinculo->m_camino = elegida;
    // A link is relative only if the drawing already has a path and the two forms differ. The path
    // calls take no arguments, so m_motor and m_camino must be set before them.
    if (!g_motor->m_rutaFicheroActual.IsEmpty() && vinculo->DameCaminoRelativo() != vinculo->DameCaminoAbsoluto())
      vinculo->m_flags |= kEFlagVinculoRelativo;
    else
      vinculo->m_flags &= ~kEFlagVinculoRelativo;
    if (!vinculo->CargarVinculo(elegida)) return;
    const cad::PuntoMundo origen = vinculo->DameOrigen();
    // The origin is read after loading. One beyond the tolerance on some axis shifts the
    // insertion: origin (5, 0, 0) with insertion (10, 20, 0) gives (15, 20, 0), and the extent is
    // then updated to match.
    if (std::fabs(origen.x) > cad::kTolerancia || std::fabs(origen.y) > cad::kTolerancia ||
        std::fabs(origen.z) > cad::kTolerancia) {
      vinculo->m_insercion = {origen.x + insercion.x, origen.y + insercion.y, origen.z + insercion.z, 1};
      vinculo->ActualizarExtension();
    }
    vinculo->ActualizarPosicion();
    // Unlike the other creations, the host learns of a link from the add messages alone.
    cad::AnadeEntidadCreada(*g_motor, std::move(vinculo), resultado, false);
  });
}

namespace cad {

int ActualizaVinculosSeleccionados(CDatosGraficos& motor) {
  // The loop walks a copy, so a change to m_seleccion during a reload cannot invalidate its
  // iterators.
  for (CEntidad* entidad : std::vector<CEntidad*>(motor.m_seleccion)) {
    if (!entidad->EsVinculo()) continue;
    auto* vinculo = static_cast<CEntidadVinculo*>(entidad);
    // The old extent is copied because the reload may overwrite it. Both areas are repainted, so a
    // link that shrinks leaves no remains outside its new extent.
    const double antes[4] = {vinculo->m_extension[0], vinculo->m_extension[1], vinculo->m_extension[2],
                             vinculo->m_extension[3]};
    vinculo->CargarVinculo(vinculo->DameCamino(), vinculo->m_extensionContenido);
    vinculo->ActualizarPosicion();
    motor.RedibujarAreas(antes, vinculo->m_extension);
  }
  return 1;
}

}  // namespace cad

KV_EXPORT int sgActualizarVinculosSeleccionados() {
  return cad::Exportacion<int>(0, [&](int& resultado) {
    if (g_motor) resultado = cad::ActualizaVinculosSeleccionados(*g_motor);
  });
}

KV_EXPORT_CPP int sgImgAjustarBrillo(DWORD id, const int& brillo) {
  return cad::Exportacion<int>(0, [&](int& resultado) {
    if (!g_motor || brillo < -kBrilloMaximo || brillo > kBrilloMaximo) return;
    CEntidad* entidad = g_motor->BuscaEntidadTrabajo(id);
    // The class test is what makes the cast to CQ4Img below valid.
    if (!entidad || !entidad->EsDeClase(kClaseImagen)) return;
    // Archiving comes before AjustarBrillo, so the action receives the picture as it was before
    // the change.
    g_motor->ArchivaEnAccion(entidad, CAction::kModificada);
    if (!static_cast<CQ4Img*>(entidad)->AjustarBrillo(brillo)) return;
    g_motor->EnviaMensajeVista(cad::kMsgDrawingModified, 0, 0);
    g_motor->RedibujaRectangulo(entidad->m_extension, 0);
    resultado = 1;
  });
}

KV_EXPORT int sgPremultiplyBitmapAlpha(HDC /*dc*/, HBITMAP bitmap) {
  return cad::ExportacionSinGuarda([&] {
    CQ4Img::PremultiplicarAlfa(bitmap);
    return 1;
  });
}

// The exports that write texts: single-line ones at a point with the current text properties or an
// explicit font, centred, and placed at another entity by its position code; multiline ones.
#include <memory>

#include "OstrelaCAD/Engine/Creacion.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/Fuentes.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Engine/SilencioHost.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/PlantillaTexto.h"

using cad::g_motor;

namespace {

constexpr LONG kPesoNegrita = 700;

// The font, effects and flags of the text tool's template (the current text properties).
struct PropiedadesTexto {
  CString fuente;
  bool negrita = false, cursiva = false, subrayado = false, tachado = false;
  DWORD flags = 0;
};

PropiedadesTexto PropiedadesActuales() {
  PropiedadesTexto p;
  CHerr* herr = g_motor->BuscaHerramienta(kHerrTexto);
  if (const PlantillaTexto* plantilla = herr ? herr->DamePlantillaTexto() : nullptr) {
    p.fuente = plantilla->nombreFuente;
    p.negrita = plantilla->peso == kPesoNegrita;
    p.cursiva = plantilla->cursiva == 1, p.subrayado = plantilla->subrayado == 1, p.tachado = plantilla->tachado == 1;
    p.flags = plantilla->flags;
  }
  return p;
}

// A text at a point: an absent face keeps the preferred one; the flags are the template's.
DWORD CreaTexto(double x, double y, int justificacion, const char* texto, const char* fuente, bool negrita,
                BYTE cursiva, BYTE subrayado, BYTE tachado, double altura, double angulo) {
  return cad::Exportacion<DWORD>(0, [&](DWORD& resultado) {
    if (!g_motor || !texto) return;
    const DWORD flags = PropiedadesActuales().flags;
    cad::AnadeEntidadCreada(*g_motor,
                            std::make_unique<CTexto>(texto, cad::PuntoMundo{x, y, 0, 1}, justificacion, altura,
                                                     angulo, fuente, negrita, cursiva, subrayado, tachado, nullptr,
                                                     flags),
                            resultado);
  });
}

DWORD CreaTextoActual(double x, double y, int justificacion, const char* texto, double altura, double angulo) {
  if (!g_motor) return 0;
  const PropiedadesTexto p = PropiedadesActuales();
  return CreaTexto(x, y, justificacion, texto, p.fuente.IsEmpty() ? nullptr : p.fuente.GetString(), p.negrita,
                   p.cursiva, p.subrayado, p.tachado, altura, angulo);
}

// A text at the origin turned and moved to where the entity places it; no placement, no text.
DWORD CreaTextoEnEntidad(DWORD id, const char* texto, double altura, int codigo, const char* fuente, int efectos,
                         const tagLOGDRAWPROP* propiedades, DWORD flags) {
  return cad::Exportacion<DWORD>(0, [&](DWORD& resultado) {
    if (!g_motor || !texto) return;
    const CEntidad* entidad = g_motor->BuscaEntidadTrabajo(id);
    if (!entidad) return;
    auto nuevo = std::make_unique<CTexto>(texto, cad::PuntoMundo{0, 0, 0, 1}, cad::kJustificacionIzquierda, altura, 0,
                                          fuente, false, false, false, false, propiedades, flags);
    nuevo->AsignaEfectos(efectos);
    {
      const cad::SilencioHost silencio(*g_motor);
      double angulo = 0, punto[4] = {0, 0, 0, 1};
      int alineacion = cad::kJustificacionIzquierda;
      if (!entidad->PosicionTexto(angulo, punto, alineacion, altura, codigo)) return;
      nuevo->m_justificacion = alineacion;
      const double origen[3] = {0, 0, 0};
      nuevo->Rotar(origen, angulo);
      nuevo->Mover(punto);
    }
    cad::AnadeEntidadCreada(*g_motor, std::move(nuevo), resultado);
  });
}

int EfectosActuales(const PropiedadesTexto& p) {
  return (p.negrita ? cad::kEfectoNegrita : 0) | (p.cursiva ? cad::kEfectoCursiva : 0) |
         (p.subrayado ? cad::kEfectoSubrayado : 0) | (p.tachado ? cad::kEfectoTachado : 0);
}

}  // namespace

KV_EXPORT_CPP DWORD sgTexto(double x, double y, const char* texto, double altura, double angulo) {
  return CreaTextoActual(x, y, cad::kJustificacionIzquierda, texto, altura, angulo);
}

KV_EXPORT_CPP DWORD sgTexto(const double& x, const double& y, const int& justificacion, const char* texto,
                            const double& altura, const double& angulo) {
  return CreaTextoActual(x, y, justificacion, texto, altura, angulo);
}

KV_EXPORT_CPP DWORD sgTextoEx(double x, double y, const char* texto, double altura, double angulo, const char* fuente,
                              int negrita, int cursiva, int subrayado, int tachado) {
  return CreaTexto(x, y, cad::kJustificacionIzquierda, texto, fuente, negrita != 0, BYTE(cursiva), BYTE(subrayado),
                   BYTE(tachado), altura, angulo);
}

KV_EXPORT_CPP DWORD sgTextoEx(const double& x, const double& y, const int& justificacion, const char* texto,
                              const double& altura, const double& angulo, const char* fuente, const int& negrita,
                              const int& cursiva, const int& subrayado, const int& tachado) {
  return CreaTexto(x, y, justificacion, texto, fuente, negrita != 0, BYTE(cursiva), BYTE(subrayado), BYTE(tachado),
                   altura, angulo);
}

KV_EXPORT DWORD sgTextoCentrado(double x, double y, const char* texto, double altura, double angulo) {
  return CreaTextoActual(x, y, cad::kJustificacionCentro, texto, altura, angulo);
}

KV_EXPORT_CPP DWORD sgTexto(DWORD id, const char* texto, double altura, int codigo) {
  if (!g_motor) return 0;
  const PropiedadesTexto p = PropiedadesActuales();
  return CreaTextoEnEntidad(id, texto, altura, codigo, p.fuente.IsEmpty() ? nullptr : p.fuente.GetString(),
                            EfectosActuales(p), nullptr, p.flags);
}

KV_EXPORT_CPP DWORD sgTexto(const DWORD& id, const char* texto, const double& altura, const int& codigo,
                            const char* fuente, const int& efectos, const tagLOGDRAWPROP* propiedades,
                            const DWORD& flags) {
  return CreaTextoEnEntidad(id, texto, altura, codigo, fuente, efectos, propiedades, flags);
}

KV_EXPORT DWORD sgMTexto(const double* punto, const double& ancho, const int& justificacion,
                         const int& justificacionVertical, const char* texto, const double& altura,
                         const double& angulo, const char* fuente, const int& efectos,
                         const tagLOGDRAWPROP* propiedades, const DWORD& flags) {
  return cad::CreaEntidad([&]() -> std::unique_ptr<CEntidad> {
    if (!punto || !texto) return nullptr;
    return std::make_unique<CMTexto>(cad::PuntoMundo{punto[0], punto[1], punto[2], 1}, ancho, justificacion,
                                     justificacionVertical, CString(texto), altura, angulo, fuente, efectos,
                                     propiedades, flags);
  });
}

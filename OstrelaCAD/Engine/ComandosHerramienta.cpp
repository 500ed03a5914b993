/*
 * Routes a context-menu command id to the engine's current tool. Repeat and reference commands go
 * to the engine first, then the range of fixed angles is tested, and a switch handles the
 * remaining ids. The two query functions answer for the same ids from the current tool and from
 * the settings all tools share through CHerr::Comun(). A recognised id counts as handled even when
 * there is no current tool to act on.
 */
#include "OstrelaCAD/Engine/ComandosHerramienta.h"

#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/AngleDialog.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/HerrCotaLineal.h"
#include "OstrelaCAD/res/Strings.h"

namespace {

// kPrimerAngulo to kUltimoAngulo must stay eight consecutive ids, because the angle is computed
// from the distance to the first one.
constexpr UINT kContinuar = 40012, kCoordenadas = 40010, kContinua = 40062, kCancelar = 40007,
               kTerminarCopiarPropiedades = 40003, kPrimerAngulo = 40013, kUltimoAngulo = 40020,
               kIntroducirAngulo = 40021, kEliminarVertice = 40022, kInsertarVertice = 40023, kComandoVentana = 40161,
               kComandoLazo = 40162;
constexpr double kGradosPorAngulo = 45;

double ARadianes(double grados) { return grados * M_PI / 180; }

void AplicaAngulo(CHerr& herr, double radianes) {
  herr.AsignarAngulo(radianes);
  herr.Ejecutar();
}

}  // namespace

namespace cad {

bool EjecutaComandoHerramienta(CDatosGraficos& motor, UINT comando) {
  if (comando == kComandoRepetir || comando == kComandoRepetirActual) {
    motor.EjecutaComando(comando);
    return true;
  }
  if (motor.EjecutaComandoReferencia(comando)) return true;
  CHerr* herr = motor.BuscaHerramienta(motor.m_idHerrActual);
  // 40013 gives 0 degrees, 40015 gives 2 * 45 = 90 and 40020 gives 315. The tool receives radians.
  if (comando >= kPrimerAngulo && comando <= kUltimoAngulo) {
    if (herr) AplicaAngulo(*herr, ARadianes(kGradosPorAngulo * (comando - kPrimerAngulo)));
    return true;
  }
  switch (comando) {
    case kContinuar: return true;
    case kCoordenadas:
      if (herr) herr->IntroducirCoordenadas();
      return true;
    // Shared by all tools, so it toggles even without a current one.
    case kContinua: CHerr::Comun().continua = !CHerr::Comun().continua; return true;
    case kCancelar:
      if (herr) herr->Terminar(1);
      return true;
    case IDS_SALIR:
      if (herr) herr->Salir();
      return true;
    case IDS_CREAR_COPIA:
      if (herr) herr->CambiarCrearCopia();
      return true;
    case IDS_INTERCALAR:
      if (herr) herr->CambiarIntercalar();
      return true;
    case kComandoVentana:
    case kComandoLazo:
      CHerr::Comun().seleccionMultiple = comando == kComandoLazo ? kSeleccionLazo : kSeleccionVentana;
      return true;
    case IDS_ALINEADA:
      // The cast gives null for another kind of tool as well as for no tool, and the command then
      // does nothing but still counts as handled.
      if (auto* cota = dynamic_cast<CHerrCotaLineal*>(herr)) cota->CambiarAlineada();
      return true;
    case IDS_TERMINAR:
    case kTerminarCopiarPropiedades:
      if (herr) herr->Ejecutar();
      return true;
    case IDS_CERRAR:
      if (herr) herr->Cerrar();
      return true;
    case IDS_DESHACER_PUNTO:
      if (herr) herr->DeshacerUltimoPunto();
      return true;
    case kIntroducirAngulo: {
      if (!herr) return true;
      // The tool keeps radians and the dialog works in degrees, so the current angle is converted
      // both ways. If PideAngulo returns false, the tool is neither changed nor run.
      double grados = herr->DameAngulo() * 180 / M_PI;
      if (PideAngulo(motor, grados)) AplicaAngulo(*herr, ARadianes(grados));
      return true;
    }
    case kInsertarVertice:
      if (herr) herr->InsertarVertice();
      return true;
    case kEliminarVertice:
      if (herr) herr->EliminarVertice();
      return true;
    default: return false;
  }
}

// Also gives -1 for ids that EjecutaComandoHerramienta does run but that have no enabled state
// here, such as kCoordenadas.
int PuedeEjecutarComandoHerramienta(const CDatosGraficos& motor, UINT comando) {
  CHerr* herr = motor.BuscaHerramienta(motor.m_idHerrActual);
  switch (comando) {
    case IDS_DESHACER_PUNTO: return herr ? 1 : 0;
    case kInsertarVertice: return herr && herr->PuedeInsertarVertice() ? 1 : 0;
    case kEliminarVertice: return herr && herr->PuedeEliminarVertice() ? 1 : 0;
    default: return -1;
  }
}

int EstaMarcadoComandoHerramienta(const CDatosGraficos& motor, UINT comando) {
  CHerr* herr = motor.BuscaHerramienta(motor.m_idHerrActual);
  switch (comando) {
    case kContinua: return CHerr::Comun().continua ? 1 : 0;
    case IDS_CREAR_COPIA: return herr && herr->CrearCopia() ? 1 : 0;
    case kComandoVentana:
    case kComandoLazo:
      // Both ids read one shared setting, so at most one of them shows checked.
      return CHerr::Comun().seleccionMultiple == (comando == kComandoLazo ? kSeleccionLazo : kSeleccionVentana);
    case IDS_ALINEADA: {
      const auto* cota = dynamic_cast<const CHerrCotaLineal*>(herr);
      return cota && cota->Alineada() ? 1 : 0;
    }
    default: return -1;
  }
}

}  // namespace cad

// The exports of the drawing's lifecycle and of the buffers the host reads after an interaction.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/TextoBuffer.h"
#include "OstrelaCAD/Engine/Zoom.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "Platform/Ui/Window.h"

using cad::g_motor;

namespace {

constexpr const char* kCapaCero = "0";
constexpr DWORD kFlagsCapaCero = 0x39;
constexpr double kMargenExtensionDibujo = 0.005;

}  // namespace

namespace cad {

void CopiaTextoBuffer(char* buffer, int size, const char* text) {
  if (!buffer || size <= 0) return;
  // With size 4, "AB" is stored as A, B and two zeros, while "ABCD" takes all four places and
  // leaves no terminator. The caller must bound its reading by size.
  std::strncpy(buffer, text ? text : "", std::size_t(size));  // zero-filled, unterminated when full
}

}  // namespace cad

KV_EXPORT void sgOnInitialUpdate(HWND view) {
  cad::ExportacionContadaSinResultado([&] {
    if (!g_motor) return;
    // Stored before the calls below, so whatever they do with m_hWndVista meets the new view.
    g_motor->m_hWndVista = view;
    g_motor->Zoom(0);
    g_motor->PreparaTooltipEImagenes();
    g_motor->SeleccionaHerramienta(kHerrSeleccion, 1, 1);
  });
}

KV_EXPORT void sgOnNewDocument() {
  cad::ExportacionContadaSinResultado([] {
    if (!g_motor) return;
    // The layer is created just when it is missing, so calling this again does not add a second
    // one.
    if (!g_motor->BuscaCapaPorNombre(kCapaCero)) g_motor->NuevaCapa(kCapaCero, kFlagsCapaCero);
    CTablaEstilosAcotacion& estilos = g_motor->m_estilosAcotacion;
    CEstiloAcotacion* estandar = estilos.BuscarEstiloPorNombre(cad::kNombreEstiloEstandar);
    // An existing standard style is reused and otherwise one is created, so new dimensions have a
    // current style to fall back on.
    estilos.pEstiloActual = estandar ? estandar : estilos.NuevoEstiloEstandar();
    g_motor->ReiniciaCategorias();
    g_motor->m_rutaFicheroActual.Empty();
    g_motor->MarcaPanelHerramientas();
    g_motor->AjustaTablasEntidades();
  });
}

KV_EXPORT void sgDeleteContents() {
  cad::ExportacionContadaSinResultado([] {
    if (g_motor) g_motor->BorraContenido();
  });
}

KV_EXPORT void sgInicializaVista() {
  cad::ExportacionContadaSinResultado([] {
    if (g_motor) g_motor->InicializaHistorialZoom();
  });
}

KV_EXPORT void sgBorraBaseDatosDibujo() {
  cad::ExportacionSinResultado([] {
    if (!g_motor) return;
    // The order matters: the selection tool takes over from the tool in use, then the selection is
    // emptied, and the entities go last, so neither is left holding entities that were removed.
    g_motor->SeleccionaHerramienta(kHerrSeleccion, 1, 1);
    g_motor->VaciaSeleccion();
    g_motor->VaciaDibujo();
    g_motor->m_idUltimaHerr = 0;
    // The drawing has just been emptied, so the layer is created without looking for it first, as
    // sgOnNewDocument does. It becomes current at once for the entities that follow.
    g_motor->AsignaCapaActual(g_motor->NuevaCapa(kCapaCero, kFlagsCapaCero));
    g_motor->MarcaPanelHerramientas();
    g_motor->NotificaDibujoModificado();
    g_motor->InvalidaVista(true);
  });
}

KV_EXPORT void sgAsignaExtensionDibujo(double x1, double y1, double x2, double y2) {
  cad::ExportacionSinResultado([&] {
    if (!g_motor) return;
    // Either diagonal may be given: (10, 0) and (0, 5) become xmin 0, ymax 5, xmax 10, ymin 0.
    const RectanguloMundo r{std::min(x1, x2), std::max(y1, y2), std::max(x1, x2), std::min(y1, y2)};
    g_motor->AsignaExtensionDibujo(r, kMargenExtensionDibujo);
  });
}

KV_EXPORT_CPP int sgLeeBuffer(unsigned indice, double* valores) {
  return cad::Exportacion(0, [&](int& result) {
    if (!g_motor || !valores) return;
    const CDatosGraficos& m = *g_motor;
    // The result becomes 1 here and nowhere else in this function, so an index without a case, or
    // an idle tool at 7, answers 0 and leaves valores untouched.
    auto escribe = [&](std::initializer_list<double> values) {
      std::copy(values.begin(), values.end(), valores);
      result = 1;
    };
    // The index decides how much room valores needs: two doubles for 0, 7, 8 and 10, one for 1 to
    // 4, and four for 5. Indices 6 and 9 belong to the overload that takes ids.
    switch (indice) {
      case 0: escribe({m.m_puntoReferenciaHerr[0], m.m_puntoReferenciaHerr[1]}); break;
      case 1: escribe({m.m_longitudMedida}); break;
      case 2: escribe({m.m_anguloMedido}); break;
      case 3: escribe({m.m_areaMedida}); break;
      case 4: escribe({m.m_perimetroMedido}); break;
      case 5: escribe({m.m_ventanaDefinida[0], m.m_ventanaDefinida[1], m.m_ventanaDefinida[2], m.m_ventanaDefinida[3]}); break;
      case 7:
        // The two points are read just while a tool is current and its estado is not 0.
        if (const CHerr* herr = m.HerramientaActual(); herr && herr->estado != 0) {
          // The vector runs from point 1 to point 0. With point 0 at (3, 4) and point 1 at (0, 0)
          // the values are 5 and about 0.927 radians.
          const double dx = herr->m_puntos[0].x - herr->m_puntos[1].x;
          const double dy = herr->m_puntos[0].y - herr->m_puntos[1].y;
          escribe({std::hypot(dx, dy), std::atan2(dy, dx)});
        }
        break;
      case 8: escribe({m.m_puntoIdentificado[0], m.m_puntoIdentificado[1]}); break;
      case 10: escribe({m.m_ultimoDesplazamiento[0], m.m_ultimoDesplazamiento[1]}); break;
      default: break;
    }
  });
}

KV_EXPORT_CPP int sgLeeBuffer(unsigned indice, DWORD* ids) {
  return cad::Exportacion(0, [&](int& result) {
    if (!g_motor || !ids) return;
    // ids needs room for two values here: the original first, then its duplicate.
    if (indice == 6) {
      ids[0] = g_motor->m_idDuplicadoOrigen;
      ids[1] = g_motor->m_idDuplicadoNuevo;
      result = 1;
    } else if (indice == 9) {
      ids[0] = DWORD(g_motor->m_transformando);
    }
  });
}

KV_EXPORT void sgLeeMensajeBarraEstado(WORD id, char* texto, int longitud) {
  cad::ExportacionSinResultado([&] {
    CString mensaje;
    mensaje.LoadString(id);
    cad::CopiaTextoBuffer(texto, longitud, mensaje);
  });
}

// The count to pass to the array form of sgGetEntsBuffer, which insists on an exact match.
KV_EXPORT int sgGetEntsBufferSize() {
  return cad::Exportacion(0, [](int& result) {
    if (g_motor) result = int(g_motor->m_bufferEntidades.size());
  });
}

KV_EXPORT_CPP int sgGetEntsBuffer(DWORD* ids, int cuenta) {
  return cad::Exportacion(0, [&](int& result) {
    // A count that differs from the current size is refused before anything is written. If the
    // buffer changed since the size was asked for, ask again.
    if (!g_motor || !ids || cuenta <= 0 || std::size_t(cuenta) != g_motor->m_bufferEntidades.size()) return;
    for (int i = 0; i < cuenta; ++i) ids[i] = g_motor->m_bufferEntidades[std::size_t(i)]->m_id;
    result = 1;
  });
}

KV_EXPORT_CPP int sgGetEntsBuffer(std::vector<DWORD>& ids) {
  return cad::Exportacion(0, [&](int& result) {
    if (!g_motor || g_motor->m_bufferEntidades.empty()) return;
    // The ids are appended after whatever the vector already holds, so the reservation adds both
    // sizes. Clear the vector first to get just this buffer.
    ids.reserve(ids.size() + g_motor->m_bufferEntidades.size());
    for (const CEntidad* entidad : g_motor->m_bufferEntidades)
      if (entidad) ids.push_back(entidad->m_id);
    result = 1;
  });
}

KV_EXPORT void sgRedibujaEntidad(DWORD id) {
  cad::ExportacionSinResultado([&] {
    if (!g_motor) return;
    // Redraws the area of the stored box, so it covers where m_extension says the entity is. An
    // unknown id does nothing.
    if (CEntidad* entidad = g_motor->BuscaEntidadTrabajo(id)) g_motor->RedibujaRectangulo(entidad->m_extension, 0);
  });
}

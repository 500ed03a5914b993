// The schema export: a schema read from an XML file, laid out and added to the current layer.
#include <memory>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Schemas/Esquema.h"

using cad::g_motor;

KV_EXPORT DWORD sgEsquema(const char* ruta, const double& x, const double& y, const DWORD& opciones,
                          const tagLOGFORMDIBU* formato) {
  return cad::Exportacion<DWORD>(0, [&](DWORD& resultado) {
    if (!g_motor) return;
    auto esquema = std::make_unique<CEsquema>();
    esquema->m_motor = g_motor;
    esquema->AsignaPunto(0, cad::PuntoMundo{x, y, 0, 1});
    if (!esquema->Preparar(*g_motor, ruta ? ruta : "", opciones, formato)) return;
    const DWORD id = g_motor->AnadeEntidad(esquema.get());
    if (!id) return;
    const CEsquema* anadido = esquema.release();  // the layer owns it now
    g_motor->RedibujaRectangulo(anadido->m_extension, 0);
    resultado = id;
  });
}

// The engine's text creation: a single-line text at a point, centred or not; one placed at another
// entity by its position code; a multiline text. Each ends on the creation path.
#include <memory>

#include "OstrelaCAD/Engine/Creacion.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/SilencioHost.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/Tools/PlantillaTexto.h"

// The text is placed at height 0: a point (2, 3, 5) becomes (2, 3, 0, 1). The entity flags come
// from the current template, or are 0 when there is none. A null text answers 0 and creates
// nothing.
DWORD CDatosGraficos::CreaTexto(const cad::PuntoMundo& punto, int justificacion, const char* texto,
                                const char* fuente, bool negrita, BYTE cursiva, BYTE subrayado, BYTE tachado,
                                double altura, double angulo) {
  if (!texto) return 0;
  const PlantillaTexto* plantilla = DamePlantillaTextoActual();
  return cad::AnadeEntidadCreada(
      *this, std::make_unique<CTexto>(texto, cad::PuntoMundo{punto.x, punto.y, 0, 1}, justificacion, altura, angulo,
                                      fuente, negrita, cursiva, subrayado, tachado, nullptr,
                                      plantilla ? plantilla->flags : 0));
}

// Only the justification is fixed here. The angle comes early and the height last, while CreaTexto
// ends with height and then angle; both are doubles, so the compiler would accept them swapped.
DWORD CDatosGraficos::CreaTextoCentrado(const cad::PuntoMundo& punto, const char* texto, double angulo,
                                        const char* fuente, bool negrita, BYTE cursiva, BYTE subrayado,
                                        BYTE tachado, double altura) {
  return CreaTexto(punto, cad::kJustificacionCentro, texto, fuente, negrita, cursiva, subrayado, tachado, altura,
                   angulo);
}

// The text is built at the origin, unturned, and the entity then gives the angle, point and
// alignment for it. Answers 0 without adding anything when the text is null, the id is unknown or
// the entity has no place for the code.
DWORD CDatosGraficos::CreaTextoEnEntidad(DWORD id, const char* texto, double altura, int codigo,
                                         const char* fuente, int efectos, const tagLOGDRAWPROP* propiedades,
                                         DWORD flags) {
  if (!texto) return 0;
  const CEntidad* entidad = BuscaEntidadTrabajo(id);
  if (!entidad) return 0;
  // Measured once, in its effects, where the turn below places it.
  auto nuevo = std::make_unique<CTexto>(CTexto::SinMedir{}, texto, cad::PuntoMundo{0, 0, 0, 1},
                                        cad::kJustificacionIzquierda, altura, 0, fuente, false, false, false, false,
                                        propiedades, flags);
  nuevo->AsignaEfectos(efectos);
  {
    // The entity may touch the drawing while it works out the place; the host hears none of it.
    const cad::SilencioHost silencio(*this);
    double angulo = 0, punto[4] = {0, 0, 0, 1};
    int alineacion = cad::kJustificacionIzquierda;
    if (!entidad->PosicionTexto(angulo, punto, alineacion, altura, codigo)) return 0;
    nuevo->m_justificacion = alineacion;
    const double origen[3] = {0, 0, 0};
    // Turned about the origin first, then moved. For a quarter turn and the point (10, 0) the text
    // ends at (10, 0); moved first, it would be swung off that point.
    nuevo->Rotar(origen, angulo);
    nuevo->Mover(punto);
  }
  // The silence has ended with the block above, so the host does hear of the new text.
  return cad::AnadeEntidadCreada(*this, std::move(nuevo));
}

// Unlike in CreaTexto, the point keeps its z: (2, 3, 5) becomes (2, 3, 5, 1).
DWORD CDatosGraficos::CreaMTexto(const cad::PuntoMundo& punto, double ancho, int justificacion,
                                 int justificacionVertical, const char* texto, double altura, double angulo,
                                 const char* fuente, int efectos, const tagLOGDRAWPROP* propiedades, DWORD flags) {
  if (!texto) return 0;
  return cad::AnadeEntidadCreada(
      *this, std::make_unique<CMTexto>(cad::PuntoMundo{punto.x, punto.y, punto.z, 1}, ancho, justificacion,
                                       justificacionVertical, CString(texto), altura, angulo, fuente, efectos,
                                       propiedades, flags));
}

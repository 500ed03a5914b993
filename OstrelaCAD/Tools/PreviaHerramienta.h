#pragma once
// What the tools that place a preview set up in the entity property sheet share (text, label,
// multiline text, leader): the sheet on the preview, and the preview's layer kept by id, so that a
// layer deleted between runs gives way to the current one.
#include "Platform/Core/Types.h"

class CCapa;
class CDatosGraficos;
class CEntidad;

namespace cad {

// The preview put on the current layer and edited in the sheet on its first kind page; the layer
// it ends with becomes idCapa and the preview names none. False when the sheet is cancelled.
bool EditaPreviaEnHoja(CDatosGraficos& motor, CEntidad& previa, DWORD& idCapa);
// The layer of the id, else the current one.
CCapa* CapaOActual(const CDatosGraficos& motor, DWORD idCapa);

}  // namespace cad

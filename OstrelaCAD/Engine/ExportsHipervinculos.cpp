// Hyperlinks of entities (set, read, follow, edit on the entity sheet's hyperlink page) and the
// library's line spacing of texts.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/TextoBuffer.h"
#include "OstrelaCAD/Entities/Interlineado.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/EntityDialog.h"

using cad::g_motor;

namespace {
constexpr int kPaginaHipervinculo = 1;  // the entity sheet's second page
}  // namespace

// The answer is the engine's own; without an engine it stays 0.
KV_EXPORT int sgSetHipervinculo(unsigned long id, const char* texto) {
  return cad::ExportacionContada(0, [&](int& result) {
    if (g_motor) result = g_motor->AsignaHipervinculo(DWORD(id), texto);
  });
}

// 1 means the entity was found, not that it has a link or that the text fitted: the result of the
// copy is not looked at. When the entity is not found the buffer is left untouched.
KV_EXPORT int sgGetHipervinculo(unsigned long id, char* buffer, int tamano) {
  return cad::Exportacion(0, [&](int& result) {
    const CEntidad* entidad = g_motor ? g_motor->BuscaEntidadTrabajo(DWORD(id)) : nullptr;
    if (!entidad) return;
    cad::CopiaTextoBuffer(buffer, tamano, entidad->m_hipervinculo);
    result = 1;
  });
}

KV_EXPORT int sgSeguirHipervinculo() {
  return cad::Exportacion(0, [](int& result) {
    if (g_motor) result = g_motor->SigueHipervinculo(CString());
  });
}

KV_EXPORT int sgEditarHipervinculo() {
  return cad::ExportacionContada(0, [](int& result) {
    // Set before the dialog runs, so that the sheet opens on the hyperlink page. It is written
    // even when nothing is selected, so it then holds for the sheet's next opening.
    CEntityDialog::s_ultimaPagina = kPaginaHipervinculo;
    if (g_motor && !g_motor->m_seleccion.empty()) result = g_motor->DialogoPropiedades();
  });
}

// The spacing belongs to the library and not to a drawing, so no engine is needed. Factor and
// addend are replaced together; to change one, read both first and pass the other back.
KV_EXPORT void sgSetInterlineado(double factor, double suma) {
  cad::ExportacionContadaSinResultado([&] { cad::InterlineadoTextos() = {factor, suma}; });
}

// Either pointer may be null, for a host that wants just one of the values.
KV_EXPORT void sgGetInterlineado(double* factor, double* suma) {
  const cad::Interlineado& interlineado = cad::InterlineadoTextos();
  if (factor) *factor = interlineado.factor;
  if (suma) *suma = interlineado.suma;
}

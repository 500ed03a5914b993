/*
 * Adapts the text tool to labels by supplying a label as its preview and as each new text.
 */
#include "OstrelaCAD/Tools/HerrEtiqueta.h"

#include "OstrelaCAD/Entities/Etiqueta.h"

CHerrEtiqueta::CHerrEtiqueta(CDatosGraficos& motor, UINT comando)
    : CHerrTexto(motor, kHerrEtiqueta, comando, std::make_unique<CEtiqueta>()) {}

void CHerrEtiqueta::AsignaTexto(const char* texto, double altura) {
  m_previa->m_altura = altura;
  m_previa->AsignarTexto(CString(texto));
  // Comes last, once both height and text are set.
  m_previa->ActualizarExtension();
}

double CHerrEtiqueta::DameAltura() const { return m_previa->m_altura; }

// The cast relies on the constructor having given the base a CEtiqueta.
const CEtiqueta& CHerrEtiqueta::DamePlantilla() const { return static_cast<const CEtiqueta&>(*m_previa); }

std::unique_ptr<CTexto> CHerrEtiqueta::NuevoTexto() const { return std::make_unique<CEtiqueta>(nullptr, 0); }

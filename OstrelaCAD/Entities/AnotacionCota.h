#pragma once
// CAnotacionCota: what linear dimensions and leaders share: a dimension style by id, a text of their
// own (empty: the measured value), and the edits both allow. Each keeps its own record.
#include <cmath>

#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Entities/Geometria2D.h"
#include "Platform/Core/Archive.h"

class CEstiloAcotacion;

class CAnotacionCota : public CEntidad {
 public:
  bool UsaEstiloAcotacion() const override { return true; }
  bool EsValida() const override { return Estilo() != nullptr; }
  bool PuedeMoverse() const override { return true; }
  bool PuedeGirarse() const override { return true; }
  bool PuedeEscalarse() const override { return true; }
  bool PuedeDuplicarse() const override { return true; }
  bool AdmiteFuncionAcotacion() const override { return true; }
  // An annotation is never taken for a duplicate of another.
  int EsIgual(const CEntidad& /*other*/) const override { return 0; }

  // The style it is drawn with: its own by id, else the table's current one; none when the table
  // has neither or the style's sizes cannot be drawn.
  CEstiloAcotacion* Estilo() const;
  DWORD DameIdEstilo() const override { return m_idEstilo; }
  void AsignarEstilo(DWORD id) override { m_idEstilo = id; }

  int DameTexto(CString& texto) const override;
  int AsignarTexto(const CString& texto) override;
  // The text and the extents it gives.
  int CambiarTexto(const CString& texto) override;
  bool TextoIgual(const CString& texto) const override { return m_texto == texto; }

  DWORD m_idEstilo = 0;
  CString m_texto;

 protected:
  CAnotacionCota() = default;
  CAnotacionCota(const tagLOGDRAWPROP* props, DWORD idEstilo, const CString& texto)
      : CEntidad(props, 0), m_idEstilo(idEstilo), m_texto(texto) {}
  // The style and text of another annotation.
  void CopiarAnotacion(const CAnotacionCota& otra) {
    m_idEstilo = otra.m_idEstilo;
    m_texto = otra.m_texto;
  }
  // The style's computation for this annotation handed to the converter as the lines, terminators
  // and text it is drawn with (a leader's with `puntero`); nothing without a style; 1.
  int ExportarPartesCota(const CEstiloAcotacion* calculado, bool puntero, CConversorDibujo& conversor) const;
};

namespace cad {

inline bool PuntoFinito(const PuntoMundo& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// x, y and z stored; read back with w = 1.
inline void TransfierePuntoCota(CArchive& ar, PuntoMundo& p) {
  if (ar.IsStoring()) {
    ar << p.x << p.y << p.z;
    return;
  }
  p = {};
  ar >> p.x >> p.y >> p.z;
}

}  // namespace cad

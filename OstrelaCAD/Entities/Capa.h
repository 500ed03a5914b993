#pragma once
// CCapa: a layer of the drawing. It owns its entities, in draw order (the head is painted first).
#include "OstrelaCAD/Entities/Entidad.h"

// Layer flags (C-flags) the entity model relies on.
inline constexpr DWORD kCFlagActual = 0x01;
inline constexpr DWORD kCFlagCalculo = 0x08;
inline constexpr DWORD kCFlagEntidadesFijas = 0x400;

class CCapa : public CObject {
 public:
  CCapa(CString nombre, DWORD flags, const tagLOGDRAWPROP* props = nullptr);
  ~CCapa() override;
  CCapa(const CCapa&) = delete;
  CCapa& operator=(const CCapa&) = delete;

  // Takes the entity: its layer and engine are set and it goes to the tail of the list. An entity
  // that counts for calculation joining a calculation layer marks the calculation data changed.
  void Anadir(CDatosGraficos* motor, CEntidad* entidad);
  // Removes the entity from the list and deletes it; nothing when it is not in this layer.
  void QuitarEntidad(CDatosGraficos* motor, CEntidad* entidad);
  // The union of the extents of its entities; false (rect untouched) for an empty layer.
  bool DameExtension(double rect[4]) const;

  DWORD m_id = 0;
  DWORD m_flags = 0;
  CString m_nombre;
  tagLOGDRAWPROP m_props{7, 0, 7, 0};
  CList<CEntidad*> m_entidades;
  int m_orden = 0;
};

// A joins B (xmin, ymax, xmax, ymin); a box whose four values are all within 1e-6 of 0 is empty.
void UnionExtensiones(double a[4], const double b[4]);

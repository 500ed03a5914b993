#pragma once
// COpenDWG: the drawing converter the DXF, DWG and PDF entry points work through. The converter
// walk hands it the layer table, the blocks (symbols) and the entities, in that order; the entities
// pass their geometry on themselves (CEntidad::ExportarConversor). No converter ships with this
// system: the entries that would need one to read or write DXF or DWG answer IDS_FORMATO_NO_VALIDO and 0.
#include "OstrelaCAD/Entities/Entidad.h"

class CCapa;
class CSimbolo;

class COpenDWG : public CConversorDibujo {
 public:
  virtual void ExportarCapa(const CCapa& /*capa*/) {}
  virtual void ExportarSimbolo(const CSimbolo& /*simbolo*/) {}
};

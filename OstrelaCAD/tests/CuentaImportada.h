#pragma once
// The drawing's entities by the class a DXF import makes of them, and what a plan written by an
// outside writer should make: lines and polylines (every curve, solid and face comes as one),
// hatches (the plans' are solid fills), texts and multiline texts. Points have no kind in the drawing.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "Platform/Drawing/tests/EzdxfPlans.h"

namespace cadtest {

struct CuentaImportada {
  int lineas = 0, textos = 0, multilinea = 0, sombreados = 0;
  friend bool operator==(const CuentaImportada&, const CuentaImportada&) = default;
};

inline CuentaImportada CuentaDibujo(const CDatosGraficos& motor) {
  CuentaImportada cuenta;
  for (const auto& c : motor.m_capas)
    for (POSITION pos = c->m_entidades.GetHeadPosition(); pos;) {
      const CEntidad* e = c->m_entidades.GetNext(pos);
      if (dynamic_cast<const CMTexto*>(e)) ++cuenta.multilinea;
      else if (dynamic_cast<const CTexto*>(e)) ++cuenta.textos;
      else if (dynamic_cast<const CLinea*>(e)) ++cuenta.lineas;
      else if (dynamic_cast<const CQ4Hatch*>(e)) ++cuenta.sombreados;
    }
  return cuenta;
}

inline CuentaImportada CuentaPlano(const ezdxf_plans::Plan& plan) {
  auto cuenta = [&](const char* tipo) { return plan.shapes.count(tipo) ? plan.shapes.at(tipo) : 0; };
  CuentaImportada esperada;
  for (const char* tipo : {"LINE", "ARC", "CIRCLE", "ELLIPSE", "SPLINE", "LWPOLYLINE", "POLYLINE", "SOLID", "3DFACE"})
    esperada.lineas += cuenta(tipo);
  esperada.textos = cuenta("TEXT");
  esperada.multilinea = cuenta("MTEXT");
  esperada.sombreados = cuenta("HATCH");
  return esperada;
}

}  // namespace cadtest

// The connection-tree exports: building the tree, walking it through the working entity, and the
// connection nodes at each entity.
#include "OstrelaCAD/Engine/ConsultasEntidad.h"
#include "OstrelaCAD/Engine/ExportsEntidad.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Ui/App.h"

using cad::ConEntidad;
using cad::ConEntidadTrabajo;
using cad::g_motor;

namespace {

// The caller's array needs room for as many ids as sgDameNumeroHijos reports, since the count is
// not passed in. An entity without children still answers 1 and writes nothing.
int EscribeHijos(const CEntidad& entidad, DWORD* ids) {
  POSITION pos = entidad.m_hijos.GetHeadPosition();
  for (int i = 0; pos; ++i) ids[i] = entidad.m_hijos.GetNext(pos)->m_id;
  return 1;
}

// A null root gives 0 and builds nothing. The caller has already tested g_motor.
DWORD Construye(CEntidad* raiz) {
  if (!raiz) return 0;
  g_motor->ConstruyeArbol(*raiz);
  return raiz->m_id;
}

}  // namespace

KV_EXPORT DWORD sgConstruyeArbol(WORD categoria) {
  return cad::Exportacion(DWORD(0), [&](DWORD& result) {
    if (!g_motor) return;
    CWaitCursor espera;
    result = Construye(g_motor->PreparaArbol(categoria));
  });
}

KV_EXPORT DWORD sgConstruyeArbolEx(DWORD id) {
  return cad::Exportacion(DWORD(0), [&](DWORD& result) {
    if (!g_motor) return;
    CWaitCursor espera;
    // Called for its preparation alone: the root it answers is dropped, because here the host
    // names the root. It runs before the id is checked, so it takes place even when the answer is
    // 0.
    g_motor->PreparaArbol(0);
    CEntidad* raiz = g_motor->BuscaEntidad(id);
    // Only an entity on a layer with kCFlagCalculo can be the root.
    if (raiz && raiz->m_capa && (raiz->m_capa->m_flags & kCFlagCalculo)) result = Construye(raiz);
  });
}

KV_EXPORT_CPP int sgDameNumeroHijos(DWORD id) {
  return ConEntidad<int>(id, [](CEntidad& e) { return int(e.m_hijos.GetCount()); });
}

KV_EXPORT_CPP int sgDameListaHijos(DWORD id, DWORD* ids) {
  return ConEntidad<int>(id, [&](CEntidad& e) { return EscribeHijos(e, ids); });
}

KV_EXPORT int sgDameIndiceHijo(DWORD padre, DWORD hijo) {
  return ConEntidad<int>(padre, [&](CEntidad& p) {
    POSITION pos = p.m_hijos.GetHeadPosition();
    while (pos) {
      const CEntidad* h = p.m_hijos.GetNext(pos);
      if (h->m_id != hijo) continue;
      int indice = 0;
      // The answer counts from 1 so that 0 can mean "not a child": a shared connection at index 2
      // gives 3. A child for which no shared connection is found gives 1, the same as index 0.
      return p.IndiceConexionComun(*h, &indice) ? indice + 1 : 1;
    }
    return 0;
  });
}

KV_EXPORT int sgDameNumeroPuntosConexion(DWORD id) {
  return ConEntidad<int>(id, [](CEntidad& e) { return e.DameNumeroPuntosConexion(); });
}

KV_EXPORT int sgDamePuntoConexion3D(DWORD id, int indice, double* punto) {
  // Cleared before the lookup, so a failed call leaves the origin and not old values. The array
  // must hold three doubles even when the id is unknown.
  punto[0] = punto[1] = punto[2] = 0;
  return ConEntidad<int>(id, [&](CEntidad& e) {
    double p[4] = {0, 0, 0, 1};
    if (indice < 0 || indice >= e.DameNumeroPuntosConexion() || !e.DamePuntoConexion(p, indice)) return 0;
    punto[0] = p[0], punto[1] = p[1], punto[2] = p[2];
    return 1;
  });
}

KV_EXPORT int sgTrabajarConEntidad(DWORD id) {
  // The body has no work of its own; the lookup made by ConEntidad is the purpose of the call.
  return ConEntidad<int>(id, [](CEntidad&) { return 1; });
}

KV_EXPORT int sgTrabajarConEntidadEx(DWORD id, DWORD capa) {
  return cad::Exportacion(0, [&](int& result) {
    if (!g_motor) return;
    // An entity that is already the working one is accepted without a search and without looking
    // at the layer. Otherwise the layer has to exist before the entity is looked up.
    if (g_motor->m_entidadTrabajo && g_motor->m_idTrabajo == id) result = 1;
    else if (g_motor->BuscarCapa(capa)) result = g_motor->BuscaEntidadTrabajo(id) ? 1 : 0;
  });
}

KV_EXPORT_CPP int sgDameNumeroHijos() {
  return ConEntidadTrabajo([](CEntidad& e) { return int(e.m_hijos.GetCount()); });
}

KV_EXPORT_CPP int sgDameListaHijos(DWORD* ids) {
  return ConEntidadTrabajo([&](CEntidad& e) { return EscribeHijos(e, ids); });
}

KV_EXPORT_CPP int sgDameTipo(unsigned* tipo) {
  return ConEntidadTrabajo([&](CEntidad& e) { return cad::ConsultaTipo(&e, tipo); });
}

KV_EXPORT_CPP int sgDameCategoria(WORD* categoria) {
  return ConEntidadTrabajo([&](CEntidad& e) {
    *categoria = e.DameCategoria();
    return 1;
  });
}

KV_EXPORT_CPP int sgDameLongitud(double* longitud) {
  return ConEntidadTrabajo([&](CEntidad& e) {
    *longitud = e.DameLongitud();
    return 1;
  });
}

KV_EXPORT_CPP int sgDamePunto(int indice, double* x, double* y) {
  // Declared outside the lambda because EscribePunto reads it after the lambda has filled it.
  double p[4] = {0, 0, 0, 1};
  return cad::EscribePunto(ConEntidadTrabajo([&](CEntidad& e) { return e.DamePunto(indice, p) ? 1 : 0; }), p, x, y);
}

KV_EXPORT int sgBuscaNudosDeConexion() {
  return cad::Exportacion(0, [](int& result) {
    if (!g_motor) return;
    CWaitCursor espera;
    result = g_motor->BuscaNudos();
  });
}

KV_EXPORT int sgDameTotalNudos() {
  return cad::Exportacion(0, [](int& result) {
    if (g_motor) result = int(g_motor->m_nudos.size());
  });
}

KV_EXPORT int sgDameNumeroNudos() {
  return ConEntidadTrabajo([](CEntidad& e) { return int(e.m_nudos.GetCount()); });
}

// Writes node numbers in the order of the entity's connection points, not of its node list. The
// array needs room for the count from sgDameNumeroNudos.
KV_EXPORT int sgDameListaNudos(LONG* numeros) {
  return ConEntidadTrabajo([&](CEntidad& e) {
    if (!e.m_capa || !(e.m_capa->m_flags & kCFlagCalculo) || e.m_nudos.IsEmpty()) return 0;
    const int n = int(e.m_nudos.GetCount());
    int escritos = 0;
    // Stopping at n keeps the writes within that count. With nodes 7 and 9, where point 0 lies on
    // 9, point 1 on none and point 2 on 7, the result is 9, 7.
    for (int j = 0; j < e.DameNumeroPuntosConexion() && escritos < n; ++j) {
      double p[4] = {0, 0, 0, 1};
      if (!e.DamePuntoConexion(p, j)) continue;
      POSITION pos = e.m_nudos.GetHeadPosition();
      while (pos) {
        const CNudo* nudo = e.m_nudos.GetNext(pos);
        if (!nudo->Coincide(p)) continue;
        numeros[escritos++] = nudo->m_numero;
        // The first node that coincides settles the point, so a point adds at most one number.
        break;
      }
    }
    return escritos > 0 ? 1 : 0;
  });
}

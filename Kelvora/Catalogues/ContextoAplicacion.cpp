#include "Kelvora/Catalogues/ContextoAplicacion.h"

#include "OstrelaItem/OstrelaItem.h"

namespace {
CContextoAplicacion* g_aplicacion = nullptr;
}

CContextoAplicacion* DameAplicacion() { return g_aplicacion; }
void AsignaAplicacion(CContextoAplicacion* aplicacion) { g_aplicacion = aplicacion; }
CString DameIdiomaPrograma() { return g_aplicacion ? g_aplicacion->m_strIdioma : CString("ESN"); }

CContextoAplicacion::~CContextoAplicacion() {
  ucLimpiarBase(m_lstConfBajantes);
  ucLimpiarBase(m_lstBasesPreciosUser);
}

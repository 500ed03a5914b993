// The schema's pages of the entity sheet: offered for one schema alone, applied to every schema of
// the selection, which is then numbered and laid out again.
#include "OstrelaCAD/Schemas/DlgTabEsquemaDatos.h"
#include "OstrelaCAD/Schemas/DlgTabEsquemaOpciones.h"
#include "OstrelaCAD/Schemas/Esquema.h"
#include "OstrelaCAD/Tools/EntityDialogPaginas.h"
#include "OstrelaCAD/res/DialogsEsquema.h"

using namespace cad;

int CEsquema::PaginaPropiedades(const std::vector<CEntidad*>& lista, PaginasHoja& paginas, int aplicar,
                                CDatosGraficos& /*motor*/) {
  const std::vector<CEsquema*> esquemas = ListaDe<CEsquema>(lista);
  if (esquemas.empty()) return 0;
  if (!aplicar) {
    if (lista.size() != 1) return 1;
    auto datos = std::make_unique<CDlgTabEsquemaDatos>();
    datos->m_esquema.CopiarItems(*esquemas.front());
    paginas.Anade(IDD_TAB_ESQUEMA_DATOS, std::move(datos));
    auto opciones = std::make_unique<CDlgTabEsquemaOpciones>();
    opciones->m_opciones = esquemas.front()->DameOpciones();
    paginas.Anade(IDD_TAB_ESQUEMA_OPCIONES, std::move(opciones));
    return 1;
  }
  const auto* datos = paginas.Busca<CDlgTabEsquemaDatos>(IDD_TAB_ESQUEMA_DATOS);
  const auto* opciones = paginas.Busca<CDlgTabEsquemaOpciones>(IDD_TAB_ESQUEMA_OPCIONES);
  for (CEsquema* esquema : esquemas) {
    if (datos) esquema->CopiarItems(datos->m_esquema);
    if (opciones) esquema->AsignarOpciones(opciones->m_opciones);
    esquema->Numerar();
    esquema->Regenerar();
  }
  return 1;
}

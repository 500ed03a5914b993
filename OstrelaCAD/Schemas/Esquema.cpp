// The schema's items: adding, finding, numbering, groups and level extents; its format and copies.
#include "OstrelaCAD/Schemas/Esquema.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/MessageBox.h"

IMPLEMENT_SERIAL(CEsquema, CEntidad, 0)

namespace {

// Paper heights of the small, medium and large texts at the default scale: scale × mm × 0.001.
constexpr double kEscalaPorDefecto = 50;
// At scale 50 these give 0.125, 0.15 and 0.225, so DameSeparacion starts at 0.45.
constexpr double kMilimetrosTexto[3] = {2.5, 3, 4.5};
constexpr double kMetrosPorMilimetro = 0.001;
constexpr double kTolerancia = 1e-6;

// Names over 31 characters are cut. Clearing the field first leaves the last byte zero, which
// strncpy alone would not ensure for a long name.
void CopiaFuente(char (&campo)[32], const CString& fuente) {
  std::memset(campo, 0, sizeof campo);
  std::strncpy(campo, fuente.GetString(), sizeof campo - 1);
}

}  // namespace

CEsquema::CEsquema() : CEntidad(nullptr, 0) {
  // Set before Inicializar, which copies the line colour from here into the three text colours.
  m_props = {kPorCapa, kPorCapa, kPorCapa, kPorCapa};
  Inicializar();
}

CEsquema::CEsquema(Herramienta) : CEntidad(nullptr, 0) { Inicializar(); }

CEsquema::~CEsquema() { BorrarItems(); }

void CEsquema::Inicializar() {
  m_siguienteId = kPrimerIdEsquema;
  m_idRaiz = 0;
  m_numeroNiveles = 0;
  // AnadirItem takes the id from m_siguienteId and, with no parent, makes the item the root, so
  // the counter must be reset before this call.
  AnadirItem(std::make_unique<CEsquemaItem>("Inicio", kItemNudo), nullptr);
  m_opciones = kOpcionesEsquemaNuevo;
  m_formato = {};
  const CDatosGraficos* motor = Motor();
  // Without an engine the font names stay empty, as the format was cleared just above.
  if (motor) {
    const CString fuente = motor->DameNombreFuenteActual();
    CopiaFuente(m_formato.fuentePequena, fuente);
    CopiaFuente(m_formato.fuenteMediana, fuente);
    CopiaFuente(m_formato.fuenteGrande, fuente);
  }
  m_formato.escala = kEscalaPorDefecto;
  double* alturas[] = {&m_formato.alturaPequena, &m_formato.alturaMediana, &m_formato.alturaGrande};
  for (int i = 0; i < 3; ++i) *alturas[i] = kEscalaPorDefecto * kMilimetrosTexto[i] * kMetrosPorMilimetro;
  m_formato.colorPequeno = m_formato.colorMediano = m_formato.colorGrande = m_props.colorLinea;
  m_flags |= kEFlagEsquemaAmplio;
  ActualizarExtension();
}

void CEsquema::AsignarFuente(const CEntidad& texto) {
  const auto* t = dynamic_cast<const CTexto*>(&texto);
  if (!t) return;
  const CString fuente(t->m_fuente.lfFaceName);
  CopiaFuente(m_formato.fuentePequena, fuente);
  CopiaFuente(m_formato.fuenteMediana, fuente);
  CopiaFuente(m_formato.fuenteGrande, fuente);
}

// Call it on a schema that has a root: with none, Raiz() gives null and AnadirItem would make the
// junction itself the root.
void CEsquema::CrearEjemplo() {
  CEsquemaItem* enlace = AnadirItem(std::make_unique<CEsquemaItem>("Enlace", kItemUnion), Raiz());
  for (const char* nombre : {"Ítem1", "Ítem2", "Ítem3"}) AnadirItem(std::make_unique<CEsquemaItem>(nombre, kItemNudo), enlace);
  Numerar();
}

// m_siguienteId is not reset, so items added later still get new ids until Inicializar or
// CopiarItems sets the counter.
void CEsquema::BorrarItems() {
  m_idRaiz = 0;
  m_items.clear();
  m_grupos.clear();
  BorrarGraficos();
}

// m_graficosTodos holds plain pointers to entities owned elsewhere, so it has to be emptied
// whenever the owners drop them.
void CEsquema::BorrarGraficos() {
  m_graficosEsquema.clear();
  for (const auto& item : m_items) item->BorrarGraficos();
  m_graficosTodos.clear();
}

void CEsquema::CopiarItems(const CEsquema& otra) {
  // Copying from itself would first delete the very items to be copied.
  if (&otra == this) return;
  BorrarItems();
  for (const auto& item : otra.m_items) m_items.push_back(std::make_unique<CEsquemaItem>(*item));
  for (const auto& entidad : otra.m_graficosEsquema) m_graficosEsquema.emplace_back(entidad->Duplicar());
  // The joint list is rebuilt from the new copies, the schema's own entities first and then each
  // item's; the other schema's pointers would dangle once it is freed.
  for (const auto& entidad : m_graficosEsquema) m_graficosTodos.push_back(entidad.get());
  for (const auto& item : m_items) item->AnadirGraficos(m_graficosTodos);
  m_idRaiz = otra.m_idRaiz;
  // Items keep their ids, so parent and child links hold as they are. The counter must come along
  // too, or the next item added could repeat an id.
  m_siguienteId = otra.m_siguienteId;
  m_numeroNiveles = otra.m_numeroNiveles;
  m_grupos = otra.m_grupos;
}

void CEsquema::CopiarFormato(const CEsquema& otra) {
  m_formato = otra.m_formato;
  m_opciones = otra.m_opciones;
  m_matriz = otra.m_matriz;
}

CEntidad& CEsquema::Copiar(const CEntidad& source) {
  if (&source == this) return *this;
  CEntidad::Copiar(source);
  if (const auto* otra = dynamic_cast<const CEsquema*>(&source)) {
    CopiarItems(*otra);
    CopiarFormato(*otra);
  }
  return *this;
}

int CEsquema::CopiarTodo(const CEntidad& source) {
  if (&source == this) return 1;
  // When the base copy fails, the items and format stay untouched.
  if (!CEntidad::CopiarTodo(source)) return 0;
  if (const auto* otra = dynamic_cast<const CEsquema*>(&source)) {
    CopiarItems(*otra);
    CopiarFormato(*otra);
  }
  return 1;
}

void CEsquema::AsignarCapa(CCapa* capa) {
  CEntidad::AsignarCapa(capa);
  AsignarCapaGraficos(capa);
}

int CEsquema::CambiarCapa(CDatosGraficos& motor, CCapa* destino, int comprobarBloqueos) {
  // The generated entities follow only if the base class accepts the change, so they stay on the
  // same layer as the schema.
  if (!CEntidad::CambiarCapa(motor, destino, comprobarBloqueos)) return 0;
  AsignarCapaGraficos(destino);
  return 1;
}

void CEsquema::AsignarCapaGraficos(CCapa* capa) {
  for (CEntidad* entidad : m_graficosTodos) entidad->AsignarCapa(capa);
}

void CEsquema::AdoptarItems(std::vector<std::unique_ptr<CEsquemaItem>> items) {
  // The graphics go first, while the old items still exist. The root id, the next id and the
  // groups are not changed here, so the caller has to make them agree with the new items.
  BorrarGraficos();
  m_items = std::move(items);
}

bool CEsquema::ConfirmarReiniciar() const {
  return AfxMessageBox(cad::IDS_REINICIAR_ESQUEMA, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Only ownership moves: the parent's child list still names the id, and the caller now decides how
// long the item lives.
std::unique_ptr<CEsquemaItem> CEsquema::QuitarItem(const CEsquemaItem* item) {
  const auto it = std::find_if(m_items.begin(), m_items.end(), [item](const auto& p) { return p.get() == item; });
  if (it == m_items.end()) return nullptr;
  std::unique_ptr<CEsquemaItem> quitado = std::move(*it);
  m_items.erase(it);
  return quitado;
}

void CEsquema::AsignarFormato(const tagLOGFORMDIBU* formato) {
  if (formato) m_formato = *formato;
}

// The parent is found by pointer and linked by id. The returned pointer stays good when m_items
// grows, because the vector moves the unique_ptrs and not the items.
CEsquemaItem* CEsquema::AnadirItem(std::unique_ptr<CEsquemaItem> item, CEsquemaItem* padre) {
  item->AsignarId(m_siguienteId++);
  if (padre) {
    item->AsignarPadre(padre->DameId());
    padre->AnadirHijo(item->DameId());
  } else {
    m_idRaiz = item->DameId();
  }
  m_items.push_back(std::move(item));
  return m_items.back().get();
}

CEsquemaItem* CEsquema::BuscarPorNivel(int nivel, int indice) const {
  for (const auto& item : m_items)
    if (item->DameNivel() == nivel && item->DameIndice() == indice) return item.get();
  return nullptr;
}

CEsquemaItem* CEsquema::BuscarItem(DWORD id) const {
  for (const auto& item : m_items)
    if (item->DameId() == id) return item.get();
  return nullptr;
}

CEsquemaItem* CEsquema::DameItem(int indice) const {
  return indice >= 0 && std::size_t(indice) < m_items.size() ? m_items[std::size_t(indice)].get() : nullptr;
}

// Gives null for the root, for a first child and for an item its parent does not list.
CEsquemaItem* CEsquema::HermanoAnterior(const CEsquemaItem& item) const {
  const CEsquemaItem* padre = item.DamePadre() ? BuscarItem(item.DamePadre()) : nullptr;
  if (!padre) return nullptr;
  const auto& hijos = padre->m_hijos;
  const auto it = std::find(hijos.begin(), hijos.end(), item.DameId());
  return it == hijos.end() || it == hijos.begin() ? nullptr : BuscarItem(*(it - 1));
}

CEsquemaItem* CEsquema::HermanoSiguiente(const CEsquemaItem& item) const {
  const CEsquemaItem* padre = item.DamePadre() ? BuscarItem(item.DamePadre()) : nullptr;
  if (!padre) return nullptr;
  const auto& hijos = padre->m_hijos;
  const auto it = std::find(hijos.begin(), hijos.end(), item.DameId());
  return it == hijos.end() || it + 1 == hijos.end() ? nullptr : BuscarItem(*(it + 1));
}

void CEsquema::ListaSubarbol(CEsquemaItem& item, std::vector<CEsquemaItem*>& lista) const {
  std::vector<CEsquemaItem*> pendientes{&item};
  while (!pendientes.empty()) {
    CEsquemaItem* actual = pendientes.back();
    pendientes.pop_back();
    lista.push_back(actual);
    // Children are pushed last to first so that the first is popped next: for children 102, 103,
    // 104 the stack gets 104, 103, 102 and the list reads 102, 103, 104. Ids with no item are
    // skipped.
    for (auto it = actual->m_hijos.rbegin(); it != actual->m_hijos.rend(); ++it)
      if (CEsquemaItem* hijo = BuscarItem(*it)) pendientes.push_back(hijo);
  }
}

void CEsquema::ItemsDeNivel(CEsquemaItem& item, int nivel, std::vector<CEsquemaItem*>& lista) const {
  std::vector<CEsquemaItem*> subarbol;
  ListaSubarbol(item, subarbol);
  for (CEsquemaItem* i : subarbol)
    if (i->DameNivel() == nivel) lista.push_back(i);
}

// Appends to the list and reports whether this call added something, whatever the list held
// before.
bool CEsquema::ItemsEnNivel(int nivel, std::vector<CEsquemaItem*>& lista) const {
  const std::size_t antes = lista.size();
  for (const auto& item : m_items)
    if (item->DameNivel() == nivel) lista.push_back(item.get());
  return lista.size() > antes;
}

bool CEsquema::Numerar() {
  CEsquemaItem* raiz = Raiz();
  if (!raiz) return false;
  m_numeroNiveles = 0;
  std::vector<CEsquemaItem*> subarbol;
  ListaSubarbol(*raiz, subarbol);
  if (!AlinearFinales()) {
    // Pre-order puts every parent before its children.
    for (CEsquemaItem* item : subarbol) {
      const CEsquemaItem* padre = item == raiz ? nullptr : BuscarItem(item->DamePadre());
      item->AsignarNivel(padre ? padre->DameNivel() + 1 : 0);
      m_numeroNiveles = std::max(m_numeroNiveles, item->DameNivel() + 1);
    }
  } else {
    // Heights first (the longest way down to a leaf), then levels counted from the deepest.
    for (const auto& item : m_items) item->AsignarNivel(0);
    // Each leaf climbs to the root, raising every ancestor to the longest climb seen. If the root
    // has a leaf A and a junction B with one leaf C, the heights are A 0, C 0, B 1 and root 2.
    for (const auto& hoja : m_items) {
      if (hoja->DameNumeroHijos()) continue;
      int pasos = 0;
      // The bound on steps ends the climb even if the parent links formed a loop.
      for (CEsquemaItem* item = hoja.get(); item && pasos <= int(m_items.size()); ++pasos) {
        item->AsignarNivel(std::max(item->DameNivel(), pasos));
        item = item == raiz ? nullptr : BuscarItem(item->DamePadre());
      }
    }
    const int altura = raiz->DameNivel();
    // Turning heights round puts all leaves on the last level: with a root height of 2, A and C
    // get level 2, B gets 1 and the root 0.
    for (const auto& item : m_items) item->AsignarNivel(altura - item->DameNivel());
    m_numeroNiveles = altura + 1;
  }
  // Indexes restart at 0 on each level and follow pre-order, so neighbours in the tree get
  // consecutive numbers; BuscarPorNivel searches by this pair.
  for (int nivel = m_numeroNiveles - 1; nivel >= 0; --nivel) {
    int indice = 0;
    for (CEsquemaItem* item : subarbol)
      if (item->DameNivel() == nivel) item->AsignarIndice(indice++);
  }
  return true;
}

CString CEsquema::DameListadoItem(DWORD id) const {
  const CEsquemaItem* item = BuscarItem(id);
  return item ? item->DameListado() : CString();
}

// Names are only appended, so an index already given stays valid until the list is cleared or
// replaced.
int CEsquema::IndiceGrupo(const CString& nombre) {
  if (nombre.IsEmpty()) return -1;
  const auto it = std::find(m_grupos.begin(), m_grupos.end(), nombre);
  if (it != m_grupos.end()) return int(it - m_grupos.begin());
  m_grupos.push_back(nombre);
  return int(m_grupos.size()) - 1;
}

bool CEsquema::ItemsDeGrupo(int grupo, std::vector<CEsquemaItem*>& lista) const {
  const std::size_t antes = lista.size();
  for (const auto& item : m_items)
    if (item->DameGrupo() == grupo) lista.push_back(item.get());
  return lista.size() > antes;
}

bool CEsquema::NombreGrupo(int grupo, CString& nombre) const {
  if (grupo < 0 || std::size_t(grupo) >= m_grupos.size()) return false;
  nombre = m_grupos[std::size_t(grupo)];
  return true;
}

// Joins the boxes already stored in the items, whereas ExtensionHijos has each direct child
// compute its box and leaves out those that give none.
bool CEsquema::ExtensionItems(const std::vector<CEsquemaItem*>& lista, CajaEsquema& caja) {
  if (lista.empty()) return false;
  caja = {};
  for (const CEsquemaItem* item : lista) caja.Une(item->DameCaja());
  return true;
}

bool CEsquema::ExtensionHijos(const CEsquemaItem& item, CajaEsquema& caja) const {
  bool alguna = false;
  caja = {};
  for (DWORD id : item.m_hijos) {
    const CEsquemaItem* hijo = BuscarItem(id);
    CajaEsquema suya;
    if (hijo && hijo->CalcularCaja(suya)) {
      caja.Une(suya);
      alguna = true;
    }
  }
  return alguna;
}

void CEsquema::AsignarAnchoNivel(int nivel, double valor) {
  const auto it = m_anchosNivel.find(nivel);
  // Keeps the widest value seen: after 2.0, a value of 2.0000005 is within the tolerance and
  // ignored, while 2.1 replaces it. A level's first value is stored as it is.
  if (it != m_anchosNivel.end() && it->second >= valor - kTolerancia) return;
  m_anchosNivel[nivel] = valor;
}

double CEsquema::DameAnchoNivel(int nivel) const {
  const auto it = m_anchosNivel.find(nivel);
  return it == m_anchosNivel.end() ? 0 : it->second;
}

// Adds width and separation for each recorded level before this one; a level with no record adds
// neither. With widths 1 and 2 and a separation of 0.45, level 2 starts at 1.45 + 2.45 = 3.9.
double CEsquema::DamePosicionNivel(int nivel) const {
  double posicion = 0;
  for (const auto& [k, ancho] : m_anchosNivel)
    if (k >= 0 && k < nivel) posicion += ancho + DameSeparacion();
  return posicion;
}

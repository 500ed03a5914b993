/*
 * Keeps a hatch's boundary, its pattern settings and the region entities derived from them.
 * Contorno yields the boundary, looked up in the engine by id or taken from owned copies;
 * Contornos reduces it to closed outlines; Regenerar turns those into regions and swaps them for
 * the old ones. The setters for scale, angle and pattern change only their field, so the regions
 * show the new value once Regenerar has run. Regions are not stored, so a hatch just read has none
 * until then.
 */
#include "OstrelaCAD/Entities/Q4Hatch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/NumberText.h"
#include "OstrelaCAD/Entities/ArchivoObjetos.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/PatronesSombreado.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Archive.h"
#include "Platform/Ui/App.h"

IMPLEMENT_SERIAL(CQ4Hatch, CEntidad, 0)

namespace {
constexpr int kMarcaRegistro = 1;        // written before the hatch's own fields, skipped on reading

// Images of the information rows.
constexpr int kImagenEstilo = 44, kImagenAsociativo = 47, kImagenAngulo = 50, kImagenEscala = 53;

// An object whose Duplicar returns null is left out, so the result can be shorter than the source.
template <class T>
std::vector<std::unique_ptr<T>> Duplicados(const std::vector<std::unique_ptr<T>>& origen) {
  std::vector<std::unique_ptr<T>> copias;
  for (const auto& objeto : origen)
    if (auto* copia = objeto->Duplicar()) copias.emplace_back(static_cast<T*>(copia));
  return copias;
}

}  // namespace

CString PatronSombreado(int patron, int campo) {
  kv::ModuleScope modulo(cad::CadModule());  // the engine's own table, whoever asks
  CString entrada, parte;
  // Valid indices run from 0 to 51; kPatronMixto (-1) gives an empty string here and never reaches
  // the string table.
  if (patron < 0 || patron >= kNumeroPatrones) return parte;
  if (!entrada.LoadString(cad::IDS_PRIMER_ESTILO_RELLENO + patron)) return parte;
  int inicio = 0;
  // Tokens are taken from the start up to the wanted one: campo 2 takes three passes and returns
  // the third. A negative inicio means the entry ran out of fields first.
  for (int i = 0; i <= campo; ++i) {
    parte = entrada.Tokenize(";", inicio);
    if (inicio < 0) return CString();
  }
  return parte;
}

// ---- construction and storage -------------------------------------------------------------------

CQ4Hatch::CQ4Hatch(CDatosGraficos* motor, const std::vector<DWORD>& contornos, const CQ4Hatch& prototipo)
    : m_contornos(contornos),
      m_asociativo(1),
      m_modo(prototipo.m_modo),
      m_escala(prototipo.m_escala),
      m_anguloPatron(prototipo.m_anguloPatron),
      m_patron(prototipo.m_patron) {
  // The engine must be set before Regenerar: without it Contorno finds nothing for an associative
  // hatch and no region is built.
  m_motor = motor;
  Regenerar();
}

void CQ4Hatch::AsignaEscala(double escala) {
  // NaN fails the first test and infinity the second.
  if (escala > 0 && std::isfinite(escala)) m_escala = escala;
}

// Resets the settings only; the boundary lists, points and regions stay as they are.
void CQ4Hatch::Inicializar() {
  m_escala = 1.0;
  m_patron = kPatronSolido;
  m_asociativo = 0;
  m_anguloPatron = 0;
  m_modo = 0;
  m_nombrePatron.Empty();
}

void CQ4Hatch::Serialize(CArchive& ar) {
  CEntidad::Serialize(ar);
  if (ar.IsStoring()) {
    // Order and field types here are the stored format and must match the read below. The
    // associative flag comes before the boundary because it decides which form follows: ids if
    // set, entity copies if not.
    ar << kMarcaRegistro << m_asociativo << m_escala << m_anguloPatron << m_patron << m_nombrePatron << m_modo;
    cad::EscribeObjetos(ar, m_puntos);
    if (m_asociativo) {
      CDWordArray ids;
      for (DWORD id : m_contornos) ids.Add(id);
      ids.Serialize(ar);
    } else {
      cad::EscribeObjetos(ar, m_copiasContorno);
    }
    return;
  }
  int marca = 0;
  ar >> marca >> m_asociativo >> m_escala >> m_anguloPatron >> m_patron >> m_nombrePatron >> m_modo;
  m_puntos = cad::LeeObjetos<CVector>(ar);
  // Both lists are emptied since only one is filled below, and the object may already hold a
  // boundary.
  m_contornos.clear();
  m_copiasContorno.clear();
  if (m_asociativo) {
    CDWordArray ids;
    ids.Serialize(ar);
    m_contornos.assign(ids.begin(), ids.end());
  } else {
    m_copiasContorno = cad::LeeObjetos<CEntidad>(ar);
  }
  m_regiones.clear();  // rebuilt once the drawing is bound to its engine
}

CEntidad& CQ4Hatch::Copiar(const CEntidad& source) {
  // Without this test a self copy would clear m_puntos before reading from it.
  if (&source == this) return *this;
  CEntidad::Copiar(source);
  const auto* otro = dynamic_cast<const CQ4Hatch*>(&source);
  // A source of another kind passes on only what the base class copies.
  if (!otro) return *this;
  m_asociativo = otro->m_asociativo;
  m_escala = otro->m_escala;
  m_anguloPatron = otro->m_anguloPatron;
  m_patron = otro->m_patron;
  m_nombrePatron = otro->m_nombrePatron;
  m_modo = otro->m_modo;
  // Ids are copied as they are, so the copy of an associative hatch follows the same boundary
  // entities as the source.
  m_contornos = otro->m_contornos;
  m_puntos.clear();
  for (const auto& p : otro->m_puntos) m_puntos.push_back(std::make_unique<CVector>(*p));
  m_regiones = Duplicados(otro->m_regiones);
  m_copiasContorno = Duplicados(otro->m_copiasContorno);
  return *this;
}

int CQ4Hatch::CopiarTodo(const CEntidad& source) {
  if (&source == this) return 1;
  if (!CEntidad::CopiarTodo(source)) return 0;
  Copiar(source);
  m_flags = source.m_flags;  // the whole copy keeps the connection flag that Copiar drops
  return 1;
}

void CQ4Hatch::AsignarMotor(CDatosGraficos* motor) {
  CEntidad::AsignarMotor(motor);
  for (const auto& region : m_regiones) region->AsignarMotor(motor);
}

void CQ4Hatch::AsignarCapa(CCapa* capa) {
  CEntidad::AsignarCapa(capa);
  for (const auto& region : m_regiones) region->AsignarCapa(capa);
}

void CQ4Hatch::AsignaPropiedadesDibujo(const tagLOGDRAWPROP& props) {
  CEntidad::AsignaPropiedadesDibujo(props);
  for (const auto& region : m_regiones) region->AsignaPropiedadesDibujo(PropiedadesRegion(props));
}

// ---- boundary -----------------------------------------------------------------------------------

bool CQ4Hatch::TieneContorno(DWORD id) const {
  return m_asociativo && std::find(m_contornos.begin(), m_contornos.end(), id) != m_contornos.end();
}

// Null entries in the list are passed over.
bool CQ4Hatch::ContornoEnLista(const std::vector<CEntidad*>& lista) const {
  return std::any_of(lista.begin(), lista.end(), [&](const CEntidad* e) { return e && TieneContorno(e->m_id); });
}

// The pointers are borrowed from the engine or from m_copiasContorno, so they must not be deleted
// or kept once either changes.
std::vector<const CEntidad*> CQ4Hatch::Contorno() const {
  std::vector<const CEntidad*> contorno;
  if (m_asociativo) {
    if (!m_motor) return contorno;
    for (DWORD id : m_contornos)
      if (const CEntidad* e = m_motor->BuscaEntidad(id)) contorno.push_back(e);
    return contorno;
  }
  for (const auto& copia : m_copiasContorno) contorno.push_back(copia.get());
  return contorno;
}

int CQ4Hatch::Desasociar() {
  if (!m_asociativo) return 1;
  // Contorno is evaluated once, while the hatch still counts as associative. Clearing the flag
  // before this loop would make it return the copy list instead of the engine's entities.
  for (const CEntidad* e : Contorno()) {
    CEntidad* copia = e->Duplicar();
    if (!copia) continue;
    copia->m_id = 0;  // the hatch's own, never filed in the engine
    m_copiasContorno.emplace_back(copia);
  }
  m_asociativo = 0;
  m_contornos.clear();
  return 1;
}

// The closed outlines of the boundary: closed polylines and circles bound, open figures do not.
std::vector<cad::Contorno2D> CQ4Hatch::Contornos() const {
  std::vector<cad::Contorno2D> contornos;
  // The cast to CLinea is unchecked, so only polylines may be passed in. Points are reduced to x
  // and y.
  auto anade = [&](const CEntidad& polilinea) {
    cad::Contorno2D puntos;
    for (const CLinea::Vertice& v : static_cast<const CLinea&>(polilinea).Vertices()) puntos.emplace_back(v.x, v.y);
    contornos.push_back(std::move(puntos));
  };
  for (const CEntidad* e : Contorno()) {
    if (e->EsPolilineaCerrada()) {
      anade(*e);
    } else if (e->EsCirculo()) {
      // The exploded parts live only within this branch; anade copies their points out before they
      // go.
      ListaEntidades partes;  // a circle explodes into one closed polyline
      e->Descomponer(partes);
      for (const auto& parte : partes) anade(*parte);
    }
  }
  return contornos;
}

// The solid pattern fills its outlines, an outline within another making a hole; any other draws
// its line families inside them.
int CQ4Hatch::Regenerar() {
  CWaitCursor espera;
  const std::vector<cad::Contorno2D> contornos = Contornos();
  std::vector<std::unique_ptr<CEntidad>> regiones;
  if (m_patron == kPatronSolido) {
    for (const cad::Contorno2D& anillo : cad::AnillosConHuecos(contornos)) {
      // Coordinates are laid flat while the count is in points: a ring (0,0), (10,0), (10,5),
      // (0,5) becomes eight doubles with a count of 4.
      std::vector<double> xy;
      for (const auto& [x, y] : anillo) xy.insert(xy.end(), {x, y});
      regiones.push_back(std::make_unique<CLinea>(CLinea::Puntos2D{xy.data(), int(anillo.size())}, kEFlagCerrada));
    }
  } else {
    const CString nombre = PatronSombreado(m_patron, 1);
    // The hatch's angle is added to the pattern's own: 30 on a pattern listed with 45 draws at 75.
    // An empty table field counts as 0.
    const double angulo = m_anguloPatron + std::atof(PatronSombreado(m_patron, 2));
    // The absolute value is taken because m_escala can be set without passing through
    // AsignaEscala, for instance when read from an archive.
    for (const cad::Segmento2D& s : cad::SegmentosPatron(cad::FamiliasPatron(nombre), contornos, std::fabs(m_escala), angulo))
      regiones.push_back(std::make_unique<CLinea>(s.x0, s.y0, s.x1, s.y1));
  }
  for (auto& region : regiones) {
    region->m_id = 0;  // owned by the hatch, never filed in the engine
    region->m_flags &= ~kEFlagConectada;
    region->m_motor = m_motor;
    region->m_capa = m_capa;
    region->m_props = PropiedadesRegion(m_props);
  }
  // The old regions are replaced only when the new list is complete. The extension is updated
  // after that, since it is worked out from the regions.
  m_regiones = std::move(regiones);
  ActualizarExtension();
  return 1;
}

// ---- information --------------------------------------------------------------------------------

int CQ4Hatch::InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const {
  // Each label string is itself a format taking one text, so numbers are turned into text before
  // they get here.
  auto fila = [&](UINT id, const CString& valor, int imagen) {
    CString formato, texto;
    formato.LoadString(id);
    texto.Format(formato, valor.GetString());
    arbol.InsertItem(texto, imagen, imagen, padre);
  };
  CString asociativo;
  asociativo.LoadString(m_asociativo ? cad::IDS_SI : cad::IDS_NO);
  fila(cad::IDS_ESTILO, PatronSombreado(m_patron, 1), kImagenEstilo);
  fila(cad::IDS_ASOCIATIVO, asociativo, kImagenAsociativo);
  fila(cad::IDS_ANGULO, cad::TextoNumero(m_anguloPatron, 2, 3), kImagenAngulo);
  fila(cad::IDS_ESCALA_VALOR, cad::TextoNumero(m_escala, 4, 3), kImagenEscala);
  return 1;
}

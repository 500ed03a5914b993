// The block-definition table: every symbol drawn as a cell of ordinary entities (an insertion,
// its name and category as labels, numbered leaders at its connection points, a marked frame),
// and cells turned back into symbols; entities replaced by an insertion of a symbol of them.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <unordered_set>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Fuentes.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Etiqueta.h"
#include "OstrelaCAD/Entities/Extensiones.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Puntero.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Markers kept in the entities' hyperlink text.
constexpr const char* kMarcaCelda = "#BLOCKDEF";
constexpr const char* kMarcaUsuario = "#SBL";
constexpr const char* kMarcaNombre = "#REFERENCE";
constexpr const char* kMarcaCategoria = "#CATEGORY";

// The values index kCapas and the array of created layers, so the order here and in kCapas must
// agree; kCapasTabla is the count.
enum CapaTabla { kCapaCategorias, kCapaTextos, kCapaMarcos, kCapaEntidades, kCapaPuntos, kCapasTabla };
struct DefinicionCapa {
  const char* nombre;
  tagLOGDRAWPROP propiedades;
};
constexpr DefinicionCapa kCapas[kCapasTabla] = {
    {"BLOCKS: Categories", {5, 0, 5, 0}}, {"BLOCKS: Texts", {7, 0, 7, 0}}, {"BLOCKS: Box", {9, 1, 9, 0}},
    {"BLOCKS: Entities", {8, 0, 8, 0}},   {"BLOCKS: Points", {8, 0, 8, 0}},
};

// Sizes in parts of the text height h.
constexpr double kAlturaSinEstilo = 0.1;
// With h = 0.1 the margin is 0.05, the gap between cells 0.2 and the title height 0.3.
constexpr double kMargen = 0.5, kHueco = 2, kAlturaTitulo = 3, kRenglon = 1.5, kPuntero = 2;
constexpr double kMargenCaja = 0.1;   // of the larger side of the symbol's extents
constexpr double kMargenZoom = 0.05;  // of the created entities' width and height
constexpr double kToleranciaCelda = 1e-8;
constexpr DWORD kEFlagAlturaMayusculas = 0x2000;
constexpr short kColorPuntoBase = 1, kColorPrimeraConexion = 5;

constexpr UINT kOperacionTabla = 12;

// Extents run left, top, right, bottom with y growing upwards: {2, 9, 7, 3} is 5 wide and 6 high.
double Ancho(const double* e) { return e[2] - e[0]; }
double Alto(const double* e) { return e[1] - e[3]; }

void Mueve(CEntidad& entidad, double dx, double dy) {
  const double delta[3] = {dx, dy, 0};
  entidad.Mover(delta);
}

// A one-line text of the table, moved so that its bottom lies on the given height.
template <typename Texto>
Texto* TextoTabla(const CString& texto, double x, double fondo, double altura, const CString& fuente, bool negrita) {
  auto* nuevo = new Texto(texto, cad::PuntoMundo{x, fondo, 0, 1}, 0, altura, 0, fuente, negrita, 0, 0, 0, nullptr,
                          kEFlagAlturaMayusculas);
  // The bottom is known only once the text exists, so it is measured and the difference applied: a
  // bottom at 9.7 for a wanted 10 moves the text up 0.3. The caller receives the raw pointer and
  // must hand it on.
  Mueve(*nuevo, 0, fondo - nuevo->DameExtension()[3]);
  return nuevo;
}

// A leader's number: blanks skipped, an optional sign, the leading digits; 0 without digits.
long NumeroPuntero(const CString& texto) {
  const char* p = texto.GetString();
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  // The sign is skipped only to look for a digit; strtol then starts at p and keeps it. "-3" gives
  // -3, " 2b" gives 2 and "P1" gives 0.
  const char* digitos = p + (*p == '+' || *p == '-');
  if (!std::isdigit(static_cast<unsigned char>(*digitos))) return 0;
  return std::strtol(p, nullptr, 10);
}

// Tests the marker alone, not the shape; a caller looking for real frames must also ask for a
// closed polyline.
bool EsMarco(const CEntidad& entidad) {
  return entidad.m_hipervinculo == kMarcaCelda || entidad.m_hipervinculo == kMarcaUsuario;
}

// The whole extents must lie inside, and touching the frame counts; an entity that crosses the
// border belongs to no cell.
bool DentroDeCelda(const double* e, const double* marco) {
  return e[0] >= marco[0] - kToleranciaCelda && e[2] <= marco[2] + kToleranciaCelda &&
         e[1] <= marco[1] + kToleranciaCelda && e[3] >= marco[3] - kToleranciaCelda;
}

}  // namespace

// The table grows upwards from the origin: one row of cells per category, with its title above the
// row. Returns 0 when there are no symbols or the user declines, otherwise 1.
int CDatosGraficos::DibujarTablaBloques(double origenX, double origenY) {
  if (m_simbolos.empty()) return 0;
  CString pregunta;
  pregunta.LoadString(cad::IDS_PREGUNTA_TABLA_SIMBOLOS);
  if (!PreguntaSiNo(pregunta)) return 0;
  CWaitCursor espera;
  NotificaInicioOperacion(kOperacionTabla, 0);
  CCapa* capas[kCapasTabla];
  for (int c = 0; c < kCapasTabla; ++c) capas[c] = NuevaCapa(kCapas[c].nombre, 0, &kCapas[c].propiedades);
  // Without a current dimension style the text takes the default height and the current font, and
  // no numbered leaders are drawn, since each leader needs the style's id.
  const CEstiloAcotacion* estilo = m_estilosAcotacion.pEstiloActual;
  const double h = estilo ? estilo->dAlturaTexto : kAlturaSinEstilo;
  const CString fuente = estilo ? cad::NombreDeFuente(estilo->lfFuente) : DameNombreFuenteActual();
  const double g = kMargen * h, hueco = kHueco * h;
  std::vector<CEntidad*> creadas;
  auto anade = [&](CEntidad* entidad, CapaTabla capa) {
    AnadeEntidad(entidad, capas[capa]);
    creadas.push_back(entidad);
  };

  std::vector<CEntidad*> titulos;
  // Starts below any coordinate so that the first frame sets it, even at negative x.
  double derechaMarcos = -std::numeric_limits<double>::max();
  double y = origenY;
  for (std::size_t categoria = 0; categoria < m_categorias.size(); ++categoria) {
    const CString& nombreCategoria = m_categorias[categoria];
    double x = origenX, alturaFila = 0;
    bool alguno = false;
    for (const auto& simbolo : m_simbolos) {
      if (simbolo->m_categoria != categoria) continue;
      alguno = true;
      auto* nombre = TextoTabla<CEtiqueta>(simbolo->m_nombre, x + g, y + g, h, fuente, false);
      nombre->m_hipervinculo = kMarcaNombre;
      anade(nombre, kCapaTextos);
      // t is first the bottom of the category label and, after its height is added, the top of
      // both texts. With h = 1 and texts 1 high, the name starts at y + 0.5, the label at y + 2,
      // and t ends at y + 3.
      double t = y + g + kRenglon * Alto(nombre->DameExtension());
      auto* rotulo = TextoTabla<CEtiqueta>(nombreCategoria, x + g, t, h, fuente, false);
      rotulo->m_hipervinculo = kMarcaCategoria;
      anade(rotulo, kCapaTextos);
      t += Alto(rotulo->DameExtension());
      double textos[4];
      cad::UnionExtensiones(textos, nombre->DameExtension(), rotulo->DameExtension());

      const double* e = simbolo->m_extension;
      const double m = kMargenCaja * std::max(Ancho(e), Alto(e));
      const double anchoCaja = Ancho(e) + 2 * m, altoCaja = Alto(e) + 2 * m;
      // The cell fits the wider of drawing and texts, and the sum of their heights, plus h each
      // way. A 10 by 4 symbol with h = 1 has margin 1 and a 12 by 6 box; texts 6 wide and 2.5 high
      // give W = 13 and H = 9.5.
      const double W = std::max(anchoCaja, Ancho(textos)) + h, H = altoCaja + Alto(textos) + h;

      const double escala[2] = {1, 1};
      auto* insercion = new CBloque(simbolo.get(), nullptr, cad::PuntoMundo{0, 0, 0, 1}, 0, escala);
      anade(insercion, kCapaEntidades);
      const double* ei = insercion->DameExtension();
      // Placed at the origin first, because its centre is known only from its extents. It is then
      // centred across the cell and, in height, between the top of the texts and the top of the
      // cell.
      Mueve(*insercion, x + W / 2 - (ei[0] + ei[2]) / 2, (t + y + H) / 2 - (ei[1] + ei[3]) / 2);

      // The number written is the connection index, and CrearSimboloDeCelda reads it back to
      // restore the order of the points, taking the lowest as the base.
      for (int i = 0; estilo && i < insercion->DameNumeroPuntosConexion(); ++i) {
        double p[4];
        if (!insercion->DamePuntoConexion(p, i)) continue;
        const cad::PuntoMundo flecha{p[0], p[1], 0, 1};
        cad::PuntoMundo texto{p[0] + kPuntero * h, p[1] + kPuntero * h, 0, 1};
        CString numero;
        numero.Format("%d", i);
        if (p[0] > x && p[0] < x + W && p[1] > y && p[1] < y + H) {  // kept inside its cell
          // A trial leader is measured to see how far its text overshoots, and the real one is
          // built with the corrected position. If the cell ends at x = 13 and the trial at 14, the
          // text moves 1 to the left; above the top it drops by the overshoot plus g.
          const CPuntero prueba(flecha, texto, numero, estilo->nId);
          const double* ep = prueba.DameExtension();
          if (ep[2] > x + W) texto.x -= ep[2] - (x + W);
          if (ep[1] > y + H) texto.y -= ep[1] - (y + H) + g;
        }
        auto* puntero = new CPuntero(flecha, texto, numero, estilo->nId);
        if (i <= 1) {
          tagLOGDRAWPROP propiedades;
          puntero->DamePropiedadesDibujo(propiedades);
          propiedades.colorLinea = propiedades.colorRelleno = i == 0 ? kColorPuntoBase : kColorPrimeraConexion;
          puntero->AsignaPropiedadesDibujo(propiedades);
        }
        anade(puntero, kCapaPuntos);
      }

      auto* marco = new CLinea(CLinea::Rectangulo{x, y + H, x + W, y});
      marco->m_hipervinculo = kMarcaCelda;
      anade(marco, kCapaMarcos);
      derechaMarcos = std::max(derechaMarcos, x + W);
      x += W + hueco;
      // The tallest cell sets the height of the row, so the title above clears them all.
      alturaFila = std::max(alturaFila, H);
    }
    // A category without symbols takes no space and gets no title.
    if (!alguno) continue;
    y += alturaFila + hueco;
    auto* titulo = TextoTabla<CTexto>(nombreCategoria, origenX, y, kAlturaTitulo * h, fuente, true);
    anade(titulo, kCapaCategorias);
    titulos.push_back(titulo);
    y += Alto(titulo->DameExtension()) + hueco;
  }
  // The rules under the titles wait until all rows are drawn, because each reaches to the
  // rightmost frame of the whole table, or to the end of its title if that is further.
  for (const CEntidad* titulo : titulos) {
    const double* e = titulo->DameExtension();
    anade(new CLinea(e[0], e[3] - g, std::max(e[2], derechaMarcos), e[3] - g), kCapaCategorias);
  }

  if (!m_seleccion.empty()) VaciaSeleccion();
  EnviaMensajeVista(cad::kMsgOperationDone, kOperacionTabla, kOperacionTabla);
  if (!creadas.empty()) {
    ZoomExtension();
    double zona[4];
    CalculaExtensionGrupo(creadas, zona);
    // Only the entities created here are framed: a zone 200 by 100 gets margins of 10 and 5 on
    // each side.
    const double mx = kMargenZoom * Ancho(zona), my = kMargenZoom * Alto(zona);
    ZoomVentana(RectanguloMundo{zona[0] - mx, zona[1] + my, zona[2] + mx, zona[3] - my});
  }
  return 1;
}

// Rebuilds a symbol from the contents of one cell and returns its id, or 0 on failure. The
// entities passed in are only read here and are not removed from the drawing.
DWORD CDatosGraficos::CrearSimboloDeCelda(const std::vector<CEntidad*>& entidades, bool interactivo) {
  std::vector<std::pair<long, const CPuntero*>> punteros;  // by number; equal numbers keep their order
  // Any label not marked as a category counts as a name, and the first of each kind is used.
  // Everything that is neither leader nor label becomes geometry.
  std::vector<const CEntidad*> categorias, nombres, geometria;
  for (const CEntidad* entidad : entidades) {
    if (entidad->EsDeClase(kClasePuntero)) {
      const auto* puntero = static_cast<const CPuntero*>(entidad);
      CString texto;
      puntero->DameTexto(texto);
      const long numero = NumeroPuntero(texto);
      // upper_bound inserts after equal numbers, so leaders arriving as 2, 0, 1 end as 0, 1, 2,
      // whatever their order in the layers.
      const auto despues = std::upper_bound(punteros.begin(), punteros.end(), numero,
                                            [](long n, const auto& otro) { return n < otro.first; });
      punteros.insert(despues, {numero, puntero});
    } else if (entidad->EsDeClase(kClaseEtiqueta)) {
      (entidad->m_hipervinculo == kMarcaCategoria ? categorias : nombres).push_back(entidad);
    } else {
      geometria.push_back(entidad);
    }
  }
  // Geometry, a name and one leader for the base point are required; the category is optional.
  if (geometria.empty() || nombres.empty() || punteros.empty()) return 0;
  CString nombre, categoria;
  nombres.front()->DameTexto(nombre);
  if (!categorias.empty()) categorias.front()->DameTexto(categoria);
  // Index 0 stands both for no category label and for a name BuscarCategoria does not find.
  const WORD indice = categorias.empty() ? 0 : BuscarCategoria(categoria);
  const cad::PuntoMundo base = punteros.front().second->DamePuntoFlecha();
  std::vector<cad::PuntoMundo> puntos;
  for (std::size_t i = 1; i < punteros.size(); ++i) {
    const cad::PuntoMundo& p = punteros[i].second->DamePuntoFlecha();
    // Connection points are stored relative to the base: with the base at (5,5), an arrow at (8,9)
    // becomes (3,4).
    puntos.push_back({p.x - base.x, p.y - base.y, 0, 1});
  }
  if (BuscarSimbolo(nombre)) {
    if (interactivo) MuestraTexto(AfxFormatString1(cad::IDS_NOMBRE_EXISTE, nombre), MB_OK | MB_ICONERROR);
    return 0;
  }
  CSimbolo* simbolo = AnadeSimbolo(std::make_unique<CSimbolo>(nombre, base, indice, geometria, puntos));
  // The symbol joins the collection before its properties are shown, so a false answer has to take
  // it out again through EliminarSimbolo.
  if (interactivo && !simbolo->Propiedades(ListaSimbolos(), nullptr)) {
    EliminarSimbolo(simbolo);
    return 0;
  }
  return simbolo->m_id;
}

// With a selection, that selection is one cell and the new id is returned. Without one, every
// marked closed frame in the drawing is tried, and the result is 0 even when symbols were created;
// the count goes to the message.
DWORD CDatosGraficos::ConvertirSeleccionEnBloque() {
  if (!m_seleccion.empty()) return CrearSimboloDeCelda(m_seleccion, true);
  std::vector<const CEntidad*> marcos;
  for (const auto& capa : m_capas)
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
      const CEntidad* entidad = capa->m_entidades.GetNext(pos);
      if (entidad->EsPolilineaCerrada() && EsMarco(*entidad)) marcos.push_back(entidad);
    }
  if (marcos.empty()) {
    MuestraMensaje(cad::IDS_SIN_MARCOS_BLOCKDEF, MB_OK);
    return 0;
  }
  int creados = 0;
  for (const CEntidad* marco : marcos) {
    std::vector<CEntidad*> celda;
    for (const auto& capa : m_capas) {
      if (capa->m_flags & kCFlagOculta) continue;
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
        CEntidad* entidad = capa->m_entidades.GetNext(pos);
        // Frames are left out because a frame lies within its own extents and would otherwise
        // become part of the symbol's geometry.
        if (!EsMarco(*entidad) && DentroDeCelda(entidad->DameExtension(), marco->DameExtension()))
          celda.push_back(entidad);
      }
    }
    // Cells that lack a part or whose name is taken are passed over silently and not counted.
    if (CrearSimboloDeCelda(celda, false)) ++creados;
  }
  CString formato, texto;
  formato.LoadString(cad::IDS_SIMBOLOS_CREADOS);
  texto.Format(formato.GetString(), creados);
  MuestraTexto(texto, MB_OK | MB_ICONINFORMATION);
  return 0;
}

DWORD CDatosGraficos::ConvertirEnBloque(const std::vector<DWORD>& ids, const CString& nombre, const CString& datos,
                                        const cad::PuntoMundo& base, WORD categoria) {
  // An id given twice is one entity, taken (and deleted) once.
  std::vector<CEntidad*> entidades;
  std::unordered_set<const CEntidad*> tomadas;
  for (DWORD id : ids)
    if (CEntidad* entidad = BuscaEntidadTrabajo(id);
        entidad && entidad->PuedeFormarBloque() && tomadas.insert(entidad).second)
      entidades.push_back(entidad);
  if (entidades.empty()) return 0;
  // When the name already exists, that symbol is inserted as it is and datos and categoria go
  // unused; the entities are still replaced.
  CSimbolo* simbolo = BuscarSimbolo(nombre);
  if (!simbolo) {
    auto nuevo = std::make_unique<CSimbolo>(nombre, base, categoria,
                                            std::vector<const CEntidad*>(entidades.begin(), entidades.end()),
                                            std::vector<cad::PuntoMundo>{});
    nuevo->m_datosAdjuntos = datos;
    simbolo = AnadeSimbolo(std::move(nuevo));
  }
  // The deletions come after the symbol is built, because its constructor is given pointers to
  // these entities.
  for (CEntidad* entidad : entidades) EliminaEntidad(entidad, true);
  const double escala[2] = {1, 1};
  // The insertion uses the base given to a new symbol, with no rotation and scale 1, and goes on
  // the current layer.
  return AnadeEntidad(new CBloque(simbolo, nullptr, cad::PuntoMundo{base.x, base.y, base.z, 1}, 0, escala),
                      m_capaActual);
}

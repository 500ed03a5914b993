// The converter's writing side: the walk's layers, symbols and entities in the exchange format.
#include <algorithm>
#include <cmath>

#include "OstrelaCAD/Engine/OpenDWG.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/PartesConversor.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "Platform/Drawing/DxfWriter.h"

namespace {

using kv::drawing::CDxfWriter;
using kv::drawing::Point;

// Entity angles are in radians and AddText gets degrees: pi/2 goes out as 90.
constexpr double kGrados = 180 / 3.141592653589793;

Point A(const cad::PuntoMundo& p) { return {p.x, p.y, p.z}; }

// The colour of the format for a draw property: by layer stays, by block is the format's 0.
int Color(short color) { return color == kPorBloque ? kv::drawing::kByBlock : color; }

// A style outside 0 to 4 gives an empty name instead of reaching the pen style lookup.
std::string TipoLinea(short estilo) { return estilo >= 0 && estilo <= 4 ? CDxfWriter::LineTypeOfPenStyle(estilo) : ""; }

}  // namespace

void CConversorDXF::ExportarCapa(const CCapa& capa) {
  kv::drawing::Layer capaDXF{capa.m_nombre.GetString(), capa.m_props.colorLinea, TipoLinea(capa.m_props.estiloLinea)};
  // A hidden layer is still written, only marked as off, so its entities keep a layer to refer to.
  capaDXF.off = capa.m_flags & kCFlagOculta;
  m_dxf.AddLayer(capaDXF);
}

void CConversorDXF::ExportarSimbolo(const CSimbolo& simbolo) {
  m_dxf.BeginBlock(simbolo.m_nombre.GetString(), A(simbolo.m_base));
  // While this is set CapaDe answers "0" for every part, the layer whose entities take on the
  // layer of the insertion in this format. It must be cleared after the walk, or the drawing's own
  // entities would lose their layers too.
  m_enSimbolo = true;
  for (const auto& entidad : simbolo.m_entidades)
    if (entidad && !entidad->EsNula()) entidad->ExportarConversor(*this);
  m_enSimbolo = false;
  m_dxf.EndBlock();
}

namespace {

// An entity without a layer also goes to "0", which avoids reading the name through a null
// pointer.
std::string CapaDe(const CEntidad& origen, bool enSimbolo) {
  return enSimbolo || !origen.m_capa ? std::string("0") : std::string(origen.m_capa->m_nombre.GetString());
}

}  // namespace

void CConversorDXF::Polilinea(const CEntidad& origen, const std::vector<cad::PuntoMundo>& puntos, bool cerrada) {
  std::vector<Point> p;
  p.reserve(puntos.size());
  for (const cad::PuntoMundo& punto : puntos) p.push_back(A(punto));
  const std::string capa = CapaDe(origen, m_enSimbolo);
  const int color = Color(origen.m_props.colorLinea);
  const std::string tipo = TipoLinea(origen.m_props.estiloLinea);
  // Flat means every z is exactly 0; a level outline at z 5 does not count as flat.
  const bool plana = std::all_of(p.begin(), p.end(), [](const Point& v) { return v.z == 0; });
  // Just two open points make a plain line; a closed pair or any other count stays a polyline.
  if (p.size() == 2 && !cerrada) m_dxf.AddLine(p[0], p[1], color, capa, tipo);
  else m_dxf.AddPolyline(p, cerrada, plana, color, capa, tipo);
}

void CConversorDXF::Texto(const CEntidad& origen, const CString& texto, const cad::PuntoMundo& base, double altura,
                          double angulo) {
  m_dxf.AddText(texto.GetString(), A(base), altura, angulo * kGrados, Color(origen.m_props.colorLinea),
                          CapaDe(origen, m_enSimbolo));
}

void CConversorDXF::Insercion(const CEntidad& origen, const CSimbolo& simbolo, const cad::PuntoMundo& punto,
                              double angulo, const cad::PuntoMundo& escala) {
  // The axes are the rotated unit vectors, each stretched by its own scale. With a quarter turn
  // and scales 2 and 3, x becomes (0, 2, 0) and y becomes (-3, 0, 0). A z scale of 0 is taken as
  // 1, so the z axis never collapses to nothing.
  const double c = std::cos(angulo), s = std::sin(angulo);
  const kv::drawing::Axes ejes{{c * escala.x, s * escala.x, 0}, {-s * escala.y, c * escala.y, 0}, {0, 0, escala.z ? escala.z : 1},
                               A(punto)};
  if (m_dxf.AddInsert(simbolo.m_nombre.GetString(), ejes, CapaDe(origen, m_enSimbolo))) return;
  // A mirrored placement, or a symbol the walk defined no block for (one of a linked drawing's),
  // goes as its placed parts rather than not at all.
  ListaEntidades partes;
  origen.Descomponer(partes);
  ExportarPartes(origen, partes, *this);
}

bool CConversorDXF::Guardar(const CString& ruta) { return m_dxf.Save(ruta.GetString()); }

// The converter's reading side: the platform reads the file and places its blocks; each shape
// becomes the drawing's entity of its kind, in a layer of the file's name, colour and line style.
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OpenDWG.h"
#include "OstrelaCAD/Entities/Capa.h"

#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "Platform/Drawing/DrawingTexts.h"
#include "Platform/Drawing/DxfReader.h"
#include "Platform/Drawing/Explode.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/ProgressDlg.h"

namespace {

namespace drawing = kv::drawing;

// Progress: the file's reading to half way, the entities after it.
constexpr int kFinLectura = 50, kFinEntidades = 100;
constexpr std::size_t kEntidadesPorPaso = 2000;
constexpr double kGrados = 3.141592653589793 / 180;

// The pen style (0 to 4) of a line type's name; by layer when it names none.
short EstiloDeTipoLinea(const std::string& tipo) {
  if (tipo.empty()) return kPorCapa;
  static const std::pair<const char*, short> kEstilos[] = {
      {"DASHDOT", 3}, {"DIVIDE", 4}, {"CENTER", 3}, {"PHANTOM", 4}, {"DASH", 1}, {"HIDDEN", 1}, {"DOT", 2}, {"BORDER", 3}};
  CString nombre(tipo.c_str());
  nombre.MakeUpper();
  for (const auto& [prefijo, estilo] : kEstilos)
    if (nombre.Find(prefijo) == 0) return estilo;
  return 0;
}

tagLOGDRAWPROP Propiedades(short color, short estilo) {
  tagLOGDRAWPROP props;
  props.colorLinea = props.colorRelleno = color;
  props.estiloLinea = estilo;
  props.estiloRelleno = 0;
  return props;
}

int Justificacion(drawing::TextAlign alineacion) {
  switch (alineacion) {
    case drawing::TextAlign::Centre: return cad::kJustificacionCentro;
    case drawing::TextAlign::Right: return cad::kJustificacionDerecha;
    case drawing::TextAlign::Left: break;
  }
  return cad::kJustificacionIzquierda;
}

int JustificacionVertical(drawing::TextVertical alineacion) {
  switch (alineacion) {
    case drawing::TextVertical::Middle: return cad::kAlineacionMedia;
    case drawing::TextVertical::Bottom: return cad::kAlineacionInferior;
    case drawing::TextVertical::Top: break;
  }
  return cad::kAlineacionSuperior;
}

// A text of the file: the drawing's text takes the point at the top of its box, on the side its
// justification names. One between two points starts at the first, its height making its width
// their distance (the drawing's text has no width factor, so a fitted one is sized as aligned).
std::unique_ptr<CEntidad> TextoDe(const drawing::Entity& forma, const tagLOGDRAWPROP& props) {
  const double angulo = forma.angle * kGrados;
  const drawing::Point& base = forma.points[0];
  double altura = forma.height > 0 ? forma.height : cad::kAlturaTextoPorDefecto;
  const CString cadena(forma.text.c_str());
  const auto texto = [&](double h) {
    const cad::PuntoMundo insercion{base.x - h * std::sin(angulo), base.y + h * std::cos(angulo), base.z, 1};
    return std::make_unique<CTexto>(cadena, insercion, Justificacion(forma.align), h, angulo, nullptr, false, BYTE(0),
                                    BYTE(0), BYTE(0), &props);
  };
  std::unique_ptr<CTexto> entidad = texto(altura);
  if (forma.points.size() == 2) {
    CTexto::Tamano medido;
    entidad->MedirTexto(medido);
    const double distancia = std::hypot(forma.points[1].x - base.x, forma.points[1].y - base.y);
    if (medido.cx > 0 && distancia > 0) entidad = texto(altura * distancia / medido.cx);
  }
  return entidad;
}

// The drawing's patterns draw a unit of the standard definitions as two (ANSI31's lines 0.25 apart
// where the standard's are 0.125).
constexpr double kUnidadPatron = 2;

// A hatch of the file: the drawing's hatch over copies of its outlines, solid or of the pattern of
// the drawing's table with the file's name; none for a pattern the table does not have, or
// outlines that bound nothing.
std::unique_ptr<CEntidad> SombreadoDe(const drawing::Entity& forma, const tagLOGDRAWPROP& props) {
  int patron = forma.fill.solid ? kPatronSolido : 0;
  for (int i = kPatronSolido + 1; i < kNumeroPatrones && !patron; ++i)
    if (PatronSombreado(i, 1).CompareNoCase(forma.fill.pattern.c_str()) == 0 && std::atof(PatronSombreado(i, 2)) == 0)
      patron = i;
  if (!patron) return nullptr;
  auto sombreado = std::make_unique<CQ4Hatch>();
  sombreado->m_props = props;
  std::size_t inicio = 0;
  for (const std::size_t n : forma.loops) {
    std::vector<double> xyz;
    for (std::size_t i = inicio; i < inicio + n && i < forma.points.size(); ++i)
      xyz.insert(xyz.end(), {forma.points[i].x, forma.points[i].y, forma.points[i].z});
    inicio += n;
    if (xyz.size() >= 9)
      sombreado->m_copiasContorno.push_back(
          std::make_unique<CLinea>(CLinea::PuntosXYZ{xyz.data(), int(xyz.size() / 3)}, &props, kEFlagCerrada));
  }
  sombreado->AsignaPatron(patron);
  sombreado->AsignaEscala(forma.fill.scale / kUnidadPatron);
  sombreado->AsignaAnguloPatron(forma.fill.angle);
  sombreado->Regenerar();
  if (sombreado->EsNula()) return nullptr;  // no outline it can fill
  return sombreado;
}

// The entities of a shape: one, or for a hatch of a pattern the drawing does not have the
// outlines it fills; none for a shape the drawing has no kind for. The drawing holds colour
// indexes: a true colour comes as the palette's nearest one.
std::vector<std::unique_ptr<CEntidad>> EntidadesDe(const drawing::Entity& forma, const CColorTable& colores) {
  const tagLOGDRAWPROP props =
      Propiedades(IndexOfFileColour(colores, forma.colour, forma.trueColour), EstiloDeTipoLinea(forma.lineType));
  std::vector<std::unique_ptr<CEntidad>> entidades;
  const auto polilinea = [&](const drawing::Point* puntos, int n, bool cerrada) {
    std::vector<double> xyz;
    for (int i = 0; i < n; ++i) xyz.insert(xyz.end(), {puntos[i].x, puntos[i].y, puntos[i].z});
    if (n >= 2)
      entidades.push_back(
          std::make_unique<CLinea>(CLinea::PuntosXYZ{xyz.data(), n}, &props, cerrada && n > 2 ? kEFlagCerrada : 0));
  };
  const int n = int(forma.points.size());
  switch (forma.shape) {
    case drawing::Shape::Polyline:
    case drawing::Shape::Face:
      polilinea(forma.points.data(), n, forma.closed || forma.shape == drawing::Shape::Face);
      break;
    case drawing::Shape::Hatch:
      if (auto sombreado = SombreadoDe(forma, props)) {
        entidades.push_back(std::move(sombreado));
        break;
      }
      for (std::size_t inicio = 0; const std::size_t contorno : forma.loops) {
        if (inicio + contorno <= forma.points.size()) polilinea(forma.points.data() + inicio, int(contorno), true);
        inicio += contorno;
      }
      break;
    case drawing::Shape::Text: {
      if (n < 1 || forma.text.empty()) break;
      if (forma.kind != "MTEXT") {
        entidades.push_back(TextoDe(forma, props));
        break;
      }
      CString texto(forma.text.c_str());
      texto.Replace("\n", "\r\n");
      const double altura = forma.height > 0 ? forma.height : cad::kAlturaTextoPorDefecto;
      const drawing::Point& p = forma.points[0];
      entidades.push_back(std::make_unique<CMTexto>(cad::PuntoMundo{p.x, p.y, p.z, 1}, forma.width,
                                                    Justificacion(forma.align), JustificacionVertical(forma.vertical),
                                                    texto, altura, forma.angle * kGrados, nullptr, 0, &props));
      break;
    }
    case drawing::Shape::Point:
    case drawing::Shape::Insert: break;
  }
  return entidades;
}

void Posicion(kv::CProgressDlg* progreso, int posicion) {
  if (progreso && progreso->GetSafeHwnd()) progreso->SetPos(posicion);
}

}  // namespace

int COpenDWG::Importar(CDatosGraficos& motor, const CString& ruta, CCapa* destino, kv::CProgressDlg* progreso) {
  if (drawing::IsDwgPath(ruta.GetString())) {
    motor.MuestraTexto(drawing::texts::kDwgNotAvailable, MB_ICONEXCLAMATION);
    return 0;
  }
  drawing::Drawing dibujo;
  drawing::ReadResult leido = drawing::ReadDxfFile(ruta.GetString(), dibujo);
  Posicion(progreso, kFinLectura / 2);
  std::vector<drawing::Entity> formas;
  if (leido.ok && !drawing::Explode(dibujo, [&](const drawing::Entity& forma) { formas.push_back(forma); }, leido.message))
    leido.ok = false;
  if (!leido.ok) {
    motor.MuestraTexto(leido.message.c_str(), MB_ICONERROR);
    return 0;
  }
  Posicion(progreso, kFinLectura);

  // Every layer of the file, found by name or made with its colour, line style and state.
  std::map<std::string, CCapa*> capas;
  if (!destino)
    for (const drawing::Layer& capa : dibujo.layers) {
      CCapa* existente = motor.BuscaCapaPorNombre(capa.name.c_str());
      if (!existente) {
        const tagLOGDRAWPROP props = Propiedades(IndexOfFileColour(motor.m_tablaColores, capa.colour, capa.trueColour),
                                                 EstiloDeTipoLinea(capa.lineType));
        existente = motor.NuevaCapa(capa.name.c_str(), capa.frozen || capa.off ? kCFlagOculta : 0, &props);
      }
      capas[capa.name] = existente;
    }
  const auto capaDe = [&](const std::string& nombre) -> CCapa* {
    if (destino) return destino;
    if (auto capa = capas.find(nombre); capa != capas.end()) return capa->second;
    CCapa* nueva = motor.BuscaCapaPorNombre(nombre.c_str());
    if (!nueva) nueva = motor.NuevaCapa(nombre.c_str(), 0);
    return capas[nombre] = nueva;
  };

  // A hidden layer's entity is hidden itself where it lands in a shown layer (the import's layer,
  // one of the drawing's).
  const std::set<std::string> ocultas = drawing::HiddenLayers(dibujo);
  const auto anade = [&](std::unique_ptr<CEntidad> entidad, const std::string& nombreCapa) {
    CCapa* capa = capaDe(nombreCapa);
    if (ocultas.count(nombreCapa) && !(capa->m_flags & kCFlagOculta)) entidad->m_flags |= kEFlagOculta;
    motor.AnadeEntidad(entidad.release(), capa);
  };
  drawing::Leftovers perdido;
  perdido.kinds = dibujo.unread;
  for (std::size_t i = 0; i < formas.size(); ++i) {
    std::vector<std::unique_ptr<CEntidad>> entidades = EntidadesDe(formas[i], motor.m_tablaColores);
    if (entidades.empty()) ++perdido.kinds[formas[i].kind];
    else perdido.Took(formas[i], !dynamic_cast<const CQ4Hatch*>(entidades.front().get()));
    for (std::unique_ptr<CEntidad>& entidad : entidades) anade(std::move(entidad), formas[i].layer);
    if (i % kEntidadesPorPaso == 0)
      Posicion(progreso, kFinLectura + int((kFinEntidades - kFinLectura) * (i + 1) / formas.size()));
  }
  Posicion(progreso, kFinEntidades);
  // What was left out (paper space, references, kinds, fills, widths) or that nothing came in, with
  // what placing the blocks said in the reading's message.
  if (const std::string mensaje = drawing::ImportMessage(dibujo, leido.message, perdido, formas.empty()); !mensaje.empty())
    motor.MuestraTexto(mensaje.c_str(), MB_ICONINFORMATION);
  return 1;
}

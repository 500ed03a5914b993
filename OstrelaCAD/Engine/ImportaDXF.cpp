// The converter's reading side: the platform reads the file and places its blocks; each shape
// becomes the drawing's entity of its kind, in a layer of the file's name, colour and line style.
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OpenDWG.h"
#include "OstrelaCAD/Entities/Capa.h"

#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/MTexto.h"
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

// The entity of a shape, or none for a shape the drawing has no kind for; the drawing holds colour
// indexes, a true colour comes as the palette's nearest one.
std::unique_ptr<CEntidad> EntidadDe(const drawing::Entity& forma, const CColorTable& colores) {
  const tagLOGDRAWPROP props =
      Propiedades(IndexOfFileColour(colores, forma.colour, forma.trueColour), EstiloDeTipoLinea(forma.lineType));
  std::vector<double> xyz;
  for (const drawing::Point& p : forma.points) xyz.insert(xyz.end(), {p.x, p.y, p.z});
  const int n = int(forma.points.size());
  switch (forma.shape) {
    case drawing::Shape::Polyline:
    case drawing::Shape::Face: {
      if (n < 2) return nullptr;
      const bool cerrada = (forma.closed || forma.shape == drawing::Shape::Face) && n > 2;
      return std::make_unique<CLinea>(CLinea::PuntosXYZ{xyz.data(), n}, &props, cerrada ? kEFlagCerrada : 0);
    }
    case drawing::Shape::Text: {
      if (n < 1 || forma.text.empty()) return nullptr;
      const double angulo = forma.angle * kGrados;
      // The file places a text at its base line; the drawing at the top of its box.
      const cad::PuntoMundo insercion{xyz[0] - forma.height * std::sin(angulo), xyz[1] + forma.height * std::cos(angulo),
                                      xyz[2], 1};
      const double altura = forma.height > 0 ? forma.height : cad::kAlturaTextoPorDefecto;
      if (forma.kind == "MTEXT") {
        CString texto(forma.text.c_str());
        texto.Replace("\n", "\r\n");
        return std::make_unique<CMTexto>(cad::PuntoMundo{xyz[0], xyz[1], xyz[2], 1}, 0.0, cad::kJustificacionIzquierda,
                                         0, texto, altura, angulo, nullptr, 0, &props);
      }
      return std::make_unique<CTexto>(CString(forma.text.c_str()), insercion, cad::kJustificacionIzquierda, altura,
                                      angulo, nullptr, false, BYTE(0), BYTE(0), BYTE(0), &props);
    }
    case drawing::Shape::Point:
    case drawing::Shape::Insert: return nullptr;
  }
  return nullptr;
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
  std::map<std::string, int> sinTipo = dibujo.unread;
  for (std::size_t i = 0; i < formas.size(); ++i) {
    if (std::unique_ptr<CEntidad> entidad = EntidadDe(formas[i], motor.m_tablaColores))
      anade(std::move(entidad), formas[i].layer);
    else ++sinTipo[formas[i].kind];
    if (i % kEntidadesPorPaso == 0)
      Posicion(progreso, kFinLectura + int((kFinEntidades - kFinLectura) * (i + 1) / formas.size()));
  }
  Posicion(progreso, kFinEntidades);
  // What was left out (paper space, references, kinds) or that nothing came in, with what placing
  // the blocks said in the reading's message.
  if (const std::string mensaje = drawing::ImportMessage(dibujo, leido.message, sinTipo, formas.empty()); !mensaje.empty())
    motor.MuestraTexto(mensaje.c_str(), MB_ICONINFORMATION);
  return 1;
}

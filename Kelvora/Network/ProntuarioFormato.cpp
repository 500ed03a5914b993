// The detail sheet: the schema copied into a paper format with its frame, title block and logo.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Network/DialogosProyecto.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/plano/EstadoDibujoDetalle.h"
#include "Kelvora/Network/plano/UtilidadesPlano.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"

namespace {

constexpr const char* kValorLogo = "PathLogo";
constexpr const char* kBibliotecaFormatos = "Formatos.sbl";
constexpr double kAlturaTexto = 0.25;
constexpr double kGiroTextoH = 1.5708;
constexpr double kMargenHoja = 0.5, kFranjaCajetin = 2.5;

// The paper sizes (short, long side) in sheet units of 10 mm, and the title block's base.
struct Papel {
  const char* nombre;
  double corto, largo;
  double x0H, y0H, x0V;
};
constexpr Papel kPapeles[] = {
    {"A1", 59.4, 84.1, 54.4, 38.4, 38.4},
    {"A2", 42.0, 59.4, 29.7, 21.0, 21.0},
    {"A3", 29.7, 42.0, 12.3, 8.7, 8.7},
    {"A4", 21.0, 29.7, 0, 0, 0},
};

// The layers copied into the sheet, in this order, with the draw properties the copies take
// (pen colour, pen style, fill colour, fill style; -1 keeps).
struct CapaCopiada {
  const char* nombre;
  short propiedades[4];
};
constexpr CapaCopiada kCapasCopiadas[] = {
    {"Kelvora. Esquema_Tuberia", {-1, 0, -1, -1}}, {"Kelvora. Esquema", {-1, 0, -1, -1}},
    {"Kelvora. Esquema_Calculo", {-1, 0, -1, -1}}, {"Kelvora. Rótulos", {-1, 0, 255, 0}},
    {"Kelvora. Esquema_Tabla1", {7, 0, 255, 1}},   {"Kelvora. Etiquetas", {14, 0, 255, 0}},
};

struct Caja {
  double xmin, ymin, xmax, ymax;
  double Ancho() const { return xmax - xmin; }
  double Alto() const { return ymax - ymin; }
};

bool Extension(DWORD id, Caja& caja) {
  return sgDameExtension(id, &caja.xmin, &caja.ymax, &caja.xmax, &caja.ymin) != 0;
}

bool ExisteArchivo(const CString& ruta) {
  struct stat datos {};
  return !ruta.IsEmpty() && ::stat(kv::NativePath(ruta).c_str(), &datos) == 0 && S_ISREG(datos.st_mode);
}

// The box moved the least that puts it within the border, which is larger.
Caja Dentro(const Caja& caja, const Caja& borde) {
  const double dx = std::clamp(caja.xmin, borde.xmin, borde.xmax - caja.Ancho()) - caja.xmin;
  const double dy = std::clamp(caja.ymin, borde.ymin, borde.ymax - caja.Alto()) - caja.ymin;
  return {caja.xmin + dx, caja.ymin + dy, caja.xmax + dx, caja.ymax + dy};
}

// Puts the logo in its box of the title block: scaled to fit, centred. Laid from the image's
// corner (turned on a landscape sheet) the box would end about half a millimetre past the frame
// (right and top of a landscape sheet, right and bottom of a portrait one), so it keeps its size
// and moves back within the frame.
void InsertarLogo(const CString& ruta, bool horizontal, double x0, double y0, const Caja& marco) {
  const double x = horizontal ? x0 + 27.26 : x0 + 16.55, y = horizontal ? y0 + 16.55 : y0 + 2.44;
  const DWORD imagen = sgImagen(ruta, x, y);
  if (!imagen) return;
  if (horizontal) sgGirar(imagen, x, y, M_PI / 2);
  const Caja caja = Dentro(horizontal ? Caja{x, y, x + 2, y + 4} : Caja{x, y - 2, x + 4, y}, marco);
  Caja actual{};
  if (!Extension(imagen, actual) || actual.Ancho() <= kTolerancia || actual.Alto() <= kTolerancia) return;
  const bool porAlto = caja.Ancho() / caja.Alto() > actual.Ancho() / actual.Alto() + kTolerancia;
  sgEscalarEntidad(imagen, x, y, porAlto ? caja.Alto() / actual.Alto() : caja.Ancho() / actual.Ancho());
  Extension(imagen, actual);
  sgMover(imagen, (caja.xmin + caja.xmax - actual.xmin - actual.xmax) / 2,
          (caja.ymin + caja.ymax - actual.ymin - actual.ymax) / 2);
}

}  // namespace

CString CProntuario::DameRutaLogo() { return DamePerfilPrograma().GetProfileString(kSeccionPerfil, kValorLogo, ""); }

int CProntuario::ElegirLogo() {
  const auto elegir = DameDialogosProyecto().elegirImagen;
  CString ruta = DameRutaLogo();
  if (!elegir || !elegir(ruta)) return 0;
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, kValorLogo, ruta);
  return 1;
}

CString CProntuario::DameTituloCajetin() const {
  CString titulo = CargarCadena(IDS_ESQUEMA_INSTALACION);
  if (!m_strAutor.IsEmpty()) titulo += " - " + m_strAutor;
  return titulo;
}

CString CProntuario::DameReferenciaCajetin() const {
  if (m_strReferencia.IsEmpty()) return m_strDescripcion;
  if (m_strDescripcion.IsEmpty()) return m_strReferencia;
  return m_strReferencia + ": " + m_strDescripcion;
}

CString CProntuario::DameDireccionCajetin() const { return m_strDireccion + " " + m_strCodigoPostal + " " + m_strPais; }

int CProntuario::InsertarEnFormato(int vertical, int papel, int cajetin) {
  if (papel < 0 || papel >= int(std::size(kPapeles))) return 0;
  CEstadoDibujoDetalle estado(true);
  const DWORD detalle = estado.DameCapaDetalle();
  if (!detalle) return 0;

  CDWordArray copias;
  auto copiarCapa = [&](const char* nombre, const short* propiedades) {
    const DWORD capa = sgDameIdenCapa(nombre);
    if (!capa) return;
    CDWordArray ids;
    for (DWORD id = sgDamePrimeraEntidadCapa(capa); id; id = sgDameSiguienteEntidadCapa(capa, id)) ids.Add(id);
    for (DWORD id : ids) {
      const DWORD copia = sgDuplicar(id, 0, 0);
      if (!copia) continue;
      sgCambiaEntidadDeCapa(copia, detalle);
      if (propiedades) sgSetEntityDrawProperties(copia, propiedades[0], propiedades[1], propiedades[2], propiedades[3]);
      copias.Add(copia);
    }
  };
  const DWORD plantilla = sgDameIdenCapa(kCapaPlantilla);
  if ((m_nFlags & kFlagPlantilla) && plantilla && sgDameNumeroEntidadesCapa(plantilla) > 0)
    copiarCapa(kCapaPlantilla, nullptr);
  for (const CapaCopiada& capa : kCapasCopiadas) copiarCapa(capa.nombre, capa.propiedades);

  return InsertarFormato(copias, vertical, papel, cajetin);
}

int CProntuario::InsertarFormato(const CDWordArray& copias, int vertical, int papel, int cajetin) {
  if (papel < 0 || papel >= int(std::size(kPapeles))) return 0;
  const Papel& hoja = kPapeles[papel];
  const bool horizontal = !vertical;
  const CString rutaLogo = DameRutaLogo();
  const bool conLogo = ExisteArchivo(rutaLogo);

  CString simbolo;
  if (cajetin) simbolo.Format("F%sCC%s_%s", hoja.nombre, horizontal ? "H" : "V", conLogo ? "CL" : "SL");
  else simbolo.Format("F%sSC%s", hoja.nombre, horizontal ? "H" : "V");
  if (!sgGetIdSimbolo(simbolo)) sgImportaSBL(kv::ProgramFolder() + kBibliotecaFormatos);
  if (sgGetIdSimbolo(simbolo)) sgSimbolo(simbolo, 0, 0, 0, 1.0);

  const double x0 = horizontal ? hoja.x0H : hoja.x0V, y0 = horizontal ? hoja.y0H : 0;
  if (cajetin) {
    struct Texto {
      CString texto;
      double x, y;
    };
    const double fechaH = conLogo ? 14.5 : 18.5, fechaV = conLogo ? 14.384 : 18.384;
    const Texto textos[] = {
        {DameTituloCajetin(), horizontal ? x0 + 27.36 : x0 + 7.634, horizontal ? y0 + 7.75 : 2.3},
        {DameReferenciaCajetin(), horizontal ? x0 + 27.86 : x0 + 7.634, horizontal ? y0 + 7.75 : 1.8},
        {m_strFecha, horizontal ? x0 + 27.86 : x0 + fechaV, horizontal ? y0 + fechaH : 1.8},
        {m_strTitulares, horizontal ? x0 + 28.36 : x0 + 7.634, horizontal ? y0 + 7.75 : 1.34},
        {DameDireccionCajetin(), horizontal ? x0 + 28.86 : x0 + 7.634, horizontal ? y0 + 7.75 : 0.8},
    };
    for (const Texto& texto : textos)
      sgTexto(texto.x, texto.y, texto.texto, kAlturaTexto, horizontal ? kGiroTextoH : 0.0);
  }

  // The frame: the sheet within its margins. The drawing area: the frame less the title block's strip.
  const double ancho = horizontal ? hoja.largo : hoja.corto, alto = horizontal ? hoja.corto : hoja.largo;
  const Caja marco{kMargenHoja, kMargenHoja, ancho - kMargenHoja, alto - kMargenHoja};
  const double franja = cajetin ? kFranjaCajetin : 0;
  const Caja area{marco.xmin, marco.ymin + (horizontal ? 0 : franja), marco.xmax - (horizontal ? franja : 0), marco.ymax};
  AjustarEntidadesARectangulo(copias, area.xmin, area.ymax, area.xmax, area.ymin);

  if (cajetin && conLogo) InsertarLogo(rutaLogo, horizontal, x0, y0, marco);
  return 1;
}

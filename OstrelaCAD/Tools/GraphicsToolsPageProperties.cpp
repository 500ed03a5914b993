#include "OstrelaCAD/Tools/GraphicsToolsPageProperties.h"

#include <vector>

#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaBIM/UiKit/CheckBoxProp.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/HiColorToolBar.h"

namespace {

constexpr int kAltoCombo = 24;
constexpr int kAltoDesplegable = 200;
constexpr short kUltimoEstiloPluma = 4, kUltimoEstiloRelleno = 7;
constexpr UINT kImagenesEstilos[2] = {140, 127};  // pen, fill: one picture per style, in style order

// What each line edits (its data): the layer, the four draw properties with the mask of
// CambiaPropiedadDibujo, a snap bit, or the calculation-layers switch.
enum Linea : DWORD_PTR { kLineaCapa = 1, kLineaDibujo = 0x10, kLineaCaptura = 0x100, kLineaSoloCalculo = 0x1000 };
constexpr int kMascaraColorTrazo = 1, kMascaraEstiloTrazo = 2, kMascaraColorRelleno = 4, kMascaraEstiloRelleno = 8;

struct Captura {
  const char* nombre;
  const char* descripcion;
};
constexpr Captura kCapturas[CGraphicsToolsPageProperties::kNumeroCapturas] = {
    {"Final", "Activa o desactiva la captura de puntos finales"},
    {"Medio", "Activa o desactiva la captura de puntos medios"},
    {"Centro", "Activa o desactiva la captura de centros de arcos y circunferencias"},
    {"Inserción", "Activa o desactiva la captura de puntos de inserción"},
    {"Conexión", "Activa o desactiva la captura de puntos de conexión"},
    {"Intersección", "Activa o desactiva la captura de puntos de intersección"},
    {"Cercano", "Activa o desactiva la captura de puntos cercanos"},
    {"Perpendicular", "Activa o desactiva la captura de puntos perpendiculares"},
    {"Tangente", "Activa o desactiva la captura de tangentes a arcos y circunferencias"},
};

const UINT kPropiedadCambiada = AFX_WM_PROPERTY_CHANGED;

using Nombrador = void (*)(short, CString&);

CString Nombre(Nombrador nombrador, short valor) {
  CString nombre;
  if (valor >= 0) nombrador(valor, nombre);
  return nombre;
}

struct PropiedadDibujo {
  int mascara;
  Nombrador nombrador;
  short ultimo;  // the last style offered
};
const PropiedadDibujo kPropiedades[] = {
    {kMascaraColorTrazo, cad::DameNombreColor, 0},
    {kMascaraEstiloTrazo, cad::DameNombreEstiloPluma, kUltimoEstiloPluma},
    {kMascaraColorRelleno, cad::DameNombreColor, 0},
    {kMascaraEstiloRelleno, cad::DameNombreEstiloDibujo, kUltimoEstiloRelleno},
};
const PropiedadDibujo* PropiedadDe(DWORD_PTR dato) {
  for (const PropiedadDibujo& p : kPropiedades)
    if (dato == kLineaDibujo + DWORD_PTR(p.mascara)) return &p;
  return nullptr;
}
bool EsColor(const PropiedadDibujo& p) { return (p.mascara & (kMascaraColorTrazo | kMascaraColorRelleno)) != 0; }

// The styles a list offers: by layer, by block, then the first to the last.
std::vector<short> ValoresDe(const PropiedadDibujo& p) {
  std::vector<short> valores = {kPorCapa, kPorBloque};
  for (short v = 0; v <= p.ultimo; ++v) valores.push_back(v);
  return valores;
}

cad::CPropiedadImagen* LineaDeLista(const char* nombre, const char* descripcion, DWORD_PTR dato, const PropiedadDibujo& p,
                                    const CImageList& imagenes) {
  auto* linea = new cad::CPropiedadImagen(nombre, descripcion, dato, imagenes);
  for (short v : ValoresDe(p)) linea->AddOption(Nombre(p.nombrador, v));
  return linea;
}

// The style a line's text names; -1 none.
short ValorDeTexto(const CString& texto, const PropiedadDibujo& p) {
  for (short v : ValoresDe(p))
    if (Nombre(p.nombrador, v) == texto) return v;
  return -1;
}

}  // namespace

BEGIN_MESSAGE_MAP(CGraphicsToolsPageProperties, CMFCPropertyPage)
  ON_WM_SIZE()
  ON_REGISTERED_MESSAGE(kPropiedadCambiada, &CGraphicsToolsPageProperties::OnPropiedadCambiada)
END_MESSAGE_MAP()

void CGraphicsToolsPageProperties::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_TITULO, m_titulo); }

// The grid takes the hidden frame's place.
BOOL CGraphicsToolsPageProperties::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  CWnd* marco = GetDlgItem(IDC_REJILLA);
  CRect sitio;
  marco->GetWindowRect(&sitio);
  ScreenToClient(&sitio);
  marco->ShowWindow(SW_HIDE);
  if (!m_rejilla.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, sitio, this, IDC_REJILLA)) return TRUE;
  m_rejilla.EnableHeaderCtrl(FALSE);
  m_rejilla.EnableDescriptionArea();
  m_rejilla.SetOwner(this);
  CrearPropiedades();
  ActualizarPropiedades();
  CRect cliente;
  GetClientRect(&cliente);
  OnSize(0, cliente.Width(), cliente.Height());
  return TRUE;
}

void CGraphicsToolsPageProperties::CrearPropiedades() {
  cad::CargaImagenesCapas(m_imagenesCapas);
  for (std::size_t i = 0; i < m_imagenesEstilos.size(); ++i)
    cad::CargarListaImagenesNormal(cad::MapaBitsModulo(kImagenesEstilos[i]), m_imagenesEstilos[i]);
  auto* general = new CMFCPropertyGridProperty(CString("General"));
  m_capa = new cad::CPropiedadImagen("Capa", "Capa actual, o capa donde están las entidades seleccionadas", kLineaCapa,
                                     m_imagenesCapas);
  general->AddSubItem(m_capa);
  const char* descripciones[] = {"Color de trazo actual, o asignado a las entidades seleccionadas",
                                 "Estilo de trazo actual, o asignado a las entidades seleccionadas",
                                 "Color de relleno actual, o asignado a las entidades seleccionadas",
                                 "Estilo de relleno actual, o asignado a las entidades seleccionadas"};
  const char* nombres[] = {"Color de trazo", "Estilo de trazo", "Color de relleno", "Estilo de relleno"};
  for (std::size_t i = 0; i < std::size(kPropiedades); ++i) {
    const PropiedadDibujo& p = kPropiedades[i];
    const DWORD_PTR dato = kLineaDibujo + DWORD_PTR(p.mascara);
    CMFCPropertyGridProperty* linea = nullptr;
    if (EsColor(p))
      linea = m_color[i / 2] = new cad::CPropertyColor(nombres[i], descripciones[i], dato, m_motor.m_tablaColores);
    else
      linea = m_estilo[i / 2] = LineaDeLista(nombres[i], descripciones[i], dato, p, m_imagenesEstilos[i / 2]);
    general->AddSubItem(linea);
  }
  m_rejilla.AddProperty(general);

  m_ayudas = new CMFCPropertyGridProperty(CString("Ayudas al dibujo"));
  auto* capturas = new CMFCPropertyGridProperty(CString("Capturas automáticas de puntos"));
  for (int bit = 0; bit < kNumeroCapturas; ++bit) {
    m_capturas[std::size_t(bit)] =
        new CCheckBoxProp(kCapturas[bit].nombre, false, kCapturas[bit].descripcion, kLineaCaptura + DWORD_PTR(bit));
    capturas->AddSubItem(m_capturas[std::size_t(bit)]);
  }
  auto* opciones = new CMFCPropertyGridProperty(CString("Opciones"));
  m_soloCalculo = new CCheckBoxProp("Sólo capas de cálculo", false, "Busca sólo en capas de cálculo", kLineaSoloCalculo);
  opciones->AddSubItem(m_soloCalculo);
  capturas->AddSubItem(opciones);
  m_ayudas->AddSubItem(capturas);
  m_rejilla.AddProperty(m_ayudas);
}

void CGraphicsToolsPageProperties::OnSize(UINT, int cx, int cy) {
  if (m_titulo.m_hWnd) m_titulo.MoveWindow(0, 0, cx, kAltoDesplegable);
  if (m_rejilla.m_hWnd) m_rejilla.MoveWindow(0, kAltoCombo, cx, std::max(cy - kAltoCombo, 1));
}

void CGraphicsToolsPageProperties::ActualizarPropiedades() {
  if (!m_rejilla.m_hWnd) return;
  m_motor.LlenaComboPropiedades(m_titulo);
  const CDatosGraficos::PropiedadesComunes comunes = m_motor.DamePropiedadesSeleccion();
  const CCapa* capa = comunes.capa ? m_motor.BuscarCapa(comunes.capa) : nullptr;
  m_capa->RemoveAllOptions();
  for (const auto& c : m_motor.m_capas) m_capa->AddOption(c->m_nombre);
  m_capa->SetValue(CComVariant(capa ? capa->m_nombre : CString()));
  m_capa->AsignaImagen(capa ? capa->DameImagen(0) : -1);
  const short valores[] = {comunes.props.colorLinea, comunes.props.estiloLinea, comunes.props.colorRelleno,
                           comunes.props.estiloRelleno};
  // A style by layer shows the layer's own style's picture.
  const short deCapa[] = {0, capa ? capa->m_props.estiloLinea : short(-1), 0, capa ? capa->m_props.estiloRelleno : short(-1)};
  for (std::size_t i = 0; i < std::size(kPropiedades); ++i) {
    if (EsColor(kPropiedades[i])) {
      m_color[i / 2]->SetIndex(valores[i]);
      continue;
    }
    m_estilo[i / 2]->SetValue(CComVariant(Nombre(kPropiedades[i].nombrador, valores[i])));
    m_estilo[i / 2]->AsignaImagen(valores[i] == kPorCapa ? deCapa[i] : valores[i]);
  }
  const CHerr* herr = m_motor.BuscaHerramienta(m_motor.m_idHerrActual);
  const bool conCapturas = herr && herr->UsaReferencias();
  m_ayudas->Show(conCapturas);
  if (conCapturas) {
    for (int bit = 0; bit < kNumeroCapturas; ++bit)
      m_capturas[std::size_t(bit)]->SetChecked((m_motor.m_tiposRefEntAutomatica >> bit) & 1);
    m_soloCalculo->SetChecked(m_motor.m_refEntSoloCapasCalculo != 0);
  }
  m_rejilla.Invalidate();
  m_pendiente = false;
}

LRESULT CGraphicsToolsPageProperties::OnPropiedadCambiada(WPARAM, LPARAM lParam) {
  if (auto* propiedad = reinterpret_cast<CMFCPropertyGridProperty*>(lParam)) AplicarCambio(*propiedad);
  return 0;
}

void CGraphicsToolsPageProperties::AplicarCambio(CMFCPropertyGridProperty& propiedad) {
  const DWORD_PTR dato = propiedad.GetData();
  CComVariant valor = propiedad.GetValue();
  if (dato == kLineaCapa) {
    valor.ChangeType(VT_BSTR);
    if (CCapa* capa = m_motor.BuscarCapaPorNombre(valor.Text())) m_motor.CambiaCapaSeleccion(capa);
  } else if (const PropiedadDibujo* p = PropiedadDe(dato)) {
    valor.ChangeType(VT_BSTR);
    const short elegido =
        EsColor(*p) ? static_cast<cad::CPropertyColor&>(propiedad).Index() : ValorDeTexto(valor.Text(), *p);
    if (elegido >= 0) m_motor.CambiaPropiedadDibujo(elegido, p->mascara);
  } else if (dato >= kLineaCaptura && dato < kLineaCaptura + kNumeroCapturas) {
    m_motor.CambiaBitsAutRefEnt(1 << int(dato - kLineaCaptura), static_cast<CCheckBoxProp&>(propiedad).IsChecked() ? 1 : 0, 1);
  } else if (dato == kLineaSoloCalculo) {
    m_motor.m_refEntSoloCapasCalculo = static_cast<CCheckBoxProp&>(propiedad).IsChecked() ? 1 : 0;
  }
}

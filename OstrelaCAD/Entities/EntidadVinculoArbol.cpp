// The links of a drawing as a tree (each with the links of the drawing it shows), the test for
// broken links at any depth, the warning a load gives when some file could not be read, and a
// link's own rows in the information tree.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/NumberText.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Tools/TreeMessageBox.h"
#include "OstrelaCAD/res/Strings.h"

namespace {

constexpr const char* kTextoVinculosExternos = "Vínculos externos (%d)";
constexpr const char* kTextoVinculoRoto = "ERROR: Vínculo roto, fichero no disponible.";
constexpr const char* kTextoVinculo = "Vínculo: \"%s\"";
constexpr const char* kTextoModificacion = "Última modificación del fichero: %s";
constexpr const char* kTextoActualizacion = "Última actualización del vínculo: %s";
constexpr const char* kTextoDibujo = "Dibujo";
constexpr const char* kTextoCapas = "Tabla de capas (%d)";
constexpr const char* kTextoSimbolos = "Tabla de símbolos (%d)";
constexpr int kImagenCarpeta = 2, kImagenDibujo = 0, kImagenVinculo = 42, kImagenError = 38, kImagenFecha = 57,
              kImagenInsercion = 46, kImagenAngulo = 50, kImagenEscala = 53;
constexpr double kGradosPorRadian = 180.0 / 3.141592653589793;

std::vector<const CEntidadVinculo*> VinculosDe(const CDatosGraficos& motor) {
  std::vector<CEntidad*> entidades;
  motor.ObtieneEntidadesDibujo(entidades);
  std::vector<const CEntidadVinculo*> vinculos;
  for (const CEntidad* entidad : entidades)
    if (entidad->EsVinculo()) vinculos.push_back(static_cast<const CEntidadVinculo*>(entidad));
  return vinculos;
}

CString TextoFecha(const FechaVinculo& f) {
  CString texto;
  texto.Format("%d-%02d-%02d %02d:%02d:%02d", f.anio, f.mes, f.dia, f.hora, f.minuto, f.segundo);
  return texto;
}

HTREEITEM Fila(CTreeCtrl& arbol, HTREEITEM padre, const char* formato, const CString& valor, int imagen) {
  CString texto;
  texto.Format(formato, valor.GetString());
  return arbol.InsertItem(texto, imagen, imagen, padre);
}

}  // namespace

int CEntidadVinculo::InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const {
  Fila(arbol, padre, kTextoVinculo, m_camino, kImagenVinculo);
  if (m_roto) {
    arbol.InsertItem(kTextoVinculoRoto, kImagenError, kImagenError, padre);
  } else {
    Fila(arbol, padre, kTextoModificacion, TextoFecha(m_fechaFichero), kImagenFecha);
    Fila(arbol, padre, kTextoActualizacion, TextoFecha(m_fechaCarga), kImagenFecha);
  }
  cad::InsertarVinculosEnArbol(arbol, padre, *m_dibujo);
  CString etiqueta, formato, texto;
  etiqueta.LoadString(cad::IDS_PUNTO_INSERCION);
  cad::InsertarPuntoEnArbol(m_insercion, etiqueta, kImagenInsercion, arbol, padre);
  formato.LoadString(cad::IDS_ANGULO);
  texto.Format(formato, cad::TextoNumero(m_rotacion * kGradosPorRadian, 2, 3).GetString());
  arbol.InsertItem(texto, kImagenAngulo, kImagenAngulo, padre);
  formato.LoadString(cad::IDS_ESCALA);
  texto.Format(formato, cad::TextoNumero(m_escala[0], 6, 3).GetString(), cad::TextoNumero(m_escala[1], 6, 3).GetString());
  arbol.InsertItem(texto, kImagenEscala, kImagenEscala, padre);

  std::vector<CEntidad*> entidades;
  if (!m_dibujo->ObtieneEntidadesDibujo(entidades)) return 1;
  const HTREEITEM dibujo = arbol.InsertItem(kTextoDibujo, kImagenDibujo, kImagenDibujo, padre);
  cad::InsertarResumenEntidadesEnArbol(std::vector<const CEntidad*>(entidades.begin(), entidades.end()), arbol, dibujo);
  texto.Format(kTextoCapas, int(m_dibujo->m_capas.size()));
  const HTREEITEM capas = arbol.InsertItem(texto, kImagenCarpeta, kImagenCarpeta, dibujo);
  m_dibujo->InsertaCapasEnArbol(arbol, capas);
  texto.Format(kTextoSimbolos, int(m_dibujo->m_simbolos.size()));
  const HTREEITEM simbolos = arbol.InsertItem(texto, kImagenCarpeta, kImagenCarpeta, dibujo);
  m_dibujo->InsertaSimbolosEnArbol(arbol, simbolos);
  return 1;
}

namespace cad {

bool HayVinculosNoCargados(const CDatosGraficos& motor) {
  for (const CEntidadVinculo* vinculo : VinculosDe(motor))
    if (vinculo->EstaRoto() || HayVinculosNoCargados(vinculo->Dibujo())) return true;
  return false;
}

void InsertarVinculosEnArbol(CTreeCtrl& arbol, HTREEITEM padre, const CDatosGraficos& motor) {
  const std::vector<const CEntidadVinculo*> vinculos = VinculosDe(motor);
  if (vinculos.empty()) return;
  CString titulo;
  titulo.Format(kTextoVinculosExternos, int(vinculos.size()));
  const HTREEITEM raiz = arbol.InsertItem(titulo, kImagenCarpeta, kImagenCarpeta, padre);
  for (const CEntidadVinculo* vinculo : vinculos) {
    const int imagen = CEntidadVinculo::kImagenArbol;
    const HTREEITEM item = arbol.InsertItem(vinculo->DameCamino(), imagen, imagen, raiz);
    InsertarVinculosEnArbol(arbol, item, vinculo->Dibujo());
  }
}

AvisoVinculos AvisoTrasCarga(const CDatosGraficos& leido) {
  AvisoVinculos aviso;
  if (!g_motor || !HayVinculosNoCargados(*g_motor)) return aviso;
  aviso.dibujo = g_motor;
  // A drawing container has no windows of its own; a frame that is gone owns nothing either.
  if (IsWindow(leido.m_hWndFrame)) aviso.propietario = leido.m_hWndFrame;
  return aviso;
}

void AvisaVinculosNoCargados(const CDatosGraficos& leido) {
  const AvisoVinculos aviso = AvisoTrasCarga(leido);
  if (!aviso.dibujo) return;
  CTreeMessageBox dialogo(*aviso.dibujo, CWnd::FromHandle(aviso.propietario));
  dialogo.DoModal();
}

}  // namespace cad

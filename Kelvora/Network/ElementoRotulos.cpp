// What an element puts on the plan and into documents besides its entity: label anchors, moving
// and colouring its labels, its incidence rows of the report, its tree entry and the 3D block placement.
#include "Kelvora/Network/Elemento.h"

#include <algorithm>
#include <cmath>

#include "Kelvora/Network/LineaCsv.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/ReglaRotulo.h"
#include "Kelvora/Network/controles/OstrelaBIM.h"
#include "Kelvora/Network/controles/OstrelaDoc.h"
#include "Kelvora/Network/plano/SilencioHost.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Ui/TreeCtrl.h"

namespace {

constexpr double kDosPi = 2 * 3.14159265358979323846;
constexpr unsigned kBufferTransformacion = 9;
constexpr unsigned kBufferDesplazamiento = 10;
constexpr DWORD kTransformacionDesplazamiento = 1;
constexpr LONG kValorNombreIncidencia = 802;
constexpr LONG kValorTextoIncidencia = 803;
constexpr int kJustificacionRotulo = 6;
constexpr double kSeparacionRotulo = 1.1;  // times the text height
constexpr int kPosicionesExtension = 8;

// The pen colour of labels by network type: main, ring, to outlets, undetermined.
constexpr short kColoresTipoRed[] = {14, 84, 150, 1};

}  // namespace

// Returns TRUE with nothing written when QuitarIncidenciasRepetidas answers false. Otherwise each
// remaining text goes out as a pair, the element's name first and then the text, under the same
// two value numbers. The counter is added to and not reset, so one counter can run through many
// elements.
BOOL CElemento::EscribirIncidencias(int* contador) {
  if (!QuitarIncidenciasRepetidas()) return TRUE;
  COstrelaDoc& documentos = DameControlDocumentos();
  for (const CString& texto : m_arrIncidencias) {
    documentos.SetString(kValorNombreIncidencia, m_strNombre);
    documentos.SetString(kValorTextoIncidencia, texto);
    if (contador) ++*contador;
  }
  return TRUE;
}

// The first `textos` values enter the CSV line as text and the rest as numbers: with primerValor
// 100, three values and textos 1, value 100 is text and 101 and 102 are numbers. The line is kept
// only when the element has a project, while the document values and the count go ahead without
// one.
BOOL CElemento::EscribirFilaListado(LONG primerValor, std::span<const CString> valores, int textos, int* contador) {
  COstrelaDoc& documentos = DameControlDocumentos();
  CLineaCsv linea;
  for (std::size_t i = 0; i < valores.size(); ++i) {
    documentos.SetString(primerValor + LONG(i), valores[i]);
    if (int(i) < textos) linea.Texto(valores[i]);
    else linea.Numero(valores[i]);
  }
  if (CProntuario* proyecto = DameProyecto()) proyecto->m_strTextoListado += linea.Linea();
  if (contador) ++*contador;
  return TRUE;
}

double CElemento::DameFraccionTomas() const {
  // The test on the installed flow also keeps the division away from zero. 30 out of 40 gives
  // 0.75; other network types give 1, which leaves a multiplied flow as it is.
  return m_nTipoRed == kRedTomas && m_dCaudalInstalado > kTolerancia ? m_dCaudalTomas / m_dCaudalInstalado : 1;
}

// Positions run from 1 at (xmin, ymax) along the ymax side and round the box to 8 at (xmin, ym); a
// box of 0 to 10 by 0 to 4 gives (10, 2) for position 4. TRUE comes back even when no point was
// found, with x and y untouched, so callers must set them beforehand.
BOOL CElemento::DamePuntoExtension(int indice, double& x, double& y) const {
  double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
  if (!sgDameExtension(m_idEntidad, &xmin, &ymax, &xmax, &ymin)) return TRUE;
  const double xm = (xmin + xmax) / 2, ym = (ymin + ymax) / 2;
  const double puntos[8][2] = {{xmin, ymax}, {xm, ymax}, {xmax, ymax}, {xmax, ym},
                               {xmax, ymin}, {xm, ymin}, {xmin, ymin}, {xmin, ym}};
  if (indice < 1 || indice > 8) return TRUE;
  x = puntos[indice - 1][0];
  y = puntos[indice - 1][1];
  return TRUE;
}

// Returns degrees but hands out radians through the pointer, both after wrapping to one turn: -π/2
// becomes 3π/2 and 270. An angle within the tolerance of a full turn drops to about zero, perhaps
// just below it, and the second loop lets that stand instead of adding the turn back.
double CElemento::DameRotacionGrados(double* radianes) const {
  double angulo = 0;
  sgDameRotacion(m_idEntidad, &angulo);
  while (angulo > kDosPi - kTolerancia) angulo -= kDosPi;
  while (angulo < 0 && std::fabs(angulo) > kTolerancia) angulo += kDosPi;
  if (radianes) *radianes = angulo;
  return angulo * 360.0 / kDosPi;
}

BOOL CElemento::RotularPorCuadrante(const ReglaRotulo& regla, const CString& texto, double* altura) {
  if (!m_bRotular) return TRUE;
  const double h = altura ? *altura : 0;
  double rho = 0;
  DameRotacionGrados(&rho);
  // The number of starts that rho has reached is the index of the quadrant: with starts 1, 2 and
  // 3, a rho of 2.5 gives cuadrantes[2]. So the rule needs one more quadrant than starts.
  const auto cuadrante = std::count_if(std::begin(regla.inicios), std::end(regla.inicios),
                                       [rho](double inicio) { return rho >= inicio; });
  const ReglaRotulo::Cuadrante& c = regla.cuadrantes[cuadrante];
  // Zero means the element has no position of its own, and the quadrant's default applies.
  const int posicion = m_nPosicionRotulo ? m_nPosicionRotulo : c.defecto;
  double x = 0, y = 0;
  DamePuntoExtension(posicion, x, y);
  const bool desplaza = (regla.desplazaMayoresDe8 && posicion > kPosicionesExtension) ||
                        std::find(std::begin(c.desplazadas), std::end(c.desplazadas), posicion) != std::end(c.desplazadas);
  if (desplaza) {
    // The shift grows with the text: height 10 and dx 1 move the label 11 units. Without a height
    // h is 0 and the label stays on its point.
    x += kSeparacionRotulo * h * c.dx;
    y += kSeparacionRotulo * h * c.dy;
  }
  const DWORD rotulo = sgTexto(x, y, kJustificacionRotulo, texto, h, rho);
  // A zero id is not stored, so m_arrRotulos holds just labels that can be moved, coloured or
  // erased later.
  if (!rotulo) return TRUE;
  sgEnsureTextReading(rotulo);
  m_arrRotulos.Add(rotulo);
  ColorearRotulos();
  return TRUE;
}

HTREEITEM CElemento::InsertarEnArbol(CTreeCtrl& arbol, HTREEITEM padre) {
  return InsertarEnArbolComo(arbol, padre, m_strNombre);
}

HTREEITEM CElemento::InsertarEnArbolComo(CTreeCtrl& arbol, HTREEITEM padre, const CString& texto) {
  int icono = 0, segundo = 0;
  DameTiposCatalogo(icono, segundo);
  const HTREEITEM item = arbol.InsertItem(texto, icono, icono, padre, TVI_LAST);
  // The entity id ties the tree entry back to this element's entity on the plan.
  if (item) arbol.SetItemData(item, m_idEntidad);
  return item;
}

BOOL CElemento::MoverRotulos() {
  DWORD transformacion = 0;  // the engine answers this entry as an id
  sgLeeBuffer(kBufferTransformacion, &transformacion);
  if (transformacion != kTransformacionDesplazamiento) return TRUE;
  double desplazamiento[2] = {0, 0};
  if (!sgLeeBuffer(kBufferDesplazamiento, desplazamiento)) return TRUE;
  // Lives until the method returns, so it spans all the moves below.
  const CSilencioHost silencio;
  for (DWORD rotulo : m_arrRotulos) sgMover(rotulo, desplazamiento[0], desplazamiento[1]);
  return TRUE;
}

BOOL CElemento::BorrarRotulos() {
  for (DWORD rotulo : m_arrRotulos) sgBorrar(rotulo);
  // The ids are dropped along with their entities, so later moves and colouring don't reach for
  // erased labels.
  m_arrRotulos.RemoveAll();
  return TRUE;
}

short CElemento::DameColorRotulos() const {
  // The range check keeps an unexpected network type from reading outside the table.
  return m_nTipoRed >= 0 && m_nTipoRed < 4 ? kColoresTipoRed[m_nTipoRed] : kColoresTipoRed[kRedIndeterminada];
}

BOOL CElemento::ColorearRotulos() {
  const short color = DameColorRotulos();
  for (DWORD rotulo : m_arrRotulos) sgSetEntityDrawProperties(rotulo, color, kEstiloRotulos, -1, -1);
  return TRUE;
}

// Turns u and v in place by an angle in radians; a null angle means no turn.
BOOL CElemento::RotarVectores3D(COstrelaBIM& control, double u[3], double v[3], double* angulo) {
  double matriz[16] = {};
  control.SetOZRotationMatrix(matriz, angulo ? *angulo : 0);
  double origen[3] = {0, 0, 0};
  // The origin goes through the same matrix so that its image can be subtracted below, leaving u
  // and v as directions without any translation. If the origin landed on (5, 0, 0) and u on (6, 0,
  // 0), u would end as (1, 0, 0).
  control.ApplyMatrixTransformation(origen, matriz, origen);
  control.ApplyMatrixTransformation(v, matriz, v);
  control.ApplyMatrixTransformation(u, matriz, u);
  for (int i = 0; i < 3; ++i) {
    u[i] -= origen[i];
    v[i] -= origen[i];
  }
  return TRUE;
}

LONG CElemento::InsertarBloque3D(COstrelaBIM& control, const CString& bloque, double insercion[3], double ejeZ[3],
                                 double ejeY[3], double* angulo) {
  // The caller's axes are changed here, so passing the same arrays to a second insertion would
  // turn them twice.
  RotarVectores3D(control, ejeZ, ejeY, angulo);
  return control.CreateBlockRefZY(bloque, 0, insercion, ejeZ, ejeY, 0, TRUE);
}

LONG CElemento::InsertarBloqueEnSimbolo(COstrelaBIM& control, const CString& bloque, double* cota,
                                        CMapaEntidades3D& mapa) {
  double insercion[3] = {0, 0, cota ? *cota : 0};
  // Fills just x and y; the height stays the one given, or 0.
  sgDamePunto(m_idEntidad, 0, &insercion[0], &insercion[1]);
  double ejeZ[3] = {0, 0, 1}, ejeY[3] = {0, 1, 0};
  double angulo = 0;
  DameRotacionGrados(&angulo);
  const LONG id = InsertarBloque3D(control, bloque, insercion, ejeZ, ejeY, &angulo);
  // Links the 3D block to its plan entity, and only when the block was created.
  if (id) mapa.SetAt(id, m_idEntidad);
  return id;
}

void CElemento::CrearTubo3D(COstrelaBIM& control, double p0[3], double p1[3], const Tubo3D& tubo,
                            CMapaEntidades3D& mapa) {
  const LONG id = control.CreateLine(p0, p1, FALSE, TRUE);
  if (!id) return;  // refused: there is no line to enter or to dress
  mapa.SetAt(id, m_idEntidad);
  control.SetLineRenderInfoOffsets(id, tubo.retranqueos[0], tubo.retranqueos[1]);
  control.SetLineTubeRenderInfo(id, tubo.exterior, tubo.interior, tubo.color, 0);
}

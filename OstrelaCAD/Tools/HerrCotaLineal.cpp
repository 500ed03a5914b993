#include "OstrelaCAD/Tools/HerrCotaLineal.h"

#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/CotaLineal.h"
#include "OstrelaCAD/Tools/MenuContextual.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/Menu.h"

namespace {

constexpr double kEjeCoincidente = 0.001;  // reference points this close in x (y) give a vertical (horizontal) one
constexpr UINT kCancelar = 40007;

bool Entre(double v, double a, double b) { return v > std::min(a, b) && v < std::max(a, b); }

}  // namespace

int CHerrCotaLineal::Activar(int interactivo) {
  m_horizontal = 1;
  m_angulo = 0;
  return CHerrDosPuntos::Activar(interactivo);
}

void CHerrCotaLineal::OnLButtonDown(UINT flags, CPoint punto) {
  if (!PuntoDeClic(flags, punto, estado == 1 ? &m_puntos[1] : nullptr)) return;
  if (estado == 0) {
    FijaPuntoBase();
  } else if (estado == 2) {
    Ejecutar();
  } else if (!MismaPlanta(m_puntos[0], m_puntos[1])) {
    m_puntos[3] = m_puntos[1];
    m_puntosVista[3] = m_puntosVista[1];
    m_puntos[1] = m_puntos[2] = m_puntos[0];
    m_puntosVista[1] = m_puntosVista[0];
    MostrarMensaje(DameIdMensaje(2));
    estado = 2;
  }
}

void CHerrCotaLineal::CalculaLineaCota() {
  const cad::PuntoMundo &a = m_puntos[3], &b = m_puntos[1], &c = m_puntos[0];
  if (m_alineada) {
    cad::SegmentoPorPunto(c, a, b, m_pieA, m_pieB);
    m_angulo = std::atan2(b.y - a.y, b.x - a.x);
    return;
  }
  if (std::fabs(a.x - b.x) <= kEjeCoincidente) m_horizontal = 0;
  else if (std::fabs(a.y - b.y) <= kEjeCoincidente) m_horizontal = 1;
  else if (Entre(c.x, a.x, b.x) && !Entre(c.y, a.y, b.y)) m_horizontal = 1;
  else if (!Entre(c.x, a.x, b.x) && Entre(c.y, a.y, b.y)) m_horizontal = 0;
  if (m_horizontal) {
    m_pieB = {b.x, c.y, b.z, 1};
    m_pieA = {a.x, c.y, a.z, 1};
    m_angulo = 0;
  } else {
    m_pieB = {c.x, b.y, b.z, 1};
    m_pieA = {c.x, a.y, a.z, 1};
    m_angulo = cad::kAnguloCotaVertical;
  }
}

void CHerrCotaLineal::DibujarRastro(CDC& dc) {
  if (estado == 1) DibujarSegmentoPunteado(dc, m_puntosVista[1], m_puntosVista[0]);
  if (estado != 2) return;
  DibujarSegmentoPunteado(dc, m_puntosVista[3], m_puntosVista[1]);
  CalculaLineaCota();
  cad::CalcularGeometriaCota(m_pieB, m_pieA, m_angulo, m_puntos[1], m_puntos[3]);
  CCotaLineal vista(m_puntos[3], m_puntos[1], m_pieB, m_angulo, CString(), m_motor.m_estilosAcotacion.DameIdActual());
  vista.AsignarMotor(&m_motor);
  vista.ActualizarExtension();
  DibujarEntidadRastro(dc, vista, true);
}

void CHerrCotaLineal::Ejecutar() {
  if (estado != 2) return;
  RepintarVista(nullptr);
  CalculaLineaCota();
  auto* cota = new CCotaLineal(m_puntos[3], m_puntos[1], m_pieB, m_angulo, CString(),
                               m_motor.m_estilosAcotacion.DameIdActual());
  cota->AsignarMotor(&m_motor);
  cota->ActualizarExtension();
  CompletaConEntidad(cota);
}

void CHerrCotaLineal::Terminar(int volverAPuntero) {
  CHerrDosPuntos::Terminar(volverAPuntero);
  RepintarVista(nullptr);
}

int CHerrCotaLineal::AnadirOpcionesMenu(CMenu* /*menu*/, CMenu* popup) {
  const UINT antes = UINT(cad::PosicionComando(*popup, kCancelar));
  popup->InsertMenu(antes, MF_BYPOSITION | MF_STRING | (m_alineada ? MF_CHECKED : MF_UNCHECKED), cad::IDS_ALINEADA,
                    cad::TextoRecurso(cad::IDS_ALINEADA));
  popup->InsertMenu(antes + 1, MF_BYPOSITION | MF_SEPARATOR);
  return 1;
}

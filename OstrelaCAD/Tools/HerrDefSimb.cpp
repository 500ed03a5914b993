#include "OstrelaCAD/Tools/HerrDefSimb.h"

#include <algorithm>
#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/Tools/SymbolCreateDialog.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr COLORREF kColorInsercion = 0x0000FF, kColorConexion = 0xFF0000;

}  // namespace

int CHerrDefSimb::Rechaza(UINT mensaje) {
  MostrarMensaje(cad::IDS_DEFSIMB_NO_DEFINIBLE);
  m_motor.MuestraMensaje(mensaje, MB_OK | MB_ICONEXCLAMATION);
  Terminar(1);
  return 0;
}

int CHerrDefSimb::Activar(int interactivo) {
  m_simbolo = nullptr;
  m_insercion = nullptr;
  BorrarPuntos();
  const std::vector<CEntidad*>& seleccion = m_motor.m_seleccion;
  auto* insercion = seleccion.size() == 1 ? dynamic_cast<CBloque*>(seleccion[0]) : nullptr;
  if (CSimbolo* simbolo = insercion ? insercion->DameSimbolo() : nullptr) {
    CString formato, categoria, pregunta;
    formato.LoadString(cad::IDS_DEFSIMB_REDEFINIR);
    m_motor.DameNombreCategoria(simbolo->m_categoria, categoria);
    pregunta.Format(formato.GetString(), simbolo->m_nombre.GetString(), categoria.GetString());
    if (!m_motor.PreguntaSiNo(pregunta)) {
      Terminar(1);
      return 0;
    }
    m_simbolo = simbolo;
    m_insercion = insercion;
    LimpiaPuntos();
    double p[4];
    insercion->DamePuntoInsercion(p);
    m_puntos[0] = m_puntos[1] = m_puntos[2] = cad::PuntoMundo{p[0], p[1], p[2], 1};
    m_puntosVista[0] = m_puntosVista[1] = m_puntosVista[2] = MundoAVista(m_puntos[1]);
    MostrarMensaje(cad::IDS_DEFSIMB_PUNTOS_CONEXION);
    estado = 1;
    return 1;
  }
  if (seleccion.empty()) return Rechaza(cad::IDS_DEFSIMB_SIN_SELECCION);
  if (std::none_of(seleccion.begin(), seleccion.end(), [](const CEntidad* e) { return e->PuedeFormarBloque(); }))
    return Rechaza(cad::IDS_DEFSIMB_SIN_ENTIDADES_VALIDAS);
  return CHerr::Activar(interactivo);
}

// Clicks on one place add the same offset again: the symbol drops repeats when it takes them.
void CHerrDefSimb::OnLButtonDown(UINT flags, CPoint punto) {
  if (!PuntoDeClic(flags, punto, nullptr)) return;
  if (estado == 0) {
    m_puntos[1] = m_puntos[2] = m_puntos[0];
    m_puntosVista[1] = m_puntosVista[2] = m_puntosVista[0];
    MostrarMensaje(cad::IDS_DEFSIMB_PUNTOS_CONEXION);
    estado = 1;
  } else {
    m_conexiones.push_back(std::make_unique<CPunto>(m_puntos[0].x - m_puntos[1].x, m_puntos[0].y - m_puntos[1].y,
                                                    m_puntos[0].z - m_puntos[1].z));
  }
  RepintarVista(this);
}

void CHerrDefSimb::DibujarRastro(CDC& dc) {
  if (estado < 1) return;
  DibujarMarcaPunto(dc, kColorInsercion, MundoAVista(m_puntos[1]));
  for (const auto& p : m_conexiones)
    DibujarMarcaPunto(dc, kColorConexion,
                      MundoAVista({m_puntos[1].x + p->m_x, m_puntos[1].y + p->m_y, m_puntos[1].z + p->m_z, 1}));
}

void CHerrDefSimb::Terminar(int volverAPuntero) {
  RepintarVista(nullptr);
  BorrarPuntos();
  CHerr::Terminar(volverAPuntero);
}

void CHerrDefSimb::Ejecutar() {
  MostrarMensaje(cad::IDS_DEFSIMB_DIALOGO);
  CSymbolCreateDialog dialogo(m_motor, CWnd::FromHandle(m_motor.m_hWndFrame));
  dialogo.m_flagsCategoria = m_motor.m_opcionCategorias;
  if (m_simbolo) {
    dialogo.m_nombre = m_simbolo->m_nombre;
    dialogo.m_categoria = m_simbolo->m_categoria;
    dialogo.m_idRedefinido = m_simbolo->m_id;
  } else {
    dialogo.m_categoria = m_motor.m_categoriaPorDefecto;
  }
  if (dialogo.DoModal() != IDOK) {
    Terminar(1);
    return;
  }
  const WORD categoria = WORD(dialogo.m_categoria);
  if (m_simbolo) {
    double escala[4] = {1, 1, 1, 1}, angulo = 0;
    m_insercion->DameEscala(escala);
    m_insercion->DameAngulo(&angulo);
    if (escala[0] == 0 || escala[1] == 0) {  // no frame of the symbol's own to bring the points into
      MostrarMensaje(cad::IDS_DEFSIMB_NO_DEFINIBLE);
      Terminar(1);
      return;
    }
    // The offsets brought into the symbol's own frame: unrotated, unscaled.
    const double c = std::cos(-angulo), s = std::sin(-angulo);
    for (const auto& p : m_conexiones) {
      const double x = p->m_x, y = p->m_y;
      p->m_x = (x * c - y * s) / escala[0];
      p->m_y = (y * c + x * s) / escala[1];
    }
    const CString anterior = m_simbolo->m_nombre;
    m_simbolo->m_nombre = dialogo.m_nombre;
    m_simbolo->m_categoria = categoria;
    m_simbolo->AsignarPuntosConexion(std::move(m_conexiones));
    m_insercion->ActualizarExtension();
    m_motor.RenombrarReferenciasSimbolo(m_simbolo, anterior, dialogo.m_nombre);
  } else if (CSimbolo* nuevo = m_motor.CrearSimboloDeSeleccion(dialogo.m_nombre, m_puntos[1], categoria, CString(), {})) {
    nuevo->AsignarPuntosConexion(std::move(m_conexiones));
  }
  RepintarVista(nullptr);
  BorrarPuntos();
  CHerr::Ejecutar();
  Reiniciar();
}

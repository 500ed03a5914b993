// The results a calculation leaves on the plan: the incidence marks, the results table and the
// labels along the tree, each on its own layer and in its own text properties.
#include <cstdio>

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/RotulosElementos.h"
#include "Kelvora/Network/calculo/EntidadesCalculo.h"
#include "Kelvora/Network/plano/MedidaRetenida.h"
#include "Kelvora/Network/plano/SilencioHost.h"
#include "OstrelaCAD/OstrelaCAD.h"

namespace {

constexpr short kSinCambio = -1;
constexpr double kSeparacionTabla = 1.0;  // from the pipe layer's extents to a new table
constexpr const char* kAccionRotular = "Rotular";

// Makes the layer current (created when missing) and puts the previous one back at the end.
class CCapaActual {
 public:
  explicit CCapaActual(DWORD capa) : m_anterior(sgAsignaCapaActual(capa)) {}
  explicit CCapaActual(const char* nombre)
      : CCapaActual(DWORD(sgNuevaCapaEx(nombre, kFlagsCapaResultados, kSinCambio, kSinCambio, kSinCambio, kSinCambio))) {}
  ~CCapaActual() { sgAsignaCapaActual(m_anterior); }
  CCapaActual(const CCapaActual&) = delete;
  CCapaActual& operator=(const CCapaActual&) = delete;

 private:
  DWORD m_anterior;
};

// Sets the font with every other text property off and puts the saved properties back at the end.
class CPropiedadesTexto {
 public:
  explicit CPropiedadesTexto(const CString& fuente) {
    sgGetCurrentTextProperties(m_fuente, &m_flags, &m_negrita, &m_cursiva, &m_subrayado, &m_tachado);
    char nueva[kLargoFuente] = {};
    std::snprintf(nueva, sizeof nueva, "%s", fuente.GetString());
    sgSetCurrentTextProperties(nueva, 0, 0, 0, 0, 0);
  }
  ~CPropiedadesTexto() { sgSetCurrentTextProperties(m_fuente, m_flags, m_negrita, m_cursiva, m_subrayado, m_tachado); }
  CPropiedadesTexto(const CPropiedadesTexto&) = delete;
  CPropiedadesTexto& operator=(const CPropiedadesTexto&) = delete;

 private:
  static constexpr int kLargoFuente = 32;
  char m_fuente[kLargoFuente] = {};
  unsigned long m_flags = 0;
  int m_negrita = 0, m_cursiva = 0, m_subrayado = 0, m_tachado = 0;
};

// Labels are made in the pen their element colours them with, so colouring them changes nothing
// the undo action would have to keep; the pen changes only between elements of different colours
// and goes back as it was at the end.
class CPlumaRotulos {
 public:
  CPlumaRotulos() { sgGetCurrentDrawProperties(&m_color, &m_estilo, &m_relleno, &m_estiloRelleno); }
  ~CPlumaRotulos() { sgSetCurrentDrawProperties(m_color, m_estilo, m_relleno, m_estiloRelleno); }
  CPlumaRotulos(const CPlumaRotulos&) = delete;
  CPlumaRotulos& operator=(const CPlumaRotulos&) = delete;

  void Para(const CElemento& elemento) {
    const short color = elemento.DameColorRotulos();
    if (color == m_actual) return;
    sgSetCurrentDrawProperties(color, CElemento::kEstiloRotulos, kSinCambio, kSinCambio);
    m_actual = color;
  }

 private:
  short m_color = 0, m_estilo = 0, m_relleno = 0, m_estiloRelleno = 0;
  short m_actual = kSinCambio;
};

}  // namespace

BOOL CProntuario::MarcarIncidencias() {
  const CCapaActual capa(kCapaError);
  const DWORD idCapa = sgDameIdenCapa(kCapaError);
  const int antes = sgDameNumeroEntidadesCapa(idCapa);
  {
    // A host makes nothing of a mark but takes the project as changed: it is told so once, below.
    const CSilencioHost silencio;
    const CElemento::PalabrasIncidencia palabras = CElemento::DamePalabrasIncidencia();
    for (CElemento* elemento : CListaElementos(m_arrElementos))
      if (elemento) elemento->MarcarIncidencias(palabras);
  }
  if (sgDameNumeroEntidadesCapa(idCapa) != antes) MarcarProyectoModificado();
  return TRUE;
}

BOOL CProntuario::DibujarTablaResultados() {
  const CCapaActual capa(kCapaTabla);
  double x = 0, y = 0;
  const DWORD tabla = sgDameIdenCapa(kCapaTabla);
  if (sgDameNumeroEntidadesCapa(tabla) > 0) {
    // A table the user moved is drawn again where it stands.
    sgDamePunto(sgDamePrimeraEntidadCapa(tabla), 0, &x, &y);
    sgBorraCapa(tabla, 0);
  } else {
    double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
    sgDameExtensionMinimaCapa(sgDameIdenCapa(kCapaTuberia), &xmin, &ymax, &xmax, &ymin);
    x = xmax + kSeparacionTabla;
    y = ymax + kSeparacionTabla;
  }
  const CPropiedadesTexto texto(m_arrFuentes[1]);
  if (m_pCompresor) m_pCompresor->DibujarTablaResultados(m_dTablaAltura, m_dTablaInterlinea, &x, &y);
  for (BOOL (CElemento::*tipo)() const : {&CElemento::EsAparato, &CElemento::EsBajante})
    for (CElemento* elemento : CListaElementos(m_arrElementos))
      if ((elemento->*tipo)()) elemento->DibujarTablaResultados(m_dTablaAltura, m_dTablaInterlinea, &x, &y);
  return TRUE;
}

BOOL CProntuario::Rotular(int resultado) {
  if (!m_pCompresor) return TRUE;
  CrearAccion(kAccionRotular);
  ArchivarRotulos();
  {
    const CPropiedadesTexto texto(m_arrFuentes[0]);
    const DWORD rotulos = CrearCapaRotulos();
    const CCapaActual capa(rotulos);
    OlvidarRotulosDeCapa(m_arrElementos, rotulos);
    sgBorraCapa(rotulos, 0);
    sgRedibuja();
    if (resultado) RotularElemento(*m_pCompresor);
  }
  CerrarAccion();
  return TRUE;
}

BOOL CProntuario::RotularElemento(CElemento& elemento) {
  double altura = DameAlturaRotulo();
  // The host makes nothing of a text: it hears of the labels once, as one change of the drawing.
  const CSilencioHost silencio;
  const CMedidaRetenida medida;  // the view stands still meanwhile
  CPlumaRotulos pluma;
  RecorrerPreorden(elemento, [&altura, &pluma](CElemento& rotulado) {
    pluma.Para(rotulado);
    rotulado.Rotular(&altura);
  });
  return TRUE;
}

// The riser's part of the 3D model: its joint blocks placed by its kind and arrangement, and a drop
// line's tube with its top and bottom blocks. The level passed in is left as it is: the pipe runs
// joined to the riser carry its level difference.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Kelvora/Network/controles/OstrelaBIM.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "OstrelaCAD/OstrelaCAD.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMetrosPorMilimetro = 0.001;
// DerivacionA block for a 126 mm diameter is scaled by 126 / 63 = 2 in Construir3D.
constexpr double kDiametroEscala = 63;  // mm: the size the valve blocks are drawn at
// Kept in metres, while the parametros lambda of Construir3D takes millimetres. The call there
// divides it by 0.001 to pass 12.5, and the lambda turns that back into 0.0125.
constexpr double kDiametroSalidaBajante = 0.0125;  // m
constexpr short kColorTubo = 150;
constexpr int kTipoCodo = 6;
constexpr const char* kCodo = "KVRF_CODO_90";

// The Z and Y directions of a block, handed to InsertarBloque3D together with a rotation angle.
struct Ejes {
  double z[3], y[3];
};
// Per arrangement, the axes of the first and second block for a descending and an ascending riser.
struct Colocacion {
  // Index 0 is the descending riser and index 1 the ascending one. Construir3D computes its row
  // index in that order, so swapping the rows would turn the blocks the wrong way.
  Ejes primero[2], segundo[2];
};
// Used when the second fitting is an elbow: primero orients the branch block and segundo the
// elbow.
constexpr Colocacion kRecto = {{{{0, -1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, -1}}},
                               {{{1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}}}};
// Used when the second fitting is the branch one. Here too primero belongs to the branch block and
// segundo to the elbow.
constexpr Colocacion kGiro = {{{{1, 0, 0}, {0, 0, -1}}, {{1, 0, 0}, {0, 0, 1}}},
                              {{{0, 1, 0}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}}}};
// The two elbows of kinds 2 and 3, both turned by the angle of the upstream run.
constexpr Colocacion kDosCodos = {{{{0, -1, 0}, {-1, 0, 0}}, {{0, -1, 0}, {0, 0, -1}}},
                                  {{{0, -1, 0}, {1, 0, 0}}, {{0, -1, 0}, {0, 0, 1}}}};
// The two elbows of kind 4, each of which gets an angle of its own.
constexpr Colocacion kDobleCodo = {{{{1, 0, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, -1}}},
                                   {{{0, -1, 0}, {1, 0, 0}}, {{0, -1, 0}, {0, 0, 1}}}};

// The branch block of each level change joined by a branch fitting, by riser kind.
struct Derivacion {
  int tipo;
  const char* bloque;
};
// Kinds 2, 3 and 4 have no row: Construir3D returns from their own branches before it reads the
// block name.
constexpr Derivacion kDerivaciones[] = {{0, "KVRF_TE"},       {1, "KVRF_TE"},       {7, "KVRF_MONT006H"},
                                        {8, "KVRF_MONT007H"}, {9, "KVRF_MONT008"}, {10, "KVRF_MONT009"}};

// Gives null for a kind without a row. Otherwise the pointer leads into the constant table, so it
// stays valid and must not be freed.
const Derivacion* DerivacionDe(int tipo) {
  const auto fila = std::find_if(std::begin(kDerivaciones), std::end(kDerivaciones),
                                 [tipo](const Derivacion& d) { return d.tipo == tipo; });
  return fila == std::end(kDerivaciones) ? nullptr : fila;
}

// The direction from the point along the pipe run: from its vertex 0 to 1, reversed when vertex 1
// is at the point.
bool DireccionTramo(const CElemento* elemento, double x, double y, double& angulo) {
  // On false the angle is left untouched. Construir3D relies on this: it fills in a fallback angle
  // first and ignores the result.
  if (!elemento || !elemento->EsConducto()) return false;
  double p0[3] = {0, 0, 0}, p1[3] = {0, 0, 0};
  sgDamePunto3D(elemento->DameIdEntidad(), 0, p0);
  sgDamePunto3D(elemento->DameIdEntidad(), 1, p1);
  // For a run from (0, 0) to (0, 5) the angle is pi/2 seen from (0, 0), and pi/2 + pi seen from
  // (0, 5). The sum is not brought back into the range of atan2.
  angulo = std::atan2(p1[1] - p0[1], p1[0] - p0[0]);
  if (Iguales(p1[0], x) && Iguales(p1[1], y)) angulo += kPi;
  return true;
}

}  // namespace

// Draws from the level h to h + d, d being the signed level difference, and gives the drop line,
// the elbow kinds and the branch kinds a section each. The pieces read the fittings and diameters
// that the sizing methods stored, so sizing has to come first. A null level counts as 0.
BOOL CElmMontante::Construir3D(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) {
  if (m_nTipoMontante < 0 || m_nTipoMontante > 10) return TRUE;
  const double h = cota ? *cota : 0;
  double x = 0, y = 0;
  sgDamePunto(m_idEntidad, 0, &x, &y);
  const double d = DameDesnivelOrientado();
  double simbolo = 0;
  sgDameRotacion(m_idEntidad, &simbolo);
  // The symbol's rotation stands in when there is no upstream pipe run to take the direction from.
  double arriba = simbolo;
  DireccionTramo(m_pAnterior, x, y, arriba);
  // This goes by the sign alone, so a difference of zero takes the ascending row.
  const int sentido = d < 0 ? 0 : 1;  // descending rows first
  // Inserts one block at the riser's plan position and ties its id to the riser's entity in the
  // map. An id of 0 is not recorded. The axes are copied, so the constant tables themselves are
  // never handed over.
  const auto bloque = [&](const char* nombre, double z, const Ejes& ejes, double angulo) {
    double punto[3] = {x, y, z}, ejeZ[3], ejeY[3];
    std::copy(std::begin(ejes.z), std::end(ejes.z), ejeZ);
    std::copy(std::begin(ejes.y), std::end(ejes.y), ejeY);
    const LONG id = InsertarBloque3D(control, nombre, punto, ejeZ, ejeY, &angulo);
    if (id) mapa.SetAt(id, m_idEntidad);
    return id;
  };
  // Takes diameters in millimetres and stores metres: 25 becomes 0.025. A negative dbaj means the
  // block has no DBAJ, which is how the elbows call it with -1. The recalculation comes last
  // because it has to see the new values.
  const auto parametros = [&control](LONG id, double dtub, double dbaj) {
    control.SetEntityParamValue(id, "DTUB", dtub * kMetrosPorMilimetro);
    if (dbaj >= 0) control.SetEntityParamValue(id, "DBAJ", dbaj * kMetrosPorMilimetro);
    control.ComputeEntityParams(id);
  };
  const Derivacion* derivacion = DerivacionDe(m_nTipoMontante);
  // True in the turning arrangement, where DimensionarTe makes the elbow the main fitting and the
  // branch fitting the second one.
  const bool segundoRamal = m_pAccesorio2 && derivacion && m_pAccesorio2->DameTipoAccesorio() == DameTipoRamal();
  // The diameter for the elbow blocks, taken from whichever fitting is not the branch one. Kinds 2
  // to 4 have no branch row, so they use the second elbow's diameter, or the main one's when there
  // is no second.
  const double q = m_pAccesorio2 && !(derivacion && segundoRamal) ? m_pAccesorio2->m_dDimension1 : m_dDint1Accesorio;

  if (EsBajante()) {
    if (!Iguales(d, 0)) {
      double p0[3] = {x, y, h}, p1[3] = {x, y, h + d};
      // Dividing by 2000 halves a diameter and turns millimetres into metres in one step: 20 gives
      // 0.010, and with a wall of 2 the other radius is (20 - 4) / 2000 = 0.008.
      CrearTubo3D(control, p0, p1, {m_dDi / 2000, (m_dDi - 2 * m_dEspesor) / 2000, {m_dDi / 2000, 0}, kColorTubo}, mapa);
    }
    // Starts as the drop line's own diameter, which stands if the walk upstream writes nothing.
    double exterior = m_dDi;
    RecorrerAguasArriba(kRecDiametroExterior, &exterior, nullptr, nullptr);
    const Ejes vertical = {{0, 0, 1}, {0, 1, 0}};
    parametros(bloque(m_nTipoMontante == 5 ? "KVRF_MONT006" : "KVRF_MONT007", h, vertical, simbolo), exterior, m_dDi);
    parametros(bloque("KVRF_R45DOBLE", h + d, vertical, simbolo), m_dDi, kDiametroSalidaBajante / kMetrosPorMilimetro);
    return TRUE;
  }
  if (m_nTipoMontante == 2 || m_nTipoMontante == 3) {
    if (Iguales(d, 0)) return TRUE;
    parametros(bloque(kCodo, h, kDosCodos.primero[sentido], arriba), q, -1);
    parametros(bloque(kCodo, h + d, kDosCodos.segundo[sentido], arriba), q, -1);
    return TRUE;
  }
  if (m_nTipoMontante == 4) {
    // Unlike sentido, this also counts a slightly negative difference as flat when Iguales takes
    // it for zero.
    const int doble = d < 0 && !Iguales(d, 0) ? 0 : 1;  // a flat one is built as an ascending one
    // The lower elbow defaults to a quarter turn from the upstream run. It follows the next
    // element when there is exactly one and that one is a pipe run.
    double abajo = arriba + kPi / 2;
    if (m_lstSiguientes.GetCount() == 1) DireccionTramo(m_lstSiguientes.GetHead(), x, y, abajo);
    parametros(bloque(kCodo, h, kDobleCodo.primero[doble], arriba + kPi / 2), q, -1);
    parametros(bloque(kCodo, h + d, kDobleCodo.segundo[doble], abajo), q, -1);
    return TRUE;
  }

  // Level changes with a branch fitting.
  const CElmAccesorio* disposicion = m_nDisposicion == 1 && m_pAccesorio2 ? m_pAccesorio2.get() : nullptr;
  // The dimensions must come from the branch fitting, which is the second one in the turning
  // arrangement and the main one otherwise.
  const double dint1Disposicion = disposicion ? disposicion->m_dDimension1 : m_dDint1Accesorio;
  const double dint2Disposicion = disposicion ? disposicion->m_dDimension2 : m_dDint2Accesorio;
  // The zeros matter: without an upstream element nothing is written here, and the maxima below
  // then fall back on the fitting's own dimensions.
  double union_[3] = {0, 0, 0};
  DameDiametrosUnion(union_, nullptr);
  const double p = m_pAccesorio2 && m_pAccesorio2->DameTipoAccesorio() != kTipoCodo ? m_pAccesorio2->m_dDimension1
                                                                                     : m_dDint1Accesorio;
  const double s = std::max(union_[0], dint2Disposicion);
  const double escala =
      m_nTipoMontante == 9 || m_nTipoMontante == 10 ? std::max(union_[1], dint1Disposicion) / kDiametroEscala : 1;
  // A block at scale 1 is sized through its parameters, and any other is scaled as a whole without
  // touching them. The centre of scaling is (x, y, h), where each block passed in was inserted, so
  // it grows without moving.
  const auto derivar = [&](LONG id) {
    if (Iguales(escala, 1)) {
      parametros(id, p, s);
      return;
    }
    double matriz[16] = {}, centro[3] = {x, y, h}, factores[3] = {escala, escala, escala};
    control.SetScaleMatrix(matriz, centro, factores);
    control.TransformEntity(id, matriz);
  };
  if (Iguales(d, 0)) {
    derivar(bloque(derivacion->bloque, h, {{0, 0, 1}, {0, 1, 0}}, simbolo));
    return TRUE;
  }
  if (m_pAccesorio2 && m_pAccesorio2->DameTipoAccesorio() == kTipoCodo) {
    derivar(bloque(derivacion->bloque, h, kRecto.primero[sentido], simbolo));
    parametros(bloque(kCodo, h + d, kRecto.segundo[sentido], simbolo), q, -1);
  } else if (segundoRamal) {
    const double giro = arriba + kPi;
    if (d < 0) {
      derivar(bloque(derivacion->bloque, h, kGiro.primero[sentido], giro));
      parametros(bloque(kCodo, h - d, kGiro.segundo[sentido], giro), q, -1);
    } else {
      const LONG codo = bloque(kCodo, h - d, kGiro.segundo[sentido], giro);
      derivar(bloque(derivacion->bloque, h, kGiro.primero[sentido], giro));
      parametros(codo, q, -1);
    }
  }
  // A riser with a level difference but no second fitting gets here without any block drawn, and
  // that still counts as success.
  return TRUE;
}

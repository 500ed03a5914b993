/*
 * Chooses pipe sizes by inner diameter and writes the texts and list rows for pipe models. The
 * choices go through the model's sizes in stored order and compare the difference between each
 * inner diameter and the required one, with a tolerance so that rounding does not decide. Both
 * minimum choices share one template and differ only in how the required value is computed.
 */
#include "Kelvora/Catalogues/catalogues/BaseTuberiaModelo.h"

#include <algorithm>
#include <limits>

#include "Kelvora/Catalogues/catalogues/RellenoControles.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"

IMPLEMENT_SERIAL(CBaseTuberiaDiametro, CDiametroCatalogo, 0)
IMPLEMENT_SERIAL(CBaseTuberiaModelo, CModeloCatalogo, 0)

namespace {
// The size choice keeps a size within the tolerance less one unit of rounding.
constexpr double kMargen = kToleranciaDimension - std::numeric_limits<double>::epsilon();
}

CString CBaseTuberiaDiametro::DameTextoArbol() const {
  CString texto;
  // The "%s" arguments need plain character pointers, hence GetString; the temporary strings last
  // until Format returns.
  texto.Format("%s (%s/%s)", m_strReferencia.GetString(), nuConvertFltToIntlStr(m_dDint, 2, 2).GetString(),
               nuConvertFltToIntlStr(m_dEspesor, 2, 2).GetString());
  return texto;
}

CString CBaseTuberiaModelo::DameTextoArbol() const {
  CString texto;
  texto.Format("%s-%s (%s)", m_strReferencia.GetString(), m_strNombre.GetString(), m_strNormativa.GetString());
  return texto;
}

void CBaseTuberiaModelo::LlenarListaDiametros(CListCtrl& lista) const {
  for (std::size_t i = 0; i < Diametros().size(); ++i) {
    const CBaseTuberiaDiametro& diametro = *Diametro(i);
    // Each row carries a pointer to its size. CBaseXML::LlenarListaDiametros registers the list
    // before calling this, so the rows go before the sizes do.
    AnadirFila(lista,
               {"", diametro.m_strCodigoPrecio, diametro.DameReferencia(),
                cuCadena(diametro.m_dDint, "Dimensiones", 1, -1, 3),
                cuCadena(diametro.m_dPresionMaxima, "Presión", 1, -1, 3)},
               &diametro);
  }
}

template <typename Requerido>
CBaseTuberiaDiametro* CBaseTuberiaModelo::DameDiametroMinimoCon(Requerido requerido) const {
  double mejor = std::numeric_limits<double>::max();
  CBaseTuberiaDiametro* eleccion = nullptr;
  for (std::size_t i = 0; i < Diametros().size(); ++i) {
    CBaseTuberiaDiametro* diametro = Diametro(i);
    const double d = diametro->DameDint() - requerido(*diametro);
    // With 20 required and sizes of 16, 26 and 20.4, the differences are -4, 6 and 0.4: the first
    // is too small, 26 is taken, then 20.4 replaces it, given a tolerance well below these gaps.
    if (d >= -kMargen && d < mejor - kToleranciaDimension) {
      mejor = d;
      eleccion = diametro;
    }
  }
  return eleccion;
}

CBaseTuberiaDiametro* CBaseTuberiaModelo::DameDiametroMinimo(double x) const {
  return DameDiametroMinimoCon([x](const CBaseTuberiaDiametro&) { return x; });
}

CBaseTuberiaDiametro* CBaseTuberiaModelo::DameDiametroMinimoPara(double a, double b, double c) const {
  return DameDiametroMinimoCon([&](const CBaseTuberiaDiametro& diametro) {
    // The wall differs between sizes, so the requirement is worked out for each one: with a = 10,
    // c = 32 and a wall of 3, the inner diameter must reach 26.
    return std::max(a, m_nDiametroExterior == 1 ? c - 2 * diametro.DameEspesor() : b);
  });
}

CBaseTuberiaDiametro* CBaseTuberiaModelo::DameDiametroMaximo(double x) const {
  // The first size is the starting choice below, so there must be at least one.
  if (Diametros().empty()) return nullptr;
  CBaseTuberiaDiametro* eleccion = Diametro(0);
  double mejor = eleccion->DameDint() - x;
  for (std::size_t i = 1; i < Diametros().size(); ++i) {
    CBaseTuberiaDiametro* diametro = Diametro(i);
    const double d = diametro->DameDint() - x;
    if (d <= kMargen && d > mejor + kToleranciaDimension) {
      mejor = d;
      eleccion = diametro;
    }
  }
  return eleccion;
}

/*
 * Turns a spacing along a line into individual fittings, one object per piece. The category is
 * mapped to a catalogue type, then the element's own list or the project default supplies model,
 * spacing and price code, and the length gives the count. An element with its own list is counted
 * alone; the default keeps its state in the caller's two running lengths, so the elements of one
 * line must share the same pair.
 */
#include "Kelvora/Network/elementos/Fijaciones.h"

#include <cmath>

#include "Kelvora/Catalogues/CamposTexto.h"
#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/ElmAccesorio.h"

namespace {

struct CategoriaFijacion {
  DWORD categoria;
  int tipoAccesorio;
};
// The types jump from 35 to 47 between 0x100000 and 0x200000, so they are looked up rather than
// computed from the bit.
constexpr CategoriaFijacion kCategoriasFijacion[] = {
    {0x4000, 29},   {0x8000, 30},   {0x10000, 31},  {0x20000, 32},  {0x40000, 33},   {0x80000, 34},
    {0x100000, 35}, {0x200000, 47}, {0x400000, 48}, {0x800000, 49}, {0x1000000, 50},
};

// Fixing fittings of these types are sized by the element's inner diameter; the others have no size.
bool FijacionConTamano(int tipo) { return tipo == 29 || tipo == 30 || tipo == 47; }

}  // namespace

// The range is tested before the cast because converting an out-of-range double to int is
// undefined; NaN fails both comparisons and gives 0. A count of 2.9 gives 2.
int PiezasEspaciadas(double cuenta) { return cuenta >= 0 && cuenta <= kMaximoPiezasEspaciadas ? int(cuenta) : 0; }

int TipoAccesorioFijacion(DWORD categoria) {
  for (const CategoriaFijacion& fijacion : kCategoriasFijacion)
    if (fijacion.categoria == categoria) return fijacion.tipoAccesorio;
  return 0;
}

BOOL AnadirFijaciones(DWORD categoria, const TramoFijado& tramo, CListaElementos& auxiliares, double* acumulada,
                      double* cubierta) {
  // Past this point an element without its own system has both lengths, so the project branch
  // dereferences them untested.
  if (!CuentaFijaciones(tramo.sistemaPropio, acumulada, cubierta)) return TRUE;
  const int tipo = TipoAccesorioFijacion(categoria);
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!tipo || !aplicacion) return TRUE;
  const CBaseAccesorio& accesorios = aplicacion->m_baseAccesorios;
  CString modelo, codigoPrecio;
  int piezas = 0;
  if (tramo.sistemaPropio) {
    for (const CString& entrada : tramo.fijaciones) {
      int codigo = 0;
      CString f1, f2, f3, f4, f5;
      DescomponerCadenaCamposNum(entrada, codigo, f1, f2, f3, f4, f5);
      const CBaseAccesorioModelo* encontrado = accesorios.BuscarModelo(f3);
      // The first entry of the wanted type with a usable spacing wins; later ones are not read.
      if (!encontrado || encontrado->DameTipo() != tipo) continue;
      const double separacion = NumeroDeCampo(f2);
      if (separacion <= kTolerancia) continue;  // a spacing of nothing would ask for endless pieces
      modelo = f3;
      codigoPrecio = f5;
      // 10 m at 1.5 m gives 6 pieces, and the rest is dropped. The tolerance keeps an exact
      // multiple from rounding down to one piece fewer.
      piezas = PiezasEspaciadas(tramo.longitud() * (1 / separacion) + kTolerancia);
      break;
    }
  } else {
    double separacion = 0;
    const bool conFijacion =
        DameProyecto() && DameProyecto()->BuscarAccesorioProyecto(categoria, modelo, separacion, codigoPrecio);
    if (conFijacion && separacion > kTolerancia) {
      const double k = 1 / separacion;
      *acumulada += tramo.longitud();
      piezas = PiezasEspaciadas((*acumulada - *cubierta) * k + kTolerancia);
      // Only whole spacings are covered, so the remainder passes to the next element. With 2 m
      // spacing and two 3 m runs, the first gets 1 piece (covered 2) and the second (6 - 2) / 2 =
      // 2 (covered 6).
      if (piezas >= 1) *cubierta += std::fabs(piezas / k);
    }
  }
  if (modelo.IsEmpty() || piezas < 1) return TRUE;
  const CBaseAccesorioModelo* encontrado = accesorios.BuscarModelo(modelo);
  if (!encontrado) return FALSE;
  CString designacion = "X";
  double dint1 = 0, dint2 = 0, unidadesCaja = 0;
  // Without a matching size the designation stays "X" and the price code found with the spacing is
  // kept.
  if (FijacionConTamano(tipo)) {
    if (const CDiametroFigura* tamano = encontrado->DameDiametroPorDimension(tramo.diametroInterior, TRUE)) {
      designacion = tamano->DameReferencia();
      codigoPrecio = tamano->DameCodigoPrecio();
      dint1 = tamano->DameDint1();
      dint2 = tamano->DameDint2();
      unidadesCaja = tamano->DameUnidadesCaja();
    }
  }
  for (int i = 0; i < piezas; ++i) {
    auto* accesorio = new CElmAccesorio;
    accesorio->AsignaTipoAccesorio(tipo);
    accesorio->AsignaModelo(modelo);
    accesorio->AsignaReferencia(designacion);
    accesorio->AsignaValorCatalogo(unidadesCaja);
    accesorio->AsignaDimensiones(dint1, dint2);
    accesorio->AsignaDescripcion(codigoPrecio);
    auxiliares.Add(accesorio);
  }
  return TRUE;
}

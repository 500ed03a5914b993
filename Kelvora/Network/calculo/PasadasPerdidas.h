#pragma once
// What every drop pass would read again and that stands still while they run: each pipe run's
// equivalent length, whose piece is named in the drawing, and the texts of each bore no size
// carries, which many runs share.
#include <cstdint>
#include <unordered_map>

#include "Kelvora/Network/calculo/AmbitoIndice.h"
#include "Kelvora/Network/calculo/TablaDirecciones.h"
#include "Kelvora/Network/elementos/FormulasDimensionado.h"

class CElmConducto;
class CProntuario;

class CPasadasPerdidas {
 public:
  double LongitudEquivalente(const CElmConducto& tramo);
  const TextosSinTamano& SinTamano(double requerido);

 private:
  CTablaDirecciones<double> m_longitudes;  // by run
  std::unordered_map<std::uint64_t, TextosSinTamano> m_sinTamano;  // by the bore's bits
};

// The texts of a bore no size carries: from the passes' while they run, else written now.
TextosSinTamano TextosSinTamanoPasadas(const CProntuario& proyecto, double requerido);

// Keeps them on the project while the drop passes run, when the project uses its indexes.
class CAmbitoPasadasPerdidas : public CAmbitoIndice<CPasadasPerdidas> {
 public:
  explicit CAmbitoPasadasPerdidas(CProntuario& proyecto);
};

#pragma once
// What every drop pass would read again and that stands still while they run: the messages of
// their warnings, read from the resources once, and each pipe run's equivalent length, whose piece
// is named in the drawing.
#include <unordered_map>

#include "Kelvora/Network/calculo/AmbitoIndice.h"
#include "Kelvora/Network/calculo/PlantillaTexto.h"

class CElmConducto;
class CProntuario;

class CPasadasPerdidas {
 public:
  const CPlantillaTexto& Plantilla(UINT id);
  double LongitudEquivalente(const CElmConducto& tramo);

 private:
  std::unordered_map<UINT, CPlantillaTexto> m_plantillas;
  std::unordered_map<const CElmConducto*, double> m_longitudes;
};

// The message with its values: from the passes' templates while they run, else read now.
CString TextoPasadas(const CProntuario& proyecto, UINT id, const CString& a, const CString& b = CString(),
                     const CString& c = CString());

// Keeps them on the project while the drop passes run, when the project uses its indexes.
class CAmbitoPasadasPerdidas : public CAmbitoIndice<CPasadasPerdidas> {
 public:
  explicit CAmbitoPasadasPerdidas(CProntuario& proyecto);
};

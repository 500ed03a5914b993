#pragma once
// The messages a calculation fills for thousands of elements (a name, a bore), each read from the
// resources and cut at its "%s" slots once per calculation instead of formatted anew each time.
#include <unordered_map>

#include "Kelvora/Network/calculo/AmbitoIndice.h"
#include "Kelvora/Network/calculo/PlantillaTexto.h"

class CProntuario;

class CMensajesCalculo {
 public:
  const CPlantillaTexto& Plantilla(UINT id);

 private:
  std::unordered_map<UINT, CPlantillaTexto> m_plantillas;
};

// The message with its values: from the calculation's templates while it runs, else read now.
CString TextoMensaje(const CProntuario* proyecto, UINT id, const CString& a, const CString& b = CString(),
                     const CString& c = CString());

// Keeps them on the project while a calculation runs, when the project uses its indexes.
class CAmbitoMensajesCalculo : public CAmbitoIndice<CMensajesCalculo> {
 public:
  explicit CAmbitoMensajesCalculo(CProntuario& proyecto);
};

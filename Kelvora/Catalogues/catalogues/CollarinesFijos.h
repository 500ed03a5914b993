#pragma once
// The fixed rows of the level changes that take off with a saddle clamp (riser kinds 7 and 9), read
// from their shipped data file: for a main line and riser outer diameter (mm), the clamp's size, the
// parts from its outlet down to the riser (reducers, then the male connector) and, for kind 9, the
// valve on the outlet. Every designation is a pair, standard and NPT thread; an empty one names no
// part in that standard.
#include <array>
#include <vector>

#include "Platform/Core/String.h"

struct PiezaCollarin {
  CString modelo;
  std::array<CString, 2> referencia;
};

struct FilaCollarin {
  int tipo = 0;  // the riser kind: 7 alone, 9 with a valve
  double principal = 0;
  double montante = 0;
  std::array<CString, 2> collarin;
  std::vector<PiezaCollarin> piezas;  // at most kMaximoPiezas
  CString valvula;  // empty without a valve
  std::array<CString, 2> referenciaValvula;
};

class CCollarinesFijos {
 public:
  static constexpr std::size_t kMaximoPiezas = 4;
  static constexpr const char* kArchivo = "BDatos\\KelvoraCollarines.xml";

  // The file's rows in place of those held; FALSE (and no rows) when the document does not open.
  BOOL Cargar(const CString& ruta);
  // The row of the kind for the two diameters (within 1e-6); null without one. The shipped file
  // (or the user's copy) is read on the first search when no file was read before.
  const FilaCollarin* Buscar(int tipo, double principal, double montante);
  const std::vector<FilaCollarin>& Filas() const { return m_filas; }

 private:
  std::vector<FilaCollarin> m_filas;
  bool m_bLeido = false;
};

#pragma once
// A drawing engine's archive written to, and read from, a file of the engine's own format, as a
// linked drawing is kept.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"

namespace cadtest {

inline void GuardaDibujo(CDatosGraficos& motor, const CString& ruta) {
  CFile fichero;
  ASSERT_TRUE(fichero.Open(ruta, CFile::modeCreate | CFile::modeWrite));
  CArchive ar(&fichero, CArchive::store);
  motor.Serialize(ar);
  ar.Close();
}

inline void CargaDibujo(CDatosGraficos& motor, const CString& ruta) {
  CFile fichero;
  ASSERT_TRUE(fichero.Open(ruta, CFile::modeRead));
  CArchive ar(&fichero, CArchive::load);
  motor.Serialize(ar);
  ar.Close();
}

}  // namespace cadtest

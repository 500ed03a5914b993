// The command line: switches with their values, the first plain argument as the project, and
// paths that start with "/" taken as paths.
#include "Kelvora/Shell/aplicacion/LineaComandos.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LineaComandos, SwitchesValuesAndTheProject) {
  const struct {
    std::vector<const char*> argumentos;
    const char* archivo;
    std::map<CString, CString> parametros;
  } casos[] = {
      {{"Kelvora", "/obras/Nave.kvr"}, "/obras/Nave.kvr", {}},
      {{"Kelvora", "/x", "/obras/Nave.kvr"}, "/obras/Nave.kvr", {{"x", "/obras/Nave.kvr"}}},
      {{"Kelvora", "-x", "Nave.kvr", "Otra.kvr"}, "Nave.kvr", {{"x", "Nave.kvr"}}},
      {{"Kelvora", "/a", "/b"}, "", {{"a", "TRUE"}, {"b", "TRUE"}}},
      {{"Kelvora", "/tmp"}, "/tmp", {}},  // names a folder that exists: a path
      {{"Kelvora", "/obras/Da\xC3\xB1" "ado.kvr"}, "/obras/Dañado.kvr", {}},  // the system's UTF-8 in the program's text
      {{"Kelvora"}, "", {}},
  };
  for (const auto& caso : casos) {
    CCommandLineInfoEx linea;
    linea.Analizar(int(caso.argumentos.size()), caso.argumentos.data());
    EXPECT_EQ(linea.m_strFileName, caso.archivo) << caso.argumentos.back();
    EXPECT_EQ(linea.m_mapParametros, caso.parametros) << caso.argumentos.back();
  }
}

}  // namespace

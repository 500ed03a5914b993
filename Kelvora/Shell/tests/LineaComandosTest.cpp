// The command line: switches with their values, the first plain argument as the project (made a
// full path), and paths that start with "/" taken as paths.
#include "Kelvora/Shell/aplicacion/LineaComandos.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Core/Path.h"

namespace {

TEST(LineaComandos, SwitchesValuesAndTheProject) {
  const struct {
    std::vector<const char*> argumentos;
    const char* archivo;
    std::map<CString, CString> parametros;
  } casos[] = {
      {{"Kelvora", "/obras/Nave.kvr"}, "/obras/Nave.kvr", {}},
      {{"Kelvora", "/x", "/obras/Nave.kvr"}, "/obras/Nave.kvr", {{"x", "/obras/Nave.kvr"}}},
      {{"Kelvora", "-x", "Nave.kvr", "Otra.kvr"}, "@/obras/Nave.kvr", {{"x", "Nave.kvr"}}},
      {{"Kelvora", "../planos/./Nave.kvr"}, "@/planos/Nave.kvr", {}},
      {{"Kelvora", "/a", "/b"}, "", {{"a", "TRUE"}, {"b", "TRUE"}}},
      {{"Kelvora", "/tmp"}, "/tmp", {}},  // names a folder that exists: a path
      {{"Kelvora", "/obras/Da\xC3\xB1" "ado.kvr"}, "/obras/Dañado.kvr", {}},  // the system's UTF-8 in the program's text
      {{"Kelvora"}, "", {}},
  };
  // A relative name ("@" below: the folder the program runs in, here <temp>/obras) is made full,
  // as the profile keeps it for a start from another folder.
  const std::filesystem::path antes = std::filesystem::current_path();
  const std::filesystem::path raiz = std::filesystem::temp_directory_path() / ("kv_linea_" + std::to_string(::getpid()));
  std::filesystem::create_directories(raiz / "obras");
  std::filesystem::current_path(raiz / "obras");
  for (const auto& caso : casos) {
    CCommandLineInfoEx linea;
    linea.Analizar(int(caso.argumentos.size()), caso.argumentos.data());
    CString archivo = caso.archivo;
    if (archivo.Left(1) == "@") archivo = kv::FromNativePath(raiz.string()) + archivo.Mid(1);
    EXPECT_EQ(linea.m_strFileName, archivo) << caso.argumentos.back();
    EXPECT_EQ(linea.m_mapParametros, caso.parametros) << caso.argumentos.back();
  }
  std::filesystem::current_path(antes);
  std::filesystem::remove_all(raiz);
}

}  // namespace

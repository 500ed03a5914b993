// What the catalogue page shows and what reaches the desktop's web browser: the catalogue of the
// language before the plain one, only the NPT names with the NPT catalogues, and only secure web
// addresses or local PDFs for xdg-open.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Kelvora/Shell/paginas/Navegador.h"
#include "Kelvora/Shell/paginas/PageCatalogo.h"
#include "Platform/Core/Path.h"

namespace {

namespace fs = std::filesystem;

// Checks two choices with tables of cases: which catalogue file is picked from a folder, and which
// addresses may go to the browser. The first test writes small files into a Doc folder under a
// temporary directory named after the process, asks for the English catalogue and compares native
// paths. The second puts each address to DireccionParaNavegador, then gives a refused one to
// AbrirEnNavegadorWeb to see that the opener applies the same rule.
TEST(Catalogo, TheLanguagesFileBeforeThePlainOneAndOnlyNptNamesWithNpt) {
  const fs::path raiz = fs::temp_directory_path() / ("kv_catalogo_" + std::to_string(::getpid()));
  const struct {
    std::vector<const char*> archivos;
    int npt;
    const char* esperado;  // "" for none
  } casos[] = {
      {{"Cat-ENG.pdf", "Cat.pdf"}, 0, "Cat-ENG.pdf"},
      {{"Cat.pdf"}, 0, "Cat.pdf"},
      {{}, 0, ""},
      {{"Cat-ESN.pdf", "Cat_NPT-ENG.pdf"}, 0, ""},
      {{"Cat-ENG.pdf", "Cat.pdf", "Cat_NPT.pdf"}, 1, "Cat_NPT.pdf"},
      {{"Cat_NPT-ENG.pdf", "Cat_NPT.pdf"}, 1, "Cat_NPT-ENG.pdf"},
      {{"Cat-ENG.pdf", "Cat.pdf"}, 1, ""},
      {{"Cat_NPT.pdf"}, 2, ""},  // any other value is the plain catalogue
  };
  for (const auto& caso : casos) {
    // Emptied for each row, or a file left by an earlier row could be picked where the current one
    // expects none.
    fs::remove_all(raiz);
    fs::create_directories(raiz / "Doc");
    for (const char* archivo : caso.archivos) std::ofstream(raiz / "Doc" / archivo) << "%PDF-1.4";
    const CString carpeta = kv::FromNativePath(raiz.string() + "/");
    const CString elegido = DameArchivoCatalogo(carpeta, "ENG", caso.npt);
    // An empty expectation stays an empty string and is not joined to the folder, so "nothing
    // found" cannot be mistaken for the path of Doc itself.
    const std::string esperado = *caso.esperado ? (raiz / "Doc" / caso.esperado).string() : std::string();
    EXPECT_EQ(elegido.IsEmpty() ? std::string() : kv::NativePath(elegido), esperado)
        << caso.archivos.size() << " files, npt " << caso.npt;
  }
  fs::remove_all(raiz);
}

TEST(Navegador, OnlySecureAddressesAndLocalPdfsReachTheBrowser) {
  const struct {
    const char* direccion;
    bool pasa;
  } casos[] = {
      {"https://docs.example.com/kelvora/", true},
      {"HTTPS://docs.example.com/", true},
      {"file:///opt/kelvora/Doc/Cat.pdf", true},
      {"file:///opt/kelvora/Doc/Cat.PDF#page=3", true},
      {"http://docs.example.com/", false},
      {"https://", false},
      {"https://example.com/\n--help", false},
      {"file:///opt/kelvora/Doc/index.html", false},
      {"file:///home/u/instalar.sh", false},
      {"file:///home/u/x.pdf.desktop", false},
      {"/opt/kelvora/Doc/Cat.pdf", false},
      {"ftp://example.com/Cat.pdf", false},
      {"javascript:alert(1)//.pdf", false},
      {"--version", false},
      {"", false},
  };
  // The scheme and the extension match in either case, and a fragment such as #page=3 does not
  // count as part of the extension. The name has to end in .pdf, so x.pdf.desktop fails, and that
  // ending does not help a javascript address.
  for (const auto& caso : casos) EXPECT_EQ(DireccionParaNavegador(caso.direccion), caso.pasa) << caso.direccion;
  EXPECT_FALSE(AbrirEnNavegadorWeb("http://docs.example.com/")) << "refused before any program starts";
}

}  // namespace

// The library's XML document: what a file's element tree becomes, and what a tree writes.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "OstrelaCAD/Schemas/XMLDocument.h"
#include "OstrelaCAD/tests/MensajesCapturados.h"

namespace {

namespace fs = std::filesystem;

// Loads and saves small XML files and checks the resulting tree or the bytes on disk. Carpeta
// gives a test its own subfolder, Escribe and Lee move bytes without translating line ends, and
// Nombres flattens a tree into one string. Reading comes first, then writing, then two saves that
// the system refuses. Those two share CompruebaGuardadoRechazado, which needs the old file in
// place beforehand and is handed the action that lifts the obstacle.
fs::path Carpeta(const char* nombre) {
  const fs::path carpeta = fs::path(::testing::TempDir()) / "cadxml" / nombre;
  fs::create_directories(carpeta);
  return carpeta;
}

std::string Escribe(const fs::path& ruta, const std::string& bytes) {
  std::ofstream(ruta, std::ios::binary) << bytes;
  return ruta.string();
}

// A file that cannot be opened gives an empty string, so it shows up as a mismatch in the caller's
// comparison and not as an error here.
std::string Lee(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A space follows every child, the last one too, so a root with children b and c reads "a(b c )".
// A node without children has no brackets.
CString Nombres(const CXMLNode& nodo) {
  CString s = nodo.m_name;
  if (!nodo.m_children.empty()) {
    s += "(";
    for (const CXMLNode* hijo : nodo.m_children) s += Nombres(*hijo) + " ";
    s += ")";
  }
  return s;
}

TEST(CadXMLDocument, IndentedAndOneLineFilesGiveTheSameTreeInOrder) {
  const fs::path carpeta = Carpeta("orden");
  // The same elements as the one-line form, with line breaks and a comment added; neither may
  // leave a node in the tree.
  const std::string sangrado = "<raiz a=\"1\">\n  <b x=\"2\" y=\"3\">\n    <c/>\n  </b>\n  <!-- nota -->\n  <d>texto</d>\n</raiz>\n";
  const std::string enLinea = "<raiz a=\"1\"><b x=\"2\" y=\"3\"><c/></b><d>texto</d></raiz>";
  for (const std::string& bytes : {sangrado, enLinea}) {
    cad::CXMLDocument doc;
    ASSERT_EQ(doc.Load(Escribe(carpeta / "f.xml", bytes).c_str()), cad::kXMLCorrecto);
    EXPECT_STREQ(Nombres(doc.m_root), "raiz(b(c ) d )");
    ASSERT_EQ(doc.m_root.m_children[0]->m_attributes.size(), 2u);
    EXPECT_STREQ(doc.m_root.m_children[0]->m_attributes[0]->m_name, "x");
    EXPECT_STREQ(doc.m_root.m_children[0]->m_attributes[1]->m_name, "y");
    EXPECT_STREQ(doc.m_root.m_children[1]->m_text, "texto");
    EXPECT_TRUE(doc.m_root.m_text.IsEmpty());  // attributes (and, indented, several child nodes)
    // The parent has to be the document's own root, not a node used while parsing that is gone
    // once Load returns.
    EXPECT_EQ(doc.m_root.m_children[0]->m_parent, &doc.m_root);
  }
}

TEST(CadXMLDocument, TextComesOnlyFromASingleChildNodeWithoutAttributes) {
  struct Caso {
    const char* xml;
    const char* texto;
  };
  // Only the root's text is compared. In the CDATA row the "<c>" is character data, so it comes
  // back as text and makes no element.
  const Caso casos[] = {
      {"<a>uno</a>", "uno"},
      {"<a><b>dentro</b></a>", "dentro"},              // the only child is an element: its text
      {"<a x=\"1\">uno</a>", ""},                       // attributes lose the text
      {"<a>\n  <b>dentro</b>\n</a>", ""},              // indentation makes several child nodes
      {"<a><![CDATA[<c>]]></a>", "<c>"},
  };
  const fs::path carpeta = Carpeta("texto");
  for (const Caso& caso : casos) {
    cad::CXMLDocument doc;
    ASSERT_EQ(doc.Load(Escribe(carpeta / "t.xml", caso.xml).c_str()), cad::kXMLCorrecto) << caso.xml;
    EXPECT_STREQ(doc.m_root.m_text, caso.texto) << caso.xml;
  }
}

TEST(CadXMLDocument, BadFilesFailAndLeaveTheTreeEmpty) {
  const fs::path carpeta = Carpeta("malos");
  std::string hondo;
  // These files are well formed, just 1100 elements deep, so the depth alone is what gets them
  // refused.
  for (int i = 0; i < 1100; ++i) hondo += "<a>";
  for (int i = 0; i < 1100; ++i) hondo += "</a>";
  // Some of these parse in pieces but are not one document: two roots, or a comment with no root.
  // The repeated attribute n has x between its two uses, so comparing neighbours would miss it.
  // The last entry is a folder.
  const std::string rutas[] = {(carpeta / "no-existe.xml").string(), Escribe(carpeta / "roto.xml", "<a><b></a>"),
                               Escribe(carpeta / "vacio.xml", ""), Escribe(carpeta / "hondo.xml", hondo),
                               Escribe(carpeta / "dos-raices.xml", "<a/>\n<b/>"),
                               Escribe(carpeta / "solo-comentario.xml", "<?xml version=\"1.0\"?><!-- nada -->"),
                               Escribe(carpeta / "repetido.xml", "<a><b n=\"1\" x=\"\" n=\"2\"/></a>"),
                               carpeta.string()};
  for (const std::string& ruta : rutas) {
    cad::CXMLDocument doc;
    // The document holds a tree before the load, so a failure has to clear it and not just leave
    // it alone.
    doc.m_root.AddChild("viejo", "");
    doc.m_root.m_name = "viejo";
    EXPECT_EQ(doc.Load(ruta.c_str()), cad::kXMLFallo) << ruta;
    EXPECT_TRUE(doc.m_root.m_children.empty());
    EXPECT_TRUE(doc.m_root.m_name.IsEmpty());
  }
}

TEST(CadXMLDocument, ASecondLoadReplacesTheTree) {
  const fs::path carpeta = Carpeta("segunda");
  cad::CXMLDocument doc;
  // The first tree has more children than the second, so nodes left over from it would appear in
  // the final string.
  ASSERT_EQ(doc.Load(Escribe(carpeta / "1.xml", "<a><b/><c/></a>").c_str()), cad::kXMLCorrecto);
  ASSERT_EQ(doc.Load(Escribe(carpeta / "2.xml", "<x><y/></x>").c_str()), cad::kXMLCorrecto);
  EXPECT_STREQ(Nombres(doc.m_root), "x(y )");
}

TEST(CadXMLDocument, WesternTextRoundTripsAndDeclaredWindows1252Reads) {
  const fs::path carpeta = Carpeta("enie");
  cad::CXMLDocument doc;
  doc.m_root.m_name = "item";
  // The value mixes ñ with &, < and >, so the round trip covers escaping as well as encoding.
  doc.m_root.m_attributes.push_back(std::make_unique<CXMLAttribute>("nombre", "Añadido & <ñ>"));
  CXMLNode* hijo = doc.m_root.AddChild("hijo", "cañón");
  // Saving writes both the empty attribute and the text, but loading gives no text to an element
  // with attributes. "cañón" is therefore in the file and missing from the tree read back.
  hijo->m_attributes.push_back(std::make_unique<CXMLAttribute>("v", ""));
  const fs::path ruta = carpeta / "n.xml";
  ASSERT_EQ(doc.Save(ruta.string().c_str()), cad::kXMLCorrecto);
  const std::string bytes = Lee(ruta);
  // Searching backwards from position 0 can match only at the very start, so the file must begin
  // with the root element.
  EXPECT_EQ(bytes.rfind("<item", 0), 0u) << "no declaration";
  EXPECT_NE(bytes.find("\xC3\xB1"), std::string::npos) << "UTF-8 in the file";
  EXPECT_NE(bytes.find("<hijo v=\"\">ca\xC3\xB1\xC3\xB3n</hijo>"), std::string::npos) << "attributes and text";

  cad::CXMLDocument leido;
  ASSERT_EQ(leido.Load(ruta.string().c_str()), cad::kXMLCorrecto);
  EXPECT_STREQ(leido.m_root.GetAttribute("nombre"), "Añadido & <ñ>");
  ASSERT_EQ(leido.m_root.m_children.size(), 1u);
  EXPECT_TRUE(leido.m_root.m_children[0]->m_text.IsEmpty()) << "an element with attributes has no text";

  cad::CXMLDocument antiguo;
  // F1 and F3 are ñ and ó in windows-1252 and do not form valid UTF-8 here, so the reader has to
  // follow the declared encoding.
  const std::string latin = "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>ca\xF1\xF3n</a>";
  ASSERT_EQ(antiguo.Load(Escribe(carpeta / "w.xml", latin).c_str()), cad::kXMLCorrecto);
  EXPECT_STREQ(antiguo.m_root.m_text, "cañón");
}

TEST(CadXMLDocument, ANameThatIsNoXMLNameFailsWithoutAFile) {
  const fs::path carpeta = Carpeta("nombres");
  // The three names fail for different reasons: one is empty, one starts with a digit and one
  // contains a space.
  for (const char* nombre : {"", "1item", "dos palabras"}) {
    cad::CXMLDocument doc;
    doc.m_root.m_name = "item";
    doc.m_root.AddChild(nombre, "");
    cadtest::MensajesCapturados mensajes;
    const fs::path ruta = carpeta / "n.xml";
    // All rounds use one path, so a file left from an earlier run or round must go before its
    // absence can prove anything.
    fs::remove(ruta);
    EXPECT_EQ(doc.Save(ruta.string().c_str()), cad::kXMLFallo) << nombre;
    EXPECT_FALSE(fs::exists(ruta));
    // A bad name is reported by the return value alone; the message to the user belongs to saves
    // the system refuses.
    EXPECT_TRUE(mensajes.textos.empty());
  }
}

// Saves over ruta (holding "<viejo/>") while the system refuses the new bytes, restored by `permite`.
void CompruebaGuardadoRechazado(const fs::path& ruta, const std::function<void()>& permite) {
  cad::CXMLDocument doc;
  doc.m_root.m_name = "nuevo";
  cadtest::MensajesCapturados mensajes;
  const long resultado = doc.Save(ruta.string().c_str());
  // Lifted before the first assertion, because a failing ASSERT returns at once and would leave
  // the folder locked or the limit in force for later tests.
  permite();
  EXPECT_EQ(resultado, cad::kXMLFallo);
  ASSERT_EQ(mensajes.textos.size(), 1u);
  EXPECT_STREQ(mensajes.textos[0], CString("No es posible guardar el archivo ") + ruta.string().c_str());
  EXPECT_EQ(Lee(ruta), "<viejo/>");
}

TEST(CadXMLDocument, ASaveIntoAReadOnlyFolderSaysSoFailsAndKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const fs::path carpeta = Carpeta("solo-lectura");
  const fs::path ruta = carpeta / "viejo.xml";
  Escribe(ruta, "<viejo/>");
  // Without write permission on the folder, no file can be created or renamed in it. The old file
  // itself stays writable, so a save that opened it in place would succeed and fail this test.
  fs::permissions(carpeta, fs::perms::owner_read | fs::perms::owner_exec);
  CompruebaGuardadoRechazado(ruta, [&] { fs::permissions(carpeta, fs::perms::owner_all); });
}

// The same refusal for any user, root included: the process may not write a file that long.
TEST(CadXMLDocument, ASaveTheSystemCutsShortSaysSoFailsAndKeepsTheOldFile) {
  const fs::path ruta = Carpeta("limite") / "viejo.xml";
  Escribe(ruta, "<viejo/>");
  rlimit antes{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
  const auto senal = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
  rlimit corto = antes;
  // "<nuevo/>" takes 8 bytes, so a limit of 4 cuts the write. Only the soft limit is lowered; the
  // hard one stays, which lets the process raise it again afterwards.
  corto.rlim_cur = 4;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &corto), 0);
  CompruebaGuardadoRechazado(ruta, [&] {
    ::setrlimit(RLIMIT_FSIZE, &antes);
    // The limit and the signal's handling belong to the whole process, so both go back to what
    // they were, the limit first.
    std::signal(SIGXFSZ, senal);
  });
}

}  // namespace

// Schema items: their XML element both ways, their listing, and their archive record at every
// version.
#include <gtest/gtest.h>

#include <memory>

#include "OstrelaCAD/Schemas/Esquema.h"
#include "OstrelaCAD/tests/BytesPrueba.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/MensajesCapturados.h"
#include "OstrelaXML/XMLNode.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace cadtest {
namespace {

using EsquemaItemTest = EngineTest;

struct AtributoXML {
  const char* nombre;
  const char* valor;
};

// Builds the element in memory without parsing any XML. Attributes keep the order given, which
// matters because a later name attribute replaces an earlier one.
std::unique_ptr<CXMLNode> Elemento(const char* etiqueta, const char* texto, std::initializer_list<AtributoXML> atributos) {
  auto nodo = std::make_unique<CXMLNode>();
  nodo->m_name = etiqueta;
  nodo->m_text = texto;
  for (const AtributoXML& a : atributos) nodo->m_attributes.push_back(std::make_unique<CXMLAttribute>(a.nombre, a.valor));
  return nodo;
}

// The name starts as the element's tag, gives way to its text and then to the name attributes,
// where the last one that is not empty wins: nombre A followed by referencia B gives B. Those
// attributes are found in any case, as Nombre and REF show. Names with an underscore need exact
// case, so _Pencolor ends up among the free attributes, and so does the value of _tipo, where
// Union leaves a plain node.
TEST_F(EsquemaItemTest, ElementsBecomeItems) {
  struct Caso {
    const char* etiqueta;
    const char* texto;
    std::initializer_list<AtributoXML> atributos;
    const char* nombre;
    short tipo;
    tagLOGDRAWPROP propiedades;
    std::vector<CString> libres;
  };
  // What a property keeps when its attribute is absent or refused. Colours 12 and 255 are taken, 0
  // and 300 are not; pen style 4 is taken and fill style 9 is not. Text that is no number reads as
  // 0, which is a valid style but not a valid colour, so a pen style of x becomes 0.
  const tagLOGDRAWPROP porBloque{kPorBloque, kPorBloque, kPorBloque, kPorBloque};
  const Caso casos[] = {
      {"item", "", {}, "item", kItemNudo, porBloque, {}},
      {"motor", "M1", {}, "M1", kItemNudo, porBloque, {}},
      {"item", "", {{"nombre", "A"}, {"referencia", "B"}}, "B", kItemNudo, porBloque, {}},
      {"item", "", {{"Nombre", "C"}}, "C", kItemNudo, porBloque, {}},
      {"item", "", {{"REF", "D"}, {"nombre", ""}}, "D", kItemNudo, porBloque, {}},
      {"item", "", {{"_tipo", "union"}}, "item", kItemUnion, porBloque, {}},
      {"item", "", {{"_tipo", "Union"}}, "item", kItemNudo, porBloque, {}},
      {"item", "", {{"P", "5 kW"}, {"vacio", ""}}, "item", kItemNudo, porBloque, {"P\n5 kW"}},
      {"item", "", {{"_pencolor", "0"}, {"_fillcolor", "300"}}, "item", kItemNudo, porBloque, {}},
      {"item", "", {{"_pencolor", "12"}, {"_penstyle", "4"}, {"_fillcolor", "255"}, {"_fillstyle", "9"}}, "item",
       kItemNudo, {12, 4, 255, kPorBloque}, {}},
      {"item", "", {{"_penstyle", "x"}, {"_fillstyle", "0"}}, "item", kItemNudo, {kPorBloque, 0, kPorBloque, 0}, {}},
      {"item", "", {{"_Pencolor", "3"}}, "item", kItemNudo, porBloque, {"_Pencolor\n3"}},
  };
  for (const Caso& caso : casos) {
    CEsquema esquema;
    const auto nodo = Elemento(caso.etiqueta, caso.texto, caso.atributos);
    const CEsquemaItem item(*nodo, esquema);
    SCOPED_TRACE(caso.nombre);
    EXPECT_STREQ(item.m_nombre, caso.nombre);
    EXPECT_EQ(item.m_tipo, caso.tipo);
    EXPECT_EQ(item.m_propiedades, caso.propiedades);
    EXPECT_EQ(item.m_atributos, caso.libres);
  }
}

TEST_F(EsquemaItemTest, SymbolGroupAndPolesComeFromTheirAttributes) {
  CEsquema esquema;
  const auto a = Elemento("item", "", {{"_simbolo", "MOTOR"}, {"_grupo", "Cuadro"}, {"_polos", "65539"}, {"_polosFNP", "3FNP"}});
  const auto b = Elemento("item", "", {{"_grupo", "Otro"}});
  const auto c = Elemento("item", "", {{"_grupo", "Cuadro"}});
  // Declarators are initialised from left to right, so ia files Cuadro as group 0 before ib files
  // Otro as 1. The third item finds Cuadro already there and shares index 0.
  const CEsquemaItem ia(*a, esquema), ib(*b, esquema), ic(*c, esquema);
  EXPECT_STREQ(ia.m_simbolo, "MOTOR");
  // 65539 is 65536 + 3, so 3 is left.
  EXPECT_EQ(ia.m_polos, 3) << "atoi truncated to 16 bits";
  EXPECT_STREQ(ia.m_polosFNP, "3FNP");
  EXPECT_EQ(ia.DameGrupo(), 0);
  EXPECT_EQ(ib.DameGrupo(), 1);
  EXPECT_EQ(ic.DameGrupo(), 0);
  EXPECT_EQ(esquema.Grupos(), (std::vector<CString>{"Cuadro", "Otro"}));
}

// Joins the attributes in the order they are written, so one comparison covers order, values and
// repeats.
CString Atributos(const CXMLNode& nodo) {
  CString s;
  for (const auto& a : nodo.m_attributes) s += a->m_name + "=" + a->m_value + ";";
  return s;
}

TEST_F(EsquemaItemTest, ItemsWriteOneElementWhereTheFirstAttributeOfANameWins) {
  CEsquema esquema;
  esquema.IndiceGrupo("Cuadro");
  CEsquemaItem item("M1", kItemUnion);
  item.m_simbolo = "MOTOR";
  item.m_grupo = 0;
  item.m_polos = 3;
  item.m_polosFNP = "CPN";
  // The free nombre loses to the item's own name, which is written earlier. The free _pencolor, 9,
  // is written before the drawing properties and so beats the 7 among them. An attribute with no
  // line break gets an empty value, and what follows a second break is dropped, leaving V=1.
  item.m_atributos = {"nombre\notro", "P\n5 kW", "_pencolor\n9", "sinvalor", "V\n1\nresto"};
  // Line style 2 is written, but the fill values 256 and 8 produce no attribute.
  item.m_propiedades = {7, 2, 256, 8};
  CXMLNode nodo;
  item.EscribirXML(nodo, esquema);
  EXPECT_STREQ(nodo.m_name, "item");
  EXPECT_TRUE(nodo.m_text.IsEmpty());
  EXPECT_STREQ(Atributos(nodo),
               "nombre=M1;_tipo=union;_simbolo=MOTOR;_grupo=Cuadro;_polos=3;_polosFNP=CPN;P=5 kW;_pencolor=9;"
               "sinvalor=;V=1;_penstyle=2;");

  CEsquemaItem sinGrupo("N", kItemNudo);
  // Only group 0 exists, so index 4 has no name to write and is left out. A plain node has no
  // _tipo either.
  sinGrupo.m_grupo = 4;
  CXMLNode otro;
  sinGrupo.EscribirXML(otro, esquema);
  EXPECT_STREQ(Atributos(otro), "nombre=N;");
}

TEST_F(EsquemaItemTest, TheListingShowsLevelIndexNameSymbolAndAttributes) {
  CEsquemaItem item("M1", kItemNudo);
  item.AsignarNivel(2);
  item.m_simbolo = "MOTOR";
  item.m_atributos = {"P\n5 kW"};
  // The line opens with the level, 2, and the index, still 0. The symbol and attribute sections
  // appear only when there is something to list, as the second item shows.
  EXPECT_STREQ(item.DameListado(), "2.0.- M1\r\nSímbolo:\tMOTOR\r\n\r\nAtributos:\r\nP:\t5 kW\r\n");
  CEsquemaItem solo("Inicio", kItemNudo);
  EXPECT_STREQ(solo.DameListado(), "0.0.- Inicio\r\n");
}

TEST_F(EsquemaItemTest, ChildrenAreKeptOnceAndOutOfRangeChildIsNone) {
  CEsquemaItem item;
  item.AnadirHijo(101);
  item.AnadirHijo(102);
  // A repeated id is ignored and the first order stays. Id 0 stands for no child, so an index out
  // of range needs no check by the caller.
  item.AnadirHijo(101);
  EXPECT_EQ(item.DameNumeroHijos(), 2);
  EXPECT_EQ(item.DameHijo(1), 102u);
  EXPECT_EQ(item.DameHijo(2), 0u);
  EXPECT_EQ(item.DameHijo(-1), 0u);
  EXPECT_TRUE(item.QuitarHijo(101));
  EXPECT_FALSE(item.QuitarHijo(101));
  // The picture depends on type and parent: 0 for a node without a parent, 2 for a node with one,
  // 1 for this junction.
  EXPECT_EQ(item.DameImagen(), 0);
  item.AsignarPadre(100);
  EXPECT_EQ(item.DameImagen(), 2);
  item.m_tipo = kItemUnion;
  EXPECT_EQ(item.DameImagen(), 1);
}

TEST_F(EsquemaItemTest, DeletionAsksWithTheNameAndWhetherChildrenGoToo) {
  kv::ModuleScope modulo{cad::CadModule()};
  CEsquemaItem item("M1", kItemNudo);
  // Answers yes to each question and keeps its text, so the test can run with nobody at the
  // screen.
  MensajesCapturados mensajes(IDYES);
  EXPECT_TRUE(item.ConfirmarEliminar());
  // A single child is enough to change the question to the one that includes the children.
  item.AnadirHijo(105);
  EXPECT_TRUE(item.ConfirmarEliminar());
  ASSERT_EQ(mensajes.textos.size(), 2u);
  EXPECT_STREQ(mensajes.textos[0], "¿ Desea realmente eliminar el elemento \"M1\" ?");
  EXPECT_STREQ(mensajes.textos[1], "¿ Desea realmente eliminar el elemento \"M1\" y todos sus hijos ?");
}

// An item record as the archive keeps it, at a version.
std::vector<BYTE> RegistroItem(short version) {
  BytesPrueba b;
  b.W(WORD(version)).D(101).Cadena("M1").W(1).W(WORD(-1)).W(2).Cadena("MOTOR").D(100).I(1).I(0);
  // Later versions put their fields in the middle of the record, before the attributes and
  // children, so a reader must test the version at these same points or it will take one field for
  // another.
  if (version >= 2) b.W(7).W(1).W(8).W(2);
  if (version >= 3) b.Cadena("3FNP");
  b.W(1).Cadena("P\n5 kW");
  // Attributes and children are both stored as a count followed by that many entries.
  b.W(2).D(102).D(103);
  return b.b;
}

TEST_F(EsquemaItemTest, OlderRecordsLoadWithDefaultsAndNewerOnesAreRefused) {
  struct Caso {
    short version;
    tagLOGDRAWPROP propiedades;
    const char* codigo;
  };
  const Caso casos[] = {
      {1, {kPorBloque, kPorBloque, kPorBloque, kPorBloque}, ""},
      {2, {7, 1, 8, 2}, ""},
      {3, {7, 1, 8, 2}, "3FNP"},
  };
  for (const Caso& caso : casos) {
    CEsquemaItem item;
    // Filled beforehand to prove that a record without the code resets it, and does not leave what
    // the item held before.
    item.m_polosFNP = "viejo";
    kv::test::LoadBytes(RegistroItem(caso.version), [&](CArchive& ar) { item.Serialize(ar); });
    EXPECT_EQ(item.DameId(), 101u);
    EXPECT_STREQ(item.m_nombre, "M1");
    EXPECT_STREQ(item.m_simbolo, "MOTOR");
    EXPECT_EQ(item.m_polos, 2);
    EXPECT_EQ(item.DamePadre(), 100u);
    EXPECT_EQ(item.m_propiedades, caso.propiedades);
    EXPECT_STREQ(item.m_polosFNP, caso.codigo);
    EXPECT_EQ(item.m_atributos, std::vector<CString>{"P\n5 kW"});
    EXPECT_EQ(item.m_hijos, (std::vector<DWORD>{102, 103}));
  }
  CEsquemaItem item;
  // These bytes differ from a version 3 record only in the version number, so it is the number
  // alone that gets the record refused.
  EXPECT_THROW(kv::test::LoadBytes(RegistroItem(4), [&](CArchive& ar) { item.Serialize(ar); }), CArchiveException);
  // The current record is written as read.
  CEsquemaItem leido;
  kv::test::LoadBytes(RegistroItem(3), [&](CArchive& ar) { leido.Serialize(ar); });
  // Byte for byte equality also fixes the version written, 3, and the order of every field.
  EXPECT_EQ(kv::test::StoreBytes([&](CArchive& ar) { leido.Serialize(ar); }), RegistroItem(3));
}

TEST_F(EsquemaItemTest, CountsBeyondTheBytesLeftFailTheLoad) {
  BytesPrueba b;
  b.W(3).D(101).Cadena("M1").W(1).W(0).W(0).Cadena("").D(0).I(0).I(0).W(7).W(1).W(8).W(2).Cadena("");
  // No attributes, then a child count in the archive's long form: the word 0xFFFF announces a
  // 32-bit count, here 268435455, with no bytes after it. The load has to end in an archive
  // exception, not in a list of about a gigabyte of ids.
  b.W(0).W(0xFFFF).D(0xFFFFFFF);
  CEsquemaItem item;
  EXPECT_THROW(kv::test::LoadBytes(b.b, [&](CArchive& ar) { item.Serialize(ar); }), CArchiveException);
}

}  // namespace
}  // namespace cadtest

/*
 * Checks the captions FormatXMLValue gives to records, with and without a definition, and the path
 * DefinitionPath derives for the definition file. The records and definitions are built in memory
 * with Record, and no file is read.
 */
#include <gtest/gtest.h>

#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaXML/DataDefinition.h"
#include "OstrelaXML/Library.h"
#include "TempFolder.h"

namespace {

// The parent owns the returned node and frees it, so tests must not delete it.
CXMLNode* Record(CXMLNode& parent, const char* name, std::initializer_list<std::pair<const char*, const char*>> attributes) {
  CXMLNode* node = parent.AddChild(name, "");
  for (const auto& [key, value] : attributes) node->SetAttribute(key, value);
  return node;
}

TEST(DataDefinition, CaptionsWithoutADefinition) {
  CXMLNode root;
  EXPECT_EQ(FormatXMLValue(Record(root, "Compresor", {{"Codigo", "K-100"}, {"Marca", "X"}}), nullptr), "K-100");
  CXMLNode* note = root.AddChild("Nota", "hola");
  EXPECT_EQ(FormatXMLValue(note, nullptr), "Nota = hola");
}

TEST(DataDefinition, CaptionsFromTheFormat) {
  CXMLDocument definition;
  // %10 must not be taken as %1 followed by a 0. %4 names Codigo, which the tube lacks, so it
  // leaves nothing between two blanks; %5 has no V5 and stays as written.
  CXMLNode* registro = Record(definition.m_root, "Registro",
                              {{"Nombre", "Tubo"}, {"Formato", "%1 %2 %3 %10 %4 [%5]"}, {"V1", "Material"},
                               {"VM2", "Medidas"}, {"V3", "Diametro"}, {"V10", "Serie"}, {"V4", "Codigo"}});
  // The index counts from 0, so "1" gives Acero. "1.0" and 7, which is past the three entries,
  // show as stored.
  Record(*registro, "Propiedad", {{"Nombre", "Material"}, {"Tipo", "ListaIndice"}, {"Lista", "Cobre;Acero;PE"}});
  // VM2 asks for the mean: 10, 20 and 60 give 30, shown with one decimal.
  Record(*registro, "Propiedad", {{"Nombre", "Medidas"}, {"Tipo", "double"}, {"Separador", ";"}, {"Decimales", "1"}});
  Record(*registro, "Propiedad", {{"Nombre", "Diametro"}, {"Tipo", "float"}});

  CXMLNode root;
  // Numbers show in the user's format: the mean with the property's decimals, else 6.
  const CString numbers = nuConvertFltToIntlStr(30, 1, 3) + " " + nuConvertFltToIntlStr(25.4, 6, 3) + " S1  [%5]";
  struct Case {
    const char* material;
    CString expected;
  } cases[] = {
      {"1", "Acero " + numbers},
      {"1.0", "1.0 " + numbers},
      {"7", "7 " + numbers},
  };
  for (const Case& c : cases) {
    CXMLNode* tube = Record(root, "Tubo", {{"Material", c.material}, {"Medidas", "10;20;60"}, {"Diametro", "25.4"}, {"Serie", "S1"}});
    EXPECT_EQ(FormatXMLValue(tube, &definition), c.expected) << c.material;
  }
}

TEST(DataDefinition, TheLanguageSectionIsPreferred) {
  CXMLDocument definition;
  CXMLNode* english = Record(definition.m_root, "Idioma", {{"Codigo", "ENU"}});
  Record(*english, "Registro", {{"Nombre", "R"}, {"Formato", "english %1"}, {"V1", "a"}});
  CXMLNode root;
  CXMLNode* record = Record(root, "R", {{"a", "1"}});
  EXPECT_EQ(FormatXMLValue(record, &definition), "english 1") << "no section for ESN: the whole file";
  // The ENU section still comes first in the file, so this passes only if the ESN section is
  // chosen by its code. It also shows that the earlier answer is not kept.
  CXMLNode* spanish = Record(definition.m_root, "Idioma", {{"Codigo", "ESN"}});
  Record(*spanish, "Registro", {{"Nombre", "R"}, {"Formato", "español %1"}, {"V1", "a"}});
  EXPECT_EQ(FormatXMLValue(record, &definition), "español 1");
}

TEST(DataDefinition, PathOfTheDefinition) {
  EXPECT_EQ(xml::DefinitionPath("/datos/Lista.xml"), "/datos/Lista.xdd");
  // This setting is shared by the whole process, so it is emptied below. EXPECT lets the test go
  // on to that line even when a check fails.
  xml::State().dataDefinitionFolder = "/definiciones/";
  EXPECT_EQ(xml::DefinitionPath("/datos/Lista.xml"), "/definiciones/Lista.xdd");
  xml::State().dataDefinitionFolder.Empty();
}

}  // namespace

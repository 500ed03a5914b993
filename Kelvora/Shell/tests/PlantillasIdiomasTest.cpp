// Every dialog and string of the program comes in each of its languages: the program module's
// built-in Spanish templates and those of Kelvora-ENG pair up one for one, with the same controls in
// the same order, and every Spanish string has an English one taking the same arguments, so a start
// in English never opens a Spanish window, nor a window whose code misses a control, nor formats a
// text with arguments it does not have.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

using Plantillas = std::map<UINT, const kv::DialogTemplate*>;

Plantillas Espanolas() {
  Plantillas plantillas;
  for (const kv::ResourceSet& conjunto : RecursosPrograma())
    for (const kv::DialogEntry& entrada : conjunto.dialogs) {
      EXPECT_TRUE(plantillas.emplace(entrada.id, entrada.dialog).second) << "template " << entrada.id << " twice";
    }
  return plantillas;
}

// The language library's templates, as the program loads them.
class PlantillasIdiomas : public ::testing::Test {
 protected:
  void SetUp() override {
    biblioteca = dlopen(KV_KELVORA_ENG, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(biblioteca, nullptr) << dlerror();
    auto recursos = reinterpret_cast<const kv::ResourceSet* (*)()>(dlsym(biblioteca, kv::kLanguageResourcesSymbol));
    ASSERT_NE(recursos, nullptr);
    for (const kv::DialogEntry& entrada : recursos()->dialogs) {
      EXPECT_TRUE(inglesas.emplace(entrada.id, entrada.dialog).second) << "English template " << entrada.id << " twice";
    }
    // A string of an id two parts share is the first one's, as the module finds it.
    for (const kv::StringEntry& entrada : recursos()->strings) cadenasInglesas.emplace(entrada.id, entrada.text);
  }
  void TearDown() override {
    if (biblioteca) dlclose(biblioteca);
  }

  void* biblioteca = nullptr;
  Plantillas inglesas;
  std::map<UINT, std::string> cadenasInglesas;
};

// A control as the dialog's code finds it: its id and its kind.
std::vector<std::pair<int, std::string>> Controles(const kv::DialogTemplate& plantilla) {
  std::vector<std::pair<int, std::string>> controles;
  for (const kv::DialogItem& control : plantilla.items) controles.emplace_back(control.id, control.className);
  return controles;
}

// Letters of the Spanish texts that no English text has: a text left untranslated shows them.
bool TieneLetraEspanola(const char* texto) {
  const std::string s = texto ? texto : "";
  for (const char* letra : {"á", "é", "í", "ó", "ú", "ñ", "Á", "É", "Í", "Ó", "Ú", "Ñ", "¿", "¡", "º"})
    if (s.find(letra) != std::string::npos) return true;
  return false;
}

TEST_F(PlantillasIdiomas, EverySpanishTemplateHasAnEnglishOneWithTheSameControls) {
  const Plantillas espanolas = Espanolas();
  ASSERT_FALSE(espanolas.empty());
  for (const auto& [id, espanola] : espanolas) {
    const auto inglesa = inglesas.find(id);
    if (inglesa == inglesas.end()) {
      ADD_FAILURE() << "template " << id << " (\"" << espanola->caption << "\") has no English one";
      continue;
    }
    EXPECT_EQ(Controles(*inglesa->second), Controles(*espanola)) << "template " << id;
    EXPECT_EQ(inglesa->second->style, espanola->style) << "template " << id;
  }
}

TEST_F(PlantillasIdiomas, EveryEnglishTemplateHasASpanishOneAndSpeaksEnglish) {
  const Plantillas espanolas = Espanolas();
  ASSERT_FALSE(inglesas.empty());
  for (const auto& [id, inglesa] : inglesas) {
    EXPECT_TRUE(espanolas.count(id)) << "English template " << id << " (\"" << inglesa->caption
                                     << "\") has no Spanish one";
    EXPECT_FALSE(TieneLetraEspanola(inglesa->caption)) << "template " << id << ": " << inglesa->caption;
    for (const kv::DialogItem& control : inglesa->items)
      EXPECT_FALSE(TieneLetraEspanola(control.text)) << "template " << id << ", control " << control.id << ": "
                                                     << control.text;
  }
}

// The arguments a text takes, in order: printf's conversions and FormatMessage's numbered inserts.
std::vector<std::string> Argumentos(const std::string& texto) {
  static const std::regex argumento("%(%|[0-9]+|[-+ #0]*[0-9]*(\\.[0-9]+)?l{0,2}[diouxXeEfgGcsp])");
  std::vector<std::string> argumentos;
  for (auto it = std::sregex_iterator(texto.begin(), texto.end(), argumento); it != std::sregex_iterator(); ++it)
    argumentos.push_back(it->str());
  return argumentos;
}

// Texts the same in every language need none of their own: no word in them ("...", "0,00"), or an
// address of the maker's.
bool SinTraduccion(const std::string& texto) {
  return !std::regex_search(texto, std::regex("[A-Za-z]")) || texto.find("://") != std::string::npos ||
         texto.find('@') != std::string::npos;
}

TEST_F(PlantillasIdiomas, EverySpanishStringHasAnEnglishOneWithTheSameArguments) {
  ASSERT_FALSE(cadenasInglesas.empty());
  std::map<UINT, const char*> espanolas;
  for (const kv::ResourceSet& conjunto : RecursosPrograma())
    for (const kv::StringEntry& entrada : conjunto.strings) espanolas.emplace(entrada.id, entrada.text);
  for (const auto& [id, espanola] : espanolas) {
    const auto inglesa = cadenasInglesas.find(id);
    if (inglesa == cadenasInglesas.end()) {
      EXPECT_TRUE(SinTraduccion(espanola)) << "string " << id << " (\"" << espanola << "\") has no English one";
      continue;
    }
    EXPECT_EQ(Argumentos(inglesa->second), Argumentos(espanola)) << "string " << id << ": \"" << inglesa->second << "\"";
  }
}

}  // namespace

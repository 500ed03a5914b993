// Every dialog of the program comes in each of its languages: the program module's built-in Spanish
// templates and those of Kelvora-ENG pair up one for one, with the same controls in the same order,
// so a start in English never opens a Spanish window, nor a window whose code misses a control.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <map>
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
  }
  void TearDown() override {
    if (biblioteca) dlclose(biblioteca);
  }

  void* biblioteca = nullptr;
  Plantillas inglesas;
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

}  // namespace

/*
 * Checks a keyed collection of text records against a std::map that is given the same steps.
 * Contenido prints both sides in one form, so a single string comparison covers codes, texts and
 * order together. Texto builds the owned records that go in, and Extrae hands ownership back to
 * the test. A walk keeps its position inside the collection: Inicial starts it, Siguiente moves it
 * and actual is the record reached. The second test removes and adds records during such a walk.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "OstrelaFIE/Fiebdc/Coleccion.h"
#include "OstrelaFIE/Fiebdc/Texto.h"

using namespace fie;

namespace {

// What a collection holds, in its order, as code=text.
std::string Contenido(const Coleccion<CTexto>& collection) {
  std::string all;
  for (const auto& [key, record] : collection.Registros())
    all += std::string(key.str()) + "=" + std::string(record->texto.str()) + ";";
  return all;
}

// The map orders its keys by bytes, so equal strings also prove that the collection lists its
// records in byte order.
std::string Contenido(const std::map<std::string, std::string>& oracle) {
  std::string all;
  for (const auto& [key, text] : oracle) all += key + "=" + text + ";";
  return all;
}

std::unique_ptr<CTexto> Texto(const std::string& text) {
  auto record = std::make_unique<CTexto>();
  record->texto = text;
  return record;
}

}  // namespace

// Adds, replacements, look-ups and removals in order, in reverse and at random, with walks between
// them, against a plain map.
TEST(Coleccion, AnswersAsAPlainMapInAnyOrder) {
  for (unsigned seed : {1u, 2u, 3u}) {
    std::mt19937 random(seed);
    Coleccion<CTexto> collection;
    std::map<std::string, std::string> oracle;
    for (int step = 0; step < 20000; ++step) {
      // Seed 1 climbs through the codes and wraps round, seed 2 comes down from 30000, and seed 3
      // jumps about within 0 to 2999.
      int n = seed == 1 ? step : seed == 2 ? 30000 - step : int(random() % 3000);
      // The long tail depends on n before it is reduced: 7 gives K7 with twenty x, while 3007
      // gives plain K7, since 3007 % 7 is 4. Short and long codes with the same start therefore
      // meet in one collection.
      std::string key = "K" + std::to_string(n % 3000) + std::string(n % 7 == 0 ? 20 : 0, 'x');
      std::string text = std::to_string(step);
      switch (random() % 6) {
        case 0:
        case 1: {
          // Anade answers null for a code already held, as emplace reports false, and the record
          // held before keeps its text.
          CTexto* added = collection.Anade(key, Texto(text));
          bool fresh = oracle.emplace(key, text).second;
          ASSERT_EQ(added != nullptr, fresh) << key;
          break;
        }
        case 2: {
          auto [record, added] = collection.Obtiene(key);
          // Obtiene makes an empty record when the code is new, so the map gets an empty text for
          // it.
          ASSERT_EQ(added, oracle.emplace(key, std::string()).second) << key;
          ASSERT_EQ(std::string(record->texto.str()), oracle[key]) << key;
          break;
        }
        case 3:
          collection.Reemplaza(key, Texto(text));
          oracle[key] = text;
          break;
        case 4: {
          auto taken = collection.Extrae(key);
          auto found = oracle.find(key);
          ASSERT_EQ(taken != nullptr, found != oracle.end()) << key;
          if (taken) {
            ASSERT_EQ(std::string(taken->texto.str()), found->second);
          }
          if (found != oracle.end()) oracle.erase(found);
          break;
        }
        default: {
          const CTexto* record = collection.Busca(key);
          auto found = oracle.find(key);
          ASSERT_EQ(record != nullptr, found != oracle.end()) << key;
          if (record) {
            ASSERT_EQ(std::string(record->texto.str()), found->second);
          }
        }
      }
      ASSERT_EQ(collection.Cuantos(), oracle.size());
      if (step % 5000 == 4999) {
        ASSERT_EQ(Contenido(collection), Contenido(oracle));
      }
    }
    std::string walked;
    for (const Campo* key = collection.Inicial(); key; key = collection.Siguiente())
      walked += std::string(key->str()) + "=" + std::string(collection.actual->texto.str()) + ";";
    EXPECT_EQ(walked, Contenido(oracle));
    // A finished walk stays finished when it is asked again.
    EXPECT_EQ(collection.Siguiente(), nullptr);
  }
}

// A walk that removes each record it reaches, or adds one behind it, still visits every record once.
TEST(Coleccion, WalkGoesOnAfterChanges) {
  Coleccion<CTexto> collection;
  for (const char* key : {"A", "C", "E", "G"}) collection.Anade(key, Texto(key));
  collection.Anade("B", Texto("B"));  // out of order
  std::string walked;
  for (const Campo* key = collection.Inicial(); key; key = collection.Siguiente()) {
    // The code is copied before QuitaActual removes the record, so nothing later reads through
    // key.
    std::string code(key->str());
    walked += code;
    collection.QuitaActual(code);
    // D sorts after the C just removed and before E, so the walk still has to reach it.
    if (code == "C") collection.Anade("D", Texto("D"));
  }
  EXPECT_EQ(walked, "ABCDEG");
  EXPECT_EQ(collection.Cuantos(), 0u);
}

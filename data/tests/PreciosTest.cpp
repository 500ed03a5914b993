// The shipped price bases and price list: every price code the catalogues, the riser
// configurations, the user price bases and the price list name has a price above zero in its
// base; codes are well formed; a base written again reads back the same.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Kelvora/Catalogues/bases/BaseUsuario.h"
#include "Kelvora/Catalogues/bases/ItemBPUser.h"
#include "Kelvora/Catalogues/bases/ItemBasePreciosUser.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "OstrelaFIE/OstrelaFIE.h"

namespace {

// Reads files into plain maps and sets first, then compares them. Leer uses the FIEBDC functions,
// which keep the loaded file between calls without a handle, so a base is read to its end and
// closed before another is opened or written. Codes come from the catalogue text, the program's
// own lists and the price list; they are joined for each Variante and looked up in its base. The
// other tests look at how codes, summaries and list fields are written, and at a round trip.
const std::string kBDatos = KV_BINARY_DIR "/BDatos/";
constexpr const char* kIdiomas[] = {"ESN", "ENG", "FRA", "ITA", "DEU", "PTB"};

struct Concepto {
  double precio;
  std::string resumen;
  // Compares the price as an exact double, with no tolerance; the round-trip test uses it through
  // the map's own comparison.
  bool operator==(const Concepto&) const = default;
};
using Base = std::map<std::string, Concepto>;

// The priced concepts of a base, read as the budget reads them.
Base Leer(const std::string& ruta) {
  Base base;
  EXPECT_EQ(FIEBDC_CargarFichero(ruta.c_str()), 1) << ruta;
  char letra = 0;
  while (FIEBDC_ImportarSiguienteRegistro(&letra) == 1) {
    if (letra != 'C') continue;
    const std::string codigo = FIEBDC_Dame_C_Codigo();
    // Concepts without a price are left out, so a code that exists unpriced is reported by the
    // price test as not found.
    if (FIEBDC_Dame_C_Cuantos_Precios(codigo.c_str()) > 0)
      base[codigo] = {FIEBDC_Dame_C_Precio(codigo.c_str(), 1), FIEBDC_Dame_C_Resumen(codigo.c_str())};
  }
  FIEBDC_Cerrar();
  return base;
}

std::string Texto(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Every code of the catalogue file's codpre attributes, both halves of "a/b".
std::set<std::string> CodigosCatalogo(const std::string& fichero) {
  std::set<std::string> codigos;
  const std::string texto = Texto(KV_DATA_SOURCE_DIR "/BDatos/" + fichero);
  EXPECT_FALSE(texto.empty()) << fichero;
  // A text scan, not an XML parse: the attribute must be spelled exactly codpre=" (8 characters).
  // From codpre="KT00001/KA00001" come two codes, from an empty attribute none.
  for (std::size_t i = 0; (i = texto.find("codpre=\"", i)) != std::string::npos;) {
    i += 8;
    std::stringstream campo(texto.substr(i, texto.find('"', i) - i));
    for (std::string codigo; std::getline(campo, codigo, '/');) codigos.insert(codigo);
  }
  return codigos;
}

// The codes the riser configurations of every language and the user price bases name.
std::set<std::string> CodigosBasesPrograma() {
  std::set<std::string> codigos;
  for (const char* idioma : kIdiomas) {
    // CObList holds bare pointers and does not free the objects, hence the deletes below.
    CObList configuraciones;
    EXPECT_TRUE(CargarBaseUsuario(DameArchivoBaseConfBajantes(idioma), configuraciones, RUNTIME_CLASS(CItemConfBajante)))
        << idioma;
    for (POSITION p = configuraciones.GetHeadPosition(); p;) {
      auto* configuracion = static_cast<CItemConfBajante*>(configuraciones.GetNext(p));
      for (INT_PTR i = 0; i < configuracion->m_arrComponentes.GetSize(); ++i) {
        int numero = 0;
        CString tipo, modelo, medida, codigo;
        if (DescomponerCadenaCampos(configuracion->m_arrComponentes[i], numero, tipo, modelo, medida, codigo))
          codigos.insert(codigo.GetString());
      }
      // GetNext has already moved p on, so deleting the item does not disturb the walk.
      delete configuracion;
    }
  }
  CObList bases;
  EXPECT_TRUE(CargarBasesPreciosUsuario(bases));
  for (POSITION p = bases.GetHeadPosition(); p;) {
    auto* base = static_cast<CItemBasePreciosUser*>(bases.GetNext(p));
    for (POSITION q = base->m_lstItems.GetHeadPosition(); q;)
      codigos.insert(static_cast<CItemBPUser*>(base->m_lstItems.GetNext(q))->DameCodigo().GetString());
    delete base;
  }
  // Without this, lists that load empty would add no codes and the price test would pass without
  // having checked them.
  EXPECT_FALSE(codigos.empty());
  return codigos;
}

struct Variante {
  const char* base;
  std::vector<const char*> catalogos;
  int columnaLista;  // the price list's code column of the variant
};
const Variante kVariantes[] = {
    {"Kelvora.bc3", {"Kelvora01.xml", "Kelvora02.xml", "Kelvora03.xml", "Kelvora04.xml", "Kelvora05.xml", "Kelvora06.xml"}, 0},
    {"Kelvora_NPT.bc3",
     {"Kelvora01.xml", "Kelvora02_NPT.xml", "Kelvora03_NPT.xml", "Kelvora04_NPT.xml", "Kelvora05.xml", "Kelvora06.xml"}, 1},
};

std::vector<std::vector<std::string>> Lista() {
  std::vector<std::vector<std::string>> filas;
  std::stringstream texto(Texto(KV_BINARY_DIR "/KVRPrice.csv"));
  std::string linea;
  std::getline(texto, linea);  // the header
  while (std::getline(texto, linea)) {
    // Must come before the check for a last ";", which a carriage return would hide.
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    std::vector<std::string> campos;
    std::stringstream c(linea);
    for (std::string campo; std::getline(c, campo, ';');) campos.push_back(campo);
    // getline gives no field after a final separator: "a;b;" yields two, and this adds the empty
    // third, so the count of twelve holds for lines with an empty last field.
    if (linea.back() == ';') campos.push_back("");
    filas.push_back(campos);
  }
  return filas;
}

}  // namespace

TEST(Precios, EveryCodeTheProgramNamesHasAPriceInItsBase) {
  const std::set<std::string> programa = CodigosBasesPrograma();
  const auto lista = Lista();
  for (const Variante& v : kVariantes) {
    SCOPED_TRACE(v.base);
    const Base base = Leer(kBDatos + v.base);
    std::set<std::string> codigos = programa;
    // merge leaves behind the codes already present, so one named by several catalogues is looked
    // up once.
    for (const char* catalogo : v.catalogos) codigos.merge(CodigosCatalogo(catalogo));
    for (const auto& fila : lista) codigos.insert(fila[v.columnaLista]);
    for (const std::string& codigo : codigos) {
      const auto concepto = base.find(codigo);
      // Fatal, because the next checks read through the iterator.
      ASSERT_NE(concepto, base.end()) << codigo;
      EXPECT_GT(concepto->second.precio, 0) << codigo;
      EXPECT_FALSE(concepto->second.resumen.empty()) << codigo;
    }
  }
}

TEST(Precios, CodesAreWellFormedAndNoneHoldsAnother) {
  for (const Variante& v : kVariantes) {
    const Base base = Leer(kBDatos + v.base);
    for (const auto& [codigo, concepto] : base) {
      EXPECT_FALSE(codigo.empty());
      // "/" splits codpre and ";" the list's fields, while "~", "|" and "\" are separators of the
      // FIEBDC format itself.
      EXPECT_EQ(codigo.find_first_of("~/^#|\\;"), std::string::npos) << codigo;
      // The box lookup matches codes by substring.
      for (const auto& otro : base) {
        if (otro.first == codigo) continue;
        // Both orders of each pair come up, so one direction is enough: KT0001 and KT00012 would
        // fail when the shorter one is codigo.
        EXPECT_EQ(otro.first.find(codigo), std::string::npos) << codigo << " in " << otro.first;
      }
    }
  }
}

TEST(Precios, PipesArePricedPerBarAndHosesCarryTheirLength) {
  const Base base = Leer(kBDatos + "Kelvora.bc3");
  // KT00001 is the 5.8 m bar of the 20 mm blue aluminium pipe, KT00002 its 4 m bar.
  EXPECT_NEAR(base.at("KT00001").precio / base.at("KT00002").precio, 5.8 / 4.0, 0.01);
  EXPECT_NE(base.at("KT00001").resumen.find("5,8 m"), std::string::npos);
  int mangueras = 0;
  for (const std::string& codigo : CodigosCatalogo("Kelvora03.xml"))
    if (base.at(codigo).resumen.find("[%%%]") != std::string::npos) ++mangueras;
  EXPECT_GT(mangueras, 0);
}

TEST(Precios, TheListHasTwelveFieldsSixLanguagesAndDecimalCommas) {
  const auto lista = Lista();
  ASSERT_FALSE(lista.empty());
  for (const auto& fila : lista) {
    // Fatal, since the checks below index up to field 9.
    ASSERT_EQ(fila.size(), 12u);
    for (int i = 2; i < 8; ++i) EXPECT_FALSE(fila[i].empty()) << fila[0];
    for (int i = 8; i < 10; ++i) {
      EXPECT_NE(fila[i].find(','), std::string::npos) << fila[i];
      // A thousands point is refused too: 1.234,50 has its comma but fails here.
      EXPECT_EQ(fila[i].find('.'), std::string::npos) << fila[i];
    }
  }
}

TEST(Precios, ABaseWrittenAgainReadsTheSame) {
  const Base leida = Leer(kBDatos + "Kelvora.bc3");
  const std::string copia = testing::TempDir() + "/copia.bc3";
  FIEBDC_Iniciar();
  ASSERT_EQ(FIEBDC_Crear_Fichero2(2, copia.c_str()), 1);
  FIEBDC_V("OSTRELA", "FIEBDC-3/2020", "15122026", "Prueba", "", nullptr, "ANSI");
  FIEBDC_ExportarSiguienteRegistro("V");
  for (const auto& [codigo, concepto] : leida) {
    // Each concept is filled in and then exported before the next one, after the V record that
    // heads the file.
    FIEBDC_C(0, codigo.c_str(), "ud", concepto.resumen.c_str(), concepto.precio, nullptr, "3", 2, 1);
    ASSERT_EQ(FIEBDC_ExportarSiguienteRegistro("C"), 1);
  }
  // Closing comes before Leer, which loads the copy through the same functions.
  FIEBDC_Cerrar();
  EXPECT_EQ(Leer(copia), leida);
}

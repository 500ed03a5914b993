// Riser configurations and user price bases: their records byte for byte, the component texts,
// the base files per language and the combo of price bases.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "Ayuda.h"
#include "AyudaArchivo.h"
#include "Kelvora/Catalogues/bases/BaseUsuario.h"
#include "Kelvora/Catalogues/bases/ItemBPUser.h"
#include "Kelvora/Catalogues/bases/ItemBasePreciosUser.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "OstrelaItem/OstrelaItem.h"

namespace {

// Expected archive bytes are composed by hand with Bytes and compared with what Guarda writes, and
// the same bytes go through LeeEn to check the reading side. RegistroBajante supplies the riser
// record that is read alone, placed inside a price base and placed inside a base file. The
// ArchivosBases tests point OSTRELA_DATA_HOME to a folder named by the process id, so saves land
// there while a file not yet saved is still read from the shipped ones. Lists hold raw pointers to
// items made with new, so a test that fills one hands it to ucLimpiarBase.
std::string LeeArchivo(const std::filesystem::path& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), {}};
}

// The int32_t after the header is the system flag, here 1. The texts follow with the reference
// first and the symbol third, then a WORD count and that many component texts. Just the symbol
// varies, so any difference between two of these records comes from it.
Bytes RegistroBajante(const char* simbolo) {
  Bytes b;
  b.Cabecera(3) << int32_t(1);
  b.Texto("BAJ").Texto("Bola").Texto(simbolo) << WORD(1);
  b.Texto("1~#~V~#~M~#~1/2\"~#~KV1~#~");
  return b;
}

// Symbols are mapped on reading and not on writing: a new item saves KVRF_MONT007 as it stands,
// while the table below shows that same name coming back as KVRF_BAJA01.
TEST(ConfBajante, RecordByteForByteWithTheSymbolNormalisedOnRead) {
  CItemConfBajante nueva;
  Bytes vacia;
  vacia.Cabecera(3) << int32_t(0);
  vacia.Texto("").Texto("").Texto("KVRF_MONT007") << WORD(0);
  EXPECT_EQ(Guarda(nueva), vacia.datos);  // a new item writes the constructor's symbol

  // KVRF_MONT08 and KVRF_MONT09 become KVRF_BAJA03 and KVRF_BAJA04, and the KVRF_BAJA names stay.
  // The empty text falls to KVRF_BAJA01, and so does kvrf_mont08, which shows that the comparison
  // is case-sensitive.
  const struct {
    const char* guardado;
    const char* leido;
  } kSimbolos[] = {{"KVRF_MONT08", "KVRF_BAJA03"}, {"KVRF_BAJA03", "KVRF_BAJA03"}, {"KVRF_MONT09", "KVRF_BAJA04"},
                   {"KVRF_BAJA04", "KVRF_BAJA04"}, {"KVRF_MONT007", "KVRF_BAJA01"}, {"KVRF_BAJA01", "KVRF_BAJA01"},
                   {"", "KVRF_BAJA01"},           {"kvrf_mont08", "KVRF_BAJA01"}};
  for (const auto& caso : kSimbolos) {
    CItemConfBajante leida;
    LeeEn(RegistroBajante(caso.guardado).datos, leida);
    EXPECT_EQ(leida.m_strSimbolo, caso.leido) << caso.guardado;
    EXPECT_TRUE(leida.m_bSistema);
    EXPECT_EQ(leida.m_strReferencia, "BAJ");
    ASSERT_EQ(leida.m_arrComponentes.GetSize(), 1);
    EXPECT_EQ(leida.m_arrComponentes[0], "1~#~V~#~M~#~1/2\"~#~KV1~#~");
  }
  // The round trip gives back the same bytes because this symbol is already in its normal form. A
  // record with KVRF_MONT08 would be saved with KVRF_BAJA03 and differ.
  CItemConfBajante leida;
  LeeEn(RegistroBajante("KVRF_BAJA03").datos, leida);
  EXPECT_EQ(Guarda(leida), RegistroBajante("KVRF_BAJA03").datos);
}

// Assignment takes the reference, symbol and components but leaves m_bSistema as it was in the
// target. Copying a system item does not turn the copy into one, and overwriting a system item
// does not strip its flag.
TEST(ConfBajante, ACopyKeepsTheTargetsSystemFlag) {
  CItemConfBajante sistema, nueva;
  sistema.m_bSistema = TRUE;
  sistema.m_strReferencia = "BAJ-01";
  sistema.m_strSimbolo = "KVRF_BAJA04";
  sistema.m_arrComponentes.Add("1~#~A~#~X~#~~#~~#~");
  nueva = sistema;
  EXPECT_FALSE(nueva.m_bSistema);
  EXPECT_EQ(nueva.m_strReferencia, "BAJ-01");
  EXPECT_EQ(nueva.m_strSimbolo, "KVRF_BAJA04");
  ASSERT_EQ(nueva.m_arrComponentes.GetSize(), 1);

  // The other direction: the target holds one component and the source none, so a size of 0
  // afterwards shows that assignment replaces the array instead of adding to it.
  CItemConfBajante otra;
  otra.m_strReferencia = "Propia";
  sistema = otra;
  EXPECT_TRUE(sistema.m_bSistema);
  EXPECT_EQ(sistema.m_strReferencia, "Propia");
  EXPECT_EQ(sistema.m_arrComponentes.GetSize(), 0);
  // Assigning an item to itself must leave its reference in place; a copy that emptied its target
  // before reading the source would lose it.
  sistema = sistema;
  EXPECT_EQ(sistema.m_strReferencia, "Propia");
}

TEST(ConfBajante, ComponentTexts) {
  // A text composes when the type is a capital V or A and the model is not empty; size and price
  // code may be blank and still keep their separators. A refusal gives an empty text as well as
  // false.
  const struct {
    const char *tipo, *modelo, *dim, *cp, *texto;
    bool correcta;
  } kComponer[] = {
      {"V", "M", "", "", "1~#~V~#~M~#~~#~~#~", true},
      {"A", "KVR-06", "25", "KA1", "1~#~A~#~KVR-06~#~25~#~KA1~#~", true},
      {"F", "M", "", "", "", false},
      {"A", "", "25", "KA1", "", false},
      {"a", "M", "", "", "", false},
  };
  for (const auto& caso : kComponer) {
    // Starts as the opposite of the expected value, so the check fails if the function leaves its
    // output parameter unwritten.
    bool correcta = !caso.correcta;
    EXPECT_EQ(ComponerCadenaCamposBajante(caso.tipo, caso.modelo, caso.dim, caso.cp, correcta), caso.texto);
    EXPECT_EQ(correcta, caso.correcta) << caso.tipo << caso.modelo;
  }

  // A field counts once its separator follows it: without the last one, C is dropped and cp comes
  // back empty, yet the result is still true. With x as the code, codigo is 0 and the result
  // false, but the type V is filled in all the same.
  const struct {
    const char* texto;
    int codigo;
    const char *tipo, *modelo, *dim, *cp;
    bool correcta;
  } kDescomponer[] = {
      {"1~#~A~#~M~#~D~#~C~#~", 1, "A", "M", "D", "C", true},
      {"1~#~A~#~M~#~D~#~C", 1, "A", "M", "D", "", true},  // the last separator missing
      {"sin separador", 0, "", "", "", "", false},
      {"x~#~V~#~~#~~#~~#~", 0, "V", "", "", "", false},
      {"", 0, "", "", "", "", false},
  };
  for (const auto& caso : kDescomponer) {
    // None of these starting values is an expected result, so the checks also prove that every
    // output is overwritten on failure: an empty text must leave 0 and four empty fields.
    int codigo = -1;
    CString tipo = "?", modelo = "?", dim = "?", cp = "?";
    EXPECT_EQ(DescomponerCadenaCampos(caso.texto, codigo, tipo, modelo, dim, cp), caso.correcta) << caso.texto;
    EXPECT_EQ(codigo, caso.codigo);
    EXPECT_EQ(tipo, caso.tipo);
    EXPECT_EQ(modelo, caso.modelo);
    EXPECT_EQ(dim, caso.dim);
    EXPECT_EQ(cp, caso.cp);
  }
}

// CAT has no suffix of its own and shares the ESN name. The price base takes no language, so one
// file serves them all.
TEST(ConfBajante, BaseFilePerLanguage) {
  const struct {
    const char *idioma, *archivo;
  } kIdiomas[] = {{"ESN", "BDatos\\BDConfBaj.srl"},     {"ENG", "BDatos\\BDConfBaj-ENG.srl"},
                  {"FRA", "BDatos\\BDConfBaj-FRA.srl"}, {"ITA", "BDatos\\BDConfBaj-ITA.srl"},
                  {"PTB", "BDatos\\BDConfBaj-PTB.srl"}, {"DEU", "BDatos\\BDConfBaj-DEU.srl"},
                  {"CAT", "BDatos\\BDConfBaj.srl"}};
  for (const auto& caso : kIdiomas) EXPECT_EQ(DameArchivoBaseConfBajantes(caso.idioma), caso.archivo);
  EXPECT_EQ(DameArchivoBasesPreciosUsuario(), "BDatos\\Kelvora-USER.srl");
}

TEST(BasePreciosUser, RecordsByteForByte) {
  CItemBPUser nuevo;
  EXPECT_EQ(nuevo.DameCodigo(), "0.0.0.0");
  EXPECT_EQ(nuevo.DamePrecio(), 0.0);
  Bytes precio;
  precio.Cabecera(1).Texto("0.0.0.0") << 0.0;
  EXPECT_EQ(Guarda(nuevo), precio.datos);

  CItemBasePreciosUser base;
  base.m_strReferencia = "Tarifa";
  base.m_strDescripcion = "Neta";
  for (const auto& [codigo, valor] : {std::pair{"KA1", 2.5}, std::pair{"KV1", 11.25}}) {
    auto* item = new CItemBPUser;
    item->AsignaCodigo(codigo);
    item->AsignaPrecio(valor);
    base.m_lstItems.AddTail(item);
  }
  // The WORD after the two texts is the number of prices. Each price is then written as an object,
  // with its class named in full the first time.
  Bytes esperado;
  esperado.Cabecera(1).Texto("Tarifa").Texto("Neta") << WORD(2);
  esperado.ClaseNueva("CItemBPUser").Cabecera(1).Texto("KA1") << 2.5;
  // The archive numbers classes and objects in one sequence: the class got index 1 and the first
  // price 2. A further object of a known class starts with the class index and the high bit set,
  // 0x8000 + 1.
  esperado << WORD(0x8001);  // the class written before
  esperado.Cabecera(1).Texto("KV1") << 11.25;
  EXPECT_EQ(Guarda(base), esperado.datos);

  CItemBasePreciosUser leida;
  LeeEn(esperado.datos, leida);
  EXPECT_EQ(Guarda(leida), esperado.datos);
  EXPECT_EQ(leida.DameReferencia(), "Tarifa");

  CItemBasePreciosUser copia;
  // Comparing the saved bytes covers the texts, the prices and their order in one check.
  copia = leida;
  EXPECT_EQ(Guarda(copia), esperado.datos);
}

TEST(BasePreciosUser, ARecordHoldingAnotherClassIsRefused) {
  Bytes ajeno;
  ajeno.Cabecera(1).Texto("Tarifa").Texto("") << WORD(1);
  ajeno.ClaseNueva("CItemConfBajante");
  // A complete riser record follows the class name, so the exception cannot be put down to the
  // data running out.
  Bytes cuerpo = RegistroBajante("KVRF_BAJA01");
  ajeno.datos.insert(ajeno.datos.end(), cuerpo.datos.begin(), cuerpo.datos.end());
  CItemBasePreciosUser base;
  EXPECT_THROW(LeeEn(ajeno.datos, base), CArchiveException);
}

// An object read before, named again by reference, would have two owners: the record and the base
// file are refused instead.
TEST(BasePreciosUser, APriceNamedTwiceIsRefused) {
  Bytes base;
  base.Cabecera(1).Texto("Tarifa").Texto("") << WORD(2);
  base.ClaseNueva("CItemBPUser").Cabecera(1).Texto("KA1") << 2.5;
  // The count promises two objects. Index 1 is the class and 2 the price, so a 2 without the high
  // bit points back to that object instead of starting a new one.
  base << WORD(2);  // the price object again
  CItemBasePreciosUser leida;
  EXPECT_THROW(LeeEn(base.datos, leida), CArchiveException);
}

TEST(ConfBajante, AnItemNamedTwiceRefusesTheBaseFile) {
  Bytes archivo;
  // The last WORD is the object count: the loader goes on to a second object and meets the
  // reference there, after the first was read whole.
  archivo << DWORD(0x3142494F) << WORD(0x4F56) << SHORT(1) << WORD(2);
  archivo.ClaseNueva("CItemConfBajante");
  const Bytes registro = RegistroBajante("KVRF_BAJA01");
  archivo.datos.insert(archivo.datos.end(), registro.datos.begin(), registro.datos.end());
  archivo << WORD(2);  // the item again
  const auto ruta = std::filesystem::temp_directory_path() / ("kv_base_repetida_" + std::to_string(::getpid()));
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before ucCargarBase opens it.
  std::ofstream(ruta, std::ios::binary).write(reinterpret_cast<const char*>(archivo.datos.data()),
                                             std::streamsize(archivo.datos.size()));
  CObList lista;
  EXPECT_FALSE(ucCargarBase(ruta.c_str(), lista, RUNTIME_CLASS(CItemConfBajante)));
  // The first item was readable, but a refused file must not leave part of its contents in the
  // list.
  EXPECT_EQ(lista.GetCount(), 0);
  std::filesystem::remove(ruta);
}

TEST(BasePreciosUser, CopyingTakesPricesOnly) {
  CObList origen, destino;
  auto* precio = new CItemBPUser;
  precio->AsignaCodigo("KA1");
  origen.AddTail(precio);
  origen.AddTail(new CItemConfBajante);
  destino.AddTail(new CItemBPUser);
  destino.AddTail(new CItemBPUser);
  // The two prices already in the target are dropped and the riser item in the source is passed
  // over, which leaves one entry.
  CopiarItemsBasePrecios(origen, destino);
  ASSERT_EQ(destino.GetCount(), 1);
  EXPECT_EQ(static_cast<CItemBPUser*>(destino.GetHead())->DameCodigo(), "KA1");
  // The copy is a separate object, so each list can be cleared below without freeing the same
  // price twice.
  EXPECT_NE(destino.GetHead(), precio);
  ucLimpiarBase(origen);
  ucLimpiarBase(destino);
}

class ComboBases : public CatalogoTest {
 protected:
  void Anade(const char* referencia) {
    auto* base = new CItemBasePreciosUser;
    base->m_strReferencia = referencia;
    bases.AddTail(base);
  }
  // Done in the destructor so that the bases are freed even when a failed ASSERT ends the test
  // early.
  ~ComboBases() override { ucLimpiarBase(bases); }
  CObList bases;
};

// The result is the selected index, or -2 without a combo and -1 when there are no bases. With B,
// A, C, A loaded, Z matches nothing and gives 0, while A gives 3 and not 1.
TEST_F(ComboBases, SelectsTheLastMatchElseTheFirst) {
  CComboBox combo;
  Crea(combo, CBS_DROPDOWNLIST);
  EXPECT_EQ(LlenarComboBasesPreciosUsuario("A", nullptr, bases), -2);
  EXPECT_EQ(LlenarComboBasesPreciosUsuario("A", &combo, bases), -1);
  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
  Anade("B");
  Anade("A");
  Anade("C");
  Anade("A");
  EXPECT_EQ(LlenarComboBasesPreciosUsuario("Z", &combo, bases), 0);
  EXPECT_EQ(combo.GetCurSel(), 0);
  EXPECT_EQ(LlenarComboBasesPreciosUsuario("A", &combo, bases), 3);
  // The entry's data is the pointer held in the list, not a copy, so the combo must not be used
  // for it once the list is cleared.
  EXPECT_EQ(combo.GetItemDataPtr(3), bases.GetTail());
  EXPECT_EQ(LlenarComboBasesPreciosUsuario("a", &combo, bases), 0);  // case counts
  // Three fills in a row leave four entries: each one empties the combo before adding, and the
  // list order is kept unsorted.
  EXPECT_EQ(Elementos(combo), (std::vector<CString>{"B", "A", "C", "A"}));
}

// The base files in a temporary user folder, over the shipped ones.
class ArchivosBases : public CatalogoTest {
 protected:
  void SetUp() override {
    CatalogoTest::SetUp();
    carpeta = std::filesystem::temp_directory_path() / ("kv_bases_" + std::to_string(::getpid()));
    // Files left by an earlier process with the same id would be read in place of the shipped
    // ones. The folder is not created here; saving has to do that.
    std::filesystem::remove_all(carpeta);
    ::setenv("OSTRELA_DATA_HOME", carpeta.c_str(), 1);
  }
  // The variable belongs to the whole process, so without clearing it later tests would still be
  // directed to the removed folder.
  void TearDown() override {
    ::unsetenv("OSTRELA_DATA_HOME");
    std::filesystem::remove_all(carpeta);
  }
  std::filesystem::path carpeta;
};

TEST_F(ArchivosBases, RiserConfigurationsRoundTripInTheUsersCopy) {
  aplicacion.m_strIdioma = "FRA";
  CObList lista;
  ASSERT_TRUE(CargarBaseConfBajantes(lista));  // the shipped French file
  ASSERT_GE(lista.GetCount(), 6);
  auto* propia = new CItemConfBajante;
  propia->m_strReferencia = "Mía";
  lista.AddTail(propia);
  ASSERT_TRUE(SalvarBaseConfBajantes(lista));
  EXPECT_TRUE(std::filesystem::exists(carpeta / "BDatos" / "BDConfBaj-FRA.srl"));
  EXPECT_FALSE(std::filesystem::exists(carpeta / "BDatos" / "BDConfBaj.srl"));
  CObList leida;
  // The user's copy now exists and is read in place of the shipped file, which the count, with the
  // added item in it, confirms.
  ASSERT_TRUE(CargarBaseConfBajantes(leida));
  ASSERT_EQ(leida.GetCount(), lista.GetCount());
  for (POSITION a = lista.GetHeadPosition(), b = leida.GetHeadPosition(); a && b;) {
    auto* uno = static_cast<CItemConfBajante*>(lista.GetNext(a));
    auto* otro = static_cast<CItemConfBajante*>(leida.GetNext(b));
    // The added item still holds the constructor's KVRF_MONT007, while its twin was normalised to
    // KVRF_BAJA01 on reading. Without this step their records would differ.
    uno->m_strSimbolo = NormalizaSimboloBajante(uno->m_strSimbolo);
    EXPECT_EQ(Guarda(*uno), Guarda(*otro));
  }
  ucLimpiarBase(lista);
  ucLimpiarBase(leida);
}

TEST_F(ArchivosBases, ABaseOfAnotherClassIsRefusedAndTheListKept) {
  CObList precios;
  ASSERT_TRUE(CargarBasesPreciosUsuario(precios));
  ASSERT_EQ(precios.GetCount(), 2);
  // A riser base file that holds price bases, or a price.
  ASSERT_TRUE(SalvarBaseUsuario(DameArchivoBaseConfBajantes("ESN"), precios));
  CObList lista;
  lista.AddTail(new CItemConfBajante);
  EXPECT_FALSE(CargarBaseConfBajantes(lista));
  EXPECT_EQ(lista.GetCount(), 1);
  CObList precio;
  // The first object has the right class and the second has not, so an item read before the
  // refusal must not reach the caller's list either.
  precio.AddTail(new CItemConfBajante);
  precio.AddTail(new CItemBPUser);
  ASSERT_TRUE(SalvarBaseUsuario(DameArchivoBaseConfBajantes("ESN"), precio));
  EXPECT_FALSE(CargarBaseConfBajantes(lista));
  EXPECT_EQ(lista.GetCount(), 1);
  ucLimpiarBase(precio);
  // A price base holding a price of a class it does not take is refused the same way.
  CObList bajantes;
  // Here the file's own objects are riser configurations where price bases are expected.
  bajantes.AddTail(new CItemConfBajante);
  ASSERT_TRUE(SalvarBaseUsuario(DameArchivoBasesPreciosUsuario(), bajantes));
  EXPECT_FALSE(CargarBasesPreciosUsuario(precios));
  EXPECT_EQ(precios.GetCount(), 2);
  ucLimpiarBase(precios);
  ucLimpiarBase(lista);
  ucLimpiarBase(bajantes);
}

// The shipped bases: every configuration's components name shipped models and sizes, and each
// file is what the program itself would write.
TEST_F(ArchivosBases, ShippedRiserConfigurationsResolve) {
  ASSERT_TRUE(aplicacion.m_baseAccesorios.Cargar(KV_DATA_DIR "/BDatos/Kelvora03.xml"));
  ASSERT_TRUE(aplicacion.m_baseValvulas.Cargar(KV_DATA_DIR "/BDatos/Kelvora04.xml"));
  for (const char* idioma : {"ESN", "ENG", "FRA", "ITA", "PTB", "DEU"}) {
    SCOPED_TRACE(idioma);
    aplicacion.m_strIdioma = idioma;
    CObList lista;
    // Each language has a file name of its own and none has been saved for this one yet, so this
    // reads the shipped file.
    ASSERT_TRUE(CargarBaseConfBajantes(lista));
    EXPECT_GE(lista.GetCount(), 6);
    std::set<CString> simbolos;
    for (POSITION pos = lista.GetHeadPosition(); pos;) {
      const auto* conf = static_cast<const CItemConfBajante*>(lista.GetNext(pos));
      EXPECT_TRUE(conf->m_bSistema);
      EXPECT_FALSE(conf->m_strDescripcion.IsEmpty());
      simbolos.insert(conf->m_strSimbolo);
      EXPECT_GE(conf->m_arrComponentes.GetSize(), 2);
      for (const CString& componente : conf->m_arrComponentes) {
        int codigo = 0;
        CString tipo, modelo, dim, cp;
        ASSERT_TRUE(DescomponerCadenaCampos(componente, codigo, tipo, modelo, dim, cp)) << componente;
        const CModeloFiguras* figura = nullptr;
        // Type A is looked up among the fittings and V among the valves; any other type leaves
        // figura null and fails the check below.
        if (tipo == "A") figura = aplicacion.m_baseAccesorios.BuscarModelo(modelo);
        if (tipo == "V") figura = aplicacion.m_baseValvulas.BuscarModelo(modelo);
        ASSERT_NE(figura, nullptr) << componente;
        const auto* diametro = figura->BuscarDiametro(dim);
        ASSERT_NE(diametro, nullptr) << componente;
        // The component text carries its own copy of the price code, so changing a code in the
        // catalogue without changing this base shows up here.
        EXPECT_EQ(diametro->DameCodigoPrecio(), cp);
      }
    }
    EXPECT_EQ(simbolos, (std::set<CString>{"KVRF_BAJA01", "KVRF_BAJA03", "KVRF_BAJA04"}));
    // Reading normalises the symbols, so the files can match byte for byte only if the shipped one
    // already holds normalised names.
    ASSERT_TRUE(SalvarBaseConfBajantes(lista));
    const CString archivo = DameArchivoBaseConfBajantes(idioma).Mid(7);
    EXPECT_EQ(LeeArchivo(carpeta / "BDatos" / archivo.GetString()),
              LeeArchivo(std::filesystem::path(KV_DATA_DIR "/BDatos") / archivo.GetString()));
    ucLimpiarBase(lista);
  }
  CObList precios;
  ASSERT_TRUE(CargarBasesPreciosUsuario(precios));
  ASSERT_TRUE(SalvarBasesPreciosUsuario(precios));
  EXPECT_EQ(LeeArchivo(carpeta / "BDatos" / "Kelvora-USER.srl"),
            LeeArchivo(std::filesystem::path(KV_DATA_DIR "/BDatos") / "Kelvora-USER.srl"));
  ucLimpiarBase(precios);
}

}  // namespace

// The compressor, dryer and tank models a project carries: their archive records byte for byte,
// and adding a carried model to the user's copy of its catalogue.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Ayuda.h"
#include "AyudaArchivo.h"
#include "Kelvora/Catalogues/catalogues/ItemBDCompresor.h"
#include "Kelvora/Catalogues/catalogues/ItemBDDeposito.h"
#include "Kelvora/Catalogues/catalogues/ItemBDSecador.h"
#include "Platform/Core/Archive.h"
#include "Platform/Ui/MessageBox.h"

namespace {

CItemBDCompresor Compresor() {
  CItemBDCompresor item;
  item.m_strFamilia = "Aurelian";
  item.m_strModelo = "T5";
  item.m_nColor = 5;
  item.m_nTipo = 6;
  item.m_dPresion = 8;
  item.m_dDeposito = 0;
  item.m_dCaudal = 850.5;
  item.m_dPotencia = 5.5;
  item.m_dLargo = 800;
  item.m_dAncho = 600;
  item.m_dAlto = 900;
  item.m_dPeso = 150;
  item.m_strConexion = "G 3/4";
  item.m_strCodigoPrecio = "KC1";
  return item;
}

Bytes CuerpoCompresor(SHORT version) {
  Bytes b;
  b.Cabecera(version).Texto("Aurelian").Texto("T5") << SHORT(5) << int32_t(6) << 8.0 << 0.0 << 850.5 << 5.5 << 800.0
                                                   << 600.0 << 900.0 << 150.0;
  b.Texto("KC1");
  return b;
}

TEST(ItemsBDEquipos, CompressorRecordByteForByte) {
  CItemBDCompresor item = Compresor();
  Bytes esperado = CuerpoCompresor(2);
  esperado.Texto("G 3/4");
  EXPECT_EQ(Guarda(item), esperado.datos);
  CItemBDCompresor leido = Lee<CItemBDCompresor>(esperado.datos);
  EXPECT_EQ(Guarda(leido), esperado.datos);
  EXPECT_EQ(leido.m_strConexion, "G 3/4");
  // A version 1 record ends at the price code: it has no connection.
  CItemBDCompresor antiguo = Lee<CItemBDCompresor>(CuerpoCompresor(1).datos);
  EXPECT_EQ(antiguo.m_strConexion, "");
  EXPECT_EQ(antiguo.m_strCodigoPrecio, "KC1");
  EXPECT_DOUBLE_EQ(antiguo.m_dPeso, 150);
}

TEST(ItemsBDEquipos, DryerAndTankRecordsByteForByte) {
  CItemBDSecador secador;
  secador.m_strFamilia = "Frigon";
  secador.m_strModelo = "F1";
  secador.m_strRefrigerante = "R134a";
  secador.m_dCaudal = 600;
  secador.m_dCaidaPresion = 0.2;
  secador.m_nFases = 1;
  secador.m_dTension = 230;
  secador.m_strFrecuencia = "50/60";
  secador.m_dLargo = 500;
  secador.m_dAncho = 400;
  secador.m_dAlto = 700;
  secador.m_dPeso = 40;
  secador.m_nColor = 300;  // outside the palette: kept as it is
  secador.m_strCodigoPrecio = "KS1";
  Bytes esperado;
  esperado.Cabecera(1).Texto("Frigon").Texto("F1").Texto("R134a") << 600.0 << 0.2 << int32_t(1) << 230.0;
  esperado.Texto("50/60") << 500.0 << 400.0 << 700.0 << 40.0 << int32_t(300);
  esperado.Texto("KS1");
  EXPECT_EQ(Guarda(secador), esperado.datos);
  CItemBDSecador leido = Lee<CItemBDSecador>(esperado.datos);
  EXPECT_EQ(Guarda(leido), esperado.datos);

  CItemBDDeposito deposito;
  deposito.m_strFamilia = "Ludor";
  deposito.m_strModelo = "L100";
  deposito.m_dCapacidad = 100;
  deposito.m_nOrientacion = 1;
  deposito.m_dPresionMaxima = 11;
  deposito.m_dLargo = 900;
  deposito.m_dAncho = 400;
  deposito.m_dAlto = 400;
  deposito.m_dPeso = 35;
  deposito.m_nColor = 8;
  deposito.m_strCodigoPrecio = "KD1";
  Bytes tanque;
  tanque.Cabecera(1).Texto("Ludor").Texto("L100") << 100.0 << int32_t(1) << 11.0 << 900.0 << 400.0 << 400.0 << 35.0
                                                  << int32_t(8);
  tanque.Texto("KD1");
  EXPECT_EQ(Guarda(deposito), tanque.datos);
  EXPECT_EQ(Guarda(*std::make_unique<CItemBDDeposito>(Lee<CItemBDDeposito>(tanque.datos))), tanque.datos);

  // The record's own version, after the header, changes nothing in reading.
  for (Bytes* registro : {&esperado, &tanque}) registro->datos[4] = 7;
  EXPECT_EQ(Guarda(*std::make_unique<CItemBDSecador>(Lee<CItemBDSecador>(esperado.datos))), Guarda(secador));
  EXPECT_EQ(Guarda(*std::make_unique<CItemBDDeposito>(Lee<CItemBDDeposito>(tanque.datos))), Guarda(deposito));
}

TEST(ItemsBDEquipos, AHeaderThatIsNoneStopsTheRead) {
  Bytes ajeno;
  ajeno << WORD(0x1234) << SHORT(1) << SHORT(1);
  EXPECT_THROW(Lee<CItemBDDeposito>(ajeno.datos), CArchiveException);
  EXPECT_THROW(Lee<CItemBDCompresor>(CuerpoCompresor(3).datos), CArchiveException);  // a newer record
}

TEST(ItemsBDEquipos, CopyTakesEveryField) {
  const CItemBDCompresor original = Compresor();
  CItemBDCompresor copia;
  copia = original;
  EXPECT_EQ(Guarda(copia), Guarda(*std::make_unique<CItemBDCompresor>(original)));
}

// Adding carried models to the user's copy of the shipped compressor catalogue.
class AnadirACatalogo : public CatalogoTest {
 protected:
  void SetUp() override {
    CatalogoTest::SetUp();
    carpeta = std::filesystem::temp_directory_path() / ("kv_equipos_" + std::to_string(::getpid()));
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta / "BDatos");
    ::setenv("OSTRELA_DATA_HOME", carpeta.c_str(), 1);
    anterior = kv::SetMessageBoxHook([this](const kv::MessageBoxRequest& caja) {
      preguntas.push_back(caja.text);
      return respuesta;
    });
  }
  void TearDown() override {
    kv::SetMessageBoxHook(anterior);
    ::unsetenv("OSTRELA_DATA_HOME");
    std::filesystem::permissions(carpeta / "BDatos", std::filesystem::perms::owner_all);
    std::filesystem::remove_all(carpeta);
  }
  // The user's copy, seeded with a small catalogue.
  void Siembra() {
    std::ofstream(carpeta / "BDatos" / "Kelvora01.xml")
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TablaFamilias>\n"
           "  <Familia nombre=\"Aurelian\">\n    <Modelo ref=\"T5\" tipo=\"6\"/>\n  </Familia>\n</TablaFamilias>\n";
  }
  std::string Copia() const {
    std::ifstream entrada(carpeta / "BDatos" / "Kelvora01.xml", std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), {}};
  }

  std::filesystem::path carpeta;
  kv::MessageBoxAnswerer anterior;
  std::vector<CString> preguntas;
  int respuesta = IDYES;
};

TEST_F(AnadirACatalogo, APresentModelAnswersOneUnasked) {
  Siembra();
  CItemBDCompresor item = Compresor();
  EXPECT_TRUE(item.AnadirACatalogo());
  EXPECT_TRUE(preguntas.empty());
  item.m_strModelo = "Aurelian";  // the family is met first
  EXPECT_FALSE(item.AnadirACatalogo());
  EXPECT_TRUE(preguntas.empty());
  item.m_strModelo = "";
  EXPECT_FALSE(item.AnadirACatalogo());
}

// The file is searched in document order: each node before its children, an earlier family's
// models before a later family.
TEST_F(AnadirACatalogo, TheFirstNodeInDocumentOrderDecides) {
  std::ofstream(carpeta / "BDatos" / "Kelvora01.xml")
      << "<TablaFamilias>\n"
         "  <Familia nombre=\"A\"><Modelo ref=\"X\"/><Modelo ref=\"B\"/></Familia>\n"
         "  <Familia nombre=\"X\"><Modelo ref=\"X1\"/></Familia>\n"
         "  <Familia nombre=\"B\"/>\n"
         "</TablaFamilias>\n";
  CItemBDCompresor item = Compresor();
  item.m_strModelo = "X";  // a model, met before the family of its name
  EXPECT_TRUE(item.AnadirACatalogo());
  item.m_strFamilia = "B";  // a model of that name comes first, yet only a family takes a model
  item.m_strModelo = "N";
  EXPECT_TRUE(item.AnadirACatalogo());
  EXPECT_EQ(preguntas.size(), 1u);
  CBaseCompresores base;
  ASSERT_TRUE(base.CargarDatos("BDatos\\Kelvora01.xml"));
  ASSERT_EQ(base.Familias().size(), 3u);
  EXPECT_EQ(base.DameFamiliaDeModelo("N"), "B");
  EXPECT_EQ(base.Familias()[2]->Modelos().size(), 1u);
}

TEST_F(AnadirACatalogo, ANewModelGoesIntoTheUsersCopyWithEveryAttribute) {
  // No user copy yet: the shipped file seeds it whole.
  CItemBDCompresor item = Compresor();
  item.m_strFamilia = "Nueva";
  item.m_strModelo = "N1";
  respuesta = IDNO;
  EXPECT_FALSE(item.AnadirACatalogo());
  ASSERT_EQ(preguntas.size(), 1u);
  EXPECT_EQ(preguntas[0], "¿Desea añadir el elemento Nueva/N1 a la base de datos?");
  EXPECT_FALSE(std::filesystem::exists(carpeta / "BDatos" / "Kelvora01.xml"));
  respuesta = IDYES;
  EXPECT_TRUE(item.AnadirACatalogo());
  const std::string copia = Copia();
  EXPECT_NE(copia.find("<Familia nombre=\"Nueva\">"), std::string::npos) << copia;
  EXPECT_NE(copia.find("<Modelo ref=\"N1\" tipo=\"6\" presion=\"8.000000\" deposito=\"0.000000\" caudal=\"850.500000\" "
                       "potencia=\"5.500000\" largo=\"800.000000\" ancho=\"600.000000\" alto=\"900.000000\" "
                       "peso=\"150.000000\" conex=\"G 3/4\" color=\"5\" codpre=\"KC1\""),
            std::string::npos)
      << copia;
  CBaseCompresores base;
  ASSERT_TRUE(base.CargarDatos("BDatos\\Kelvora01.xml"));
  EXPECT_NE(base.BuscarModelo("AUR-T5.5-8"), nullptr);  // the shipped models stay
  EXPECT_EQ(base.DameFamiliaDeModelo("N1"), "Nueva");
  // A second model of the same family joins it.
  item.m_strModelo = "N2";
  EXPECT_TRUE(item.AnadirACatalogo());
  base.Vaciar();
  ASSERT_TRUE(base.CargarDatos("BDatos\\Kelvora01.xml"));
  EXPECT_EQ(base.BuscarFamiliaDeModelo("N2"), base.BuscarFamiliaDeModelo("N1"));
}

TEST_F(AnadirACatalogo, AnUnwritableDataFolderAnswersZero) {
  // The data folder lies below a file: no copy can be written, whoever runs the test.
  std::ofstream(carpeta / "archivo") << "x";
  ::setenv("OSTRELA_DATA_HOME", (carpeta / "archivo" / "datos").c_str(), 1);
  CItemBDDeposito item;
  item.m_strFamilia = "Ferrania";
  item.m_strModelo = "D1";
  EXPECT_FALSE(item.AnadirACatalogo());
  EXPECT_EQ(preguntas.size(), 2u);  // the question, then the library's cannot-save message
  CBaseDepositos base;
  ASSERT_TRUE(base.CargarDatos("BDatos\\Kelvora06.xml"));
  EXPECT_EQ(base.BuscarModelo("D1"), nullptr);
}

}  // namespace

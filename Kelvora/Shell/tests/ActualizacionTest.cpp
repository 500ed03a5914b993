// The update check: the reply read, the request made to a server of the test's own, the offer at
// start, and the removal of the last update's package.
#include "Kelvora/Shell/online/Actualizacion.h"

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Shell/online/DescargaActualizacion.h"
#include "Kelvora/Shell/online/RespuestasServidor.h"
#include "Kelvora/Shell/tests/EntornoServicios.h"
#include "Platform/Ui/MessageBox.h"

namespace kelvora::pruebas {
namespace {

TEST(RespuestaActualizacion, FirstLineWithTextGivesVersionAndStatus) {
  const struct {
    const char* respuesta;
    BOOL leida;
    const char* version;
    int descatalogada;
  } casos[] = {
      {"1.3.8.0#Talbu#9.9.9.9", TRUE, "1.3.8.0", 1},
      {"1.3.8.0#Talbu# 9.9.9 .9\r\n", TRUE, "1.3.8.0", 1},
      {"1.3.8.0", TRUE, "1.3.8.0", 0},
      {"\r\n\n  \r\n1.3.9.0\r\n2.0.0.0#Talbu#9.9.9.9", TRUE, "1.3.9.0", 0},  // the fourth line counts
      {" 1. 3.8.0 #Talbu#9.9.9.8", TRUE, "1.3.8.0", 0},
      {"1.3.8.0#Talbu#9.9.9.9#Talbu#", TRUE, "1.3.8.0", 1},
      {"1.3.8.0#Talbu#", TRUE, "1.3.8.0", 0},
      {"", FALSE, "", 0},
      {"\r\n \r\n", FALSE, "", 0},
  };
  for (const auto& caso : casos) {
    CString version;
    // Starts at a value no case expects, so the function has to write the status even when it
    // returns FALSE.
    int descatalogada = -1;
    EXPECT_EQ(LeerRespuestaActualizacion(caso.respuesta, version, descatalogada), caso.leida) << caso.respuesta;
    EXPECT_EQ(version, caso.version) << caso.respuesta;
    EXPECT_EQ(descatalogada, caso.descatalogada) << caso.respuesta;
  }
}

// Points the update check at the test's server and answers message boxes without a user: the hook
// stores each text in cajas and returns respuesta as the button pressed.
class ConsultaActualizacion : public EntornoServicios {
 protected:
  void SetUp() override {
    EntornoServicios::SetUp();
    Configurar("ServidorActualizaciones", "http://" + servidor.HostAndPort());
    // The previous answerer is kept for TearDown. The new one captures this, so it must not stay
    // installed after the fixture is gone.
    m_gancho = kv::SetMessageBoxHook([this](const kv::MessageBoxRequest& caja) {
      cajas.push_back(caja.text.GetString());
      return respuesta;
    });
    // A path left under this key would make the start check try to remove that file.
    DamePerfilPrograma().WriteProfileString(kSeccionPerfil, kPerfilBorrarActualizacion, "");
  }
  void TearDown() override {
    kv::SetMessageBoxHook(std::move(m_gancho));
    // This state is shared by the whole process, so it is reset to keep one test's offer out of
    // the next.
    EstadoActualizacion() = {};
    EntornoServicios::TearDown();
  }

  std::vector<std::string> cajas;
  int respuesta = IDNO;
  kv::MessageBoxAnswerer m_gancho;
};

TEST_F(ConsultaActualizacion, AsksForTheProductWithAnOpaqueCode) {
  servidor.Respond({200, {}, "1.3.8.0\r\n"});
  CString version, error;
  int descatalogada = 0;
  ASSERT_TRUE(ConsultarActualizacion("Kelvora", version, error, descatalogada)) << error.GetString();
  EXPECT_EQ(version, "1.3.8.0");
  ASSERT_EQ(servidor.Requests().size(), 1u);
  const std::string peticion = servidor.Requests()[0];
  // rfind with position 0 looks only at the start, so a result of 0 means "begins with".
  EXPECT_EQ(peticion.rfind("GET /Updates/Versioncc?d=", 0), 0u) << peticion;
  EXPECT_NE(peticion.find("&p=Kelvora&code="), std::string::npos);
  // The protocol follows directly, which shows that KELVARO closes the query. %07 is the BEL
  // character in URL encoding.
  EXPECT_NE(peticion.find("%07KELVARO HTTP/1.1"), std::string::npos) << "fields joined by BEL";
  // One byte is held back from gethostname so that a truncated name still ends in a zero.
  char anfitrion[256] = {};
  ::gethostname(anfitrion, sizeof anfitrion - 1);
  EXPECT_EQ(peticion.find(std::string("code=") + anfitrion), std::string::npos) << "the computer's name is not sent";
  EXPECT_NE(peticion.find("User-Agent: Kelvora-WinVer:"), std::string::npos);
}

// Two cases are refused for their size: 5000 blanks plus the version make 5007 bytes, over the
// 4096 allowed, and the last reply announces 100 bytes but carries 7.
TEST_F(ConsultaActualizacion, FailuresGiveTheirTexts) {
  const struct {
    const char* caso;
    kv::net::TestResponse respuesta;
    // An empty prefix matches any text, so for those cases the real demand is that the error is
    // not empty.
    const char* comienzo;
  } casos[] = {
      {"not found", {404, {}, "no"}, "Petición fallida de /Updates/Versioncc?d="},
      {"no line", {200, {}, "\r\n\r\n"}, "Fallo lectura de /Updates/Versioncc?d="},
      {"over 4 KiB", {200, {}, std::string(5000, ' ') + "1.3.8.0"}, ""},
      {"cut short", {200, {}, "1.3.8.0", 100}, ""},
  };
  for (const auto& caso : casos) {
    servidor.Respond(caso.respuesta);
    CString version, error;
    int descatalogada = 0;
    EXPECT_FALSE(ConsultarActualizacion("Kelvora", version, error, descatalogada)) << caso.caso;
    EXPECT_EQ(std::string(error.GetString()).rfind(caso.comienzo, 0), 0u) << caso.caso << ": " << error.GetString();
    EXPECT_FALSE(error.IsEmpty()) << caso.caso;
  }
  servidor.Respond({404, {}, ""});
  CString version, error;
  int descatalogada = 0;
  ConsultarActualizacion("Kelvora", version, error, descatalogada);
  // The status closes the message: a blank, "(error:", three digits and the bracket are 12
  // characters.
  EXPECT_EQ(error.Right(12), " (error:404)");
}

TEST_F(ConsultaActualizacion, TheStartOffersANewerVersion) {
  const struct {
    const char* caso;
    const char* respuesta;
    int boton;
    DecisionActualizacion decision;
    std::size_t cajas;
  } casos[] = {
      {"newer, taken", "1.3.9.0", IDYES, DecisionActualizacion::kDescargar, 1},
      {"newer, declined", "1.3.9.0", IDNO, DecisionActualizacion::kSeguir, 1},
      {"the same", "1.3.8.0#Talbu#9.9.9.9", IDNO, DecisionActualizacion::kSeguir, 0},
      {"older", "1.2.0.0", IDNO, DecisionActualizacion::kSeguir, 0},
      // Over plain http the status cannot end the program.
      {"discontinued over http", "1.3.9.0#Talbu#9.9.9.9", IDNO, DecisionActualizacion::kSeguir, 1},
  };
  for (const auto& caso : casos) {
    servidor.Respond({200, {}, caso.respuesta});
    cajas.clear();
    respuesta = caso.boton;
    // Clears the download flag that the "taken" case sets, or the declined case after it could
    // inherit it.
    EstadoActualizacion() = {};
    EXPECT_EQ(ComprobarActualizacionInicio(nullptr, " 1.3.8.0 "), caso.decision) << caso.caso;
    // Asserted, not just expected, because cajas[0] is read next.
    ASSERT_EQ(cajas.size(), caso.cajas) << caso.caso;
    if (caso.cajas) {
      EXPECT_EQ(cajas[0], "Existe una nueva versión (1.3.9.0) del programa.\r\n¿ Desea descargarla e instalarla ?");
    }
    EXPECT_EQ(EstadoActualizacion().m_bDescargarAlMostrar, caso.decision == DecisionActualizacion::kDescargar);
  }
  // The last case was declined, so the version found is remembered whatever the answer.
  EXPECT_EQ(EstadoActualizacion().m_strVersionDisponible, "1.3.9.0");

  servidor.Respond({500, {}, ""});
  cajas.clear();
  EXPECT_EQ(ComprobarActualizacionInicio(nullptr, "1.0.0.0"), DecisionActualizacion::kSeguir);
  EXPECT_TRUE(cajas.empty()) << "a failed check is silent";
}

// The path comes from the profile, so the start check must delete only a real file lying in the
// updates folder. The refused cases are a file elsewhere, a link in the folder to that file, a
// path that leaves the folder through "..", and the folder itself.
TEST_F(ConsultaActualizacion, TheStartRemovesOnlyTheLastPackageOfTheUpdatesFolder) {
  const fs::path carpeta = DameCarpetaActualizaciones().GetString();
  fs::create_directories(carpeta);
  Escribir(carpeta / "kelvora_1.3.9.0_amd64.deb", "paquete");
  Escribir(m_datos / "ajeno.deb", "otro");
  fs::create_symlink(m_datos / "ajeno.deb", carpeta / "enlace.deb");
  const struct {
    fs::path archivo;
    bool borrado;
  } casos[] = {{carpeta / "kelvora_1.3.9.0_amd64.deb", true},
               {m_datos / "ajeno.deb", false},
               {carpeta / "enlace.deb", false},
               {carpeta / ".." / "ajeno.deb", false},
               {carpeta, false}};
  // A failed reply keeps the offer out of the way, so only the removal is exercised.
  servidor.Respond({404, {}, ""});
  for (const auto& caso : casos) {
    DamePerfilPrograma().WriteProfileString(kSeccionPerfil, kPerfilBorrarActualizacion, caso.archivo.c_str());
    ComprobarActualizacionInicio(nullptr, "1.3.8.0");
    // symlink_status looks at the link itself; a plain exists would follow it to its target.
    EXPECT_EQ(!fs::exists(fs::symlink_status(caso.archivo)), caso.borrado) << caso.archivo;
    // The key is emptied even when the file is kept, so a refused path is not tried again at the
    // next start. With "x" as the default, an empty result shows that the key exists and is blank.
    EXPECT_EQ(DamePerfilPrograma().GetProfileString(kSeccionPerfil, kPerfilBorrarActualizacion, "x"), "");
  }
  EXPECT_TRUE(fs::exists(m_datos / "ajeno.deb"));
}

}  // namespace
}  // namespace kelvora::pruebas

// The online services over HTTPS: a server whose certificate the program trusts answers, one it does
// not trust is refused, and a secure request never follows a redirect to plain http.
#include <ctime>

#include "Kelvora/Shell/online/Actualizacion.h"
#include "Kelvora/Shell/online/CambioDivisas.h"
#include "Kelvora/Shell/online/DescargaActualizacion.h"
#include "Kelvora/Shell/online/ListaPrecios.h"
#include "Kelvora/Shell/tests/EntornoServicios.h"
#include "Platform/Net/tests/TestSigner.h"
#include "Platform/Net/tests/TestTlsFront.h"
#include "Platform/Ui/MessageBox.h"

namespace kelvora::pruebas {
namespace {

// Runs the rates, price-list and update services against a loopback server reached through a TLS
// front, and checks what they accept and what they refuse. The replies are queued on the plain
// server behind the front, so its request list shows what got through the handshake. Trust comes
// from SSL_CERT_FILE, which the fixture points at the front's own certificate and one test takes
// away. Each test writes the service address into the configuration before it calls the service.
constexpr const char* kTasas = "<gesmes:subject>Reference rates</gesmes:subject><Cube time='2025-01-31'>"
                               "<Cube currency='USD' rate='1.0366'/>\r\n";

class ServiciosHttps : public EntornoServicios {
 protected:
  // The base prepares the environment first; the certificate variable is then set for the whole
  // process, which is why TearDown has to remove it again.
  void SetUp() override {
    EntornoServicios::SetUp();
    ::setenv("SSL_CERT_FILE", seguro.CertificateFile().c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("SSL_CERT_FILE");
    EntornoServicios::TearDown();
  }
  // The initializer reads the port of servidor, a member of the base class and therefore already
  // constructed when this one is built.
  kv::net::TestTlsFront seguro{servidor.Port()};
};

TEST_F(ServiciosHttps, RatesAndPriceListComeOverATrustedConnection) {
  Configurar("URLCambioDivisas", seguro.Url("/daily.xml"));
  servidor.Respond({200, {}, kTasas});
  EXPECT_EQ(DescargarCambioDivisas(), 1);
  // The code is looked up in lower case although the reply has USD, and the expected value is the
  // 1.0366 received plus 0.000001.
  EXPECT_DOUBLE_EQ(DameTipoCambioDivisa("usd"), 1.036601);

  Configurar("ServidorArchivos", seguro.Url(""));
  servidor.Respond({200,
                    {{"Last-Modified", kv::net::TestHttpServer::HttpDate(std::time(nullptr) + 3600)}},  // newer than the shipped list
                    "Codigo;NPT;ESN;ENG;FRA;ITA;DEU;PTB;P;PN;;\r\nA1;N1;a;b;c;d;e;f;1,5;2;;\r\n"});
  CListaPrecios lista;
  EXPECT_TRUE(lista.DescargarListaPrecios());
  ASSERT_TRUE(lista.CargarListaPrecios(kListaPrecios));
  // The reply has two lines, but the first holds the column names and does not count as a record.
  EXPECT_EQ(lista.Registros().size(), 1u);
}

TEST_F(ServiciosHttps, TheUpdateCheckAndDownloadComeOverATrustedConnection) {
  Configurar("ServidorActualizaciones", seguro.Url(""));
  servidor.Respond({200, {}, "1.3.9.0#Talbu#9.9.9.9\r\n"});
  std::vector<std::string> cajas;
  // Answers No to both boxes and keeps their texts; the second one must be the notice about the
  // discontinued version.
  auto antes = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& caja) {
    cajas.push_back(caja.text.GetString());
    return IDNO;
  });
  EXPECT_EQ(ComprobarActualizacionInicio(nullptr, "1.3.8.0"), DecisionActualizacion::kTerminar)
      << "a discontinued version declined over verified HTTPS ends the program";
  kv::SetMessageBoxHook(std::move(antes));
  ASSERT_EQ(cajas.size(), 2u);
  EXPECT_EQ(cajas[1].rfind("Esta versión del programa ha quedado descatalogada.", 0), 0u);

  const kv::net::TestSigner firmante;
  Configurar("ClaveActualizaciones", firmante.PublicKeyHex());
  const std::string paquete = "paquete de prueba";
  kv::net::Sha256 resumen;
  resumen.Update(reinterpret_cast<const BYTE*>(paquete.data()), paquete.size());
  const auto digest = resumen.Final();
  // The signature covers these exact bytes, final newline included, and the firma line is added
  // after them. Size and digest are computed from the package served below, so all three agree.
  const std::string campos = "paquete=k.deb\ntamano=" + std::to_string(paquete.size()) +
                             "\nsha256=" + kv::net::ToHex(digest.data(), digest.size()) + "\nversion=1.3.9.0\n";
  servidor.RespondTo("/Updates/Actualizacion", {200, {}, campos + "firma=" + firmante.SignHex(campos)});
  servidor.RespondTo("/Updates/k.deb", {200, {}, paquete});
  CString ruta, error;
  const std::atomic<bool> detener{false};
  ASSERT_TRUE(DescargarActualizacion("Kelvora", "1.3.8.0", "KELVARO", "id", ruta, error, detener, {})) << error.GetString();
  EXPECT_EQ(Leer(ruta.GetString()), paquete);
}

TEST_F(ServiciosHttps, AnUntrustedCertificateIsRefused) {
  ::unsetenv("SSL_CERT_FILE");
  Configurar("URLCambioDivisas", seguro.Url("/daily.xml"));
  servidor.Respond({200, {}, kTasas});
  EXPECT_EQ(DescargarCambioDivisas(), 0);
  // The handshake fails before any HTTP is sent, so the server behind the front sees no request
  // although it has a good reply ready.
  EXPECT_TRUE(servidor.Requests().empty()) << "nothing is asked of a server the program does not trust";
}

TEST_F(ServiciosHttps, ASecureRequestFollowsNoRedirectToPlainHttp) {
  kv::net::TestHttpServer plano;
  // The plain server would give valid rates, so a redirect that was followed would show as a
  // result of 1 instead of 0.
  plano.Respond({200, {}, kTasas});
  Configurar("URLCambioDivisas", seguro.Url("/daily.xml"));
  servidor.Respond({302, {{"Location", plano.Url("/daily.xml")}}, ""});
  EXPECT_EQ(DescargarCambioDivisas(), 0);

  Configurar("ServidorActualizaciones", seguro.Url(""));
  servidor.Respond({302, {{"Location", plano.Url("/Updates/Versioncc")}}, ""});
  CString version, error;
  int descatalogada = 0;
  EXPECT_FALSE(ConsultarActualizacion("Kelvora", version, error, descatalogada));
  // Checked once at the end, this covers both redirects: the one for the rates and the one for the
  // update check.
  EXPECT_TRUE(plano.Requests().empty());
}

}  // namespace
}  // namespace kelvora::pruebas

// The online services over HTTPS: a server whose certificate the program trusts answers, one it does
// not trust is refused, and a secure request never follows a redirect to plain http.
#include <ctime>

#include "Kelvora/Shell/online/CambioDivisas.h"
#include "Kelvora/Shell/online/ListaPrecios.h"
#include "Kelvora/Shell/tests/EntornoServicios.h"
#include "Platform/Net/tests/TestTlsFront.h"

namespace kelvora::pruebas {
namespace {

constexpr const char* kTasas = "<gesmes:subject>Reference rates</gesmes:subject><Cube time='2025-01-31'>"
                               "<Cube currency='USD' rate='1.0366'/>\r\n";

class ServiciosHttps : public EntornoServicios {
 protected:
  void SetUp() override {
    EntornoServicios::SetUp();
    ::setenv("SSL_CERT_FILE", seguro.CertificateFile().c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("SSL_CERT_FILE");
    EntornoServicios::TearDown();
  }
  kv::net::TestTlsFront seguro{servidor.Port()};
};

TEST_F(ServiciosHttps, RatesAndPriceListComeOverATrustedConnection) {
  Configurar("URLCambioDivisas", seguro.Url("/daily.xml"));
  servidor.Respond({200, {}, kTasas});
  EXPECT_EQ(DescargarCambioDivisas(), 1);
  EXPECT_DOUBLE_EQ(DameTipoCambioDivisa("usd"), 1.036601);

  Configurar("ServidorArchivos", seguro.Url(""));
  servidor.Respond({200,
                    {{"Last-Modified", kv::net::TestHttpServer::HttpDate(std::time(nullptr) + 3600)}},  // newer than the shipped list
                    "Codigo;NPT;ESN;ENG;FRA;ITA;DEU;PTB;P;PN;;\r\nA1;N1;a;b;c;d;e;f;1,5;2;;\r\n"});
  CListaPrecios lista;
  EXPECT_TRUE(lista.DescargarListaPrecios());
  ASSERT_TRUE(lista.CargarListaPrecios(kListaPrecios));
  EXPECT_EQ(lista.Registros().size(), 1u);
}

TEST_F(ServiciosHttps, AnUntrustedCertificateIsRefused) {
  ::unsetenv("SSL_CERT_FILE");
  Configurar("URLCambioDivisas", seguro.Url("/daily.xml"));
  servidor.Respond({200, {}, kTasas});
  EXPECT_EQ(DescargarCambioDivisas(), 0);
  EXPECT_TRUE(servidor.Requests().empty()) << "nothing is asked of a server the program does not trust";
}

TEST_F(ServiciosHttps, ASecureRequestFollowsNoRedirectToPlainHttp) {
  kv::net::TestHttpServer plano;
  plano.Respond({200, {}, kTasas});
  Configurar("URLCambioDivisas", seguro.Url("/daily.xml"));
  servidor.Respond({302, {{"Location", plano.Url("/daily.xml")}}, ""});
  EXPECT_EQ(DescargarCambioDivisas(), 0);
  EXPECT_TRUE(plano.Requests().empty());
}

}  // namespace
}  // namespace kelvora::pruebas

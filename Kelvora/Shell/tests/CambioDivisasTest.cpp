// The euro reference rates: the rates asked for by currency, the fetch from a server of the test's
// own into the application context, and the cache that stands in when the fetch fails.
#include "Kelvora/Shell/online/CambioDivisas.h"

#include "Kelvora/Shell/tests/EntornoServicios.h"

namespace kelvora::pruebas {
namespace {

// A reply of several lines ended by CRLF, so a test can tell the joined text from the one served.
// The gesmes:subject element is the mark without which a reply is refused, and XXX has an empty
// rate on purpose.
constexpr const char* kTasas =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<gesmes:Envelope><gesmes:subject>Reference rates</gesmes:subject>\r\n"
    "<Cube><Cube time='2025-01-31'>\r\n"
    "<Cube currency='USD' rate='1.0366'/><Cube currency='GBP' rate='0.83850'/><Cube currency='XXX' rate=''/>\r\n"
    "</Cube></Cube></gesmes:Envelope>\r\n";

// Sends the fetch to the test's server. The cache lives in the test's own data folder, where each
// test can write or compare it.
class DescargaCambioDivisas : public EntornoServicios {
 protected:
  void SetUp() override {
    EntornoServicios::SetUp();
    Configurar("URLCambioDivisas", servidor.Url("/stats/eurofxref/eurofxref-daily.xml"));
  }
  fs::path Cache() const { return m_datos / "CambioDivisas.xml"; }
};

// Puts the text straight into the application context, without a fetch. A found rate comes back
// with 0.000001 added, so 1.0366 gives 1.036601, while the euro is exactly 1 and -1 stands for a
// currency without a usable rate.
TEST_F(DescargaCambioDivisas, RatesByCurrency) {
  // YYY has to stay last: its value has no closing quote, and text after it could supply one.
  aplicacion.m_strTiposCambio =
      "<gesmes:subject>Reference rates</gesmes:subject><Cube time=' 2025-01-31 '><Cube currency='USD' rate='1.0366'/>"
      "<Cube currency='XXX' rate=''/><Cube currency='CHF' rate=' 0.9412 '/><Cube currency='JPY' rate='+161.5'/>"
      "<Cube currency='ZZZ' rate='  '/><Cube currency='YYY' rate='2";
  const struct {
    const char* codigo;
    double tipo;
  } casos[] = {{"eur", 1.0}, {"EUR", 1.0}, {"usd", 1.036601}, {"USD", 1.036601}, {"NOK", -1.0},
               {"chf", 0.941201} /* blanks around */, {"JPY", 161.500001} /* a sign */,
               {"XXX", -1.0} /* empty value */, {"ZZZ", -1.0} /* only blanks */, {"YYY", -1.0} /* no closing mark */};
  for (const auto& caso : casos) EXPECT_DOUBLE_EQ(DameTipoCambioDivisa(caso.codigo), caso.tipo) << caso.codigo;
  EXPECT_EQ(DameFechaCambioDivisas(), "2025-01-31");
  // With no text loaded the date is empty and the dollar is unknown.
  aplicacion.m_strTiposCambio.Empty();
  EXPECT_EQ(DameFechaCambioDivisas(), "");
  EXPECT_DOUBLE_EQ(DameTipoCambioDivisa("usd"), -1.0);
}

TEST_F(DescargaCambioDivisas, FreshRatesAreJoinedIntoOneLineAndCached) {
  servidor.Respond({200, {}, kTasas});
  EXPECT_EQ(DescargarCambioDivisas(), 1);
  EXPECT_EQ(aplicacion.m_strTiposCambio.Find("\n"), -1);
  EXPECT_DOUBLE_EQ(DameTipoCambioDivisa("gbp"), 0.83850 + 1e-6);
  // The cache holds the joined text, not the bytes served.
  EXPECT_EQ(Leer(Cache()), std::string(aplicacion.m_strTiposCambio.GetString()));
  ASSERT_EQ(servidor.Requests().size(), 1u);
  // Only the parameter's name is matched, as its value is not fixed by the test.
  EXPECT_NE(servidor.Requests()[0].find("GET /stats/eurofxref/eurofxref-daily.xml?dontcache="), std::string::npos);
  EXPECT_NE(servidor.Requests()[0].find("User-Agent: KELVORA"), std::string::npos);
}

// The return value tells where the rates came from: 1 for a fresh fetch, 0 otherwise, even when
// the cache supplies good rates.
TEST_F(DescargaCambioDivisas, AFailedFetchTakesTheCacheAndNeverWritesIt) {
  const std::string cache = "<gesmes:subject>Reference rates</gesmes:subject><Cube time='2024-12-31'>"
                            "<Cube currency='USD' rate='1.04'/>";
  Escribir(Cache(), cache + "\nsecond line ignored");
  // The first and last replies carry the full sample, so only the status 500 or the announced
  // length of 5000 can cause the refusal. The third has the mark, but after an empty line, which
  // ends the reading.
  const struct {
    const char* caso;
    kv::net::TestResponse respuesta;
  } fallos[] = {
      {"server error", {500, {}, kTasas}},
      {"no validity mark", {200, {}, "<Cube time='2025-01-31'>\r\n"}},
      {"an empty line before the mark", {200, {}, "<?xml version='1.0'?>\r\n\r\n<gesmes:subject>Reference rates"}},
      {"a body cut short", {200, {}, kTasas, 5000}},
  };
  for (const auto& fallo : fallos) {
    servidor.Respond(fallo.respuesta);
    EXPECT_EQ(DescargarCambioDivisas(), 0) << fallo.caso;
    EXPECT_EQ(DameFechaCambioDivisas(), "2024-12-31") << fallo.caso;
    EXPECT_DOUBLE_EQ(DameTipoCambioDivisa("USD"), 1.040001);
    // The second line would be gone if the file had been written again from the text in memory.
    EXPECT_EQ(Leer(Cache()), cache + "\nsecond line ignored") << fallo.caso;
  }
}

TEST_F(DescargaCambioDivisas, WithoutRatesOrCacheOnlyTheEuroIsKnown) {
  servidor.Respond({404, {}, "not here"});
  // Old text must not survive a failed fetch that finds no cache either.
  aplicacion.m_strTiposCambio = "stale";
  EXPECT_EQ(DescargarCambioDivisas(), 0);
  EXPECT_TRUE(aplicacion.m_strTiposCambio.IsEmpty());
  EXPECT_DOUBLE_EQ(DameTipoCambioDivisa("eur"), 1.0);
  EXPECT_DOUBLE_EQ(DameTipoCambioDivisa("usd"), -1.0);
  Escribir(Cache(), "not rates");
  EXPECT_EQ(DescargarCambioDivisas(), 0);
  EXPECT_TRUE(aplicacion.m_strTiposCambio.IsEmpty()) << "an invalid cache counts as none";
}

TEST_F(DescargaCambioDivisas, AnEmptyAddressTurnsTheFetchOffAndAHugeReplyIsRefused) {
  Configurar("URLCambioDivisas", "");
  EXPECT_EQ(DescargarCambioDivisas(), 0);
  // An empty address must not fall back to another one.
  EXPECT_TRUE(servidor.Requests().empty());
  Configurar("URLCambioDivisas", servidor.Url("/daily.xml"));
  // The body begins with valid rates and adds 2,097,152 bytes, so a reader that merely cut it at a
  // limit would accept it. The whole reply has to be refused.
  servidor.Respond({200, {}, std::string(kTasas) + std::string(2 << 20, 'x')});
  EXPECT_EQ(DescargarCambioDivisas(), 0);
}

}  // namespace
}  // namespace kelvora::pruebas

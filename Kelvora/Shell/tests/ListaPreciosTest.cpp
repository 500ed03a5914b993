// The maker's price list: records read from lines, descriptions by language, the list loaded from
// the user's copy or the shipped file, and refreshed from a server of the test's own only when newer.
#include "Kelvora/Shell/online/ListaPrecios.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <clocale>

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Shell/tests/EntornoServicios.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Ui/MessageBox.h"

namespace kelvora::pruebas {
namespace {

// The header has twelve fields like a real record, so counting fields would not keep it out of the
// list.
constexpr const char* kCabecera = "Codigo;CodigoNPT;ESN;ENG;FRA;ITA;DEU;PTB;Precio;PrecioNPT;C10;C11\r\n";
// Whole seconds, because an HTTP date carries nothing finer; the file's date can then be compared
// for equality.
constexpr long long kFechaServidor = 1700000000;

TEST(CSVRecord, ReadsTwelveFieldsAndNoFewer) {
  CCSVRecord registro;
  EXPECT_FALSE(registro.Leer("A;B;c;d;e;f;g;h;1;2;x"));  // eleven fields
  EXPECT_TRUE(registro.m_strCodigo.IsEmpty()) << "a refused line leaves the record as it was";
  // The codes lose three kinds of quote mark, the apostrophe, the grave accent and the byte B4, at
  // whichever end they stand. The line has thirteen fields: m_strCampo11, counted from zero, is
  // the twelfth, and "trece" is dropped.
  ASSERT_TRUE(registro.Leer("'ABC`;\xB4N1';Tubo;Pipe;Tube;Tubo IT;Rohr;Tubo PT;12,50;1.234,5;diez;once;trece"));
  EXPECT_EQ(registro.m_strCodigo, "ABC");
  EXPECT_EQ(registro.m_strCodigoNPT, "N1");
  EXPECT_EQ(registro.m_strDescripcionDEU, "Rohr");
  EXPECT_DOUBLE_EQ(registro.m_dPrecio, 12.5);
  // With a comma present the point only groups thousands, so 1.234,5 reads as 1234.5.
  EXPECT_DOUBLE_EQ(registro.m_dPrecioNPT, 1234.5);
  EXPECT_EQ(registro.m_strCampo11, "once") << "fields after the twelfth are ignored";
  EXPECT_TRUE(registro.Leer(";;;;;;;;;;;")) << "twelve empty fields are a record";
}

TEST(CSVRecord, PricesReadAlikeUnderEveryLocale) {
  // A point without a comma is the decimal sign, so 12.5 stays 12.5, while in 1.234,56 it is
  // skipped. Spaces around a number are ignored, and text that is no number gives 0 instead of an
  // error.
  const struct {
    const char* texto;
    double precio;
  } casos[] = {{"12,50", 12.5}, {"12.5", 12.5}, {"1.234,56", 1234.56}, {" 7 ", 7}, {"", 0}, {"abc", 0}};
  for (const char* locale : {"C", "es_ES.UTF-8"}) {
    // The name is copied into a string because a later setlocale call may overwrite the buffer
    // that the pointer refers to.
    const std::string antes = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, locale);
    for (const auto& caso : casos) EXPECT_DOUBLE_EQ(LeerPrecioLista(caso.texto), caso.precio) << caso.texto << " " << locale;
    std::setlocale(LC_ALL, antes.c_str());
  }
}

TEST(CSVRecord, DescriptionByLanguageWithoutEnclosingQuotes) {
  CCSVRecord registro;
  ASSERT_TRUE(registro.Leer("A;B;\"Válvula\";Valve;Vanne;Valvola;Ventil;\"Válvula PT;1;2;;"));
  // An empty or unknown language falls back to the ESN text. Quotes are removed only as a pair, so
  // the PTB text, which opens one and never closes it, keeps it.
  const struct {
    const char* idioma;
    const char* descripcion;
  } casos[] = {{"ESN", "Válvula"}, {"", "Válvula"}, {"XYZ", "Válvula"}, {"ENG", "Valve"}, {"FRA", "Vanne"},
               {"ITA", "Valvola"}, {"DEU", "Ventil"}, {"PTB", "\"Válvula PT"} /* a quote at one end stays */};
  for (const auto& caso : casos) EXPECT_EQ(registro.DameDescripcion(caso.idioma), caso.descripcion) << caso.idioma;
}

class ListaPrecios : public EntornoServicios {
 protected:
  fs::path Lista() const { return m_datos / kListaPrecios; }
  // A file that is not there gives -1, which cannot be mistaken for one of the dates used here.
  static long long Fecha(const fs::path& ruta) {
    struct stat estado {};
    return ::stat(ruta.c_str(), &estado) == 0 ? estado.st_mtim.tv_sec : -1;
  }
  static void FijarFecha(const fs::path& ruta, long long segundos) {
    const timespec fechas[2] = {{segundos, 0}, {segundos, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, ruta.c_str(), fechas, 0), 0);
  }
  static kv::net::TestResponse Respuesta(const std::string& cuerpo, long long fecha = kFechaServidor) {
    return {200, {{"Last-Modified", kv::net::TestHttpServer::HttpDate(fecha)}}, cuerpo};
  }
};

TEST_F(ListaPrecios, LoadsTheUserCopySkippingHeaderAndShortLines) {
  // Of the four lines two become records: the header and the short line are passed over, and the
  // field "extra" beyond the twelfth does no harm. Records keep the order of the file, so A2 is at
  // index 1.
  Escribir(Lista(), std::string(kCabecera) + "A1;N1;a;b;c;d;e;f;1,5;2,5;;\r\nshort;line\r\nA2;N2;a;b;c;d;e;f;3;4;;;extra\r\n");
  CListaPrecios lista;
  ASSERT_TRUE(lista.CargarListaPrecios(kListaPrecios));
  ASSERT_EQ(lista.Registros().size(), 2u);
  EXPECT_EQ(lista.Registros()[1]->m_strCodigo, "A2");
  EXPECT_DOUBLE_EQ(lista.Registros()[0]->m_dPrecioNPT, 2.5);

  Escribir(Lista(), "");
  // Loading an empty file counts as success although nothing is read; the two records from before
  // remain.
  EXPECT_TRUE(lista.CargarListaPrecios(kListaPrecios));
  EXPECT_EQ(lista.Registros().size(), 2u) << "an empty file leaves the list as it was";

  fs::remove(Lista());
  std::vector<std::string> mensajes;
  kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& caja) {
    mensajes.push_back(caja.text.GetString());
    return IDOK;
  });
  // A name found neither in the user's folder nor among the shipped files fails with exactly one
  // box naming the file. The records are still there afterwards, until LimpiarListaPrecios empties
  // the list.
  EXPECT_FALSE(lista.CargarListaPrecios("Falta.csv"));
  EXPECT_EQ(mensajes, std::vector<std::string>{"Error: Falta.csv"});
  EXPECT_TRUE(lista.LimpiarListaPrecios());
  EXPECT_TRUE(lista.Registros().empty());
}

TEST_F(ListaPrecios, AListSavedAsUtf8ReadsAsTheMakersWindows1252) {
  // The same text in both encodings must end as Windows-1252, with á as the single byte E1. The
  // literal is split after B4 because A1 are hexadecimal digits and would be read as part of the
  // escape. The last two cases also cover bare line feeds and a final line without an end.
  const struct {
    const char* caso;
    std::string archivo;
  } casos[] = {
      {"Windows-1252", std::string(kCabecera) + "\xB4" "A1`;N1;V\xE1lvula;Valve;c;d;e;f;1,5;2,5;;\r\n"},
      {"UTF-8", std::string(kCabecera) + "\xC2\xB4" "A1`;N1;V\xC3\xA1lvula;Valve;c;d;e;f;1,5;2,5;;\r\n"},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + std::string(kCabecera) + "A1;N1;V\xC3\xA1lvula;Valve;c;d;e;f;1,5;2,5;;\n"},
      {"UTF-8, mark and no header", "\xEF\xBB\xBF" "X;N;a;b;c;d;e;f;1;1;;\r\nA1;N1;V\xC3\xA1lvula;Valve;c;d;e;f;1,5;2,5;;"},
  };
  for (const auto& caso : casos) {
    Escribir(Lista(), caso.archivo);
    CListaPrecios lista;
    ASSERT_TRUE(lista.CargarListaPrecios(kListaPrecios)) << caso.caso;
    // In the case without a header the X line is missing from the result: the first line is
    // dropped whatever it holds, leaving only A1.
    ASSERT_EQ(lista.Registros().size(), 1u) << caso.caso;
    EXPECT_EQ(lista.Registros()[0]->m_strCodigo, "A1") << caso.caso;
    EXPECT_EQ(lista.Registros()[0]->DameDescripcion("ESN"), "V\xE1lvula") << caso.caso;
    EXPECT_DOUBLE_EQ(lista.Registros()[0]->m_dPrecio, 1.5) << caso.caso;
  }
}

TEST_F(ListaPrecios, TheShippedListLoadsWhileTheUserHasNoCopy) {
  CListaPrecios lista;
  ASSERT_TRUE(lista.CargarListaPrecios(kListaPrecios));
  // Without this check an empty list would pass, since the loop below would test nothing.
  ASSERT_FALSE(lista.Registros().empty());
  for (const auto& registro : lista.Registros()) {
    EXPECT_FALSE(registro->m_strCodigo.IsEmpty());
    EXPECT_FALSE(registro->m_strCodigoNPT.IsEmpty());
    EXPECT_GT(registro->m_dPrecio, 0) << registro->m_strCodigo.GetString();
    EXPECT_FALSE(registro->DameDescripcion("ENG").IsEmpty()) << registro->m_strCodigo.GetString();
  }
}

TEST_F(ListaPrecios, ANewerServerCopyReplacesTheListCarryingTheServersDate) {
  // The setting has to be in place before the download is asked for; Configurar also notes it so
  // that TearDown removes it.
  Configurar("ServidorArchivos", servidor.HostAndPort().insert(0, "http://"));
  Escribir(Lista(), std::string(kCabecera) + "OLD;N;a;b;c;d;e;f;1;1;;\r\n");
  // A hundred seconds older than the server's copy, so the comparison of dates calls for a
  // download.
  FijarFecha(Lista(), kFechaServidor - 100);
  servidor.Respond(Respuesta(std::string(kCabecera) + "NEW;N;a;b;c;d;e;f;2;2;;\r\n"));
  CListaPrecios lista;
  EXPECT_TRUE(lista.DescargarListaPrecios());
  ASSERT_EQ(servidor.Requests().size(), 1u);
  EXPECT_NE(servidor.Requests()[0].find("GET /files/KVRPrice.csv?d="), std::string::npos);
  // The new file takes the server's date, not the time of the download. That makes the second
  // request below find equal dates and return false, although the server would answer the same
  // again.
  EXPECT_EQ(Fecha(Lista()), kFechaServidor);
  ASSERT_TRUE(lista.CargarListaPrecios(kListaPrecios));
  EXPECT_EQ(lista.Registros()[0]->m_strCodigo, "NEW");
  // The same date again: nothing is downloaded.
  EXPECT_FALSE(lista.DescargarListaPrecios());
  EXPECT_EQ(OtrosArchivos(kListaPrecios), 0);
}

TEST_F(ListaPrecios, AFailedDownloadKeepsTheOldListAndLeavesNoTemporaryFile) {
  Configurar("ServidorArchivos", "http://" + servidor.HostAndPort());
  const std::string vieja = std::string(kCabecera) + "OLD;N;a;b;c;d;e;f;1;1;;\r\n";
  Escribir(Lista(), vieja);
  FijarFecha(Lista(), kFechaServidor - 100);
  // Each answer breaks one condition for replacing the list: a body shorter than the 9000 given, a
  // status other than 200, no date to compare, or a newer file in which no line has twelve fields.
  // The last is why the content is checked as well as the date.
  const struct {
    const char* caso;
    kv::net::TestResponse respuesta;
    const char* anotado;  // the reason the program's log gives
  } fallos[] = {
      {"cut short", {200, {{"Last-Modified", kv::net::TestHttpServer::HttpDate(kFechaServidor)}}, vieja, 9000}, ""},
      {"not found", {404, {{"Last-Modified", kv::net::TestHttpServer::HttpDate(kFechaServidor)}}, vieja},
       "Error de carga en el proceso: 404"},
      {"no date", {200, {}, vieja}, "La fecha de lo descargado es igual o posterior"},
      {"no record", Respuesta(std::string(kCabecera) + "only;eleven;fields;;;;;;;;\r\n"), "files/KVRPrice.csv: no records"},
  };
  for (const auto& fallo : fallos) {
    servidor.Respond(fallo.respuesta);
    // Capturing starts just before the call and ends just after it, so the text holds this case's
    // log alone. It must begin with the fixed words, hence the comparison with position 0.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(CListaPrecios().DescargarListaPrecios()) << fallo.caso;
    const std::string anotado = testing::internal::GetCapturedStderr();
    EXPECT_EQ(anotado.find("Price list not refreshed: "), 0u) << fallo.caso << ": " << anotado;
    EXPECT_NE(anotado.find(fallo.anotado), std::string::npos) << fallo.caso << ": " << anotado;
    // The old list must be identical byte for byte, and no partly written file may remain beside
    // it.
    EXPECT_EQ(Leer(Lista()), vieja) << fallo.caso;
    EXPECT_EQ(OtrosArchivos(kListaPrecios), 0) << fallo.caso;
  }

  // A data folder that cannot be made is named as the reason.
  Escribir(m_datos / "archivo", "");
  ::setenv("OSTRELA_DATA_HOME", (m_datos / "archivo" / "datos/").c_str(), 1);
  CString motivo;
  // The data folder is placed beneath a regular file, so it cannot be created. The reason must
  // contain that path, which tells this failure apart from one of the server.
  EXPECT_FALSE(DescargarArchivoSiMasReciente(servidor.Url("").c_str(), "files/KVRPrice.csv", 0, motivo));
  EXPECT_NE(motivo.Find("archivo/datos/: "), -1) << motivo.GetString();
  ::setenv("OSTRELA_DATA_HOME", (m_datos.string() + "/").c_str(), 1);

  Configurar("ServidorArchivos", "");
  EXPECT_FALSE(CListaPrecios().DescargarListaPrecios()) << "no server: no request";
}

TEST_F(ListaPrecios, TheStartUpStepWarnsOfMissingRatesThenLoadsTheList) {
  Escribir(Lista(), std::string(kCabecera) + "A1;N1;a;b;c;d;e;f;1,5;2,5;;\r\n");
  kv::ModuleScope modulo(ModuloPrograma());
  // The step's last part, the start-up video, is tested with real widgets (VideoInicioTest.cpp).
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, kPerfilSinVideo, "1");
  // The date in the second message comes from the time attribute of the stored rates. Without
  // usable rates the prices are taken in euros, and the third message says so.
  const struct {
    const char* caso;
    BOOL enLinea;
    const char* tasas;
    std::vector<std::string> avisos;
  } casos[] = {
      {"fresh rates", TRUE, "<gesmes:subject>Reference rates<Cube time='2025-01-31'>", {}},
      {"cached rates", FALSE, "<gesmes:subject>Reference rates<Cube time='2025-01-31'>",
       {"No se pudieron actualizar los datos para cambios de moneda.\r\nSe trabajará con los valores de cambio del "
        "(2025-01-31)"}},
      {"no rates", FALSE, "",
       {"No se pudieron obtener datos válidos para el cambio de monedas.\r\nSe trabajará con valores de Euro(€) sobre "
        "los precios de las tarifas"}},
  };
  for (const auto& caso : casos) {
    std::vector<std::string> avisos;
    kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& caja) {
      avisos.push_back(caja.text.GetString());
      return IDOK;
    });
    // The rates reach ActualizarPrecios through the application object that SetUp registers, not
    // through an argument.
    aplicacion.m_strTiposCambio = caso.tasas;
    CListaPrecios lista;
    ActualizarPrecios(caso.enLinea, lista);
    EXPECT_EQ(avisos, caso.avisos) << caso.caso;
    // The list is loaded in each case, since missing rates bring a warning but do not stop the
    // step.
    EXPECT_EQ(lista.Registros().size(), 1u) << caso.caso;
  }
  // The hook refers to avisos, which ended with the loop, so it is taken out before any other box
  // can call it.
  kv::SetMessageBoxHook({});
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, kPerfilSinVideo, nullptr);
}

}  // namespace
}  // namespace kelvora::pruebas

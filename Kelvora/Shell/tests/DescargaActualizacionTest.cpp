// The update download from a server of the test's own, signed by the test's key (pinned in the
// machine settings): a package is kept only when the signed manifest vouches for it, and the job
// reports to a window.
#include "Kelvora/Shell/online/DescargaActualizacion.h"

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Shell/online/EntregaActualizacion.h"
#include "Kelvora/Shell/online/Manifiesto.h"
#include "Kelvora/Shell/tests/EntornoServicios.h"
#include "Platform/Net/tests/TestSigner.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Window.h"

namespace kelvora::pruebas {
namespace {

// One name used in the manifest, in the address served and for the file kept on disk, so the three
// agree.
constexpr const char* kPaquete = "kelvora_1.3.9.0_amd64.deb";

std::string Sha256Hex(const std::string& bytes) {
  kv::net::Sha256 resumen;
  resumen.Update(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
  const auto digest = resumen.Final();
  return kv::net::ToHex(digest.data(), digest.size());
}

// The part of the manifest that gets signed. Its last CRLF belongs to it, so the signature covers
// the line end too.
std::string Campos(const std::string& paquete, std::size_t tamano, const std::string& sha256) {
  return "paquete=" + paquete + "\r\ntamano=" + std::to_string(tamano) + "\r\nsha256=" + sha256 + "\r\nversion=1.3.9.0\r\n";
}

// The signature covers exactly the fields given and not its own line, which is why the reader must
// refuse text placed after it.
std::string Firmado(const kv::net::TestSigner& firmante, const std::string& campos) {
  return campos + "firma=" + firmante.SignHex(campos) + "\r\n";
}

// Reads one good manifest field by field and then refuses variants that each break one rule. Those
// with bad fields are signed by the accepted key, so the signature cannot be what gets them
// refused.
TEST(ManifiestoActualizacion, OnlyAWellFormedSignedManifestReads) {
  const kv::net::TestSigner firmante, otro;
  // Only this signer's key is accepted. The other signer makes equally valid signatures with a key
  // that is not in the list.
  const std::vector<kv::net::Ed25519PublicKey> claves{firmante.PublicKey()};
  const std::string sha = Sha256Hex("x");
  const std::string bueno = Campos(kPaquete, 10, sha);
  const auto leido = LeerManifiesto(Firmado(firmante, bueno), claves);
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->m_strPaquete, kPaquete);
  EXPECT_EQ(leido->m_nTamano, 10u);
  EXPECT_EQ(kv::net::ToHex(leido->m_sha256.data(), 32), sha);
  EXPECT_EQ(leido->m_strVersion, "1.3.9.0");

  std::string cambiado = Firmado(firmante, bueno);
  // "tamano=" has 7 characters, so this hits the first digit and turns 10 into 20 under the old
  // signature.
  cambiado[cambiado.find("tamano=1") + 7] = '2';
  const struct {
    const char* caso;
    std::string texto;
  } malos[] = {
      {"another key", Firmado(otro, bueno)},
      {"a changed field", cambiado},
      {"no signature", bueno},
      {"a signature of the wrong length", bueno + "firma=00\r\n"},
      {"text after the signature", Firmado(firmante, bueno) + "tamano=11\r\n"},
      {"a path for a name", Firmado(firmante, Campos("../kelvora.deb", 10, sha))},
      {"not a package", Firmado(firmante, Campos("kelvora.sh", 10, sha))},
      {"a hidden name", Firmado(firmante, Campos(".kelvora.deb", 10, sha))},
      {"size 0", Firmado(firmante, Campos(kPaquete, 0, sha))},
      {"a short digest", Firmado(firmante, Campos(kPaquete, 10, sha.substr(2)))},
      {"a field twice", Firmado(firmante, bueno + "tamano=10\r\n")},
      {"a line without =", Firmado(firmante, bueno + "suelto\r\n")},
      {"no version", Firmado(firmante, "paquete=a.deb\r\ntamano=1\r\nsha256=" + sha + "\r\n")},
  };
  for (const auto& malo : malos) EXPECT_FALSE(LeerManifiesto(malo.texto, claves)) << malo.caso;
}

// Publishes signed manifests on the test's server and pins the signer's public key in the
// settings, so the whole download runs with a key the test controls.
class DescargaActualizacion : public EntornoServicios {
 protected:
  void SetUp() override {
    EntornoServicios::SetUp();
    Configurar("ServidorActualizaciones", "http://" + servidor.HostAndPort());
    Configurar("ClaveActualizaciones", firmante.PublicKeyHex());
  }
  fs::path Carpeta() const { return DameCarpetaActualizaciones().GetString(); }
  // Files in the updates folder.
  std::vector<std::string> Archivos() const {
    std::vector<std::string> nombres;
    // With an error code the iterator of a folder that does not exist is simply at its end, so the
    // list is empty instead of an exception being thrown.
    std::error_code error;
    for (const auto& entrada : fs::directory_iterator(Carpeta(), error)) nombres.push_back(entrada.path().filename());
    return nombres;
  }
  // Serves the package and its manifest.
  void Publicar(const std::string& manifiesto, kv::net::TestResponse paquete) {
    // Each path gets its own answer, so a test can spoil the manifest or the package alone.
    servidor.RespondTo("/Updates/Actualizacion", {200, {}, manifiesto});
    servidor.RespondTo(std::string("/Updates/") + kPaquete, std::move(paquete));
  }
  // Runs the download on the calling thread with fixed identification fields and the fixture's
  // stop flag. Without a callback the function gets an empty std::function, which it has to
  // accept.
  BOOL Descargar(CString& ruta, CString& error, const std::function<void(int)>& progreso = {}) {
    return DescargarActualizacion("Kelvora", "1.3.8.0", "KELVARO", "id", ruta, error, detener, progreso);
  }

  kv::net::TestSigner firmante;
  std::atomic<bool> detener{false};
  const std::string m_bytes = std::string(300000, 'k') + "fin";
};

// Follows a good package from the manifest to the installer: the bytes, the name, the progress,
// the two requests and the hand-over.
TEST_F(DescargaActualizacion, AGoodPackageIsKeptUnderItsName) {
  Publicar(Firmado(firmante, Campos(kPaquete, m_bytes.size(), Sha256Hex(m_bytes))), {200, {}, m_bytes});
  CString ruta, error;
  std::vector<int> avance;
  ASSERT_TRUE(Descargar(ruta, error, [&](int porcentaje) { avance.push_back(porcentaje); })) << error.GetString();
  EXPECT_EQ(fs::path(ruta.GetString()), Carpeta() / kPaquete);
  EXPECT_EQ(Leer(ruta.GetString()), m_bytes);
  // Also shows that whatever name the data had during the download is gone.
  EXPECT_EQ(Archivos(), std::vector<std::string>{kPaquete}) << "no temporary file left";
  ASSERT_FALSE(avance.empty());
  EXPECT_EQ(avance.back(), 100);
  // Progress may repeat a value but not go back, and its last report is 100.
  EXPECT_TRUE(std::is_sorted(avance.begin(), avance.end()));
  const auto peticiones = servidor.Requests();
  ASSERT_EQ(peticiones.size(), 2u);
  EXPECT_EQ(peticiones[0].rfind("GET /Updates/Actualizacion?d=", 0), 0u);
  // "%071" is the BEL separator %07 followed by the field "1". The blank after "cod=1" shows that
  // the query ends there.
  EXPECT_NE(peticiones[0].find("&c=Kelvora%071%07KELVARO%07id&cod=1 "), std::string::npos) << peticiones[0];
  EXPECT_NE(peticiones[0].find("User-Agent: OSTRELA_UPDATER-WinVer:"), std::string::npos);

  // The verified package is what the desktop's installer gets.
  const std::string path = std::getenv("PATH");
  SimularEscritorio(m_datos);
  Escribir(m_datos / "instalador", "org.debian.apt.desktop\n");
  // Answers any box with OK, since the hand-over would otherwise wait for a user.
  auto antes = kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
  CProyectoAbierto proyecto;
  // The result is kept and checked later, so the hook and PATH are put back first.
  const BOOL entregado = EntregarActualizacion(ruta, proyecto, nullptr);
  kv::SetMessageBoxHook(std::move(antes));
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_TRUE(entregado);
  EXPECT_EQ(Abierto(), std::string(ruta.GetString()) + "\n");
  // Clears the key naming the package to delete at the next start, so it does not reach other
  // tests.
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, kPerfilBorrarActualizacion, "");
}

// Covers each stage that can fail: the manifest's signature, the package's size and digest, the
// transfer and the server's own error text. In all of them the path stays empty and the updates
// folder holds no file.
TEST_F(DescargaActualizacion, AnythingTheManifestDoesNotVouchForIsRefusedAndRemoved) {
  const kv::net::TestSigner ajeno;
  std::string volteado = m_bytes;
  // Changes one bit, 'k' (0x6B) into 'j' (0x6A), and keeps the length, so only the digest can
  // reveal it.
  volteado[1000] ^= 0x01;
  const std::string bueno = Campos(kPaquete, m_bytes.size(), Sha256Hex(m_bytes));
  // The same text as IDS_PAQUETE_NO_VERIFICADO; rewording it there means changing it here.
  const std::string noVerificada = "La actualización descargada no coincide con la publicada por el fabricante y se ha descartado.";
  // A complete package of the wrong size counts as not verified, but 1000 bytes where 300003 were
  // announced is a failed transfer with another message. A reply starting with @ERROR@ is shown as
  // text, with <BR> in either case turned into a line break.
  const struct {
    const char* caso;
    std::string manifiesto;
    kv::net::TestResponse paquete;
    std::string error;
  } casos[] = {
      {"a flipped byte", Firmado(firmante, bueno), {200, {}, volteado}, noVerificada},
      {"a longer package", Firmado(firmante, bueno), {200, {}, m_bytes + "x"}, noVerificada},
      {"a longer package, no length", Firmado(firmante, bueno), {200, {}, m_bytes + "x", -1, true}, noVerificada},
      {"a shorter package", Firmado(firmante, bueno), {200, {}, m_bytes.substr(1)}, noVerificada},
      {"a signature of other text", bueno + "firma=" + firmante.SignHex("otro") + "\r\n", {200, {}, m_bytes}, noVerificada},
      {"no signature", bueno, {200, {}, m_bytes}, noVerificada},
      {"an unpinned key", Firmado(ajeno, bueno), {200, {}, m_bytes}, noVerificada},
      {"a short body", Firmado(firmante, bueno), {200, {}, m_bytes.substr(0, 1000), (long long)m_bytes.size()},
       "Error al guardar la actualización"},
      {"no package", Firmado(firmante, bueno), {404, {}, ""}, "Error de carga en el proceso: 404"},
      {"the server's error", "@ERROR@Licencia caducada<BR>Contacte<br>con nosotros", {200, {}, m_bytes},
       "Licencia caducada\r\nContacte\r\ncon nosotros"},
      {"no manifest", "", {200, {}, m_bytes}, noVerificada},
  };
  for (const auto& caso : casos) {
    Publicar(caso.manifiesto, caso.paquete);
    CString ruta, error;
    EXPECT_FALSE(Descargar(ruta, error)) << caso.caso;
    EXPECT_EQ(error, caso.error.c_str()) << caso.caso;
    EXPECT_TRUE(ruta.IsEmpty()) << caso.caso;
    EXPECT_TRUE(Archivos().empty()) << caso.caso << ": no file left";
  }
  // A failed manifest request reports its status just as a failed package request does.
  servidor.RespondTo("/Updates/Actualizacion", {503, {}, ""});
  CString ruta, error;
  EXPECT_FALSE(Descargar(ruta, error));
  EXPECT_EQ(error, "Error de carga en el proceso: 503");
}

TEST_F(DescargaActualizacion, AStopEndsTheDownloadAndRemovesWhatCame) {
  // 4 MiB, so that a good part is still to come when the first progress report sets the stop flag.
  const std::string grande(4 << 20, 'g');
  Publicar(Firmado(firmante, Campos(kPaquete, grande.size(), Sha256Hex(grande))), {200, {}, grande});
  CString ruta, error;
  // The manifest and package are both valid, so the stop is the only reason to fail.
  EXPECT_FALSE(Descargar(ruta, error, [&](int) { detener = true; }));
  EXPECT_EQ(error, "Proceso detenido por el usuario");
  EXPECT_TRUE(Archivos().empty());
}

TEST_F(DescargaActualizacion, NoServerNoDownload) {
  // Port 1 normally has no listener, so the connection is refused at once instead of waiting for a
  // timeout.
  Configurar("ServidorActualizaciones", "http://127.0.0.1:1");
  CString ruta, error;
  EXPECT_FALSE(Descargar(ruta, error));
  EXPECT_EQ(error, "No se pudo establecer conexión con el servidor\r\nRevise su conexión a internet");
}

// Records the job's messages.
class CSeguidor : public CWnd {
 public:
  static constexpr UINT kMensaje = WM_USER + 40;
  std::vector<std::pair<WPARAM, LPARAM>> mensajes;
  // The job sends kFin last, so looking at the final message is enough. The empty check comes
  // first because back() on an empty vector is undefined.
  bool Terminado() const { return !mensajes.empty() && mensajes.back().first == CDescargaActualizacion::kFin; }

 protected:
  LRESULT WindowProc(UINT mensaje, WPARAM wParam, LPARAM lParam) override {
    // Records only the job's message; this one and the others still go on to the base class.
    if (mensaje == kMensaje) mensajes.emplace_back(wParam, lParam);
    return CWnd::WindowProc(mensaje, wParam, lParam);
  }
};

// Runs the job twice against a real window, once to its end and once stopped right after starting.
TEST_F(DescargaActualizacion, TheJobReportsProgressAndItsEndToTheWindow) {
  Publicar(Firmado(firmante, Campos(kPaquete, m_bytes.size(), Sha256Hex(m_bytes))), {200, {}, m_bytes});
  CSeguidor ventana;
  ASSERT_TRUE(ventana.CreateEx(0, "Seguidor", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  for (const bool parar : {false, true}) {
    // The first round's kFin would otherwise make Terminado true before the second job had
    // reported anything.
    ventana.mensajes.clear();
    if (parar) servidor.RespondTo(std::string("/Updates/") + kPaquete, {200, {}, m_bytes, -1, false, 3000});
    CDescargaActualizacion descarga(ventana.m_hWnd, CSeguidor::kMensaje);
    ASSERT_TRUE(descarga.Iniciar("1.3.8.0"));
    EXPECT_FALSE(descarga.Iniciar("1.3.8.0")) << "one download at a time";
    if (parar) descarga.Detener();
    // Posted messages reach WindowProc only when this thread pumps them. The limit of 1000 turns
    // of 10 ms keeps a job that never ends from hanging the test for more than about ten seconds.
    for (int vuelta = 0; vuelta < 1000 && !ventana.Terminado(); ++vuelta) {
      kv::PumpPostedMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(ventana.Terminado()) << parar;
    // The end message carries the outcome in its second value: TRUE for a kept package, FALSE for
    // a stop.
    EXPECT_EQ(ventana.mensajes.back().second, parar ? FALSE : TRUE);
    if (parar) {
      EXPECT_EQ(descarga.Error(), "Proceso detenido por el usuario");
    } else {
      EXPECT_EQ(fs::path(descarga.Ruta().GetString()), Carpeta() / kPaquete);
      ASSERT_GE(ventana.mensajes.size(), 2u);
      // The report of 100 comes directly before the end message. The size is asserted first, as
      // size() - 2 would wrap round with fewer than two messages.
      EXPECT_EQ(ventana.mensajes[ventana.mensajes.size() - 2], std::make_pair(CDescargaActualizacion::kProgreso, LPARAM(100)));
    }
  }
  // Each job is destroyed at the end of its round, so none still holds the window's handle here.
  ventana.DestroyWindow();
}

}  // namespace
}  // namespace kelvora::pruebas

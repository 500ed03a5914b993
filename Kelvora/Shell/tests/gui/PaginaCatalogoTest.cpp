// The catalogue page in the running program: the shipped catalogue shown as its pages, back and
// forward off until the browser has somewhere to go, the NPT catalogue on the setting, the online
// documentation only at a secure address, the page handed to xdg-open (a recording stub here), and
// the process locale as it was when the page is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Shell/paginas/PageCatalogo.h"
#include "Kelvora/Shell/tests/gui/LineasEscritas.h"
#include "Kelvora/Shell/res/PaginaCatalogo.h"
#include "Kelvora/Shell/tests/gui/ProgramaEnPrueba.h"
#include "Platform/Core/Registry.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

namespace fs = std::filesystem;

class PaginaCatalogo : public kvtest::ProgramaEnPrueba {
 protected:
  void SetUp() override {
    ProgramaEnPrueba::SetUp();
    fs::create_directories(m_raiz / "stub");
    const fs::path stub = m_raiz / "stub" / "xdg-open";
    std::ofstream(stub) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << (m_raiz / "abiertos.txt").string() << "'\n";
    fs::permissions(stub, fs::perms::owner_all);
    m_path = std::getenv("PATH");
    ::setenv("PATH", ((m_raiz / "stub").string() + ":" + m_path).c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", m_path.c_str(), 1);
    ProgramaEnPrueba::TearDown();
  }

  // Hears of every document the page's browser finishes, from before its first navigation.
  void Escuchar(CPageCatalogo& pagina) {
    pagina.m_html.m_alCompletarDocumento = [this](const CString& url) { m_completos.push_back(url); };
  }
  // Waits until the browser shows an address that ends with the name and finished that document
  // since the last wait: one left sooner never enters the history, so back would stay off.
  bool Muestra(CPageCatalogo& pagina, const char* nombre) {
    const auto termina = [&](const CString& url) { return url.Right(CString(nombre).GetLength()) == nombre; };
    const bool hecho = kv::WaitUntil([&] {
      return termina(pagina.m_html.GetLocationURL()) && std::any_of(m_completos.begin(), m_completos.end(), termina);
    }, kEsperaDocumento);
    m_completos.clear();
    return hecho;
  }
  // A machine loaded by parallel builds draws a catalogue's pages slowly.
  static constexpr int kEsperaDocumento = 60000;
  // Whether the tool bar's button of the command is enabled after the loop's idle turn.
  static bool Activo(CPropSheet& hoja, CPageCatalogo& pagina, UINT comando) {
    hoja.SendMessage(WM_KICKIDLE, 0, 0);
    return !(pagina.m_barra.GetButtonStyle(pagina.m_barra.CommandToIndex(comando)) & TBBS_DISABLED);
  }
  // What xdg-open was given, once its line is written (it runs unwaited).
  std::string Abiertos() const { return kvtest::LineasEscritas(m_raiz / "abiertos.txt"); }

  std::string m_path;
  std::vector<CString> m_completos;
};

TEST_F(PaginaCatalogo, ShowsTheShippedCatalogueAndHandsItToTheWebBrowser) {
  ASSERT_TRUE(fs::exists(std::string(kv::ProgramFolder().GetString()) + "Doc/Cat.pdf")) << "built with the data";
  CKelvora kelvora;
  Ejecutar(kelvora, {}, [&](CKelvora&, CPropSheet& hoja) {
    auto& pagina = dynamic_cast<CPageCatalogo&>(*hoja.GetPage(kPaginaCatalogo));
    Escuchar(pagina);
    ASSERT_TRUE(hoja.SetActivePage(kPaginaCatalogo));
    ASSERT_TRUE(Muestra(pagina, "/Doc/Cat.pdf")) << pagina.m_html.GetLocationURL();
    EXPECT_FALSE(Activo(hoja, pagina, ID_CATALOGO_ANTERIOR));
    EXPECT_FALSE(Activo(hoja, pagina, ID_CATALOGO_SIGUIENTE));
    EXPECT_TRUE(Activo(hoja, pagina, ID_CATALOGO_REFRESCAR));
    CRect navegador, cliente;
    pagina.m_html.GetWindowRect(&navegador);
    pagina.GetClientRect(&cliente);
    EXPECT_EQ(navegador.Width(), cliente.Width()) << "the browser fills the page under the bar";
    EXPECT_TRUE(kv::CaptureWindow(hoja.m_hWnd, kv::test::ScreenshotPath("kelvora_pagina_catalogo.png")));

    const CString mostrado = pagina.m_html.GetLocationURL();
    pagina.SendMessage(WM_COMMAND, ID_CATALOGO_ABRIR_NAVEGADOR);
    const std::string abierto = Abiertos();
    EXPECT_EQ(abierto, std::string(mostrado.GetString()) + "\n");
    EXPECT_EQ(abierto.rfind("file://", 0), 0u) << abierto;
    EXPECT_NE(abierto.find("/Doc/Cat.pdf\n"), std::string::npos) << abierto;

    // Only a secure address of the online documentation is followed.
    kv::Registry::WriteString(kv::Hive::LocalMachine, kelvora::kClaveMaquina, "URLDocumentacion", "http://127.0.0.1:9/");
    pagina.SendMessage(WM_COMMAND, ID_CATALOGO_DOCUMENTACION);
    kv::WaitForIdle();
    EXPECT_EQ(pagina.m_html.GetLocationURL(), mostrado);

    // The NPT catalogue on the setting; then back and forward as the browser allows.
    DamePerfilPrograma().WriteProfileInt(kSeccionPerfil, kPerfilCatalogo, 1);
    pagina.SendMessage(WM_COMMAND, ID_CATALOGO_MOSTRAR);
    ASSERT_TRUE(Muestra(pagina, "/Doc/Cat_NPT.pdf")) << pagina.m_html.GetLocationURL();
    EXPECT_TRUE(kv::WaitUntil([&] { return pagina.m_html.m_bAtrasActivo == 1; }));
    EXPECT_TRUE(Activo(hoja, pagina, ID_CATALOGO_ANTERIOR));
    EXPECT_FALSE(Activo(hoja, pagina, ID_CATALOGO_SIGUIENTE));
    pagina.SendMessage(WM_COMMAND, ID_CATALOGO_ANTERIOR);
    ASSERT_TRUE(Muestra(pagina, "/Doc/Cat.pdf")) << pagina.m_html.GetLocationURL();
    EXPECT_TRUE(kv::WaitUntil([&] { return pagina.m_html.m_bAdelanteActivo == 1; }));
    EXPECT_TRUE(Activo(hoja, pagina, ID_CATALOGO_SIGUIENTE));

    const std::string idioma = std::setlocale(LC_ALL, nullptr);
    ASSERT_TRUE(hoja.SetActivePage(kPaginaGeneral));
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), idioma) << "leaving the page leaves the process locale alone";
  });
  EXPECT_TRUE(m_mensajes.empty());
}

}  // namespace

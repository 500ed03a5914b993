// The hand network's budget and report as the listing page makes them: calculated, filled into the
// shipped templates by the real document manager and converted to PDF by the real converter; the
// text the PDF holds is read back and its first page kept in bin/screenshots for a person to look at.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Kelvora/Network/tests/AyudaRedAMano.h"
#include "Kelvora/Network/tests/DocumentosReales.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

namespace fs = std::filesystem;

std::string Lee(const fs::path& ruta) { return CDocumentosReales::Lee(ruta); }

class DocumentosPdf : public RedAMano {
 protected:
  void SetUp() override {
    RedAMano::SetUp();
    ASSERT_TRUE(m_documentos.Iniciar());
    fs::remove_all(m_carpeta);
    fs::create_directories(m_carpeta);
  }
  // The document of the kind converted as the listing page converts it; the PDF's text.
  std::string Pdf(int documento, const char* imagen, std::string& html) {
    proyecto->m_nDocumentoListado = documento;
    CString salida;
    EXPECT_TRUE(proyecto->GenerarDocumento(salida));
    html = Lee(kv::NativePath(salida));
    COstrelaDoc& documentos = DameControlDocumentos();
    documentos.HTMLToPDFMargins("1.5cm", "1.5cm", "3.0cm", "3.0cm");
    EXPECT_TRUE(documentos.HTMLToPDFConvert(salida, "", FALSE));
    const fs::path pdf = fs::path(kv::NativePath(salida)).replace_extension(".pdf");
    EXPECT_TRUE(fs::is_regular_file(pdf)) << pdf;
    const fs::path texto = m_carpeta / "texto.txt";
    kv::RunProcess({"pdftotext", "-layout", pdf.c_str(), texto.c_str()}, true);
    const fs::path pagina = fs::path(kv::test::ScreenshotPath(imagen)).replace_extension();
    const kv::ProcessResult ppm =
        kv::RunProcess({"pdftoppm", "-r", "60", "-png", "-singlefile", pdf.c_str(), pagina.c_str()}, true);
    EXPECT_TRUE(ppm.started && ppm.exitCode == 0);
    return Lee(texto);
  }

  CDocumentosReales m_documentos;
  const fs::path m_carpeta = fs::temp_directory_path() / "DocumentosPdf";
};

}  // namespace

TEST_F(DocumentosPdf, TheBudgetAndTheReportOfTheHandNetworkComeOutAsPdfs) {
  proyecto->m_strReferencia = "Nave <&>";
  ASSERT_EQ(proyecto->Calcular(), 1);
  proyecto->m_bCalculado = 1;  // as the schema page's command does after a calculation that succeeded
  aplicacion.m_strArchivo = kv::FromNativePath((m_carpeta / "Nave.kvr").string());

  std::string html;
  const std::string presupuesto = Pdf(32651, "kelvora_presupuesto_pdf.png", html);
  EXPECT_NE(presupuesto.find("Nave <&>"), std::string::npos) << presupuesto;
  // Every code of the spreadsheet text's priced lines, and the total the document shows.
  const std::vector<std::string> codigos = [&] {
    std::vector<std::string> leidos;
    std::istringstream lineas(proyecto->m_strTextoListado.GetString());
    int fila = 0;
    for (std::string linea; std::getline(lineas, linea);)
      if (++fila >= 9 && linea.size() > 2 && linea[0] == '"') leidos.push_back(linea.substr(1, linea.find('"', 1) - 1));
    return leidos;
  }();
  EXPECT_FALSE(codigos.empty()) << proyecto->m_strTextoListado;
  for (const std::string& codigo : codigos) EXPECT_NE(presupuesto.find(codigo), std::string::npos) << codigo;
  const std::string marca = "class=\"num total\">";
  const std::size_t total = html.find(marca);
  ASSERT_NE(total, std::string::npos);
  const std::string importe = html.substr(total + marca.size(), html.find(' ', total + marca.size()) - total - marca.size());
  EXPECT_NE(presupuesto.find(importe), std::string::npos) << importe << "\n" << presupuesto;

  const std::string memoria = Pdf(32652, "kelvora_memoria_pdf.png", html);
  for (const CElemento* tramo : {static_cast<const CElemento*>(t1), static_cast<const CElemento*>(t3)})
    EXPECT_NE(memoria.find(tramo->DameNombre().GetString()), std::string::npos) << memoria;
}

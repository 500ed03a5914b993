// The exchange export of every entity kind, in both layouts the writer has (2000 and R12): each
// alone (exported as the selection) reaches the file as the kinds the format has for it, read
// alike by ezdxf and by the converter's reader; the whole drawing's file, in every version asked,
// passes ezdxf's audit and both readers find the same entities and layer states in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/tests/DibujoCompleto.h"
#include "Platform/Drawing/DrawingTexts.h"
#include "Platform/Drawing/DxfReader.h"
#include "Platform/Drawing/tests/EzdxfPlans.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/SelectExportFile.h"

namespace cadtest {
namespace {

using Cuentas = std::map<std::string, int>;

// The entity kinds as the table below names them (a mirrored symbol apart: the format has no
// mirrored block reference).
std::string Clase(const CEntidad& e) {
  if (e.EsEnlace()) return "conector";
  switch (e.DameTipo()) {
    case kTipoLinea: return "línea";
    case kTipoPolilinea: return "polilínea";
    case kTipoCirculo: return "círculo";
    case kTipoArco: return "arco";
    case kTipoSimbolo: return static_cast<const CBloque&>(e).m_escala.x < 0 ? "símbolo reflejado" : "símbolo";
    case kTipoTexto: return "texto";
    case kTipoEtiqueta: return "etiqueta";
    case kTipoMapaBits: return "imagen";
    case kTipoTextoMultilinea: return "texto multilínea";
    case kTipoCotaLineal: return "cota";
    case kTipoPuntero: return "puntero";
    case kTipoGrafica: return "gráfica";
    case kTipoSombreado: return "sombreado";
    case kTipoEsquema: return "esquema";
    case kTipoVinculo: return "vínculo";
    default: return "otra";
  }
}

// The export types of the two layouts: DXF 2000 and R12.
constexpr int kDXF2000 = kv::kTipoPrimerDXF + 5;
constexpr int kLayouts[] = {kDXF2000, kv::kTipoUltimoDXF};

// What each kind becomes in the file's model space.
const std::map<std::string, Cuentas> kEsperadas = {
    {"línea", {{"LINE", 1}}},
    {"polilínea", {{"POLYLINE", 1}}},
    {"círculo", {{"POLYLINE", 1}}},
    {"arco", {{"POLYLINE", 1}}},
    {"texto", {{"TEXT", 1}}},
    {"símbolo", {{"INSERT", 1}}},
    // Its box and mouth, and the cross of the symbol nested in it.
    {"símbolo reflejado", {{"POLYLINE", 2}, {"LINE", 1}}},
    // Two arrows, each a stub and a barbed head.
    {"conector", {{"LINE", 2}, {"POLYLINE", 2}}},
    // The strokes of its pattern across the 6 x 4 outline.
    {"sombreado", {{"LINE", 34}}},
    {"imagen", {{"POLYLINE", 1}}},
    {"vínculo", {{"LINE", 1}}},
    {"etiqueta", {{"POLYLINE", 1}, {"TEXT", 1}}},
    {"texto multilínea", {{"TEXT", 2}}},
    // Two extension lines and two halves of the dimension line, two arrowheads and the text.
    {"cota", {{"LINE", 4}, {"POLYLINE", 2}, {"TEXT", 1}}},
    // The leader line and the text's shoulder, the arrowhead and the text.
    {"puntero", {{"LINE", 2}, {"POLYLINE", 1}, {"TEXT", 1}}},
};

class ExportaDXFCompletoTest : public DibujoCompletoTest {
 protected:
  void SetUp() override {
    DibujoCompletoTest::SetUp();
    if (!ezdxf_plans::Available()) GTEST_SKIP() << "python3-ezdxf is not installed";
    // "¿ Desea exportar sólo las entidades seleccionadas ?": yes.
    kv::SetMessageBoxHook([this](const kv::MessageBoxRequest& caja) {
      mensajes.push_back(caja.text);
      return IDYES;
    });
  }
  void TearDown() override {
    kv::SetMessageBoxHook({});
    DibujoCompletoTest::TearDown();
  }

  // The kinds the archive's drawing leaves out: a dimension, a leader, a label, a multiline text,
  // and its symbol placed mirrored.
  void LlenaAnotaciones() {
    const DWORD estilo = motor->m_estilosAcotacion.DameIdActual();
    ASSERT_NE(sgCotaLineal(0, 40, 10, 40, 10, 43, 0, "DN50", estilo), 0u);
    ASSERT_NE(sgPuntero(20, 40, 24, 44, "Purga", estilo), 0u);
    ASSERT_NE(sgEtiqueta(30, 40, "Secador", 1.0, 0), 0u);
    const double punto[3] = {40, 40, 0};
    ASSERT_NE(sgMTexto(punto, 0.0, 0, 8, "Sala de\ncompresores", 0.5, 0.0, "DejaVu Sans", 0, nullptr, 0), 0u);
    const double espejo[2] = {-1, 1};
    motor->AnadeEntidad(new CBloque(motor->BuscarSimbolo("Equipo"), nullptr, {60, 40, 0, 1}, 0, espejo));
  }

  std::vector<CEntidad*> Entidades() const {
    std::vector<CEntidad*> todas;
    for (const auto& capa : motor->m_capas)
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) todas.push_back(capa->m_entidades.GetNext(pos));
    return todas;
  }

  // The file as ezdxf and the converter's reader see it: model-space entities by kind, the texts,
  // the reader's layer states (1 frozen, plus 2 off) and the entities of each layer.
  struct Leido {
    Cuentas ezdxf, propias;
    std::vector<std::string> textos;
    Cuentas estadosPropios, porCapa;
  };
  Leido Exporta(const std::filesystem::path& ruta, int tipo) {
    Leido leido;
    EXPECT_EQ(motor->ExportarComoTipo(tipo, CString(ruta.string().c_str()), true), 1);
    leido.ezdxf = ezdxf_plans::KindsRead(ruta);
    EXPECT_EQ(leido.ezdxf["AUDIT"], 0);
    leido.ezdxf.erase("AUDIT");
    kv::drawing::Drawing dibujo;
    const kv::drawing::ReadResult r = kv::drawing::ReadDxfFile(ruta.string(), dibujo);
    EXPECT_TRUE(r.ok) << r.message;
    for (const kv::drawing::Layer& capa : dibujo.layers) leido.estadosPropios[capa.name] = capa.frozen + 2 * capa.off;
    for (const kv::drawing::Entity& e : dibujo.entities) {
      ++leido.propias[e.kind];
      ++leido.porCapa[e.layer];
      if (!e.text.empty()) leido.textos.push_back(e.text);
    }
    return leido;
  }

  std::vector<CString> mensajes;
};

std::string Texto(const Cuentas& cuentas) {
  std::string texto;
  for (const auto& [tipo, n] : cuentas) texto += tipo + " " + std::to_string(n) + "; ";
  return texto;
}

TEST_F(ExportaDXFCompletoTest, EachKindAloneReachesTheFileAsTheFormatsOwnKinds) {
  LlenaDibujo();
  LlenaAnotaciones();
  std::map<std::string, int> vistas;
  for (CEntidad* entidad : Entidades()) {
    const std::string clase = Clase(*entidad);
    SCOPED_TRACE(clase);
    ++vistas[clase];
    motor->m_seleccion.clear();
    motor->m_seleccion.Anade(entidad);
    for (const int tipo : kLayouts) {
      SCOPED_TRACE(tipo);
      Leido leido = Exporta(carpeta / "sola.dxf", tipo);
      EXPECT_EQ(leido.ezdxf, leido.propias) << Texto(leido.ezdxf) << "| " << Texto(leido.propias);
      const auto esperada = kEsperadas.find(clase);
      if (esperada != kEsperadas.end()) {
        EXPECT_EQ(leido.ezdxf, esperada->second) << Texto(leido.ezdxf);
      } else {
        // A chart and a schema are many shapes: lines or polylines, and their texts.
        EXPECT_GT(leido.ezdxf["LINE"] + leido.ezdxf["POLYLINE"], 1) << Texto(leido.ezdxf);
        EXPECT_GT(leido.ezdxf["TEXT"], 1) << Texto(leido.ezdxf);
      }
    }
  }
  // Every kind of the drawing was there to be exported.
  for (const char* clase : {"línea", "polilínea", "círculo", "arco", "texto", "símbolo", "símbolo reflejado", "conector",
                            "sombreado", "imagen", "vínculo", "etiqueta", "texto multilínea", "cota", "puntero",
                            "gráfica", "esquema"})
    EXPECT_GE(vistas[clase], 1) << clase;
  EXPECT_EQ(vistas.count("otra"), 0u);
}

// Each version asked, as written and as told: 2000 and later in 2000, R14 and R13 in R12, the
// hidden layer off with its line kept.
TEST_F(ExportaDXFCompletoTest, TheWholeDrawingInEveryVersionPassesTheAuditAndReadsAlikeInBothReaders) {
  LlenaDibujo();
  LlenaAnotaciones();
  motor->m_seleccion.clear();
  const struct {
    int tipo;
    const char* version;
    const char* aviso;
  } casos[] = {
      {kv::kTipoPrimerDXF, "AC1015", kv::drawing::texts::kWrittenIn2000},  // 2018
      {kv::kTipoPrimerDXF + 3, "AC1015", kv::drawing::texts::kWrittenIn2000},  // 2007
      {kDXF2000, "AC1015", nullptr},
      {kv::kTipoPrimerDXF + 6, "AC1009", kv::drawing::texts::kWrittenInR12},  // R14
      {kv::kTipoUltimoDXF, "AC1009", nullptr},
      {kv::kTipoPrimerDWG + 1, nullptr, kv::drawing::texts::kDwgNotWritten},  // DWG 2013
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    mensajes.clear();
    const std::filesystem::path ruta = carpeta / ("todo_" + std::to_string(caso.tipo) + ".dxf");
    if (!caso.version) {
      EXPECT_EQ(motor->ExportarComoTipo(caso.tipo, CString(ruta.string().c_str()), true), 0);
      EXPECT_FALSE(std::filesystem::exists(ruta));
      EXPECT_EQ(mensajes, std::vector<CString>{CString(caso.aviso)});
      continue;
    }
    const Leido leido = Exporta(ruta, caso.tipo);
    EXPECT_EQ(mensajes, caso.aviso ? std::vector<CString>{CString(caso.aviso)} : std::vector<CString>{});
    std::ifstream fichero(ruta);
    const std::string contenido((std::istreambuf_iterator<char>(fichero)), {});
    EXPECT_NE(contenido.find(std::string("$ACADVER\n1\n") + caso.version + "\n"), std::string::npos);
    EXPECT_EQ(leido.ezdxf, leido.propias) << Texto(leido.ezdxf) << "| " << Texto(leido.propias);
    // The texts of the texts, the label, the annotations, the chart and the schema.
    for (const char* texto : {"Secador", "Depósito", "DN50", "Purga", "Sala de", "compresores", "Consumo", "l/min", "M1"})
      EXPECT_NE(std::find(leido.textos.begin(), leido.textos.end(), texto), leido.textos.end()) << texto;
    EXPECT_EQ(ezdxf_plans::LayerStatesRead(ruta), leido.estadosPropios);
    EXPECT_EQ(leido.estadosPropios.at("Oculta"), 2) << "off, not frozen";
    EXPECT_EQ(leido.estadosPropios.at("Tuberías"), 0);
    EXPECT_EQ(leido.porCapa.at("Oculta"), 1) << "the hidden layer's line kept";
  }
}

}  // namespace
}  // namespace cadtest

// The exchange export of every entity kind: each alone (exported as the selection) reaches the
// file as the kinds the format has for it, read alike by ezdxf and by the converter's reader; the
// whole drawing's file passes ezdxf's audit and both readers find the same entities in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/tests/DibujoCompleto.h"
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

  // The file as ezdxf and the converter's reader see it: model-space entities by kind, and the texts.
  struct Leido {
    Cuentas ezdxf, propias;
    std::vector<std::string> textos;
  };
  Leido Exporta(const std::filesystem::path& ruta) {
    Leido leido;
    EXPECT_EQ(motor->ExportarComoTipo(kv::kTipoUltimoDXF, CString(ruta.string().c_str()), true), 1);
    leido.ezdxf = ezdxf_plans::KindsRead(ruta);
    EXPECT_EQ(leido.ezdxf["AUDIT"], 0);
    leido.ezdxf.erase("AUDIT");
    kv::drawing::Drawing dibujo;
    const kv::drawing::ReadResult r = kv::drawing::ReadDxfFile(ruta.string(), dibujo);
    EXPECT_TRUE(r.ok) << r.message;
    for (const kv::drawing::Entity& e : dibujo.entities) {
      ++leido.propias[e.kind];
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
    Leido leido = Exporta(carpeta / "sola.dxf");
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
  // Every kind of the drawing was there to be exported.
  for (const char* clase : {"línea", "polilínea", "círculo", "arco", "texto", "símbolo", "símbolo reflejado", "conector",
                            "sombreado", "imagen", "vínculo", "etiqueta", "texto multilínea", "cota", "puntero",
                            "gráfica", "esquema"})
    EXPECT_GE(vistas[clase], 1) << clase;
  EXPECT_EQ(vistas.count("otra"), 0u);
}

TEST_F(ExportaDXFCompletoTest, TheWholeDrawingPassesTheAuditAndReadsAlikeInBothReaders) {
  LlenaDibujo();
  LlenaAnotaciones();
  motor->m_seleccion.clear();
  const Leido leido = Exporta(carpeta / "todo.dxf");
  EXPECT_TRUE(mensajes.empty());
  EXPECT_EQ(leido.ezdxf, leido.propias) << Texto(leido.ezdxf) << "| " << Texto(leido.propias);
  // The texts of the texts, the label, the annotations, the chart and the schema.
  for (const char* texto : {"Secador", "Depósito", "DN50", "Purga", "Sala de", "compresores", "Consumo", "l/min", "M1"})
    EXPECT_NE(std::find(leido.textos.begin(), leido.textos.end(), texto), leido.textos.end()) << texto;
}

}  // namespace
}  // namespace cadtest

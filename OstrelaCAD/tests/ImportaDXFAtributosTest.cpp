// A plan's colours, layer states, characters and block attributes brought into the drawing through
// the engine's entry points, as ezdxf reads the same file: each entity's own colour, true colours
// as the nearest colour of the palette, frozen and off layers hidden with their entities kept, and
// the texts of references' attributes where the file places them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/tests/DibujoPrueba.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/PlanoEzdxf.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"
#include "Platform/Drawing/tests/EzdxfAttributes.h"
#include "Platform/Ui/MessageBox.h"

namespace cadtest {
namespace {

const std::string kScript = std::string(KV_SOURCE_DIR) + "/Platform/Drawing/tests/data/attributes.py";

// The palette's colour of the index is close to the true colour (each channel within 20).
bool Cercano(const CColorTable& tabla, short indice, int rgb) {
  const COLORREF c = tabla.GetRGB(indice);
  return std::abs(GetRValue(c) - (rgb >> 16 & 0xFF)) <= 20 && std::abs(GetGValue(c) - (rgb >> 8 & 0xFF)) <= 20 &&
         std::abs(GetBValue(c) - (rgb & 0xFF)) <= 20;
}

// The colour the drawing should give for ezdxf's colour and true colour.
void EsperaColor(const CColorTable& tabla, short color, int esperado, int rgb) {
  if (rgb >= 0) EXPECT_TRUE(Cercano(tabla, color, rgb)) << color << " for " << std::hex << rgb;
  else EXPECT_EQ(color, esperado >= 1 && esperado <= 255 ? esperado : kPorCapa);
}

class ImportaDXFAtributosTest : public PlanoEzdxfTest {
 protected:
  void Vacia() {
    motor->BorrarEntidadesCapa(motor->m_capaActual);
    while (motor->m_capas.size() > 1) motor->BorraCapa(motor->m_capas.back()->m_id, 1);
  }

  struct Colocada {
    const CCapa* capa;
    const CEntidad* entidad;
  };
  std::vector<Colocada> Todas() const {
    std::vector<Colocada> todas;
    for (const auto& c : motor->m_capas)
      for (POSITION pos = c->m_entidades.GetHeadPosition(); pos;) todas.push_back({c.get(), c->m_entidades.GetNext(pos)});
    return todas;
  }
  // The line that starts at x.
  std::optional<Colocada> LineaEn(double x) const {
    for (const Colocada& c : Todas())
      if (const auto* linea = dynamic_cast<const CLinea*>(c.entidad)) {
        double p[4];
        linea->DamePunto(0, p);
        if (std::fabs(p[0] - x) < 1e-9) return c;
      }
    return std::nullopt;
  }
  // Every text (multiline ones included) with its left side, in order.
  std::vector<std::pair<std::string, double>> Textos() const {
    std::vector<std::pair<std::string, double>> textos;
    for (const Colocada& c : Todas())
      if (const auto* texto = dynamic_cast<const CTexto*>(c.entidad))
        textos.emplace_back(texto->m_texto.GetString(), texto->m_insercion.x);
    std::sort(textos.begin(), textos.end());
    return textos;
  }
  static std::vector<std::pair<std::string, double>> TextosDe(const ezdxf_attributes::Plan& plano) {
    std::vector<std::pair<std::string, double>> textos;
    for (const ezdxf_attributes::Text& t : plano.texts) textos.emplace_back(t.text, t.x);
    std::sort(textos.begin(), textos.end());
    return textos;
  }

  kv::ModuleScope modulo{cad::CadModule()};
};

TEST_F(ImportaDXFAtributosTest, ColoursLayerStatesCharactersAndAttributesComeInAsEzdxfReadsThem) {
  for (const char* version : {"R12", "R2000", "R2007", "R2018"}) {
    SCOPED_TRACE(version);
    Vacia();
    const ezdxf_attributes::Plan plano = ezdxf_attributes::Write(kScript, version, carpeta);
    ASSERT_FALSE(plano.lines.empty());
    ASSERT_EQ(sgImportaDXF(plano.path.string().c_str()), 1);

    for (const ezdxf_attributes::Layer& esperada : plano.layers) {
      if (esperada.name == "0") continue;  // the drawing's own
      SCOPED_TRACE(esperada.name);
      const CCapa* capa = motor->BuscaCapaPorNombre(esperada.name.c_str());
      ASSERT_TRUE(capa);
      EXPECT_EQ((capa->m_flags & kCFlagOculta) != 0, esperada.frozen || esperada.off);
      EsperaColor(motor->m_tablaColores, capa->m_props.colorLinea, esperada.colour, esperada.trueColour);
    }
    for (const ezdxf_attributes::Line& esperada : plano.lines) {
      SCOPED_TRACE(esperada.x);
      const std::optional<Colocada> linea = LineaEn(esperada.x);
      ASSERT_TRUE(linea);
      EsperaColor(motor->m_tablaColores, linea->entidad->m_props.colorLinea, esperada.colour, esperada.trueColour);
      EXPECT_FALSE(linea->entidad->m_flags & kEFlagOculta) << "its layer is hidden, not the entity";
      if (esperada.layer != "0") {
        EXPECT_EQ(linea->capa->m_nombre.GetString(), esperada.layer);
      }
    }
    EXPECT_EQ(Textos(), TextosDe(plano));
  }
}

TEST_F(ImportaDXFAtributosTest, IntoALayerTheEntitiesOfHiddenLayersComeInHiddenWithTheirColours) {
  for (const char* version : {"R12", "R2018"}) {
    SCOPED_TRACE(version);
    Vacia();
    CCapa* destino = motor->NuevaCapa("Plano", 0);
    const ezdxf_attributes::Plan plano = ezdxf_attributes::Write(kScript, version, carpeta);
    ASSERT_EQ(sgImportaDXFEnCapa(plano.path.string().c_str(), destino->m_id, 0), 1);
    for (const ezdxf_attributes::Line& esperada : plano.lines) {
      SCOPED_TRACE(esperada.x);
      const std::optional<Colocada> linea = LineaEn(esperada.x);
      ASSERT_TRUE(linea);
      EXPECT_EQ(linea->capa, destino);
      EsperaColor(motor->m_tablaColores, linea->entidad->m_props.colorLinea, esperada.colour, esperada.trueColour);
      const ezdxf_attributes::Layer* capa = plano.FindLayer(esperada.layer);
      ASSERT_TRUE(capa);
      EXPECT_EQ((linea->entidad->m_flags & kEFlagOculta) != 0, capa->frozen || capa->off);
    }
    EXPECT_EQ(Textos(), TextosDe(plano));
  }
}

}  // namespace
}  // namespace cadtest

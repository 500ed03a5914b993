// The plan of placements and outlines (Platform/Drawing/tests/data/geometry.py) of every version
// imported into the drawing, against ezdxf's own reading of it: texts on the anchored side of
// ezdxf's box, multiline texts at their attachment point, hatches as hatches of their fill over
// ezdxf's outlines, splines by fit points on ezdxf's curve, elevations kept and widths named.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/PlanoEzdxf.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"
#include "Platform/Drawing/tests/EzdxfGeometry.h"
#include "Platform/Ui/MessageBox.h"

namespace cadtest {
namespace {

using ezdxf_plans::Xy;

const std::string kScript = std::string(KV_SOURCE_DIR) + "/Platform/Drawing/tests/data/geometry.py";
using ezdxf_plans::kMm;

class ImportaDXFGeometriaTest : public PlanoEzdxfTest {
 protected:

  // The first entity of the layer.
  const CEntidad* De(const std::string& capa) const {
    CCapa* c = motor->BuscaCapaPorNombre(capa.c_str());
    return c && c->m_entidades.GetCount() ? c->m_entidades.GetHead() : nullptr;
  }

  kv::ModuleScope modulo{cad::CadModule()};
};

std::vector<Xy> Vertices(const CEntidad& e, double mm) {
  std::vector<Xy> puntos;
  for (int i = 0; i < e.DameNumeroPuntos(); ++i) {
    double p[4];
    e.DamePunto(i, p);
    puntos.push_back({p[0] * mm, p[1] * mm});
  }
  return puntos;
}

TEST_F(ImportaDXFGeometriaTest, TextsHatchesSplinesAndElevationsStandWhereEzdxfReadsThem) {
  for (const char* version : {"R12", "R2000", "R2007", "R2018"}) {
    SCOPED_TRACE(version);
    motor->BorrarEntidadesCapa(motor->m_capaActual);
    while (motor->m_capas.size() > 1) motor->BorraCapa(motor->m_capas.back()->m_id, 1);
    mensajes.clear();
    const std::filesystem::path ruta = carpeta / (std::string("geometria_") + version + ".dxf");
    const std::vector<ezdxf_plans::Expected> esperado = ezdxf_plans::WriteGeometry(kScript, version, ruta);
    ASSERT_GE(esperado.size(), 10u);
    ASSERT_EQ(motor->ImportarDXF(CString(ruta.string().c_str()), nullptr), 1);
    // The drawing's metres in the plan's millimetres (R12 has no units: its numbers come as metres).
    const double mm = std::string(version) == "R12" ? 1 : 1000;
    const auto enMm = [&](const cad::PuntoMundo& p) { return Xy{p.x * mm, p.y * mm}; };

    for (const ezdxf_plans::Expected& e : esperado) {
      SCOPED_TRACE(e.layer);
      const CEntidad* entidad = De(e.layer);
      ASSERT_TRUE(entidad);
      if (e.kind == "TEXT") {
        const auto* texto = dynamic_cast<const CTexto*>(entidad);
        ASSERT_TRUE(texto);
        // The drawing's text hangs from the top of its box on its justified side, its height above
        // the base line: there ezdxf's base line's end (or middle); one between two points as wide as
        // they are apart.
        const Xy& izquierda = e.points[0];
        const Xy& derecha = e.points[1];
        const char lado = e.words.at(0)[0];
        EXPECT_EQ(texto->DameJustificacion(), lado == 'R'   ? cad::kJustificacionDerecha
                                              : lado == 'C' ? cad::kJustificacionCentro
                                                            : cad::kJustificacionIzquierda);
        double p[4], escala[4], angulo = 0;
        texto->DamePuntoInsercion(p);
        texto->DameEscala(escala);
        texto->DameAngulo(&angulo);
        const Xy base{(p[0] + escala[1] * std::sin(angulo)) * mm, (p[1] - escala[1] * std::cos(angulo)) * mm};
        const Xy ancla = lado == 'C' ? ezdxf_plans::Middle(izquierda, derecha) : lado == 'R' ? derecha : izquierda;
        EXPECT_LT(ezdxf_plans::Distance(base, ancla), kMm);
        EXPECT_NEAR(angulo, std::atan2(derecha.y - izquierda.y, derecha.x - izquierda.x), 1e-9);
        if (lado == 'B') {
          CTexto::Tamano medido;
          texto->MedirTexto(medido);
          EXPECT_LT(std::fabs(medido.cx * mm - ezdxf_plans::Distance(izquierda, derecha)), kMm);
        } else {
          EXPECT_NEAR(escala[1] * mm, 250, 1e-6);
        }
      } else if (e.kind == "MTEXT") {
        const auto* texto = dynamic_cast<const CMTexto*>(entidad);
        ASSERT_TRUE(texto);
        const char lado = e.words.at(0)[0], fila = e.words.at(1)[0];
        EXPECT_EQ(texto->DameJustificacion(), lado == 'R'   ? cad::kJustificacionDerecha
                                              : lado == 'C' ? cad::kJustificacionCentro
                                                            : cad::kJustificacionIzquierda);
        EXPECT_EQ(texto->DameJustificacionVertical(), fila == 'B'   ? cad::kAlineacionInferior
                                                      : fila == 'M' ? cad::kAlineacionMedia
                                                                    : cad::kAlineacionSuperior);
        // The box's point of that side and row is ezdxf's, and its top runs along ezdxf's.
        const auto& caja = e.points;  // top left, top right, bottom right, bottom left
        const Xy arriba = lado == 'L' ? caja[0] : lado == 'R' ? caja[1] : ezdxf_plans::Middle(caja[0], caja[1]);
        const Xy abajo = lado == 'L' ? caja[3] : lado == 'R' ? caja[2] : ezdxf_plans::Middle(caja[3], caja[2]);
        const Xy ancla = fila == 'T' ? arriba : fila == 'B' ? abajo : ezdxf_plans::Middle(arriba, abajo);
        const Xy a = enMm(texto->DamePuntoReferencia(0)), b = enMm(texto->DamePuntoReferencia(1));
        const Xy c = enMm(texto->DamePuntoReferencia(2)), d = enMm(texto->DamePuntoReferencia(3));
        const Xy nuestroArriba = lado == 'L' ? a : lado == 'R' ? b : ezdxf_plans::Middle(a, b);
        const Xy nuestroAbajo = lado == 'L' ? d : lado == 'R' ? c : ezdxf_plans::Middle(d, c);
        const Xy nuestro = fila == 'T'   ? nuestroArriba
                           : fila == 'B' ? nuestroAbajo
                                         : ezdxf_plans::Middle(nuestroArriba, nuestroAbajo);
        EXPECT_LT(ezdxf_plans::Distance(nuestro, ancla), kMm);
        EXPECT_NEAR(std::atan2(b.y - a.y, b.x - a.x), std::atan2(caja[1].y - caja[0].y, caja[1].x - caja[0].x), 1e-6);
      } else if (e.kind == "CURVE") {
        const bool sombreado = e.layer[0] == 'H';
        std::vector<Xy> nuestros;
        if (sombreado) {
          const auto* h = dynamic_cast<const CQ4Hatch*>(entidad);
          ASSERT_TRUE(h);
          EXPECT_EQ(h->m_patron == kPatronSolido, e.layer != "HArcs");
          if (e.layer == "HArcs") {
            EXPECT_STREQ(PatronSombreado(h->m_patron, 1).GetString(), "ANSI31");
          }
          ASSERT_EQ(h->m_copiasContorno.size(), 1u);
          EXPECT_FALSE(h->EsNula());
          nuestros = Vertices(*h->m_copiasContorno[0], mm);
        } else {
          ASSERT_TRUE(dynamic_cast<const CLinea*>(entidad));
          nuestros = Vertices(*entidad, mm);
        }
        // Every vertex on ezdxf's curve, and the chords within the tolerance of it.
        EXPECT_LT(ezdxf_plans::Apart(nuestros, e.points, sombreado), kMm + ezdxf_plans::kChordSag);
        double vertices = 0;
        for (const Xy& p : nuestros)
          vertices = std::max(vertices, ezdxf_plans::DistanceToPolyline(p, e.points, sombreado));
        EXPECT_LT(vertices, kMm);
      } else if (e.kind == "FLAT") {
        // No hatch over it: its outline as a line.
        ASSERT_TRUE(dynamic_cast<const CLinea*>(entidad));
        EXPECT_EQ(entidad->DameNumeroPuntos(), 2);
      } else if (e.kind == "ELEVATION") {
        for (int i = 0; i < entidad->DameNumeroPuntos(); ++i) {
          double p[4];
          entidad->DamePunto(i, p);
          EXPECT_NEAR(p[2] * mm, e.value, 1e-6);
        }
      }
    }
    // The drawing's polylines have no width: those with one are named, with the hatch that came as
    // its outline.
    ASSERT_EQ(mensajes.size(), std::string(version) == "R12" ? 0u : 1u);
    if (!mensajes.empty()) {
      EXPECT_NE(mensajes[0].Find("2 LWPOLYLINE"), -1) << mensajes[0].GetString();
      EXPECT_NE(mensajes[0].Find("contorno, sin su relleno: 1 SOLID."), -1) << mensajes[0].GetString();
    }
  }
}

}  // namespace
}  // namespace cadtest

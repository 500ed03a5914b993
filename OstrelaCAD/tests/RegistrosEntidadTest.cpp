// Entity records of the drawing file, written out by hand byte by byte: each loads into its class
// and stores back to the very same bytes, and a whole drawing of them loads.
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/CotaLineal.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Etiqueta.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "OstrelaCAD/Entities/Puntero.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"
#include "OstrelaCAD/Entities/Q4Img.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/tests/BytesPrueba.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace cadtest {
namespace {

constexpr DWORD kIdEntidad = 42;

// The record every entity starts with: draw properties, flags, id, extents (xmin, xmax, ymax,
// ymin) and the hyperlink.
void Base(BytesPrueba& b, DWORD id = kIdEntidad) {
  b.W(3).W(2).W(256).W(257).D(0).D(id).F(1).F(4).F(3).F(2).Cadena("http://x");
}

void Comun(const CEntidad& e) {
  EXPECT_EQ(e.m_props, (tagLOGDRAWPROP{3, 2, 256, 257}));
  EXPECT_EQ(e.m_id, kIdEntidad);
  const double extension[4] = {1, 3, 4, 2};  // kept as xmin, ymax, xmax, ymin
  for (int i = 0; i < 4; ++i) EXPECT_EQ(e.m_extension[i], extension[i]) << i;
  EXPECT_STREQ(e.m_hipervinculo.GetString(), "http://x");
}

// A text's own record: the font (60 bytes), the justification, the string and twelve doubles.
void RegistroTexto(BytesPrueba& b) {
  b.I(-40).I(0).I(300).I(300).I(700);
  b.Valor(BYTE(1)).Valor(BYTE(0)).Valor(BYTE(0)).Valor(BYTE(1)).Valor(BYTE(7)).Valor(BYTE(16)).Valor(BYTE(1)).Valor(BYTE(0));
  char cara[32] = "Arial";
  b.Crudo(cara, sizeof cara);
  b.I(6).Cadena("Caudal");
  for (double v : {0.5, 0.5235987755982988, 10.0, 20.0, 9.0, 21.0, 11.0, 21.0, 11.0, 20.5, 9.0, 20.5}) b.F(v);
}

void CompruebaTexto(const CTexto& t) {
  EXPECT_EQ(t.m_fuente.lfHeight, -40);
  EXPECT_EQ(t.m_fuente.lfEscapement, 300);
  EXPECT_EQ(t.m_fuente.lfWeight, 700);
  EXPECT_EQ(t.m_fuente.lfItalic, 1);
  EXPECT_EQ(t.m_fuente.lfClipPrecision, 16);
  EXPECT_STREQ(t.m_fuente.lfFaceName, "Arial");
  EXPECT_EQ(t.m_justificacion, 6);
  EXPECT_STREQ(t.m_texto.GetString(), "Caudal");
  EXPECT_EQ(t.m_altura, 0.5);
  EXPECT_EQ(t.m_insercion.x, 10);
  EXPECT_EQ(t.m_insercion.y, 20);
  EXPECT_EQ(t.m_insercion.z, 0);  // not stored
  EXPECT_EQ(t.m_puntos[cad::kInfIzq].y, 20.5);
  EXPECT_EQ(t.m_puntos[cad::kCentroCaja].x, 10);  // derived from the corners
}

struct Caso {
  const char* clase;
  WORD schema;
  std::function<void(BytesPrueba&)> propio;
  std::function<void(const CEntidad&)> comprueba;
};

const Caso kCasos[] = {
    {"CLinea", 1, [](BytesPrueba& b) { b.I(2).F(0).F(1).F(2).F(3).F(4).F(5); },
     [](const CEntidad& e) {
       const auto& v = dynamic_cast<const CLinea&>(e).Vertices();
       ASSERT_EQ(v.size(), 2u);
       EXPECT_EQ(v[1].x, 3);
       EXPECT_EQ(v[1].z, 5);
     }},
    {"CCurva", 0, [](BytesPrueba& b) { b.F(1).F(2).F(3).F(4).F(0.5).F(0.25); },
     [](const CEntidad& e) {
       const auto& c = dynamic_cast<const CCurva&>(e);
       EXPECT_EQ(c.m_centro.z, 3);
       EXPECT_EQ(c.m_radio, 4);
       EXPECT_EQ(c.m_anguloInicial, 0.5);
       EXPECT_EQ(c.m_anguloFinal, 0.25);
     }},
    {"CBloque", 0, [](BytesPrueba& b) { b.F(5).F(6).F(7).F(2).F(3).F(1).F(0.75).Cadena("Valvula"); },
     [](const CEntidad& e) {
       const auto& k = dynamic_cast<const CBloque&>(e);
       EXPECT_EQ(k.m_insercion.z, 7);
       EXPECT_EQ(k.m_escala.x, 2);
       EXPECT_EQ(k.m_escala.y, 3);
       EXPECT_EQ(k.m_escala.w, 1);
       EXPECT_EQ(k.m_angulo, 0.75);
       EXPECT_STREQ(k.m_nombre.GetString(), "Valvula");
     }},
    {"CTexto", 0, RegistroTexto, [](const CEntidad& e) { CompruebaTexto(dynamic_cast<const CTexto&>(e)); }},
    {"CEtiqueta", 0, RegistroTexto, [](const CEntidad& e) { CompruebaTexto(dynamic_cast<const CEtiqueta&>(e)); }},
    {"CMTexto", 0,
     [](BytesPrueba& b) {
       RegistroTexto(b);
       b.I(1).F(7.5).I(8);
     },
     [](const CEntidad& e) {
       const auto& m = dynamic_cast<const CMTexto&>(e);
       CompruebaTexto(m);
       EXPECT_EQ(m.m_ancho, 7.5);
       EXPECT_EQ(m.m_justificacionVertical, 8);
     }},
    {"CCotaLineal", 0,
     [](BytesPrueba& b) {
       b.I(1).D(100);
       for (int i = 1; i <= 12; ++i) b.F(i);
       b.F(0).F(0).F(0).F(1.25).Cadena("2 m");
     },
     [](const CEntidad& e) {
       const auto& c = dynamic_cast<const CCotaLineal&>(e);
       EXPECT_EQ(c.m_idEstilo, 100u);
       EXPECT_EQ(c.m_punto1.x, 1);
       EXPECT_EQ(c.m_punto2.x, 4);
       EXPECT_EQ(c.m_pie1.y, 8);
       EXPECT_EQ(c.m_pie2.z, 12);
       EXPECT_EQ(c.m_pie2.w, 1);
       EXPECT_EQ(c.m_angulo, 1.25);
       EXPECT_STREQ(c.m_texto.GetString(), "2 m");
     }},
    {"CPuntero", 0,
     [](BytesPrueba& b) { b.I(1).D(101).F(1).F(2).F(3).F(4).F(5).F(6).F(0).F(0).F(0).F(2.5).Cadena("Nota"); },
     [](const CEntidad& e) {
       const auto& p = dynamic_cast<const CPuntero&>(e);
       EXPECT_EQ(p.m_idEstilo, 101u);
       EXPECT_EQ(p.m_flecha.z, 3);
       EXPECT_EQ(p.m_puntoTexto.x, 4);
       EXPECT_EQ(p.m_reservado, 2.5);
       EXPECT_STREQ(p.m_texto.GetString(), "Nota");
     }},
    // A loose hatch: its points are vectors stored with their class (schema 0), then its copies.
    {"CQ4Hatch", 0,
     [](BytesPrueba& b) {
       b.I(1).I(0).F(2.5).F(0.5).Valor(short(6)).Cadena("ANSI31").Valor(short(2));
       b.W(1).ClaseNueva("CVector").F(1).F(2).F(3);
       b.W(0);
     },
     [](const CEntidad& e) {
       const auto& h = dynamic_cast<const CQ4Hatch&>(e);
       EXPECT_EQ(h.m_asociativo, 0);
       EXPECT_EQ(h.m_escala, 2.5);
       EXPECT_EQ(h.m_anguloPatron, 0.5);
       EXPECT_EQ(h.m_patron, 6);
       EXPECT_STREQ(h.m_nombrePatron.GetString(), "ANSI31");
       EXPECT_EQ(h.m_modo, 2);
       ASSERT_EQ(h.m_puntos.size(), 1u);
       EXPECT_EQ(h.m_puntos[0]->z, 3);
       EXPECT_TRUE(h.m_copiasContorno.empty());
     }},
    // An associative hatch: the boundary ids instead of the copies.
    {"CQ4Hatch", 0,
     [](BytesPrueba& b) {
       b.I(1).I(1).F(1).F(0).Valor(short(1)).Cadena("").Valor(short(0));
       b.W(2).ClaseNueva("CVector").F(1).F(2).F(3).ClaseConocida(3).F(4).F(5).F(6);
       b.W(2).D(7).D(9);
     },
     [](const CEntidad& e) {
       const auto& h = dynamic_cast<const CQ4Hatch&>(e);
       EXPECT_EQ(h.m_asociativo, 1);
       ASSERT_EQ(h.m_puntos.size(), 2u);
       EXPECT_EQ(h.m_puntos[1]->x, 4);
       EXPECT_EQ(h.m_contornos, (std::vector<DWORD>{7, 9}));
     }},
    // The raster image is filed under "CImage"; -1 is a picture not stored.
    {"CImage", 0, [](BytesPrueba& b) { b.F(1).F(9).F(0.5).F(4).F(3).I(-1); },
     [](const CEntidad& e) {
       const auto& i = dynamic_cast<const CQ4Img&>(e);
       EXPECT_EQ(i.m_esquina.y, 9);
       EXPECT_EQ(i.m_esquina.z, 0.5);
       EXPECT_EQ(i.m_ancho, 4);
       EXPECT_EQ(i.m_alto, 3);
     }},
};

class RegistrosEntidadTest : public EngineTest {};

TEST_F(RegistrosEntidadTest, EachRecordLoadsIntoItsClassAndStoresTheSameBytes) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.clase);
    BytesPrueba b;
    b.ClaseNueva(c.clase, c.schema);
    Base(b);
    c.propio(b);
    // A mark after the record: the load reads every byte of the record, and no more.
    BytesPrueba conMarca = b;
    conMarca.D(0xFEEDC0DE);
    std::unique_ptr<CEntidad> entidad;
    ASSERT_NO_THROW(kv::test::LoadBytes(conMarca.b, [&](CArchive& ar) {
      entidad.reset(static_cast<CEntidad*>(ar.ReadObject(RUNTIME_CLASS(CEntidad))));
      DWORD marca = 0;
      ar >> marca;
      EXPECT_EQ(marca, 0xFEEDC0DEu);
    }));
    ASSERT_NE(entidad, nullptr);
    EXPECT_STREQ(entidad->GetRuntimeClass()->m_lpszClassName, c.clase);
    Comun(*entidad);
    c.comprueba(*entidad);
    const auto guardado = kv::test::StoreBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(entidad.get()); });
    EXPECT_EQ(guardado, b.b);
  }
}

// A whole drawing at the current version: one layer holding a loose hatch (a point, and a closed
// square as its copied boundary), an associative hatch on the square that follows, and that
// square. Later objects of a class name it by its index, as the program writes them.
TEST_F(RegistrosEntidadTest, ADrawingOfHatchesWithPointsLoads) {
  BytesPrueba d;
  d.D(0).D(0).D(cad::kVersionDibujo);
  d.F(-1).F(5).F(7).F(-0.5).F(0).F(0).F(0).F(std::acos(0.0));
  d.I(800).I(600).I(0).I(0);
  d.F(0).F(0).F(1).F(1);
  d.D(10).D(2).D(1);  // next entity, layer and symbol ids
  for (DWORD i = 0; i < 256; ++i) d.D(i * 0x010101).F(0.1).W(WORD(i));
  d.W(0).W(0);
  for (int i = 0; i < 8; ++i) d.F(0);
  d.W(0);                           // symbols
  d.I(1).I(100).I(0).W(0);          // dimension-style table
  d.W(1).ClaseNueva("CCapa");       // class 1, layer 2
  d.D(1).D(0x01).Cadena("0").W(7).W(0).W(7).W(0);
  d.W(3);
  auto cuadrado = [&d](DWORD id) {
    d.W(7).W(0).W(7).W(0).D(0x1).D(id).F(0).F(1).F(1).F(0).Cadena("");
    d.I(4).F(0).F(0).F(0).F(1).F(0).F(0).F(1).F(1).F(0).F(0).F(1).F(0);
  };
  auto cabeceraSombreado = [&d](DWORD id, int asociativo) {
    d.W(7).W(0).W(7).W(1).D(0).D(id).F(0).F(1).F(1).F(0).Cadena("");
    d.I(1).I(asociativo).F(1).F(0).Valor(short(1)).Cadena("").Valor(short(0));
  };
  d.ClaseNueva("CQ4Hatch");  // class 3, object 4
  cabeceraSombreado(1, 0);
  d.W(1).ClaseNueva("CVector").F(0.5).F(0.5).F(0);  // class 5, object 6
  d.W(1).ClaseNueva("CLinea", 1);                  // class 7, object 8
  cuadrado(0);
  d.ClaseConocida(3);
  cabeceraSombreado(2, 1);
  d.W(1).ClaseConocida(5).F(0.25).F(0.75).F(0);
  d.W(1).D(3);
  d.ClaseConocida(7);
  cuadrado(3);

  ASSERT_NO_THROW(kv::test::LoadBytes(d.b, [&](CArchive& ar) { motor->Serialize(ar); }));
  ASSERT_EQ(motor->m_capas.size(), 1u);
  EXPECT_EQ(motor->m_capas[0]->m_entidades.GetCount(), 3);
  const auto* suelto = dynamic_cast<const CQ4Hatch*>(motor->BuscaEntidad(1));
  const auto* asociativo = dynamic_cast<const CQ4Hatch*>(motor->BuscaEntidad(2));
  ASSERT_TRUE(suelto && asociativo);
  ASSERT_EQ(suelto->m_puntos.size(), 1u);
  EXPECT_EQ(suelto->m_puntos[0]->x, 0.5);
  ASSERT_EQ(suelto->m_copiasContorno.size(), 1u);
  EXPECT_FALSE(suelto->EsNula());  // rebuilt from its copy
  ASSERT_EQ(asociativo->m_puntos.size(), 1u);
  EXPECT_EQ(asociativo->m_puntos[0]->y, 0.75);
  EXPECT_EQ(asociativo->m_contornos, (std::vector<DWORD>{3}));
  EXPECT_FALSE(asociativo->EsNula());  // rebuilt from the square
  EXPECT_NE(dynamic_cast<const CLinea*>(motor->BuscaEntidad(3)), nullptr);
}

}  // namespace
}  // namespace cadtest

// The entity queries by id: what every entity kind answers, the failures of a missing id, the
// working entity they leave, the E-flags and their repaints, the buffer rule, and the same
// queries on an entity inside a symbol.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "OstrelaCAD/Engine/ConsultasEntidad.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/CotaLineal.h"
#include "OstrelaCAD/Entities/Etiqueta.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "OstrelaCAD/Entities/Puntero.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/tests/DibujoPrueba.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"

namespace cadtest {
namespace {

constexpr double kPi = 3.14159265358979323846;

// One entity of every kind on the current layer, each with its id.
class ConsultasEntidadTest : public EngineTest {
 protected:
  // Builds the drawing in order of dependence: the hatch needs the closed line's id, the link
  // needs both blocks, and the blocks need the symbol. The sizes are chosen to give round answers,
  // such as 5 for the line from (0, 0) to (3, 4).
  void SetUp() override {
    EngineTest::SetUp();
    carpeta = CarpetaPrueba("ConsultasEntidadTest");
    motor->m_resolucionImagen = 2;
    sgNuevaCapaEx("0", kCFlagActual, 7, 0, 7, 0);
    capa = motor->BuscaCapaPorNombre("0");

    linea = Anade(new CLinea(0, 0, 3, 4));
    const double xyz[] = {0, 0, 0, 4, 0, 0, 4, 3, 0};
    polilinea = Anade(new CLinea(CLinea::PuntosXYZ{xyz, 3}));
    // Four wide and two high, which gives the perimeter of 12 and the area of 8 expected later.
    cerrada = Anade(new CLinea(CLinea::Rectangulo{0, 2, 4, 0}));
    circulo = sgCirculo(10, 10, 2);
    arco = sgArco(10, 10, 2, 0, kPi / 2);
    texto = sgTexto(1, 2, "Hola", 1.5, 0.5);
    auto* e = new CEtiqueta;
    e->m_texto = "Filtro";
    e->m_insercion = {5, 6, 0, 1};
    e->m_altura = 1;
    etiqueta = Anade(e);
    auto* m = new CMTexto;
    m->m_texto = "Depósito";
    m->m_insercion = {7, 8, 0, 1};
    m->m_altura = 1;
    mtexto = Anade(m);
    // An image entity is created from a path, so a small picture is first written to the test's
    // folder.
    const CString foto = GuardaImagen(*Imagen(4, 2, 24, [](int, int) { return RGB(1, 2, 3); }), carpeta / "f.png");
    imagen = sgImagen(foto, 20, 30);
    const DWORD estilo = motor->m_estilosAcotacion.pEstiloActual->nId;
    cota = Anade(new CCotaLineal({1, 1, 0, 1}, {7, 9, 0, 1}, 1.5, cad::kCotaAlineada, "", estilo));
    puntero = Anade(new CPuntero({0, 0, 0, 1}, {3, 3, 0, 1}, "", estilo));
    grafica = sgGrafica(0, -30, 40, -5, kGraficaBarras);
    CQ4Hatch prototipo;
    sombreado = Anade(new CQ4Hatch(motor, {cerrada}, prototipo));

    // This box dies when SetUp returns. The tests reach the symbol's entity through its own
    // m_entidades list instead.
    CLinea caja(CLinea::Rectangulo{0, 2, 4, 0});
    // The base point at the origin plus four connection points make the five points a block of
    // this symbol reports. The category 0x10007 has a bit above the low 16, so a query that
    // returns a WORD must cut it to 7.
    simbolo = motor->AnadeSimbolo(std::make_unique<CSimbolo>(
        "Compresor", cad::PuntoMundo{0, 0, 0, 1}, 0x10007, std::vector<const CEntidad*>{&caja},
        std::vector<cad::PuntoMundo>{{-1, 1, 0, 1}, {5, 1, 0, 1}, {5, -1, 0, 1}, {2, 3, 0, 1}}));
    simbolo->m_datosAdjuntos = "caudal=5";
    const double escala[2] = {2, 3};
    // Unequal scales and a quarter turn make the order of the placement visible. Connection point
    // (-1, 1) is scaled to (-2, 3), turned to (-3, -2) and moved by (30, 0) to (27, -2).
    bloque = Anade(new CBloque(simbolo, nullptr, {30, 0, 0, 1}, kPi / 2, escala));
    otroBloque = Anade(new CBloque(simbolo, nullptr, {50, 0, 0, 1}, 0, escala));
    enlace = sgEnlace(bloque, otroBloque, 0, 0, 0);

    // The external reference needs a drawing on disk, so a second, separate one is filled and
    // saved before it is inserted.
    CDatosGraficos plano;
    plano.AnadeEntidad(new CLinea(10, 5, 30, 25), plano.NuevaCapa("Plano", kCFlagActual));
    const CString rutaPlano = RutaDe(carpeta / "plano.od");
    GuardaDibujo(plano, rutaPlano);
    const double insercion[3] = {60, -20, 0}, escalaVinculo[2] = {2, 2};
    vinculo = sgVinculo(rutaPlano, insercion, 0.25, escalaVinculo, 0);
    // The creating functions answer 0 when they fail. Stopping here keeps a failed creation from
    // appearing later as a wrong query.
    for (DWORD id : {circulo, arco, texto, imagen, grafica, enlace, vinculo}) ASSERT_NE(id, 0u);
    // Building the drawing may already have sent messages to the view; clearing them lets the
    // tests count their own repaints from zero.
    view->Limpia();
  }

  // Files the entity under the fixture's layer and returns the id that the queries take. The tests
  // hand over a new entity and do not delete it.
  DWORD Anade(CEntidad* entidad) { return motor->AnadeEntidad(entidad, capa); }

  std::filesystem::path carpeta;
  kv::ModuleScope modulo{cad::CadModule()};
  CCapa* capa = nullptr;
  CSimbolo* simbolo = nullptr;
  DWORD linea = 0, polilinea = 0, cerrada = 0, circulo = 0, arco = 0, texto = 0, etiqueta = 0, mtexto = 0, imagen = 0,
        cota = 0, puntero = 0, grafica = 0, sombreado = 0, bloque = 0, otroBloque = 0, enlace = 0, vinculo = 0;
};

TEST_F(ConsultasEntidadTest, EveryKindAnswersItsTypePointsPlacementAndMeasures) {
  // Here rotacion and escala are the expected answers, 1 or 0, and not the values written. A
  // negative longitud means that the query must succeed but its value is not compared.
  struct Caso {
    const char* nombre;
    DWORD id;
    unsigned tipo, puntos;
    int rotacion, escala;
    double longitud, area;
  };
  const double diagonal = std::hypot(6, 8);
  // The quarter arc of radius 2 has a length of 2 * pi / 2 = pi, and its sector has an area of pi
  // * 4 / 4 = pi. The dimension from (1, 1) to (7, 9) measures hypot(6, 8) = 10. Circles and arcs
  // report no points here, although their centre and ends can be read by index.
  const Caso casos[] = {
      {"línea", linea, 1, 2, 0, 0, 5, 0},
      {"polilínea", polilinea, 2, 3, 0, 0, 7, 0},
      {"cerrada", cerrada, 2, 4, 0, 0, 12, 8},
      {"círculo", circulo, 3, 0, 0, 1, 4 * kPi, 4 * kPi},
      {"arco", arco, 4, 0, 0, 1, kPi, kPi},
      {"texto", texto, 6, 0, 1, 1, 0, 0},
      {"etiqueta", etiqueta, 7, 0, 1, 1, 0, 0},
      {"texto multilínea", mtexto, 9, 0, 1, 1, 0, 0},
      {"imagen", imagen, 8, 0, 0, 0, 0, 0},
      {"cota", cota, 10, 0, 0, 0, diagonal, 0},
      {"puntero", puntero, 11, 0, 0, 0, std::hypot(3, 3), 0},
      {"gráfica", grafica, 12, 0, 0, 0, 0, 0},
      {"sombreado", sombreado, 13, 0, 0, 0, 0, 0},
      {"bloque", bloque, 5, 5, 1, 1, 0, 0},
      {"enlace", enlace, 1, 0, 0, 0, -1, 0},
      {"vínculo", vinculo, 15, 0, 1, 1, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    unsigned tipo = 99;
    EXPECT_EQ(sgDameTipo(c.id, &tipo), 1);
    EXPECT_EQ(tipo, c.tipo);
    EXPECT_EQ(motor->m_idTrabajo, c.id);  // each query leaves its entity as the working one
    EXPECT_EQ(sgExisteEntidad(c.id), 1);
    EXPECT_EQ(sgDameNumeroPuntos(c.id), c.puntos);
    double angulo = -7, sx = -7, sy = -7;
    EXPECT_EQ(sgDameRotacion(c.id, &angulo), c.rotacion);
    EXPECT_EQ(sgDameEscala(c.id, &sx, &sy), c.escala);
    // A refused scale must leave the caller's variables alone, which the starting value of -7
    // makes visible.
    if (!c.escala) {
      EXPECT_EQ(sx, -7);  // untouched
    }
    double longitud = -7, area = -7;
    EXPECT_EQ(sgDameLongitud(c.id, &longitud), 1);
    if (c.longitud >= 0) {
      EXPECT_NEAR(longitud, c.longitud, 1e-9);
    }
    EXPECT_EQ(sgDameArea(c.id, &area), 1);
    EXPECT_NEAR(area, c.area, 1e-9);
    double a[4], b[4];
    EXPECT_EQ(sgDameExtension(c.id, &a[0], &a[1], &a[2], &a[3]), 1);
    EXPECT_EQ(sgDameExtensionTexto(c.id, &b[0], &b[1], &b[2], &b[3]), 1);
    // Exact equality is intended: for all these kinds, text included, both extent queries must
    // give the same four numbers.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a[i], b[i]);
    DWORD idCapa = 0;
    EXPECT_EQ(sgDameCapa(c.id, &idCapa), 1);
    EXPECT_EQ(idCapa, capa->m_id);
  }
  // The box inside the symbol is not counted as an entity of the drawing.
  EXPECT_EQ(sgDameNumeroEntidades(), DWORD(std::size(casos) + 1));  // and the second block
}

TEST_F(ConsultasEntidadTest, PointsFollowEachKindsRule) {
  struct Punto {
    DWORD id;
    int indice;
    int encontrado;
    double x, y;
  };
  // For circles and arcs index 0 is the centre, 1 the start and 2 the end, so a full circle gives
  // (12, 10) twice. For lines the first index past the last vertex fails, as does a negative one.
  // Refused rows carry zeros because that is what the outputs must hold.
  const Punto puntos[] = {
      {linea, 1, 1, 3, 4},     {linea, 2, 0, 0, 0},      {polilinea, 2, 1, 4, 3}, {circulo, 0, 1, 10, 10},
      {circulo, 1, 1, 12, 10}, {circulo, 2, 1, 12, 10},  {circulo, 3, 0, 0, 0},   {arco, 2, 1, 10, 12},
      {texto, 0, 1, 1, 2},     {texto, 1, 0, 0, 0},      {cota, 1, 1, 7, 9},      {puntero, 1, 1, 3, 3},
      {grafica, 0, 0, 0, 0},   {bloque, 1, 1, 27, -2},   {linea, -1, 0, 0, 0},    {0, 0, 0, 0, 0},
      {123456, 0, 0, 0, 0},
  };
  for (const Punto& p : puntos) {
    SCOPED_TRACE(testing::Message() << p.id << " " << p.indice);
    // Unlike the queries that leave their outputs alone on failure, the point queries overwrite
    // them with zeros; starting from -7 tells the two apart.
    double x = -7, y = -7, xyz[3] = {-7, -7, -7};
    EXPECT_EQ(sgDamePunto(p.id, p.indice, &x, &y), p.encontrado);
    EXPECT_NEAR(x, p.x, 1e-9);
    EXPECT_NEAR(y, p.y, 1e-9);
    EXPECT_EQ(sgDamePunto3D(p.id, p.indice, xyz), p.encontrado);
    EXPECT_NEAR(xyz[0], p.x, 1e-9);
    EXPECT_NEAR(xyz[1], p.y, 1e-9);
    if (!p.encontrado) {
      EXPECT_EQ(xyz[2], 0);
    }
  }
}

// A point read that fails part way: the outputs are zeros, never the part read.
class CEntidadPuntoFallido : public CEntidad {
 public:
  // Writes part of the point before throwing. If the query handed the caller's variables straight
  // to this method, the 5 would leak out; if it did not catch the exception, the call would never
  // answer.
  int DamePunto(int, double punto[4]) const override {
    punto[0] = punto[1] = 5;
    AfxThrowNotSupportedException();
  }
};

TEST_F(ConsultasEntidadTest, APointReadThatFailsAnswersZeroWithZeros) {
  const DWORD id = Anade(new CEntidadPuntoFallido);
  double x = -7, y = -7;
  EXPECT_EQ(sgDamePunto(id, 0, &x, &y), 0);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  x = y = -7;
  EXPECT_EQ(sgDamePunto(0, &x, &y), 0);  // the working entity is the one found above
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST_F(ConsultasEntidadTest, AMissingIdAnswersZeroAndLeavesOutputsAndTheWorkingEntity) {
  // Gives the working entity a known value, so the last check can prove that none of the failed
  // lookups moved it.
  sgTrabajarConEntidad(linea);
  const DWORD falta = 987654;
  unsigned tipo = 99;
  double v = -7, sx = -7, sy = -7, e[4] = {-7, -7, -7, -7};
  WORD categoria = 99;
  DWORD idCapa = 99;
  char buffer[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(sgExisteEntidad(falta), 0);
  EXPECT_EQ(sgDameTipo(falta, &tipo), 0);
  EXPECT_EQ(sgDameNombre(falta, buffer, 4), 0);
  EXPECT_EQ(sgDameDatosAdjuntos(falta, buffer, 4), 0);
  EXPECT_EQ(sgDameCategoria(falta, &categoria), 0);
  EXPECT_EQ(sgDameSimboloAsociado(falta), 0u);
  EXPECT_EQ(sgDameCapa(falta, &idCapa), 0);
  // Here 0 is also what a circle answers, so the count cannot tell a missing entity from one
  // without points; sgExisteEntidad can.
  EXPECT_EQ(sgDameNumeroPuntos(falta), 0u);
  EXPECT_EQ(sgDameCota(falta, &v), 0);
  EXPECT_EQ(sgDameRotacion(falta, &v), 0);
  EXPECT_EQ(sgDameEscala(falta, &sx, &sy), 0);
  EXPECT_EQ(sgDameRadio(falta, &v), 0);
  EXPECT_EQ(sgDameLongitud(falta, &v), 0);
  EXPECT_EQ(sgDameArea(falta, &v), 0);
  // The first entity exists and the second does not. The distance must stay unwritten even though
  // half of the lookup succeeded.
  EXPECT_EQ(sgDameDistanciaMinima(linea, falta, &v), 0);
  EXPECT_EQ(sgDameExtension(falta, &e[0], &e[1], &e[2], &e[3]), 0);
  EXPECT_EQ(sgSonEntidadesSolapadas(falta, linea), 0);
  // Asking for no bits answers 1 on an existing entity, so this 0 comes from the missing id alone.
  EXPECT_EQ(sgEstadoEFlag(falta, 0), 0);
  EXPECT_EQ(tipo, 99u);
  EXPECT_EQ(v, -7);
  EXPECT_EQ(sx, -7);
  EXPECT_EQ(e[0], -7);
  EXPECT_EQ(categoria, 99);
  EXPECT_EQ(idCapa, 99u);
  EXPECT_EQ(std::string(buffer, 4), "xxxx");
  EXPECT_EQ(motor->m_idTrabajo, linea);
}

TEST_F(ConsultasEntidadTest, AMissingOutputAnswersZeroForEveryKind) {
  // Kinds differ in the queries they support, so a null output is tried on all of them: the
  // pointer must be tested whichever way the kind would have answered.
  for (DWORD id : {linea, polilinea, cerrada, circulo, arco, texto, etiqueta, mtexto, imagen, cota, puntero, grafica,
                   sombreado, bloque, enlace, vinculo}) {
    EXPECT_EQ(sgDameTipo(id, nullptr), 0) << id;
    EXPECT_EQ(sgDameCategoria(id, nullptr), 0) << id;
    EXPECT_EQ(sgDameCapa(id, nullptr), 0) << id;
    EXPECT_EQ(sgDamePunto(id, 0, nullptr, nullptr), 0) << id;
    EXPECT_EQ(sgDamePunto3D(id, 0, nullptr), 0) << id;
    EXPECT_EQ(sgDameCota(id, nullptr), 0) << id;
    EXPECT_EQ(sgDameRotacion(id, nullptr), 0) << id;
    EXPECT_EQ(sgDameEscala(id, nullptr, nullptr), 0) << id;
    EXPECT_EQ(sgDameRadio(id, nullptr), 0) << id;
    EXPECT_EQ(sgDameAnguloInicial(id, nullptr), 0) << id;
    EXPECT_EQ(sgDameAnguloFinal(id, nullptr), 0) << id;
    EXPECT_EQ(sgDameLongitud(id, nullptr), 0) << id;
    EXPECT_EQ(sgDameArea(id, nullptr), 0) << id;
    EXPECT_EQ(sgDameDistanciaMinima(id, linea, nullptr), 0) << id;
    EXPECT_EQ(sgDameExtension(id, nullptr, nullptr, nullptr, nullptr), 0) << id;
    EXPECT_EQ(sgDameExtensionTexto(id, nullptr, nullptr, nullptr, nullptr), 0) << id;
    EXPECT_EQ(sgCalculaCoordenadasIndicadorRotulacion(id, 1.0, 45.0, nullptr), 0) << id;
  }
  // One output given and the other missing still writes nothing.
  double x = -7;
  // The pair is written together or not at all, so a valid first pointer must not receive a value
  // when the second is null.
  EXPECT_EQ(sgDamePunto(linea, 1, &x, nullptr), 0);
  EXPECT_EQ(sgDameEscala(bloque, &x, nullptr), 0);
  EXPECT_EQ(x, -7);

  // Entities inside a symbol are addressed by two ids, the symbol's and their own, and their
  // queries must refuse null outputs in the same way.
  const DWORD dentro = simbolo->m_entidades.front()->m_id;
  EXPECT_EQ(sgDameTipoEntSimb(simbolo->m_id, dentro, nullptr), 0);
  EXPECT_EQ(sgDamePuntoEntSimb(simbolo->m_id, dentro, 0, nullptr, nullptr), 0);
  EXPECT_EQ(sgDameRotacionEntSimb(simbolo->m_id, dentro, nullptr), 0);
  EXPECT_EQ(sgDameEscalaEntSimb(simbolo->m_id, dentro, nullptr, nullptr), 0);
  EXPECT_EQ(sgDameRadioEntSimb(simbolo->m_id, dentro, nullptr), 0);
  EXPECT_EQ(sgDameAnguloInicialEntSimb(simbolo->m_id, dentro, nullptr), 0);
  EXPECT_EQ(sgDameAnguloFinalEntSimb(simbolo->m_id, dentro, nullptr), 0);
  EXPECT_EQ(cad::ConsultaNumeroPuntosEntidadSimbolo(*motor, simbolo->m_id, dentro, nullptr), 0);
}

TEST_F(ConsultasEntidadTest, ALineTurnsPolylineWithItsThirdVertex) {
  unsigned tipo = 0;
  sgDameTipo(linea, &tipo);
  EXPECT_EQ(tipo, 1u);
  auto* entidad = static_cast<CLinea*>(motor->BuscaEntidad(linea));
  motor->m_escalaInversa = motor->m_toleranciaMundo = 0.1;  // a grip's pick tolerance
  // The first point is the line's start, and the second is the middle of the segment from (0, 0)
  // to (3, 4), where the new vertex goes.
  const double vertice[4] = {0, 0, 0, 1}, medio[4] = {1.5, 2, 0, 1};
  ASSERT_EQ(entidad->InsertarVertice(vertice, medio), 1);
  ASSERT_EQ(sgDameNumeroPuntos(linea), 3u);
  // Asked through the maps too: the line is still filed under the kind it had.
  for (bool trabajo : {true, false}) {
    // In the first pass the line is still the working entity from the count above. Finding the
    // circle in the second moves the working entity away and forces a real lookup of the line.
    if (!trabajo) {
      ASSERT_EQ(sgExisteEntidad(circulo), 1);
    }
    tipo = 0;
    EXPECT_EQ(sgDameTipo(linea, &tipo), 1);
    EXPECT_EQ(tipo, 2u) << trabajo;
  }
}

TEST_F(ConsultasEntidadTest, CirclesAndArcsAnswerRadiusAndAngles) {
  double r = 0, a0 = -1, a1 = -1;
  EXPECT_EQ(sgDameRadio(arco, &r), 1);
  EXPECT_EQ(r, 2);
  EXPECT_EQ(sgDameAnguloInicial(arco, &a0), 1);
  EXPECT_EQ(sgDameAnguloFinal(arco, &a1), 1);
  EXPECT_EQ(a0, 0);
  EXPECT_NEAR(a1, kPi / 2, 1e-12);
  double sx = 0, sy = 0;
  // A circle's scale is its radius, given for both axes.
  sgDameEscala(circulo, &sx, &sy);
  EXPECT_EQ(sx, 2);
  EXPECT_EQ(sy, 2);
  r = -7;
  EXPECT_EQ(sgDameRadio(linea, &r), 0);
  EXPECT_EQ(sgDameAnguloInicial(texto, &r), 0);
  EXPECT_EQ(r, -7);
}

TEST_F(ConsultasEntidadTest, DimensionsAndLeadersWriteTheirAngleButAnswerZero) {
  double angulo = -7;
  // The answer and the output do not agree for these two kinds: the angle is written although the
  // result is 0. A caller cannot take 0 to mean that its variable is unchanged.
  EXPECT_EQ(sgDameRotacion(cota, &angulo), 0);
  EXPECT_NE(angulo, -7);
  angulo = -7;
  EXPECT_EQ(sgDameRotacion(puntero, &angulo), 0);
  // The leader runs from (0, 0) to (3, 3), which is 45 degrees.
  EXPECT_NEAR(angulo, kPi / 4, 1e-12);
  EXPECT_EQ(sgDameRotacion(texto, &angulo), 1);
  EXPECT_NEAR(angulo, 0.5, 1e-12);
  double sx = 0, sy = 0;
  EXPECT_EQ(sgDameEscala(texto, &sx, &sy), 1);
  // A text has one size, so both axes give the 1.5 it was created with, while a block gives its
  // two scales separately.
  EXPECT_EQ(sx, 1.5);
  EXPECT_EQ(sy, 1.5);
  EXPECT_EQ(sgDameEscala(bloque, &sx, &sy), 1);
  EXPECT_EQ(sx, 2);
  EXPECT_EQ(sy, 3);
}

TEST_F(ConsultasEntidadTest, TheElevationIsCommonToEveryPointWithinAMillionth) {
  double z = -7;
  EXPECT_EQ(sgDameCota(grafica, &z), 1);  // no points: untouched
  EXPECT_EQ(z, -7);
  // The middle vertex is 0.9 millionths above the others here and 2 millionths above them in the
  // next array, one on each side of the tolerance.
  const double juntos[] = {0, 0, 2, 1, 0, 2 + 0.9e-6, 2, 0, 2};
  const double separados[] = {0, 0, 2, 1, 0, 2 + 2e-6, 2, 0, 2};
  EXPECT_EQ(sgDameCota(Anade(new CLinea(CLinea::PuntosXYZ{juntos, 3})), &z), 1);
  EXPECT_EQ(z, 2);
  z = -7;
  // Refused because the heights differ, yet the output is written, so a caller must look at the
  // answer before using the value.
  EXPECT_EQ(sgDameCota(Anade(new CLinea(CLinea::PuntosXYZ{separados, 3})), &z), 0);
  EXPECT_EQ(z, 2);  // the first point's
  EXPECT_EQ(sgDameCota(circulo, &z), 1);
  EXPECT_EQ(z, 0);
}

TEST_F(ConsultasEntidadTest, TheMinimumDistanceDependsOnWhichEntityAsks) {
  const DWORD t = sgTexto(0, 10, "x", 1, 0);
  const DWORD l = Anade(new CLinea(-5, 0, 5, 0));
  double d = -1;
  EXPECT_EQ(sgDameDistanciaMinima(t, l, &d), 1);
  // The nearest end of the line is 5 across and 10 down from the text, about 11.18. The
  // perpendicular distance would be 10, so this proves that the text compares points and not the
  // segment.
  EXPECT_NEAR(d, std::hypot(5, 10), 1e-9);  // point to point
  EXPECT_EQ(motor->m_idTrabajo, l);          // the working entity ends on the second
  // The same pair asked the other way round succeeds with 0, so a distance of 0 does not prove
  // contact.
  EXPECT_EQ(sgDameDistanciaMinima(l, t, &d), 1);
  EXPECT_EQ(d, 0);  // a line asks only lines and blocks
  const DWORD paralela = Anade(new CLinea(-2, 3, 2, 3));
  EXPECT_EQ(sgDameDistanciaMinima(l, paralela, &d), 1);
  // The closest ends are (-5, 0) and (-2, 3), about 4.24 apart. The answer of 3 shows that two
  // lines are measured between their segments.
  EXPECT_NEAR(d, 3, 1e-9);
  EXPECT_EQ(sgDameDistanciaMinima(grafica, l, &d), 1);
  // The largest double is the starting minimum that no point has lowered. The call still answers
  // 1, so the caller must recognise this value.
  EXPECT_EQ(d, 1.7976931348623157e308);  // a chart has no point
}

TEST_F(ConsultasEntidadTest, DuplicatesNeedTheSameKindAndShape) {
  // The first array repeats the fixture's polyline and the second lists its vertices backwards,
  // which must count as the same shape.
  const double xyz[] = {0, 0, 0, 4, 0, 0, 4, 3, 0}, reves[] = {4, 3, 0, 4, 0, 0, 0, 0, 0};
  const DWORD invertida = Anade(new CLinea(CLinea::PuntosXYZ{reves, 3}));
  const DWORD igual = Anade(new CLinea(CLinea::PuntosXYZ{xyz, 3}));
  const DWORD estilo = motor->m_estilosAcotacion.pEstiloActual->nId;
  const DWORD otraCota = Anade(new CCotaLineal({1, 1, 0, 1}, {7, 9, 0, 1}, 1.5, cad::kCotaAlineada, "", estilo));
  const DWORD otroPuntero = Anade(new CPuntero({0, 0, 0, 1}, {3, 3, 0, 1}, "", estilo));
  struct Caso {
    DWORD a, b;
    int duplicado;
  };
  // An entity is not a duplicate of itself. A dimension and a leader made with the same arguments
  // as the fixture's are not duplicates either, so equal geometry is not enough for those kinds.
  const Caso casos[] = {{polilinea, polilinea, 0}, {polilinea, invertida, 1}, {polilinea, igual, 1},
                        {polilinea, linea, 0},     {cota, otraCota, 0},         {puntero, otroPuntero, 0},
                        {bloque, otroBloque, 0},   {polilinea, 424242, 0}};
  for (const Caso& c : casos) EXPECT_EQ(sgSonEntidadesSolapadas(c.a, c.b), c.duplicado) << c.a << " " << c.b;
}

TEST_F(ConsultasEntidadTest, TheBlockMarkerPicksThePointByTheQuadrantOfItsAngle) {
  // The second block's points placed: (50, 0), (48, 3), (60, 3), (60, -3), (54, 9).
  struct Caso {
    double angulo, x, y;
  };
  // Negative angles are brought into a turn first: -45 picks the same point as 315, and -720
  // becomes 0 and picks that of 45. An angle above a turn is not reduced, so 405 expects the point
  // of 315 and not that of 45.
  const Caso casos[] = {{45, 60, 3}, {90, 60, 3}, {135, 48, 3}, {225, 48, 3}, {-45, 60, -3}, {315, 60, -3},
                        {405, 60, -3}, {-720, 60, 3}};
  for (const Caso& c : casos) {
    double puntos[2][2] = {};
    EXPECT_EQ(sgCalculaCoordenadasIndicadorRotulacion(otroBloque, 0.5, c.angulo, puntos), 1) << c.angulo;
    EXPECT_NEAR(puntos[0][0], c.x, 1e-9) << c.angulo;
    EXPECT_NEAR(puntos[0][1], c.y, 1e-9) << c.angulo;
    // The marker's second point lies at four times the given size in the direction of the angle:
    // 0.5 gives 2 here, and 1 gives 4 for the closed line below. The direction uses the angle in
    // degrees as passed.
    EXPECT_NEAR(puntos[1][0], c.x + 2 * std::cos(c.angulo * kPi / 180), 1e-9) << c.angulo;
    EXPECT_NEAR(puntos[1][1], c.y + 2 * std::sin(c.angulo * kPi / 180), 1e-9) << c.angulo;
  }
  // A huge negative angle is brought into a turn at once instead of a turn at a time.
  double lejos[2][2] = {};
  EXPECT_EQ(sgCalculaCoordenadasIndicadorRotulacion(otroBloque, 0.5, -1e300, lejos), 1);
  double puntos[2][2] = {};
  EXPECT_EQ(sgCalculaCoordenadasIndicadorRotulacion(cerrada, 1, 90, puntos), 1);
  EXPECT_NEAR(puntos[0][0], 2, 1e-9);  // the middle of the first longest side
  EXPECT_NEAR(puntos[1][1], puntos[0][1] + 4, 1e-9);
  // A chart has no points to hang the marker on, so the query refuses.
  EXPECT_EQ(sgCalculaCoordenadasIndicadorRotulacion(grafica, 1, 0, puntos), 0);
}

TEST_F(ConsultasEntidadTest, NamesTypeNamesAndAttachedDataFollowTheBufferRule) {
  char nombre[8];
  std::memset(nombre, 'x', sizeof nombre);
  EXPECT_EQ(sgDameNombre(bloque, nombre, 5), 1);
  // The sixth character proves that nothing is written past the size given. A name that does not
  // fit is cut, and the caller must add the terminator.
  EXPECT_EQ(std::string(nombre, 6), "Comprx");  // five characters, no terminator
  EXPECT_EQ(sgDameNombre(texto, nombre, 8), 1);
  // The length is passed explicitly because the comparison must include the zeros after the name.
  EXPECT_EQ(std::string(nombre, 8), std::string("Hola\0\0\0\0", 8));  // zero-filled
  EXPECT_EQ(sgDameNombre(linea, nombre, 8), 0);
  EXPECT_EQ(sgDameNombre(texto, nullptr, 8), 0);
  EXPECT_EQ(sgDameNombre(texto, nombre, 0), 0);
  EXPECT_EQ(sgDameDatosAdjuntos(bloque, nombre, 8), 1);
  // The data is exactly eight characters long and fills the buffer without a terminator, so it has
  // to be compared by length.
  EXPECT_EQ(std::string(nombre, 8), "caudal=5");
  EXPECT_EQ(sgDameDatosAdjuntos(texto, nombre, 8), 0);
  EXPECT_EQ(sgDameDatosAdjuntos(bloque, nombre, -1), 0);

  struct Tipo {
    unsigned tipo;
    int respuesta;
    const char* texto;
  };
  // The first and last kinds have names, while 0 and 16 lie just outside the range and must leave
  // the buffer as it was.
  const Tipo tipos[] = {{1, 1, "Línea"}, {15, 1, "Vínculo"}, {0, 0, "xxxxxxxx"}, {16, 0, "xxxxxxxx"}};
  for (const Tipo& t : tipos) {
    // The call is given 8 of the 9 bytes, so the array's own terminator survives and the string
    // comparison finds an end.
    char buffer[9] = "xxxxxxxx";
    EXPECT_EQ(sgDameNombreTipo(t.tipo, buffer, 8), t.respuesta) << t.tipo;
    EXPECT_STREQ(buffer, t.texto);
  }
}

TEST_F(ConsultasEntidadTest, CategoriesSymbolsAndCalculationLayersBelongToBlocks) {
  WORD categoria = 0;
  EXPECT_EQ(sgDameCategoria(bloque, &categoria), 1);
  EXPECT_EQ(categoria, 0x0007);  // the low 16 bits
  categoria = 99;
  EXPECT_EQ(sgDameCategoria(texto, &categoria), 0);
  EXPECT_EQ(categoria, 99);
  EXPECT_EQ(sgDameSimboloAsociado(bloque), simbolo->m_id);
  EXPECT_EQ(sgDameSimboloAsociado(linea), 0u);

  sgTrabajarConEntidad(linea);
  // The text exists, but a negative answer does not make it the working entity. This differs from
  // the general queries, and the line set above must still be there.
  EXPECT_EQ(sgPerteneceACapaDeCalculo(texto), 0);
  EXPECT_EQ(motor->m_idTrabajo, linea);  // untouched
  sgNuevaCapaEx("Red", kCFlagCalculo, 7, 0, 7, 0);
  const DWORD tuberia = motor->AnadeEntidad(new CLinea(0, 0, 1, 0), motor->BuscaCapaPorNombre("Red"));
  sgTrabajarConEntidad(linea);
  EXPECT_EQ(sgPerteneceACapaDeCalculo(tuberia), 1);
  // A positive answer does move the working entity to the one asked about.
  EXPECT_EQ(motor->m_idTrabajo, tuberia);
}

TEST_F(ConsultasEntidadTest, EFlagsRepaintOnlyForTheClosedAndHiddenBits) {
  struct Caso {
    DWORD bits;
    int activar;
    DWORD flags;
    int repintados;
  };
  // The rows build on one another, so flags is the state left by all rows so far. A mask with no
  // bits besides 0x1 and 0x4 repaints, even the empty one that changes nothing. A mask that
  // contains 0x2 does not, even when 0x4 goes with it.
  const Caso casos[] = {{0x2, 1, 0x2, 0}, {0x1, 1, 0x3, 1}, {0x4, 1, 0x7, 1}, {0x5, 0, 0x2, 1},
                        {0, 1, 0x2, 1},   {0x6, 1, 0x6, 0}, {0x6, 0, 0x0, 0}};
  for (const Caso& c : casos) {
    // Clears the messages of the previous row, so the count below belongs to this change alone.
    view->Limpia();
    sgModificaEFlag(linea, c.bits, c.activar);
    EXPECT_EQ(motor->BuscaEntidad(linea)->m_flags, c.flags) << c.bits;
    EXPECT_EQ(view->Cuenta(cad::kMsgPrepareDC), c.repintados) << c.bits;
  }
  sgInvierteEFlag(linea, 0x5);  // none set: both set
  EXPECT_EQ(motor->BuscaEntidad(linea)->m_flags, 0x5u);
  // All the bits asked for must be set: 0x5 is there, but 0x7 fails for want of 0x2. Asking for no
  // bits is met trivially.
  EXPECT_EQ(sgEstadoEFlag(linea, 0x5), 1);
  EXPECT_EQ(sgEstadoEFlag(linea, 0x7), 0);
  EXPECT_EQ(sgEstadoEFlag(linea, 0), 1);
  sgInvierteEFlag(linea, 0x5);
  EXPECT_EQ(motor->BuscaEntidad(linea)->m_flags, 0u);
  sgModificaEFlag(424242, 0x1, 1);  // nothing to change

  // The flag queries go around the working entity.
  sgTrabajarConEntidad(texto);
  sgModificaEFlag(linea, 0x2, 1);
  EXPECT_EQ(sgEstadoEFlag(linea, 0x2), 1);
  EXPECT_EQ(motor->m_idTrabajo, texto);

  // No repaint while invalidating is switched off.
  view->Limpia();
  sgModificaGFlag(cad::kGFlagNoInvalidate, 1);
  // This bit repainted in the table above, so a count of 0 is due to the switch.
  sgModificaEFlag(linea, 0x1, 1);
  EXPECT_EQ(view->Cuenta(cad::kMsgPrepareDC), 0);
}

TEST_F(ConsultasEntidadTest, TheWorkingEntityFormsAnswerAboutTheLastEntityFound) {
  double longitud = 0, x = 0, y = 0;
  unsigned tipo = 0;
  // The lookup is made for its side effect: it sets the entity that the forms without an id will
  // use.
  ASSERT_EQ(sgExisteEntidad(cerrada), 1);
  EXPECT_EQ(sgDameTipo(&tipo), 1);
  EXPECT_EQ(tipo, 2u);
  EXPECT_EQ(sgDameLongitud(&longitud), 1);
  EXPECT_EQ(longitud, 12);
  double xId = 0, yId = 0;
  // Here 2 is the point's index, not an id. The next call asks for the same point by id, and both
  // must agree on the corner at x = 4.
  EXPECT_EQ(sgDamePunto(2, &x, &y), 1);
  EXPECT_EQ(sgDamePunto(cerrada, 2, &xId, &yId), 1);
  EXPECT_EQ(x, xId);
  EXPECT_EQ(y, yId);
  EXPECT_EQ(x, 4);
}

// The engine side of the queries on an entity inside a symbol: the symbol's own list and ids.
TEST_F(ConsultasEntidadTest, EntitiesInsideASymbolAreFoundByBothIdsAlone) {
  // A borrowed pointer: the symbol keeps the entity, and this stays valid while the symbol holds
  // it.
  CEntidad* dentro = simbolo->m_entidades.front().get();
  const DWORD id = dentro->m_id;
  EXPECT_EQ(cad::BuscaEntidadSimbolo(*motor, simbolo->m_id, id), dentro);
  // Both ids must match. The entity's id alone does not find it under another symbol, and the
  // symbol's id does not excuse a wrong entity.
  EXPECT_EQ(cad::BuscaEntidadSimbolo(*motor, simbolo->m_id + 100, id), nullptr);
  EXPECT_EQ(cad::BuscaEntidadSimbolo(*motor, simbolo->m_id, id + 100), nullptr);

  int numero = -7;
  EXPECT_EQ(cad::ConsultaNumeroPuntosEntidadSimbolo(*motor, simbolo->m_id, id, &numero), 1);
  EXPECT_EQ(numero, 4);
  EXPECT_EQ(cad::ConsultaNumeroPuntosEntidadSimbolo(*motor, simbolo->m_id, id + 100, &numero), 0);
  // The two failures differ: a known symbol with an unknown entity sets the count to 0, while an
  // unknown symbol leaves it untouched, as the -7 below shows.
  EXPECT_EQ(numero, 0);
  numero = -7;
  EXPECT_EQ(cad::ConsultaNumeroPuntosEntidadSimbolo(*motor, simbolo->m_id + 100, id, &numero), 0);
  EXPECT_EQ(numero, -7);

  double x = -7, y = -7;
  EXPECT_EQ(cad::ConsultaPunto(dentro, 2, &x, &y), 1);
  EXPECT_EQ(x, 4);
  // A null entity is accepted and gives the same zeros as a failed read by id, so the result of a
  // failed lookup can be passed straight in.
  EXPECT_EQ(cad::ConsultaPunto(nullptr, 0, &x, &y), 0);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);

  // Flags change in place, with no repaint and no working entity.
  dentro->m_flags = 0x1;
  // This is not a bitwise flip, which would turn 0x1 into 0x4. Unless all the given bits are set,
  // all of them become set, giving 0x5; the second call finds them all set and clears them.
  cad::InvierteFlag(*dentro, 0x5);
  EXPECT_EQ(dentro->m_flags, 0x5u);
  cad::InvierteFlag(*dentro, 0x5);
  EXPECT_EQ(dentro->m_flags, 0u);
  // Without an entity the answer is 0 even for an empty mask, which an existing entity would meet.
  EXPECT_EQ(cad::EstadoFlag(nullptr, 0), 0);
  EXPECT_EQ(view->Cuenta(cad::kMsgPrepareDC), 0);
  unsigned tipo = 0;
  EXPECT_EQ(cad::ConsultaTipo(dentro, &tipo), 1);
  EXPECT_EQ(tipo, 2u);
  // Asking about an entity inside a symbol must not make it the working one, because the forms
  // without an id are meant for entities of the drawing.
  EXPECT_NE(motor->m_entidadTrabajo, dentro);
}

}  // namespace
}  // namespace cadtest

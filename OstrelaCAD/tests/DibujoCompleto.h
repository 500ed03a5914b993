/*
 * Builds one drawing that mixes the engine's entity kinds and lets a test carry it from one engine
 * to another. SetUp prepares the test's folder, and LlenaDibujo then fills the engine behind
 * motor, writing the picture, the linked drawing and the schema's XML into that folder before the
 * calls that read them. MotorNuevo points motor at a reloaded engine with the same windows and
 * path, so a test stores from the first engine and loads into the second. Vinculo searches
 * whichever engine motor points to at the time.
 */
#pragma once
// A drawing with every kind of entity the engine stores, for the tests that take it whole through
// an output and back.
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"
#include "OstrelaCAD/Schemas/Esquema.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/tests/DibujoPrueba.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"

namespace cadtest {

class DibujoCompletoTest : public EngineTest {
 protected:
  static constexpr double kPi = 3.14159265358979323846;

  void SetUp() override {
    EngineTest::SetUp();
    carpeta = CarpetaPrueba("DibujoCompletoTest");
    motor->m_resolucionImagen = 2;  // two picture pixels per drawing unit
  }

  // A fresh library with the same host windows and the same drawing file, as the host's next run.
  void MotorNuevo() {
    // motor itself is redirected, so the tests and the helpers that go through it work on the new
    // engine from here on.
    motor = &RecargaLibreria();
    motor->m_estilosAcotacion.pEstiloActual = motor->m_estilosAcotacion.NuevoEstiloEstandar();
    sgOnCreateMainFrame(frame->GetSafeHwnd());
    motor->m_hWndVista = view->GetSafeHwnd();
    sgSetCurrentFilePath(RutaDe(carpeta / "proyecto.kvr"));
  }

  // Returns the first link in layer order, or null if no layer holds one. GetNext moves pos on
  // before the entity is examined, so the loop ends after the tail, and EsVinculo is what
  // justifies the cast.
  CEntidadVinculo* Vinculo() {
    for (const auto& capa : motor->m_capas) {
      POSITION pos = capa->m_entidades.GetHeadPosition();
      while (pos)
        if (CEntidad* e = capa->m_entidades.GetNext(pos); e->EsVinculo()) return static_cast<CEntidadVinculo*>(e);
    }
    return nullptr;
  }

  // Layers of their own properties and states; lines, polylines, a circle, an arc, texts, a
  // symbol holding a block placed twice with a connector between, an associative hatch, a chart
  // of categories with a legend and titles, a 24-bit picture, a linked drawing, a hyperlink and a
  // schema with a junction, attributes, conductor marks and a group box.
  void LlenaDibujo() {
    sgSetCurrentFilePath(RutaDe(carpeta / "proyecto.kvr"));
    sgNuevaCapaEx("Tuberías", 0, 3, 1, 5, 0);
    sgNuevaCapaEx("Oculta", kCFlagOculta, 9, 2, 9, 1);
    sgNuevaCapaEx("0", kCFlagActual, 7, 0, 7, 0);
    CCapa* tuberias = motor->BuscaCapaPorNombre("Tuberías");
    CCapa* cero = motor->BuscaCapaPorNombre("0");
    // The sg calls below name no layer, so the current one has to be settled before them.
    motor->AsignaCapaActual(cero);
    sgSetCurrentDrawProperties(2, 1, 4, 1);

    auto* linea = new CLinea(0, 0, 10, 5);
    linea->m_hipervinculo = "https://ostrela.example/red";
    motor->AnadeEntidad(linea, tuberias);
    motor->AnadeEntidad(new CLinea(-3, 7, 2.5, 7.25), motor->BuscaCapaPorNombre("Oculta"));
    // Four vertices as x, y, z triples; the third, at height 0.5, keeps the polyline from being
    // flat.
    const double xyz[] = {0, 0, 0, 4, 1, 0, 6, 3, 0.5, 9, 3, 0};
    motor->AnadeEntidad(new CLinea(CLinea::PuntosXYZ{xyz, 4}), tuberias);
    // Kept in a variable because the hatch further down refers to this outline by its id.
    auto* contorno = new CLinea(CLinea::Rectangulo{20, 10, 26, 6});
    motor->AnadeEntidad(contorno, cero);
    ASSERT_NE(sgCirculo(15, 15, 2.5), 0u);
    ASSERT_NE(sgArco(15, 15, 4.0, 0.25, 2.5), 0u);
    ASSERT_NE(sgTexto(1, 20, "Compresor nº 1", 1.5, 0.0), 0u);
    ASSERT_NE(sgTextoEx(1, 23, 2, "Secador", 1.0, kPi / 6, "DejaVu Serif", 1, 1, 0, 0), 0u);
    ASSERT_NE(sgTextoCentrado(8, 26, "Depósito", 0.8, 0), 0u);

    const tagLOGDRAWPROP porBloque{kPorBloque, kPorBloque, kPorBloque, kPorBloque};
    // The symbol's parts are locals passed by pointer to const, so the symbol has to hold copies
    // of its own to outlast this function.
    CLinea aspa(-1, -1, 1, 1, &porBloque);
    // AnadeSimbolo takes ownership and hands back a plain pointer. This inner symbol must exist
    // first, because the block nested in the outer one is built from it.
    CSimbolo* interior = motor->AnadeSimbolo(std::make_unique<CSimbolo>(
        "Aspa", cad::PuntoMundo{0, 0, 0, 1}, 1, std::vector<const CEntidad*>{&aspa}));
    const double uno[2] = {1, 1};
    CBloque anidado(interior, &porBloque, {2, 1, 0, 1}, 0, uno);
    CLinea caja(CLinea::Rectangulo{0, 2, 4, 0}, &porBloque);
    CCurva boca({-0.5, 1, 0, 1}, 0.5, 0, 0, &porBloque, 0);
    CSimbolo* equipo = motor->AnadeSimbolo(std::make_unique<CSimbolo>(
        "Equipo", cad::PuntoMundo{0, 0, 0, 1}, 2, std::vector<const CEntidad*>{&caja, &boca, &anidado},
        std::vector<cad::PuntoMundo>{{-1, 1, 0, 1}, {5, 1, 0, 1}}));
    const tagLOGDRAWPROP rojo{1, 0, 1, 0};
    const double doble[2] = {2, 1.5};
    auto* a = new CBloque(equipo, &rojo, {30, 0, 0, 1}, 0, uno);
    // The second insertion is turned a quarter and scaled 2 by 1.5, so one definition is stored
    // both plain and with an uneven transform. Both blocks are added before sgEnlace, which joins
    // them by id.
    auto* b = new CBloque(equipo, &rojo, {45, 8, 0, 1}, kPi / 2, doble);
    motor->AnadeEntidad(a, cero);
    motor->AnadeEntidad(b, tuberias);
    ASSERT_NE(sgEnlace(a->m_id, b->m_id, 0, 0, 7), 0u);

    CQ4Hatch prototipo;
    prototipo.m_patron = 3;
    prototipo.m_escala = 1.5;
    prototipo.m_anguloPatron = 20;
    motor->AnadeEntidad(new CQ4Hatch(motor, {contorno->m_id}, prototipo), cero);

    const DWORD grafica = sgGrafica(0, -30, 40, -5, kGraficaBarras);
    ASSERT_NE(grafica, 0u);
    sgSetTiposValores(grafica, kValoresCategorias);
    for (const char* mes : {"Enero", "Febrero", "Marzo"}) sgAddCategoria(grafica, mes);
    // Pairs of category position and value: 0 with 120.5 falls on Enero, 1 with 98 on Febrero and
    // 2 with 143.25 on Marzo. The count passed with them is therefore 3, not 6.
    const double caudal[] = {0, 120.5, 1, 98, 2, 143.25};
    sgAddSerie(grafica, "Q", "Caudal", caudal, 3, 2, 3, 0, 5, 1);
    sgSetLeyendaGrafica(grafica, 1, kLeyendaAbajo);
    sgSetTituloGrafica(grafica, 1, "Consumo");
    sgSetTituloEjeY(grafica, 1, "l/min");
    sgSetDecimalesValoresEje(grafica, 1, 2);

    const CString foto =
        GuardaImagen(*Imagen(12, 8, 24, [](int x, int y) { return RGB(x * 20, y * 30, 200 - x * y); }), carpeta / "foto.png");
    ASSERT_NE(sgImagen(foto, 50, 30), 0u);

    std::filesystem::create_directories(carpeta / "planos");
    // A second engine, local to this function, is filled and saved so that the link has a real
    // file to read.
    CDatosGraficos plano;
    plano.AnadeEntidad(new CLinea(10, 5, 30, 25), plano.NuevaCapa("Plano", kCFlagActual));
    GuardaDibujo(plano, RutaDe(carpeta / "planos" / "plano.od"));
    const double insercion[3] = {60, -20, 0};
    ASSERT_NE(sgVinculo(RutaDe(carpeta / "planos" / "plano.od"), insercion, 0.5, nullptr, 0), 0u);

    // The stream is a temporary that closes at the end of this statement, so the XML is complete
    // on disk before sgEsquema opens it. Its motor element names the symbol Equipo, which was
    // added above.
    std::ofstream(carpeta / "esquema.xml")
        << "<cuadro nombre=\"CGP\"><linea _tipo=\"union\" _polosFNP=\"3FNP\" S=\"10 mm2\">"
           "<motor nombre=\"M1\" _simbolo=\"Equipo\" _grupo=\"Fuerza\" P=\"5 kW\"/>"
           "<toma nombre=\"T1\" _polos=\"2\" _grupo=\"Fuerza\" _pencolor=\"3\"/></linea></cuadro>";
    ASSERT_NE(sgEsquema(RutaDe(carpeta / "esquema.xml"), 70.0, 0.0,
                        kOpcionesEsquemaNuevo | kDibujarEtiquetas | kDibujarValores | kDibujarRecuadros, nullptr),
              0u);
  }

  std::filesystem::path carpeta;
  kv::ModuleScope modulo{cad::CadModule()};
};

}  // namespace cadtest

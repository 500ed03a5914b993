#pragma once
// A calculation test: the schema window answering the engine, the calculation layers, and pipe
// pieces "KVRF_TUBnn_01M" that run nn tenths along their x axis to their connection point 1, made
// from marked frames as a symbol library's author makes them.
#include <initializer_list>
#include <vector>

#include "Kelvora/Network/calculo/EntidadesCalculo.h"
#include "Kelvora/Network/tests/AyudaEsquema.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/MessageBox.h"

class CalculoTest : public EsquemaTest {
 protected:
  void SetUp() override {
    EsquemaTest::SetUp();
    ASSERT_TRUE(proyecto->CrearCapasCalculo());
    proyecto->m_nTipoLongTub = 1;
  }

  // The pieces of the lengths given in tenths of a metre (not 1 or 37: the schema test has those).
  static void Piezas(std::initializer_list<int> decimas) {
    std::vector<DWORD> dibujo;
    double x = 1000;
    for (int d : decimas) {
      const double largo = d / 10.0;
      const DWORD marco = sgRectangulo(x - 1, -1, x + largo + 1, 2);
      sgSetHipervinculo(marco, "#BLOCKDEF");
      char nombre[16];
      std::snprintf(nombre, sizeof nombre, "KVRF_TUB%02d_01M", d);
      const DWORD categoria = sgEtiqueta(x, 1.5, CargarCadena(kTipoConducto), 0.1, 0);
      sgSetHipervinculo(categoria, "#CATEGORY");
      dibujo.insert(dibujo.end(), {marco, categoria, sgLinea(x, 0, x + largo, 0), sgEtiqueta(x, 1, nombre, 0.1, 0),
                                   sgPuntero(x, 0, x, 0.5, "0", 0), sgPuntero(x + largo, 0, x + largo, 0.5, "1", 0)});
      x += largo + 4;
    }
    kv::MessageBoxScript creados;  // the engine reports how many symbols it made
    creados.Answer(IDOK);
    sgConvertirSeleccionEnBloque(0);
    for (DWORD id : dibujo) sgBorrar(id);
  }

  // The shipped symbol library: fittings the calculation places at joints, risers and drop lines.
  static void BibliotecaEnviada() { ASSERT_TRUE(sgImportaSBL(kv::ProgramFolder() + "Simbolos.sbl")); }

  // The pipe runs of the project in list order as "x0,y0-x1,y1" with their length.
  std::vector<CString> Tramos() const {
    std::vector<CString> tramos;
    for (const CElemento* e : proyecto->m_arrElementos) {
      if (!e->EsTuberia()) continue;
      double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      sgDamePunto(e->DameIdEntidad(), 0, &x0, &y0);
      sgDamePunto(e->DameIdEntidad(), 1, &x1, &y1);
      CString texto;
      texto.Format("%g,%g-%g,%g", x0, y0, x1, y1);
      tramos.push_back(texto);
    }
    return tramos;
  }
};

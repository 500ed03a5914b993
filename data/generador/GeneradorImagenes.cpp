// Draws the pictures of the element kinds (the program's bitmap 313) from the shipped symbol library,
// through the drawing engine:
//   GeneradorImagenes Simbolos.sbl imagenes.png
// One 64 x 64 picture per catalogue type code, in code order, on black (the colour the program
// masks out). A code whose part has no symbol of its own shows the symbol of its family; code 0 and
// the unused codes stay empty. Ends with 2 when a file cannot be read or written.
#include <cstdio>
#include <iterator>

#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Gdi/DC.h"

namespace {

constexpr int kLado = 64;
constexpr int kMargen = 4;
constexpr COLORREF kFondo = RGB(0, 0, 0);

constexpr const char* kTubo = "KVRF_TUB10_01M";
constexpr const char* kCorte = "KVRF_VALVULA_CORTE";
constexpr const char* kReguladora = "KVRF_VALVULA_REGULADORA_PRESION";
constexpr const char* kManguito = "KVRF_ACCES01";
constexpr const char* kTe = "KVRF_ACCES03";
constexpr const char* kCodo = "KVRF_ACCES04";
constexpr const char* kEnchufe = "KVRF_CONECTOR";
constexpr const char* kTapa = "KVRF_TAPON";

// The symbol of each catalogue type code; nullptr leaves the picture empty.
constexpr const char* kSimboloPorCodigo[] = {
    nullptr,                                   // 0: no picture
    kTubo,                                     // 1: rigid pipe
    kManguito, kManguito,                      // 2, 3: coupling
    "KVRF_ACCES02",                            // 4: sliding coupling
    kManguito, kManguito,                      // 5, 6: threaded connections
    kTe, kTe, kTe,                             // 7 to 9: tees
    kCodo, kCodo, kCodo,                       // 10 to 12: 90° elbows
    "KVRF_ACCES05",                            // 13: 45° elbow
    kManguito, kManguito, kManguito,           // 14 to 16: flanges, adapter
    "KVRF_MONT006", "KVRF_MONT007",            // 17: collar, 18: drop line
    "KVRF_MONT008", "KVRF_MONT008",            // 19, 20: distributor
    nullptr,                                   // 21
    "KVRF_MONT008",                            // 22: distributor eccentric
    "KVRF_MONT009", "KVRF_MONT009",            // 23, 24: 45° distributor with drain
    kManguito, kManguito,                      // 25, 26: flanges
    kTapa, kTapa, kTapa,                       // 27 to 29: end caps
    kManguito, kManguito, kManguito,           // 30 to 32: reducer, nut, locking ring
    kManguito, kManguito,                      // 33, 34: gaskets
    kTubo, kTubo, kTubo, kTubo,                // 35 to 38: clamps, bracket, its nut
    kTubo, kTubo, kTubo,                       // 39 to 41: threaded rod, beam clamp, screw
    kEnchufe, kEnchufe, kEnchufe, kEnchufe,    // 42 to 45: quick couplings, adapters
    kEnchufe, kEnchufe, kEnchufe, kEnchufe,    // 46 to 49: adapters, safety handle
    "KVRF_TFLEX_1M",                           // 50: hose
    nullptr,                                   // 51
    "KVRF_COMPRESOR",                          // 52
    "KVRF_DEPOSITO", "KVRF_FILTRO", "KVRF_PURGADOR", "KVRF_SECADOR",               // 53 to 56
    "KVRF_REFRIGERADOR", "KVRF_LUBRICADOR", "KVRF_MED_CAUDAL", "KVRF_MED_TEMPER",  // 57 to 60
    "KVRF_MED_PRESION",                                                            // 61
    kCorte, kCorte, kCorte, kCorte, kCorte, kCorte,                                // 62 to 67: valves
    kCorte, kCorte, kCorte, kCorte, kCorte, kCorte,                                // 68 to 73: valves
    "KVRF_MANGUERA",                           // 74: hose outlet
    nullptr, nullptr, nullptr, nullptr,        // 75 to 78: free
    kCorte, kReguladora,                       // 79, 80: shut-off and regulating valves
    kEnchufe,                                  // 81: consumer
    kReguladora, kReguladora, kReguladora, kReguladora,  // 82 to 85: regulating valves
    "KVRF_MONT008", "KVRF_MONT009",            // 86, 87: risers of kinds 9 and 10
    nullptr,                                   // 88
    kManguito,                                 // 89
    "KVRF_COMPRESOR",                          // 90
    "KVRF_ACCES06",                            // 91: S-bent tube
};
constexpr int kImagenes = int(std::size(kSimboloPorCodigo));
static_assert(kImagenes == 92, "one picture per catalogue type code, 0 to 91");

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Uso: %s Simbolos.sbl imagenes.png\n", argv[0]);
    return 2;
  }
  CadApp().InitInstance();
  sgDeleteContents();
  sgOnNewDocument();
  int resultado = 0;
  if (!sgImportaSBL(argv[1])) {
    std::fprintf(stderr, "No se puede leer %s\n", argv[1]);
    resultado = 2;
  } else {
    CImageDC imagen(kImagenes * kLado, kLado);
    imagen.FillSolidRect(0, 0, kImagenes * kLado, kLado, kFondo);
    for (int codigo = 0; codigo < kImagenes; ++codigo) {
      const char* simbolo = kSimboloPorCodigo[codigo];
      if (!simbolo) continue;
      if (!sgGetIdSimbolo(simbolo)) {
        std::fprintf(stderr, "%s no tiene el símbolo %s\n", argv[1], simbolo);
        resultado = 2;
        break;
      }
      RECT celda{codigo * kLado, 0, (codigo + 1) * kLado, kLado};
      sgDibujarSimbolo(imagen.GetSafeHdc(), simbolo, &celda, kMargen, kFondo, 0);
    }
    if (!resultado && !imagen.SaveAsPng(argv[2])) {
      std::fprintf(stderr, "No se puede escribir %s\n", argv[2]);
      resultado = 2;
    }
  }
  CadApp().ExitInstance();
  return resultado;
}

// Writes the shipped 3D symbol library from its text source (data/src/Simbolos3D.txt), each block
// a set of parametric solids over the block's own parameter table:
//   GeneradorSimbolos3D fuente.txt biblioteca.sb3
// Ends with 1 and a message naming the line when the source is wrong, 2 when a file cannot be
// read or written.
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "OstrelaBIM/Entities/ParamCircle.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Entities/ParamSphere.h"
#include "OstrelaBIM/Geometry/Calculadora.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "Platform/Core/Encoding.h"

namespace {

// Thrown by the parsing helpers and caught in main, which prints it as file:line: message. A linea
// of 0 means the source ended too soon, so no line can be named.
struct Error {
  int linea;
  std::string texto;
};

// What the calculator reported while the current block was evaluated.
std::string g_errorCalculo;

// Each report overwrites the one before, so when several expressions fail Cerrar shows the last
// message.
void AnotarErrorCalculo(const CString& mensaje, const CString&) { g_errorCalculo = mensaje.ToUtf8(); }

CString Texto(const std::string& utf8) { return CString(kv::Utf8ToCp1252(utf8).c_str()); }

// Skips the blanks first; when nothing is left on the line the result is an empty string, so a
// description may be omitted.
std::string Resto(std::istringstream& campos) {
  std::string resto;
  std::getline(campos >> std::ws, resto);
  return resto;
}

// Fields are split at blanks, so an expression must be written without any: "L/2" is one field, "L
// / 2" counts as three and fails the exact count.
std::vector<CString> Expresiones(std::istringstream& campos, std::size_t cuantas, int linea) {
  std::vector<CString> textos;
  for (std::string campo; campos >> campo;) textos.push_back(campo.c_str());
  if (textos.size() != cuantas) throw Error{linea, "se esperan " + std::to_string(cuantas) + " expresiones"};
  return textos;
}

// Owns its solids until Cerrar hands them to the block, so an error thrown halfway through a block
// frees them in the destructor.
struct BloqueFuente {
  CString nombre, descripcion;
  CParamTable parametros;
  CObArray entidades;
  short color = kColorByBlock;

  ~BloqueFuente() {
    for (INT_PTR i = 0; i < entidades.GetSize(); ++i) delete entidades[i];
  }
  // Takes ownership of the solid and gives it the colour in force now; a later "color" line
  // changes only the solids after it.
  void Anadir(CEntity* entidad) {
    entidad->SetColor(color);
    entidades.Add(entidad);
  }
};

// A box from its corner by its sides: a prism on a rectangle of parametric points.
CEntity* Caja(const std::vector<CString>& e) {
  // The unit square only gives the constructor a valid outline; the expressions set below define
  // the box.
  const double rectangulo[8] = {0, 0, 1, 0, 1, 1, 0, 1};
  auto* caja = new CParamPrism(CPrism(rectangulo, 4, 0, 1), 0);
  // The parentheses keep each operand whole: corner "L/2" with side "-3" becomes "(L/2)+(-3)".
  const CString x1 = "(" + e[0] + ")+(" + e[3] + ")", y1 = "(" + e[1] + ")+(" + e[4] + ")";
  // Corner 10,20 with sides 4,6 gives 10,20, 14,20, 14,26 and 10,26, counter-clockwise when both
  // sides are positive.
  const CString esquinas[4][2] = {{e[0], e[1]}, {x1, e[1]}, {x1, y1}, {e[0], y1}};
  CParamPointTable& puntos = caja->GetPointTable();
  // Emptied first so that the outline has exactly the four parametric corners.
  puntos.RemoveAll();
  for (const auto& esquina : esquinas) puntos.Add(std::make_unique<CItemParamPoint>(esquina[0], esquina[1], ""));
  caja->originZ = e[2];
  caja->height = e[5];
  return caja;
}

// The eight expressions are, in order, the origin, the axis direction, the radius and the height.
CEntity* Cilindro(const std::vector<CString>& e) {
  auto* cilindro = new CParamCircle(CVector(0, 0, 0), CVector(0, 0, 1), 0, 1, 1);
  cilindro->originX = e[0];
  cilindro->originY = e[1];
  cilindro->originZ = e[2];
  cilindro->directionX = e[3];
  cilindro->directionY = e[4];
  cilindro->directionZ = e[5];
  cilindro->radius = e[6];
  cilindro->height = e[7];
  return cilindro;
}

CEntity* Esfera(const std::vector<CString>& e) {
  auto* esfera = new CParamSphere(CVector(0, 0, 0), CVector(1, 0, 0), 0);
  esfera->originX = e[0];
  esfera->originY = e[1];
  esfera->originZ = e[2];
  esfera->radius = e[3];
  return esfera;
}

// The block with its table, its solids bound to it and evaluated at its values.
void Cerrar(BloqueFuente& fuente, CBlockTable& biblioteca, int linea) {
  if (fuente.entidades.IsEmpty()) throw Error{linea, "un bloque sin sólidos"};
  if (!fuente.parametros.Recalculate()) throw Error{linea, "un parámetro no se puede calcular"};
  CParamTableSet tablas;
  // The key ties each solid to this copy of the table, which goes into the block with them, while
  // the evaluation below reads the source's own table.
  const int clave = tablas.AddTableCopy(fuente.parametros);
  // Cleared so that only the solids of this block can fail the check after the loop.
  g_errorCalculo.clear();
  for (INT_PTR i = 0; i < fuente.entidades.GetSize(); ++i) {
    auto* entidad = static_cast<CEntity*>(fuente.entidades[i]);
    entidad->SetParamTableKey(clave);
    entidad->ApplyParamTable(&fuente.parametros);
  }
  // Must come before the block is created: until then the solids still belong to fuente, which
  // deletes them when the error unwinds.
  if (!g_errorCalculo.empty()) throw Error{linea, g_errorCalculo};
  biblioteca.AddBlock(new CBlock(fuente.nombre, fuente.descripcion, 0, fuente.entidades, &tablas));
  fuente.entidades.RemoveAll();  // the block owns them now
}

void Generar(std::istream& texto, CBlockTable& biblioteca) {
  std::unique_ptr<BloqueFuente> actual;
  std::string linea;
  for (int numero = 1; std::getline(texto, linea); ++numero) {
    // A '#' cuts the line wherever it stands, even inside a description.
    if (const auto comentario = linea.find('#'); comentario != std::string::npos) linea.erase(comentario);
    std::istringstream campos(linea);
    std::string orden;
    if (!(campos >> orden)) continue;
    if (orden == "bloque") {
      if (actual) throw Error{numero, "falta «fin»"};
      std::string nombre;
      if (!(campos >> nombre)) throw Error{numero, "falta el nombre"};
      actual = std::make_unique<BloqueFuente>();
      actual->nombre = Texto(nombre);
      actual->descripcion = Texto(Resto(campos));
      // Comparing with the closed blocks is enough, as a second block cannot open before "fin".
      if (biblioteca.FindBlockByName(actual->nombre)) throw Error{numero, "nombre repetido"};
      actual->parametros.SetName(actual->nombre);
      continue;
    }
    if (!actual) throw Error{numero, "orden fuera de un bloque"};
    if (orden == "fin") {
      Cerrar(*actual, biblioteca, numero);
      actual.reset();
    } else if (orden == "parametro") {
      std::string nombre, valor;
      if (!(campos >> nombre >> valor)) throw Error{numero, "parámetro sin nombre o valor"};
      // "parametro L 100 Largo total" gives the name L, the value 100 and the description "Largo
      // total".
      actual->parametros.Add(std::make_unique<CItemParam>(Texto(Resto(campos)), Texto(nombre), valor.c_str()));
    } else if (orden == "color") {
      int color = -1;
      if (!(campos >> color) || color < 0 || color > 256) throw Error{numero, "color"};
      actual->color = short(color);
    } else if (orden == "caja") {
      actual->Anadir(Caja(Expresiones(campos, 6, numero)));
    } else if (orden == "cilindro") {
      actual->Anadir(Cilindro(Expresiones(campos, 8, numero)));
    } else if (orden == "esfera") {
      actual->Anadir(Esfera(Expresiones(campos, 4, numero)));
    } else {
      throw Error{numero, "orden desconocida «" + orden + "»"};
    }
  }
  if (actual) throw Error{0, "falta «fin»"};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Uso: %s fuente.txt biblioteca.sb3\n", argv[0]);
    return 2;
  }
  std::ifstream fuente(argv[1]);
  if (!fuente) {
    std::fprintf(stderr, "No se puede abrir %s\n", argv[1]);
    return 2;
  }
  // Set before Generar, because Cerrar learns of a failed solid expression only through this
  // callback.
  CCalculadora::SetErrorReporter(AnotarErrorCalculo);
  CBlockTable biblioteca;
  biblioteca.Reset();
  try {
    Generar(fuente, biblioteca);
  } catch (const Error& e) {
    std::fprintf(stderr, "%s:%d: %s\n", argv[1], e.linea, e.texto.c_str());
    return 1;
  }
  // Reached only when the whole source was accepted, so a faulty source leaves an existing library
  // file untouched.
  if (biblioteca.ExportBlocks(argv[2]) != 1) {
    std::fprintf(stderr, "No se puede escribir %s\n", argv[2]);
    return 2;
  }
  return 0;
}

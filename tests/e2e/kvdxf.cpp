// The journeys' way to the drawing-exchange files of a project, which the program has no button for:
//   kvdxf exporta PROYECTO SALIDA.dxf   the drawing saved inside the project, loaded by the 2D
//                                       engine (sgImportaFicheroOstrela) and written out by its DXF
//                                       export (sgExportaDXF)
//   kvdxf lee ARCHIVO.dxf               what the converter's own reader reads of a file, a line
//                                       each, as dxf_entidades.py prints what ezdxf reads
// Exits 0 once done, 1 when the engine or the reader failed, 2 on bad use.
#include <cstdio>
#include <string>

#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Drawing/DxfReader.h"

namespace {

// The engine's global flag: the exchange without its progress dialog.
constexpr DWORD kSinProgreso = 0x2000000;
// The first version the export dialog lists.
constexpr int kDxf2018 = 10;

bool Interna(const std::string& nombre) { return nombre.empty() || nombre[0] == '*' || nombre[0] == '$'; }

// One entity as both listings give it: kind, layer, colour, vertex count and closure, first vertex,
// and the text or the block placed.
void Escribe(const std::string& donde, const kv::drawing::Entity& e) {
  using kv::drawing::Shape;
  const kv::drawing::Point p = e.shape == Shape::Insert ? e.insert.at
                               : e.points.empty()       ? kv::drawing::Point{}
                                                        : e.points.front();
  const std::string texto = e.shape == Shape::Insert ? e.insert.block : e.shape == Shape::Text ? e.text : "";
  std::printf("ENTIDAD %s %s %s %d %zu %d %.4f %.4f %.4f %s\n", donde.c_str(), e.kind.c_str(), e.layer.c_str(),
              e.colour, e.shape == Shape::Insert ? std::size_t(1) : e.points.size(), e.closed ? 1 : 0, p.x, p.y, p.z,
              texto.c_str());
}

int Lee(const char* ruta) {
  kv::drawing::Drawing dibujo;
  const kv::drawing::ReadResult leido = kv::drawing::ReadDxfFile(ruta, dibujo);
  if (!leido.ok) {
    std::fprintf(stderr, "%s\n", leido.message.c_str());
    return 1;
  }
  for (const kv::drawing::Layer& capa : dibujo.layers)
    std::printf("CAPA %s %d %s\n", capa.name.c_str(), capa.colour, capa.lineType.c_str());
  for (const auto& [nombre, bloque] : dibujo.blocks) {
    if (Interna(nombre)) continue;
    std::printf("BLOQUE %s %zu\n", nombre.c_str(), bloque.entities.size());
    for (const kv::drawing::Entity& e : bloque.entities) Escribe(nombre, e);
  }
  for (const kv::drawing::Entity& e : dibujo.entities) Escribe("*Model_Space", e);
  return 0;
}

int Exporta(const char* proyecto, const char* salida) {
  sgModificaGFlag(kSinProgreso, 1);
  if (!sgImportaFicheroOstrela(proyecto, 1)) {
    std::fprintf(stderr, "no drawing found in %s\n", proyecto);
    return 1;
  }
  return sgExportaDXF(salida, kDxf2018) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string orden = argc > 1 ? argv[1] : "";
  if (orden == "lee" && argc == 3) return Lee(argv[2]);
  if (orden == "exporta" && argc == 4) return Exporta(argv[2], argv[3]);
  std::fprintf(stderr, "use: kvdxf exporta PROYECTO SALIDA.dxf | kvdxf lee ARCHIVO.dxf\n");
  return 2;
}

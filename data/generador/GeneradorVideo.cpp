// Writes the start-up video "Media/Avi/Video01.avi": a pipe drawn from a compressor along a run
// with two bends, the cursor at its tip, then the finished run held for a moment. RLE8 frames, so
// the animation control plays it, each coding only what changed: the file stays small.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "Platform/Video/AviClip.h"

namespace {

// Draws each frame from nothing: background, then the pipe up to a length that grows with the
// frame number, then the cursor, so later shapes cover earlier ones. DibujarTubo turns that length
// into a tip point, which main hands to DibujarCursor. Pixels are palette indices, stored row by
// row from y = 0. main keeps the indices of the frame just coded because the encoder compares the
// next one with them, so frames must be coded in display order.
constexpr int kAncho = 320;
constexpr int kAlto = 200;
// The loop in main runs from 0 to 24 + 8, both included: 33 frames, 24 with the cursor and 9 of
// the finished run, 3.3 seconds at 100000 microseconds each.
constexpr int kFotogramasTrazado = 24;
constexpr int kFotogramasFinal = 8;
constexpr int kGrosorTubo = 5;
constexpr int kPasoRejilla = 20;

enum Color : unsigned char { kFondo, kRejilla, kTubo, kCursor, kCompresor, kContorno };
// Positional: entry n colours enumerator n, so kCursor, which is 3, shows as 0xD02828.
const std::vector<std::uint32_t> kPaleta = {0xFFFFFF, 0xE4E8EE, 0x1F4E9A, 0xD02828, 0xA8AEB6, 0x202020};

struct Punto {
  int x, y;
};
// The run, from the compressor's outlet.
const Punto kTrazado[] = {{60, 140}, {160, 140}, {160, 60}, {292, 60}};

class Fotograma {
 public:
  Fotograma() : m_indices(kAncho * kAlto, kFondo) {}

  void Rectangulo(int x0, int y0, int x1, int y1, Color color) {
    for (int y = std::max(0, std::min(y0, y1)); y <= std::min(kAlto - 1, std::max(y0, y1)); ++y)
      for (int x = std::max(0, std::min(x0, x1)); x <= std::min(kAncho - 1, std::max(x0, x1)); ++x)
        m_indices[std::size_t(y * kAncho + x)] = color;
  }
  void Marco(int x0, int y0, int x1, int y1, Color relleno) {
    Rectangulo(x0, y0, x1, y1, kContorno);
    Rectangulo(x0 + 1, y0 + 1, x1 - 1, y1 - 1, relleno);
  }
  const std::vector<unsigned char>& Indices() const { return m_indices; }

 private:
  std::vector<unsigned char> m_indices;
};

void DibujarFondo(Fotograma& f) {
  for (int x = 0; x < kAncho; x += kPasoRejilla) f.Rectangulo(x, 0, x, kAlto - 1, kRejilla);
  for (int y = 0; y < kAlto; y += kPasoRejilla) f.Rectangulo(0, y, kAncho - 1, y, kRejilla);
  f.Marco(20, 115, 60, 170, kCompresor);
  f.Marco(28, 105, 52, 115, kCompresor);
}

// The run up to `longitud` pixels along it; answers where its tip is.
Punto DibujarTubo(Fotograma& f, int longitud) {
  const int medio = kGrosorTubo / 2;
  Punto punta = kTrazado[0];
  for (std::size_t i = 1; i < std::size(kTrazado) && longitud > 0; ++i) {
    const Punto a = kTrazado[i - 1], b = kTrazado[i];
    // Right for horizontal or vertical segments, where one difference is zero. Two equal points in
    // a row would make tramo 0 and break the division below.
    const int tramo = std::abs(b.x - a.x) + std::abs(b.y - a.y);
    const int hecho = std::min(tramo, longitud);
    // Multiplying first keeps the integer division from giving 0 in mid-segment. With longitud 130
    // the first segment takes 100 and the second 30 of its 80: y = 140 + (-80) * 30 / 80 = 110, so
    // the tip is (160, 110).
    punta = {a.x + (b.x - a.x) * hecho / tramo, a.y + (b.y - a.y) * hecho / tramo};
    f.Rectangulo(a.x - medio, a.y - medio, punta.x + medio, punta.y + medio, kTubo);
    if (hecho == tramo && i + 1 < std::size(kTrazado)) f.Marco(b.x - 4, b.y - 4, b.x + 4, b.y + 4, kTubo);  // the bend's fitting
    longitud -= hecho;
  }
  return punta;
}

void DibujarCursor(Fotograma& f, Punto p) {
  f.Rectangulo(p.x - 14, p.y, p.x + 14, p.y, kCursor);
  f.Rectangulo(p.x, p.y - 14, p.x, p.y + 14, kCursor);
  f.Rectangulo(p.x - 3, p.y - 3, p.x + 3, p.y - 3, kCursor);
  f.Rectangulo(p.x - 3, p.y + 3, p.x + 3, p.y + 3, kCursor);
  f.Rectangulo(p.x - 3, p.y - 3, p.x - 3, p.y + 3, kCursor);
  f.Rectangulo(p.x + 3, p.y - 3, p.x + 3, p.y + 3, kCursor);
}

int LongitudTotal() {
  int total = 0;
  for (std::size_t i = 1; i < std::size(kTrazado); ++i)
    total += std::abs(kTrazado[i].x - kTrazado[i - 1].x) + std::abs(kTrazado[i].y - kTrazado[i - 1].y);
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: GeneradorVideo <Video01.avi>\n");
    return 2;
  }
  kv::AviStream video;
  video.width = kAncho;
  video.height = kAlto;
  video.compression = kv::kAviRle8;
  video.microsecondsPerFrame = 100000;
  video.palette = kPaleta;
  std::vector<unsigned char> anterior;
  for (int i = 0; i <= kFotogramasTrazado + kFotogramasFinal; ++i) {
    Fotograma f;
    DibujarFondo(f);
    // The run is 100 + 80 + 132 = 312 pixels, so the tip moves 13 per frame; min holds it at 312
    // from frame 24 on.
    const Punto punta = DibujarTubo(f, LongitudTotal() * std::min(i, kFotogramasTrazado) / kFotogramasTrazado);
    if (i < kFotogramasTrazado) DibujarCursor(f, punta);
    video.frames.push_back(kv::EncodeRle8(f.Indices(), kAncho, kAlto, anterior));
    anterior = f.Indices();
  }
  const std::vector<unsigned char> bytes = kv::WriteAvi(video);
  std::ofstream salida(argv[1], std::ios::binary);
  salida.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return salida ? 0 : 1;
}

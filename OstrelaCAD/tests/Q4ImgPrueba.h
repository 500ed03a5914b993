#pragma once
// Pictures written for the image and link tests into a folder of their own, the view fixture they
// run in, and the message boxes they raise recorded instead of shown.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/tests/VistaFixture.h"
#include "Platform/Core/Path.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"

namespace cadtest {

// A folder emptied for each test.
inline std::filesystem::path CarpetaPrueba(const char* nombre) {
  const auto carpeta = std::filesystem::path(::testing::TempDir()) / nombre;
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta);
  return carpeta;
}

inline CString RutaDe(const std::filesystem::path& ruta) { return kv::FromNativePath(ruta.string()); }

// A picture of w x h pixels whose colour (and alpha at 32 bits) comes from the pixel's place.
inline std::unique_ptr<BTCImageObject> Imagen(int w, int h, int bits, const std::function<COLORREF(int, int)>& color,
                             const std::function<BYTE(int, int)>& alfa = nullptr) {
  auto datos = std::make_unique<BTCImageData>();
  datos->Create(w, h, bits);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) datos->SetPixel(x, y, color(x, y), alfa ? alfa(x, y) : 255);
  auto imagen = std::make_unique<BTCImageObject>();
  imagen->Attach(std::move(datos));
  return imagen;
}

inline CString GuardaImagen(const BTCImageObject& imagen, const std::filesystem::path& ruta) {
  const CString destino = RutaDe(ruta);
  const CString extension = kv::FromNativePath(ruta.extension().string().substr(1));
  EXPECT_TRUE(imagen.Save(destino, BTCImageObject::GetCodecIdFromExtension(extension)));
  return destino;
}

// A view of 10 pixels per drawing unit inside the library's module (as an export runs), with a
// folder of the test's own and layer "0" current.
class CarpetaVistaTest : public VistaTest {
 protected:
  explicit CarpetaVistaTest(const char* nombre) : m_nombre(nombre) {}
  void SetUp() override {
    VistaTest::SetUp();
    modulo = std::make_unique<kv::ModuleScope>(cad::CadModule());
    carpeta = CarpetaPrueba(m_nombre);
    VistaInicial({0, 60, 80, 0});
    capa = motor->NuevaCapa("0", kCFlagActual);
  }
  void TearDown() override {
    modulo.reset();
    VistaTest::TearDown();
  }
  const char* m_nombre;
  std::unique_ptr<kv::ModuleScope> modulo;
  std::filesystem::path carpeta;
  CCapa* capa = nullptr;
};

// Records the texts of the message boxes shown while it lives and answers them with OK.
class MensajesRegistrados {
 public:
  MensajesRegistrados()
      : m_anterior(kv::SetMessageBoxHook([this](const kv::MessageBoxRequest& r) {
          textos.push_back(r.text);
          return IDOK;
        })) {}
  ~MensajesRegistrados() { kv::SetMessageBoxHook(m_anterior); }
  MensajesRegistrados(const MensajesRegistrados&) = delete;
  MensajesRegistrados& operator=(const MensajesRegistrados&) = delete;
  std::vector<CString> textos;

 private:
  kv::MessageBoxAnswerer m_anterior;
};

}  // namespace cadtest

/*
 * Gives the tests a path from bytes to a loaded database and back to comparable text. CargaTexto
 * writes a temporary file with Escribe and passes it to Carga, which reads it through the same
 * steps as a real file; Huella then turns the records into one string. The two recorder classes
 * catch what the library would show or log.
 */
#pragma once
// Helpers shared by the tests: temporary files, reading a .bc3 into a database, recording the
// messages and questions the library addresses to the user.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "OstrelaFIE/Fiebdc/Fiebdc.h"

namespace fie::test {

// The process id in the name keeps test processes running side by side out of each other's files.
inline std::string Carpeta() {
  std::string folder = ::testing::TempDir() + "ostrelafie_" + std::to_string(::getpid()) + "/";
  std::filesystem::create_directories(folder);
  return folder;
}

inline std::string Escribe(const std::string& name, const std::string& bytes) {
  std::string path = Carpeta() + name;
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned; binary mode keeps "\r\n" as given.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

inline std::string Lee(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream out;
  out << in.rdbuf();
  return out.str();
}

// The ~V record every file begins with, for files written by the tests.
inline const std::string kCabeceraAnsi = "~V|A|FIEBDC-3/2020|P||ANSI|\r\n";

inline std::string Datos(const std::string& name) { return std::string(KV_TEST_DATA_DIR) + "/" + name; }

// Reads every record of the file into database, keeping them all.
inline void Carga(CFiebdc& database, const std::string& path) {
  database.ficheros.push_back(CString(path.c_str()));
  // A failed ASSERT leaves only this function, so the calling test goes on with an unread
  // database.
  ASSERT_EQ(database.AbreSiguienteFichero(false), 1);
  while (!database.fichero.IsEmpty()) database.PasoLectura(false, false);
}

// Calls with the default name overwrite the same file, which works because each one is read at
// once.
inline void CargaTexto(CFiebdc& database, const std::string& bytes, const std::string& name = "prueba.bc3") {
  Carga(database, Escribe(name, bytes));
}

// Every record's text, letter by letter, for comparing two databases.
inline std::string Huella(CFiebdc& db) {
  int n = db.NumeroFormato();
  std::string all = db.version.Texto().str() + db.coeficiente.Texto(n).str() + db.ambito.Texto().str();
  auto add = [&all](const auto& collection, auto text) {
    // The key goes in beside the text, so a record filed under the wrong key also shows as a
    // difference.
    for (const auto& [key, record] : collection.Registros()) all += std::string(key.str()) + "=" + text(*record).str();
  };
  add(db.conceptos, [](const CConcepto& r) { return r.Texto(); });
  add(db.textos, [](const CTexto& r) { return r.Texto(); });
  add(db.descomposiciones, [n](const CDescomposicion& r) { return r.Texto(n); });
  add(db.mediciones, [n](const CMedicion& r) { return r.Texto(n); });
  add(db.parametricos, [](const CParametrico& r) { return r.Texto(); });
  add(db.graficas, [](const CGrafica& r) { return r.Texto(); });
  add(db.claves, [](const CClave& r) { return r.Texto(); });
  add(db.pliegos, [](const CPliego& r) { return r.Texto(); });
  add(db.pliegos2, [](const CPliego2& r) { return r.Texto(); });
  add(db.parrafos, [](const CParrafo& r) { return r.Texto(); });
  return all;
}

// Receives the library's messages for as long as it lives. The destructor sets the receiver to
// null, not back to an earlier one, so use one instance at a time.
class AvisosGrabados : public IAvisos {
 public:
  AvisosGrabados() { AsignaAvisos(this); }
  ~AvisosGrabados() override { AsignaAvisos(nullptr); }
  void Muestra(const CString& text) override { mensajes.push_back(text); }
  // Set respuesta before the call under test; as it stands, questions are answered no.
  bool PreguntaSiNo(const CString& text) override {
    preguntas.push_back(text);
    return respuesta;
  }
  std::unique_ptr<IProgreso> CreaProgreso(const char*, const CString&) override { return nullptr; }

  std::vector<CString> mensajes;
  std::vector<CString> preguntas;
  bool respuesta = false;
};

// Appends to a string owned by the test, which must outlive this object.
class LogGrabado : public ILog {
 public:
  explicit LogGrabado(std::string& into) : m_into(into) {}
  void Escribe(const CString& text) override { m_into += text.str(); }

 private:
  std::string& m_into;
};

}  // namespace fie::test

// The database image: written by the archive, read back by an independent decoder that knows
// only the byte layout, and reloaded; damaged images fail cleanly.
#include <cstring>

#include "OstrelaFIE/tests/Ayuda.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Core/tests/ArchiveBytes.h"

using namespace fie;
using namespace fie::test;

namespace {

// Takes a non-const database because the same Serialize both stores and loads.
std::vector<BYTE> Guarda(CFiebdc& db) {
  return kv::test::StoreBytes([&](CArchive& ar) { db.Serialize(ar); });
}

void Recupera(CFiebdc& db, const std::vector<BYTE>& bytes) {
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { db.Serialize(ar); });
}

// Reads the image by the layout table alone.
class Decodificador {
 public:
  // Keeps a reference, not a copy, so the byte vector must outlive the decoder; a temporary must
  // not be passed.
  explicit Decodificador(const std::vector<BYTE>& bytes) : m_bytes(bytes) {}

  // The length takes one byte, with 0xFF as the escape to a word and 0xFFFF as the escape to a
  // double word. A text of 300 bytes therefore starts FF 2C 01.
  std::string Texto() {
    std::size_t length = Byte();
    if (length == 0xFF) {
      length = Word();
      if (length == 0xFFFF) length = Dword();
    }
    std::string text(reinterpret_cast<const char*>(Toma(length)), length);
    return text;
  }
  // Counts start directly with a word, unlike text lengths, and escape to a double word at 0xFFFF.
  std::size_t Cuenta() {
    std::size_t count = Word();
    return count == 0xFFFF ? Dword() : count;
  }
  std::vector<std::string> Lista() {
    std::vector<std::string> list(Cuenta());
    for (auto& entry : list) entry = Texto();
    return list;
  }
  // The class name of the next object (read from its tag).
  std::string Clase() {
    unsigned tag = Word();
    // Tag 0xFFFF introduces a class not seen before: schema, name length and name follow. Later
    // objects of that class refer back to it by index.
    if (tag == 0xFFFF) {
      unsigned schema = Word();
      EXPECT_EQ(schema, 1u);
      std::size_t length = Word();
      std::string name(reinterpret_cast<const char*>(Toma(length)), length);
      m_classes.push_back(name);
      m_index.push_back(name);  // the class takes an index
      m_index.push_back(name);  // and so does the object
      return name;
    }
    // The high bit marks a reference to a known class; without it the tag would point at an object
    // already read. Indexes count from 1: after the first object the class has 1 and the object 2,
    // so the next object of that class has tag 0x8001, read from m_index[0], and takes index 3.
    EXPECT_TRUE(tag & 0x8000);
    std::string name = m_index.at((tag & 0x7FFF) - 1);
    m_index.push_back(name);
    return name;
  }
  unsigned Word() { return unsigned(Toma(2)[0]) | unsigned(m_bytes[m_at - 1]) << 8; }
  unsigned Byte() { return Toma(1)[0]; }
  std::size_t Dword() {
    const BYTE* p = Toma(4);
    return std::size_t(p[0]) | std::size_t(p[1]) << 8 | std::size_t(p[2]) << 16 | std::size_t(p[3]) << 24;
  }
  bool Fin() const { return m_at == m_bytes.size(); }
  std::vector<std::string> m_classes;

 private:
  // All reads pass through here, so an image shorter than the layout throws instead of reading
  // beyond the vector.
  const BYTE* Toma(std::size_t count) {
    if (m_at + count > m_bytes.size()) throw std::runtime_error("past the end");
    const BYTE* p = m_bytes.data() + m_at;
    m_at += count;
    return p;
  }
  const std::vector<BYTE>& m_bytes;
  std::size_t m_at = 0;
  std::vector<std::string> m_index;
};

}  // namespace

// Walks the whole image in order. Reads without an expectation are still needed, since each moves
// the position on to the next field.
TEST(Imagen, DecodesByTheLayoutTable) {
  CFiebdc db;
  Carga(db, Datos("obra2020_ansi.bc3"));
  std::vector<BYTE> bytes = Guarda(db);
  Decodificador d(bytes);
  EXPECT_EQ(d.Texto(), "OBRA");
  // ~V: letra, propiedad, formato, fecha, programa, cabecera, labels, juego
  EXPECT_EQ(d.Texto(), "V");
  EXPECT_EQ(d.Texto(), "CONSTRUCTORA ÑANDÚ S.L.");
  EXPECT_EQ(d.Texto(), "FIEBDC-3/2020");
  EXPECT_EQ(d.Texto(), "15032024");
  d.Texto();
  EXPECT_EQ(d.Texto(), "Obra de reforma");
  EXPECT_EQ(d.Lista(), (std::vector<std::string>{"Edificio A", "Fase 2"}));
  EXPECT_EQ(d.Texto(), "ANSI");
  EXPECT_EQ(d.Texto(), "K");  // ~K: letra, PG
  EXPECT_EQ(d.Texto(), "2");
  EXPECT_EQ(d.Texto(), "W");  // ~W: letra and two lists
  EXPECT_EQ(d.Lista(), (std::vector<std::string>{"CAT", "MAD"}));
  d.Lista();
  ASSERT_EQ(d.Cuenta(), 10u);  // conceptos
  for (int i = 0; i < 10; ++i) {
    // Each entry is stored as its map key followed by the object, and the object repeats the key
    // as its own code.
    std::string key = d.Texto();
    EXPECT_EQ(d.Clase(), "CConcepto");
    EXPECT_EQ(d.Texto(), key);  // codigo
    d.Texto();
    d.Texto();
    d.Texto();
    d.Lista();
    d.Lista();
    unsigned category = d.Word();
    // Category 2 is expected for the root, 1 for the two chapters and 0 for the rest.
    EXPECT_EQ(category, key == "OBRA" ? 2u : (key == "01" || key == "02") ? 1u : 0u) << key;
    d.Texto();
  }
  ASSERT_EQ(d.Cuenta(), 2u);  // textos
  for (int i = 0; i < 2; ++i) {
    d.Texto();
    EXPECT_EQ(d.Clase(), "CTexto");
    d.Texto();
    d.Texto();
  }
  ASSERT_EQ(d.Cuenta(), 6u);  // descomposiciones
  for (int i = 0; i < 6; ++i) {
    d.Texto();
    EXPECT_EQ(d.Clase(), "CDescomposicion");
    d.Texto();
    // The three lists describe the same children, so their lengths must agree.
    std::size_t children = d.Lista().size();
    EXPECT_EQ(d.Lista().size(), children);
    EXPECT_EQ(d.Lista().size(), children);
  }
  ASSERT_EQ(d.Cuenta(), 2u);  // mediciones
  for (int i = 0; i < 2; ++i) {
    d.Texto();
    EXPECT_EQ(d.Clase(), "CMedicion");
    for (int t = 0; t < 4; ++t) d.Texto();
    for (int l = 0; l < 6; ++l) d.Lista();
  }
  ASSERT_EQ(d.Cuenta(), 1u);  // parametricos
  d.Texto();
  EXPECT_EQ(d.Clase(), "CParametrico");
  d.Texto();
  d.Texto();
  EXPECT_EQ(d.Texto(), "ladrillo.dll");
  // These two classes share one layout, a code and a list, so one loop checks both.
  for (const char* name : {"CGrafica", "CClave"}) {
    ASSERT_EQ(d.Cuenta(), 1u);
    d.Texto();
    EXPECT_EQ(d.Clase(), name);
    d.Texto();
    EXPECT_EQ(d.Lista().size(), 2u);
  }
  ASSERT_EQ(d.Cuenta(), 1u);
  d.Texto();
  EXPECT_EQ(d.Clase(), "CPliego");
  d.Texto();
  d.Lista();
  d.Lista();
  ASSERT_EQ(d.Cuenta(), 1u);
  d.Texto();
  EXPECT_EQ(d.Clase(), "CPliego2");
  d.Texto();
  d.Lista();
  d.Lista();
  d.Lista();
  ASSERT_EQ(d.Cuenta(), 1u);
  d.Texto();
  EXPECT_EQ(d.Clase(), "CParrafo");
  d.Texto();
  d.Texto();
  d.Texto();
  // With all the bytes used up, a field added to the image without a matching read above fails
  // here.
  EXPECT_TRUE(d.Fin());
}

// Compares a reloaded database with its source, including the fields that the image leaves out and
// that must come back with their initial values.
TEST(Imagen, ReloadsToEqualRecords) {
  CFiebdc db;
  Carga(db, Datos("obra2020_ansi.bc3"));
  CFiebdc back;
  Recupera(back, Guarda(db));
  EXPECT_EQ(back.codigoRaiz, "OBRA");
  EXPECT_EQ(back.version.propiedad, db.version.propiedad);
  EXPECT_EQ(back.version.urlBase, "");  // not part of the image
  EXPECT_EQ(back.coeficiente.letra, "K");
  // The image's ~K part has only the letter and PG, so the decimals lists stay empty.
  EXPECT_TRUE(back.coeficiente.DN.empty());
  EXPECT_EQ(back.ambito.abreviaturas, db.ambito.abreviaturas);
  for (const auto& [code, concepto] : db.conceptos.Registros()) {
    const CConcepto* other = back.conceptos.Busca(code);
    ASSERT_NE(other, nullptr) << code;
    EXPECT_EQ(other->Texto(), concepto->Texto());
  }
  // The category of a text is not in the image either, hence 0 although 01 is a chapter.
  EXPECT_EQ(back.textos.Busca("01")->categoria, 0);
  EXPECT_EQ(back.textos.Busca("01")->Texto(), "~T|01|Capítulo de demoliciones ~ trabajos previos.|\r\n");
  EXPECT_EQ(back.descomposiciones.Busca("E01")->hijos, db.descomposiciones.Busca("E01")->hijos);
  CMedicion* m = back.mediciones.Busca("01\\E01\\1\\1\\");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->longitudes, db.mediciones.Busca("01\\E01\\1\\1\\")->longitudes);
  EXPECT_EQ(m->idsBIM, (Lista{"", ""}));
  EXPECT_EQ(back.parrafos.Busca("P01")->textoRTF, "{\\rtf1 El ladrillo}");
  EXPECT_EQ(back.CuantosRegistros(), db.CuantosRegistros());
}

// Every truncation and a sweep of single-byte damage end in an archive or file error, or load.
TEST(Imagen, DamagedImagesFailCleanly) {
  CFiebdc db;
  Carga(db, Datos("obra2020_ansi.bc3"));
  std::vector<BYTE> bytes = Guarda(db);
  // Tries the lengths 0, 7, 14 and so on, all shorter than the image, so each load must run out of
  // data and throw.
  for (std::size_t length = 0; length < bytes.size(); length += 7) {
    std::vector<BYTE> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(length));
    CFiebdc target;
    EXPECT_ANY_THROW(Recupera(target, cut)) << length;
  }
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    // 0xFF triggers the length and tag escapes, 0x7F and 0x80 lie on either side of the high bit,
    // and 0x00 empties a length.
    for (BYTE value : {BYTE(0x00), BYTE(0x7F), BYTE(0x80), BYTE(0xFF)}) {
      std::vector<BYTE> damaged = bytes;
      damaged[at] = value;
      CFiebdc target;
      // Loading may succeed, for example when the byte is a letter inside a text. Only CException
      // is caught, so an exception of another kind still fails the test.
      try {
        Recupera(target, damaged);
      } catch (const CException&) {
      }
    }
  }
}

TEST(Imagen, RefusesForeignClassesAndRepeatedRecords) {
  CFiebdc db;
  CargaTexto(db, kCabeceraAnsi + "~C|A|u|r|1||0|~C|B|u|r|1||0|");
  std::vector<BYTE> bytes = Guarda(db);
  std::string text(bytes.begin(), bytes.end());
  std::size_t at = text.find("CConcepto");
  ASSERT_NE(at, std::string::npos);
  std::vector<BYTE> foreign = bytes;
  // The false name has the same nine letters in length, so the rest of the image stays aligned and
  // the class name alone causes the refusal.
  std::memcpy(foreign.data() + at, "CConcepta", 9);
  CFiebdc target;
  EXPECT_THROW(Recupera(target, foreign), CArchiveException);
  // Point the second record at the first object instead of a new one.
  std::size_t second = text.find("\x01" "B", at);
  ASSERT_NE(second, std::string::npos);
  // The key "B" is stored as length byte 1 and the letter; adding 2 keeps the key and cuts just
  // before its object's tag.
  std::vector<BYTE> repeated(bytes.begin(), bytes.begin() + std::ptrdiff_t(second + 2));
  repeated.push_back(0x02);  // object index 2: the first concepto
  repeated.push_back(0x00);
  CFiebdc again;
  try {
    Recupera(again, repeated);
    ADD_FAILURE() << "a repeated record was taken";
  } catch (const CArchiveException& error) {
    // Checks the cause too, so that an error from the shortened image running out does not pass
    // for the refusal.
    EXPECT_EQ(error.m_cause, CArchiveException::badIndex);
  }
}

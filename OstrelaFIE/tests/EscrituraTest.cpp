// Writing: layouts per edition, the order of a whole database, code pages, record by record,
// full disks.
#include "OstrelaFIE/res/Cadenas.h"
#include "OstrelaFIE/tests/Ayuda.h"
#include "Platform/Core/File.h"

using namespace fie;
using namespace fie::test;

namespace {

// Exports the whole database to a file in the test folder and returns its bytes. It uses EXPECT
// because ASSERT returns without a value and cannot stand in a function that returns a string.
std::string Exporta(CFiebdc& db, const std::string& name) {
  std::string path = Carpeta() + name;
  db.fichero = path.c_str();
  EXPECT_EQ(db.Exportar(), 1);
  return Lee(path);
}

}  // namespace

// The records are read in a scrambled order, with several on one line, so the order written can
// only come from the exporter.
TEST(Exportar, WritesTheLettersInTheirFixedOrder) {
  CFiebdc db;
  CargaTexto(db,
             "~V|YO|FIEBDC-3/2020\\01012024|P|\\|ANSI||2||||\r\n"
             "~A|B|K1\\|~G|B|f.png\\|~J|P1|t|r|~Q|B|S\\P1\\CAT\\|~L|B|S\\texto\\|~P|B|X=1|"
             "~M|R\\B|k|2|~T|B|largo|~T|HUERFANO|sin concepto|~C|B|m|Bloque|3||0|~C|R##||Obra|6||0|"
             "~D|R##|B\\1\\2\\|~W|CAT\\Cataluña\\|~K|2\\6\\2\\\\2\\\\2\\\\EUR\\|13\\6\\0\\0\\21|||");
  // The header, ~K, ~W and ~D come first, then each concept with its own ~T, then ~M, ~P, ~L, ~Q,
  // ~J, ~G and ~A. The text for HUERFANO is missing because no concept has that code. Fields are
  // completed on the way: the price 3 becomes a list, 3\, and the empty third field of ~K comes
  // out filled in.
  std::string expected =
      "~V|YO|FIEBDC-3/2020\\01012024|P|\\|ANSI||2||||\r\n"
      "~K|2\\6\\2\\\\2\\\\2\\\\EUR\\|13\\6\\0\\0\\21|\\2\\\\\\\\\\\\2\\\\2\\6\\2\\\\\\EUR\\|\r\n"
      "~W|CAT\\Cataluña\\|\r\n"
      "~D|R##|B\\1\\2\\|\r\n"
      "~C|B|m|Bloque|3\\|\\|0|\r\n"
      "~T|B|largo|\r\n"
      "~C|R##||Obra|6\\|\\|0|\r\n"
      "~M|R\\B|k|2|||\r\n"
      "~P|B|X=1\r\n|\r\n"
      "~L|B|\r\nS\r\n\\texto\r\n\\|\r\n"
      "~Q|B|\r\nS\\P1\\CAT\\|\r\n"
      "~J|P1|t|r|\r\n"
      "~G|B|f.png\\|\r\n"
      "~A|B|K1\\|\r\n";
  EXPECT_EQ(Exporta(db, "orden.bc3"), expected);
}

TEST(Exportar, CodePagesOnWriting) {
  CFiebdc oem;
  // The literal is split after \xA4 because a is a hexadecimal digit and would otherwise become
  // part of the escape. Before o no split is needed.
  CargaTexto(oem, "~V|A|FIEBDC-3/2020|P||850|\r\n~C|X|u|Ca\xA4" "a|1||0|\r\n~G|X|ba\xA4o.png\\|\r\n");
  // The file declares 850, where 0xA4 is ñ, so the export must give that same byte back in concept
  // texts and in graphic file names.
  std::string written = Exporta(oem, "oem.bc3");
  EXPECT_NE(written.find("~C|X|u|Ca\xA4" "a|"), std::string::npos);
  EXPECT_NE(written.find("~G|X|ba\xA4o.png\\|"), std::string::npos);
  CFiebdc ansi;
  CargaTexto(ansi, "~V|A|FIEBDC-3/2020|P||ANSI|\r\n~C|X|u|Caña|1||0|\r\n~G|X|baño.png\\|\r\n");
  written = Exporta(ansi, "ansi.bc3");
  EXPECT_NE(written.find("~C|X|u|Caña|"), std::string::npos);
  EXPECT_NE(written.find("~G|X|baño.png\\|"), std::string::npos);  // ~G follows the character set
}

// Reading what was written gives the same records; a second write gives the same bytes.
TEST(Exportar, RoundTripOfEveryFixture) {
  // The names carry the prefixes rt1_, rt_in_ and rt2_, so no step overwrites a file that another
  // one reads.
  for (const char* name : {"obra2020_ansi.bc3", "base98_oem850.bc3", "presupuesto2004_oem437.bc3"}) {
    CFiebdc first;
    Carga(first, Datos(name));
    std::string written = Exporta(first, std::string("rt1_") + name);
    CFiebdc second;
    CargaTexto(second, written, std::string("rt_in_") + name);
    EXPECT_EQ(Huella(second), Huella(first)) << name;
    EXPECT_EQ(Exporta(second, std::string("rt2_") + name), written) << name;
  }
}

TEST(Exportar, AnsiFileKeepsItsBytes) {
  std::string original = Lee(Datos("obra2020_ansi.bc3"));
  CFiebdc db;
  CargaTexto(db, original);
  std::string written = Exporta(db, "bytes.bc3");
  for (const char* piece : {"ÑANDÚ", "Añón", "Oficial 1ª", "Ø20", "Cataluña"})
    EXPECT_NE(written.find(piece), std::string::npos) << piece;
}

TEST(Exportar, UncreatableFileWritesNothing) {
  AvisosGrabados avisos;
  CFiebdc db;
  // The parent folder does not exist, so creating the file fails before any record is written.
  db.fichero = "/no/existe/obra.bc3";
  EXPECT_EQ(db.Exportar(), 0);
  ASSERT_EQ(avisos.mensajes.size(), 1u);
  EXPECT_NE(avisos.mensajes[0].Find("no se puede crear"), -1);
}

TEST(ExportarRegistro, WritesAndDropsTheCurrentRecord) {
  CFiebdc db;
  db.fichero = (Carpeta() + "registros.bc3").c_str();
  ASSERT_TRUE(db.CreaFicheroRegistros(3));
  db.version.Lee("~V|YO|FIEBDC-3/2004\\01012024|P||ANSI|");
  EXPECT_EQ(db.ExportarRegistro("V"), 1);
  auto concepto = std::make_unique<CConcepto>();
  concepto->Lee("~C|A|m|Uno|1.00|01012024|0|");
  // Adding the concept also makes it the current one, which is the record ExportarRegistro writes
  // and then removes.
  db.conceptos.Anade("A", std::move(concepto));
  EXPECT_EQ(db.ExportarRegistro("C"), 1);
  EXPECT_EQ(db.conceptos.Cuantos(), 0u);
  EXPECT_EQ(db.ExportarRegistro("C"), 1);  // nothing current: nothing written
  EXPECT_EQ(db.ExportarRegistro("X"), 1);
  // Four calls were made, but only V and the first C wrote anything; the counter stands at 1 after
  // them.
  EXPECT_EQ(db.contadorProgreso, 1);
  db.datos.Close();
  EXPECT_EQ(Lee(db.fichero.GetString()), "~V|YO|FIEBDC-3/2004\\01012024|P|\\|ANSI||\r\n~C|A|m|Uno|1.00\\|01012024\\|0|\r\n");
}

TEST(ExportarRegistro, FullDiskAnsweredNoFails) {
  AvisosGrabados avisos;
  CFiebdc db;
  // On Linux this device opens normally and fails every write with a full-disk error, so the
  // failure comes at the first record and not at creation.
  db.fichero = "/dev/full";
  ASSERT_TRUE(db.CreaFicheroRegistros(1));
  EXPECT_EQ(db.ExportarRegistro("V"), 0);
  ASSERT_EQ(avisos.preguntas.size(), 1u);
  EXPECT_EQ(avisos.preguntas[0], "El disco está completo.\nInserte un nuevo disco.");
}

namespace {

// A file whose disk fills up (or fails otherwise) after a number of writes.
class CFicheroLleno : public CFile {
 public:
  // The number of Write calls that succeed before the failing one. With 1, the first call passes,
  // the second throws and the counter goes to -1, so later calls pass again. The tests rely on a
  // record being written in a single call.
  int writesLeft = 1;
  CFileException::Cause cause = CFileException::diskFull;
  void Write(const void* buffer, UINT count) override {
    if (writesLeft-- == 0) {
      // For the 15 bytes of record B this leaves 7, ~C|B|se, on disk. The expected files below
      // hold only whole records, so EscribeTexto has to get rid of that rest.
      CFile::Write(buffer, count / 2);  // half a record reaches the disk before it fails
      throw CFileException(cause, 28, GetFilePath());
    }
    CFile::Write(buffer, count);
  }
};

// Writes the records A and B through file, the second one meeting the file's failure.
void EscribeDosRegistros(CFiebdc& db, CFicheroLleno& file) {
  db.textoRegistro = "~C|A|primero|\r\n";
  ASSERT_EQ(db.EscribeTexto(file), 1);
  db.textoRegistro = "~C|B|segundo|\r\n";
  ASSERT_EQ(db.EscribeTexto(file), 1);
}

}  // namespace

// Answered Yes, a failed write is made again from where it began: no half record, no gap.
TEST(EscribeTexto, WriteAgainAfterAnErrorStartsWhereTheFailedOneDid) {
  AvisosGrabados avisos;
  avisos.respuesta = true;
  CFiebdc db;
  db.fichero = (Carpeta() + "reintento.bc3").c_str();
  CFicheroLleno file;
  // Any cause but a full disk is tried again in the same file; diskFull, the default, moves on to
  // a new volume instead.
  file.cause = CFileException::hardIO;
  ASSERT_TRUE(file.Open(db.fichero, CFile::modeCreate | CFile::modeReadWrite));
  EscribeDosRegistros(db, file);
  file.Close();
  // A single question shows that the second attempt succeeded and that the first record raised
  // none.
  EXPECT_EQ(avisos.preguntas, (std::vector<CString>{DameCadena(kErrorEscritura)}));
  EXPECT_EQ(db.contadorVolumen, 0);
  EXPECT_EQ(Lee(db.fichero.GetString()), "~C|A|primero|\r\n~C|B|segundo|\r\n");
}

TEST(EscribeTexto, FullDiskContinuesInANewVolumeWithTheWholeRecord) {
  AvisosGrabados avisos;
  avisos.respuesta = true;
  CFiebdc db;
  std::string folder = Carpeta();
  db.fichero = (folder + "obra.bc3").c_str();
  CFicheroLleno file;
  ASSERT_TRUE(file.Open(db.fichero, CFile::modeCreate | CFile::modeReadWrite));
  EscribeDosRegistros(db, file);
  file.Close();
  EXPECT_EQ(db.contadorVolumen, 1);
  // The first volume ends after A: the half of B written there was cut off, and B is whole in the
  // next one.
  EXPECT_EQ(Lee(folder + "obra.bc3"), "~C|A|primero|\r\n");
  EXPECT_EQ(Lee(folder + "obra_1.bc3"), "~C|B|segundo|\r\n");

  // A whole export writes its first part under a temporary name: the volumes still follow the
  // target's name, obra_1.bc3 then obra_2.bc3.
  CFicheroLleno temporary;
  ASSERT_TRUE(temporary.Open(db.fichero + ".tmp", CFile::modeCreate | CFile::modeReadWrite));
  // With 0 the very first write fails, so the temporary file gets no whole record and C goes to
  // the next volume.
  temporary.writesLeft = 0;
  // The volume counter goes on from 1, in the same database, so this record lands in obra_2.bc3
  // although the open file is obra.bc3.tmp.
  db.textoRegistro = "~C|C|tercero|\r\n";
  ASSERT_EQ(db.EscribeTexto(temporary), 1);
  temporary.Close();
  EXPECT_EQ(db.contadorVolumen, 2);
  EXPECT_EQ(Lee(folder + "obra_2.bc3"), "~C|C|tercero|\r\n");
}

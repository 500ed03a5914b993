// The scanner cloud's readers on files written here: PTS blocks, PTX scans, and LAS headers and
// records of every format (extra bytes, version 1.4 counts, files shorter than their count).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <fstream>
#include <sstream>

#include "OstrelaBIM/Exchange/ScannerImportLas.h"
#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"
#include "Platform/Ui/MessageBox.h"

namespace {

class RecordingLog : public IScannerImportLog {
 public:
  void AppendText(const CString& text, int style) override { lines.push_back({text, style}); }
  void SetProgressPos(int percent) override { positions.push_back(percent); }
  bool IsCancelRequested() override { return cancelAt >= 0 && int(positions.size()) > cancelAt; }
  void PumpMessages() override {}
  bool Has(const char* text) const {
    for (const auto& [line, style] : lines)
      if (line.Find(text) >= 0) return true;
    return false;
  }
  std::vector<std::pair<CString, int>> lines;
  std::vector<int> positions;
  int cancelAt = -1;
};

using Reader = int (CScannerPointsCloud::*)(std::istream&, IScannerImportLog*);

std::unique_ptr<CScannerPointsCloud> Read(const std::string& text, Reader reader, IScannerImportLog* log = nullptr) {
  auto cloud = std::make_unique<CScannerPointsCloud>();
  std::istringstream in(text);
  ((*cloud).*reader)(in, log);
  return cloud;
}

CVector Real(const CScannerPointsCloud& cloud, std::uint64_t i) {
  const auto p = cloud.GetPointRecord(i);
  return CVector(p.x, p.y, p.z) + cloud.GetOffset();
}

TEST(ScannerImportPts, BlocksFollowEachOther) {
  RecordingLog log;
  const auto read = Read("3\n10 20 30 2047 1 2 3\n11 20 30\n12 20 30 -2048\n2\n13 20 30\n14 20\n",
                         &CScannerPointsCloud::ImportPTS, &log);
  const CScannerPointsCloud& cloud = *read;
  // The line of two fields counts as a point of its block and is skipped.
  ASSERT_EQ(cloud.GetPointCount(), 4);
  EXPECT_TRUE(cloud.GetOffset().IsEqual(CVector(10, 20, 30), 0));
  EXPECT_TRUE(Real(cloud, 3).IsEqual(CVector(13, 20, 30), 1e-5));
  EXPECT_FLOAT_EQ(cloud.GetPointRecord(0).intensity, 4095.0f / 4096);
  EXPECT_EQ(cloud.GetPointRecord(0).colour, CScannerPointsCloud::ColourWord(1, 2, 3, 0));
  // A line without intensity and colour keeps the previous ones.
  EXPECT_FLOAT_EQ(cloud.GetPointRecord(1).intensity, 4095.0f / 4096);
  EXPECT_EQ(cloud.GetPointRecord(1).colour, CScannerPointsCloud::ColourWord(1, 2, 3, 0));
  EXPECT_FLOAT_EQ(cloud.GetPointRecord(2).intensity, 0);
  // Found by the fuzzer: an intensity beyond the C library's int saturates there.
  EXPECT_FLOAT_EQ(Read("2\n1 2 3 99999999999999999999\n4 5 6\n", &CScannerPointsCloud::ImportPTS)->GetPointRecord(0).intensity,
                  float((2147483647.0 + 2048) / 4096));
  EXPECT_TRUE(log.Has("Importando nube de 3 puntos"));
  EXPECT_EQ(log.positions.back(), 100);

  const auto plain = Read("2\n1 2 3\n4 5 6\n", &CScannerPointsCloud::ImportPTS);
  EXPECT_EQ(plain->GetPointRecord(0).colour, CScannerPointsCloud::ColourWord(127, 127, 127, 0));
  // Blocks announced larger than the file end with it; a tab separates nothing.
  EXPECT_EQ(Read("4000000000\n1 2 3\n1\t2\t3\n", &CScannerPointsCloud::ImportPTS)->GetPointCount(), 1);
}

TEST(ScannerImportPtx, IdentityScanIsThePtsCloud) {
  const std::string points = "10 20 30 0.5 1 2 3\n11 21 31\n";
  const auto pts = Read(std::string("2\n").append(points), &CScannerPointsCloud::ImportPTS);
  const auto ptx = Read(std::string("1\n2\n0 0 0\n1 0 0\n0 1 0\n0 0 1\n1 0 0\n0 1 0\n0 0 1\n0 0 0\n").append(points),
                        &CScannerPointsCloud::ImportPTX);
  ASSERT_EQ(ptx->GetPointCount(), pts->GetPointCount());
  for (std::uint64_t i = 0; i < 2; ++i) EXPECT_TRUE(Real(*ptx, i).IsEqual(Real(*pts, i), 1e-5));
  EXPECT_FLOAT_EQ(ptx->GetPointRecord(0).intensity, 0.5f);
  // A translated scan.
  const auto moved = Read("1\n1\n0 0 0\n1 0 0\n0 1 0\n0 0 1\n1 0 0\n0 1 0\n0 0 1\n5 0 0\n1 1 1\n",
                          &CScannerPointsCloud::ImportPTX);
  ASSERT_EQ(moved->GetPointCount(), 0) << "a scan of one point skips its next line";
}

// ---- LAS files written here

struct LasFile {
  int major = 1, minor = 2, format = 3, extra = 0;
  std::uint32_t legacyCount = 0;
  std::uint64_t count64 = 0;
  int dayOfYear = 31;
  std::vector<std::array<std::int32_t, 3>> points;
  int records = -1;  // records written (-1: one per point)

  std::string Bytes() const {
    const std::size_t header = minor >= 4 ? 375 : 227;
    const int length = scanner_import::LasRecordSize(format) + extra;
    std::string b(header, '\0');
    std::memcpy(b.data(), "LASF", 4);
    b[24] = char(major), b[25] = char(minor);
    std::memcpy(b.data() + 26, "Escaner", 7);
    const auto put = [&](std::size_t at, auto value) { std::memcpy(b.data() + at, &value, sizeof value); };
    put(90, std::uint16_t(dayOfYear));
    put(92, std::uint16_t(2024));
    put(94, std::uint16_t(header));
    put(96, std::uint32_t(header));
    b[104] = char(format);
    put(105, std::uint16_t(length));
    put(107, legacyCount);
    for (int i = 0; i < 3; ++i) put(131 + 8 * i, 0.01);
    put(155, 1000.0);
    if (minor >= 4) put(247, count64);
    const int n = records < 0 ? int(points.size()) : records;
    for (int i = 0; i < n; ++i) {
      std::string r(std::size_t(length), '\0');
      std::memcpy(r.data(), points[std::size_t(i) % points.size()].data(), 12);
      const std::uint16_t intensity = 65535;
      std::memcpy(r.data() + 12, &intensity, 2);
      r[format <= 5 ? 15 : 16] = 2;
      const int colourAt = format == 2 ? 20 : format == 3 || format == 5 ? 28 : format >= 7 && format != 9 ? 30 : 0;
      const std::uint16_t rgb[3] = {0x1100, 0x2200, 0x3300};
      if (colourAt) std::memcpy(r.data() + colourAt, rgb, sizeof rgb);
      b += r;
    }
    return b;
  }
};

TEST(ScannerImportLas, EveryFormatReadsItsPoints) {
  for (int format = 0; format <= 10; ++format) {
    LasFile file;
    file.format = format;
    file.points = {{{100, 200, 300}}, {{-100, 0, 50}}};
    file.legacyCount = 2;
    const auto read = Read(file.Bytes(), &CScannerPointsCloud::ImportLAS);
    const CScannerPointsCloud& cloud = *read;
    ASSERT_EQ(cloud.GetPointCount(), 2) << format;
    EXPECT_TRUE(Real(cloud, 1).IsEqual(CVector(999, 0, 0.5), 1e-4)) << format;
    EXPECT_FLOAT_EQ(cloud.GetPointRecord(0).intensity, 1);
    const bool coloured = format == 2 || format == 3 || format == 5 || format == 7 || format == 8 || format == 10;
    const float expected = coloured ? CScannerPointsCloud::ColourWord(0x11, 0x22, 0x33, 2)
                                    : CScannerPointsCloud::ColourWord(0x7F, 0x7F, 0x7F, 2);
    EXPECT_EQ(cloud.GetPointRecord(0).colour, expected) << format;
    EXPECT_EQ(cloud.GetColourMode(), format == 0 || format == 1 || format == 4 ? 3 : 0) << format;
  }
}

TEST(ScannerImportLas, RecordLengthCountsAndDates) {
  LasFile file;
  file.points = {{{1, 2, 3}}, {{4, 5, 6}}, {{7, 8, 9}}};
  file.legacyCount = 3;
  file.extra = 7;  // extra bytes after each record's fields
  EXPECT_TRUE(Real(*Read(file.Bytes(), &CScannerPointsCloud::ImportLAS), 2).IsEqual(CVector(1000.07, 0.08, 0.09), 1e-4));

  // Version 1.4 without a legacy count: the 64-bit count.
  LasFile wide = file;
  wide.minor = 4, wide.legacyCount = 0, wide.count64 = 3, wide.extra = 0;
  EXPECT_EQ(Read(wide.Bytes(), &CScannerPointsCloud::ImportLAS)->GetPointCount(), 3);
  LasFile none = file;
  none.legacyCount = 0;
  CScannerPointsCloud empty;
  std::istringstream noneIn(none.Bytes());
  EXPECT_EQ(empty.ImportLAS(noneIn, nullptr), 0);

  // A count beyond the file's records reads what is there, and says so.
  LasFile short_ = file;
  short_.legacyCount = 4000000000u;
  RecordingLog log;
  EXPECT_EQ(Read(short_.Bytes(), &CScannerPointsCloud::ImportLAS, &log)->GetPointCount(), 3);
  EXPECT_TRUE(log.Has("registros de punto"));

  // A record length shorter than the format's is a damaged file; so is a foreign signature.
  LasFile cut = file;
  cut.extra = -1;
  std::istringstream cutIn(cut.Bytes());
  CScannerPointsCloud refused;
  EXPECT_THROW(refused.ImportLAS(cutIn, nullptr), CArchiveException);
  std::istringstream foreign("PK\3\4 not a LAS file");
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  EXPECT_EQ(refused.ImportLAS(foreign, nullptr), 0);
  EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Invalid file format"});

  const struct {
    int day;
    int expectedDay, month;
  } dates[] = {{31, 31, 1}, {32, 1, 2}, {365, 31, 12}, {0, 0, 1}, {366, 0, 0}};
  for (const auto& d : dates) {
    const auto date = scanner_import::LasCreationDate(d.day);
    EXPECT_EQ(date.day, d.expectedDay) << d.day;
    EXPECT_EQ(date.month, d.month) << d.day;
  }
  RecordingLog dated;
  Read(file.Bytes(), &CScannerPointsCloud::ImportLAS, &dated);
  EXPECT_TRUE(dated.Has("Fecha de creación:\t31/01/2024"));
  EXPECT_TRUE(dated.Has("Sistema:\tEscaner"));
}

// The points an outside reader finds in a file, from its JSON: numbers in order.
std::vector<double> OutsideReaderNumbers(const std::string& modules, const std::string& file) {
  const std::string command = "NODE_PATH='" + modules + "' node '" + KV_TEST_DATA_DIR + "/las_dump.cjs' '" + file + "'";
  std::vector<double> numbers;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return numbers;
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  pclose(pipe);
  for (const char* p = text.c_str(); *p;) {
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end != p && (std::isdigit(static_cast<unsigned char>(*p)) || *p == '-')) {
      numbers.push_back(v);
      p = end;
    } else {
      ++p;
    }
  }
  return numbers;
}

// Formats 0 to 3 (versions up to 1.3), which the outside reader reads; run where KV_LOADERS_GL
// names a node_modules folder holding @loaders.gl/las and @loaders.gl/core.
TEST(ScannerImportLas, AnOutsideReaderReadsTheSamePoints) {
  const char* modules = std::getenv("KV_LOADERS_GL");
  if (!modules) GTEST_SKIP() << "KV_LOADERS_GL names no node_modules folder";
  for (int format = 0; format <= 3; ++format) {
    LasFile las;
    las.format = format;
    las.points = {{{100, 200, 300}}, {{-100, 0, 50}}, {{12345, -6789, 1}}};
    las.legacyCount = 3;
    const std::string path = testing::TempDir() + "outside.las";
    std::ofstream(path, std::ios::binary) << las.Bytes();
    const std::vector<double> theirs = OutsideReaderNumbers(modules, path);
    std::remove(path.c_str());
    const auto read = Read(las.Bytes(), &CScannerPointsCloud::ImportLAS);
    const bool coloured = format == 2 || format == 3;
    const std::size_t per = coloured ? 8 : 5;
    ASSERT_EQ(theirs.size(), per * 3) << format;
    for (std::uint64_t i = 0; i < 3; ++i) {
      const double* t = theirs.data() + per * i;
      EXPECT_TRUE(Real(*read, i).IsEqual(CVector(t[0], t[1], t[2]), 1e-4)) << format << " " << i;
      const auto p = read->GetPointRecord(i);
      EXPECT_NEAR(p.intensity * 65535, t[3], 1e-2);
      const std::uint32_t word = std::uint32_t(p.colour);
      EXPECT_EQ(word >> 24, std::uint32_t(t[4]));
      // The word as the cloud keeps it: a float, whose lowest bits a classification pushes out.
      if (coloured) {
        EXPECT_EQ(p.colour, CScannerPointsCloud::ColourWord(unsigned(t[5]), unsigned(t[6]), unsigned(t[7]), unsigned(t[4])));
      }
    }
  }
}

TEST(ScannerImportLas, ThinningSteps) {
  EXPECT_EQ(scanner_import::LasThinningStep(40000000), 1u);
  EXPECT_EQ(scanner_import::LasThinningStep(40000001), 2u);
  EXPECT_EQ(scanner_import::LasThinningStep(100000000), 3u);
}

TEST(ScannerImport, ByExtensionWithTheTotals) {
  const std::string path = testing::TempDir() + "nube.PTS";
  std::ofstream(path) << "2\n1 2 3\n4 5 6\n";
  RecordingLog log;
  CScannerPointsCloud cloud;
  EXPECT_EQ(cloud.Import(path.c_str(), &log), 1);
  EXPECT_EQ(cloud.GetPointCount(), 2);
  EXPECT_TRUE(log.Has("Total de puntos importados:\t2 puntos"));
  EXPECT_TRUE(cloud.GetBox().m_max.IsEqual(CVector(3, 3, 3), 1e-6));
  std::remove(path.c_str());
  RecordingLog other;
  EXPECT_EQ(CScannerPointsCloud().Import("nube.xyz", &other), 0);
  EXPECT_TRUE(other.Has("Total de puntos importados:\t0 puntos"));
}

TEST(ScannerImport, CancelStopsTheReading) {
  std::string text = "100\n";
  for (int i = 0; i < 100; ++i) text += "1 2 3\n";
  RecordingLog log;
  log.cancelAt = 3;
  EXPECT_LT(Read(text, &CScannerPointsCloud::ImportPTS, &log)->GetPointCount(), 100);
}

}  // namespace

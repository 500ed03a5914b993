// The scanner cloud's LAS reader (versions 1.0 to 1.4, point formats 0 to 10). The header is read
// to its declared size, records are stepped by the header's record length, a 1.4 file without a
// legacy count takes its 64-bit count, and no more records are read than the file holds.
#include "OstrelaBIM/Exchange/ScannerImportLas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <istream>
#include <vector>

#include "OstrelaBIM/Exchange/ScannerImportProgress.h"
#include "Platform/Ui/MessageBox.h"

namespace scanner_import {

// Walks the months until the day fits: 32 does not fit in January's 31, so it gives day 1 of month
// 2. Zero or less gives {0, 1}, and beyond 365 {0, 0}.
DayAndMonth LasCreationDate(int dayOfYear) {
  static constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (dayOfYear <= 0) return {0, 1};
  int before = 0;
  for (int month = 0; month < 12; ++month) {
    if (before + kMonthDays[month] >= dayOfYear) return {dayOfYear - before, month + 1};
    before += kMonthDays[month];
  }
  return {0, 0};
}

// The added half and the rounding up keep the result under the limit: just above it the step is 2,
// and at twice the limit 2.5 becomes 3.
std::uint64_t LasThinningStep(std::uint64_t records) {
  if (records <= kLasPointLimit) return 1;
  return std::uint64_t(std::ceil(std::max(1.0, double(records) / double(kLasPointLimit) + 0.5)));
}

namespace {
// Byte counts and offsets within one point record. Zero can stand for no colour because a record
// begins with its X coordinate.
struct LasFormat {
  int size;
  int classification;
  int colour;  // 0: none
};
// Indexed by point format: format 2 has 26 bytes, with classification at 15 and red at 20.
constexpr LasFormat kFormats[] = {{20, 15, 0},  {28, 15, 0}, {26, 15, 20}, {34, 15, 28}, {57, 15, 0}, {63, 15, 28},
                                  {30, 16, 0},  {36, 16, 30}, {38, 16, 30}, {59, 16, 0}, {67, 16, 30}};
}  // namespace

int LasRecordSize(int format) { return format >= 0 && format <= 10 ? kFormats[format].size : 0; }

}  // namespace scanner_import

namespace {

using namespace scanner_import;

constexpr std::size_t kBaseHeader = 227;   // versions 1.0 to 1.2
constexpr std::size_t kFullHeader = 375;   // version 1.4
// The count fills bytes 247 to 254, so it can be read only from a header of at least 255 bytes.
constexpr std::size_t kCount64At = 247;
// Only the high byte is used later, so a point without colour becomes mid grey, 127 in each
// channel.
constexpr std::uint16_t kNoColour = 0x7F00;
// Small enough to stay in the core's own cache between the read and the decoding.
constexpr std::size_t kChunkBytes = 1 << 16;

// Header fields sit at unaligned offsets such as 105 and 107, so they are copied rather than read
// through a cast pointer. The caller makes sure the bytes are there.
template <typename T>
T At(const BYTE* bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

// A name that fills all 32 bytes has no terminator, so the length is bounded first.
CString Text32(const BYTE* bytes) {
  const char* text = reinterpret_cast<const char*>(bytes);
  return CString(std::string(text, strnlen(text, 32)).c_str());
}

// Leaves the stream at its end; the caller has to seek before reading on. An offset past the end
// gives 0.
std::uint64_t BytesAfter(std::istream& in, std::uint64_t offset) {
  in.seekg(0, std::ios::end);
  const std::streamoff end = in.tellg();
  return end > std::streamoff(offset) ? std::uint64_t(end) - offset : 0;
}

// Throws and does not return, so the code after a failed check can rely on it.
void Fail() { AfxThrowArchiveException(CArchiveException::endOfFile); }

}  // namespace

// A wrong signature or unknown format returns 0, while a truncated file throws. After a cancel the
// points read so far stay, and the result is 1 if there are any.
int CScannerPointsCloud::ImportLAS(std::istream& in, IScannerImportLog* log) {
  StartReading();
  BYTE header[kFullHeader] = {};
  // The signature is read by itself, so a short or foreign file gets the message instead of an
  // exception.
  in.read(reinterpret_cast<char*>(header), 4);
  if (in.gcount() != 4 || std::memcmp(header, "LASF", 4) != 0) {
    AfxMessageBox("Invalid file format", MB_OK);
    return 0;
  }
  in.read(reinterpret_cast<char*>(header) + 4, kBaseHeader - 4);
  if (std::size_t(in.gcount()) != kBaseHeader - 4) Fail();
  const std::size_t declared = At<std::uint16_t>(header, 94);
  // What the declared size holds beyond the base header (the 1.3 and 1.4 fields), at most 375.
  const std::size_t headerSize = std::clamp(declared, kBaseHeader, kFullHeader);
  if (declared > kBaseHeader) {
    in.read(reinterpret_cast<char*>(header) + kBaseHeader, std::streamsize(headerSize - kBaseHeader));
    if (std::size_t(in.gcount()) != headerSize - kBaseHeader) Fail();
  }
  const int major = header[24], minor = header[25];
  const DayAndMonth date = LasCreationDate(At<std::uint16_t>(header, 90));
  const int year = At<std::uint16_t>(header, 92);
  const std::uint32_t pointOffset = At<std::uint32_t>(header, 96);
  const int format = header[104];
  const std::size_t recordLength = At<std::uint16_t>(header, 105);
  std::uint64_t n = At<std::uint32_t>(header, 107);
  if (n == 0 && headerSize >= kCount64At + 8) n = At<std::uint64_t>(header, kCount64At);
  const double scale[3] = {At<double>(header, 131), At<double>(header, 139), At<double>(header, 147)};
  const double offset[3] = {At<double>(header, 155), At<double>(header, 163), At<double>(header, 171)};

  CString line;
  line.Format("Versión:\t%d.%d\r\n", major, minor);
  Log(log, line, kStyleHeader);
  line.Format("Formato registro de punto:\t%d\r\n", format);
  Log(log, line, kStyleHeader);
  line.Format("Fecha de creación:\t%02d/%02d/%d\r\n", date.day, date.month, year);
  Log(log, line, kStyleHeader);
  line.Format("Sistema:\t%s\r\n", Text32(header + 26).GetString());
  Log(log, line, kStyleHeader);
  line.Format("Software:\t%s\r\n", Text32(header + 58).GetString());
  Log(log, line, kStyleHeader);

  // Checked before the format is used as an index into kFormats.
  const int size = LasRecordSize(format);
  if (size == 0) return 0;
  // Extra bytes follow a record's own fields; a record shorter than its format is damaged.
  if (recordLength < std::size_t(size)) Fail();
  // The length is at least the format's size here, so it cannot be zero.
  const std::uint64_t held = BytesAfter(in, pointOffset) / recordLength;
  if (n > held) {
    line.Format("\r\nEl archivo tiene %s registros de punto de los %s que anuncia.\r\n", Count(held).GetString(),
                Count(n).GetString());
    Log(log, line, kStyleNotice);
    n = held;
  }
  line.Format("\r\nImportando nube de %s puntos...\r\n", Count(n).GetString());
  const scanner_import::LasFormat& layout = scanner_import::kFormats[format];
  if (!layout.colour && (format == 0 || format == 1 || format == 4)) m_colourMode = kColourClassification;
  const std::uint64_t step = LasThinningStep(n);
  if (step > 1) {
    // A separate string, because line still holds the import text that BlockProgress receives
    // below.
    CString notice;
    notice.Format("\r\nEl número de puntos excede el límite de memoria.\r\nSimplificando la nube de puntos (1/%s) "
                  "para reducir memoria.\r\n",
                  Count(step).GetString());
    Log(log, notice, kStyleNotice);
  }
  // BytesAfter left the stream at its end, so it is brought back to the first record.
  in.clear();
  in.seekg(std::streamoff(pointOffset));
  BlockProgress progress(log, n, line);
  // Whole records only: at 34 bytes each, 1927 of them fit.
  const std::size_t chunkRecords = std::max<std::size_t>(1, kChunkBytes / recordLength);
  std::vector<BYTE> chunk(chunkRecords * recordLength);
  // Records left to skip before the next kept one (every step-th from record 0).
  std::uint64_t skip = 0;
  for (std::uint64_t r = 0; r < n;) {
    const std::size_t records = std::size_t(std::min<std::uint64_t>(chunkRecords, n - r));
    in.read(reinterpret_cast<char*>(chunk.data()), std::streamsize(records * recordLength));
    if (std::size_t(in.gcount()) != records * recordLength) Fail();
    for (std::size_t k = 0; k < records; ++k, ++r) {
      // This leaves only the inner loop; the check after it ends the outer one.
      if (!progress.Continue(r)) break;
      if (skip != 0) {
        --skip;
        continue;
      }
      // With a step of 3, records 0, 3 and 6 are kept. The counter lives outside both loops, so
      // the pattern carries across chunks.
      skip = step - 1;
      const BYTE* record = chunk.data() + k * recordLength;
      std::uint16_t rgb[3] = {kNoColour, kNoColour, kNoColour};
      if (layout.colour) std::memcpy(rgb, record + layout.colour, sizeof rgb);
      const unsigned classification = record[layout.classification];
      // Coordinates are stored as integers: 123456 with scale 0.01 and offset 1000 gives 2234.56.
      const double x = At<std::int32_t>(record, 0) * scale[0] + offset[0];
      const double y = At<std::int32_t>(record, 4) * scale[1] + offset[1];
      const double z = At<std::int32_t>(record, 8) * scale[2] + offset[2];
      // Intensity is brought from 16 bits to the range 0 to 1, and colours are cut to their high
      // byte.
      AddRealPoint(x, y, z, float(At<std::uint16_t>(record, 12) / 65535.0),
                   ColourWord(rgb[0] >> 8, rgb[1] >> 8, rgb[2] >> 8, classification));
    }
    if (progress.IsCancelled()) break;
  }
  return m_count > 0;
}

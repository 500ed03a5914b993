/*
 * Holds coordinates as expression texts and converts them to and from numbers, archive records and
 * CSV lines. Fresh texts come from NumberToExpressionText; a drag appends a term to the existing
 * text instead of rewriting it, so a formula in it survives. The table owns its points and
 * replaces the objects on assignment, loading and CSV import, so a pointer from GetAt must not be
 * kept across these. Row i stands for vertex i of the entity, which makes the order of the rows
 * part of the data.
 */
#include "OstrelaBIM/Entities/ParamPointTable.h"

#include <cmath>

#include "OstrelaBIM/Model/OwnedArchive.h"
#include "OstrelaBIM/Model/ParamCsvFiles.h"
#include "OstrelaBIM/Model/ParamCalculator.h"
#include "OstrelaBIM/Model/ParamText.h"
#include "OstrelaNum/OstrelaNum.h"

IMPLEMENT_SERIAL(CItemParamPoint, CObject, 0)
IMPLEMENT_SERIAL(CParamPointTable, CObject, 0)

namespace {
constexpr int kUserFormat = 2;
// In step with the 8 decimals of the text: an offset this small adds no term, so a drag along X
// alone leaves the Y and Z texts as they were.
constexpr double kOffsetTolerance = 1e-8;

void AppendOffset(CString& text, double offset) {
  if (std::fabs(offset) > kOffsetTolerance) AppendDisplacement(text, offset);
}

// Counts the text, not the occurrences: renaming L to W turns L+L into W+W and returns 1.
int ReplaceIn(CString& text, const CString& newName, const CString& oldName) {
  return !oldName.IsEmpty() && text.Find(oldName) >= 0 && text.Replace(oldName, newName) > 0 ? 1 : 0;
}
}  // namespace

// The sign stays inside the parentheses, so an offset of -2 after A reads as A plus a bracketed
// -2. A second drag adds a second term; terms are not merged.
void AppendDisplacement(CString& text, double offset) {
  text += "+(" + nuConvertFltToIntlStr(offset, 8, kUserFormat) + ")";
}

CString NumberToExpressionText(double value) {
  CString text = nuConvertFltToIntlStr(value, 8, kUserFormat);
  // Zeros go first and the separator second. The separator stops the first trim, so 100.00000000
  // becomes 100. and then 100, keeping the zeros of the whole part.
  text.TrimRight('0');
  text.TrimRight(params::UserDecimalSeparator());
  return text;
}

void CItemParamPoint::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << int(1) << X << Y << Z;
    return;
  }
  int version = 0;
  // The version has to be read although nothing branches on it, or X would be read from the wrong
  // place.
  ar >> version >> X >> Y >> Z;
}

CString CItemParamPoint::FormatCsvLine() const {
  return params::FormatCsvField(X, true) + params::FormatCsvField(Y, true) + params::FormatCsvField(Z, true) + "\r\n";
}

int CItemParamPoint::ParseCsvLine(const CString& line) {
  std::vector<CString> fields = params::SplitCsvLine(line);
  // Makes the three reads below valid for any line: a line of two fields gets an empty Z, and
  // fields after the third are dropped.
  fields.resize(3);
  X = fields[0];
  Y = fields[1];
  Z = fields[2];
  return 1;
}

void CItemParamPoint::AddOffset(double dx, double dy, double dz) {
  AppendOffset(X, dx);
  AppendOffset(Y, dy);
  AppendOffset(Z, dz);
}

int CItemParamPoint::ReplaceParamName(const CString& newName, const CString& oldName) {
  return ReplaceIn(X, newName, oldName) + ReplaceIn(Y, newName, oldName) + ReplaceIn(Z, newName, oldName);
}

CParamPointTable& CParamPointTable::operator=(const CParamPointTable& other) {
  // Without this test, clearing the list would destroy the very points about to be copied.
  if (this == &other) return *this;
  m_points.clear();
  for (const auto& point : other.m_points) m_points.push_back(std::make_unique<CItemParamPoint>(*point));
  return *this;
}

void CParamPointTable::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << int(1);
    kv::archive::StoreOwned(ar, m_points);
    return;
  }
  int version = 0;
  ar >> version;
  m_points = kv::archive::LoadOwned<CItemParamPoint>(ar);
}

// Null for an index out of range, which AddOffset relies on to skip points the table does not
// have.
CItemParamPoint* CParamPointTable::GetAt(int index) const {
  return index >= 0 && index < GetCount() ? m_points[std::size_t(index)].get() : nullptr;
}

int CParamPointTable::GetMemorySize() const {
  int size = 0;
  for (const auto& point : m_points) size += point->GetMemorySize();
  return size;
}

void CParamPointTable::SetFromPoints2D(const double* xy, int count) {
  m_points.clear();
  for (int i = 0; i < count; ++i)
    Add(std::make_unique<CItemParamPoint>(NumberToExpressionText(xy[2 * i]), NumberToExpressionText(xy[2 * i + 1]), ""));
}

void CParamPointTable::SetFromVertices(const CVector* vertices, int count) {
  m_points.clear();
  for (int i = 0; i < count; ++i)
    Add(std::make_unique<CItemParamPoint>(NumberToExpressionText(vertices[i].x), NumberToExpressionText(vertices[i].y),
                                          NumberToExpressionText(vertices[i].z)));
}

void CParamPointTable::InsertPoint(int index, double x, double y) {
  if (index < 0 || index >= GetCount()) return;
  m_points.insert(m_points.begin() + index,
                  std::make_unique<CItemParamPoint>(NumberToExpressionText(x), NumberToExpressionText(y), ""));
}

void CParamPointTable::RemovePoint(int index) {
  if (index >= 0 && index < GetCount()) m_points.erase(m_points.begin() + index);
}

int CParamPointTable::AddOffset(int index, double dx, double dy, double dz) {
  if (CItemParamPoint* point = GetAt(index)) point->AddOffset(dx, dy, dz);
  return 1;
}

int CParamPointTable::ReplaceParamName(const CString& newName, const CString& oldName) {
  int changed = 0;
  for (const auto& point : m_points) changed += point->ReplaceParamName(newName, oldName);
  return changed;
}

void CParamPointTable::AddToCalculatorXY(CParamCalculator& calculator, double* xy, int n) const {
  // Stops at the shorter of the two: with 3 points and n = 5, xy[6] to xy[9] keep what the caller
  // put there. The array must stay in place until the calculator has been evaluated, since its
  // elements receive the results.
  for (int i = 0; i < n && i < GetCount(); ++i) {
    calculator.Add(m_points[std::size_t(i)]->X, xy[2 * i]);
    calculator.Add(m_points[std::size_t(i)]->Y, xy[2 * i + 1]);
  }
}

void CParamPointTable::AddToCalculatorXYZ(CParamCalculator& calculator, CVector* vertices, int n) const {
  for (int i = 0; i < n && i < GetCount(); ++i) {
    const CItemParamPoint& point = *m_points[std::size_t(i)];
    calculator.AddPointExpressions(vertices[i], point.X, point.Y, point.Z);
  }
}

CString CParamPointTable::FormatCsv() const {
  CString text;
  for (const auto& point : m_points) text += point->FormatCsvLine();
  return text;
}

bool CParamPointTable::ParseCsv(const CString& text) {
  std::vector<std::unique_ptr<CItemParamPoint>> read;
  for (const CString& line : params::NonEmptyLines(text)) {
    read.push_back(std::make_unique<CItemParamPoint>());
    read.back()->ParseCsvLine(line);
  }
  // The lines were read into a list of their own, so a refusal here costs nothing. On success the
  // old points are destroyed, and a list control that carries them as item data has to be filled
  // again.
  if (read.size() != m_points.size()) return false;
  m_points = std::move(read);
  return true;
}

CString CParamPointTable::ShowTextList() const {
  CString text = FormatCsv();
  text.Replace(';', '\t');
  return params::ShowTextFile("ParamTableList", text);
}

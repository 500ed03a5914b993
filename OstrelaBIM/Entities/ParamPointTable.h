#pragma once
// CItemParamPoint and CParamPointTable: points whose coordinates are expression texts, the base
// polygon of a parametric prism or the corners of a parametric face. The table evaluates nothing
// itself: it hands its texts with the numbers that receive them to a CParamCalculator.
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

class CListCtrl;
class CParamCalculator;
class CWnd;

class CItemParamPoint : public CObject {
  DECLARE_SERIAL(CItemParamPoint)

 public:
  CItemParamPoint() = default;
  CItemParamPoint(const CString& x, const CString& y, const CString& z) : X(x), Y(y), Z(z) {}

  // Record version 1, then the three texts.
  void Serialize(CArchive& ar) override;
  // The three texts as quoted fields with the user's decimal separator, then CR LF.
  CString FormatCsvLine() const;
  // The first three fields of the line; the texts as they stand. Returns 1.
  int ParseCsvLine(const CString& line);
  int GetMemorySize() const { return X.GetLength() + Y.GetLength() + Z.GetLength(); }
  // "+(d)" with d in the user's format and 8 decimals after each text whose displacement is not 0.
  void AddOffset(double dx, double dy, double dz);
  // Every occurrence of the old name (a plain substring) by the new one; how many texts changed.
  int ReplaceParamName(const CString& newName, const CString& oldName);
  // "%d" of row + 1, then X, Y and, when it is not empty, Z.
  void FillListRow(int row, CListCtrl& list) const;

  CString X, Y, Z;
};

class CParamPointTable : public CObject {
  DECLARE_SERIAL(CParamPointTable)

 public:
  // A CSV whose line count differs from the point count is refused with this message.
  static constexpr UINT kLineCountMismatch = 13240;

  CParamPointTable() = default;
  CParamPointTable(const CParamPointTable& other) : CObject() { *this = other; }
  CParamPointTable& operator=(const CParamPointTable& other);

  // Record version 1, then the points as an object array.
  void Serialize(CArchive& ar) override;
  int GetCount() const { return int(m_points.size()); }
  CItemParamPoint* GetAt(int index) const;
  int GetMemorySize() const;
  void RemoveAll() { m_points.clear(); }
  // Points with X and Y of each 2D point (x, y pairs) as number texts, Z empty.
  void SetFromPoints2D(const double* xy, int count);
  void SetFromVertices(const CVector* vertices, int count);
  void Add(std::unique_ptr<CItemParamPoint> point) { m_points.push_back(std::move(point)); }
  // Before an existing index only; any other index adds nothing.
  void InsertPoint(int index, double x, double y);
  void RemovePoint(int index);
  // AddOffset on the point at the index; nothing beyond the count. Returns 1.
  int AddOffset(int index, double dx, double dy, double dz);
  int ReplaceParamName(const CString& newName, const CString& oldName);
  // The X and Y texts of the first min(count, n) points, each paired with that point's x or y.
  void AddToCalculatorXY(CParamCalculator& calculator, double* xy, int n) const;
  void AddToCalculatorXYZ(CParamCalculator& calculator, CVector* vertices, int n) const;

  // Every point's CSV line.
  CString FormatCsv() const;
  // The texts of a CSV (empty lines skipped) in place of the points' when it has one line per
  // point; false, with the table unchanged, otherwise.
  bool ParseCsv(const CString& text);
  // The CSV with tabs for semicolons in a text file of its own in the user's temporary folder,
  // opened on the desktop; the path, empty when it could not be written.
  CString ShowTextList() const;
  // A row per point, the point as its item data.
  bool FillListControl(CListCtrl& list) const;
  // A CSV chosen in the import dialog, after the user agreed to lose the current texts, in place of
  // the points' texts when it has one line per point (else 13240); false when nothing changed.
  bool ImportCsv(CWnd* parent);
  // The CSV written to the file chosen in the export dialog and opened; false when cancelled or not
  // written.
  bool ExportCsv(CWnd* parent) const;

 private:
  std::vector<std::unique_ptr<CItemParamPoint>> m_points;
};

// The point list's check of an in-place edit: column 1, 2 or 3 of a point's row becomes its X, Y
// or Z text as typed. Always accepted.
BOOL EditPointListCell(CString& text, DWORD_PTR itemData, int row, int column);

// "+(d)" after the text, d in the user's format with 8 decimals: a drag kept in an expression.
void AppendDisplacement(CString& text, double offset);

// A number as an expression text: the user's format with 8 decimals, trailing zeros and then a
// trailing separator removed (2,5 and 3 with a decimal comma).
CString NumberToExpressionText(double value);

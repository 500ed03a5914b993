#pragma once
// CItemParam and CParamTable: the named parameters that drive a block's parametric entities. A
// parameter is a number defined by an expression text; a table groups parameters under a name and
// marks itself for recalculation whenever one is added, changed or loaded.
#include <map>
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/InfoTree.h"

#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

class CComboBox;
class CListCtrl;
class CParamTable;
class CParamTableSet;

class CItemParam : public CObject {
  DECLARE_SERIAL(CItemParam)

 public:
  CItemParam() = default;
  CItemParam(const CString& description, const CString& name, const CString& expression);
  CItemParam(const CItemParam& other) : CObject() { *this = other; }
  // Type, flags, the five texts and the value.
  CItemParam& operator=(const CItemParam& other);

  // Record version 2: type, flags and previous name; records 0 and 1 lack them.
  void Serialize(CArchive& ar) override;
  int GetMemorySize() const;
  // A value that differs by more than 1e-8 becomes the expression ("%.8f" without trailing zeros
  // or point) and the value; 0 when nothing changed.
  int SetValue(double value);
  // Takes the other's plain-number expression and value; 0 when equal or when the other's is a
  // formula.
  int CopyValueFrom(const CItemParam& other);
  bool IsPublic() const { return type == 0; }
  // The working text into the value by the shared calculator (its errors shown); a name that
  // begins with "#" keeps its value. False when the calculator refused the text.
  bool Evaluate();
  // Description; name; expression (localised); value (3 decimals); public or private, each ";"
  // ended, then a line break.
  CString FormatCsvLine() const;
  // The first five fields of the line in that order; missing ones empty. Returns 1.
  int ParseCsvLine(const CString& line);
  // The parameter dialog on this parameter, its name checked against the table; on OK the four
  // fields are written back and the answer is 1, else 0. The caller marks the table.
  int EditDialog(CParamTable* table);
  // The row's texts in the parameter page's mode: management (0) description, name, expression,
  // value and the public check box; value editing (1) description and expression.
  void FillListRow(CListCtrl& list, int row, int mode) const;
  // A row for this parameter at the index (the list's sorting places it); its index.
  int InsertListRow(CListCtrl& list, int row, int mode);

  int type = 0;  // 0 public, 1 private
  int flags = 0;
  CString previousName;
  CString description;
  CString name;
  CString expression = "0";
  CString workingText;  // never stored
  double value = 0.0;
};

class CParamTable : public CObject {
  DECLARE_SERIAL(CParamTable)

 public:
  CParamTable() = default;
  CParamTable(const CParamTable& other) : CObject() { *this = other; }
  // Copies of the other's parameters, its key, name and recalculation mark.
  CParamTable& operator=(const CParamTable& other);

  // Record version 1, key, name, then the parameters as an object array; loading marks the table.
  void Serialize(CArchive& ar) override;

  int GetCount() const { return int(m_params.size()); }
  bool IsEmpty() const { return m_params.empty(); }
  // The parameter at index, or null out of range.
  CItemParam* GetAt(int index) const;
  CItemParam* FindParam(const CString& name) const;
  void Add(std::unique_ptr<CItemParam> param);
  // The parameter's first entry removed and deleted, the table marked; false when it has none.
  bool Remove(const CItemParam* param);
  void RemoveAll();
  // The table-name dialog on this table, the name checked against the set's (none: any name);
  // on OK the name is written back and the answer is 1, else 0.
  int EditName(CParamTableSet* set);
  // SetValue on the named parameter, marking the table when it changed; 0 when absent.
  int SetParamValue(const CString& name, double value);
  // Copies of the other's parameters whose names this table lacks.
  int AddMissingParams(const CParamTable& other);
  // The other's values into this table's public same-named parameters; 1 when one changed.
  int CopyValuesFrom(const CParamTable& other);
  // Same count and, per parameter, a same-named one with an equal expression.
  bool HasSameValues(const CParamTable& other) const;
  // Same count and every name present in the other.
  bool HasSameNames(const CParamTable& other) const;
  // Same names, and an equal expression for every expression that is a formula.
  bool HasSameFormulas(const CParamTable& other) const;
  int GetDataSize() const;
  // Appends "ParamsTable" with one "Param" per parameter to the XML node; 0 for an empty table.
  int WriteXml(DWORD node) const;

  int GetKey() const { return m_key; }
  void SetKey(int key) { m_key = key; }
  const CString& GetName() const { return m_name; }
  void SetName(const CString& name) { m_name = name; }
  bool NeedsRecalculation() const { return m_dirty != 0; }
  void MarkForRecalculation() { m_dirty = 1; }
  // When marked: the parameters sorted longest name first (then by name), every name replaced
  // twice over in the others by its parenthesised expression, and each evaluated in order up to
  // the first that fails (which keeps its value, as do the ones after it). The mark is cleared
  // whatever the result; false at a failure.
  bool Recalculate();
  // Each parameter's value as a plain number in place of its name (parenthesised below -1e-8),
  // then the calculator's decimal point. Returns 1.
  int SubstituteValues(CString& text) const;
  // "#name=value" for every value that is not 0, the value in the user's format with its leading
  // and trailing zeros and a trailing separator removed; empty when all are 0.
  CString FormatValues(int decimals) const;
  // "_P%05d" of the scaled mean of position times value over the non-zero values, so references
  // of different values get different names; empty when all are 0.
  CString GetValuesSuffix() const;
  // Every parameter's CSV line, public and private, in table order.
  CString FormatCsv() const;
  // "%02d: name = expression = working text = value" lines into the temporary folder's
  // "TablaCalculada.txt"; the path, empty when it could not be written.
  CString WriteCalculatedList() const;
  // "%ld parámetros (%s kB)" with an item per parameter (its description and expression under
  // it); 0 for an empty table.
  InfoTreeItem FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const;

 private:
  int m_key = 0;
  CString m_name;
  std::vector<std::unique_ptr<CItemParam>> m_params;
  BYTE m_dirty = 0;
};

// The document's tables of parameters, each under a key (from 100), that parametric entities name.
class CParamTableSet : public CObject {
  DECLARE_SERIAL(CParamTableSet)

 public:
  CParamTableSet() = default;
  CParamTableSet(const CParamTableSet&) = delete;
  // Copies of the other's tables under their keys, and its next key.
  CParamTableSet& operator=(const CParamTableSet& other);

  // Record version 1, the next key, then the tables as an object array.
  void Serialize(CArchive& ar) override;
  // The same record with only the tables of the keys, in their order (keys without a table skipped).
  void StoreSelected(CArchive& ar, const std::vector<int>& keys) const;
  // The first table with the key, or null.
  CParamTable* FindTable(int key) const;
  CParamTable* FindTableByName(const CString& name) const;
  // The incoming tables whose names this set has with other values are renamed "copia de " +
  // name until neither set has the name.
  void CollectChangedTables(CParamTableSet& incoming) const;
  // "copia de " before the name, as often as needed for a name neither set has (at least once).
  CString MakeCopyName(const CString& name, const CParamTableSet& other) const;
  // The key of the first table; an empty set first gets a recalculated table "Defecto".
  int GetDefaultTable();
  // Every table recalculated in order; false at the first that fails (the later stay marked).
  bool RecalculateAll();
  void ClearPreviousNames();
  // The tables by name without regard to case, equal names in set order.
  std::vector<CParamTable*> GetTablesSortedByName() const;
  CParamTable* GetTable(int index) const;
  // Each incoming table's key to the key of this set's table of its name, or of a copy added
  // under the next key when this set has none.
  void MergeTables(const CParamTableSet& incoming, std::map<int, int>& keys);
  // Appends a copy with the next key; the new key.
  int AddTableCopy(const CParamTable& table);
  int GetCount() const { return int(m_tables.size()); }
  // Every table deleted, keys from the first again.
  void RemoveAll();
  // The table's first entry removed and deleted.
  void RemoveTable(const CParamTable* table);

  // The parameter page's table combo: every table by name (GetTablesSortedByName), the table as
  // item data, the one of the key selected. 0 without a combo.
  int FillTableCombo(CComboBox* combo, int key) const;
  // The table commands on the combo's selected table; 1 when done.
  int NewTable(CComboBox& combo);
  int DuplicateTable(CComboBox& combo);
  int RenameTable(CComboBox& combo);
  int DeleteTable(CComboBox& combo);
  // The template named in the table-name dialog, then a copy under the next key appended to the
  // set and to the combo, selected there; 0 when the dialog was cancelled.
  int AddTableFromTemplate(CComboBox& combo, CParamTable& templateTable);

 private:
  static constexpr int kFirstKey = 100;
  int m_nextKey = kFirstKey;
  std::vector<std::unique_ptr<CParamTable>> m_tables;
};

/*
 * Keeps parameters, their tables and the set of tables, and turns expression texts into numbers.
 * An edit changes an expression and marks the table; Recalculate then expands the names in each
 * working text and has the shared calculator evaluate it into the value. SubstituteValues puts
 * those values into other texts, so it gives current numbers only after a recalculation. Tables
 * own their parameters and the set owns its tables, so the pointers handed out are borrowed and
 * end with the removal, reloading or reassignment of the owner's contents.
 */
#include "OstrelaBIM/Model/ParamTable.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstring>

#include "OstrelaBIM/Geometry/Calculadora.h"
#include "OstrelaBIM/Model/OwnedArchive.h"
#include "OstrelaBIM/Model/ParamText.h"
#include "OstrelaXML/OstrelaXML.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/Exception.h"

IMPLEMENT_SERIAL(CItemParam, CObject, 0)
IMPLEMENT_SERIAL(CParamTable, CObject, 0)
IMPLEMENT_SERIAL(CParamTableSet, CObject, 0)

namespace {
constexpr double kValueTolerance = 1e-8;
constexpr const char* kOverlongError = "La expresión sustituida es demasiado larga";
}  // namespace

using params::IsPlainNumber;
using params::PlainNumberText;

CItemParam::CItemParam(const CString& description_, const CString& name_, const CString& expression_)
    : description(description_), name(name_), expression(expression_) {}

// Also serves the copy constructor, so a field left out here would be missing from every copied
// parameter and table.
CItemParam& CItemParam::operator=(const CItemParam& other) {
  if (this == &other) return *this;
  type = other.type;
  flags = other.flags;
  previousName = other.previousName;
  description = other.description;
  name = other.name;
  expression = other.expression;
  workingText = other.workingText;
  value = other.value;
  return *this;
}

void CItemParam::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << int(2) << type << flags << previousName << description << name << expression << value;
    return;
  }
  int version = 0;
  ar >> version;
  // The three fields that older records lack are reset first, so reading a version 1 record into a
  // used object leaves a public parameter without a previous name.
  type = 0;
  flags = 0;
  previousName.Empty();
  if (version >= 2) ar >> type >> flags >> previousName;
  ar >> description >> name >> expression >> value;
}

int CItemParam::GetMemorySize() const {
  return previousName.GetLength() + description.GetLength() + name.GetLength() +
         expression.GetLength() + workingText.GetLength() + int(sizeof type + sizeof flags + sizeof value);
}

// The comparison is with the value, not the expression, so a formula survives when its own result
// is set again. At value 2.5, setting 2.500000001 answers 0 and keeps the formula, while setting 3
// replaces it with "3".
int CItemParam::SetValue(double newValue) {
  if (std::fabs(newValue - value) <= kValueTolerance) return 0;
  expression = PlainNumberText(newValue);
  value = newValue;
  return 1;
}

int CItemParam::CopyValueFrom(const CItemParam& other) {
  if (expression == other.expression || !IsPlainNumber(other.expression)) return 0;
  expression = other.expression;
  // Rewrites the expression just taken when the values differ. Copying "2.50" with value 2.5 over
  // value 2 ends with the text "2.5"; over value 2.5 the text stays "2.50".
  SetValue(other.value);
  return 1;
}

CParamTable& CParamTable::operator=(const CParamTable& other) {
  // Without this test the clear below would destroy the parameters about to be copied.
  if (this == &other) return *this;
  m_params.clear();
  for (const auto& param : other.m_params) m_params.push_back(std::make_unique<CItemParam>(*param));
  m_key = other.m_key;
  m_name = other.m_name;
  m_dirty = other.m_dirty;
  return *this;
}


void CParamTable::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << int(1) << m_key << m_name;
    kv::archive::StoreOwned(ar, m_params);
    return;
  }
  int version = 0, key = 0;
  CString name;
  ar >> version >> key >> name;
  m_params = kv::archive::LoadOwned<CItemParam>(ar);
  m_key = key;
  m_name = name;
  // Working texts are not stored, and the mark is not part of the record, so a loaded table starts
  // out due for recalculation.
  m_dirty = 1;
}

CItemParam* CParamTable::GetAt(int index) const {
  return index >= 0 && index < GetCount() ? m_params[index].get() : nullptr;
}

// Names are compared with regard to case, and the first of equal names wins.
CItemParam* CParamTable::FindParam(const CString& name) const {
  for (const auto& param : m_params)
    if (param->name == name) return param.get();
  return nullptr;
}

void CParamTable::Add(std::unique_ptr<CItemParam> param) {
  m_params.push_back(std::move(param));
  m_dirty = 1;
}

// Found by address, not by name. The erase deletes the parameter, so the caller's pointer is dead
// after a true answer.
bool CParamTable::Remove(const CItemParam* param) {
  const auto at = std::find_if(m_params.begin(), m_params.end(), [&](const auto& held) { return held.get() == param; });
  if (at == m_params.end()) return false;
  m_params.erase(at);
  m_dirty = 1;
  return true;
}

void CParamTable::RemoveAll() {
  m_params.clear();
  // An empty table has nothing to evaluate, so the mark is dropped here instead of set.
  m_dirty = 0;
}

int CParamTable::SetParamValue(const CString& name, double value) {
  CItemParam* param = FindParam(name);
  if (!param) return 0;
  if (param->SetValue(value)) m_dirty = 1;
  return 1;
}

// The lookup also sees the copies added so far, so a name that the other table holds twice is
// added once.
int CParamTable::AddMissingParams(const CParamTable& other) {
  for (const auto& param : other.m_params)
    if (!FindParam(param->name)) Add(std::make_unique<CItemParam>(*param));
  return 1;
}

int CParamTable::CopyValuesFrom(const CParamTable& other) {
  int changed = 0;
  for (const auto& param : m_params) {
    if (!param->IsPublic()) continue;
    if (const CItemParam* source = other.FindParam(param->name); source && param->CopyValueFrom(*source)) changed = 1;
  }
  if (changed) m_dirty = 1;
  return changed;
}

// Expressions are compared as texts, so "2" and "2.0" count as different. The lookup goes one way;
// with names unique in each table, the equal counts make that enough.
bool CParamTable::HasSameValues(const CParamTable& other) const {
  if (GetCount() != other.GetCount()) return false;
  for (const auto& param : m_params) {
    const CItemParam* match = other.FindParam(param->name);
    if (!match || match->expression != param->expression) return false;
  }
  return true;
}

bool CParamTable::HasSameNames(const CParamTable& other) const {
  if (GetCount() != other.GetCount()) return false;
  for (const auto& param : m_params)
    if (!other.FindParam(param->name)) return false;
  return true;
}

// HasSameNames comes first because it guarantees that the lookup below finds a parameter to
// dereference. Plain numbers may differ: "5" against "7" passes, "a+1" against "a+2" does not.
bool CParamTable::HasSameFormulas(const CParamTable& other) const {
  if (!HasSameNames(other)) return false;
  for (const auto& param : m_params)
    if (!IsPlainNumber(param->expression) && other.FindParam(param->name)->expression != param->expression) return false;
  return true;
}

int CParamTable::GetDataSize() const {
  int size = m_name.GetLength() + int(sizeof m_key + sizeof m_dirty);
  for (const auto& param : m_params) size += param->GetMemorySize();
  return size;
}

int CParamTable::WriteXml(DWORD node) const {
  if (m_params.empty()) return 0;
  const DWORD table = xmlAppendChildNode(node, "ParamsTable");
  if (table == 0) return 1;
  for (const auto& param : m_params) {
    const DWORD element = xmlAppendChildNode(table, "Param");
    if (element == 0) continue;
    xmlAppendTextAttribute(element, "Name", param->name);
    xmlAppendTextAttribute(element, "Description", param->description);
    xmlAppendTextAttribute(element, "Expression", param->expression);
  }
  return 1;
}

void CParamTableSet::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << int(1) << m_nextKey;
    kv::archive::StoreOwned(ar, m_tables);
    return;
  }
  int version = 0, nextKey = 0;
  ar >> version >> nextKey;
  m_tables = kv::archive::LoadOwned<CParamTable>(ar);
  m_nextKey = nextKey;
}

// The tables are gathered before anything is written because their count precedes them in the
// record. Keys 100 and 105 without a table 105 give a count of 1.
void CParamTableSet::StoreSelected(CArchive& ar, const std::vector<int>& keys) const {
  std::vector<const CParamTable*> stored;
  for (int key : keys)
    if (const CParamTable* table = FindTable(key)) stored.push_back(table);
  ar << int(1) << m_nextKey;
  ar.WriteCount(stored.size());
  for (const CParamTable* table : stored) ar.WriteObject(table);
}

CParamTable* CParamTableSet::FindTableByName(const CString& name) const {
  for (const auto& table : m_tables)
    if (table->GetName() == name) return table.get();
  return nullptr;
}

// Meant to run before MergeTables, which matches by name alone. If both sets have "Mesa" with
// different expressions, the incoming one becomes "copia de Mesa" here, and the merge then adds it
// as a new table instead of mapping its key to the existing "Mesa".
void CParamTableSet::CollectChangedTables(CParamTableSet& incoming) const {
  for (const auto& table : incoming.m_tables) {
    const CParamTable* mine = FindTableByName(table->GetName());
    if (!mine || mine->HasSameValues(*table)) continue;
    table->SetName(MakeCopyName(table->GetName(), incoming));
  }
}

void CParamTableSet::MergeTables(const CParamTableSet& incoming, std::map<int, int>& keys) {
  for (const auto& table : incoming.m_tables) {
    const CParamTable* mine = FindTableByName(table->GetName());
    // An incoming table whose name is already here contributes only its key: its parameters are
    // not copied.
    keys[table->GetKey()] = mine ? mine->GetKey() : AddTableCopy(*table);
  }
}

CParamTable* CParamTableSet::FindTable(int key) const {
  for (const auto& table : m_tables)
    if (table->GetKey() == key) return table.get();
  return nullptr;
}

int CParamTableSet::AddTableCopy(const CParamTable& table) {
  auto copy = std::make_unique<CParamTable>(table);
  // The copy arrives with the source's key, which may already be in use here, so it takes the next
  // one.
  copy->SetKey(m_nextKey++);
  m_tables.push_back(std::move(copy));
  return m_tables.back()->GetKey();
}

// Relies on the working text that Recalculate prepared. Conversion and evaluation use local
// copies, so a refused text leaves both the working text and the value untouched.
bool CItemParam::Evaluate() {
  if (name.Find('#') == 0) return true;
  CString text = workingText;
  params::ToCalculatorDecimals(text);
  double result = value;
  if (!params::SharedCalculator().Evaluate(text, result, 0, 1)) return false;
  value = result;
  return true;
}

// Works on texts: each name is replaced by its expression, and each parameter is then evaluated
// from its own expanded text, not from the other parameters' values. The sort reorders the table
// for good, so indexes for GetAt change, while pointers to parameters stay valid. After a failure
// the mark is cleared too, so the next call answers true without evaluating until something marks
// the table again.
bool CParamTable::Recalculate() {
  if (!m_dirty) return true;
  for (const auto& param : m_params) param->workingText = param->expression;
  // Longer names go first, so that a name is never replaced inside a longer one that holds it.
  std::stable_sort(m_params.begin(), m_params.end(), [](const auto& a, const auto& b) {
    if (a->name.GetLength() != b->name.GetLength()) return a->name.GetLength() > b->name.GetLength();
    return std::strcmp(a->name.GetString(), b->name.GetString()) < 0;
  });
  // A parameter whose expansion would grow past the limit is an expression error of its own.
  std::vector<bool> overlong(m_params.size(), false);
  // The characters of each working text: a name whose first or last character a text lacks
  // cannot occur in it, which spares most of the searches.
  std::vector<std::bitset<256>> present(m_params.size());
  const auto characters = [](const CString& text) {
    std::bitset<256> set;
    // The cast gives characters above 127 an index from 128 to 255; a negative char would fall
    // outside the set.
    for (int i = 0; i < text.GetLength(); ++i) set.set(BYTE(text[i]));
    return set;
  };
  for (std::size_t q = 0; q < m_params.size(); ++q) present[q] = characters(m_params[q]->workingText);
  // The second pass resolves names brought in after their turn. With a = "3", b = "a+1" and c =
  // "b*2", the first pass handles a before b and leaves c as "(a+1)*2"; the second makes it
  // "((3)+1)*2", which is 8.
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& source : m_params) {
      const CString& name = source->name;
      if (name.IsEmpty()) continue;
      const BYTE first = BYTE(name[0]), last = BYTE(name[name.GetLength() - 1]);
      for (std::size_t q = 0; q < m_params.size(); ++q) {
        // A parameter is never expanded into its own text, so a name that refers to itself stays
        // there for the calculator.
        if (m_params[q] == source || !present[q].test(first) || !present[q].test(last)) continue;
        CString& text = m_params[q]->workingText;
        const int length = text.GetLength();
        // The source's original expression goes in, not its working text. The parentheses keep its
        // precedence: a = "1+2" in "a*2" gives "(1+2)*2", 6 and not 5.
        if (!SubstituteWholeWord(text, name, source->expression, true)) overlong[q] = true;
        // A substitution always changes the length: the replacement comes in parentheses.
        else if (text.GetLength() != length) present[q] = characters(text);
      }
    }
  bool ok = true;
  for (std::size_t i = 0; i < m_params.size() && ok; ++i) {
    if (overlong[i]) {
      // The error shows the expression as the user wrote it, not the expanded text.
      CCalculadora::ReportError(m_params[i]->expression, 0, kOverlongError);
      ok = false;
    } else {
      ok = m_params[i]->Evaluate();
    }
  }
  m_dirty = 0;
  return ok;
}

// Negative values need the parentheses so that two signs do not meet: -2 for a in "5-a" gives
// "5-(-2)". The decimal conversion comes last so that it covers the inserted numbers as well.
int CParamTable::SubstituteValues(CString& text) const {
  for (const auto& param : m_params)
    SubstituteWholeWord(text, param->name, PlainNumberText(param->value), param->value < -kValueTolerance);
  params::ToCalculatorDecimals(text);
  return 1;
}

CString CParamTableSet::MakeCopyName(const CString& name, const CParamTableSet& other) const {
  CString copy = name;
  // The prefix goes on before the first test, so the result always differs from the name given. If
  // "copia de A" is taken, "A" becomes "copia de copia de A".
  do copy = "copia de " + copy;
  while (FindTableByName(copy) || other.FindTableByName(copy));
  return copy;
}

int CParamTableSet::GetDefaultTable() {
  if (!m_tables.empty()) return m_tables.front()->GetKey();
  auto table = std::make_unique<CParamTable>();
  table->SetName("Defecto");
  table->SetKey(m_nextKey++);
  table->Recalculate();
  m_tables.push_back(std::move(table));
  return m_tables.back()->GetKey();
}

bool CParamTableSet::RecalculateAll() {
  for (const auto& table : m_tables)
    if (!table->Recalculate()) return false;
  return true;
}

void CParamTableSet::ClearPreviousNames() {
  for (const auto& table : m_tables)
    for (int i = 0; i < table->GetCount(); ++i) table->GetAt(i)->previousName.Empty();
}

// The set's own order is left alone, so GetTable indexes do not correspond to positions in this
// list.
std::vector<CParamTable*> CParamTableSet::GetTablesSortedByName() const {
  std::vector<CParamTable*> sorted;
  for (const auto& table : m_tables) sorted.push_back(table.get());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const CParamTable* a, const CParamTable* b) { return a->GetName().CompareNoCase(b->GetName()) < 0; });
  return sorted;
}

CParamTable* CParamTableSet::GetTable(int index) const {
  return index >= 0 && index < GetCount() ? m_tables[std::size_t(index)].get() : nullptr;
}

void CParamTableSet::RemoveAll() {
  m_tables.clear();
  // Numbering starts over, so a key kept from before can later name a different table.
  m_nextKey = kFirstKey;
}

CParamTableSet& CParamTableSet::operator=(const CParamTableSet& other) {
  // The clear below would otherwise empty the source of a self-assignment.
  if (this == &other) return *this;
  m_tables.clear();
  for (const auto& table : other.m_tables) m_tables.push_back(std::make_unique<CParamTable>(*table));
  m_nextKey = other.m_nextKey;
  return *this;
}

// The next key is not lowered, so the removed table's key is not handed out again by later
// additions. A table that is not in the set is ignored.
void CParamTableSet::RemoveTable(const CParamTable* table) {
  const auto at = std::find_if(m_tables.begin(), m_tables.end(), [&](const auto& held) { return held.get() == table; });
  if (at != m_tables.end()) m_tables.erase(at);
}

#include "Platform/Com/Dispatch.h"

#include <algorithm>
#include <exception>

#include "Platform/Core/Exception.h"

namespace kv {

int DispatchEntry::ParamCount() const {
  int count = 0;
  while (count < kMaxDispatchParams && params[std::size_t(count)] != VT_EMPTY) ++count;
  return count;
}

const DispatchEntry* FindSortedEntry(std::span<const DispatchEntry> table, DISPID id) {
  const auto row = std::lower_bound(table.begin(), table.end(), id,
                                    [](const DispatchEntry& entry, DISPID wanted) { return entry.id < wanted; });
  return row != table.end() && row->id == id ? &*row : nullptr;
}

const DispatchEntry* CDispatchObject::FindEntry(DISPID id) const {
  for (const DispatchEntry& row : DispatchTable())
    if (row.id == id) return &row;
  return nullptr;
}

HRESULT CDispatchObject::Invoke(DISPID id, std::span<CComVariant> args, CComVariant* result, CString* error) {
  m_lastExceptionCode = 0;
  auto fail = [&](HRESULT code, const CString& text) {
    if (error) *error = text;
    return code;
  };
  const DispatchEntry* entry = FindEntry(id);
  if (!entry) {
    CString text;
    text.Format("No method has the dispatch id %d.", int(id));
    return fail(DISP_E_MEMBERNOTFOUND, text);
  }
  const int count = entry->ParamCount();
  if (int(args.size()) != count || entry->arity != count) {
    CString text;
    text.Format("%s takes %d arguments, %d given.", entry->name, count, int(args.size()));
    return fail(DISP_E_BADPARAMCOUNT, text);
  }
  for (int i = 0; i < count; ++i) {
    if (!args[std::size_t(i)].ChangeType(entry->params[std::size_t(i)])) {
      CString text;
      text.Format("Argument %d of %s has the wrong type.", i + 1, entry->name);
      return fail(DISP_E_TYPEMISMATCH, text);
    }
  }

  CComVariant value;
  try {
    const HRESULT hr = entry->invoke(*this, args, value);
    if (hr != S_OK) return fail(hr, CString(entry->name) + " failed.");
  } catch (const COleDispatchException& e) {
    m_lastExceptionCode = e.m_scError;
    return fail(DISP_E_EXCEPTION, e.m_strDescription);
  } catch (const CException& e) {
    return fail(DISP_E_EXCEPTION, e.GetErrorMessage());
  } catch (const std::exception& e) {
    return fail(DISP_E_EXCEPTION, CString(e.what()));
  }
  if (entry->result != VT_EMPTY && !value.ChangeType(entry->result)) {
    return fail(DISP_E_TYPEMISMATCH, CString(entry->name) + " returned a value of the wrong type.");
  }
  if (result) *result = entry->result == VT_EMPTY ? CComVariant() : value;
  return S_OK;
}

HRESULT CDispatchObject::GetIDOfName(const char* name, DISPID& id) const {
  for (const DispatchEntry& row : DispatchTable()) {
    if (CString(row.name).CompareNoCase(name) == 0) {
      id = row.id;
      return S_OK;
    }
  }
  return DISP_E_UNKNOWNNAME;
}

void CDispatchObject::FireEvent(DISPID id, std::span<const CComVariant> args) {
  if (m_sink) m_sink->OnEvent(id, args);
}

}  // namespace kv

#pragma once
// CCommandsTable: the commands a user runs from the panels, each with the tool it starts, its
// group, filter bits, picture and use counts. A command's texts are its string resource,
// "description\nname", read from the module current when the item is made; the name keys its
// accumulated uses in the owner's profile, section "Settings\Commands", read when the item is made
// and written back when it goes.
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "Platform/Core/Map.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Profile.h"
#include "Platform/Core/String.h"
#include "Platform/Ui/Mouse3D.h"

class CImageList;
class CListCtrl;

inline constexpr const char* kSeccionComandos = "Settings\\Commands";
inline constexpr DWORD kFiltroMasUsados = 0x100;  // the ten most used, not a bit of the commands

class CCommandItem : public CObject {
 public:
  // The accumulated uses are read only for a name the profile keeps (saved: the names it keeps).
  CCommandItem(const kv::Profile& profile, const std::set<CString>& saved, UINT id, int tool, UINT group,
               DWORD filters, int image);
  ~CCommandItem() override;
  CCommandItem(const CCommandItem&) = delete;
  CCommandItem& operator=(const CCommandItem&) = delete;

  // A row at the index with the command's picture and texts, the id as its data; the row's index.
  virtual int InsertIntoList(int row, CListCtrl& list) const;
  // Row -1: the row whose data is the id. Name, description, group, uses, accumulated uses.
  virtual int SetListTexts(int row, CListCtrl& list) const;
  // Kind 0 cut, 1 plain, 2 drop-highlighted.
  virtual int SetListState(int row, CListCtrl& list, int kind) const;

  CString Name() const;
  CString Description() const;

  DWORD filters;
  UINT group;
  UINT id;
  int tool;
  DWORD state = 0;
  int image;
  int uses = 0;
  int accumulatedUses;

 private:
  const kv::Profile& m_profile;
  CString m_name;
  CString m_description;
};

class CCommandsTable : public CObject {
 public:
  explicit CCommandsTable(const kv::Profile& profile);
  ~CCommandsTable() override;
  CCommandsTable(const CCommandsTable&) = delete;
  CCommandsTable& operator=(const CCommandsTable&) = delete;

  // Whether the owner can run a command now (FillList's enabled-only choice).
  using CanExecute = std::function<bool(UINT id)>;

  virtual BOOL RemoveAll();
  virtual BOOL AddCommand(UINT id, int tool, UINT group, DWORD filters, int image);
  // Rows from firstIndex on: the commands carrying every bit of the filter in table order, or for
  // kFiltroMasUsados the ten most used (at least once), most used first.
  virtual BOOL FillList(const CanExecute& canExecute, CListCtrl& list, DWORD filter, BOOL onlyEnabled,
                        int firstIndex) const;
  virtual BOOL UpdateListItem(CListCtrl& list, UINT id) const;
  virtual BOOL SetListItemState(CListCtrl& list, UINT id, int kind) const;
  // Every command by accumulated uses, higher first; among equals the one met later in map order first.
  virtual void GetCommandsByUse(std::vector<CCommandItem*>& commands) const;
  virtual BOOL SetCommandState(UINT id, DWORD bits, BOOL on);
  virtual BOOL HasCommandState(UINT id, DWORD bits) const;
  // One use more, since creation and accumulated; FALSE for a command not in the table.
  virtual BOOL CountCommandUse(UINT id);
  virtual int GetCommandTool(UINT id) const;
  // The first command in map order that starts the tool; 0 when none.
  virtual UINT FindCommandOfTool(int tool) const;
  virtual DWORD GetCommandFlags(UINT id) const;
  virtual int GetCommandImage(UINT id) const;
  virtual BOOL EnumCommands(BOOL (*function)(CCommandItem* item, UINT id, int image, void* data), void* data) const;
  // The columns "Comando", "Descripción", "Grupo", "Uso" and "Uso acumulado", the list's styles
  // and its two picture lists (their last two pictures as overlays 1 and 2).
  BOOL InsertListColumns(CListCtrl& list, CImageList* small, CImageList* normal) const;

  // The table as the 3D mouse's action set "GRAPHICS_SET": one category per group string 12250 to
  // 12273, each holding its commands in table order.
  kv::mouse3d::ActionNode ActionSet() const;
  // Hands the action set to the driver, then, when the picture strip exists, each command's
  // picture in it, and activates the set; FALSE when the driver takes nothing.
  BOOL Load(kv::mouse3d::Connection connection, const CString& imageFile) const;

  CCommandItem* Find(UINT id) const;
  int GetCount() const { return int(m_items.size()); }
  CCommandItem* GetAt(int index) const { return m_items[std::size_t(index)].get(); }

 private:
  const kv::Profile& m_profile;
  std::set<CString> m_saved;  // the names the profile keeps counts for, read once per table
  std::vector<std::unique_ptr<CCommandItem>> m_items;
  CMap<UINT, UINT, CCommandItem*, CCommandItem*> m_map;
};

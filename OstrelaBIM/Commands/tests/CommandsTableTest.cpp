// The commands table: filters of the commands list, the most used ten, the use counts kept in the
// profile across tables, and the lookups of a command that is not there.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/Commands/CommandsTable.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/ListCtrl.h"

namespace {

// Each command text is a description, a newline and a name. The name fills the list's first column
// and is also the key of the use count in the profile. Entry 900 has no newline because it names a
// group and not a command.
const kv::StringEntry kTextos[] = {
    {100, "Abre un archivo\nAbrir"},        {101, "Guarda el archivo\nGuardar"},
    {102, "Copia la selección\nCopiar"},    {103, "Pega del portapapeles\nPegar"},
    {104, "Traza una línea\nLínea"},        {105, "Traza un arco\nArco"},
    {106, "Mueve la selección\nMover"},     {107, "Gira la selección\nGirar"},
    {108, "Escala la selección\nEscalar"},  {109, "Duplica la selección\nDuplicar"},
    {110, "Recorta con la selección\nRecortar"}, {111, "Une la selección\nUnir"},
    {900, "Edición"},
};

// Gives each test a string module, a profile and a report list with its columns in place. The
// profile outlives a single table, which the accumulation test relies on, so SetUp zeroes the
// counts first; otherwise uses from an earlier test could change the order of the most used.
class CommandsTableTest : public ::testing::Test {
 protected:
  // The declaration order matters: the scope refers to the module, so the module has to be built
  // before it and destroyed after it.
  kv::Module module{"CommandsTableTest", kv::ResourceSet{kTextos, {}}};
  kv::ModuleScope scope{module};
  kv::Profile profile{"Ostrela", "CommandsTableTest"};

  // Commands 100-111: tool = id - 100, filters 0x1 plus 0x4 for the even ids.
  void Fill(CCommandsTable& table) {
    table.RemoveAll();
    // The last argument is the picture index. Command 102 gets tool 2, group 900, filters 0x5 and
    // picture 2, while 103 gets tool 3, filters 0x1 and picture 3.
    for (UINT id = 100; id <= 111; ++id) table.AddCommand(id, int(id - 100), 900, id % 2 ? 0x1 : 0x5, int(id - 100));
  }
  // Writes 0 under the name of each command, the part after the newline: "Abre un archivo\nAbrir"
  // clears the key "Abrir". The group text has no newline and is skipped.
  void ForgetUses() {
    for (const kv::StringEntry& texto : kTextos) {
      const CString linea(texto.text);
      const int salto = linea.Find('\n');
      if (salto >= 0) profile.WriteProfileInt(kSeccionComandos, linea.Mid(salto + 1), 0);
    }
  }
  void SetUp() override {
    ForgetUses();
    ASSERT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 400, 200), nullptr, 0));
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 400, 200), &parent, 1));
    // This table serves just to insert the columns. They stay in the list after it goes, so the
    // tests fill the same list from tables of their own.
    CCommandsTable columns(profile);
    columns.InsertListColumns(list, nullptr, nullptr);
  }
  CWnd parent;
  CListCtrl list;
};

// A row's item data is its command id, so comparing the ids checks both which commands are shown
// and their order.
std::vector<DWORD_PTR> Rows(const CListCtrl& list) {
  std::vector<DWORD_PTR> ids;
  for (int row = 0; row < list.GetItemCount(); ++row) ids.push_back(list.GetItemData(row));
  return ids;
}

TEST_F(CommandsTableTest, AFilterShowsTheCommandsCarryingItsBitsInTableOrder) {
  CCommandsTable table(profile);
  Fill(table);
  table.FillList({}, list, 0x4, FALSE, 0);
  EXPECT_EQ(Rows(list), (std::vector<DWORD_PTR>{100, 102, 104, 106, 108, 110}));
  // Row 1 is command 102, the second even id. Its columns are name, description, group and uses,
  // with the accumulated uses in the fifth.
  EXPECT_EQ(list.GetItemText(1, 0), "Copiar");
  EXPECT_EQ(list.GetItemText(1, 1), "Copia la selección");
  EXPECT_EQ(list.GetItemText(1, 2), "Edición");
  EXPECT_EQ(list.GetItemText(1, 3), "0");
  EXPECT_EQ(list.GetItemImage(1), 2);
  EXPECT_EQ(list.GetColumnCount(), 5);

  // Only what the owner can run now.
  table.FillList([](UINT id) { return id != 102; }, list, 0x4, TRUE, 0);
  // Filling again replaces the earlier rows, and 102 is missing because the callback refused it.
  EXPECT_EQ(Rows(list), (std::vector<DWORD_PTR>{100, 104, 106, 108, 110}));
}

TEST_F(CommandsTableTest, TheMostUsedAreAtMostTenUsedOnesMostUsedFirst) {
  CCommandsTable table(profile);
  Fill(table);
  // Command id is used id - 99 times, so eleven commands have uses and 111 has none. The limit of
  // ten then drops the least used, 100 with its single use.
  for (UINT id = 100; id <= 110; ++id)
    for (UINT vez = 0; vez < id - 99; ++vez) table.CountCommandUse(id);  // 100 once ... 110 eleven times
  table.FillList({}, list, kFiltroMasUsados, FALSE, 0);
  EXPECT_EQ(Rows(list), (std::vector<DWORD_PTR>{110, 109, 108, 107, 106, 105, 104, 103, 102, 101}));

  CCommandsTable pocos(profile);
  // Clears whatever counts of the first table are in the profile before the second table is
  // filled, so that 105 is the one command with a use.
  ForgetUses();
  Fill(pocos);
  pocos.CountCommandUse(105);
  pocos.FillList({}, list, kFiltroMasUsados, FALSE, 0);
  EXPECT_EQ(Rows(list), (std::vector<DWORD_PTR>{105})) << "never used commands stay out";
}

// The inner block ends the first table before the second is filled, so the count can reach the
// second one through the profile alone. A new table starts its own uses at 0 and takes the 2
// earlier ones as accumulated.
TEST_F(CommandsTableTest, UsesAccumulateInTheProfileAcrossTables) {
  {
    CCommandsTable table(profile);
    Fill(table);
    EXPECT_TRUE(table.CountCommandUse(106));
    EXPECT_TRUE(table.CountCommandUse(106));
    EXPECT_EQ(table.Find(106)->uses, 2);
  }
  CCommandsTable again(profile);
  Fill(again);
  EXPECT_EQ(again.Find(106)->accumulatedUses, 2);
  EXPECT_EQ(again.Find(106)->uses, 0);
  // The profile key is the command's name from its text, not its id 106, so renaming or
  // translating a command starts a different count.
  EXPECT_EQ(int(profile.GetProfileInt(kSeccionComandos, "Mover", 0)), 2);
}

TEST_F(CommandsTableTest, ACommandNotInTheTableAnswersNothing) {
  CCommandsTable table(profile);
  Fill(table);
  EXPECT_FALSE(table.CountCommandUse(999));
  // Tool 0 is also the real tool of command 100 in this table, so a 0 here does not by itself
  // prove that a command is absent.
  EXPECT_EQ(table.GetCommandTool(999), 0);
  EXPECT_EQ(table.GetCommandFlags(999), 0u);
  // The picture lookup fails with -1, because 0 is a valid picture index, the one command 100 has.
  EXPECT_EQ(table.GetCommandImage(999), -1);
  EXPECT_FALSE(table.SetCommandState(999, 1, TRUE));
  EXPECT_FALSE(table.HasCommandState(999, 0));
  EXPECT_EQ(table.FindCommandOfTool(77), 0u);
  EXPECT_FALSE(table.UpdateListItem(list, 999));

  EXPECT_EQ(table.GetCommandTool(107), 7);
  EXPECT_EQ(table.FindCommandOfTool(7), 107u);
  EXPECT_EQ(table.GetCommandFlags(104), 0x5u);
  // States are kept apart from the filter flags. With 0x6 set, 0x2 is found and 0x9 is not, since
  // 0x6 & 0x9 is 0, although the command's flags 0x5 do contain bit 0x1.
  EXPECT_TRUE(table.SetCommandState(104, 0x6, TRUE));
  EXPECT_TRUE(table.HasCommandState(104, 0x2));
  EXPECT_FALSE(table.HasCommandState(104, 0x9));
}

TEST_F(CommandsTableTest, ARowFollowsItsCommandsCountsAndStates) {
  CCommandsTable table(profile);
  Fill(table);
  // Both 0x1 and 0x5 contain bit 0x1, so all twelve commands are listed and 103 sits in row 3. The
  // list is filled before the use is counted, which leaves the new numbers to UpdateListItem.
  table.FillList({}, list, 0x1, FALSE, 0);
  table.CountCommandUse(103);
  ASSERT_TRUE(table.UpdateListItem(list, 103));
  EXPECT_EQ(list.GetItemText(3, 3), "1");
  EXPECT_EQ(list.GetItemText(3, 4), "1");
  ASSERT_TRUE(table.SetListItemState(list, 103, 0));
  // State 0 draws the row as cut, 2 as highlighted and 1 as plain. Each call must also remove the
  // mark of the one before, which is why both bits are read every time.
  EXPECT_EQ(list.GetItemState(3, LVIS_CUT | LVIS_DROPHILITED), LVIS_CUT);
  table.SetListItemState(list, 103, 2);
  EXPECT_EQ(list.GetItemState(3, LVIS_CUT | LVIS_DROPHILITED), LVIS_DROPHILITED);
  table.SetListItemState(list, 103, 1);
  EXPECT_EQ(list.GetItemState(3, LVIS_CUT | LVIS_DROPHILITED), 0u);
}

TEST_F(CommandsTableTest, ByUseTheMostUsedFirstAndEnumerationInTableOrder) {
  CCommandsTable table(profile);
  Fill(table);
  table.CountCommandUse(101);
  std::vector<CCommandItem*> porUso;
  table.GetCommandsByUse(porUso);
  // Commands without uses are included here, unlike in the most used filter, so all twelve come
  // back.
  ASSERT_EQ(porUso.size(), 12u);
  EXPECT_EQ(porUso.front()->id, 101u);
  std::vector<UINT> recorrido;
  table.EnumCommands(
      [](CCommandItem*, UINT id, int, void* data) -> BOOL {
        // The callback captures nothing and reaches the vector through the data pointer. It
        // answers TRUE each time, and the walk goes on to the last command.
        static_cast<std::vector<UINT>*>(data)->push_back(id);
        return TRUE;
      },
      &recorrido);
  ASSERT_EQ(recorrido.size(), 12u);
  EXPECT_EQ(recorrido.front(), 100u);
  EXPECT_EQ(recorrido.back(), 111u);
}

TEST_F(CommandsTableTest, TheMouseActionSetHasEveryGroupAsACategoryWithItsCommandsInTableOrder) {
  // The table is filled by hand, out of id order and with two groups, to show that a category
  // keeps the order of adding. The module's strings have no texts for these groups, so the labels
  // come from the built-in table.
  CCommandsTable table(profile);
  table.AddCommand(104, 0, 12255, 0x1, 0);  // "Ver"
  table.AddCommand(102, 0, 12250, 0x1, 1);  // "Archivo"
  table.AddCommand(106, 0, 12255, 0x1, 2);
  const kv::mouse3d::ActionNode set = table.ActionSet();
  EXPECT_EQ(set.kind, kv::mouse3d::NodeKind::ActionSet);
  EXPECT_EQ(set.id, "GRAPHICS_SET");
  // The driver reads UTF-8.
  EXPECT_EQ(set.label, CString("Herramientas gráficas 3D").ToUtf8());
  // Groups 12250 to 12273 give 24 categories, and those without commands are present too. A
  // category's index is its group id less 12250, so group 12255 is child 5.
  ASSERT_EQ(set.children.size(), 24u);
  EXPECT_EQ(set.children[0].id, "12250");
  EXPECT_EQ(set.children[0].label, "Archivo");
  EXPECT_EQ(set.children[23].label, "Avanzado");
  const kv::mouse3d::ActionNode& ver = set.children[5];
  EXPECT_EQ(ver.label, "Ver");
  ASSERT_EQ(ver.children.size(), 2u);
  EXPECT_EQ(ver.children[0].id, "104");
  EXPECT_EQ(ver.children[0].label, CString("Línea").ToUtf8());
  EXPECT_EQ(ver.children[0].description, CString("Traza una línea").ToUtf8());
  EXPECT_EQ(ver.children[1].id, "106");
  EXPECT_EQ(set.children[0].children.size(), 1u);
  // No driver on this system: nothing is handed over.
  EXPECT_FALSE(table.Load(nullptr, ""));
}

}  // namespace

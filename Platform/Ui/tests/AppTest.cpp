// The application object, the clipboard and the file dialogs without a display.
#include <gtest/gtest.h>

#include <cstring>

#include "Platform/Core/Module.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/Clipboard.h"
#include "Platform/Ui/DialogCaptions.h"
#include "Platform/Ui/FileDialog.h"

namespace {

// Counts the idle-update messages that reach it through its message map. The test uses it both as
// main window and as child, to see how far one idle pass travels.
class CIdleCounter : public CWnd {
 public:
  int updates = 0;

 protected:
  LRESULT OnIdleUpdate(WPARAM, LPARAM) {
    ++updates;
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

// Without this entry the message would go to the base class and the count would stay at 0.
BEGIN_MESSAGE_MAP(CIdleCounter, CWnd)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, &CIdleCounter::OnIdleUpdate)
END_MESSAGE_MAP()

TEST(AppTest, ProfileGoesToTheRegistryKeyAndIdleUpdatesTheMainWindow) {
  CWinApp app("Prueba");
  EXPECT_EQ(AfxGetApp(), &app);
  EXPECT_STREQ(AfxGetAppName(), "Prueba");
  // Set before the first write, since the profile entries are stored under this key.
  app.SetRegistryKey("Ostrela");
  EXPECT_TRUE(app.WriteProfileString("Settings", "Carpeta", "C:\\Obras\\Año 2026"));
  EXPECT_TRUE(app.WriteProfileInt("Settings", "Ventanas", 3));
  // The zero in the middle shows that the length comes from the count: data treated as text would
  // end after two bytes.
  const BYTE bytes[] = {1, 2, 0, 255};
  EXPECT_TRUE(app.WriteProfileBinary("Settings", "Colocación", bytes, 4));
  EXPECT_EQ(app.GetProfileString("Settings", "Carpeta"), "C:\\Obras\\Año 2026");
  EXPECT_EQ(app.GetProfileInt("Settings", "Ventanas", 0), 3u);
  // An entry that was not written gives back the caller's default.
  EXPECT_EQ(app.GetProfileInt("Settings", "Falta", 7), 7u);
  BYTE* read = nullptr;
  UINT count = 0;
  // The call allocates the buffer and the caller deletes it. These checks are ASSERTs so that a
  // failed read does not go on to compare a null or short buffer.
  ASSERT_TRUE(app.GetProfileBinary("Settings", "Colocación", &read, &count));
  ASSERT_EQ(count, 4u);
  EXPECT_EQ(std::memcmp(read, bytes, 4), 0);
  delete[] read;

  // Declared after the application, so both windows are destroyed before it, the child before its
  // parent.
  CIdleCounter frame, child;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 10, 10), nullptr, 0));
  ASSERT_TRUE(child.CreateEx(0, "Bar", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &frame, 1));
  app.m_pMainWnd = &frame;
  // The pass starts at m_pMainWnd and reaches the child too. FALSE says that no further idle work
  // is wanted.
  EXPECT_FALSE(app.OnIdle(0));
  EXPECT_EQ(frame.updates, 1);
  EXPECT_EQ(child.updates, 1);
  app.OnIdle(1);  // only the first idle call refreshes
  EXPECT_EQ(frame.updates, 1);
}

TEST(ClipboardTest, RegisteredFormatsRoundTripAndTheClipboardOwnsItsBlocks) {
  const UINT format = RegisterClipboardFormat("OstrelaCADClipboardDataFormat");
  // Registering a name again gives the same number, which is how separate users of a format agree
  // on it.
  EXPECT_EQ(RegisterClipboardFormat("OstrelaCADClipboardDataFormat"), format);
  char name[64];
  EXPECT_GT(GetClipboardFormatName(format, name, 64), 0);
  EXPECT_STREQ(name, "OstrelaCADClipboardDataFormat");

  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_FALSE(OpenClipboard(nullptr));  // already open
  // The clipboard is shared by the tests here, so each starts by dropping what an earlier one may
  // have left.
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GHND, 5);
  std::memcpy(GlobalLock(block), "\x01\x02\x03\x04\x05", 5);
  GlobalUnlock(block);
  EXPECT_EQ(SetClipboardData(format, block), block);
  // GlobalFree returns null when it frees and the handle when it fails, so getting the block back
  // means that it still exists.
  EXPECT_EQ(GlobalFree(block), block);  // refused: the clipboard owns it now
  ASSERT_TRUE(CloseClipboard());

  // Whether a format is there can be asked with the clipboard closed, but its data can be had only
  // while it is open.
  EXPECT_TRUE(IsClipboardFormatAvailable(format));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(GetClipboardData(format), nullptr);  // not open
  ASSERT_TRUE(OpenClipboard(nullptr));
  // The handle still belongs to the clipboard: the test locks and reads it but does not free it.
  HGLOBAL read = GetClipboardData(format);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(GlobalSize(read), 5u);
  EXPECT_EQ(std::memcmp(GlobalLock(read), "\x01\x02\x03\x04\x05", 5), 0);
  GlobalUnlock(read);
  EmptyClipboard();
  CloseClipboard();
  EXPECT_FALSE(IsClipboardFormatAvailable(format));
  EXPECT_EQ(GlobalSize(read), 0u);  // the emptied block is gone, and a stale handle reads nothing
}

TEST(ClipboardTest, ABlockHasOneOwnerWhetherSetAgainForItsFormatOrOfferedForASecondOne) {
  const UINT format = RegisterClipboardFormat("OstrelaCADClipboardDataFormat");
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GHND, 3);
  std::memcpy(GlobalLock(block), "abc", 3);
  GlobalUnlock(block);
  ASSERT_EQ(SetClipboardData(format, block), block);
  // If setting the same block again freed the old entry first, the clipboard would be left with a
  // dead handle. The size and bytes checked below show that it is not.
  EXPECT_EQ(SetClipboardData(format, block), block);  // again for its own format: nothing changes
  EXPECT_EQ(SetClipboardData(CF_ENHMETAFILE, block), nullptr);  // a second owner is refused
  EXPECT_EQ(CountClipboardFormats(), 1);
  ASSERT_EQ(GlobalSize(GetClipboardData(format)), 3u);
  EXPECT_EQ(std::memcmp(GlobalLock(GetClipboardData(format)), "abc", 3), 0);
  // Unlocking through the first handle works because the clipboard hands back that same block, not
  // a copy.
  GlobalUnlock(block);
  EXPECT_EQ(GetClipboardData(CF_ENHMETAFILE), nullptr);
  EmptyClipboard();  // frees the block once
  CloseClipboard();
  EXPECT_EQ(GlobalSize(block), 0u);
}

TEST(ClipboardTest, ADelayedBlockIsMadeOnceWhenAskedForOrWhenItsOwnerGoesAndDroppedUnmadeWhenEmptied) {
  // Owners are told apart by address alone, so two plain variables are enough and their values do
  // not matter.
  const int owner = 0, other = 0;
  int made = 0;
  // Counts its calls, so the test can tell when a block is really made and that it is not made
  // twice.
  const auto render = [&made] {
    ++made;
    HGLOBAL block = GlobalAlloc(GHND, 3);
    std::memcpy(GlobalLock(block), "abc", 3);
    GlobalUnlock(block);
    return block;
  };
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  EXPECT_TRUE(SetClipboardDataLater(CF_ENHMETAFILE, &owner, render));
  EXPECT_TRUE(SetClipboardDataLater(CF_METAFILEPICT, &owner, [] { return HGLOBAL(nullptr); }));
  ASSERT_TRUE(CloseClipboard());
  // A promised format is reported as available before its block exists.
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_ENHMETAFILE));
  EXPECT_EQ(made, 0);

  ASSERT_TRUE(OpenClipboard(nullptr));
  HGLOBAL block = GetClipboardData(CF_ENHMETAFILE);
  ASSERT_EQ(GlobalSize(block), 3u);
  EXPECT_EQ(std::memcmp(GlobalLock(block), "abc", 3), 0);
  GlobalUnlock(block);
  // The second request returns the block made by the first, so the count stays at 1.
  EXPECT_EQ(GetClipboardData(CF_ENHMETAFILE), block);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(GetClipboardData(CF_METAFILEPICT), nullptr);  // its render gave nothing
  // Two formats were promised, but the one whose render returned null no longer counts.
  EXPECT_EQ(CountClipboardFormats(), 1);

  EmptyClipboard();
  EXPECT_TRUE(SetClipboardDataLater(CF_ENHMETAFILE, &owner, render));
  // Emptying drops the promise without calling its render. The next promise is left pending while
  // the clipboard is closed.
  EmptyClipboard();
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_ENHMETAFILE));
  EXPECT_TRUE(SetClipboardDataLater(CF_ENHMETAFILE, &owner, render));
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(made, 1);  // dropped unmade

  // Another owner's address leaves the promise alone. The real owner's call makes the block at
  // once, with the clipboard closed, so the data can outlive its owner.
  RenderClipboardFormatsOf(&other);
  EXPECT_EQ(made, 1);
  RenderClipboardFormatsOf(&owner);
  EXPECT_EQ(made, 2);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_EQ(GlobalSize(GetClipboardData(CF_ENHMETAFILE)), 3u);
  EXPECT_EQ(made, 2);
  // Also keeps any promise from outliving this test, since the render refers to the local counter.
  EmptyClipboard();
  CloseClipboard();
}

TEST(FileDialogTest, FiltersAreReadAndAHookAnswers) {
  // FALSE makes it a save dialog. The filter text is pairs of description and patterns parted by
  // '|', ended by a double '|', so these six pieces give three filters.
  CFileDialog dialog(FALSE, "sbl", "C:\\Obras\\plano.sbl", OFN_OVERWRITEPROMPT,
                     "Dibujos (*.sbl)|*.sbl|Símbolos (*.sb3;*.sbl)|*.sb3;*.sbl|Todos (*.*)|*.*||");
  ASSERT_EQ(dialog.Filters().size(), 3u);
  EXPECT_EQ(dialog.Filters()[1].description, "Símbolos (*.sb3;*.sbl)");
  EXPECT_EQ(dialog.Filters()[1].patterns, "*.sb3;*.sbl");
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);  // nobody to answer

  // The hook is shared by all file dialogs, so the one before it is kept and put back at the end.
  // The checks in between are EXPECTs, which let a failing test still reach that line.
  auto previous = kv::SetFileDialogHook([](CFileDialog& d) {
    d.SetChosenPaths({"/tmp/obra/plano nuevo.sbl", "/tmp/obra/b.sb3"});
    return INT_PTR(IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // With several paths chosen, the single-path getters answer for the first. The name splits at
  // the last slash, and the title is the name without its extension.
  EXPECT_EQ(dialog.GetPathName(), "/tmp/obra/plano nuevo.sbl");
  EXPECT_EQ(dialog.GetFileName(), "plano nuevo.sbl");
  EXPECT_EQ(dialog.GetFileTitle(), "plano nuevo");
  EXPECT_EQ(dialog.GetFileExt(), "sbl");
  EXPECT_EQ(dialog.GetFolderPath(), "/tmp/obra");
  std::vector<CString> all;
  // GetNextPathName moves the position on, and it becomes null after the last path, which ends the
  // loop.
  for (POSITION p = dialog.GetStartPosition(); p;) all.push_back(dialog.GetNextPathName(p));
  EXPECT_EQ(all, (std::vector<CString>{"/tmp/obra/plano nuevo.sbl", "/tmp/obra/b.sb3"}));
  kv::SetFileDialogHook(std::move(previous));
}

// The captions of dialogs opened without one come from the calling module's table when it has them.
TEST(FileDialogTest, CaptionsWithoutATitleComeFromTheCurrentModuleElseTheFramework) {
  // No module has been entered yet, so these are the framework's own captions.
  EXPECT_EQ(kv::DialogCaption(nullptr, AFX_IDS_OPENFILE), "Abrir");
  EXPECT_EQ(kv::DialogCaption(nullptr, AFX_IDS_SAVEFILE), "Guardar como");
  EXPECT_EQ(CFolderPickerDialog().GetTitle(), "Seleccionar carpeta");
  static constexpr kv::StringEntry kIngles[] = {
      {AFX_IDS_OPENFILE, "Open"}, {AFX_IDS_SAVEFILE, "Save As"}, {AFX_IDS_SELECTFOLDER, "Select folder"}};
  kv::Module modulo("PruebaDialogos", {kIngles, {}});
  // Makes the module current until the test ends. Declared after the module, it is undone before
  // the module goes.
  const kv::ModuleScope ambito(modulo);
  EXPECT_EQ(kv::DialogCaption(nullptr, AFX_IDS_OPENFILE), "Open");
  EXPECT_EQ(kv::DialogCaption(nullptr, AFX_IDS_SAVEFILE), "Save As");
  EXPECT_EQ(CFolderPickerDialog().GetTitle(), "Select folder");
  // A title given by the caller wins over the module's table, for the folder picker and for
  // DialogCaption alike.
  EXPECT_EQ(CFolderPickerDialog(nullptr, 0, nullptr, "Carpeta de la obra").GetTitle(), "Carpeta de la obra");
  EXPECT_EQ(kv::DialogCaption("Abrir archivo", AFX_IDS_OPENFILE), "Abrir archivo");
}

}  // namespace

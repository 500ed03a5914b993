// The tree editor, the record dialog and the table edit with real widgets under Xvfb, driven by
// keys and tool bar buttons as a person does, with screenshots for a person to look at.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <fstream>

#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "OstrelaXML/DlgMultiEdicion.h"
#include "OstrelaXML/DlgPropertiesList.h"
#include "OstrelaXML/DlgXMLDocument.h"
#include "OstrelaXML/GridDefaultProperty.h"
#include "OstrelaXML/OstrelaXML.h"
#include "OstrelaXML/PropertyColor.h"
#include "OstrelaXML/TreeItems.h"
#include "OstrelaXML/XMLNode.h"
#include "OstrelaXML/res/Resource.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/SystemParameters.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/WxText.h"
#include "Platform/Ui/tests/UiTestSupport.h"
#include "TempFolder.h"

namespace {

using kv::test::ScreenshotPath;

// Each test works on its own temporary copy of the catalogue and opens it through
// xmlViewDocument2, whose modal dialogs are handed to a hook that plays the user. The hook is
// entered again while it is still running: a command pressed in the tree editor opens a record or
// table dialog, and the nested call handles that window first. Hooks therefore sort out windows by
// dynamic_cast and share results through locals captured by reference. Most checks on stored data
// follow after the editor returns.
class GuiEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kv::ToolkitRunning());
    // The user's number format is Spanish: read once, at the first number shown.
    static const bool spanish = (::setenv("LC_ALL", "es_ES.UTF-8", 1), true);
    (void)spanish;
    // The comma expression makes this a once-per-process initialisation: it runs in the first
    // SetUp, and later tests skip it.
    static const bool units = (cuInicializaUnidades(KV_DATA_DIR "/Convert.xml"), true);
    (void)units;
    // Tests save over these files, so each one starts from new copies. copy_file throws if the
    // target already exists, which relies on the folder being new for the test.
    for (const char* file : {"Catalogo.xml", "Catalogo.xdd", "Otra.xml", "Compatible.xml"})
      std::filesystem::copy_file(std::string(KV_TEST_DATA_DIR) + "/" + file, m_folder.Path(file));
    m_path = m_folder.Path("Catalogo.xml");
  }
  // The hooks capture locals of the test body by reference, so the modal hook must go before
  // another test can call it. This also runs when an ASSERT leaves the body early. The popup menu
  // and file dialog hooks are not covered here, and the tests that set them clear them themselves.
  void TearDown() override { kv::SetModalDialogHook(nullptr); }

  // Gives null for any other dialog, which is how the hooks tell the editor from the dialogs
  // opened out of it.
  static CDlgXMLDocument* Editor(CWnd& window) { return dynamic_cast<CDlgXMLDocument*>(&window); }
  // Refreshes the button states before the press, so that they match the current selection. When
  // the command opens a dialog, the hook runs nested inside this call, and the lines after a Press
  // see the state the closed dialog left. A failed ASSERT here leaves only this helper, not the
  // calling test.
  static void Press(CDlgXMLDocument& editor, UINT command) {
    CToolBar& bar = editor.ToolBar();
    ASSERT_GE(bar.CommandToIndex(command), 0) << command;
    bar.OnUpdateCmdUI(&editor, TRUE);
    kv::PressToolButton(bar.m_hWnd, bar.CommandToIndex(command));
    kv::WaitForIdle();
  }
  // Simulated keys go to whichever window has the focus, so the focus is set and the queue drained
  // before the key is sent. The second wait lets the key's effects finish before the caller checks
  // them.
  static void Key(CWnd& focus, int key, int modifiers = wxMOD_NONE) {
    focus.SetFocus();
    kv::WaitForIdle();
    wxUIActionSimulator keys;
    keys.Char(key, modifiers);
    kv::WaitForIdle();
  }
  // The right button clicked at a point of a window's client area.
  static void RightClick(CWnd& window, CPoint at) {
    // The point is a by-value copy, converted in place to screen coordinates. MouseClick acts
    // where the pointer stands, so the move must come first and be processed before the click.
    window.ClientToScreen(&at);
    wxUIActionSimulator mouse;
    mouse.MouseMove(at.x, at.y);
    kv::WaitForIdle();
    mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    kv::WaitForIdle();
  }
  // Reads the style left by the last OnUpdateCmdUI, so callers refresh the bar first after a
  // change of selection. The command must be on the bar, since CommandToIndex gives -1 for one
  // that is not.
  static bool Enabled(CToolBar& bar, UINT command) {
    return !(bar.GetButtonStyle(bar.CommandToIndex(command)) & TBBS_DISABLED);
  }
  // Walks the whole tree in preorder and returns the first item whose text matches exactly, or
  // null. With equal texts, the one highest in the tree wins.
  static HTREEITEM Find(CTreeCtrl& tree, const char* text) {
    for (HTREEITEM item = tree.GetRootItem(); item; item = xml::NextInPreorder(tree, item))
      if (tree.GetItemText(item) == text) return item;
    return nullptr;
  }
  // Direct children only, in the order the tree shows them, so that a comparison checks order as
  // well as content.
  static std::vector<CString> Children(CTreeCtrl& tree, HTREEITEM parent) {
    std::vector<CString> texts;
    for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item))
      texts.push_back(tree.GetItemText(item));
    return texts;
  }
  // Looks only at the direct lines of the first property group, by the label shown rather than the
  // attribute name: "Potencia (kW)" is the line of the attribute Potencia. Null when there is no
  // group or no such line.
  static CMFCPropertyGridProperty* Line(CDlgPropertiesList& dialog, const char* name) {
    CMFCPropertyGridProperty* group = dialog.Grid().GetProperty(0);
    for (int i = 0; group && i < group->GetSubItemsCount(); ++i)
      if (CString(group->GetSubItem(i)->GetName()) == name) return group->GetSubItem(i);
    return nullptr;
  }
  // With edit 1 the document can be changed, with 0 it is only viewed. The result is 1 when the
  // editor closes with OK, 2 with Cancel and 0 when the file does not load. The selection is a
  // path such as "Compresores#K-100", group and record joined by #, and the editor opens on it.
  int View(int edit, CString& selection, const char* filter = "", int duplicate = 1) {
    return xmlViewDocument2(m_path.c_str(), "Catálogo", nullptr, selection, filter, edit, 0, nullptr, nullptr,
                            nullptr, duplicate, nullptr, nullptr, nullptr, nullptr);
  }

  TempFolder m_folder;
  std::string m_path;
};

TEST_F(GuiEditor, EditsRecordsThroughTheRecordDialogAndSavesOnOK) {
  bool shot = false, recordShown = false;
  // Runs first for the editor and then, nested, for the record dialog that Alt+Enter opens. The
  // record branch sets recordShown so that the outer call can tell it really ran.
  kv::SetModalDialogHook([&](CWnd& window) {
    if (auto* record = dynamic_cast<CDlgPropertiesList*>(&window)) {
      recordShown = true;
      kv::WaitForIdle();
      EXPECT_TRUE(window.GetDlgItem(IDOK)->IsWindowVisible());
      CMFCPropertyGridProperty* power = Line(*record, "Potencia (kW)");
      CMFCPropertyGridProperty* material = Line(*record, "Material");
      CMFCPropertyGridProperty* flows = Line(*record, "Caudales");
      ASSERT_TRUE(power && material && flows);
      EXPECT_EQ(CString(material->FormatProperty()), "Cobre");
      EXPECT_EQ(CString(flows->FormatProperty()), nuConvertFltToIntlStr(1.5, 2, 3) + ";" + nuConvertFltToIntlStr(2, 2, 3));
      // The typed "7,5" only means seven and a half with a decimal comma, so the format is checked
      // before the text is committed. The file check at the end expects "7.5": storage keeps the
      // point whatever the user's format.
      ASSERT_EQ(nuGetSDecimal(), ",");
      EXPECT_TRUE(kv::CommitPropertyText(record->Grid(), *power, "7,5"));
      // The line takes the option's text, while the record stores its index: "Acero" is saved as
      // "1".
      EXPECT_TRUE(kv::CommitPropertyText(record->Grid(), *material, "Acero"));
      EXPECT_TRUE(power->IsModified());
      kv::WaitForIdle();
      // The grid writes in the dialog's face at the size of the system's menus.
      LOGFONT dialogFont{}, gridFont{};
      window.GetFont()->GetLogFont(&dialogFont);
      record->Grid().GetFont()->GetLogFont(&gridFont);
      NONCLIENTMETRICS metrics{};
      metrics.cbSize = sizeof(metrics);
      ASSERT_TRUE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0));
      EXPECT_STREQ(gridFont.lfFaceName, dialogFont.lfFaceName);
      EXPECT_EQ(gridFont.lfHeight, metrics.lfMenuFont.lfHeight);
      EXPECT_EQ(gridFont.lfWeight, metrics.lfMenuFont.lfWeight);
      EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, ScreenshotPath("xml_record_dialog.png")));
      window.SendMessage(WM_COMMAND, IDOK);
      return;
    }
    CDlgXMLDocument* editor = Editor(window);
    ASSERT_NE(editor, nullptr);
    kv::WaitForIdle();
    CTreeCtrl& tree = editor->Tree();
    HTREEITEM selected = tree.GetSelectedItem();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(tree.GetItemText(selected), "K-100");
    HTREEITEM group = tree.GetParentItem(selected);
    Press(*editor, xml::ID_SUBIR);
    EXPECT_EQ(Children(tree, group).front(), "K-100") << "Subir on the first record does nothing";
    Press(*editor, xml::ID_DUPLICAR);
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "Copia de K-100");
    // Copies go to the end of the group, giving K-100, K-200, Copia de K-100, Copia de Copia de
    // K-100. One Subir then swaps the last two, which is the order expected below.
    Press(*editor, xml::ID_DUPLICAR);
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "Copia de Copia de K-100");
    Press(*editor, xml::ID_SUBIR);
    EXPECT_EQ(Children(tree, group),
              (std::vector<CString>{"K-100", "K-200", "Copia de Copia de K-100", "Copia de K-100"}));
    // The last copy is still selected here. The edits must go to K-100 itself, because its
    // attributes are the ones read back from the file.
    tree.SelectItem(Find(tree, "K-100"));
    Key(tree, WXK_RETURN, wxMOD_ALT);
    EXPECT_TRUE(recordShown) << "Alt+Enter in the tree runs Modificar";
    shot = kv::CaptureWindow(window.m_hWnd, ScreenshotPath("xml_tree_editor.png"));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  CString selection = "Compresores#K-100";
  EXPECT_EQ(View(1, selection), 1);
  EXPECT_TRUE(shot);
  EXPECT_EQ(selection, "Compresores#K-100");
  // Loads the file into a new document, so the checks see what was written to disk and not what
  // the editor held in memory.
  CXMLDocument saved;
  ASSERT_EQ(saved.Load(m_path.c_str()), CXMLDocument::kSuccess);
  CXMLNode* record = saved.FindNode("Compresores#K-100");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetAttribute("Potencia"), "7.5");
  EXPECT_EQ(record->GetAttribute("Material"), "1");
  EXPECT_EQ(record->GetAttribute("Caudales"), "1.5;2");
  EXPECT_NE(saved.FindNode("Compresores#Copia de Copia de K-100"), nullptr);
}

TEST_F(GuiEditor, CancelDropsTheDefaultsTheRecordDialogAdded) {
  // A record lacking defined attributes gets their defaults in the dialog; Cancel restores it.
  std::string bytes = TempFolder::Read(m_path);
  // Cuts the 11 characters of the attribute, its leading space included, at its first occurrence
  // in the file. That must be the record K-100, which the test opens. If the text were not found,
  // replace would throw on the npos position.
  bytes.replace(bytes.find(" Ruedas=\"4\""), 11, "");
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the editor loads it.
  std::ofstream(m_path, std::ios::binary | std::ios::trunc) << bytes;
  // Set by the editor's pass through the hook and read by the nested pass for the record dialog,
  // which opens only from the Press after the assignment.
  CXMLNode* node = nullptr;
  kv::SetModalDialogHook([&](CWnd& window) {
    CDlgXMLDocument* editor = Editor(window);
    if (!editor) {
      EXPECT_NE(node->FindAttribute("Ruedas"), nullptr) << "the dialog gives the record its defaults";
      window.SendMessage(WM_COMMAND, IDCANCEL);
      return;
    }
    node = xml::NodeOf(editor->Tree(), editor->Tree().GetSelectedItem());
    ASSERT_NE(node, nullptr);
    Press(*editor, xml::ID_MODIFICAR);
    // Press has returned, so the record dialog is already cancelled. The same node that had the
    // attribute a moment ago must have lost it again.
    EXPECT_EQ(node->FindAttribute("Ruedas"), nullptr);
    window.SendMessage(WM_COMMAND, IDCANCEL);
  });
  CString selection = "Compresores#K-100";
  EXPECT_EQ(View(1, selection), 2);
}

TEST_F(GuiEditor, ViewModeReadsOnly) {
  bool recordShown = false;
  // Turns any context menu into a failure, which gives the right-click notification sent below its
  // meaning.
  kv::SetPopupMenuHook([](CMenu&, CPoint) -> UINT {
    ADD_FAILURE() << "no context menu in view mode";
    return 0;
  });
  kv::SetModalDialogHook([&](CWnd& window) {
    if (auto* record = dynamic_cast<CDlgPropertiesList*>(&window)) {
      recordShown = true;
      kv::WaitForIdle();
      // In view mode OK is hidden and the Cancel button reads "Cerrar", so the dialog can only be
      // closed, and its lines are disabled.
      EXPECT_FALSE(window.GetDlgItem(IDOK)->IsWindowVisible());
      CString close;
      window.GetDlgItem(IDCANCEL)->GetWindowText(close);
      EXPECT_EQ(close, "Cerrar");
      EXPECT_FALSE(Line(*record, "Ruedas")->IsEnabled());
      window.SendMessage(WM_COMMAND, IDCANCEL);
      return;
    }
    CDlgXMLDocument* editor = Editor(window);
    ASSERT_NE(editor, nullptr);
    kv::WaitForIdle();
    CTreeCtrl& tree = editor->Tree();
    const UINT count = tree.GetCount();
    Key(tree, WXK_INSERT);
    Key(tree, WXK_DELETE);
    EXPECT_EQ(tree.GetCount(), count);
    // Sends the notifications straight to the tree's parent, without a real mouse. The right click
    // would reach the popup hook and the double-click would set recordShown if either were acted
    // on.
    NMHDR click{};
    click.code = NM_RCLICK;
    kv::NotifyParent(tree.m_hWnd, click);
    click.code = NM_DBLCLK;
    kv::NotifyParent(tree.m_hWnd, click);
    EXPECT_FALSE(recordShown) << "a double-click does nothing in view mode";
    EXPECT_EQ(editor->ToolBar().CommandToIndex(xml::ID_MODIFICAR), -1) << "view mode offers Ver";
    EXPECT_EQ(editor->ToolBar().CommandToIndex(xml::ID_ACCION), -1) << "no action hook, no Acción";
    // The keyboard still opens the record, unlike the double-click, but read-only.
    Key(tree, WXK_RETURN, wxMOD_ALT);
    EXPECT_TRUE(recordShown);
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, ScreenshotPath("xml_tree_view.png")));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  CString selection = "Compresores#K-200";
  EXPECT_EQ(View(0, selection), 1);
  // TearDown clears only the modal hook. Left in place, this one would fail a later test that
  // opens a context menu.
  kv::SetPopupMenuHook(nullptr);
}

TEST_F(GuiEditor, AFilterEmptiesGroupsInMemoryOnly) {
  const std::string before = TempFolder::Read(m_path);
  kv::SetModalDialogHook([&](CWnd& window) {
    CDlgXMLDocument* editor = Editor(window);
    ASSERT_NE(editor, nullptr);
    CTreeCtrl& tree = editor->Tree();
    EXPECT_EQ(Children(tree, editor->RootItem()), (std::vector<CString>{"Compresores"}));
    // The tree alone could merely hide the group, so the model is checked too: the root keeps one
    // child.
    EXPECT_EQ(editor->m_document.m_root.m_children.size(), 1u) << "the emptied group left the model";
    window.SendMessage(WM_COMMAND, IDOK);
  });
  CString selection;
  // The filter holds two conditions separated by |, each an element name, # and a comparison.
  // Closing with OK after filtering must still leave the file byte for byte as it was.
  EXPECT_EQ(View(0, selection, "Modelo#X=1|Compresor#Potencia>6"), 1);
  EXPECT_EQ(TempFolder::Read(m_path), before);
}

TEST_F(GuiEditor, AMissingFileShowsTheLoadMessageAndNoEditor) {
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  kv::SetModalDialogHook([&](CWnd&) { ADD_FAILURE() << "no editor for a missing file"; });
  CString selection;
  EXPECT_EQ(xmlViewDocument2(m_folder.Path("Falta.xml").c_str(), "", "", selection, "", 1, 0, nullptr, nullptr,
                             nullptr, 0, nullptr, nullptr, nullptr, nullptr),
            0);
  // Exactly one message, and it names the file that could not be loaded. The result 0 above sets
  // this apart from OK and Cancel.
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_NE(boxes.Texts()[0].Find("Falta.xml"), -1);
}

// The placement of the last editor closed, moved and resized by the user, is where the next opens.
TEST_F(GuiEditor, AnEditorOpensWhereTheLastOneClosed) {
  const CRect moved(70, 60, 690, 620);
  int runs = 0;
  kv::SetModalDialogHook([&](CWnd& window) {
    kv::WaitForIdle();
    // The first run moves the window to a rectangle 620 wide and 560 high, and the second expects
    // to find it there. Both close with Cancel, so the placement is kept whichever way the editor
    // ends.
    if (runs++ == 0) {
      window.MoveWindow(moved);
      kv::WaitForIdle();
    } else {
      CRect shown;
      window.GetWindowRect(&shown);
      EXPECT_EQ(shown, moved) << shown.left << "," << shown.top << "," << shown.right << "," << shown.bottom;
    }
    window.SendMessage(WM_COMMAND, IDCANCEL);
  });
  for (int i = 0; i < 2; ++i) {
    CString selection = "Compresores#K-100";
    View(0, selection);
  }
  EXPECT_EQ(runs, 2);
}

TEST_F(GuiEditor, TheTableEditNumbersNewRowsAndKeepsTheRowsOrder) {
  kv::SetModalDialogHook([&](CWnd& window) {
    if (auto* table = dynamic_cast<CDlgMultiEdicion*>(&window)) {
      kv::WaitForIdle();
      CListCtrlEx& list = table->GetLista();
      list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      // A new row goes in above the selected one and takes the lowest free number. With Nuevo(1)
      // and Nuevo(3) present the first is Nuevo(2), and the next, with 1 to 3 taken, is Nuevo(4).
      table->OnNuevo();
      EXPECT_EQ(list.GetItemText(0, 0), "Nuevo(2)");
      // A new row opens with its key cell in edit, which has to end before the next command.
      list.CancelInPlaceEdit(TRUE);
      table->OnNuevo();
      EXPECT_EQ(list.GetItemText(0, 0), "Nuevo(4)");
      list.CancelInPlaceEdit(TRUE);
      // The rows are now Nuevo(4), Nuevo(2), Nuevo(1), Nuevo(3), so row 2 is the old Nuevo(1) and
      // row 3 the old Nuevo(3).
      EXPECT_EQ(list.GetItemText(2, 2), "Cobre") << "a ListaIndice cell shows its option";
      EXPECT_EQ(list.GetItemText(3, 1), "Si") << "a bool cell shows Si or No";
      list.SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      // The selection travels with the row, so three calls carry it from row 3 to row 0 without
      // selecting it again.
      table->OnSubir();
      table->OnSubir();
      table->OnSubir();
      EXPECT_EQ(list.GetItemText(0, 0), "Nuevo(3)");
      EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, ScreenshotPath("xml_table_edit.png")));
      window.SendMessage(WM_COMMAND, IDOK);
      return;
    }
    CDlgXMLDocument* editor = Editor(window);
    ASSERT_NE(editor, nullptr);
    kv::WaitForIdle();
    CTreeCtrl& tree = editor->Tree();
    tree.SelectItem(Find(tree, "Tabla"));
    Press(*editor, xml::ID_TABLA);
    // OK in the table has already returned to the editor, whose tree must show the rows in their
    // new order before anything is saved.
    EXPECT_EQ(Children(tree, Find(tree, "Tabla")),
              (std::vector<CString>{"Nuevo(3)", "Nuevo(4)", "Nuevo(2)", "Nuevo(1)"}));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  CString selection;
  EXPECT_EQ(View(1, selection), 1);
  CXMLDocument saved;
  ASSERT_EQ(saved.Load(m_path.c_str()), CXMLDocument::kSuccess);
  CXMLNode* table = saved.FindNode("Tabla");
  ASSERT_NE(table, nullptr);
  std::vector<CString> keys;
  for (CXMLNode* child : table->m_children) keys.push_back(child->GetAttribute("Codigo"));
  EXPECT_EQ(keys, (std::vector<CString>{"Nuevo(3)", "Nuevo(4)", "Nuevo(2)", "Nuevo(1)"}));
  // The cell shown as "Si" is stored as "-1", and the list cell as its option's index.
  EXPECT_EQ(table->m_children[0]->GetAttribute("Portatil"), "-1");
  EXPECT_EQ(table->m_children[0]->GetAttribute("Material"), "1");
  EXPECT_EQ(table->m_children[1]->GetAttribute("Material"), "") << "an empty list cell stores nothing";
}

TEST_F(GuiEditor, TheTableEditRunsFromItsToolBarAndKeysAndCancelKeepsEverything) {
  kv::SetModalDialogHook([&](CWnd& window) {
    if (auto* table = dynamic_cast<CDlgMultiEdicion*>(&window)) {
      kv::WaitForIdle();
      CListCtrlEx& list = table->GetLista();
      CToolBar& bar = table->ToolBar();
      // The separator counts as a button, hence six for five commands.
      EXPECT_EQ(bar.GetCount(), 6) << "Nuevo, Duplicar, Eliminar, a separator, Subir and Bajar";
      const auto description = [&] {
        CString text;
        table->GetDlgItemText(IDC_BD_DESCRIPCION, text);
        return text;
      };
      const auto keys = [&] {
        std::vector<CString> texts;
        for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(list.GetItemText(row, 0));
        return texts;
      };
      // The table starts as Nuevo(1), Nuevo(3). The button states are refreshed after each change
      // of selection, as Enabled reads only what the last refresh left.
      list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      bar.OnUpdateCmdUI(table, TRUE);
      EXPECT_FALSE(Enabled(bar, xml::ID_SUBIR)) << "the first row goes no higher";
      EXPECT_TRUE(Enabled(bar, xml::ID_BAJAR));
      kv::PressToolButton(bar.m_hWnd, bar.CommandToIndex(xml::ID_BAJAR));
      EXPECT_EQ(keys(), (std::vector<CString>{"Nuevo(3)", "Nuevo(1)"}));
      bar.OnUpdateCmdUI(table, TRUE);
      EXPECT_FALSE(Enabled(bar, xml::ID_BAJAR)) << "the moved row is the last";

      // Insert adds a row before the selected one and edits its key: the column's description shows.
      Key(list, WXK_INSERT);
      EXPECT_EQ(keys(), (std::vector<CString>{"Nuevo(3)", "Nuevo(2)", "Nuevo(1)"}));
      EXPECT_TRUE(list.IsEditing());
      EXPECT_EQ(description(), "Referencia del modelo");
      list.CancelInPlaceEdit(TRUE);
      EXPECT_EQ(description(), "");
      // The copy goes in above its source, so it takes row 1 and pushes Nuevo(2) to row 2.
      // Deleting row 1 further down brings back the three rows from before.
      kv::PressToolButton(bar.m_hWnd, bar.CommandToIndex(xml::ID_DUPLICAR));
      EXPECT_EQ(list.GetItemText(1, 0), "Copia de Nuevo(2)");
      list.CancelInPlaceEdit(TRUE);
      // Edits row 0, column 1. The description follows the column being edited and is empty again
      // once the edit ends.
      ASSERT_NE(list.EditSubLabel(0, 1), nullptr);
      EXPECT_EQ(description(), "Con ruedas");
      list.CancelInPlaceEdit(FALSE);
      EXPECT_EQ(description(), "");
      // Delete takes the selected row away.
      list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      Key(list, WXK_DELETE);
      EXPECT_EQ(keys(), (std::vector<CString>{"Nuevo(3)", "Nuevo(2)", "Nuevo(1)"}));

      // Even rows on pale green, odd rows on white.
      auto* rows = dynamic_cast<wxListCtrl*>(list.GetWidget());
      ASSERT_NE(rows, nullptr);
      // Rows have been moved, inserted and deleted by now, so this also checks that the colour
      // goes by a row's present position and does not travel with it.
      for (int row = 0; row < list.GetItemCount(); ++row)
        EXPECT_EQ(rows->GetItemBackgroundColour(row), row % 2 ? wxColour(255, 255, 255) : wxColour(240, 250, 230)) << row;
      kv::WaitForIdle();
      EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, ScreenshotPath("xml_table_edit_rows.png")));
      window.SendMessage(WM_COMMAND, IDCANCEL);
      return;
    }
    CDlgXMLDocument* editor = Editor(window);
    ASSERT_NE(editor, nullptr);
    kv::WaitForIdle();
    CTreeCtrl& tree = editor->Tree();
    tree.SelectItem(Find(tree, "Tabla"));
    Press(*editor, xml::ID_TABLA);
    // Cancel must drop the move, the insertion and the deletion together. The editor is then
    // closed with OK, so the saved file proves that none of them reached the document.
    EXPECT_EQ(Children(tree, Find(tree, "Tabla")), (std::vector<CString>{"Nuevo(1)", "Nuevo(3)"}));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  CString selection;
  EXPECT_EQ(View(1, selection), 1);
  CXMLDocument saved;
  ASSERT_EQ(saved.Load(m_path.c_str()), CXMLDocument::kSuccess);
  std::vector<CString> keys;
  for (CXMLNode* child : saved.FindNode("Tabla")->m_children) keys.push_back(child->GetAttribute("Codigo"));
  EXPECT_EQ(keys, (std::vector<CString>{"Nuevo(1)", "Nuevo(3)"}));
}

TEST_F(GuiEditor, InViewModeTheTableEditOffersNoRowCommandsAndWritesNothing) {
  const std::string original = TempFolder::Read(m_path);
  bool tableShown = false;
  kv::SetModalDialogHook([&](CWnd& window) {
    if (auto* table = dynamic_cast<CDlgMultiEdicion*>(&window)) {
      tableShown = true;
      kv::WaitForIdle();
      CListCtrlEx& list = table->GetLista();
      list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      CToolBar& bar = table->ToolBar();
      bar.OnUpdateCmdUI(table, TRUE);
      // A row is selected, so these commands are disabled by view mode and not for want of a
      // selection. The Insert key must be refused as well, since it does not go through the bar.
      for (UINT command : {xml::ID_NUEVO, xml::ID_DUPLICAR, xml::ID_ELIMINAR, xml::ID_SUBIR, xml::ID_BAJAR})
        EXPECT_FALSE(Enabled(bar, command)) << command;
      Key(list, WXK_INSERT);
      EXPECT_EQ(list.GetItemCount(), 2);
      window.SendMessage(WM_COMMAND, IDOK);
      return;
    }
    CDlgXMLDocument* editor = Editor(window);
    ASSERT_NE(editor, nullptr);
    kv::WaitForIdle();
    CTreeCtrl& tree = editor->Tree();
    tree.SelectItem(Find(tree, "Tabla"));
    Press(*editor, xml::ID_TABLA);
    window.SendMessage(WM_COMMAND, IDOK);
  });
  CString selection;
  EXPECT_EQ(View(0, selection), 1);
  // Without this check the test would also pass if the table dialog had never opened. Both dialogs
  // close with OK, so the unchanged bytes show that OK writes nothing in view mode.
  EXPECT_TRUE(tableShown);
  EXPECT_EQ(TempFolder::Read(m_path), original);
}

TEST_F(GuiEditor, ImportMergesOnlyACompatibleDatabaseAndLeavesNoTemporaryFile) {
  // Counts the entries of the system's temporary folder whose names begin with "XML"; rfind with
  // position 0 matches only at the start. Files from other runs may be there already, so the test
  // compares the counts before and after instead of expecting zero.
  const auto temporaries = [] {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
      count += entry.path().filename().string().rfind("XML", 0) == 0;
    return count;
  };
  const int before = temporaries();
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  // Each import takes the next path from the front, so the order matters: Otra.xml has to be
  // refused first, then Compatible.xml merged.
  std::vector<std::string> chosen = {m_folder.Path("Otra.xml"), m_folder.Path("Compatible.xml")};
  kv::SetFileDialogHook([&](CFileDialog& dialog) {
    dialog.SetChosenPaths({CString(chosen.front().c_str())});
    chosen.erase(chosen.begin());
    return IDOK;
  });
  kv::SetModalDialogHook([&](CWnd& window) {
    CDlgXMLDocument* editor = Editor(window);
    ASSERT_NE(editor, nullptr);
    Press(*editor, xml::ID_IMPORTAR);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].Find("no es una base de datos compatible"), -1);
    Press(*editor, xml::ID_IMPORTAR);
    CTreeCtrl& tree = editor->Tree();
    // The refused file added nothing, and the merged K-150 stands between the two existing
    // records.
    EXPECT_EQ(Children(tree, Find(tree, "Compresores")), (std::vector<CString>{"K-100", "K-150", "K-200"}));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  CString selection;
  EXPECT_EQ(View(1, selection), 1);
  // This hook refers to the local list of paths and TearDown does not clear it, so it must go
  // before the test ends.
  kv::SetFileDialogHook(nullptr);
  EXPECT_EQ(temporaries(), before);
  EXPECT_NE(TempFolder::Read(m_path).find("K-150"), std::string::npos);
}

TEST_F(GuiEditor, TheActionButtonTakesTheCallersTip) {
  kv::SetModalDialogHook([&](CWnd& window) {
    CDlgXMLDocument* editor = Editor(window);
    ASSERT_NE(editor, nullptr);
    CToolBar& bar = editor->ToolBar();
    EXPECT_EQ(bar.GetButtonTip(bar.CommandToIndex(xml::ID_ACCION)), "Calcular precios");
    EXPECT_EQ(bar.CommandToIndex(xml::ID_VER), -1) << "edit mode offers Modificar";
    // The tips show the label, then the command's description.
    auto* tools = dynamic_cast<wxToolBar*>(bar.GetWidget());
    // Goes to the toolkit's own tool bar, because the full tip of label, line break and
    // description is read there, while GetButtonTip gives the label alone.
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(kv::FromWx(tools->GetToolShortHelp(int(xml::ID_ACCION))),
              "Calcular precios\nEjecuta una acción personalizada.");
    EXPECT_EQ(kv::FromWx(tools->GetToolShortHelp(int(xml::ID_NUEVO))),
              "Nuevo\nAñade un nuevo elemento a la base de datos.");
    window.SendMessage(WM_COMMAND, IDCANCEL);
  });
  CString selection;
  // Not run by this test. Passing it with its label is what gives the bar its Acción button and
  // the tip.
  auto action = [](CXMLNode*) { return 0; };
  EXPECT_EQ(xmlViewDocument2(m_path.c_str(), "", "", selection, "", 1, 0, nullptr, nullptr, nullptr, 0, nullptr,
                             nullptr, action, "Calcular precios"),
            2);
}

TEST_F(GuiEditor, NuevoAddsARecordBesideTheDeepestOneAndTheContextMenuRunsCommands) {
  UINT menuItems = 0;
  // Takes the place of a person choosing from the menu: it notes how many items were offered and
  // returns Duplicar as the chosen command.
  kv::SetPopupMenuHook([&](CMenu& menu, CPoint) -> UINT {
    menuItems = UINT(menu.GetMenuItemCount());
    return xml::ID_DUPLICAR;
  });
  kv::SetModalDialogHook([&](CWnd& window) {
    if (auto* record = dynamic_cast<CDlgPropertiesList*>(&window)) {
      kv::WaitForIdle();
      CMFCPropertyGridProperty* code = Line(*record, "Código:");
      ASSERT_NE(code, nullptr);
      EXPECT_EQ(CString(code->FormatProperty()), "K-") << "a new record shows the definition's Valor";
      EXPECT_TRUE(kv::CommitPropertyText(record->Grid(), *code, "K-300"));
      record->Grid().SetCurSel(code);
      Key(record->Grid(), WXK_DOWN);
      ASSERT_NE(record->Grid().GetCurSel(), nullptr);
      EXPECT_EQ(CString(record->Grid().GetCurSel()->GetName()), "Potencia (kW)") << "Down goes to the next line";
      window.SendMessage(WM_COMMAND, IDOK);
      return;
    }
    CDlgXMLDocument* editor = Editor(window);
    ASSERT_NE(editor, nullptr);
    kv::WaitForIdle();
    CTreeCtrl& tree = editor->Tree();
    // K-100 is selected, so the new record joins its group instead of going inside it. The record
    // dialog opens during this key press, and the hook names the record K-300 before the checks
    // below.
    Key(tree, WXK_INSERT);
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "K-300");
    EXPECT_EQ(tree.GetItemText(tree.GetParentItem(tree.GetSelectedItem())), "Compresores");
    // A right click on another record's label selects it, then its menu duplicates it.
    CRect label;
    // TRUE asks for the rectangle of the label text alone, not the whole row. The second click
    // depends on this, as it lands 60 pixels right of the label on the same row.
    ASSERT_TRUE(tree.GetItemRect(Find(tree, "K-100"), &label, TRUE));
    RightClick(tree, label.CenterPoint());
    EXPECT_EQ(menuItems, 4u);
    // The copy's name proves both steps: the click moved the selection from K-300 to K-100, and
    // the menu command then acted on it.
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "Copia de K-100");
    // Beside a label the click offers nothing.
    menuItems = 0;
    ASSERT_TRUE(tree.GetItemRect(Find(tree, "K-200"), &label, TRUE));
    RightClick(tree, CPoint(label.right + 60, label.CenterPoint().y));
    EXPECT_EQ(menuItems, 0u);
    window.SendMessage(WM_COMMAND, IDOK);
  });
  CString selection = "Compresores#K-100";
  EXPECT_EQ(View(1, selection), 1);
  // The hook writes to a local of this test, so it is cleared before that variable goes out of
  // scope.
  kv::SetPopupMenuHook(nullptr);
  CXMLDocument saved;
  ASSERT_EQ(saved.Load(m_path.c_str()), CXMLDocument::kSuccess);
  EXPECT_NE(saved.FindNode("Compresores#K-300"), nullptr);
}

TEST_F(GuiEditor, TheColourLineUsesTheCadLibrarysPaletteAndChooser) {
  // The test opens the library itself to have a reference to compare with. RTLD_NOW makes
  // unresolved symbols fail here, where the test is skipped, and not at a later call.
  void* cad = dlopen((std::string(KV_BINARY_DIR) + "/libOstrelaCADL.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!cad) GTEST_SKIP() << "libOstrelaCADL.so is not built";
  ASSERT_NE(dlsym(cad, xml::CCadColours::kChooseSymbol), nullptr) << "the chooser's exported name";
  // dlsym returns a bare pointer, so the signature written here has to match the exported
  // function; the compiler cannot check it.
  auto rgb = reinterpret_cast<unsigned long (*)(unsigned char)>(dlsym(cad, "sgGetRGBColorByIndex"));
  ASSERT_NE(rgb, nullptr);
  bool chooserShown = false;
  kv::SetModalDialogHook([&](CWnd& window) {
    if (auto* record = dynamic_cast<CDlgPropertiesList*>(&window)) {
      kv::WaitForIdle();
      auto* colour = dynamic_cast<CPropertyColor*>(Line(*record, "Color"));
      ASSERT_NE(colour, nullptr);
      ASSERT_TRUE(colour->Colours().Loaded());
      EXPECT_EQ(colour->Colours().Colour(3), COLORREF(rgb(3)));
      // Rules out black, since two lookups that both gave zero would also compare equal.
      EXPECT_NE(colour->Colours().Colour(3), RGB(0, 0, 0));
      // Opens the chooser from inside the record dialog, so the hook is now three deep: editor,
      // record, chooser. The innermost call cancels the chooser, and only then does this line
      // return.
      colour->OnClickButton(CPoint(0, 0));
      EXPECT_TRUE(chooserShown);
      EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, ScreenshotPath("xml_record_colour.png")));
      window.SendMessage(WM_COMMAND, IDCANCEL);
      return;
    }
    if (CDlgXMLDocument* editor = Editor(window)) {
      Press(*editor, xml::ID_MODIFICAR);
      window.SendMessage(WM_COMMAND, IDCANCEL);
      return;
    }
    chooserShown = true;  // the CAD library's colour dialog
    window.SendMessage(WM_COMMAND, IDCANCEL);
  });
  CString selection = "Compresores#K-100";
  EXPECT_EQ(View(1, selection), 2);
  dlclose(cad);
}

}  // namespace

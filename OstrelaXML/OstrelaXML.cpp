/*
 * Turns flat function calls into operations on the one current document behind Doc(), which the
 * node functions share, so the outcome of a call depends on those made before it. Numbers travel
 * as text: the float and int variants format or read a value around the same calls that the text
 * variants use. Opening a file and the tree editor both release the current document before
 * loading the next one. The folder setters write to the library state, where xmlUpdateDocument
 * reads the update folder. xmlViewNode instead loads local documents and makes no call on the
 * current one.
 */
#include "OstrelaXML/OstrelaXML.h"

#include "OstrelaXML/CurrentDocument.h"
#include "OstrelaXML/DataDefinition.h"
#include "OstrelaXML/DlgPropertiesList.h"
#include "OstrelaXML/DlgXMLDocument.h"
#include "OstrelaXML/Library.h"
#include "OstrelaXML/UpdateMerge.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/App.h"

namespace {

// Every export that may load a text or show a message runs in the library's scope. The walks and
// reads below load none and show nothing, so they take no scope: a walk calls them for every node.
struct Export {
  // Members are initialized before the constructor body, so the module scope already stands when
  // Start runs; it lasts until the export returns.
  Export() { xml::Start(); }
  kv::ModuleScope scope{xml::TheModule()};
};

// Held once: the walks and reads call this for every node.
xml::CCurrentDocument& Doc() {
  static xml::CCurrentDocument& document = xml::Current();
  return document;
}

// Null stands for an absent text and becomes an empty string, so optional arguments can be passed
// straight through.
CString Text(const char* text) { return text ? CString(text) : CString(); }

// Keeps the first kMaxFolderLength characters: a text of 300 is cut to 259, one of 259 stays
// whole.
CString Folder(const char* folder) {
  CString text(folder);
  return text.GetLength() > xml::kMaxFolderLength ? text.Left(xml::kMaxFolderLength) : text;
}

}  // namespace

int xmlNewDocument() {
  Export scope;
  return Doc().New() ? 1 : 0;
}

// The merge has to come before the load, since it changes the file on disk and the load must read
// the merged text. Its result is not looked at: a file without an update is opened just the same.
// The nested call builds a second Export inside this one.
int xmlOpenDocument(const char* path, int merge) {
  Export scope;
  Doc().Release();
  if (merge) xmlUpdateDocument(path);
  Doc().Adopt(xml::LoadDOMDocument(path));
  return Doc().HasDocument() ? 1 : 0;
}

int xmlSaveDocument(const char* path) {
  Export scope;
  return Doc().Save(path) ? 1 : 0;
}

// No update file found gives 0; otherwise the result of the merge is passed on unchanged.
int xmlUpdateDocument(const char* path) {
  Export scope;
  CString update = xml::FindUpdateFile(path, xml::State().updateFolder, kv::ProgramFolder());
  return update.IsEmpty() ? 0 : xml::ChangeDocument(path, update);
}

int xmlChangeDocument(const char* path, const char* updatePath) {
  Export scope;
  return xml::ChangeDocument(path, updatePath);
}

DWORD xmlGetFirstChildNode(DWORD node) {
  return Doc().FirstChild(node);
}

DWORD xmlGetLastChildNode(DWORD node) {
  return Doc().LastChild(node);
}

DWORD xmlGetPreviousSiblingNode(DWORD node) {
  return Doc().PreviousSibling(node);
}

DWORD xmlGetNextSiblingNode(DWORD node) {
  return Doc().NextSibling(node);
}

DWORD xmlGetParentNode(DWORD node) {
  return Doc().Parent(node);
}

DWORD xmlAppendChildNode(DWORD parent, const char* name) {
  Export scope;
  return Doc().AppendChild(parent, name);
}

DWORD xmlAppendChildNodeText(DWORD parent, const char* name, CString text) {
  Export scope;
  return Doc().AppendChildText(parent, name, text);
}

// The number becomes text here, so the node is built by the same path as xmlAppendChildNodeText.
DWORD xmlAppendChildNodeFloat(DWORD parent, const char* name, double value) {
  Export scope;
  return Doc().AppendChildText(parent, name, xml::FormatDouble(value));
}

DWORD xmlAppendChildNodeInt(DWORD parent, const char* name, int value) {
  Export scope;
  return Doc().AppendChildText(parent, name, xml::FormatInt(value));
}

int xmlAppendTextAttribute(DWORD node, const char* name, CString value) {
  Export scope;
  return Doc().SetAttribute(node, name, value) ? 1 : 0;
}

int xmlAppendFloatAttribute(DWORD node, const char* name, double value) {
  Export scope;
  return Doc().SetAttribute(node, name, xml::FormatDouble(value)) ? 1 : 0;
}

int xmlAppendIntAttribute(DWORD node, const char* name, int value) {
  Export scope;
  return Doc().SetAttribute(node, name, xml::FormatInt(value)) ? 1 : 0;
}

int xmlGetTextAttribute(DWORD node, const char* name, CString& value) {
  return Doc().GetAttribute(node, name, value) ? 1 : 0;
}

// The attribute is read into a local text first, so value is written only once the attribute is
// known to exist. The 1 returned says that it was found, not that its text is a number.
int xmlGetFloatAttribute(DWORD node, const char* name, double& value) {
  CString text;
  if (!Doc().GetAttribute(node, name, text)) return 0;
  value = xml::ReadDouble(text);
  return 1;
}

int xmlGetIntAttribute(DWORD node, const char* name, int& value) {
  CString text;
  if (!Doc().GetAttribute(node, name, text)) return 0;
  value = xml::ReadInt(text);
  return 1;
}

int xmlRemoveNode(DWORD node) {
  Export scope;
  return Doc().Remove(node) ? 1 : 0;
}

int xmlGetNodeName(DWORD node, CString& name) {
  return Doc().Name(node, name) ? 1 : 0;
}

int xmlGetNodeText(DWORD node, CString& text) {
  return Doc().Text(node, text) ? 1 : 0;
}

std::string_view xmlGetNodeNameView(DWORD node) { return Doc().NameView(node); }

std::string_view xmlGetNodeTextView(DWORD node) { return Doc().TextView(node); }

int xmlSetNodeText(DWORD node, CString text) {
  Export scope;
  return Doc().SetText(node, text) ? 1 : 0;
}

void xmlSetXDDPathName(const char* folder) {
  Export scope;
  xml::State().dataDefinitionFolder = Folder(folder);
}

// Apart from the cut to the length limit the text is stored as given: no trailing separator is
// added, so the caller has to supply it.
void xmlSetUPDPathName(const char* folder) {
  Export scope;
  xml::State().updateFolder = Folder(folder);
}

void xmlGetEditNode() {}

int xmlViewDocument2(const char* path, const char* rootText, const char* caption, CString& selection, const char* filter,
                     int edit, int sort, HIMAGELIST images, XMLPropertyChangedHook changedHook,
                     XMLPropertyButtonHook buttonHook, int duplicate, XMLModifyHook modifyHook,
                     XMLNewRecordHook newRecordHook, XMLActionHook actionHook, const char* actionTip) {
  Export scope;
  Doc().Release();
  Doc().Adopt(xml::LoadDOMDocument(Text(path)));
  if (!Doc().HasDocument()) return 0;
  xml::State().actionTip = Text(actionTip);
  CDlgXMLDocument dialog(AfxGetMainWnd());
  // The dialog takes its input from these members, so they are filled before DoModal, which
  // returns only when the user closes it.
  dialog.m_path = Text(path);
  dialog.m_rootText = Text(rootText);
  dialog.m_caption = Text(caption);
  dialog.m_selection = selection;
  dialog.m_filter = Text(filter);
  dialog.m_edit = edit;
  dialog.m_sort = sort;
  dialog.m_images = kv::ImageListFromHandle(images);
  dialog.m_changedHook = changedHook;
  dialog.m_buttonHook = buttonHook;
  dialog.m_duplicate = duplicate;
  dialog.m_modifyHook = modifyHook;
  dialog.m_newHook = newRecordHook;
  dialog.m_actionHook = actionHook;
  // The editor gets the document loaded above rather than reading the file a second time; the
  // HasDocument check has to come first.
  dialog.m_document.AttachDocument(Doc().Dom());
  // Leaving here on cancel keeps the caller's selection as it was and skips the save.
  if (dialog.DoModal() != IDOK) return 2;
  selection = dialog.m_selection;
  // The edit flag is read back from the dialog, not from the parameter.
  if (dialog.m_edit) dialog.m_document.Save(dialog.m_path);
  return 1;
}

int xmlViewDocument(const char* path, const char* rootText, const char* caption, CString& selection, const char* filter,
                    int edit, int sort, HIMAGELIST images, XMLPropertyChangedHook changedHook,
                    XMLPropertyButtonHook buttonHook, int duplicate) {
  return xmlViewDocument2(path, rootText, caption, selection, filter, edit, sort, images, changedHook, buttonHook,
                          duplicate, nullptr, nullptr, nullptr, nullptr);
}

// The selection starts empty and is dropped on return, so the caller does not learn which record
// was chosen.
int xmlShowDocument(const char* path, const char* rootText, const char* caption, int edit, int sort) {
  CString selection;
  return xmlViewDocument2(path, rootText, caption, selection, "", edit, sort, nullptr, nullptr, nullptr, 0, nullptr,
                          nullptr, nullptr, nullptr);
}

int xmlViewNode(const char* path, const char* recordPath) {
  Export scope;
  CXMLDocument database;
  if (database.Load(Text(path)) != CXMLDocument::kSuccess) return 0;
  const CString record = Text(recordPath);
  // The dialog is declared after both documents and so destroyed before them, which keeps the
  // record and definition it points to valid while it is open.
  CXMLNode* node = database.FindNode(record);
  if (!node) return 0;
  CXMLDocument definition;
  const CString definitionPath = xml::DefinitionPath(Text(path));
  // A definition that does not load is no failure: the record is still shown, with a null
  // definition.
  const bool typed = definition.Load(definitionPath) == CXMLDocument::kSuccess;
  CDlgPropertiesList dialog(AfxGetMainWnd());
  dialog.m_edit = FALSE;
  dialog.m_record = node;
  // The title is the last part of the record path: "A#B#C" has its last "#" at index 3, so Mid(4)
  // gives "C". Without a "#" ReverseFind returns -1 and the whole text is used.
  dialog.m_title = record.Mid(record.ReverseFind('#') + 1);
  dialog.m_definition = typed ? xml::FindRecordDefinition(definition, node->m_name) : nullptr;
  dialog.DoModal();
  return 1;
}

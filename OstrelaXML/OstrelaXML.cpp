#include "OstrelaXML/OstrelaXML.h"

#include "OstrelaXML/CurrentDocument.h"
#include "OstrelaXML/Library.h"
#include "OstrelaXML/UpdateMerge.h"
#include "Platform/Core/Shell.h"

namespace {

struct Export {
  Export() { xml::Start(); }
  kv::ModuleScope scope{xml::TheModule()};
};

xml::CCurrentDocument& Doc() { return xml::Current(); }

CString Folder(const char* folder) {
  CString text(folder);
  return text.GetLength() > xml::kMaxFolderLength ? text.Left(xml::kMaxFolderLength) : text;
}

}  // namespace

int xmlNewDocument() {
  Export scope;
  return Doc().New() ? 1 : 0;
}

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
  Export scope;
  return Doc().FirstChild(node);
}

DWORD xmlGetLastChildNode(DWORD node) {
  Export scope;
  return Doc().LastChild(node);
}

DWORD xmlGetPreviousSiblingNode(DWORD node) {
  Export scope;
  return Doc().PreviousSibling(node);
}

DWORD xmlGetNextSiblingNode(DWORD node) {
  Export scope;
  return Doc().NextSibling(node);
}

DWORD xmlGetParentNode(DWORD node) {
  Export scope;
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
  Export scope;
  return Doc().GetAttribute(node, name, value) ? 1 : 0;
}

int xmlGetFloatAttribute(DWORD node, const char* name, double& value) {
  Export scope;
  CString text;
  if (!Doc().GetAttribute(node, name, text)) return 0;
  value = xml::ReadDouble(text);
  return 1;
}

int xmlGetIntAttribute(DWORD node, const char* name, int& value) {
  Export scope;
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
  Export scope;
  return Doc().Name(node, name) ? 1 : 0;
}

int xmlGetNodeText(DWORD node, CString& text) {
  Export scope;
  return Doc().Text(node, text) ? 1 : 0;
}

int xmlSetNodeText(DWORD node, CString text) {
  Export scope;
  return Doc().SetText(node, text) ? 1 : 0;
}

void xmlSetXDDPathName(const char* folder) {
  Export scope;
  xml::State().dataDefinitionFolder = Folder(folder);
}

void xmlSetUPDPathName(const char* folder) {
  Export scope;
  xml::State().updateFolder = Folder(folder);
}

void xmlGetEditNode() {}

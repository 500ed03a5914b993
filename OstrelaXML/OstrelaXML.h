#pragma once
// OstrelaXML: one current XML document behind node handles, and the merge of update files.
// Node handles are 32-bit values that name nodes of the current document; 0 is no node. Texts
// in and out are Windows-1252.
#include <string_view>

#include "OstrelaXML/EditorHooks.h"
#include "Platform/Core/Export.h"
#include "Platform/Core/String.h"
#include "Platform/Ui/ImageListHandle.h"

KV_EXPORT int xmlNewDocument();
// merge non-zero: the file's update file is merged into it on disk first.
KV_EXPORT int xmlOpenDocument(const char* path, int merge);
KV_EXPORT int xmlSaveDocument(const char* path);
KV_EXPORT int xmlUpdateDocument(const char* path);
KV_EXPORT int xmlChangeDocument(const char* path, const char* updatePath);

// handle 0: the document element.
KV_EXPORT DWORD xmlGetFirstChildNode(DWORD node);
KV_EXPORT DWORD xmlGetLastChildNode(DWORD node);
KV_EXPORT DWORD xmlGetPreviousSiblingNode(DWORD node);
KV_EXPORT DWORD xmlGetNextSiblingNode(DWORD node);
KV_EXPORT DWORD xmlGetParentNode(DWORD node);

// parent 0: the new element replaces the document element.
KV_EXPORT DWORD xmlAppendChildNode(DWORD parent, const char* name);
KV_EXPORT DWORD xmlAppendChildNodeText(DWORD parent, const char* name, CString text);
KV_EXPORT DWORD xmlAppendChildNodeFloat(DWORD parent, const char* name, double value);
KV_EXPORT DWORD xmlAppendChildNodeInt(DWORD parent, const char* name, int value);

KV_EXPORT int xmlAppendTextAttribute(DWORD node, const char* name, CString value);
KV_EXPORT int xmlAppendFloatAttribute(DWORD node, const char* name, double value);
KV_EXPORT int xmlAppendIntAttribute(DWORD node, const char* name, int value);
// Missing attribute: 0 and the output untouched, so a caller may preset a default.
KV_EXPORT int xmlGetTextAttribute(DWORD node, const char* name, CString& value);
KV_EXPORT int xmlGetFloatAttribute(DWORD node, const char* name, double& value);
KV_EXPORT int xmlGetIntAttribute(DWORD node, const char* name, int& value);

KV_EXPORT int xmlRemoveNode(DWORD node);
KV_EXPORT int xmlGetNodeName(DWORD node, CString& name);
KV_EXPORT int xmlGetNodeText(DWORD node, CString& text);
KV_EXPORT int xmlSetNodeText(DWORD node, CString text);
// The node's name and text as the two above give them, but in the document's own UTF-8 and
// without a copy, for readers of large files that compare names and read numbers: valid until the
// document changes, and a text in several pieces until the next call. Empty for no node.
KV_EXPORT_CPP std::string_view xmlGetNodeNameView(DWORD node);
KV_EXPORT_CPP std::string_view xmlGetNodeTextView(DWORD node);

KV_EXPORT void xmlSetXDDPathName(const char* folder);
KV_EXPORT void xmlSetUPDPathName(const char* folder);
KV_EXPORT void xmlGetEditNode();

// The record database at path in the tree editor. selection names the record selected on opening
// and receives the selected one on OK; the filter applies in view mode only; with edit the
// database is saved on OK. Null texts, images and hooks are absent. 1 OK, 2 cancelled, 0 the file
// cannot be loaded (no editor). The file stays the current document.
KV_EXPORT_CPP int xmlViewDocument2(const char* path, const char* rootText, const char* caption, CString& selection,
                                   const char* filter, int edit, int sort, HIMAGELIST images,
                                   XMLPropertyChangedHook changedHook, XMLPropertyButtonHook buttonHook, int duplicate,
                                   XMLModifyHook modifyHook, XMLNewRecordHook newRecordHook, XMLActionHook actionHook,
                                   const char* actionTip);
KV_EXPORT_CPP int xmlViewDocument(const char* path, const char* rootText, const char* caption, CString& selection,
                                  const char* filter, int edit, int sort, HIMAGELIST images,
                                  XMLPropertyChangedHook changedHook, XMLPropertyButtonHook buttonHook, int duplicate);
KV_EXPORT int xmlShowDocument(const char* path, const char* rootText, const char* caption, int edit, int sort);
// One record, named by the first-attribute values of its ancestors and itself joined with "#",
// shown read-only; 0 when the file cannot be read or the record is not there.
KV_EXPORT int xmlViewNode(const char* path, const char* recordPath);

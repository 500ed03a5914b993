#pragma once
// The caller's hooks of the XML database editor; each is a plain function, absent when null.
#include "Platform/Core/String.h"

class CWnd;
class CXMLNode;

// Asked before the record dialog of Modificar and Ver: 1 the hook changed the record itself, 2
// nothing to do, anything else shows the editor's record dialog.
using XMLModifyHook = int (*)(CXMLNode* node);
// Given a new record, already in the document: 2 discards it, 3 shows the record dialog, anything
// else keeps it as the hook left it.
using XMLNewRecordHook = int (*)(CXMLNode* node);
// Run by Acción on the selected record; the result is not used.
using XMLActionHook = int (*)(CXMLNode* node);
// Every value change of the record dialog: the dialog, its grid, the line's name and new value.
using XMLPropertyChangedHook = int (*)(CWnd* dialog, CWnd* grid, const char* name, const char* value);
// The ellipsis button of a line: the dialog, its grid, the line's name and its value, which the
// hook may change.
using XMLPropertyButtonHook = int (*)(CWnd* dialog, CWnd* grid, const char* name, CString& value);

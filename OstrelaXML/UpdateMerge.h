#pragma once
// Update files (.upd): new and replacement records merged into an XML file on disk.
#include <pugixml.hpp>

#include "Platform/Core/String.h"

namespace xml {

// The update file of an XML file: beside it, in the update folder, then in the program folder;
// empty when none exists. Only absolute places are searched: a relative path or a file name
// without an extension has no update file.
CString FindUpdateFile(const CString& xmlPath, const CString& updateFolder, const CString& programFolder);

// The merge of two parsed documents: raises the target's version and applies the update's
// replacements and additions. The update loses its "update_node" marks.
void MergeUpdate(pugi::xml_document& target, pugi::xml_document& update);

// Merges the update into the target file. 1 when the target was merged and written back; 0 when
// nothing was written (a file unreadable, the update not newer, nothing changed, or a failed
// write, which is reported). The first backup (.bak) is kept: it is written only when none exists.
int ChangeDocument(const CString& targetPath, const CString& updatePath);

// Adds to target the records of source it lacks, each where the target's "sort" rule places it,
// as an update's additions are merged; true when the target changed.
bool MergeRecords(pugi::xml_document& target, pugi::xml_document& source);

}  // namespace xml

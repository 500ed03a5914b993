#pragma once
// Import of the records of another database into the record database being edited.
#include "Platform/Core/String.h"

class CXMLDocument;

namespace xml {

// The database, with its changes, is saved to a temporary file, which receives the records of
// the file at path that it lacks, each in its sorted place; the result becomes the library's
// current document and is attached to the database (its tree is to be filled again). False when
// either file cannot be read or the file is another database (message 3005). The temporary file
// is removed on every path.
bool ImportRecords(CXMLDocument& database, const CString& path);

}  // namespace xml

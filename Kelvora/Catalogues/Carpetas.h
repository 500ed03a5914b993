#pragma once
// The program's folders and the working folder and scratch files of a project.
#include "Platform/Core/String.h"

// A regular file is there (never for an empty name).
bool ArchivoExiste(const CString& ruta);

// The program folder, absolute, with a trailing "/": every shipped data file is this plus a
// relative name.
CString DameCarpetaAplicacion();
// The folder of the document templates: the program folder plus "Plantillas/".
CString DameCarpetaPlantillas();

// The user's documents folder, where a first project is saved and looked for: XDG_DOCUMENTS_DIR
// of the user's folders file when it names a folder that exists, else the home folder.
CString DameCarpetaDocumentos();

// The working folder of the project file archivo, created when missing: the file's path without
// its extension ("/o/Nave.kvr" gives "/o/Nave"; a name without extension gets ".d"). With no
// project, a private folder of this run in the user's data folder, never the shared temporary
// folder. Empty when it cannot be created.
CString DameCarpetaTemporal(const CString& archivo);
// Removes the private folder of this run with what the exports left in it (the program's exit).
void BorrarCarpetaPrivada();
// A scratch file with the extension for the pages' exports: inside the project's working folder
// and named after the project when archivo names an existing file, else "Kelvora.<extension>" in
// the private folder of this run.
CString DameArchivoTemporal(const CString& archivo, const CString& extension);

#pragma once
// Where the program's data files are: shipped beside the program (read-only), and the user's
// copies of them under the user's data folder, in the same sub-folders and names.
#include "Platform/Core/String.h"

// $OSTRELA_DATA_HOME, else $XDG_DATA_HOME/Ostrela/Kelvora, else ~/.local/share/Ostrela/Kelvora; with
// a trailing "/".
CString DameCarpetaDatosUsuario();
// The user's copy of a data file ("BDatos\Kelvora02.xml") when it exists, else the shipped file.
CString DameRutaDatos(const CString& relativo);
// Where the user's copy of a data file is written, its folder created: the program folder is
// read-only.
CString DameRutaDatosUsuario(const CString& relativo);
// The file to edit for a data file read from `leido`: the user's copy, first copied whole from
// `leido` when there is none yet. `sembrada` tells that it was made now (for the caller to remove
// it when nothing gets saved); `leido` itself when no copy can be made.
CString DameCopiaEditable(const CString& leido, const CString& relativo, bool& sembrada);

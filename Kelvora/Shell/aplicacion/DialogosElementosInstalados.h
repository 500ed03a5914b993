#pragma once
// The element data dialogs installed for the network's elements: each hands its element's values
// to the dialog, runs it, and gives the dialog's members back only after OK.
void InstalarDialogosElementos();

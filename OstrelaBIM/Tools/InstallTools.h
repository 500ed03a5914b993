#pragma once
// Puts the tools' library in place: the document makes its tools of their own classes, and its
// dialogs (angle, scale, automatic reference points) are the interface's.
void InstallTools();

#pragma once
// The document of the 3D frame whose floating bar is open, for the bar's tabs that act on the
// model, its views and its site; none while no bar is open, so a tab never acts on a document
// that has gone.
class CIGDoc;

CIGDoc*& FloatingBarDocument();

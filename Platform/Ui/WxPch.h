// Precompiled toolkit headers of the window layer.
#pragma once
#include <wx/wx.h>
#include <wx/evtloop.h>
#include <wx/spinbutt.h>
#include <wx/statline.h>
#include <wx/listctrl.h>
#include <wx/treectrl.h>
#include <wx/notebook.h>
#include <wx/clipbrd.h>
#include <wx/graphics.h>
#include <wx/imaglist.h>
#include <wx/mstream.h>
#include <wx/propgrid/propgrid.h>

#pragma once
// A document with a 100 x 100 view looking down on z = 0 through an orthographic projection (one
// pixel per unit, window y down), the standard layers and the settings store in a fresh folder;
// helpers add 3D faces to its current layer.
#include <gtest/gtest.h>

#include <memory>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/tests/TempConfigHome.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gl/OffscreenContext.h"

class CSnapScene : public ::testing::Test {
 protected:
  void SetUp() override {
    auto context = std::make_unique<kv::gl::COffscreenContext>();
    ASSERT_TRUE(context->Create(100, 100));
    ASSERT_EQ(m_view.InitializeOpenGL(m_dc, std::move(context), m_profile), 1);
    m_doc.ResetDocument();
    m_view.SetPane(&m_doc.m_panes[0], 0);
    m_view.MakeCurrentRC({&m_view});
    LoadOrthoView(100, 0, 100, 0, 100, -100, 100);
  }
  void TearDown() override { m_doc.m_selection.Clear(); }

  // A rectangle on z, from (x0, y0) to (x1, y1), in the document's current layer.
  CFace3D* AddFace(CIGDoc& doc, double x0, double y0, double x1, double y1, double z = 0) {
    auto* face = new CFace3D({x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}, 0);
    face->SetHandle(doc.m_nextEntityHandle++);
    doc.m_layers.GetCurrentLayer()->AddEntity(face);
    return face;
  }
  CFace3D* AddFace(double x0, double y0, double x1, double y1, double z = 0) {
    return AddFace(m_doc, x0, y0, x1, y1, z);
  }

  CTempConfigHome m_home;
  kv::Profile m_profile{"Ostrela", "OstrelaBIM"};
  CImageDC m_dc{100, 100};
  CIGDoc m_doc;
  CIGView m_view;
};

// Window point of a model point of the top view (y flipped).
inline POINT Pixel(double x, double y) { return POINT{LONG(x), LONG(100 - y)}; }

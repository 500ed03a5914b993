// External links and the collected entities through the dispatch table of a sited control.
#include <gtest/gtest.h>

#include <memory>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Entities/ExternalLink.h"

namespace {

constexpr LONG kUnknown = 987654;

class LinkMethods : public bim::test::SitedControl {
 protected:
  // A link to a model file, of kind 1, in the current layer; its handle.
  LONG AddLink(const char* path) {
    // The pointer keeps ownership until the document has accepted the link. With handle 0 the link
    // is destroyed here; with any other handle it belongs to the document, and without the release
    // it would be deleted twice.
    auto link = std::make_unique<CExternalLink>(1, path);
    const int handle = Document().AddEntity(link.get(), false, nullptr, 0);
    if (handle) link.release();
    return handle;
  }
};

}  // namespace

TEST_F(LinkMethods, HandlesOfNoLinkGiveTheFailureValues) {
  const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  // The sevens are marks: a method that fails must leave the caller's arrays as they were.
  double a[3] = {7, 7, 7}, b[3] = {7, 7, 7}, c[3] = {7, 7, 7};
  // One handle belongs to nothing and the other to an entity that is not a link; both must fail
  // alike.
  for (LONG handle : {kUnknown, line}) {
    EXPECT_FALSE(CallBool(2801, {CComVariant(handle)}));
    EXPECT_EQ(CallText(2802, {CComVariant(handle)}), "");
    EXPECT_FALSE(CallBool(2803, {CComVariant(handle), CComVariant(a), CComVariant(b), CComVariant(c)}));
    EXPECT_FALSE(CallBool(2806, {CComVariant(handle), CComVariant(a), CComVariant(b), CComVariant(c)}));
    EXPECT_FALSE(CallBool(2807, {CComVariant(handle), CComVariant(a)}));
    EXPECT_EQ(CallLong(2808, {CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant(handle), CComVariant(LONG(0))}), 0);
  }
  EXPECT_EQ(a[0], 7.0) << "nothing written";
}

TEST_F(LinkMethods, ALinkWithoutModelAnswersTheDefaults) {
  // The link is accepted with only its path; none of the calls below needs a loaded model.
  const LONG link = AddLink("/modelos/edificio.ifc");
  ASSERT_NE(link, 0);
  EXPECT_EQ(CallText(2802, {CComVariant(link)}), "/modelos/edificio.ifc");
  double location[3] = {7, 7, 7}, axis[3], direction[3];
  // An assertion that stops the test, since axis and direction hold no values until this call
  // writes them.
  ASSERT_TRUE(CallBool(2803, {CComVariant(link), CComVariant(location), CComVariant(axis), CComVariant(direction)}));
  EXPECT_EQ(std::vector<double>(location, location + 3), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{0, 0, 1}));
  EXPECT_EQ(std::vector<double>(direction, direction + 3), (std::vector<double>{1, 0, 0}));
  double north[3] = {7, 7, 7}, longitude = 7;
  EXPECT_TRUE(CallBool(2807, {CComVariant(link), CComVariant(north)}));
  EXPECT_EQ(std::vector<double>(north, north + 3), (std::vector<double>{0, 1, 0}));
  // Outputs that the caller doesn't want may be null; the longitude is still written and the call
  // succeeds.
  EXPECT_TRUE(CallBool(2806, {CComVariant(link), CComVariant(&longitude), CComVariant(static_cast<double*>(nullptr)),
                              CComVariant(static_cast<double*>(nullptr))}));
  EXPECT_EQ(longitude, 0.0);
  EXPECT_EQ(CallLong(2804, {CComVariant(link), CComVariant("guid"), CComVariant(LONG(0)), CComVariant(LONG(0)),
                            CComVariant(LONG(0)), CComVariant::Bool(false), CComVariant(LONG(0))}),
            0)
      << "no model creates nothing";
}

TEST_F(LinkMethods, CollectionsFillTheWorkBuffer) {
  const LONG first = AddLink("/modelos/a.ifc"), second = AddLink("/modelos/b.ifc");
  // With -1 for the layer both links are collected, and the answer is their count.
  ASSERT_EQ(CallLong(2902, {CComVariant(LONG(-1)), CComVariant(LONG(0))}), 2);
  // The array is longer than the collection, so the -5 left in the last two places shows that 2901
  // writes only as many handles as it has, in the order of creation.
  LONG handles[4] = {-5, -5, -5, -5};
  EXPECT_TRUE(CallBool(2901, {CComVariant(handles), CComVariant(LONG(4))}));
  EXPECT_EQ(std::vector<LONG>(handles, handles + 4), (std::vector<LONG>{first, second, -5, -5}));
  // Room for no handles is a valid request, not a failure.
  EXPECT_TRUE(CallBool(2901, {CComVariant(handles), CComVariant(LONG(0))}));
  // An empty path touches nothing; an unknown layer empties the buffer.
  EXPECT_FALSE(CallBool(2805, {CComVariant(LONG(0)), CComVariant(LONG(-1)), CComVariant("g"), CComVariant(""),
                               CComVariant(LONG(0)), CComVariant::Bool(false), CComVariant(SHORT(0))}));
  // The two links collected earlier are still there after the refused call.
  EXPECT_EQ(Document().m_collected.Entities().size(), 2u);
  EXPECT_EQ(CallLong(2903, {CComVariant("storey"), CComVariant(LONG(-1)), CComVariant(LONG(0))}), 0);
  // Collects again so that the buffer is filled before the unknown layer is tried; otherwise the
  // empty buffer at the end could be left over from 2903.
  CallLong(2902, {CComVariant(LONG(-1)), CComVariant(LONG(0))});
  EXPECT_EQ(CallLong(2902, {CComVariant(kUnknown), CComVariant(LONG(0))}), 0);
  EXPECT_TRUE(Document().m_collected.Entities().empty());
}

TEST_F(LinkMethods, ConnectedEntitiesStopAtTheStopSet) {
  // Three lines end to end along X: a touches b at x = 1 and b touches c at x = 2, so c can be
  // reached from a only through b.
  const LONG a = AddLine({0, 0, 0}, {1, 0, 0}), b = AddLine({1, 0, 0}, {2, 0, 0}), c = AddLine({2, 0, 0}, {3, 0, 0});
  LONG seeds[] = {a}, stops[] = {c};
  const LONG all = CallLong(2904, {CComVariant(seeds), CComVariant(LONG(1)), CComVariant(static_cast<LONG*>(nullptr)),
                                   CComVariant(LONG(0)), CComVariant(LONG(0x8 | 0x4))});
  const LONG stopped = CallLong(2904, {CComVariant(seeds), CComVariant(LONG(1)), CComVariant(stops),
                                       CComVariant(LONG(1)), CComVariant(LONG(0x8 | 0x4))});
  // With no stop set the search goes further than with c in it.
  EXPECT_GT(all, stopped);
  // The count from 2904 sizes the array, so 2901 has room for the whole collection.
  std::vector<LONG> handles(static_cast<std::size_t>(stopped));
  CallBool(2901, {CComVariant(handles.data()), CComVariant(stopped)});
  EXPECT_NE(std::find(handles.begin(), handles.end(), b), handles.end());
  // A stop entity ends the search and is itself left out of the result.
  EXPECT_EQ(std::find(handles.begin(), handles.end(), c), handles.end());
}

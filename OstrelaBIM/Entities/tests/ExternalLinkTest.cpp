// External links without a reader: paths against the project file both ways, file times, the
// hidden-item sets, coordination through the sites, copies with their own model, and the records
// of the link and its filter (each version, and damaged ones).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "OstrelaBIM/Entities/ExternalLink.h"
#include "OstrelaBIM/Model/tests/QuietModelDocument.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

namespace fs = std::filesystem;

// A document that names a project file and nothing else.
struct CProjectDocument : CQuietModelDocument {
  explicit CProjectDocument(CString path) : project(std::move(path)) {}
  CString GetCurrentFilePath() const override { return project; }
  CString project;
};

// A project folder with a linked file beside it, in a temporary folder of its own.
struct ProjectFolder {
  ProjectFolder() {
    // The process id keeps parallel runs apart. Tests in one process share the name, so each has
    // to remove the folder before the next creates it.
    root = fs::temp_directory_path() / ("links-" + std::to_string(::getpid()));
    fs::create_directories(root / "proyecto");
    fs::create_directories(root / "modelos");
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // test goes on.
    std::ofstream(root / "modelos" / "edificio.ifc") << "ISO-10303-21;";
  }
  ~ProjectFolder() { fs::remove_all(root); }
  // Only the path is used; the project file itself is never created.
  CString Project() const { return (root / "proyecto" / "red.kvr").string().c_str(); }
  CString Linked() const { return (root / "modelos" / "edificio.ifc").string().c_str(); }
  fs::path root;
};

TEST(ExternalLink, PathsBothWaysAgainstTheProject) {
  ProjectFolder folder;
  CProjectDocument document(folder.Project());
  CExternalLink link(CExternalLink::kModel, folder.Linked());
  // The document comes first, since its project file is what the path is made relative to.
  link.SetDocument(&document);
  link.SetPathRelative(true);
  EXPECT_TRUE(link.IsPathRelative());
  // From proyecto one step up and down into modelos, with forward slashes.
  EXPECT_EQ(link.GetPathName(), "../modelos/edificio.ifc");
  EXPECT_EQ(link.GetAbsolutePathName(), folder.Linked());
  EXPECT_FALSE(link.IsFileMissing());
  link.SetPathRelative(false);
  EXPECT_FALSE(link.IsPathRelative());
  EXPECT_EQ(link.GetPathName(), folder.Linked());

  // A path written by the host with "..\" reads the same file.
  CExternalLink written(CExternalLink::kModel, "..\\modelos\\edificio.ifc");
  written.SetDocument(&document);
  // The path is already relative, so the flag is set directly instead of converting through
  // SetPathRelative.
  written.AddFlags(CExternalLink::kPathRelative);
  EXPECT_EQ(written.GetAbsolutePathName(), folder.Linked());
  EXPECT_EQ(written.GetFileName(), "edificio.ifc");
  EXPECT_EQ(written.GetFolder(), CString((folder.root / "modelos").string().c_str()));

  // Without a project file nothing changes.
  CExternalLink alone(CExternalLink::kModel, "..\\modelos\\edificio.ifc");
  // No document means no folder to resolve against, so the text stays as it was, backslashes
  // included.
  alone.SetPathRelative(false);
  EXPECT_EQ(alone.GetPathName(), "..\\modelos\\edificio.ifc");
}

TEST(ExternalLink, LoadingWithoutAReader) {
  ProjectFolder folder;
  CExternalLink link(CExternalLink::kModel, folder.Linked());
  EXPECT_EQ(link.GetLastWriteTimeText(), "") << "never loaded";
  // With no reader the load returns 0 and leaves no model, yet it still notes the file's write
  // time, which the next checks rely on.
  EXPECT_EQ(link.Load(folder.Linked(), 0), 0);
  EXPECT_FALSE(link.IsLoaded());
  EXPECT_NE(link.GetLastWriteTime(), 0u);
  EXPECT_EQ(link.GetLastWriteTimeText().GetLength(), 14) << link.GetLastWriteTimeText();
  EXPECT_FALSE(link.IsOutOfDate());
  fs::remove(folder.root / "modelos" / "edificio.ifc");
  // A file that has gone counts as out of date as well as missing.
  EXPECT_TRUE(link.IsOutOfDate());
  EXPECT_TRUE(link.IsFileMissing());
  // Without a model every query answers its default.
  EXPECT_TRUE(link.GetSiteAxis().IsEqual(CVector(0, 0, 1), 0));
  EXPECT_TRUE(link.GetTrueNorth().IsEqual(CVector(0, 1, 0), 0));
  EXPECT_EQ(link.GetProjectName(), "");
  EXPECT_FALSE(link.ContainsStorey("2O2Fr$t4X7Zf8NOew3FLOH"));
}

TEST(ExternalLink, HiddenItems) {
  CExternalLink model(CExternalLink::kModel, "a.ifc");
  // The result tells whether something changed: 1 for the first hide, 0 for repeating it, 1 for
  // showing the item again. Only hidden items are stored, so showing it leaves the map empty.
  EXPECT_EQ(model.SetItemVisibilityByGuid("3cUkl32yn9qRSPvBJVyWYp", false), 1);
  EXPECT_EQ(model.SetItemVisibilityByGuid("3cUkl32yn9qRSPvBJVyWYp", false), 0);
  EXPECT_EQ(model.SetItemVisibilityByGuid("3cUkl32yn9qRSPvBJVyWYp", true), 1);
  EXPECT_TRUE(model.GetFilter().m_mapHiddenGuids.empty());
  CExternalLink drawing(CExternalLink::kDrawing, "a.dwg");
  // A drawing link has no items known by such identifiers and refuses the call.
  EXPECT_EQ(drawing.SetItemVisibilityByGuid("3cUkl32yn9qRSPvBJVyWYp", false), 0);
  // 0x10000 is one more than 16 bits can hold and is refused, where 0x2A fits and is stored.
  EXPECT_EQ(model.SetItemClassVisibility(0x10000, false), 0);
  EXPECT_EQ(model.SetItemClassVisibility(0x2A, false), 1);
  EXPECT_EQ(model.GetFilter().m_mapHiddenClasses.count(0x2A), 1u);
}

TEST(ExternalLink, CoordinationAndCopies) {
  CExternalLink first(CExternalLink::kModel, "a.ifc"), second(CExternalLink::kModel, "b.ifc");
  auto site = std::make_unique<CExternalModel>();
  site->m_vLocation = CVector(10, 0, 0);
  site->m_Box.m_max = CVector(1, 1, 1);
  second.AdoptModel(std::move(site));
  // The first link has no model, so its own site counts as the origin; the second's site lies at
  // (10, 0, 0), and the first link moves there.
  ASSERT_TRUE(first.CoordinateWith(second));
  CVector origin;
  first.GetReferencePoint(origin);
  EXPECT_TRUE(origin.IsEqual(CVector(10, 0, 0), 1e-12)) << "this site's origin lands on the other's";
  // Applying the offset again would give 20, so coordinating a link with itself must leave it at
  // 10.
  ASSERT_TRUE(first.CoordinateWith(first));
  first.GetReferencePoint(origin);
  EXPECT_TRUE(origin.IsEqual(CVector(10, 0, 0), 1e-12)) << "with itself it stays";
  EXPECT_TRUE(first.GetLocalAxesRotated(1e-9).IsEqualTol(first.GetPlacement(), 0));

  CExternalLink copy;
  copy.Copy(second);
  ASSERT_TRUE(copy.GetModel());
  // Two links sharing one model would both own it, and hiding an item in one would affect the
  // other.
  EXPECT_NE(copy.GetModel(), second.GetModel()) << "a clone of its own";
  EXPECT_EQ(copy.GetModel()->GetFilter(), &copy.GetFilter()) << "bound to its own filter";
}

// One entry in each map filled here, so a size of 1 or 0 after loading tells whether that map was
// read.
CExternalModelFilter FullFilter() {
  CExternalModelFilter filter;
  filter.m_mapHiddenClasses[7] = nullptr;
  filter.m_mapHiddenGuids["0Y8$cD7Ab1fuWKaxE6JI5z"] = "";
  filter.m_mapStrings1["a"] = "1";
  filter.m_mapStrings4["d"] = "4";
  filter.m_mapCodeValues[3] = 99;
  filter.m_mapStringValues["e"] = 5;
  return filter;
}

TEST(ExternalLink, FilterRecordVersions) {
  CExternalModelFilter filter = FullFilter();
  std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { filter.Serialize(ar); });
  struct Case {
    int version;
    size_t codes, values;
  } cases[] = {{3, 1, 1}, {2, 1, 0}, {1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    std::vector<BYTE> record = bytes;
    // The version is a little-endian int at the start, so its low byte is enough to relabel the
    // record. The remaining bytes stay as stored; an older version just stops reading sooner.
    record[0] = BYTE(c.version);
    // Starts full on purpose: a size of 0 proves that loading clears the maps an older record does
    // not carry. Version 2 ends after the code values, and version 1 has neither of the last two
    // maps.
    CExternalModelFilter back = FullFilter();
    kv::test::LoadBytes(record, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(back.m_mapHiddenClasses.size(), 1u);
    EXPECT_EQ(back.m_mapHiddenGuids.size(), 1u);
    EXPECT_EQ(back.m_mapCodeValues.size(), c.codes);
    EXPECT_EQ(back.m_mapStringValues.size(), c.values);
  }
  CExternalModelFilter same = filter;
  // Assigning a filter to itself must not clear the maps before copying them.
  same = same;
  EXPECT_EQ(same.m_mapStrings1.size(), 1u);
  same = CExternalModelFilter();
  EXPECT_TRUE(same.m_mapHiddenClasses.empty() && same.m_mapStrings4.empty());
}

TEST(ExternalLink, DamagedFilterRecords) {
  CExternalModelFilter filter = FullFilter();
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { filter.Serialize(ar); });
  // After the version: the count of hidden classes, then the first class's code and its value.
  std::vector<BYTE> objectValue = bytes;
  // Four bytes of version, two of count and two of class code put the value's tag at offset 8.
  objectValue[8] = 0xFF;  // a tag that is not the null reference
  std::vector<BYTE> hugeCount = bytes;
  // The two bytes read as 0xFFFE, a count of 65534 entries, far more than the record holds, so
  // reading has to end in an exception.
  hugeCount[4] = 0xFE;
  hugeCount[5] = 0xFF;
  for (const auto* damaged : {&objectValue, &hugeCount}) {
    CExternalModelFilter back;
    EXPECT_THROW(kv::test::LoadBytes(*damaged, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
  }
}

TEST(ExternalLink, Record) {
  CExternalLink source(CExternalLink::kDrawing, "..\\planos\\planta.dwg");
  source.SetColorMode(2);
  source.SetItemClassVisibility(12, false);
  CMat4x4 placement;
  // Row 3, column 1 moves the link by 7 along y.
  placement.m[3][1] = 7;
  source.Transform(placement);
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  CExternalLink back;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetKind(), CExternalLink::kDrawing);
  EXPECT_EQ(back.GetPathName(), "..\\planos\\planta.dwg") << "stored as written";
  EXPECT_EQ(back.GetColorMode(), 2);
  EXPECT_EQ(back.GetFilter().m_mapHiddenClasses.count(12), 1u);
  EXPECT_TRUE(back.GetPlacement().IsEqualTol(placement, 0));
  // The record holds the path and settings, not the model, so a link read back is still to be
  // loaded.
  EXPECT_FALSE(back.IsLoaded());
  // Dropping the last 16 bytes makes the read run out of data, which must surface as an archive
  // exception.
  std::vector<BYTE> truncated(bytes.begin(), bytes.end() - 16);
  EXPECT_THROW(kv::test::LoadBytes(truncated, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
}

}  // namespace

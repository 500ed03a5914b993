#pragma once
// CPolygonsList: the hidden-line projection job. Entities put their faces and segments in, already
// in view space; the job finds which pieces of their outlines are visible and which hidden, and
// hands them out as 2D segments or writes them as drawing files. Also a plain collector of
// captured polygons, read back without any computation.
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "OstrelaBIM/Exchange/ProjectionDrawing.h"
#include "OstrelaBIM/Exchange/ProjectionPolygon.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"

class CMat4x4;
class CWnd;

// Where the job writes its log and progress, and learns of a cancel: the progress window, or a
// stand-in.
class IProjectionLog {
 public:
  virtual ~IProjectionLog() = default;
  virtual void AppendText(const CString& text, int style) = 0;
  virtual void SetRange(int lower, int upper) = 0;
  // The bar one unit on, at the job's new whole percentage.
  virtual void Advance(int percent) = 0;
  // Whether the user confirmed a cancel.
  virtual bool IsCancelRequested() = 0;
  virtual void PumpMessages() = 0;
};

// How an entity's geometry enters the job.
struct CProjectionStyle {
  short color = 0;
  int transparent = 0;  // its polygons hide nothing
  int closed = 0;       // prisms and extrusions add the cap that faces the viewer
  int backFaces = 0;    // sides facing away are added too, their normal reversed
};

// A mesh of quad cells for the silhouette capture: rows of cells, each cell four corners and a
// unit normal (none when the cell takes no part).
struct CProjectionCell {
  CVector corners[4];
  CVector normal;
  bool hasNormal = true;
  int transparent = 0;
};
using CProjectionGrid = std::vector<std::vector<CProjectionCell>>;

class CPolygonsList : public CObject, public IHiddenLineProjector {
 public:
  // Result kinds of GetNextSegment.
  enum { kVisible = 0, kHidden = 1 };

  CPolygonsList();
  ~CPolygonsList() override;
  CPolygonsList(const CPolygonsList&) = delete;
  CPolygonsList& operator=(const CPolygonsList&) = delete;

  void Clear();
  void CloseLog();
  // The progress window over the parent with the start of the log; 0 when it cannot be made.
  int BeginCapture(CWnd* parent);
  // The same over a log of the caller's.
  int BeginCapture(std::unique_ptr<IProjectionLog> log);
  void SetSkipOptimization(int flag) { m_skipOptimization = flag; }

  // ---- Capture
  int AddPolygonWithFlags(long key, const CVector* vertices, const int* flags, int count, const CVector& normal,
                          const CProjectionStyle& style, int transparent);
  int AddPolygon(long key, const CVector* vertices, int count, const CVector& normal, const CProjectionStyle& style,
                 int transparent);
  int AddSegment(long key, const CVector& start, const CVector& end, short color);
  int AddQuad(long key, const CVector& p0, const CVector& p1, const CVector& p2, const CVector& p3,
              const CProjectionStyle& style);
  int AddPointGrid(long key, const CVector* points, int total, int rows, int columns, int closeRows,
                   int closeColumns, const CProjectionStyle& style);
  int AddQuadMesh(const CProjectionGrid& grid, int closed, long key, const CProjectionStyle& style);
  int AddPrism(long key, const CVector* bottom, const CVector* top, int count, const CProjectionStyle& style);
  int AddExtrusion(long key, const CVector* bottom, const CVector* top, int count, const CProjectionStyle& style);
  int AddTorus(long key, const CVector& center, const CVector& axis, double bendRadius, double outerRadius,
               double innerRadius, double startAngle, double endAngle, int segmentsAround, int segmentsAlong,
               const CMat4x4* transform, const CProjectionStyle& style);
  void RegisterPolygon(long key, CPolygon* polygon);

  // The entities' own capture, through the projector interface.
  void AddPolygon(int handle, const CVector* points, int count, const CVector& normal, short colour,
                  int flag) override;
  void AddPolygonEdges(int handle, const CVector* points, const int* edges, int count, const CVector& normal,
                       short colour, int flag) override;
  void AddLine(int handle, const CVector& a, const CVector& b, short colour) override;

  // ---- Computation
  int IntersectFaces(int& count);
  int RemoveOverlaps(int& keptSides, int& keptEdges);
  int SplitAll();
  int ClassifyAll();
  int DiscardCoplanar(int& count);
  int CompactAll();
  int CollectSegments(int wantVisible, int wantHidden);
  int CalculateSegments(int wantVisible, int wantHidden, int option = 0);
  int StepProgress(int weight);
  int Calculate();

  // ---- Drawing files
  // Who writes the drawing files; without one the drawing-exchange writer, and DWG is not available.
  void SetDrawingWriterFactory(ProjectionDrawingWriterFactory factory);
  // The visible and the hidden outlines, each file when its path is given; 0 after a cancel, or
  // when a file asked for was not written. The job is cleared in every case.
  int WriteDrawingFiles(const CString& visibleFile, const int* visibleColor, const int* visibleStyle,
                        const CString& hiddenFile, const int* hiddenColor, const int* hiddenStyle, const int* option,
                        const BOOL* dwg, const int* version);
  // One file of the pieces the selector takes (1 visible, 0 hidden); 0 when nothing was written.
  int WriteDrawingFile(int selector, const CString& path, const CString& layer, const int* color, const int* style,
                       const int* option, const BOOL* dwg, const int* version);

  // ---- Results
  int GetPolygonCount() const { return int(m_polygons.size()); }
  CPolygon* GetPolygon(int index) const;
  int GetSegmentCount() const;
  // The next collected segment: the visible ones (kind 0), then the hidden (kind 1); 0 and the
  // job cleared once all are out.
  int GetNextSegment(short* kind, short* color, double* x1, double* y1, double* x2, double* y2);
  int GetFaceCount() const { return m_faceCount; }
  int GetSideCount() const { return m_sideCount; }
  int GetCuttingLineCount() const { return m_cuttingLineCount; }
  const std::vector<std::unique_ptr<CPolygon>>& Polygons() const { return m_polygons; }
  // The entities' polygons, by key, each entity's sorted by x min and then y min.
  const std::map<long, std::vector<CPolygon*>>& GetPolygonsByKey() const { return m_byKey; }

 private:
  void Log(const CString& text, int style);
  void LogCount(const char* format, int count, int style);
  void LogStart();
  // Each polygon's neighbours, the polygons whose x-y boxes overlap its own, in capture order;
  // per polygon, where its later neighbours begin.
  std::vector<std::size_t> LinkNeighbours();
  // A step on every polygon in capture order, with its progress; 0 once cancelled.
  int ForEachPolygon(int weight, const std::function<void(CPolygon&)>& step);
  int AddFace(long key, const CVector* vertices, const int* flags, int count, const CVector& normal, short color,
              int transparent);
  // The cap of a prism or extrusion that faces the viewer.
  void AddCap(long key, const CVector* bottom, const CVector* top, int count, const CProjectionStyle& style);
  std::unique_ptr<bim::COpenDWG> MakeDrawingWriter(const CProjectionDrawingFile& file) const;

  std::vector<std::unique_ptr<CPolygon>> m_polygons;
  std::map<long, std::vector<CPolygon*>> m_byKey;
  int m_skipOptimization = 0;
  C2DLineList m_visibleLines, m_hiddenLines;
  int m_visibleCount = 0, m_hiddenCount = 0;
  int m_nextSegment = 0;
  C2DLineList::const_iterator m_nextLine;
  int m_progressTotal = 1, m_progressDone = 0, m_lastPercentage = 0;
  int m_faceCount = 0, m_sideCount = 0, m_cuttingLineCount = 0;
  CWnd* m_parent = nullptr;
  std::unique_ptr<IProjectionLog> m_log;
  std::time_t m_startTime = 0;
  ProjectionDrawingWriterFactory m_drawingWriters;
};

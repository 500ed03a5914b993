#pragma once
// The property grid: lines of named values under group lines, with a description area, option
// lists, modified values in bold and the owner told of every change (AFX_WM_PROPERTY_CHANGED).
// The lines are objects of the program's own classes (they may format, parse and check their
// values), owned by the grid; the toolkit's property grid shows them.
#include <memory>
#include <vector>

#include "Platform/Com/Variant.h"
#include "Platform/Core/String.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ListCtrl.h"

inline constexpr const char* PROPERTYGRID_CLASS = "MFCPropertyGrid";

// What a line's value editor offers besides its text.
constexpr DWORD AFX_PROP_HAS_LIST = 0x0001;
constexpr DWORD AFX_PROP_HAS_BUTTON = 0x0002;
constexpr DWORD AFX_PROP_HAS_SPIN = 0x0004;

// Sent to the grid's owner after a line's value changed: wParam the grid's id, lParam the line.
UINT AfxPropertyChangedMessage();
#define AFX_WM_PROPERTY_CHANGED AfxPropertyChangedMessage()

class CComboBox;
class CDC;
class CMFCPropertyGridCtrl;
class CMFCPropertyGridProperty;

namespace kv {
// What the value editor does when it closes on a text: the grid checks it (ValidateItemData, the
// text in GetEditText), the line reads it (TextToVar, OnEndEdit) and, when the value changed, the
// owner is told. False (the old value kept) when the grid or the line refuses it.
bool CommitPropertyText(CMFCPropertyGridCtrl& grid, CMFCPropertyGridProperty& prop, const CString& text);
// The drop-down list a line makes of its own (CreateCombo) as its editor opens, kept by the line
// until the next one; null when the line lists its options.
CComboBox* OpenPropertyCombo(CMFCPropertyGridCtrl& grid, CMFCPropertyGridProperty& prop, const CRect& rect);
}  // namespace kv

class CMFCPropertyGridProperty {
 public:
  // A group line: a name over the lines added to it.
  explicit CMFCPropertyGridProperty(const CString& groupName, DWORD_PTR data = 0, BOOL isValueList = FALSE);
  // A value line.
  CMFCPropertyGridProperty(const CString& name, const CComVariant& value, LPCTSTR description = nullptr,
                           DWORD_PTR data = 0, LPCTSTR editMask = nullptr, LPCTSTR editTemplate = nullptr,
                           LPCTSTR validChars = nullptr);
  virtual ~CMFCPropertyGridProperty();
  CMFCPropertyGridProperty(const CMFCPropertyGridProperty&) = delete;
  CMFCPropertyGridProperty& operator=(const CMFCPropertyGridProperty&) = delete;

  BOOL AddSubItem(CMFCPropertyGridProperty* item);
  int GetSubItemsCount() const { return int(m_subItems.size()); }
  CMFCPropertyGridProperty* GetSubItem(int index) const;
  CMFCPropertyGridProperty* GetParent() const { return m_pParent; }
  BOOL IsGroup() const { return m_bGroup; }

  LPCTSTR GetName() const { return m_strName; }
  void SetName(LPCTSTR name, BOOL redraw = TRUE);
  const CComVariant& GetValue() const { return m_varValue; }
  virtual void SetValue(const CComVariant& value);
  const CComVariant& GetOriginalValue() const { return m_varValueOrig; }
  void SetOriginalValue(const CComVariant& value) { m_varValueOrig = value; }
  virtual void ResetOriginalValue();
  BOOL IsModified() const;
  LPCTSTR GetDescription() const { return m_strDescr; }
  void SetDescription(const CString& description) { m_strDescr = description; }

  BOOL AddOption(LPCTSTR option, BOOL insertUnique = TRUE);
  void RemoveAllOptions() { m_options.clear(); }
  int GetOptionCount() const { return int(m_options.size()); }
  LPCTSTR GetOption(int index) const;
  void AllowEdit(BOOL allow = TRUE) { m_bAllowEdit = allow; }
  // A spin control beside the value, stepping whole numbers from min to max.
  void EnableSpinControl(BOOL enable = TRUE, int min = 0, int max = 0);
  int GetSpinMin() const { return m_nMinValue; }
  int GetSpinMax() const { return m_nMaxValue; }
  BOOL IsAllowEdit() const { return m_bAllowEdit; }
  BOOL Enable(BOOL enable = TRUE);
  BOOL IsEnabled() const { return m_bEnabled; }
  BOOL Show(BOOL show = TRUE, BOOL adjustLayout = TRUE);
  BOOL IsVisible() const { return m_bVisible; }
  void Expand(BOOL expand = TRUE);
  BOOL IsExpanded() const { return m_bExpanded; }
  void SetData(DWORD_PTR data) { m_dwData = data; }
  DWORD_PTR GetData() const { return m_dwData; }
  DWORD GetFlags() const { return m_dwFlags; }
  BOOL IsSelected() const;
  CMFCPropertyGridCtrl* GetGrid() const { return m_pWndList; }
  void Redraw();

  // The value as the grid shows it.
  virtual CString FormatProperty();
  // Draws the value in its area of the grid (the text of FormatProperty, in the grid's font, which
  // the context holds); a line of the program's own class may draw it its own way.
  virtual void OnDrawValue(CDC* dc, CRect rect);
  // Reads a typed text into the value, in the value's own kind; false when it is no such value.
  virtual BOOL TextToVar(const CString& text);
  // The editor closed with a text: true when the line takes it.
  virtual BOOL OnEndEdit() { return TRUE; }
  // The button of a line with AFX_PROP_HAS_BUTTON was pressed.
  virtual void OnClickButton(CPoint point) { (void)point; }
  // Where the value's typing editor goes as it opens: edit comes as the value area up to the
  // line's button (grid coordinates), spin as its spin control's place (empty: none). Left as they
  // come, the toolkit places the editor; a line may move it, say to keep a picture of its value in
  // sight.
  virtual void AdjustInPlaceEditRect(CRect& edit, CRect& spin) { (void)edit; (void)spin; }

  // The name column's cell: the toolkit draws the name unless the line draws the cell itself
  // (DrawsName), points given in the cell's own coordinates as OnDrawName got them.
  virtual bool DrawsName() const { return false; }
  virtual void OnDrawName(CDC* dc, CRect rect);
  virtual void OnClickName(CPoint point) { (void)point; }
  // A double-click on the line, a key typed on it while it is not edited: true when the line took it.
  virtual BOOL OnDblClk(CPoint point) { (void)point; return FALSE; }
  virtual BOOL PushChar(UINT ch) { (void)ch; return FALSE; }
  // A line offering a list may fill a drop-down list of its own instead of listing its options; the
  // grid shows that list's entries (texts, pictures) and tells the line of a pick through its
  // current selection.
  virtual CComboBox* CreateCombo(CWnd* parent, CRect rect) { (void)parent; (void)rect; return nullptr; }
  virtual void OnSelectCombo() {}

 protected:
  friend class CMFCPropertyGridCtrl;
  friend CComboBox* kv::OpenPropertyCombo(CMFCPropertyGridCtrl&, CMFCPropertyGridProperty&, const CRect&);
  void Attach(CMFCPropertyGridCtrl* grid);

  CString m_strName;
  CString m_strDescr;
  CComVariant m_varValue;
  CComVariant m_varValueOrig;
  DWORD m_dwFlags = 0;
  DWORD_PTR m_dwData = 0;
  BOOL m_bGroup = FALSE;
  BOOL m_bAllowEdit = TRUE;
  BOOL m_bEnabled = TRUE;
  BOOL m_bVisible = TRUE;
  BOOL m_bExpanded = TRUE;
  int m_nMinValue = 0;
  int m_nMaxValue = 0;
  std::vector<CString> m_options;
  std::vector<std::unique_ptr<CMFCPropertyGridProperty>> m_subItems;
  CMFCPropertyGridProperty* m_pParent = nullptr;
  CMFCPropertyGridCtrl* m_pWndList = nullptr;
  std::unique_ptr<CComboBox> m_pWndCombo;
};

// A line holding a file's path, with a button that opens the file dialog on it.
class CMFCPropertyGridFileProperty : public CMFCPropertyGridProperty {
 public:
  CMFCPropertyGridFileProperty(const CString& name, BOOL openFileDialog, const CString& fileName,
                               LPCTSTR defaultExtension = nullptr, DWORD flags = 0, LPCTSTR filter = nullptr,
                               LPCTSTR description = nullptr, DWORD_PTR data = 0);
  void OnClickButton(CPoint point) override;

 protected:
  BOOL m_bOpenFileDialog;
  CString m_strDefExt;
  CString m_strFilter;
  DWORD m_dwFileOpenFlags;
};

class CMFCPropertyGridCtrl : public CWnd {
 public:
  CMFCPropertyGridCtrl();
  ~CMFCPropertyGridCtrl() override;

  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int AddProperty(CMFCPropertyGridProperty* prop, BOOL redraw = TRUE, BOOL adjustLayout = TRUE);
  BOOL DeleteProperty(CMFCPropertyGridProperty*& prop, BOOL redraw = TRUE, BOOL adjustLayout = TRUE);
  void RemoveAll();
  int GetPropertyCount() const { return int(m_properties.size()); }
  CMFCPropertyGridProperty* GetProperty(int index) const;
  CMFCPropertyGridProperty* FindItemByData(DWORD_PTR data, BOOL searchSubItems = TRUE) const;

  CMFCPropertyGridProperty* GetCurSel() const { return m_pSel; }
  void SetCurSel(CMFCPropertyGridProperty* prop, BOOL redraw = TRUE);
  // Starts editing a line's value in place; false for a line that cannot be edited.
  BOOL EditItem(CMFCPropertyGridProperty* prop, LPPOINT click = nullptr);
  BOOL EndEditItem(BOOL updateData = TRUE);
  void EnsureVisible(CMFCPropertyGridProperty* prop, BOOL expandParents = FALSE);
  void ExpandAll(BOOL expand = TRUE);

  void SetAlphabeticMode(BOOL set = TRUE);
  BOOL IsAlphabeticMode() const { return m_bAlphabeticMode; }
  void EnableHeaderCtrl(BOOL enable = TRUE, LPCTSTR left = "Property", LPCTSTR right = "Value");
  BOOL IsHeaderCtrl() const { return m_bHeaderCtrl; }
  void EnableDescriptionArea(BOOL enable = TRUE);
  BOOL IsDescriptionArea() const { return m_bDescriptionArea; }
  void SetVSDotNetLook(BOOL set = TRUE) { m_bVSDotNetLook = set; }
  void MarkModifiedProperties(BOOL mark = TRUE, BOOL redraw = TRUE);
  BOOL IsMarkModifiedProperties() const { return m_bMarkModifiedProperties; }
  void SetBoolLabels(LPCTSTR trueText, LPCTSTR falseText);
  LPCTSTR GetBoolLabel(bool value) const { return value ? m_strTrue : m_strFalse; }
  // CLR_DEFAULT keeps a colour of the toolkit's.
  void SetCustomColors(COLORREF background, COLORREF text, COLORREF groupBackground, COLORREF groupText,
                       COLORREF descriptionBackground, COLORREF descriptionText, COLORREF line);
  int GetLeftColumnWidth() const { return m_nLeftColumnWidth; }
  void SetLeftColumnWidth(int width) {
    m_nLeftColumnWidth = width;
    AdjustLayout();
  }
  // The text in the value editor while editing ends (what ValidateItemData checks).
  const CString& GetEditText() const { return m_strEditText; }

  // Lays the grid out again (on size changes and when lines come and go).
  virtual void AdjustLayout();
  // A line's value changed; tells the owner.
  virtual void OnPropertyChanged(CMFCPropertyGridProperty* prop) const;
  // Asked when editing ends: false keeps the old value.
  virtual BOOL ValidateItemData(CMFCPropertyGridProperty* prop) { (void)prop; return TRUE; }

  struct Colors {
    COLORREF background, text, groupBackground, groupText, descriptionBackground, descriptionText, line;
  };
  const Colors& GetCustomColors() const { return m_colors; }

 protected:
  void OnSize(UINT type, int cx, int cy);
  DECLARE_MESSAGE_MAP()
  friend bool kv::CommitPropertyText(CMFCPropertyGridCtrl&, CMFCPropertyGridProperty&, const CString&);

  int m_nLeftColumnWidth = 0;
  CString m_strTrue = "True";
  CString m_strFalse = "False";
  BOOL m_bAlphabeticMode = FALSE;
  BOOL m_bHeaderCtrl = TRUE;
  BOOL m_bDescriptionArea = FALSE;
  BOOL m_bVSDotNetLook = FALSE;
  BOOL m_bMarkModifiedProperties = FALSE;
  CMFCPropertyGridProperty* m_pSel = nullptr;
  CString m_strEditText;
  std::vector<std::unique_ptr<CMFCPropertyGridProperty>> m_properties;
  Colors m_colors;
};


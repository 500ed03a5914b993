#pragma once
// The template engine: copies a template to the output file byte by byte and executes the
// commands written as ~NAME~ARGUMENT~ (substitutions, conditions, loops, chapter numbers,
// progress). It does not read the document's format; the host chooses how values are escaped.
#include <memory>
#include <unordered_map>
#include <vector>

#include "OstrelaDoc/DocUi.h"
#include "OstrelaDoc/PdfSettings.h"
#include "OstrelaDoc/Value.h"
#include "Platform/Core/File.h"

// An open IF or FOR.
class CCommand : public CObject {
 public:
  int m_nId = 0;
  CString m_strName;
  int m_nCount = 0;            // FOR: repetitions still to run
  std::size_t m_nPosition = 0; // FOR: offset of its closing "~", where each repetition starts again
  int m_nLine = 0;             // FOR: template line at that offset
  int m_nCondition = 0;
  int m_nOuter = 1;  // product of the conditions of the commands around it, taken when it opened
};

// A level of chapter numbering.
class CChapter : public CObject {
 public:
  int m_nCounter = 0;
};

// The object is the open template file; the output file is a member.
class CDocByTemplate : public CFile {
 public:
  static constexpr std::size_t kOutputBufferSize = 0x100000;

  CDocByTemplate() = default;
  ~CDocByTemplate() override;

  BOOL OpenDocuments(const CString& templatePath, const CString& outputPath, BOOL dialog);
  BOOL BuildDocument();
  void CloseDocuments(BOOL show);
  // Takes the next item of a value; false when the value is missing or has no items.
  BOOL GetValue(int id, CString& text);
  // Makes sure a file may be used, asking the user to close it while it cannot.
  static BOOL CheckFileFree(const CString& path);

  // The value table.
  void AddValue(int id, CString text, bool markup = false);
  void RemoveAll();
  const CValue* FindValue(int id) const;

  const CString& TemplatePath() const { return m_strTemplate; }

  int m_nProgressTotal = 0;
  BOOL m_bShowErrors = TRUE;
  CString m_strError;
  int m_nErrorCode = 0;
  CPdfSettings m_pdf;

 private:
  bool Execute();
  bool TakeValue(int id, const CItemValue*& item);
  bool Replace();
  bool If();
  bool Else();
  bool EndIf();
  bool For();
  bool EndFor();
  bool Chapter();
  bool ProgressBar();
  void Report();
  bool Fail(int errorCode);

  // Opens an IF or FOR; the output follows the conditions of every open command.
  void Push(std::unique_ptr<CCommand> command);
  int ConditionProduct() const;
  CCommand* Innermost(const char* name, int id);
  void WriteChapterNumbers();
  void WriteByte(char c);
  void WriteText(const CString& text);
  void FlushOutput();

  CString m_strTemplate;
  CString m_strOutput;
  CFile m_fileOut;
  bool m_bHtml = false;  // values are escaped for HTML in HTML templates

  // Scanner state of one build.
  std::unique_ptr<doc::IProgress> m_pProgress;
  bool m_bInName = false;
  bool m_bInArgument = false;
  BOOL m_bOutput = TRUE;
  int m_nId = 0;
  CString m_strCommand;
  CString m_strArgument;
  int m_nLine = 1;
  std::size_t m_nPos = 0;
  std::vector<std::unique_ptr<CCommand>> m_commands;
  std::vector<std::unique_ptr<CChapter>> m_chapters;
  std::vector<char> m_buffer;

  std::unordered_map<int, std::unique_ptr<CValue>> m_values;
};

/*
 * Turns a template into a document in one pass over its bytes. OpenDocuments must succeed first,
 * and the values must be in the table before BuildDocument runs. BuildDocument copies plain bytes
 * to a memory buffer and hands each finished ~NAME~ARGUMENT~ to Execute, whose handlers share the
 * scanner state, the stack of open IF and FOR commands and the m_bOutput switch. A handler that
 * returns false stops the scan. CloseDocuments then releases both files.
 */
#include "OstrelaDoc/DocByTemplate.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>

#include "OstrelaDoc/DocIds.h"
#include "OstrelaDoc/TextCoding.h"
#include "OstrelaDoc/res/Strings.h"
#include "Platform/Core/Path.h"

using namespace doc;

namespace {

// The leading decimal number of an argument: blanks skipped, an optional sign, then digits.
int LeadingNumber(const CString& text) {
  errno = 0;
  const long value = std::strtol(text.GetString(), nullptr, 10);
  // strtol gives 0 when there are no digits and stops at the first other character, so "12abc" is
  // 12. Where long is wider than int, the clamp turns "3000000000" into 2147483647 instead of a
  // wrapped number.
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return int(value);
}

// Looks at the file name alone, so a dot in a folder name does not count, and ignores case:
// "INDEX.HTM" matches as "htm".
bool IsHtmlTemplate(const CString& path) {
  CString extension = kv::PathFileName(path);
  const int dot = extension.ReverseFind('.');
  if (dot < 0) return false;
  extension = extension.Mid(dot + 1);
  extension.MakeLower();
  // A template chosen through Save As keeps two characters of the extension (".ht").
  return extension == "ht" || extension == "htm" || extension == "html" || extension == "xhtml";
}

// Whether two paths name one existing file (links and relative forms included).
bool IsSameFile(const CString& a, const CString& b) {
  std::error_code error;
  // With the error_code overload a failed comparison gives false instead of throwing, so an output
  // that does not exist yet counts as a different file.
  return std::filesystem::equivalent(kv::NativePath(a), kv::NativePath(b), error);
}

}  // namespace

CDocByTemplate::~CDocByTemplate() {
  Abort();
  m_fileOut.Abort();
}

// Settles the two paths, checks that both files are free and opens them. With the dialog,
// templatePath comes without an extension, because the one the user picks for the output selects
// the template.
BOOL CDocByTemplate::OpenDocuments(const CString& templatePath, const CString& outputPath, BOOL dialog) {
  m_strTemplate = templatePath;
  m_strOutput = outputPath;
  if (dialog) {
    CString chosen = outputPath;
    if (!DocUi().AskSaveAs("*.rtf", DocString(IDS_SAVE_FILTER), chosen)) return FALSE;
    m_strOutput = chosen;
    const CString name = kv::PathFileName(chosen);
    const int dot = name.ReverseFind('.');
    // At most two characters are taken: template "plantilla" with output "informe.rtf" gives
    // "plantilla.rt".
    m_strTemplate = templatePath + "." + (dot < 0 ? CString() : name.Mid(dot + 1, 2));
  }
  if (!CheckFileFree(m_strTemplate) || !CheckFileFree(m_strOutput)) return FALSE;

  // Opening again closes what an earlier call left open.
  Abort();
  m_fileOut.Abort();
  CFileException error;
  bool opened = false;
  if (IsSameFile(m_strTemplate, m_strOutput)) {
    // Emptying the output would destroy the template: refused as the sharing of the two files
    // refuses it where the system enforces sharing.
    error = CFileException(CFileException::sharingViolation, 0, m_strOutput);
  } else {
    // The order matters: modeCreate empties the output, so it is opened only once the template has
    // been opened.
    opened = Open(m_strTemplate, modeRead | shareDenyWrite, &error) &&
             m_fileOut.Open(m_strOutput, modeCreate | modeWrite | shareExclusive, &error);
  }
  if (!opened) {
    Abort();
    DocUi().ShowMessage(error.GetErrorMessage().Left(1024));
    return FALSE;
  }
  m_bHtml = IsHtmlTemplate(m_strTemplate);
  return TRUE;
}

// A missing file counts as free. The exclusive open is only a probe: the local CFile closes on
// return, so the caller still has to open the file itself.
BOOL CDocByTemplate::CheckFileFree(const CString& path) {
  for (;;) {
    if (!CFile::Exists(path)) return TRUE;
    CFile file;
    if (file.Open(path, modeRead | shareExclusive)) return TRUE;
    CString text = DocString(IDS_FILE_IN_USE);
    text.Replace("%1", path);
    if (!DocUi().AskRetry(text, DocString(IDS_DOCUMENT_GENERATOR))) return FALSE;
  }
}

// Adding under an id that is already present extends its list, and substitutions then go through
// the items in turn. With markup set, the text is written as it stands even in an HTML template.
void CDocByTemplate::AddValue(int id, CString text, bool markup) {
  std::unique_ptr<CValue>& value = m_values[id];
  if (!value) value = std::make_unique<CValue>();
  value->Append(CItemValue(std::move(text), markup));
}

void CDocByTemplate::RemoveAll() {
  m_nProgressTotal = 0;
  m_values.clear();
}

const CValue* CDocByTemplate::FindValue(int id) const {
  const auto found = m_values.find(id);
  return found == m_values.end() ? nullptr : found->second.get();
}

// Items are used in rotation and never run out. With A, B, C and output on, the first call turns
// the list into B, C, A and returns the last item, A; the fourth call returns A again. The pointer
// leads into the value's own list, so use it before that value changes.
bool CDocByTemplate::TakeValue(int id, const CItemValue*& item) {
  const auto found = m_values.find(id);
  if (found == m_values.end() || found->second->IsEmpty()) return false;
  CValue& value = *found->second;
  // Skipped text does not consume items: the item stays at the head for the next substitution.
  if (m_bOutput) value.RotateHeadToTail();
  item = m_bOutput ? &value.At(value.Count() - 1) : &value.Head();
  return true;
}

// Advances the same rotation as the template's commands, so a call here changes which item the
// next substitution gets. On FALSE, text is left alone.
BOOL CDocByTemplate::GetValue(int id, CString& text) {
  const CItemValue* item = nullptr;
  if (!TakeValue(id, item)) return FALSE;
  text = item->m_strText;
  return TRUE;
}

BOOL CDocByTemplate::BuildDocument() {
  m_pProgress.reset();
  m_bInName = m_bInArgument = false;
  m_bOutput = TRUE;
  m_strCommand.Empty();
  m_strArgument.Empty();
  m_strError.Empty();
  m_nErrorCode = 0;
  m_nLine = 1;
  if (!IsOpen() || !m_fileOut.IsOpen()) {
    m_strError = DocString(IDS_ERROR_UNKNOWN);
    return FALSE;
  }

  std::vector<char> source;
  try {
    source.resize(std::size_t(GetLength()));
    SeekToBegin();
    // Read may deliver fewer bytes than the length asked for; the second resize drops the unread
    // tail so it is not scanned.
    source.resize(Read(source.data(), UINT(source.size())));
  } catch (const std::bad_alloc&) {
    DocUi().ShowMessage(DocString(IDS_ERROR_READ_BUFFER));
    return FALSE;
  } catch (const CFileException& e) {
    DocUi().ShowMessage(e.GetErrorMessage());
    return FALSE;
  }
  try {
    m_buffer.clear();
    // Reserving the full size here makes a lack of memory show before any output, and the buffer
    // does not grow past this size later.
    m_buffer.reserve(kOutputBufferSize);
  } catch (const std::bad_alloc&) {
    DocUi().ShowMessage(DocString(IDS_ERROR_WRITE_BUFFER));
    return FALSE;
  }

  bool ok = true;
  try {
    for (m_nPos = 0; ok && m_nPos < source.size(); ++m_nPos) {
      const char c = source[m_nPos];
      // Line ends are counted in skipped text and inside commands too, so m_nLine is right when an
      // error is reported.
      if (c == '\n') ++m_nLine;
      if (m_bInName) {
        if (c == '~') {
          m_bInName = false;
          m_bInArgument = true;
        } else {
          m_strCommand += c;
        }
      } else if (m_bInArgument) {
        if (c == '~') {
          m_bInArgument = false;
          m_nId = LeadingNumber(m_strArgument);
          // Execute may move m_nPos back to repeat a loop body, so no position may be kept across
          // this call.
          ok = Execute();
        } else {
          m_strArgument += c;
        }
      } else if (c == '~') {
        m_bInName = true;
        m_strCommand.Empty();
        m_strArgument.Empty();
      } else if (m_bOutput) {
        WriteByte(c);
      }
      // Asked after every scanned byte while a progress dialog exists, which also keeps the dialog
      // answering during skipped text.
      if (ok && m_pProgress && m_pProgress->CheckCancelButton()) {
        m_nErrorCode = IDS_ERROR_CANCELLED;
        Report();
        ok = false;
      }
    }
    // Runs after a failed command as well, so the text before the error reaches the file. It stays
    // inside the try because writing can throw.
    FlushOutput();
  } catch (const CFileException& e) {
    m_strError = e.GetErrorMessage();
    DocUi().ShowMessage(m_strError);
    ok = false;
  }
  // Assigning an empty vector gives the memory back; clear() would keep the whole capacity.
  m_buffer = std::vector<char>();

  // Checked only after a complete scan, since a build stopped midway naturally leaves commands
  // open.
  if (ok && !m_commands.empty()) {
    const CCommand& open = *m_commands.back();
    m_nErrorCode = IDS_ERROR_UNCLOSED;
    m_strCommand = open.m_strName;
    m_strArgument.Format("%d", open.m_nId);
    Report();
  }
  m_commands.clear();
  m_chapters.clear();
  m_pProgress.reset();
  return ok ? TRUE : FALSE;
}

bool CDocByTemplate::Fail(int errorCode) {
  m_nErrorCode = errorCode;
  Report();
  return false;
}

// Names are compared exactly, case included. Commands run in skipped text too: a nested IF or FOR
// there must still be pushed and popped, or the outer ENDIF would not find its partner.
bool CDocByTemplate::Execute() {
  const CString& name = m_strCommand;
  if (name == "REPLACE" || name == "R") return Replace();
  if (name == "IF") return If();
  if (name == "ELSE") return Else();
  if (name == "ENDIF") return EndIf();
  if (name == "FOR") return For();
  if (name == "ENDFOR") return EndFor();
  if (name == "CHAPTER" || name == "C") return Chapter();
  if (name == "PROGBAR" || name == "P") return ProgressBar();
  if (name == "COMMENT") return true;
  if (name == "END") {
    Report();
    return false;
  }
  return Fail(IDS_ERROR_UNKNOWN_COMMAND);
}

bool CDocByTemplate::Replace() {
  const CItemValue* item = nullptr;
  const bool found = TakeValue(m_nId, item);
  if (!m_bOutput) return true;
  if (!found) return Fail(IDS_ERROR_NO_VALUE);
  WriteText(m_bHtml && !item->m_bMarkup ? EscapeHtml(item->m_strText) : item->m_strText);
  return true;
}

// Only the exact text "1" is true; "01" or "true" is false. In skipped text a missing value is no
// error, because the outer condition keeps the output off anyway.
bool CDocByTemplate::If() {
  const CItemValue* item = nullptr;
  const bool found = TakeValue(m_nId, item);
  if (m_bOutput && !found) return Fail(IDS_ERROR_NO_VALUE);
  auto command = std::make_unique<CCommand>();
  command->m_nId = m_nId;
  command->m_strName = "IF";
  command->m_nCondition = found && item->m_strText == "1";
  Push(std::move(command));
  return true;
}

// Only the top of the stack is looked at, so commands must close in reverse order with the same
// id: IF 5, FOR 7, ENDIF 5 is a syntax error.
CCommand* CDocByTemplate::Innermost(const char* name, int id) {
  if (m_commands.empty()) return nullptr;
  CCommand* command = m_commands.back().get();
  return command->m_strName == name && command->m_nId == id ? command : nullptr;
}

bool CDocByTemplate::Else() {
  CCommand* command = Innermost("IF", m_nId);
  if (!command) return Fail(IDS_ERROR_SYNTAX);
  command->m_nCondition = !command->m_nCondition;
  // Recomputed rather than just flipped: inside a skipped block the outer product is 0, so ELSE
  // cannot switch the output on.
  m_bOutput = ConditionProduct();
  return true;
}

bool CDocByTemplate::EndIf() {
  if (!Innermost("IF", m_nId)) return Fail(IDS_ERROR_SYNTAX);
  m_commands.pop_back();
  m_bOutput = ConditionProduct();
  return true;
}

// The value is taken once, when the loop opens, so repetitions do not advance its list. In skipped
// text the count is 0 and the body is scanned just once, without output.
bool CDocByTemplate::For() {
  const CItemValue* item = nullptr;
  const bool found = TakeValue(m_nId, item);
  if (m_bOutput && !found) return Fail(IDS_ERROR_NO_VALUE);
  const int count = m_bOutput ? LeadingNumber(item->m_strText) : 0;
  auto command = std::make_unique<CCommand>();
  command->m_nId = m_nId;
  command->m_strName = "FOR";
  // A count of 0 or below (or no number at all) runs the body no time.
  command->m_nCount = count > 0 ? count : 0;
  command->m_nPosition = m_nPos;
  command->m_nLine = m_nLine;
  command->m_nCondition = count > 0;
  Push(std::move(command));
  return true;
}

bool CDocByTemplate::EndFor() {
  CCommand* command = Innermost("FOR", m_nId);
  if (!command) return Fail(IDS_ERROR_SYNTAX);
  // With a count of 3 the body has run once on arrival here: 3 drops to 2 and jumps back, 2 to 1
  // jumps back, 1 to 0 falls through and closes the loop, three runs in all. A count of 0 closes
  // it at once.
  if (command->m_nCount > 0 && --command->m_nCount > 0) {
    // The loop moves past m_nPos, so scanning goes on with the byte after the FOR command.
    m_nPos = command->m_nPosition;
    m_nLine = command->m_nLine;  // errors in a repeated body report the template's own line
    return true;
  }
  m_commands.pop_back();
  m_bOutput = ConditionProduct();
  return true;
}

// The stack holds one counter per level. R, + writes "1."; IN then writes "1.1.", + writes "1.2.",
// and OUT followed by + writes "2.". IN0 opens a level at 0 and writes nothing, so the next +
// gives its first number.
bool CDocByTemplate::Chapter() {
  const CString& argument = m_strArgument;
  if (argument == "R") {
    m_chapters.clear();
    m_chapters.push_back(std::make_unique<CChapter>());
  } else if (argument == "IN") {
    m_chapters.push_back(std::make_unique<CChapter>());
    m_chapters.back()->m_nCounter = 1;
    WriteChapterNumbers();
  } else if (argument == "IN0") {
    m_chapters.push_back(std::make_unique<CChapter>());
  } else if (argument == "OUT") {
    if (m_chapters.empty()) return Fail(IDS_ERROR_CHAPTER);
    m_chapters.pop_back();
  } else if (argument == "+") {
    if (m_bOutput && !m_chapters.empty()) ++m_chapters.back()->m_nCounter;
    WriteChapterNumbers();
  } else {
    return Fail(IDS_ERROR_CHAPTER);
  }
  return true;
}

void CDocByTemplate::WriteChapterNumbers() {
  if (!m_bOutput) return;
  CString numbers;
  for (const auto& level : m_chapters) numbers.AppendFormat("%d.", level->m_nCounter);
  WriteText(numbers);
}

bool CDocByTemplate::ProgressBar() {
  const bool create = m_strArgument == "CREATE";
  if (!m_pProgress) {
    // The host must set m_nProgressTotal above 0 before the build, because it becomes the upper
    // end of the bar's range.
    if (create && m_nProgressTotal > 0) {
      m_pProgress = DocUi().CreateProgress(ProgressKind::Template);
      if (m_pProgress) m_pProgress->SetRange(0, m_nProgressTotal);
      return true;
    }
    if (!m_bOutput) return true;
    return Fail(create ? IDS_ERROR_PROGRESS_RANGE : IDS_ERROR_NO_PROGRESS);
  }
  if (m_bOutput) {
    if (m_strArgument == "STEPIT") m_pProgress->StepIt();
    else m_pProgress->SetStatus(m_strArgument);
  }
  return true;
}

void CDocByTemplate::Push(std::unique_ptr<CCommand> command) {
  // Must come before push_back: afterwards the new command would be the innermost one and its own
  // condition would be counted as the outer one.
  command->m_nOuter = ConditionProduct();
  m_commands.push_back(std::move(command));
  m_bOutput = ConditionProduct();
}

// Each command keeps the product of the ones around it, so deep nesting costs no walk of the stack.
int CDocByTemplate::ConditionProduct() const {
  if (m_commands.empty()) return 1;
  const CCommand& innermost = *m_commands.back();
  return innermost.m_nOuter && innermost.m_nCondition ? 1 : 0;
}

void CDocByTemplate::Report() {
  CString message;
  if (m_nErrorCode == IDS_ERROR_CANCELLED) {
    // A cancellation has no place in the template to point at, so its text goes out without line
    // or command.
    message = DocString(IDS_ERROR_CANCELLED);
  } else if (m_nErrorCode >= IDS_ERROR_CHAPTER && m_nErrorCode <= IDS_ERROR_UNCLOSED) {
    message.Format("Error en %s:\nLínea %d. %s ~%s~%s~", m_strTemplate.GetString(), m_nLine,
                   DocString(UINT(m_nErrorCode)).GetString(), m_strCommand.GetString(), m_strArgument.GetString());
  } else {
    message = DocString(IDS_ERROR_UNKNOWN);
  }
  m_strError = message;
  if (m_bShowErrors) DocUi().ShowMessage(message);
}

void CDocByTemplate::WriteByte(char c) {
  if (m_buffer.size() >= kOutputBufferSize) FlushOutput();
  m_buffer.push_back(c);
}

void CDocByTemplate::WriteText(const CString& text) {
  const std::size_t length = std::size_t(text.GetLength());
  // The buffer never holds more than kOutputBufferSize, so the subtraction cannot wrap. With
  // 1,000,000 bytes held, 48,576 are free, and a text of 100,000 flushes first.
  if (length > kOutputBufferSize - m_buffer.size()) {
    // Flushing before the direct write below keeps the bytes in document order.
    FlushOutput();
    if (length > kOutputBufferSize) {
      // Larger than the whole buffer (a file's content): straight to the file.
      m_fileOut.Write(text.GetString(), UINT(length));
      return;
    }
  }
  m_buffer.insert(m_buffer.end(), text.GetString(), text.GetString() + length);
}

void CDocByTemplate::FlushOutput() {
  if (!m_buffer.empty()) m_fileOut.Write(m_buffer.data(), UINT(m_buffer.size()));
  m_buffer.clear();
}

// After an error the template is opened, so the user can correct it; after success the finished
// output is. A cancelled build opens nothing.
void CDocByTemplate::CloseDocuments(BOOL show) {
  Abort();
  m_fileOut.Abort();
  if (show && m_nErrorCode != IDS_ERROR_CANCELLED) {
    DocUi().OpenDocument(m_nErrorCode != 0 ? m_strTemplate : m_strOutput);
  }
}

#pragma once
// What the document control asks of the user interface: message boxes, the Save As question,
// its two progress dialogs, and opening a finished file. The control works through this
// interface only, so it runs without a display; a host with windows installs the dialogs.
#include <memory>

#include "Platform/Core/String.h"

namespace doc {

enum class ProgressKind {
  Template,  // "Generando la documentación", with a label, a percentage and a Cancel button
  Pdf,       // "Generando archivo PDF": a phase text and a bar from 0 to 100
};

class IProgress {
 public:
  virtual ~IProgress() = default;
  // False when the dialog has no window (nothing is shown; the work goes on).
  virtual bool HasWindow() const = 0;
  virtual void SetRange(int lower, int upper) = 0;
  virtual void SetPos(int position) = 0;
  virtual void StepIt() = 0;
  virtual void SetStatus(const CString& text) = 0;
  // Lets the dialog handle waiting user input; true once when Cancel was pressed since the last call.
  virtual bool CheckCancelButton() = 0;
  // Keeps the dialog on screen, answering input, for a moment so a short phase can be read.
  virtual void Hold(int milliseconds) = 0;
};

class IDocUi {
 public:
  virtual ~IDocUi() = default;
  // A message with an OK button under the application's title.
  virtual void ShowMessage(const CString& text) = 0;
  // A Retry/Cancel question; true for Retry.
  virtual bool AskRetry(const CString& text, const CString& caption) = 0;
  // Save As with an initial file name; false when the user cancels.
  virtual bool AskSaveAs(const CString& defaultExtension, const CString& filter, CString& path) = 0;
  // The dialog, or null when it cannot be created.
  virtual std::unique_ptr<IProgress> CreateProgress(ProgressKind kind) = 0;
  // Opens a file with the system's default application.
  virtual void OpenDocument(const CString& path) = 0;
  virtual void ShowAbout() = 0;
};

// The interface in use: the one a host or a test installed, else the window layer's (which, with
// nobody to ask, writes a message to the standard error and takes its default button: Cancel).
IDocUi& DocUi();
// Installs a host's interface (null goes back to the windowless one); the caller keeps it alive.
void SetDocUi(IDocUi* ui);

}  // namespace doc

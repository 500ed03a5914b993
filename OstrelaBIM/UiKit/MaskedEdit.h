#pragma once
// A read-only edit that shows a compact text through a mask: each '#' takes the text's next
// character, each '>' the next one in upper case, and every other character of the mask stands as
// it is ("##° ##' ##''>" shows " 36 40 12N" with its degree, minute and second marks).
#include "Platform/Ui/Controls.h"

// The text as the mask shows it; a text shorter than the mask leaves the rest of its places blank.
CString ApplyEditMask(const CString& mask, const CString& compact);
// The characters of the places back out of a shown text.
CString StripEditMask(const CString& mask, const CString& shown);

class CMaskedEdit : public CEdit {
 public:
  void SetMask(const CString& mask) { m_mask = mask; }
  void SetCompactText(const CString& compact) { SetWindowText(ApplyEditMask(m_mask, compact)); }
  // Empty while the edit shows nothing.
  CString GetCompactText() const;

 private:
  CString m_mask;
};

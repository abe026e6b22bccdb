// The framework's file dialog for the program's own use: "Open" or "Save As" over the main window.
#pragma once

#include "platform/cstring.h"
#include "platform/windef.h"

class CFileDialog {
 public:
  // Save As offers lpszFileName and asks before replacing a file of the name chosen.
  explicit CFileDialog(BOOL bOpenFileDialog, const char* lpszFileName = nullptr);

  // Runs the dialog; IDOK when a file was chosen, else IDCANCEL.
  INT_PTR DoModal();
  // The file chosen, as a full path; empty before DoModal answered IDOK.
  CString GetPathName() const { return m_strPathName; }

 private:
  BOOL m_bOpenFileDialog;
  CString m_strOffered;
  CString m_strPathName;
};

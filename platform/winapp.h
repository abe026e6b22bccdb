// The framework's application: start-up, the profile, the recent-file list, the standard file
// commands and the message loop.
#pragma once

#include <memory>
#include <vector>

#include "platform/cmdtarget.h"
#include "platform/cstring.h"

class CDocument;
class CSingleDocTemplate;
class CWnd;
class ProfileFile;

class CCommandLineInfo {
 public:
  enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing };
  int m_nShellCommand = FileNew;
  CString m_strFileName;
  // Of FilePrintTo: the printer, its driver and its port, in the order they follow the file.
  CString m_strPrinterName;
  CString m_strDriverName;
  CString m_strPortName;
  BOOL m_bShowSplash = TRUE;
};

// The one application object: made before the program starts, it registers itself as AfxGetApp.
class CWinApp : public CCmdTarget {
 public:
  // Null: the name is string 57344 of the resources.
  explicit CWinApp(const char* lpszAppName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance();
  // The message loop, until the main window closes; then the documents are closed and
  // ExitInstance runs. Answers the exit code.
  virtual int Run();
  // Writes the profile: the recent-file list and the print-preview page count if it is not 0.
  virtual int ExitInstance();

  // The application keeps the template.
  void AddDocTemplate(CSingleDocTemplate* pTemplate);
  // Opens the file (or, for null, a new document) through the template; null when it fails.
  CDocument* OpenDocumentFile(const char* lpszFileName);
  // Destroys every template's frame, view and document.
  void CloseAllDocuments();

  // Reads the program's arguments: none is FileNew; a path is FileOpen; -p FILE prints it on the
  // default printer, -pt FILE PRINTER DRIVER PORT on the named one (the driver and port are kept
  // and not needed).
  void ParseCommandLine(CCommandLineInfo& rCmdInfo);
  // Carries the command out; FALSE when it failed or the program is to end. A print command
  // prints with the frame hidden and ends the program: with exit status 0 when its job printed,
  // else 1 and the reason on standard error.
  BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

  // Framework settings of no effect here (container support, the dialogs' look).
  void AfxEnableControlContainer() {}
  void Enable3dControls() {}

  // The profile lives under this key: a per-user settings file <config>/<key>/<name>.ini.
  void SetRegistryKey(const char* lpszRegistryKey);
  // Makes a recent-file list of at most nMaxMRU entries and reads it and "PreviewPages".
  void LoadStdProfileSettings(UINT nMaxMRU = 4);
  UINT GetProfileInt(const char* lpszSection, const char* lpszEntry, int nDefault);
  BOOL WriteProfileInt(const char* lpszSection, const char* lpszEntry, int nValue);
  CString GetProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszDefault = nullptr);
  // A null value removes the entry; a null entry removes the section.
  BOOL WriteProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszValue);

  // Puts the file's full path first in the recent-file list, dropping the oldest beyond its size.
  void AddToRecentFileList(const char* lpszPathName);
  const std::vector<CString>& GetRecentFiles() const { return m_recentFiles; }

  // The standard file commands.
  afx_msg void OnFileNew();
  afx_msg void OnFileOpen();
  afx_msg void OnAppExit();
  // The platform's printer set-up dialog: the printer chosen serves the later jobs of this run.
  afx_msg void OnFilePrintSetup();
  // The recent-file entries: open that entry's file; one that cannot be opened leaves the list.
  afx_msg void OnOpenRecentFile(UINT nID);
  // In a menu, one numbered item per entry, or the grayed "Recent File" while the list is empty.
  afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

  const char* m_pszAppName = nullptr;
  // The id of the program's launcher entry (its .desktop file's name without the suffix), by which
  // the desktop matches the program's windows to it; null for none.
  const char* m_pszAppID = nullptr;
  const char* m_pszRegistryKey = nullptr;
  CWnd* m_pMainWnd = nullptr;
  int m_nCmdShow = SW_SHOWNORMAL;  // -1 once the main frame has been shown
  UINT m_nNumPreviewPages = 0;

  DECLARE_MESSAGE_MAP()

 private:
  void PrintFromCommandLine(const CCommandLineInfo& rCmdInfo);
  // The profile as read once from its file, kept in memory; read anew only when its path changes.
  ProfileFile& Profile();
  // Puts the recent-file list into the profile and saves what changed.
  void SaveSettings();

  CString m_strAppName;
  CString m_strRegistryKey;
  std::vector<std::unique_ptr<CSingleDocTemplate>> m_templates;
  std::vector<CString> m_recentFiles;
  UINT m_nMaxMRU = 0;
  std::shared_ptr<ProfileFile> m_pProfile;
};

CWinApp* AfxGetApp();
// The application's main window, or null.
CWnd* AfxGetMainWnd();
// A message box owned by the main window, titled with the application's name.
int AfxMessageBox(const char* lpszText, UINT nType = MB_OK);
// The program's start: checks that a display can be reached (else says so on stderr and answers
// 1), then the application object's InitInstance and its message loop; SIGTERM, SIGINT and
// SIGHUP close the main window as File > Exit does. Answers the exit code, non-zero when
// start-up failed.
int AfxWinMain(int argc, char** argv);

// The program's string resources (the resource module's string table), by id; empty when absent.
CString AfxLoadString(UINT nID);

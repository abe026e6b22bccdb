// The program's application object and its start-up sequence.
#include "app/spotlet_app.h"

#include "app/about_dialog.h"
#include "app/main_frame.h"
#include "app/spotlet_doc.h"
#include "app/spotlet_view.h"
#include "platform/document.h"
#include "platform/wnd.h"
#include "res/release.h"
#include "res/resource.h"

const CString g_strVersion = kReleaseName;

BEGIN_MESSAGE_MAP(CSpotletApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
END_MESSAGE_MAP()

CSpotletApp::CSpotletApp() { m_pszAppID = QUICKSPY_APP_ID; }

void CSpotletApp::OnAppAbout() {
  CAboutDialog aboutDlg;
  aboutDlg.DoModal();
}

BOOL CSpotletApp::InitInstance() {
  AfxEnableControlContainer();
  Enable3dControls();
  SetRegistryKey("Local AppWizard-Generated Applications");
  LoadStdProfileSettings(4);
  AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CSpotletDoc), RUNTIME_CLASS(CMainFrame),
                                        RUNTIME_CLASS(CSpotletView)));
  CCommandLineInfo cmdInfo;
  ParseCommandLine(cmdInfo);
  if (!ProcessShellCommand(cmdInfo) || m_pMainWnd == nullptr) return FALSE;
  m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
  m_pMainWnd->UpdateWindow();
  return TRUE;
}

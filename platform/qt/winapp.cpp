// The application object: its registration, templates, the command line, the standard file
// commands, the message loop, message boxes and the string table.
#include "platform/winapp.h"

#include <iostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QStringList>

#include "platform/document.h"
#include "platform/qt/command_line_p.h"
#include "platform/qt/file_dialog_p.h"
#include "platform/qt/printer_p.h"
#include "platform/qt/text_p.h"
#include "platform/resources.h"
#include "platform/wnd.h"

namespace {

// Carries the program from its command line to its exit status. ParseCommandLine turns the kept
// arguments into a CCommandLineInfo, ProcessShellCommand acts on it by opening, printing or
// refusing, and Run then holds the message loop until it ends. Documents are opened and closed
// through the templates the application object owns. The free functions at the end reach that
// object through the pointer its constructor sets here.
CWinApp* g_pApp = nullptr;
// Points at the caller's count instead of copying it, so the count and the argument array must
// outlive every parse.
const int* g_pArgc = nullptr;
char** g_argv = nullptr;

constexpr UINT kAppNameString = 57344;

// A flag of the command line: "-x" always, "/x" only for the flags the framework knows, since a
// path starts with '/' as well.
bool IsFlag(const QString& argument) {
  static const QStringList known = {QStringLiteral("p"), QStringLiteral("pt"), QStringLiteral("dde"),
                                    QStringLiteral("regserver"), QStringLiteral("unregister"),
                                    QStringLiteral("unregserver"), QStringLiteral("embedding"),
                                    QStringLiteral("automation")};
  // A lone "-" or "/" is too short to be a flag and counts as a file name.
  if (argument.size() < 2) return false;
  // "/PT" is a flag, as "pt" is known; "/home/a" is a path, as "home/a" is not.
  return argument.startsWith(u'-') || (argument.startsWith(u'/') && known.contains(argument.mid(1).toLower()));
}

// The arguments after the program's name, as bytes.
std::vector<std::string> ArgumentBytes() {
  std::vector<std::string> arguments;
  if (g_argv != nullptr) {
    // These bytes reach the parser untouched, whereas the branch below re-encodes Qt's text as
    // UTF-8, which need not give back a file name in another encoding.
    for (int i = 1; i < *g_pArgc; ++i) arguments.emplace_back(g_argv[i] != nullptr ? g_argv[i] : "");
  } else if (QCoreApplication::instance() != nullptr) {
    for (const QString& argument : QCoreApplication::arguments().mid(1)) arguments.push_back(BytesFromText(argument).toStdString());
  }
  return arguments;
}

}  // namespace

void KeepCommandLineBytes(const int* argc, char** argv) {
  g_pArgc = argc;
  g_argv = argv;
}

// One handler serves the whole range of recent-file ids and works out the index from the id. Only
// the first id has an update handler, because that one call fills in all the entries.
BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, OnOpenRecentFile)
ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

CWinApp::CWinApp(const char* lpszAppName)
    : m_strAppName(lpszAppName != nullptr ? CString(lpszAppName) : AfxLoadString(kAppNameString)) {
  // Borrows the text of m_strAppName, which must therefore not change while this pointer is in
  // use.
  m_pszAppName = m_strAppName;
  g_pApp = this;
}

CWinApp::~CWinApp() {
  m_templates.clear();  // while AfxGetApp still answers this object
  // The test leaves the registration alone if another application object has taken it over since.
  if (g_pApp == this) g_pApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
  // Without a main window there is nothing to wait for, so Run goes straight on to the closing
  // steps.
  if (m_pMainWnd != nullptr && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    QApplication::exec();
  }
  CloseAllDocuments();
  return ExitInstance();
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* pTemplate) {
  // The list takes ownership: pass a template made with new, and do not delete it.
  if (pTemplate != nullptr) m_templates.emplace_back(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(const char* lpszFileName) {
  // Only the first template opens files, so the order of the AddDocTemplate calls matters. A null
  // name asks for a new document, as OnFileNew does.
  return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(lpszFileName);
}

void CWinApp::CloseAllDocuments() {
  for (const std::unique_ptr<CSingleDocTemplate>& docTemplate : m_templates) docTemplate->CloseAllDocuments();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
  for (const std::string& bytes : ArgumentBytes()) {
    const QString argument = TextFromBytes(bytes.c_str());
    if (!IsFlag(argument)) {
      const CString text(bytes);  // a file's name is its bytes, whatever their encoding
      if (rCmdInfo.m_strFileName.IsEmpty()) {
        rCmdInfo.m_strFileName = text;
      } else if (rCmdInfo.m_nShellCommand == CCommandLineInfo::FilePrintTo) {
        // The names after the file fill the first empty field in turn: "-pt a.txt lp" gives the
        // file a.txt and the printer lp. Any beyond the port are ignored.
        for (CString* printTo : {&rCmdInfo.m_strPrinterName, &rCmdInfo.m_strDriverName, &rCmdInfo.m_strPortName}) {
          if (printTo->IsEmpty()) {
            *printTo = text;
            break;
          }
        }
      }
      // Only the plain start becomes an open; a print command set by an earlier flag stays. In
      // "a.txt -p" the later flag replaces the open, so both orders print.
      if (rCmdInfo.m_nShellCommand == CCommandLineInfo::FileNew) rCmdInfo.m_nShellCommand = CCommandLineInfo::FileOpen;
      continue;
    }
    const QString flag = argument.mid(1).toLower();
    if (flag == u"p") {
      rCmdInfo.m_nShellCommand = CCommandLineInfo::FilePrint;
    } else if (flag == u"pt") {
      rCmdInfo.m_nShellCommand = CCommandLineInfo::FilePrintTo;
    } else if (flag == u"dde") {
      rCmdInfo.m_nShellCommand = CCommandLineInfo::FileDDE;
    } else if (flag == u"regserver") {
      rCmdInfo.m_nShellCommand = CCommandLineInfo::AppRegister;
    } else if (flag == u"unregister" || flag == u"unregserver") {
      rCmdInfo.m_nShellCommand = CCommandLineInfo::AppUnregister;
    } else if (flag == u"embedding" || flag == u"automation") {
      rCmdInfo.m_bShowSplash = FALSE;
    }
  }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
  switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
      // The command route goes first, so that a handler mapped to the command takes precedence
      // over the plain OnFileNew.
      if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr)) OnFileNew();
      // Neither way of making the document reports a result here, so the main window's existence
      // stands for success.
      return m_pMainWnd != nullptr ? TRUE : FALSE;
    case CCommandLineInfo::FileOpen:
      return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr ? TRUE : FALSE;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
      PrintFromCommandLine(rCmdInfo);
      // FALSE even after a good print, as no window is to stay; AfxWinMain takes the exit status
      // from CommandLinePrintExitCode when InitInstance fails.
      return FALSE;
    case CCommandLineInfo::FileDDE:
    case CCommandLineInfo::AppRegister:
    case CCommandLineInfo::AppUnregister:
      // Start-up ends for want of a main window: said, so that the status 1 is not a mystery.
      std::cerr << m_pszAppName << ": "
                << AfxTranslate("Framework", "The registration and shell flags (/dde, /regserver, /unregister) have "
                                             "nothing to do on this system; nothing was done.")
                << '\n';
      return rCmdInfo.m_nShellCommand == CCommandLineInfo::AppUnregister ? FALSE : TRUE;
    default:  // nothing to carry out here; start-up ends for want of a main window
      return TRUE;
  }
}

// Printed with the frame hidden, and then the program ends.
void CWinApp::PrintFromCommandLine(const CCommandLineInfo& rCmdInfo) {
  printing::BeginCommandLinePrint();
  m_nCmdShow = SW_HIDE;
  if (rCmdInfo.m_strFileName.IsEmpty()) {
    printing::ReportPrintFailure(TranslatedText("Framework", "No file to print was named; nothing was printed."));
    return;
  }
  if (!printing::ReachPrintServer()) return;
  // The printer is settled before the file is opened, so a wrong name ends the run without loading
  // a document.
  if (rCmdInfo.m_nShellCommand == CCommandLineInfo::FilePrintTo &&
      !printing::UsePrinterNamed(TextFromBytes(rCmdInfo.m_strPrinterName))) {
    printing::ReportPrintFailure(TranslatedText("Framework", "There is no printer named \"%1\"; nothing was printed.")
                                     .arg(TextFromBytes(rCmdInfo.m_strPrinterName)));
    return;
  }
  if (OpenDocumentFile(rCmdInfo.m_strFileName) == nullptr || m_pMainWnd == nullptr) {
    // The name is put in after translation, so each translation must keep the %1.
    printing::ReportPrintFailure(TranslatedText("Framework", "The file \"%1\" could not be opened; nothing was printed.")
                                     .arg(TextFromBytes(rCmdInfo.m_strFileName)));
    return;
  }
  // Sent, not posted: the command has to run before the next line, and no message loop is running
  // yet to deliver a posted one.
  m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
  printing::EndCommandLinePrint();
}

void CWinApp::OnFileNew() { OpenDocumentFile(nullptr); }

void CWinApp::OnFileOpen() {
  // A prompt that yields no path leaves the current document as it is.
  if (const std::optional<CString> path = PromptOpenFileName()) OpenDocumentFile(*path);
}

void CWinApp::OnAppExit() {
  // Posted, so that the window closes from the message loop after this command has returned, not
  // underneath it.
  if (m_pMainWnd != nullptr) m_pMainWnd->PostMessage(WM_CLOSE);
}

CWinApp* AfxGetApp() { return g_pApp; }

CWnd* AfxGetMainWnd() { return g_pApp != nullptr ? g_pApp->m_pMainWnd : nullptr; }

int AfxMessageBox(const char* lpszText, UINT nType) {
  const char* title = g_pApp != nullptr ? g_pApp->m_pszAppName : nullptr;
  // Printing from the command line shows no window that could wait for a click.
  if (printing::PrintingFromCommandLine()) {
    std::cerr << (title != nullptr ? title : "quickspy") << ": " << (lpszText != nullptr ? lpszText : "") << '\n';
    // The answer is IDOK whatever buttons nType asks for, so a caller with a yes-or-no question
    // must expect it too.
    return IDOK;
  }
  if (CWnd* owner = AfxGetMainWnd()) return owner->MessageBox(lpszText, title, nType);
  // Serves messages shown before there is a main window, or without an application object.
  CWnd noOwner;
  return noOwner.MessageBox(lpszText, title, nType);
}

CString AfxLoadString(UINT nID) {
  // The first entry with the id wins, and an unknown id gives an empty string, not an error.
  for (int i = 0; i < g_nStringTableSize; ++i) {
    if (g_aStringTable[i].nID == nID) return CString(g_aStringTable[i].lpszText);
  }
  return CString();
}

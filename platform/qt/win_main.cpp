// The program's start and end: the display check, Qt's application object, the application's
// InitInstance and its message loop.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include <QApplication>

#include "platform/qt/close_signals_p.h"
#include "platform/qt/command_line_p.h"
#include "platform/qt/display_check_p.h"
#include "platform/qt/print_server_p.h"
#include "platform/qt/printer_p.h"
#include "platform/qt/sound_worker_p.h"
#include "platform/qt/x11_presses_p.h"
#include "platform/translate.h"
#include "platform/winapp.h"

namespace {

constexpr int kSoundStopBoundMs = 1000;
constexpr int kTeardownBoundMs = 700;

// Qt's Wayland teardown may wait for ever on its event thread, itself blocked reading events:
// past the bound the process ends with its status. The settings are written and the sound is
// stopped by now; where the teardown is quick (X11) it ends the process first.
void EndWithinBound(int status) {
  std::thread([status] {
    std::this_thread::sleep_for(std::chrono::milliseconds(kTeardownBoundMs));
    std::fflush(nullptr);
    std::_Exit(status);
  }).detach();
}

[[noreturn]] void EndAtOnce(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace

int AfxWinMain(int argc, char** argv) {
  CWinApp* app = AfxGetApp();
  const char* program = argc > 0 && argv[0] != nullptr ? argv[0] : "quickspy";
  const char* name = app != nullptr ? app->m_pszAppName : program;
  const DisplayChoice display = ChooseDisplay();
  if (!display.missing.empty()) {
    std::cerr << name << " needs a graphical desktop (X11 or Wayland) to show its window, and none can be reached: "
              << display.missing << ".\n"
              << "Start it from your desktop session, or under a virtual X server, for example\n"
              << "  xvfb-run -a " << program << "\n"
              << "or set DISPLAY to a running X server (for example DISPLAY=:0).\n";
    return 1;
  }
  if (app == nullptr) {
    std::cerr << program << ": the program has no application object.\n";
    return 1;
  }
  if (!display.platform.empty()) setenv("QT_QPA_PLATFORM", display.platform.c_str(), 1);
  QApplication qtApp(argc, argv);
  KeepCommandLineBytes(&argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);  // the main frame's close ends the loop
  CloseOnTerminationSignals();
  TakeChildPressesFromX11();
  const QString catalogues = QCoreApplication::applicationDirPath() + u'/' + QUICKSPY_TRANSLATIONS_FROM_PROGRAM;
  AfxLoadTranslations(catalogues.toUtf8().constData());
  if (app->m_pszAppID != nullptr) QGuiApplication::setDesktopFileName(QString::fromLatin1(app->m_pszAppID));
  if (!app->InitInstance()) {
    app->CloseAllDocuments();
    app->ExitInstance();
    const int status = printing::CommandLinePrintExitCode().value_or(1);
    if (print_server::CallsRunning()) EndAtOnce(status);
    return status;
  }
  const int status = app->Run();
  // A sound thread stuck on a server that stopped answering would hold up the audio service's
  // own clean-up for ever, and a print server's call its thread's: the settings are written by
  // now, so the process ends at once.
  if (!StopSoundThreads(kSoundStopBoundMs) || print_server::CallsRunning()) EndAtOnce(status);
  EndWithinBound(status);
  return status;
}

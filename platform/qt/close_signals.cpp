// Turns SIGTERM, SIGINT and SIGHUP into the main window's close request through a self-pipe, so
// the program ends through its close path and writes its settings.
#include "platform/qt/close_signals_p.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include "platform/qt/print_server_p.h"
#include "platform/winapp.h"
#include "platform/wnd.h"

namespace {

constexpr int kRetryMs = 100;

int g_pipe[2] = {-1, -1};

void OnSignal(int /*signal*/) {
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(g_pipe[1], &byte, 1);  // a full pipe already asks
  errno = savedErrno;
}

}  // namespace

void RequestMainWindowClose() {
  if (print_server::CutWait()) {
    QTimer::singleShot(kRetryMs, RequestMainWindowClose);
    return;
  }
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->close();
    QTimer::singleShot(kRetryMs, RequestMainWindowClose);
    return;
  }
  CWnd* main = AfxGetMainWnd();
  if (main == nullptr) {
    QTimer::singleShot(kRetryMs, RequestMainWindowClose);
    return;
  }
  main->PostMessage(WM_CLOSE);
}

void CloseOnTerminationSignals() {
  if (g_pipe[0] >= 0 || pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, [] {
    char bytes[64];
    while (read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
    RequestMainWindowClose();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

// The print server's answers on threads of their own: the UI thread waits for each at most a
// bound, handling timers, paints, signals, the menus and the accelerators meanwhile (other input
// is dropped), and gives up on a server that does not answer; a call given up on ends on its thread
// when the server answers.
#include "platform/qt/print_server_p.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <cups/cups.h>

namespace {

constexpr int kPollMs = 10;          // how often the waiting UI thread looks for the answer
constexpr int kQuickAnswerMs = 100;  // most answers come sooner: no event loop is run for them

std::atomic<int> g_running{0};  // calls whose thread has not ended
bool g_waiting = false;         // the UI thread is waiting for an answer
bool g_cut = false;             // CutWait was asked while it waited

template <class Answer>
struct Call {
  std::mutex mutex;
  std::condition_variable answered;
  std::optional<Answer> answer;
};

// While the UI thread waits, the player's pointer reaches the menus only, where File > Exit is the
// one command available (CCmdTarget asks Waiting); keys are the accelerators' (FrameAccelerators).
class MenusOnly final : public QObject {
 public:
  MenusOnly() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
        return watched->isWidgetType() && !InMenus(watched);  // a window hands it on to its widgets
      default:
        return false;
    }
  }

 private:
  static bool InMenus(const QObject* object) {
    for (; object != nullptr; object = object->parent()) {
      if (qobject_cast<const QMenu*>(object) != nullptr || qobject_cast<const QMenuBar*>(object) != nullptr) return true;
    }
    return false;
  }
};

// Runs the UI thread's events for a moment.
void HandleEventsBriefly() {
  QEventLoop loop;
  QTimer::singleShot(kPollMs, &loop, &QEventLoop::quit);
  loop.exec();
}

// Waits for the running calls (at most one: a later call waits for it first) until the deadline.
bool RunningCallsEnd(const QDeadlineTimer& deadline) {
  while (g_running.load() > 0) {
    if (deadline.hasExpired() || g_cut) return false;
    HandleEventsBriefly();
  }
  return true;
}

// Runs ask on a thread of its own and answers what it returns, or nothing when that takes longer
// than the bound or the wait is cut.
template <class Answer>
std::optional<Answer> AskBounded(std::function<Answer()> ask) {
  if (g_waiting) return std::nullopt;  // a call is already waited for: a handler run meanwhile asks
  g_waiting = true;
  g_cut = false;
  const MenusOnly menusOnly;
  const QDeadlineTimer deadline(print_server::kAnswerBoundMs);
  std::optional<Answer> answer;
  if (RunningCallsEnd(deadline)) {
    auto call = std::make_shared<Call<Answer>>();
    ++g_running;
    std::thread([call, ask = std::move(ask)] {
      Answer value = ask();
      {
        const std::lock_guard lock(call->mutex);
        call->answer = std::move(value);
      }
      call->answered.notify_all();
      --g_running;
    }).detach();
    std::unique_lock lock(call->mutex);
    call->answered.wait_for(lock, std::chrono::milliseconds(kQuickAnswerMs), [&] { return call->answer.has_value(); });
    while (!call->answer && !deadline.hasExpired() && !g_cut) {
      lock.unlock();
      HandleEventsBriefly();
      lock.lock();
    }
    answer = std::move(call->answer);
  }
  g_waiting = false;
  return answer;
}

print_server::Destinations Destinations() {
  print_server::Destinations found;
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  for (int k = 0; k < count; ++k) {
    QString name = QString::fromLocal8Bit(dests[k].name);
    if (dests[k].instance != nullptr) name += u'/' + QString::fromLocal8Bit(dests[k].instance);
    found.names << name;
    if (dests[k].is_default != 0) found.defaultName = name;
  }
  cupsFreeDests(count, dests);
  return found;
}

QString Submitted(const print_server::Job& job) {
  cups_option_t* options = nullptr;
  int count = 0;
  for (const auto& [name, value] : job.options) count = cupsAddOption(name.constData(), value.constData(), count, &options);
  const int id = cupsPrintFile(job.destination.constData(), job.file.constData(), job.title.constData(), count, options);
  cupsFreeOptions(count, options);
  return id > 0 ? QString() : QString::fromLocal8Bit(cupsLastErrorString());
}

}  // namespace

namespace print_server {

std::optional<Destinations> AskDestinations() { return AskBounded<Destinations>(&::Destinations); }

std::optional<QString> Submit(Job job) {
  return AskBounded<QString>([job = std::move(job)] { return Submitted(job); });
}

QString ServerName() { return QString::fromLocal8Bit(cupsServer()); }

bool CutWait() {
  if (!g_waiting) return false;
  g_cut = true;
  return true;
}

bool Waiting() { return g_waiting; }

bool CallsRunning() { return g_running.load() > 0; }

}  // namespace print_server

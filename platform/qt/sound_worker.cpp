// Plays clips through Qt Multimedia on threads of their own, so that a sound server that stops
// answering never holds up the user-interface thread, and a worker it has lost is replaced.
#include "platform/qt/sound_worker_p.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A clip that has not started this long after its cue is dropped: late, it would mislead.
constexpr auto kStartBound = 1000ms;
// The sound server's requests time out after 30 s, and Qt then waits for ever on the failed
// stream: a worker busy with one cue this long is lost, and the next cue goes to a fresh one.
constexpr auto kLostAfter = 32s;
// Each lost worker is a thread that never ends; beyond this many the run stays silent.
constexpr std::size_t kMaxLostWorkers = 16;
// The sink turns idle once it has handed the last samples to the server, which still has its
// buffer to play: the sink is let go only this much later, or the clip's end would be cut off.
constexpr int kServerDrainMs = 1000;

// Qt Multimedia tells the console when it finds no sound server or loses a stream; to the game
// that is silence. Installed once, before the first sound thread starts.
QtMessageHandler g_nextHandler = nullptr;

void WithoutServerComplaints(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  QStringView text(message);
  if (text.startsWith(u'"')) text = text.mid(1);
  if (text.startsWith(u"PulseAudioService:") || text.startsWith(u"Stream error:")) return;
  if (g_nextHandler != nullptr) g_nextHandler(type, context, message);
}

// Hosts Qt's audio service, which lives on the thread that first uses it: its connection to the
// server may take 30 s and its reconnection runs from a timer, so neither may hold up a worker.
class AudioServiceThread : public QThread {
 public:
  // Waits, on a worker thread, until the service is there; false at the deadline.
  bool WaitReady(Clock::time_point deadline) {
    std::unique_lock lock(m_mutex);
    return m_ready.wait_until(lock, deadline, [this] { return m_isReady; });
  }

 protected:
  void run() override {
    QMediaDevices::defaultAudioOutput();
    {
      const std::lock_guard lock(m_mutex);
      m_isReady = true;
    }
    m_ready.notify_all();
    exec();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_ready;
  bool m_isReady = false;
};

struct Cue {
  PlayableClip clip;
  Clock::time_point posted;
};

// Owns the sink on its worker thread. The user-interface thread only leaves the newest cue with
// it and asks how long it has been busy; it never waits for it.
class SinkOwner : public QObject {
 public:
  explicit SinkOwner(AudioServiceThread* service) : m_service(service) {}

  // Any thread: keeps only the newest cue; an older one not yet started is dropped.
  void Offer(Cue cue) {
    const std::lock_guard lock(m_mutex);
    m_newest = std::move(cue);
  }

  // Any thread: how long the worker has been busy with one cue; zero when it is not.
  Clock::duration BusyFor() const {
    const Clock::rep since = m_busySince.load();
    return since == 0 ? Clock::duration::zero() : Clock::now() - Clock::time_point(Clock::duration(since));
  }

  // Any thread: the worker is given up; if it ever comes back, it ends its thread.
  void Abandon() { m_abandoned = true; }

  // Worker thread: plays the newest cue, cutting off the clip still playing.
  void PlayNewest() {
    std::optional<Cue> cue;
    {
      const std::lock_guard lock(m_mutex);
      cue.swap(m_newest);
    }
    if (!cue) return;
    CutOff();
    if (cue->clip.samples.isEmpty()) return;
    m_busySince = Clock::now().time_since_epoch().count();
    QAudioSink* sink = StartSink(*cue);
    m_busySince = 0;
    if (m_abandoned) {
      delete sink;
      End();
      return;
    }
    if (sink == nullptr) return;
    if (sink->error() != QAudio::NoError || Clock::now() - cue->posted > kStartBound) {
      sink->stop();
      sink->deleteLater();
      return;
    }
    m_playing = sink;
  }

  // Worker thread: deletes every sink, then ends the thread, which deletes this object as it
  // finishes. Deleting a sink runs pending events, so none may be a child of this object.
  void End() {
    m_playing = nullptr;
    for (const QPointer<QAudioSink>& sink : m_sinks) delete sink.data();
    m_sinks.clear();
    deleteLater();
    QThread::currentThread()->quit();
  }

  // Worker thread: stops the clip still playing at once (the server drops what it holds). The
  // sink is deleted from the event loop, since deleting one runs pending events.
  void CutOff() {
    if (QAudioSink* sink = m_playing.data()) {
      m_playing = nullptr;
      sink->stop();
      sink->deleteLater();
    }
  }

 private:
  // A sink playing the cue's samples, or null when the clip cannot start in time or at all.
  QAudioSink* StartSink(const Cue& cue) {
    if (!m_service->WaitReady(cue.posted + kStartBound)) return nullptr;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(cue.clip.format)) return nullptr;
    auto* sink = new QAudioSink(device, cue.clip.format);
    std::erase_if(m_sinks, [](const QPointer<QAudioSink>& kept) { return kept.isNull(); });
    m_sinks.emplace_back(sink);
    auto* samples = new QBuffer(sink);
    samples->setData(cue.clip.samples);
    samples->open(QIODevice::ReadOnly);
    // Done: let go once the server has played the rest. Stopped: cut off, or the server was lost.
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
      if (state == QAudio::IdleState) QTimer::singleShot(kServerDrainMs, sink, &QObject::deleteLater);
      if (state == QAudio::StoppedState) sink->deleteLater();
    });
    sink->start(samples);  // may wait on the server: the reason this runs on a worker
    return sink;
  }

  AudioServiceThread* m_service;
  std::mutex m_mutex;
  std::optional<Cue> m_newest;
  std::atomic<Clock::rep> m_busySince{0};
  std::atomic<bool> m_abandoned{false};
  QPointer<QAudioSink> m_playing;
  std::vector<QPointer<QAudioSink>> m_sinks;  // every sink not yet deleted, the playing one too
};

struct Worker {
  QThread* thread = nullptr;
  SinkOwner* owner = nullptr;
};

// The user-interface thread's view of the sound threads.
AudioServiceThread* g_service = nullptr;
Worker g_current;
std::vector<Worker> g_lost;

Worker StartWorker() {
  Worker worker{new QThread, new SinkOwner(g_service)};
  worker.owner->moveToThread(worker.thread);
  worker.thread->start();
  return worker;
}

// Waits at most boundMs for the thread to end; true when it has.
bool Ended(QThread* thread, int boundMs) { return thread->wait(QDeadlineTimer(boundMs)); }

void StopSoundThreadsAtExit() { StopSoundThreads(1000); }

}  // namespace

void PlayOnSoundWorker(PlayableClip clip) {
  if (QCoreApplication::instance() == nullptr) return;
  if (clip.samples.isEmpty() && g_current.owner == nullptr) return;  // nothing plays to cut off
  if (g_service == nullptr) {
    static const bool once = [] {
      g_nextHandler = qInstallMessageHandler(WithoutServerComplaints);
      qAddPostRoutine(StopSoundThreadsAtExit);
      return true;
    }();
    static_cast<void>(once);
    g_service = new AudioServiceThread;
    g_service->start();
  }
  if (g_current.owner != nullptr && g_current.owner->BusyFor() > kLostAfter) {
    g_current.owner->Abandon();
    g_lost.push_back(g_current);
    g_current = Worker{};
  }
  if (g_current.owner == nullptr) {
    if (g_lost.size() >= kMaxLostWorkers) return;
    g_current = StartWorker();
  }
  SinkOwner* owner = g_current.owner;
  owner->Offer(Cue{std::move(clip), Clock::now()});
  QMetaObject::invokeMethod(owner, [owner] { owner->PlayNewest(); }, Qt::QueuedConnection);
}

bool StopSoundThreads(int boundMs) {
  bool allEnded = true;
  if (SinkOwner* owner = g_current.owner) {
    QMetaObject::invokeMethod(owner, [owner] { owner->End(); }, Qt::QueuedConnection);
    if (Ended(g_current.thread, boundMs)) {
      delete g_current.thread;
    } else {
      allEnded = false;
    }
    g_current = Worker{};
  }
  for (const Worker& lost : g_lost) {
    if (lost.thread->isFinished()) {
      delete lost.thread;
    } else {
      allEnded = false;
    }
  }
  g_lost.clear();
  if (g_service != nullptr) {
    g_service->quit();
    if (Ended(g_service, boundMs)) {
      delete g_service;
    } else {
      allEnded = false;
    }
    g_service = nullptr;
  }
  return allEnded;
}

// Plays clips through Qt Multimedia on threads of their own, so that a sound server that stops
// answering never holds up the user-interface thread, and a worker it has lost is replaced. The
// worker writes each clip into one output stream, kept open while cues follow each other.
#include "platform/qt/sound_worker_p.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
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

// Owns the output stream on its worker thread, kept open while cues follow each other, and writes
// each clip into it as the stream takes it. The user-interface thread only leaves the newest cue
// with it and asks how long it has been busy; it never waits for it.
class SinkOwner : public QObject {
 public:
  explicit SinkOwner(AudioServiceThread* service) : m_service(service), m_feed(this), m_letGo(this) {
    m_feed.setTimerType(Qt::PreciseTimer);
    m_feed.setInterval(kFeedMs);
    QObject::connect(&m_feed, &QTimer::timeout, this, [this] { Feed(); });
    m_letGo.setSingleShot(true);
    m_letGo.setInterval(kKeptOpenMs);
    QObject::connect(&m_letGo, &QTimer::timeout, this, [this] { Close(); });
  }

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

  // Worker thread: plays the newest cue in place of what is left of the clip playing; what the
  // stream already holds of that clip (a few tens of milliseconds) still plays.
  void PlayNewest() {
    std::optional<Cue> cue;
    {
      const std::lock_guard lock(m_mutex);
      cue.swap(m_newest);
    }
    if (!cue) return;
    m_left.clear();
    m_written = 0;
    if (cue->clip.samples.isEmpty()) return;
    m_busySince = Clock::now().time_since_epoch().count();
    const bool open = OpenFor(*cue);
    m_busySince = 0;
    if (m_abandoned) {
      End();
      return;
    }
    if (!open || Clock::now() - cue->posted > kStartBound) return;
    m_letGo.stop();
    m_left = std::move(cue->clip.samples);
    Feed();
  }

  // Worker thread: closes the stream, then ends the thread, which deletes this object as it
  // finishes. Deleting a sink runs pending events, so it may be no child of this object.
  void End() {
    m_feed.stop();
    m_letGo.stop();
    m_stream = nullptr;
    delete m_sink.data();
    deleteLater();
    QThread::currentThread()->quit();
  }

 private:
  // Whether the open stream takes the cue's format, opening one that does in place of one that
  // does not or that the server has lost; false when none can be opened in time or at all.
  bool OpenFor(const Cue& cue) {
    if (m_sink != nullptr && m_stream != nullptr && m_sink->format() == cue.clip.format &&
        m_sink->error() == QAudio::NoError && m_sink->state() != QAudio::StoppedState) {
      return true;
    }
    Close();
    if (!m_service->WaitReady(cue.posted + kStartBound)) return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(cue.clip.format)) return false;
    auto* sink = new QAudioSink(device, cue.clip.format);
    m_sink = sink;
    QObject::connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
      if (state == QAudio::IdleState && sink == m_sink.data()) PlayedOut();
    });
    sink->setBufferSize(cue.clip.format.bytesForDuration(kStreamHoldsUs));
    m_stream = sink->start();  // may wait on the server: the reason this runs on a worker
    if (m_stream == nullptr || sink->error() != QAudio::NoError) {
      m_stream = nullptr;
      return false;
    }
    return true;
  }

  // Writes as much of the clip as the stream takes now, and comes back for the rest.
  void Feed() {
    if (m_stream == nullptr || m_written >= m_left.size()) {
      m_feed.stop();
      return;
    }
    // Qt's stream takes all it is given, past what it holds: only that much, or a clip of the
    // same format would queue behind the one it is to cut off.
    const qint64 room = std::min<qint64>(m_sink->bytesFree(), m_left.size() - m_written);
    const qint64 wrote = room > 0 ? m_stream->write(m_left.constData() + m_written, room) : 0;
    if (wrote > 0) m_written += wrote;
    if (m_written < m_left.size()) {
      if (!m_feed.isActive()) m_feed.start();
    } else {
      m_feed.stop();
    }
  }

  // The stream has played all it was given. Only now may it be closed: Qt asks the server to
  // drain a stream that runs dry and, when the server answers, calls back into the sink, freed or
  // not.
  void PlayedOut() {
    if (m_written >= m_left.size()) m_letGo.start();
  }

  // Closes the stream. Qt's sound service, torn down as the process exits, cuts its connection to
  // the server without the lock its own thread holds, and crashes if the server is still talking
  // to it: a stream kept open to the end would be talking then.
  void Close() {
    m_feed.stop();
    m_letGo.stop();
    m_stream = nullptr;
    if (QAudioSink* old = m_sink.data()) old->deleteLater();  // deleting it runs pending events
  }

  // How much the stream holds ahead of what it plays: the most of a cut-off clip still heard.
  static constexpr qint64 kStreamHoldsUs = 50000;
  // How often the rest of a clip is written while the stream takes it.
  static constexpr int kFeedMs = 10;
  // How long the stream stays open once it has played out, for a cue that follows soon.
  static constexpr int kKeptOpenMs = 500;

  AudioServiceThread* m_service;
  std::mutex m_mutex;
  std::optional<Cue> m_newest;
  std::atomic<Clock::rep> m_busySince{0};
  std::atomic<bool> m_abandoned{false};
  QPointer<QAudioSink> m_sink;     // the open stream's sink; no child of this object
  QIODevice* m_stream = nullptr;   // what the sink reads the samples from, the sink's own
  QByteArray m_left;               // the clip playing
  qsizetype m_written = 0;         // of it, what the stream has taken
  QTimer m_feed;   // a child, so that it moves to the worker's thread with this object
  QTimer m_letGo;  // closes the stream a while after the last clip, a child too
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

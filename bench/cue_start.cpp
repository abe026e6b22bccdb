// Click-to-cue: how long after PlaySoundCue the cue's first samples come out of the sound
// server, beside the same clip written into an output stream opened beforehand, interleaved.
// Needs a server with the null sink "quickspy_null" (tests/audio/sound_server.sh) and parec;
// prints medians and asserts nothing (bench/latency/cue.sh runs it):
//   quickspy_cue_bench [TRIALS]
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "app/sound_cue.h"
#include "platform/resources.h"
#include "platform/wave.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr UINT kMissCue = 102;
constexpr int kLoud = 500;  // a sample this far from zero is the clip; the null sink's silence is 0

double MsSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Reads the null sink's monitor through parec and notes when loud samples arrive.
class Listener {
 public:
  Listener() : m_pipe(popen("parec -d quickspy_null.monitor --raw --format=s16le --rate=44100 --channels=1 "
                            "--latency-msec=1 2>/dev/null",
                            "r")) {
    if (m_pipe != nullptr) m_thread = std::thread([this] { Listen(); });
  }
  ~Listener() {
    m_stop = true;
    if (m_pipe != nullptr) pclose(m_pipe);  // ends parec, and so the reader's fread
    if (m_thread.joinable()) m_thread.join();
  }
  bool Works() const { return m_pipe != nullptr; }
  // Since when nothing loud has arrived, in ticks of the clock.
  Clock::rep LastLoud() const { return m_lastLoud.load(); }

 private:
  void Listen() {
    short samples[32];
    while (!m_stop) {
      const std::size_t got = std::fread(samples, sizeof(short), 32, m_pipe);
      if (got == 0) return;
      for (std::size_t k = 0; k < got; ++k) {
        if (std::abs(samples[k]) > kLoud) {
          m_lastLoud = Clock::now().time_since_epoch().count();
          break;
        }
      }
    }
  }

  FILE* m_pipe;
  std::thread m_thread;
  std::atomic<bool> m_stop{false};
  std::atomic<Clock::rep> m_lastLoud{0};
};

// Waits while events run, up to ms, calling each() between them.
template <class Each>
void RunEventsFor(double ms, Each&& each) {
  const auto t0 = Clock::now();
  while (MsSince(t0) < ms) {
    each();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

void RunEventsFor(double ms) {
  RunEventsFor(ms, [] {});
}

// Starts a clip with start() and answers the milliseconds until its first loud samples come out,
// or a negative number when none did within a second.
template <class Start>
double TimeToSound(const Listener& listener, Start&& start) {
  const auto t0 = Clock::now();
  start();
  while (MsSince(t0) < 1000) {
    if (Clock::time_point(Clock::duration(listener.LastLoud())) > t0) {
      return std::chrono::duration<double, std::milli>(Clock::time_point(Clock::duration(listener.LastLoud())) - t0)
          .count();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return -1;
}

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int trials = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const HMODULE module = AfxGetResourceHandle();
  const HRSRC found = FindResource(module, MAKEINTRESOURCE(kMissCue), "sound");
  const std::optional<WaveClip> clip =
      found == nullptr ? std::nullopt : ReadWave(LockResource(LoadResource(module, found)), SizeofResource(module, found));
  if (!clip) {
    std::fprintf(stderr, "no miss cue among the resources\n");
    return 1;
  }
  QAudioFormat format;
  format.setSampleRate(clip->sampleRate);
  format.setChannelCount(clip->channels);
  format.setSampleFormat(clip->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  QAudioSink open(QMediaDevices::defaultAudioOutput(), format);
  QIODevice* stream = open.start();
  Listener listener;
  if (stream == nullptr || !listener.Works()) {
    std::fprintf(stderr, "no sound server, or no parec\n");
    return 1;
  }
  RunEventsFor(500);
  std::vector<double> cue, openStream;
  int missed = 0;
  for (int k = 0; k < trials; ++k) {
    const double c = TimeToSound(listener, [] { PlaySoundCue(kMissCue); });
    RunEventsFor(900);  // the clip played out, and its tail
    // The whole clip, written as the stream takes it, as a cue plays out: a stream whose clip was
    // cut off part way is heard sooner at the next start than one that played out (1 ms, not 3).
    qint64 written = 0;
    const auto writeWhatFits = [&] {
      const qint64 room = std::min<qint64>(open.bytesFree(), static_cast<qint64>(clip->sampleBytes) - written);
      if (room > 0) written += stream->write(reinterpret_cast<const char*>(clip->samples) + written, room);
    };
    const double o = TimeToSound(listener, writeWhatFits);
    RunEventsFor(900, writeWhatFits);
    if (c < 0 || o < 0) ++missed;
    if (c >= 0) cue.push_back(c);
    if (o >= 0) openStream.push_back(o);
  }
  std::printf("click to cue (PlaySoundCue): median %.1f ms over %zu\n", Median(cue), cue.size());
  std::printf("the same clip into an open stream: median %.1f ms over %zu\n", Median(openStream), openStream.size());
  std::printf("ratio %.2f; trials with nothing heard within 1 s: %d\n", Median(cue) / Median(openStream), missed);
  return 0;
}

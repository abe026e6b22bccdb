// Plays clip images on the default audio output through Qt Multimedia, one clip at a time.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/qt/resources_p.h"
#include "platform/qt/sound_p.h"
#include "platform/sound.h"
#include "platform/wave.h"

namespace {

// The sink turns idle once it has handed the last samples to the server, which still has its
// buffer to play: the sink is let go only this much later, or the clip's end would be cut off.
constexpr int kServerDrainMs = 1000;

// The clip still playing, if any. Sinks belong to the application object, so none outlives it.
QPointer<QAudioSink> g_playing;

// Stops the clip still playing at once (the server drops what it holds). The sink is deleted from
// the event loop, since deleting one runs pending events.
void CutOff() {
  if (QAudioSink* sink = g_playing.data()) {
    g_playing = nullptr;
    sink->stop();
    sink->deleteLater();
  }
}

// Qt Multimedia tells the console when it finds no sound server; to the game that is silence.
QtMessageHandler g_nextHandler = nullptr;

void WithoutServerComplaints(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("PulseAudioService:"))) return;
  if (g_nextHandler != nullptr) g_nextHandler(type, context, message);
}

// Filters those complaints while it lives; every other message goes where it went before.
class ServerComplaintsMuted {
 public:
  ServerComplaintsMuted() { g_nextHandler = qInstallMessageHandler(WithoutServerComplaints); }
  ~ServerComplaintsMuted() { qInstallMessageHandler(g_nextHandler); }
  ServerComplaintsMuted(const ServerComplaintsMuted&) = delete;
  ServerComplaintsMuted& operator=(const ServerComplaintsMuted&) = delete;
};

}  // namespace

bool PlayClip(const void* data, std::size_t size) {
  CutOff();
  QCoreApplication* app = QCoreApplication::instance();
  const std::optional<WaveClip> clip = ReadWave(data, size);
  if (app == nullptr || !clip) return false;

  QAudioFormat format;
  format.setSampleRate(clip->sampleRate);
  format.setChannelCount(clip->channels);
  format.setSampleFormat(clip->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  const ServerComplaintsMuted muted;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull() || !device.isFormatSupported(format)) return false;

  auto* sink = new QAudioSink(device, format, app);
  auto* samples = new QBuffer(sink);  // a copy: the caller's bytes need not outlive the call
  samples->setData(
      QByteArray(reinterpret_cast<const char*>(clip->samples), static_cast<qsizetype>(clip->sampleBytes)));
  samples->open(QIODevice::ReadOnly);
  // Done: let go once the server has played the rest. Stopped: cut off, or the server was lost.
  QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
    if (state == QAudio::IdleState) QTimer::singleShot(kServerDrainMs, sink, &QObject::deleteLater);
    if (state == QAudio::StoppedState) sink->deleteLater();
  });
  sink->start(samples);
  if (sink->error() != QAudio::NoError) {
    sink->deleteLater();
    return false;
  }
  g_playing = sink;
  return true;
}

BOOL sndPlaySound(const void* pszSound, UINT fuSound) {
  if (pszSound == nullptr || !(fuSound & SND_MEMORY)) return FALSE;
  // A clip of the program's resources is bounded by its resource; any other clip only by its
  // header's own length, which its caller vouches for.
  if (const std::optional<std::size_t> size = LockedResourceSize(pszSound)) {
    return PlayClip(pszSound, *size) ? TRUE : FALSE;
  }
  const auto* header = static_cast<const std::uint8_t*>(pszSound);
  if (std::memcmp(header, "RIFF", 4) != 0) return FALSE;
  const std::uint64_t length = 8 + (std::uint64_t{header[4]} | std::uint64_t{header[5]} << 8 |
                                    std::uint64_t{header[6]} << 16 | std::uint64_t{header[7]} << 24);
  return PlayClip(pszSound, static_cast<std::size_t>(length)) ? TRUE : FALSE;
}

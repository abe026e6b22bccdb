// Plays the game's sound cues by number, as the game does, each at its own moment, then waits for
// the last to be heard:  quickspy_play_cues NUMBER[@MILLISECONDS]...
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "app/sound_cue.h"

namespace {

constexpr int kHearingTimeMs = 1500;

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList cues = app.arguments().mid(1);
  if (cues.empty()) {
    std::fprintf(stderr, "usage: quickspy_play_cues NUMBER[@MILLISECONDS]...\n");
    return 2;
  }
  int lastMs = 0;
  for (const QString& cue : cues) {
    const QStringList parts = cue.split('@');
    const auto number = static_cast<UINT>(parts[0].toUInt());
    const int atMs = parts.size() > 1 ? parts[1].toInt() : 0;
    lastMs = std::max(lastMs, atMs);
    QTimer::singleShot(atMs, &app, [number] { PlaySoundCue(number); });
  }
  QTimer::singleShot(lastMs + kHearingTimeMs, &app, &QCoreApplication::quit);
  return app.exec();
}

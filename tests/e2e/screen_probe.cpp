// The end-to-end tests' eyes and their stand-in for another application, on the X display in
// DISPLAY:
//   screen_probe facts X Y W H       what the game's client area at (X, Y, W, H) shows, one line
//   screen_probe client X Y W H      the welcome screen's client area inside that window: X Y W H
//   screen_probe save FILE           the whole screen as an image file
//   screen_probe await-welcome S     prints "watching", then the time (ms since 1970) at which a
//                                    welcome screen first fills the screen; fails after S seconds
//   screen_probe cover X Y W H MS [wayland]
//                                    a window over that rectangle for MS milliseconds, or a
//                                    Wayland client's window of that size, placed by the compositor
//   screen_probe titles X Y W H      the centres of the menu titles in that strip, left to right
//   screen_probe dark X Y W H        how many nearly black pixels the rectangle holds
//   screen_probe differs X Y W H F   how many pixels of the rectangle differ from image file F
#include <QApplication>
#include <QDateTime>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "tests/e2e/screen_facts.h"

namespace {

int Usage() {
  std::fputs("usage: screen_probe facts|client|titles|dark X Y W H | differs X Y W H FILE | save FILE | await-welcome S | cover X Y W H MS [wayland]\n",
             stderr);
  return 2;
}

QImage GrabScreen() {
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

std::optional<QRect> ParseRect(const QStringList& args, int first) {
  if (args.size() < first + 4) return std::nullopt;
  int values[4];
  for (int k = 0; k < 4; ++k) {
    bool ok = false;
    values[k] = args[first + k].toInt(&ok);
    if (!ok) return std::nullopt;
  }
  if (values[2] <= 0 || values[3] <= 0) return std::nullopt;
  return QRect(values[0], values[1], values[2], values[3]);
}

// Another application's window over the rectangle: mapped above everything, without the window
// manager's say, so that unmapping it uncovers exactly that part of the screen.
int Cover(const QRect& area, int milliseconds) {
  QWidget cover(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  cover.setAutoFillBackground(true);
  QPalette palette = cover.palette();
  palette.setColor(QPalette::Window, QColor(60, 60, 60));
  cover.setPalette(palette);
  cover.setGeometry(area);
  cover.show();
  QTimer::singleShot(milliseconds, &cover, &QWidget::close);  // the last window closed ends exec
  return QApplication::exec();
}

// Looks again and again, as fast as the screen can be read, so that the time printed lies within
// one look of the moment the welcome screen appeared.
int AwaitWelcome(int seconds, QTextStream& out) {
  out << "watching" << Qt::endl;
  const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + 1000LL * seconds;
  while (QDateTime::currentMSecsSinceEpoch() < deadline) {
    const QImage shot = GrabScreen();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (WelcomeFillsScreen(shot)) {
      out << now << Qt::endl;
      return 0;
    }
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The real display, whatever the test run sets; another Wayland client's window when asked.
  const bool waylandCover = argc == 8 && std::strcmp(argv[1], "cover") == 0 && std::strcmp(argv[7], "wayland") == 0;
  qputenv("QT_QPA_PLATFORM", waylandCover ? "wayland" : "xcb");
  QApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 2) return Usage();
  const QString& command = args[1];
  QTextStream out(stdout);

  if (command == "save" && args.size() == 3) return GrabScreen().save(args[2]) ? 0 : 1;
  if (command == "await-welcome" && args.size() == 3) return AwaitWelcome(args[2].toInt(), out);

  const std::optional<QRect> area = ParseRect(args, 2);
  if (!area) return Usage();
  if (command == "facts" && args.size() == 6) {
    out << FormatFacts(ReadScreen(GrabScreen(), *area)) << '\n';
    return 0;
  }
  if (command == "titles" && args.size() == 6) {
    QStringList centres;
    for (int x : MenuTitleCentres(GrabScreen(), *area)) centres << QString::number(x);
    out << centres.join(' ') << '\n';
    return 0;
  }
  if (command == "differs" && args.size() == 7) {
    const QImage expected = QImage(args[6]).convertToFormat(QImage::Format_RGB32);
    if (expected.size() != area->size()) return Usage();
    const QImage seen = GrabScreen().copy(*area);
    qint64 differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
      for (int x = 0; x < expected.width(); ++x) differing += seen.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
    }
    out << differing << '\n';
    return 0;
  }
  if (command == "dark" && args.size() == 6) {
    out << DarkPixels(GrabScreen(), *area) << '\n';
    return 0;
  }
  if (command == "client" && args.size() == 6) {
    const std::optional<QRect> client = FindWelcomeClient(GrabScreen(), *area);
    if (!client) return 1;
    out << client->x() << ' ' << client->y() << ' ' << client->width() << ' ' << client->height() << '\n';
    return 0;
  }
  if (command == "cover" && (args.size() == 7 || waylandCover)) {
    bool ok = false;
    const int milliseconds = args[6].toInt(&ok);
    if (!ok || milliseconds <= 0) return Usage();
    return Cover(*area, milliseconds);
  }
  return Usage();
}

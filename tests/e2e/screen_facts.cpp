// Reads the game's screens from a screenshot through the game's own layout and dot pattern.
#include "tests/e2e/screen_facts.h"

#include <QStringList>

#include <algorithm>
#include <vector>

#include "game/field.h"
#include "game/layout.h"

namespace {

// qRgb sets the alpha byte to 0xFF, while At clears it, so these constants must go through Is or
// be masked before a comparison.
constexpr QRgb kWelcomePink = qRgb(255, 202, 255);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kPanelYellow = qRgb(255, 242, 156);
constexpr QRgb kNoticeTeal = qRgb(0, 108, 128);

QRgb At(const QImage& shot, int x, int y) { return shot.pixel(x, y) & 0xFFFFFFu; }
bool Is(const QImage& shot, int x, int y, QRgb colour) { return At(shot, x, y) == (colour & 0xFFFFFFu); }

// A game rectangle in client coordinates, placed in the shot and kept inside it.
QRect InShot(const game::Rect& r, const QRect& client, const QImage& shot) {
  // The game's right and bottom edges are exclusive. With the client at (5, 30), a rectangle 10,
  // 20, 110, 60 becomes QRect(15, 50, 100, 40), whose right() is 114; hence the inclusive loops
  // below.
  const QRect placed(client.left() + r.left, client.top() + r.top, r.right - r.left, r.bottom - r.top);
  // A rectangle wholly off the shot comes out empty, and the scanning loops then run zero times
  // instead of reading invalid pixels.
  return placed.intersected(shot.rect());
}

qint64 Count(const QImage& shot, const QRect& area, QRgb colour) {
  qint64 count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += Is(shot, x, y, colour);
  return count;
}

// Rounds down, so 1000 means every pixel matches: 2999 of 3000 gives 999. The product stays in 64
// bits because three million matches times 1000 would overflow an int.
int Permille(const QImage& shot, const QRect& area, QRgb colour) {
  if (area.isEmpty()) return 0;
  return static_cast<int>(Count(shot, area, colour) * 1000 /
                          (static_cast<qint64>(area.width()) * area.height()));
}

// Depends on pixel order but not on the area's shape or position. Different hashes prove different
// pixels; equal ones only make equality very likely. An empty area returns the starting value.
quint32 Fingerprint(const QImage& shot, const QRect& area) {
  quint32 hash = 2166136261u;  // FNV-1a over the red, green and blue bytes
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb c = At(shot, x, y);
      for (const int byte : {qRed(c), qGreen(c), qBlue(c)})
        hash = (hash ^ static_cast<quint32>(byte)) * 16777619u;
    }
  return hash;
}

// Every place in the field where each pixel of the dot pattern has the colour.
int CountDots(const QImage& shot, const QRect& field, const std::vector<game::Point>& pattern, QRgb colour,
              std::optional<QPoint>& first) {
  int dots = 0;
  for (int y = field.top(); y <= field.bottom(); ++y)
    for (int x = field.left(); x <= field.right(); ++x) {
      // The anchor itself must have the colour, and testing it first spares the walk through the
      // pattern everywhere else.
      if (!Is(shot, x, y, colour)) continue;
      bool whole = true;
      for (const game::Point& offset : pattern) {
        const QPoint p(x + offset.x, y + offset.y);
        // The field test must come before the pixel read, since an offset can lead off the shot.
        // It also means a dot cut by the field's edge is not counted.
        if (!field.contains(p) || !Is(shot, p.x(), p.y(), colour)) {
          whole = false;
          break;
        }
      }
      if (!whole) continue;
      // Keeps the topmost match, then the leftmost. Overlapping matches count separately: a 3 x 3
      // block under a 2 x 2 pattern gives 4.
      if (!first) first = QPoint(x, y);
      ++dots;
    }
  return dots;
}

// The dot in whichever of the dot colours it has.
void FindDot(const QImage& shot, const QRect& field, std::int64_t clientArea, ScreenFacts& facts) {
  // The pattern depends on the client's area, so the size passed in must be the real client's, not
  // the clipped one.
  const auto pattern = game::DotPattern(clientArea);
  const std::vector<game::Point> offsets(pattern.begin(), pattern.end());
  for (const auto& row : game::DotColors) {
    for (const game::Colorref colour : row) {
      const QRgb rgb = qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));  // 0x00BBGGRR
      std::optional<QPoint> first;
      const int dots = CountDots(shot, field, offsets, rgb, first);
      // The search ends at the first colour in table order that has a whole dot; with no match at
      // all the dot facts keep their initial values.
      if (dots == 0) continue;
      facts.dot = first;
      facts.dots = dots;
      facts.dotColour = rgb;
      return;
    }
  }
}

// The first past-score row: its swatch when one colour fills it, and the width of the reddish
// text beside it (dark red blended into the pale yellow).
void ReadFirstRow(const QImage& shot, const QRect& row, const QRect& swatch, ScreenFacts& facts) {
  facts.rowHeight = row.height();
  if (!swatch.isEmpty()) {
    const QRgb first = At(shot, swatch.left(), swatch.top());
    // One corner pixel names the candidate colour, and only a full 1000 accepts it, so a swatch
    // with a single odd pixel is left unset.
    if (Permille(shot, swatch, first) == 1000) facts.swatch = first;
  }
  // The bounds start crossed, so a row without text yields width 0. For a row from 100 to 199 they
  // start at 200 and 99; ink from 120 to 150 gives 31.
  int left = row.right() + 1;
  int right = row.left() - 1;
  for (int y = row.top(); y <= row.bottom(); ++y)
    for (int x = row.left(); x <= row.right(); ++x) {
      // The swatch may be reddish itself and would widen the text.
      if (swatch.contains(x, y)) continue;
      const QRgb c = At(shot, x, y);
      if (c == (kPanelYellow & 0xFFFFFFu) || qRed(c) < qGreen(c) + 30) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  facts.rowTextWidth = right >= left ? right - left + 1 : 0;
}

QString KindName(ScreenKind kind) {
  switch (kind) {
    case ScreenKind::Welcome:
      return "welcome";
    case ScreenKind::Round:
      return "round";
    case ScreenKind::GameOver:
      return "gameover";
    case ScreenKind::Other:
      break;
  }
  return "other";
}

}  // namespace

// Expects client in shot coordinates. The layout is computed from the client's size alone and each
// part is then placed in the shot; the kind is decided last because it rests on the measurements
// before it.
ScreenFacts ReadScreen(const QImage& shot, const QRect& client) {
  ScreenFacts facts;
  const game::Rect clientRect{0, 0, client.width(), client.height()};
  const game::ScreenLayout layout = game::ComputeLayout(clientRect);
  const QRect field = InShot(layout.field, client, shot);
  const QRect panel = InShot(layout.panel, client, shot);

  facts.pinkPermille = Permille(shot, client.intersected(shot.rect()), kWelcomePink);
  facts.whitePermille = Permille(shot, field, kWhite);
  facts.panelPermille = Permille(shot, panel, kPanelYellow);
  facts.roundLabelHash = Fingerprint(shot, InShot(layout.roundLabel, client, shot));
  facts.scoreValueHash = Fingerprint(shot, InShot(layout.scoreValue, client, shot));
  // Widened before multiplying, so the area is computed in 64 bits.
  FindDot(shot, field, static_cast<std::int64_t>(client.width()) * client.height(), facts);

  game::Rect row = layout.scoreRow;
  // The step must come before the reading: the layout's score row is only the starting point for
  // the first past score.
  game::StepScoreRow(row, client.height());
  ReadFirstRow(shot, InShot(row, client, shot), InShot(game::SwatchRect(row), client, shot), facts);
  const game::Rect noticeBand{layout.field.left, layout.field.top, layout.field.right,
                              game::FontHeights(client.height()).notice};
  facts.noticePixels = static_cast<int>(Count(shot, InShot(noticeBand, client, shot), kNoticeTeal));

  if (facts.pinkPermille >= 500) {
    facts.kind = ScreenKind::Welcome;
  } else if (facts.panelPermille >= 700 && facts.whitePermille >= 500) {
    // A round and a finished game share the panel and white field, so both a filled swatch and
    // notice pixels are required; either alone still reads as a round.
    facts.kind = facts.swatch && facts.noticePixels > 0 ? ScreenKind::GameOver : ScreenKind::Round;
  }
  return facts;
}

// Gives one line of key=value words in a fixed order, with "none" for a missing optional. Colours
// lose their alpha and are padded to six hex digits, so pure blue prints as 0000ff.
QString FormatFacts(const ScreenFacts& facts) {
  QStringList words;
  words << "screen=" + KindName(facts.kind);
  words << QString("pink=%1 white=%2 panel=%3")
               .arg(facts.pinkPermille)
               .arg(facts.whitePermille)
               .arg(facts.panelPermille);
  words << (facts.dot ? QString("dot=%1,%2").arg(facts.dot->x()).arg(facts.dot->y()) : QString("dot=none"));
  words << QString("dots=%1").arg(facts.dots);
  words << (facts.dotColour ? QString("dotcolor=%1").arg(*facts.dotColour & 0xFFFFFFu, 6, 16, QChar('0'))
                            : QString("dotcolor=none"));
  words << QString("label=%1 score=%2")
               .arg(facts.roundLabelHash, 8, 16, QChar('0'))
               .arg(facts.scoreValueHash, 8, 16, QChar('0'));
  words << (facts.swatch ? QString("swatch=%1").arg(*facts.swatch & 0xFFFFFFu, 6, 16, QChar('0'))
                         : QString("swatch=none"));
  words << QString("rowtext=%1 rowheight=%2 notice=%3")
               .arg(facts.rowTextWidth)
               .arg(facts.rowHeight)
               .arg(facts.noticePixels);
  return words.join(' ');
}

bool WelcomeFillsScreen(const QImage& shot) { return Permille(shot, shot.rect(), kWelcomePink) > 500; }

// Returns the bounding box of all the pink in the window, in shot coordinates, so one stray pink
// pixel outside the client would stretch it.
std::optional<QRect> FindWelcomeClient(const QImage& shot, const QRect& window) {
  const QRect area = window.intersected(shot.rect());
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (Is(shot, x, y, kWelcomePink)) box |= QRect(x, y, 1, 1);
  if (box.isEmpty()) return std::nullopt;
  return box;
}

// Reduces the strip to columns, dark if any pixel in them is dark, and groups near columns into
// titles, returning their centres from left to right in shot coordinates.
QList<int> MenuTitleCentres(const QImage& shot, const QRect& strip) {
  constexpr int kDark = 110;       // text, not the bar's light background
  constexpr int kWordGap = 8;      // wider gaps part two titles
  const QRect area = strip.intersected(shot.rect());
  QList<int> centres;
  int start = -1;
  int last = -1;
  for (int x = area.left(); x <= area.right() + kWordGap + 1; ++x) {
    bool dark = false;
    // Columns past the strip's right edge are never read and count as light.
    for (int y = area.top(); x <= area.right() && y <= area.bottom() && !dark; ++y) dark = qGray(At(shot, x, y)) < kDark;
    if (dark) {
      // After a dark column 20, one at 28 continues the title and one at 29 starts the next.
      if (start < 0 || x - last > kWordGap) {
        if (start >= 0) centres << (start + last) / 2;
        start = x;
      }
      last = x;
    }
  }
  // A title is otherwise stored only when the next begins, so the last one is added here; a strip
  // without text gives an empty list.
  if (start >= 0) centres << (start + last) / 2;
  return centres;
}

// Uses a stricter limit than the menu titles, so mid-grey pixels do not count; an area off the
// shot gives 0.
int DarkPixels(const QImage& shot, const QRect& area) {
  int count = 0;
  const QRect inside = area.intersected(shot.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) count += qGray(At(shot, x, y)) < 60;
  return count;
}

// Reads a screenshot of the game's client area as a player sees it: which screen it is, where the
// dot is, and fingerprints of the panel's boxes.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

enum class ScreenKind { Welcome, Round, GameOver, Other };

struct ScreenFacts {
  ScreenKind kind = ScreenKind::Other;
  int pinkPermille = 0;        // welcome pink in the client area
  int whitePermille = 0;       // white in the field
  int panelPermille = 0;       // pale yellow in the panel
  std::optional<QPoint> dot;   // centre of the dot, in the shot's coordinates
  int dots = 0;                // how many places hold the whole dot pattern
  std::optional<QRgb> dotColour;  // which of the dot colours it has
  quint32 roundLabelHash = 0;  // fingerprints of the round label and score value boxes
  quint32 scoreValueHash = 0;
  std::optional<QRgb> swatch;  // the first past-score row's swatch, when one colour fills it
  int rowTextWidth = 0;        // width of the dark red text of that row, 0 when there is none
  int rowHeight = 0;
  int noticePixels = 0;  // dark teal print-notice pixels in the field
};

// The client area is given in the shot's coordinates.
ScreenFacts ReadScreen(const QImage& shot, const QRect& client);

// The facts as one line of key=value words, for scripts.
QString FormatFacts(const ScreenFacts& facts);

// Whether the welcome pink covers more than half of the shot: a maximised welcome screen.
bool WelcomeFillsScreen(const QImage& shot);

// The bounding box of the welcome pink inside the window's rectangle: the game view's client area
// while the welcome screen shows.
std::optional<QRect> FindWelcomeClient(const QImage& shot, const QRect& window);

// The horizontal centres of the titles in a menu bar's strip of the shot, left to right.
QList<int> MenuTitleCentres(const QImage& shot, const QRect& strip);

// How many pixels of the area are nearly black: the text of a menu's available items.
int DarkPixels(const QImage& shot, const QRect& area);

// Dialog units: a template's positions and sizes in quarters of the dialog font's average
// character width and eighths of its line height, and the font that stands in for a template's face.
#pragma once

#include <QFont>
#include <QRect>

struct DialogUnits {
  int baseX;  // average character width in pixels
  int baseY;  // line height in pixels: a wrapped static text's lines are this far apart
  // Rounded to the nearest pixel, as the window system's dialog manager does.
  int ToPixelsX(int units) const { return (units * baseX + 2) / 4; }
  int ToPixelsY(int units) const { return (units * baseY + 4) / 8; }
  QRect ToPixels(const QRect& units) const {
    const int left = ToPixelsX(units.x());
    const int top = ToPixelsY(units.y());
    return QRect(left, top, ToPixelsX(units.x() + units.width()) - left, ToPixelsY(units.y() + units.height()) - top);
  }
};

// The template's point size at 96 pixels to the inch, in Liberation Sans whatever face the
// template names: "Microsoft Sans Serif" has Arial's letter widths, and Liberation Sans, installed
// with the game, is Arial's metric twin.
QFont DialogFont(const char* lpszFaceName, int nPointSize);

// Average width of the 52 letters, and the line height, of the font.
DialogUnits DialogUnitsOf(const QFont& font);

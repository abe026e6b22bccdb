// The painter and target behind a drawing surface, and the font behind a CFont.
#pragma once

#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include "platform/gdi.h"

struct CFont::Font {
  QFont font;
  int cellHeight = 0;  // the height asked, kept for the text record of tests
};

struct CDC::Surface {
  // A window's retained image: pixels are written straight into it.
  explicit Surface(QImage* image);
  // Any other paint device (printer, preview): everything goes through the painter.
  explicit Surface(QPaintDevice* device);

  QImage* image = nullptr;
  QPainter painter;  // inactive when the target cannot be painted (an empty image)
  int bkMode = OPAQUE;
  COLORREF textColor = RGB(0, 0, 0);
};

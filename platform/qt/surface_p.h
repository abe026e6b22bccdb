// The painter and target behind a drawing surface, and the font behind a CFont.
#pragma once

#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/gdi.h"
#include "platform/qt/line_images_p.h"

// Where logical pixel coordinate i starts on a surface of this many device pixels per logical one.
inline int DevicePixelStart(int i, qreal ratio) { return qRound(i * ratio); }

struct CFont::Font {
  QFont font;
  int cellHeight = 0;  // the height asked, kept for the text record of tests
  // The last text wrapped in this font, its width and device, and its lines: a screen repainted
  // with the same text (the welcome screen's, measured prefix by prefix) is laid out once.
  mutable QString wrappedText;
  mutable int wrappedWidth = -1;
  mutable int wrappedDpi = 0;
  mutable qreal wrappedRatio = 0;
  mutable QStringList wrappedLines;
  // The lines last drawn in this font where it is large, as images.
  mutable LineImages lineImages;
};

struct CDC::Surface {
  // A window's retained image: pixels are written straight into it.
  explicit Surface(QImage* image);
  // Any other paint device (printer, preview): everything goes through the painter.
  explicit Surface(QPaintDevice* device);

  // Writes the device pixels that logical pixel (x, y) covers on a scaled window image.
  void SetDeviceBlock(int x, int y, std::uint32_t pixel);

  QImage* image = nullptr;
  QPainter painter;  // inactive when the target cannot be painted (an empty image)
  // On a scaled window image, the device column and row where each logical one starts, with one
  // entry more for the end; empty where a logical pixel is one device pixel.
  std::vector<int> deviceColumns;
  std::vector<int> deviceRows;
  std::uint32_t* deviceBits = nullptr;  // the scaled image's pixels, 0xAARRGGBB
  qsizetype deviceStride = 0;           // in pixels
  int bkMode = OPAQUE;
  COLORREF textColor = RGB(0, 0, 0);
  // Kept from one text to the next, so that drawing a line allocates nothing: the text's
  // characters, and a pen of the text colour.
  QString text;
  QPen textPen;
};

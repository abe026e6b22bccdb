// Lines of text in a large font kept as the images they draw. Qt fills each glyph's outline anew
// on every draw once glyphs reach 64 device pixels (a 4K screen's panel), where a line drawn again
// is one blend of its kept image: the same glyphs, a pixel where two glyphs' edges meet rounded
// within a few levels of the painter's own blend.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <deque>

class LineImages {
 public:
  // Draws the line in the painter's font and pen with its baseline's left end at origin, as
  // painter.drawText does, from a kept image where one can stand for it; false where it cannot
  // (a small font, a scale that is not whole, a painter that does more than a plain draw).
  bool Draw(QPainter& painter, QPoint origin, const QString& line);
  // How many lines are kept.
  std::size_t Count() const { return m_lines.size(); }

 private:
  struct Line {
    QString text;
    QRgb colour;
    int ratio;
    QImage image;  // premultiplied, over transparency
    QPoint offset;  // the image's top left from the baseline's left end, in device pixels
  };
  const Line& Find(QPainter& painter, const QString& text, QRgb colour, int ratio);

  std::deque<Line> m_lines;  // the most recently drawn last
  qsizetype m_bytes = 0;
};

// Lines of text in a large font kept as the images they draw.
#include "platform/qt/line_images_p.h"

#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace {

// Qt draws glyphs from its glyph cache below this size in device pixels, their outlines above.
constexpr qreal kOutlineGlyphPixels = 64;
// At most this many bytes of line images per font; the least recently drawn go first.
constexpr qsizetype kMaxBytes = 8 * 1024 * 1024;

// The whole number of device pixels per logical one, or 0 when the scale is not whole.
int WholeRatio(const QPainter& painter) {
  const qreal ratio = painter.device()->devicePixelRatio();
  const qreal whole = std::round(ratio);
  return whole >= 1 && std::abs(ratio - whole) < 1e-9 ? static_cast<int>(whole) : 0;
}

// Whether a line image drawn with SourceOver stands for the painter's own drawing of the text: an
// opaque solid pen, glyph outlines filled, no transform, opacity or other composition.
bool DrawsLikeAnImage(const QPainter& painter, int ratio) {
  const QPen& pen = painter.pen();
  return ratio > 0 && painter.device()->devType() == QInternal::Image &&
         painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1.0 &&
         painter.worldTransform().isIdentity() && pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern &&
         pen.color().alpha() == 255 && painter.font().pixelSize() * ratio >= kOutlineGlyphPixels;
}

}  // namespace

bool LineImages::Draw(QPainter& painter, QPoint origin, const QString& line) {
  const int ratio = WholeRatio(painter);
  if (line.isEmpty() || !DrawsLikeAnImage(painter, ratio)) return false;
  const Line& kept = Find(painter, line, painter.pen().color().rgba(), ratio);
  const QPoint topLeft = origin * ratio + kept.offset;
  painter.drawImage(QPointF(topLeft) / ratio, kept.image);
  return true;
}

const LineImages::Line& LineImages::Find(QPainter& painter, const QString& text, QRgb colour, int ratio) {
  const auto same = [&](const Line& line) { return line.colour == colour && line.ratio == ratio && line.text == text; };
  if (auto found = std::find_if(m_lines.begin(), m_lines.end(), same); found != m_lines.end()) {
    if (found + 1 != m_lines.end()) {
      Line moved = std::move(*found);
      m_lines.erase(found);
      m_lines.push_back(std::move(moved));
    }
    return m_lines.back();
  }
  // Every device pixel the glyphs' outlines touch, with a pixel to spare round them.
  QPainterPath outline;
  outline.addText(QPointF(), painter.font(), text);
  const QRectF bounds = outline.boundingRect();
  const QPoint offset(static_cast<int>(std::floor(bounds.left() * ratio)) - 1,
                      static_cast<int>(std::floor(bounds.top() * ratio)) - 1);
  const QSize size(static_cast<int>(std::ceil(bounds.right() * ratio)) + 1 - offset.x(),
                   static_cast<int>(std::ceil(bounds.bottom() * ratio)) + 1 - offset.y());
  Line line{text, colour, ratio, QImage(size, QImage::Format_ARGB32_Premultiplied), offset};
  line.image.fill(Qt::transparent);
  line.image.setDevicePixelRatio(ratio);
  {
    QPainter onImage(&line.image);
    onImage.setFont(painter.font());
    onImage.setPen(painter.pen());
    onImage.drawText(QPointF(-offset) / ratio, text);
  }
  m_bytes += line.image.sizeInBytes();
  m_lines.push_back(std::move(line));
  while (m_bytes > kMaxBytes && m_lines.size() > 1) {
    m_bytes -= m_lines.front().image.sizeInBytes();
    m_lines.pop_front();
  }
  return m_lines.back();
}

// Brushes, fonts and the drawing surface, drawn with a QPainter.
#include "platform/gdi.h"

#include <QByteArrayView>
#include <QColor>
#include <QFontMetrics>
#include <QHash>
#include <QPen>
#include <QRect>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/qt/surface_p.h"
#include "platform/qt/test_seams_p.h"

namespace {

void TellTestSeams(const char* text, int count, const RECT& rect, UINT format, COLORREF color, const CFont* font,
                   SIZE extent) {
  if (g_pTestSeams == nullptr) return;
  const std::size_t length = count < 0 ? std::strlen(text) : static_cast<std::size_t>(count);
  const int fontHeight = font != nullptr && font->HasObject() ? font->GetFont()->cellHeight : 0;
  g_pTestSeams->TextDrawn(text, length, rect, format, color, fontHeight, extent);
}

// Text drawn on a surface: UTF-8, as the program's texts and their translations are; bytes that
// are not UTF-8 are read as Latin-1, the 8-bit reading of the fonts' character set. Read into
// buffer, whose storage is kept from call to call where the text is plain ASCII; answers buffer.
const QString& DrawnTextInto(QString& buffer, const char* text, int count) {
  const QByteArrayView bytes(text, count < 0 ? static_cast<qsizetype>(std::strlen(text)) : count);
  if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    buffer.resize(bytes.size());
    QChar* out = buffer.data();
    for (qsizetype k = 0; k < bytes.size(); ++k) out[k] = QChar(static_cast<unsigned char>(bytes[k]));
  } else {
    buffer = bytes.isValidUtf8() ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
  }
  return buffer;
}

const QColor kOpaqueBackground = Qt::white;

// Whether the image's pixels are 32-bit words that SurfacePixelOf's values are written into as they are.
bool HoldsSurfaceWords(const QImage& image) {
  const QImage::Format format = image.format();
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

QColor ToQColor(COLORREF color) { return QColor::fromRgb(SurfacePixelOf(color)); }

QRect ToQRect(const RECT& rect) {
  return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// Font sizes are measured on an image: a pixel size gives the same metrics on every device.
int CellHeight(const QFont& font) {
  static const QImage referenceDevice(1, 1, QImage::Format_RGB32);
  const QFontMetrics metrics(font, &referenceDevice);
  return metrics.ascent() + metrics.descent();
}

// Cell height per pixel of em size, measured once per family, weight and slant: the game makes
// its fonts anew on every repaint.
double CellPerPixel(const QFont& font) {
  static QHash<QString, double> ratios;
  const QString key = font.family() + QLatin1Char('/') + QString::number(font.weight()) +
                      (font.italic() ? QLatin1String("/i") : QLatin1String(""));
  if (const auto found = ratios.constFind(key); found != ratios.cend()) return *found;
  constexpr int kProbePixels = 256;
  QFont probe(font);
  probe.setPixelSize(kProbePixels);
  const double ratio = CellHeight(probe) / static_cast<double>(kProbePixels);
  return *ratios.insert(key, ratio > 0 ? ratio : 1.0);
}

// The pixel size whose cell height comes nearest the one asked for.
int PixelSizeForCell(QFont font, int cellHeight) {
  int size = std::max(1, static_cast<int>(std::lround(cellHeight / CellPerPixel(font))));
  font.setPixelSize(size);
  const int miss = CellHeight(font) - cellHeight;
  if (miss != 0) {
    const int neighbour = std::max(1, miss > 0 ? size - 1 : size + 1);
    font.setPixelSize(neighbour);
    if (std::abs(CellHeight(font) - cellHeight) < std::abs(miss)) size = neighbour;
  }
  return size;
}

QStringList SplitAtLineFeeds(const QString& text) {
  QString unified = text;
  unified.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return unified.split(QLatin1Char('\n'));
}

// Lays text out in lines no wider than width. A line feed always starts a new line and keeps the
// spaces after it, so columns aligned with spaces stay aligned. Otherwise a line breaks before the
// word that would cross the right edge and the spaces at that break are dropped; runs of spaces
// inside a line stay as they are. A word is never split: one wider than the width stands alone.
QStringList WrapLines(const QString& text, const QFontMetrics& metrics, int width) {
  QStringList lines;
  const QLatin1Char space(' ');
  for (const QString& paragraph : SplitAtLineFeeds(text)) {
    const qsizetype length = paragraph.size();
    qsizetype lineStart = 0;
    qsizetype lineEnd = 0;  // the end of the line's last word; lineStart while it has none
    for (qsizetype wordStart = 0; wordStart < length;) {
      while (wordStart < length && paragraph[wordStart] == space) ++wordStart;
      if (wordStart == length) break;
      qsizetype wordEnd = wordStart;
      while (wordEnd < length && paragraph[wordEnd] != space) ++wordEnd;
      if (lineEnd > lineStart &&
          metrics.horizontalAdvance(paragraph.mid(lineStart, wordEnd - lineStart)) > width) {
        lines.append(paragraph.mid(lineStart, lineEnd - lineStart));
        lineStart = wordStart;
      }
      lineEnd = wordEnd;
      wordStart = wordEnd;
    }
    lines.append(paragraph.mid(lineStart));
  }
  return lines;
}

// The text's lines at this width on the painter's device, kept with the font for the next time.
QStringList WrappedLines(const QString& text, const QPainter& painter, const QFontMetrics& metrics, int width,
                         const CFont* font) {
  if (font == nullptr || !font->HasObject()) return WrapLines(text, metrics, width);
  const CFont::Font& kept = *font->GetFont();
  const int dpi = painter.device()->logicalDpiY();
  const qreal ratio = painter.device()->devicePixelRatioF();
  if (kept.wrappedWidth != width || kept.wrappedDpi != dpi || kept.wrappedRatio != ratio || kept.wrappedText != text) {
    kept.wrappedLines = WrapLines(text, metrics, width);
    kept.wrappedText = text;
    kept.wrappedWidth = width;
    kept.wrappedDpi = dpi;
    kept.wrappedRatio = ratio;
  }
  return kept.wrappedLines;
}

int LineLeft(const RECT& rect, int advance, UINT format) {
  if (format & DT_CENTER) return rect.left + (rect.right - rect.left - advance) / 2;
  if (format & DT_RIGHT) return rect.right - advance;
  return rect.left;
}

// Vertical placement applies to single lines only; wrapped text starts at the top. A line at the
// bottom stands on a cell that holds all of its glyphs (bottomCellHeight).
int FirstLineTop(const RECT& rect, int lineHeight, int bottomCellHeight, UINT format) {
  if (!(format & DT_SINGLELINE)) return rect.top;
  if (format & DT_BOTTOM) return rect.bottom - bottomCellHeight;
  if (format & DT_VCENTER) return rect.top + (rect.bottom - rect.top - lineHeight) / 2;
  return rect.top;
}

// The painter set up for text in the surface's colour and the selected font while it lives. The
// font and pen it found are put back as it ends, and the clip it may set taken off; only on a
// painter clipped already is the whole state saved and restored (which allocates a state).
class TextScope {
 public:
  TextScope(CDC::Surface& surface, const CFont* font)
      : m_surface(surface), m_pFont(font != nullptr && font->HasObject() ? font : nullptr), m_metrics(Begin(surface, font)) {}
  TextScope(const TextScope&) = delete;
  TextScope& operator=(const TextScope&) = delete;
  ~TextScope() {
    QPainter& painter = m_surface.painter;
    if (m_bSaved) {
      painter.restore();
      return;
    }
    if (painter.hasClipping()) painter.setClipping(false);
    painter.setFont(m_oldFont);
    painter.setPen(m_oldPen);
  }

  const QFontMetrics& Metrics() const { return m_metrics; }
  int LineHeight() const { return m_metrics.ascent() + m_metrics.descent(); }

  // The ascent and, below the baseline, the font's exact descent rounded up, or one row past the
  // line's lowest ink where that lies deeper: the rounded descent alone may cut off descenders.
  int WholeCellHeight(const QString& line) const {
    const QFontMetricsF exact(m_surface.painter.font(), m_surface.painter.device());
    const qreal lowestInk = exact.tightBoundingRect(line).bottom();
    const int below = std::max(static_cast<int>(std::ceil(exact.descent())), static_cast<int>(std::floor(lowestInk)) + 1);
    return m_metrics.ascent() + std::max(below, m_metrics.descent());
  }

  // Draws one line with its cell's top left corner at (x, y); a line of its own (a label, a score)
  // may be kept as an image, as it is likely drawn again.
  void DrawLine(int x, int y, const QString& line, bool lineOfItsOwn = false) {
    if (m_surface.bkMode == OPAQUE) {
      m_surface.painter.fillRect(QRect(x, y, m_metrics.horizontalAdvance(line), LineHeight()),
                                 kOpaqueBackground);
    }
    const QPoint baseline(x, y + m_metrics.ascent());
    // A window's own surface keeps large lines as images; a printer or preview draws each anew.
    if (lineOfItsOwn && m_surface.image != nullptr && m_pFont != nullptr &&
        m_pFont->GetFont()->lineImages.Draw(m_surface.painter, baseline, line)) {
      return;
    }
    m_surface.painter.drawText(baseline, line);
  }

 private:
  QFontMetrics Begin(CDC::Surface& surface, const CFont* font) {
    QPainter& painter = surface.painter;
    m_bSaved = painter.hasClipping();
    if (m_bSaved) {
      painter.save();
    } else {
      m_oldFont = painter.font();
      m_oldPen = painter.pen();
    }
    if (font != nullptr && font->HasObject()) painter.setFont(font->GetFont()->font);
    const QColor colour = ToQColor(surface.textColor);
    if (surface.textPen.color() != colour) surface.textPen = QPen(colour);
    painter.setPen(surface.textPen);
    return painter.fontMetrics();
  }

  bool m_bSaved = false;
  QFont m_oldFont;
  QPen m_oldPen;
  CDC::Surface& m_surface;
  const CFont* m_pFont;  // the font selected, null when none is
  QFontMetrics m_metrics;  // of the painter's font on its device
};

}  // namespace

BOOL CBrush::CreateSolidBrush(COLORREF color) {
  m_bHasBrush = true;
  m_color = color;
  return TRUE;
}

BOOL CBrush::DeleteObject() {
  if (!m_bHasBrush) return FALSE;
  m_bHasBrush = false;
  m_color = 0;
  return TRUE;
}

CFont::CFont() = default;
CFont::~CFont() = default;

BOOL CFont::CreateFont(int nHeight, int /*nWidth*/, int /*nEscapement*/, int /*nOrientation*/, int nWeight,
                       BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE /*nCharSet*/,
                       BYTE /*nOutPrecision*/, BYTE /*nClipPrecision*/, BYTE /*nQuality*/,
                       BYTE /*nPitchAndFamily*/, const char* lpszFacename) {
  static const QLatin1String kBoldSuffix(" Bold");
  QString family = QString::fromLatin1(lpszFacename != nullptr ? lpszFacename : "");
  const bool boldFace = family.endsWith(kBoldSuffix, Qt::CaseInsensitive);
  if (boldFace) family.chop(kBoldSuffix.size());

  QFont font;
  if (!family.isEmpty()) font.setFamily(family);
  if (family.startsWith(QLatin1String("Courier"), Qt::CaseInsensitive)) {
    // Should the family itself be missing, the fallback must still keep text columns.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
  }
  if (nWeight != FW_DONTCARE) {
    font.setWeight(static_cast<QFont::Weight>(std::clamp(nWeight, 1, 1000)));
  } else if (boldFace) {
    font.setWeight(QFont::Bold);
  }
  font.setItalic(bItalic != 0);
  font.setUnderline(bUnderline != 0);
  font.setStrikeOut(cStrikeOut != 0);
  if (nHeight > 0) {
    font.setPixelSize(PixelSizeForCell(font, nHeight));
  } else if (nHeight < 0) {
    font.setPixelSize(-nHeight);  // the em size: character height without internal leading
  }

  m_pFont = std::make_unique<Font>();
  m_pFont->font = font;
  m_pFont->cellHeight = nHeight;
  return TRUE;
}

BOOL CFont::DeleteObject() {
  if (m_pFont == nullptr) return FALSE;
  m_pFont.reset();
  return TRUE;
}

CDC::Surface::Surface(QImage* target) : image(target) {
  if (image == nullptr || image->isNull()) return;
  painter.begin(image);
  const qreal ratio = image->devicePixelRatio();
  if (ratio == 1 || !HoldsSurfaceWords(*image)) return;
  const QSize logical = image->deviceIndependentSize().toSize();
  const auto starts = [ratio](int count, int deviceEnd) {
    std::vector<int> at(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i <= count; ++i) at[static_cast<std::size_t>(i)] = std::min(deviceEnd, DevicePixelStart(i, ratio));
    return at;
  };
  deviceColumns = starts(logical.width(), image->width());
  deviceRows = starts(logical.height(), image->height());
  deviceBits = reinterpret_cast<std::uint32_t*>(image->bits());
  deviceStride = image->bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t));
}

CDC::Surface::Surface(QPaintDevice* device) {
  if (device != nullptr && device->width() > 0 && device->height() > 0) painter.begin(device);
}

void CDC::Surface::SetDeviceBlock(int x, int y, std::uint32_t pixel) {
  const auto column = static_cast<std::size_t>(x);
  const auto row = static_cast<std::size_t>(y);
  for (int deviceY = deviceRows[row]; deviceY < deviceRows[row + 1]; ++deviceY) {
    std::uint32_t* line = deviceBits + deviceY * deviceStride;
    std::fill(line + deviceColumns[column], line + deviceColumns[column + 1], pixel);
  }
}

CDC::CDC(std::unique_ptr<Surface> surface) : m_pSurface(std::move(surface)) {
  if (m_pSurface == nullptr) m_pSurface = std::make_unique<Surface>(static_cast<QImage*>(nullptr));
  QImage* image = m_pSurface->image;
  if (image == nullptr || !m_pSurface->painter.isActive() || !m_pSurface->deviceRows.empty() ||
      !HoldsSurfaceWords(*image)) {
    return;
  }
  // The raster engine writes at once, so these direct writes and the painter's interleave.
  m_pBits = reinterpret_cast<std::uint32_t*>(image->bits());
  m_nBitsStride = image->bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t));
  m_nBitsWidth = image->width();
  m_nBitsHeight = image->height();
}

CDC::~CDC() = default;

CDC::DirectPixels CDC::GetDirectPixels() const {
  if (m_pBits != nullptr) return {m_pBits, m_nBitsStride, m_nBitsWidth, m_nBitsHeight, {}, {}};
  const Surface& surface = *m_pSurface;
  if (surface.deviceBits == nullptr) return {};
  return {surface.deviceBits, surface.deviceStride, surface.image->width(), surface.image->height(),
          surface.deviceColumns, surface.deviceRows};
}

int CDC::SetBkMode(int nBkMode) {
  if (nBkMode != TRANSPARENT && nBkMode != OPAQUE) return 0;
  return std::exchange(m_pSurface->bkMode, nBkMode);
}

void CDC::FillRect(const RECT* lpRect, CBrush* pBrush) {
  if (!m_pSurface->painter.isActive() || lpRect == nullptr || pBrush == nullptr || !pBrush->HasObject() ||
      CRect(*lpRect).IsRectEmpty()) {
    return;
  }
  m_pSurface->painter.fillRect(ToQRect(*lpRect), ToQColor(pBrush->GetColor()));
}

COLORREF CDC::SetPixelThroughPainter(int x, int y, COLORREF color) {
  Surface& surface = *m_pSurface;
  if (!surface.deviceRows.empty()) {
    const bool inside = x >= 0 && y >= 0 && static_cast<std::size_t>(x) + 1 < surface.deviceColumns.size() &&
                        static_cast<std::size_t>(y) + 1 < surface.deviceRows.size();
    if (inside) surface.SetDeviceBlock(x, y, SurfacePixelOf(color));
    return color;
  }
  QPainter& painter = surface.painter;
  if (painter.isActive()) {
    painter.setPen(QPen(ToQColor(color), 1));
    painter.drawPoint(x, y);
  }
  return color;
}

CFont* CDC::SelectObject(CFont* pFont) { return std::exchange(m_pSelectedFont, pFont); }

COLORREF CDC::SetTextColor(COLORREF color) { return std::exchange(m_pSurface->textColor, color); }

int CDC::DrawText(const char* lpszString, int nCount, RECT* lpRect, UINT nFormat) {
  if (!m_pSurface->painter.isActive() || lpszString == nullptr || lpRect == nullptr) return 0;
  const QString& text = DrawnTextInto(m_pSurface->text, lpszString, nCount);
  TextScope scope(*m_pSurface, m_pSelectedFont);
  const int lineHeight = scope.LineHeight();
  const bool drawn = !CRect(*lpRect).IsRectEmpty();
  if (nFormat & DT_SINGLELINE) {
    const int advance = scope.Metrics().horizontalAdvance(text);
    TellTestSeams(lpszString, nCount, *lpRect, nFormat, m_pSurface->textColor, m_pSelectedFont,
                  SIZE{advance, lineHeight});
    if (drawn) {
      m_pSurface->painter.setClipRect(ToQRect(*lpRect), Qt::IntersectClip);
      const int bottomCell = (nFormat & DT_BOTTOM) ? scope.WholeCellHeight(text) : lineHeight;
      scope.DrawLine(LineLeft(*lpRect, advance, nFormat), FirstLineTop(*lpRect, lineHeight, bottomCell, nFormat), text,
                     true);
    }
    return lineHeight;
  }
  const QStringList lines = (nFormat & DT_WORDBREAK) ? WrappedLines(text, m_pSurface->painter, scope.Metrics(),
                                                                  lpRect->right - lpRect->left, m_pSelectedFont)
                                                     : SplitAtLineFeeds(text);
  if (g_pTestSeams != nullptr) {
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, scope.Metrics().horizontalAdvance(line));
    TellTestSeams(lpszString, nCount, *lpRect, nFormat, m_pSurface->textColor, m_pSelectedFont,
                  SIZE{widest, static_cast<int>(lines.size()) * lineHeight});
  }
  if (drawn) {
    m_pSurface->painter.setClipRect(ToQRect(*lpRect), Qt::IntersectClip);
    int y = FirstLineTop(*lpRect, lineHeight, lineHeight, nFormat);
    for (const QString& line : lines) {
      scope.DrawLine(LineLeft(*lpRect, scope.Metrics().horizontalAdvance(line), nFormat), y, line);
      y += lineHeight;
    }
  }
  return static_cast<int>(lines.size()) * lineHeight;
}

BOOL CDC::TextOut(int x, int y, const char* lpszString, int nCount) {
  if (!m_pSurface->painter.isActive() || lpszString == nullptr) return FALSE;
  TextScope scope(*m_pSurface, m_pSelectedFont);
  const QString& line = DrawnTextInto(m_pSurface->text, lpszString, nCount);
  TellTestSeams(lpszString, nCount, RECT{x, y, x, y}, 0, m_pSurface->textColor, m_pSelectedFont,
                SIZE{scope.Metrics().horizontalAdvance(line), scope.LineHeight()});
  scope.DrawLine(x, y, line);
  return TRUE;
}

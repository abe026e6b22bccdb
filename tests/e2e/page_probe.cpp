// Reads a printed page as pdftoppm rasterised it, against the page that the default printer's
// printable area gives (the printer as the game finds it, through CUPS_SERVER):
//   page_probe check PNG DPI GAMES   the heading's and the rows' ink inside their boxes, and no
//                                    ink outside the caption line, the heading and the rows
//   page_probe blank PNG             no ink at all
// PNG was rasterised at DPI dots per inch. Prints "ok", or what is wrong and exits 1.
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QRectF>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "game/print_layout.h"

namespace {

bool IsInk(QRgb pixel) { return qGray(pixel) < 128; }

// The bounding box of the ink inside area, empty when there is none.
QRect InkIn(const QImage& page, const QRect& area) {
  QRect ink;
  const QRect inside = area & page.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (IsInk(page.pixel(x, y))) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

QString Text(const QRect& r) { return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

int Check(const QImage& page, int rasterDpi, int games, QTextStream& out) {
  QPrinter printer(QPrinter::HighResolution);
  const QRectF printable = printer.pageLayout().paintRectPoints();
  const double dots = printer.resolution();
  const game::PrintLayout layout = game::ComputePrintLayout(printer.width(), printer.height());
  // Printer dots of the printable area to raster pixels, a pixel of slack around each box.
  const auto toRaster = [&](const game::Rect& box) {
    const double scale = rasterDpi / dots;
    const double left = printable.left() * rasterDpi / 72.0;
    const double top = printable.top() * rasterDpi / 72.0;
    return QRect(QPoint(static_cast<int>(left + box.left * scale) - 1, static_cast<int>(top + box.top * scale) - 1),
                 QPoint(static_cast<int>(left + box.right * scale) + 1, static_cast<int>(top + box.bottom * scale) + 1));
  };
  std::vector<QRect> boxes;
  boxes.push_back(toRaster({layout.left, game::kPrintCaptionTop, layout.width,
                            game::kPrintCaptionTop + layout.captionFontHeight}));
  const QRect heading = toRaster(layout.HeadingBox());
  boxes.push_back(heading);
  const int rows = std::min(games, game::kPrintedRows);
  for (int k = 0; k < rows; ++k) boxes.push_back(toRaster(layout.RowBox(k)));

  int status = 0;
  const auto fail = [&](const QString& what) {
    out << what << '\n';
    status = 1;
  };
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    if (InkIn(page, boxes[k]).isEmpty()) fail(QStringLiteral("no ink in box %1 %2").arg(k).arg(Text(boxes[k])));
  }
  const QRect headingInk = InkIn(page, heading);
  if (std::abs(headingInk.center().x() - heading.center().x()) > 3 ||
      std::abs(headingInk.center().y() - heading.center().y()) > std::max(3, heading.height() / 4)) {
    fail(QStringLiteral("the heading's ink %1 is not centred in %2").arg(Text(headingInk), Text(heading)));
  }
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (!IsInk(page.pixel(x, y))) continue;
      if (std::none_of(boxes.begin(), boxes.end(), [&](const QRect& box) { return box.contains(x, y); })) {
        fail(QStringLiteral("ink outside every box at %1,%2").arg(x).arg(y));
        return status;
      }
    }
  }
  if (status == 0) out << "ok\n";
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QTextStream out(stdout);
  const QStringList args = QGuiApplication::arguments();
  if (args.size() < 3) {
    out << "usage: page_probe check PNG DPI GAMES | blank PNG\n";
    return 2;
  }
  const QImage page = QImage(args[2]).convertToFormat(QImage::Format_RGB32);
  if (page.isNull()) {
    out << "cannot read " << args[2] << '\n';
    return 2;
  }
  if (args[1] == QLatin1String("blank")) {
    const QRect ink = InkIn(page, page.rect());
    if (ink.isEmpty()) {
      out << "ok\n";
      return 0;
    }
    out << "ink at " << Text(ink) << '\n';
    return 1;
  }
  if (args[1] == QLatin1String("check") && args.size() == 5) return Check(page, args[3].toInt(), args[4].toInt(), out);
  out << "usage: page_probe check PNG DPI GAMES | blank PNG\n";
  return 2;
}

// Reads a printed page, or the print preview on the screen, against the page that the default
// printer's printable area gives (the printer as the game finds it, through CUPS_SERVER):
//   page_probe page PNG DPI GAMES              a page as pdftoppm rasterised it at DPI
//   page_probe preview SHOT GAMES X Y W H      the preview's white page inside that screen area
// check that the caption line, the heading (centred) and each row have ink inside their boxes
// and that nothing else on the page has any;
//   page_probe blank PNG                       no ink at all.
// Prints "ok", or what is wrong and exits 1.
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QPointF>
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

// Where the printable area's dots fall in the image: its top left corner and pixels per dot.
struct Placement {
  QPointF origin;
  double scale;
};

// The boxes of the printable area of that size, in the image, with a little slack for the
// rounding of the scale.
std::vector<QRect> PageBoxes(const game::PrintLayout& layout, int games, const Placement& at) {
  const auto place = [&](const game::Rect& box) {
    const QPointF topLeft = at.origin + QPointF(box.left, box.top) * at.scale;
    const QPointF bottomRight = at.origin + QPointF(box.right, box.bottom) * at.scale;
    return QRect(QPoint(static_cast<int>(topLeft.x()) - 2, static_cast<int>(topLeft.y()) - 2),
                 QPoint(static_cast<int>(bottomRight.x()) + 2, static_cast<int>(bottomRight.y()) + 2));
  };
  std::vector<QRect> boxes{place({layout.left, game::kPrintCaptionTop, layout.width,
                                  game::kPrintCaptionTop + layout.captionFontHeight}),
                           place(layout.HeadingBox())};
  for (int k = 0; k < std::min(games, game::kPrintedRows); ++k) boxes.push_back(place(layout.RowBox(k)));
  return boxes;
}

// Ink in the caption's band, in the heading (centred), in each row, and nowhere else in area.
int Check(const QImage& image, const QRect& area, const std::vector<QRect>& boxes, QTextStream& out) {
  int status = 0;
  const auto fail = [&](const QString& what) {
    out << what << '\n';
    status = 1;
  };
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    if (InkIn(image, boxes[k]).isEmpty()) fail(QStringLiteral("no ink in box %1 %2").arg(k).arg(Text(boxes[k])));
  }
  const QRect& heading = boxes[1];
  const QRect headingInk = InkIn(image, heading);
  if (std::abs(headingInk.center().x() - heading.center().x()) > 3 ||
      std::abs(headingInk.center().y() - heading.center().y()) > std::max(3, heading.height() / 4)) {
    fail(QStringLiteral("the heading's ink %1 is not centred in %2").arg(Text(headingInk), Text(heading)));
  }
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (!IsInk(image.pixel(x, y))) continue;
      if (std::none_of(boxes.begin(), boxes.end(), [&](const QRect& box) { return box.contains(x, y); })) {
        fail(QStringLiteral("ink outside every box at %1,%2").arg(x).arg(y));
        return status;
      }
    }
  }
  if (status == 0) out << "ok\n";
  return status;
}

// The white page of a preview inside the area of a screenshot: on the grey desk, below the
// preview's buttons.
QRect WhitePage(const QImage& shot, const QRect& area) {
  constexpr QRgb kDesk = 0xFF808080;
  QRect inside = area & shot.rect();
  int deskTop = inside.top();
  const auto rowHasDesk = [&](int y) {  // a quarter of the row or more
    int desk = 0;
    for (int x = inside.left(); x <= inside.right(); ++x) desk += shot.pixel(x, y) == kDesk ? 1 : 0;
    return desk * 4 >= inside.width();
  };
  while (deskTop <= inside.bottom() && !rowHasDesk(deskTop)) ++deskTop;
  inside.setTop(deskTop);
  QRect page;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if ((shot.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu) page |= QRect(x, y, 1, 1);
    }
  }
  return page;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QTextStream out(stdout);
  const QStringList args = QGuiApplication::arguments();
  const QString mode = args.value(1);
  const QImage image = QImage(args.value(2)).convertToFormat(QImage::Format_RGB32);
  const auto number = [&](int k) { return args.value(k).toInt(); };
  if (image.isNull()) {
    out << "cannot read '" << args.value(2) << "'\n";
    return 2;
  }
  QPrinter printer(QPrinter::HighResolution);
  const game::PrintLayout layout = game::ComputePrintLayout(printer.width(), printer.height());
  if (mode == QLatin1String("blank") && args.size() == 3) {
    const QRect ink = InkIn(image, image.rect());
    out << (ink.isEmpty() ? QStringLiteral("ok") : QStringLiteral("ink at ") + Text(ink)) << '\n';
    return ink.isEmpty() ? 0 : 1;
  }
  if (mode == QLatin1String("page") && args.size() == 5) {
    const double dpi = number(3);
    const QRectF printable = printer.pageLayout().paintRectPoints();
    const Placement at{printable.topLeft() * dpi / 72.0, dpi / printer.resolution()};
    return Check(image, image.rect(), PageBoxes(layout, number(4), at), out);
  }
  if (mode == QLatin1String("preview") && args.size() == 8) {
    const QRect area(number(4), number(5), number(6), number(7));
    const QRect page = WhitePage(image, area);
    if (page.width() < 50) {
      out << "no preview page in " << Text(area) << '\n';
      return 1;
    }
    const Placement at{QPointF(page.topLeft()), page.width() / static_cast<double>(printer.width())};
    return Check(image, page, PageBoxes(layout, number(3), at), out);
  }
  out << "usage: page_probe blank PNG | page PNG DPI GAMES | preview SHOT GAMES X Y W H\n";
  return 2;
}

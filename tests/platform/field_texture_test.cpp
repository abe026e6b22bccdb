// The round's field painted on window surfaces: the same pixels as the texture set one by one,
// from one size to another and on scaled surfaces, where the pixel-by-pixel way writes each
// logical pixel as its block of device pixels.
#include <QImage>
#include <QTest>
#include <memory>

#include "game/field.h"
#include "paint/field_texture.h"
#include "paint/screen_rect.h"
#include "platform/gdi.h"
#include "platform/qt/surface_p.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

class ImageDC : public CDC {
 public:
  explicit ImageDC(QImage* image) : CDC(std::make_unique<Surface>(image)) {}
};

// A window's image of this logical size at this ratio, grey where nothing is drawn.
QImage WindowImage(QSize logical, qreal ratio) {
  QImage image(logical * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(0xFF808080);
  return image;
}

// The field as a surface without pixels of its own to lend gets it: filled, then every texture
// pixel set one by one (on a scaled image, each as the block of device pixels it covers).
QImage PixelByPixel(QSize logical, qreal ratio, const game::Rect& field, std::int32_t drawX, std::int32_t drawY) {
  QImage image = WindowImage(logical, ratio);
  ImageDC dc(&image);
  CBrush white;
  white.CreateSolidBrush(kWhite);
  const CRect rect = ToCRect(field);
  dc.FillRect(&rect, &white);
  game::ScatterTextureFrom(field.right - field.left, field.bottom - field.top, drawX, drawY,
                           [&](std::int32_t x, std::int32_t y, game::Colorref c) {
                             dc.SetPixel(field.left + x, field.top + y, c);
                           });
  return image;
}

QImage Painted(QSize logical, qreal ratio, const game::Rect& field, std::int32_t drawX, std::int32_t drawY) {
  QImage image = WindowImage(logical, ratio);
  ImageDC dc(&image);
  FillAndScatterField(dc, field, drawX, drawY, kWhite);
  return image;
}

}  // namespace

class FieldTextureTest : public QObject {
  Q_OBJECT

 private slots:
  // Rounds of one size, then another: each shows the field of its own size, whether its picture
  // was made ahead for it, for another size, or not at all.
  void eachSizeShowsItsOwnField() {
    struct Round {
      QSize logical;
      game::Rect field;
      QSize preparedFor;  // empty: nothing made ahead
    };
    const Round rounds[] = {
        {{300, 150}, {0, 0, 240, 150}, {}},         {{300, 200}, {0, 0, 240, 200}, {}},
        {{300, 200}, {0, 0, 240, 200}, {240, 200}}, {{300, 200}, {0, 0, 240, 200}, {}},
        {{250, 180}, {0, 0, 200, 180}, {}},         {{250, 180}, {10, 5, 200, 180}, {240, 200}},
        {{300, 200}, {0, 0, 240, 200}, {190, 175}},
    };
    std::int32_t draw = 41;
    for (const Round& round : rounds) {
      if (!round.preparedFor.isEmpty()) {
        PrepareFieldPicture({0, 0, round.preparedFor.width(), round.preparedFor.height()}, kWhite);
      }
      draw = (draw * 7 + 18467) % 32768;  // two draws in the generator's range, other for each round
      const std::int32_t drawX = draw;
      const std::int32_t drawY = (draw * 5 + 11) % 32768;
      QCOMPARE(Painted(round.logical, 1, round.field, drawX, drawY),
               PixelByPixel(round.logical, 1, round.field, drawX, drawY));
    }
  }

  void scaledFieldIsEachLogicalPixelAsItsDeviceBlock_data() {
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {2.0, 1.5, 1.25, 1.75}) QTest::newRow(QByteArray::number(ratio)) << ratio;
  }
  void scaledFieldIsEachLogicalPixelAsItsDeviceBlock() {
    QFETCH(qreal, ratio);
    const QSize logical(331, 213);
    for (const game::Rect& field : {game::Rect{0, 0, 264, 213}, game::Rect{3, 7, 250, 200}}) {
      for (const auto& [drawX, drawY] : {std::pair{41, 18467}, std::pair{32767, 0}}) {
        QCOMPARE(Painted(logical, ratio, field, drawX, drawY), PixelByPixel(logical, ratio, field, drawX, drawY));
      }
    }
  }
};

QTEST_MAIN(FieldTextureTest)
#include "field_texture_test.moc"

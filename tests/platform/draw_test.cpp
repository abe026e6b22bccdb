// Drawing on an image surface: fills and pixels, fonts, and where text lands.
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/gdi.h"
#include "platform/qt/surface_p.h"

namespace {

// Checks the CDC drawing calls by drawing into images in memory and reading the pixels back. An
// expected result is either worked out from the font's metrics or drawn a second, simpler way into
// another image and compared whole. ImageDC reaches a surface by two routes, as an image or as a
// plain paint device, and some tests demand the same outcome from both. Where a test encloses its
// ImageDC in a block, the drawing surface is gone before the pixels are examined.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGrey = 0xFF808080;
constexpr QRgb kRed = 0xFFFF0000;

// A drawing surface over an image, as a window makes one; over it as a plain paint device, every
// pixel goes through the painter.
class ImageDC : public CDC {
 public:
  explicit ImageDC(QImage* image) : CDC(std::make_unique<Surface>(image)) {}
  // A QImage is also a paint device, and a plain QImage* picks the constructor above; the tests
  // cast to QPaintDevice* to reach this one.
  explicit ImageDC(QPaintDevice* device) : CDC(std::make_unique<Surface>(device)) {}
};

// The one font description the game uses.
void MakeFont(CFont& font, int height, const char* face) {
  // A positive height is the cell's, ascent plus descent, which cellHeightsMatch checks; 0 gives
  // the default size. The weight is left open, so boldness comes from the face name alone, as in
  // "Arial Bold".
  font.CreateFont(height, 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET, OUT_DEVICE_PRECIS, CLIP_DEFAULT_PRECIS,
                  PROOF_QUALITY, DEFAULT_PITCH, face);
}

QFontMetrics MetricsOn(const CFont& font, const QImage& image) {
  // The image is passed so that a font sized in points is measured at that image's density, not
  // the screen's.
  return QFontMetrics(font.GetFont()->font, &image);
}

QImage Filled(int width, int height, QRgb colour) {
  // This format has no transparency and its pixels read back with alpha 0xFF, so they compare
  // directly with constants such as kWhite.
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// The bounding box of every pixel that is not the background.
QRect InkBox(const QImage& image, QRgb background) {
  // Starts out null, and stays so when nothing was drawn, which callers test with isEmpty. The
  // comparison is exact, so the faintest smoothed edge counts as ink.
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// A background of every shade, so that any difference in blending shows.
QImage Speckled(int width, int height, qreal ratio) {
  // Width and height are in drawing units: 900 units at ratio 2 make 1800 pixels.
  QImage image(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32);
  // A fixed seed gives the same speckles on every run, so a failure can be repeated.
  std::uint32_t state = 12345;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // The unsigned arithmetic wraps at 32 bits by design. The upper 24 bits of the state become
      // the colour, under an opaque alpha.
      state = state * 1103515245u + 12345u;
      line[x] = 0xFF000000u | (state >> 8);
    }
  }
  image.setDevicePixelRatio(ratio);
  return image;
}

enum class Vertical { Top, Centre, Bottom };

}  // namespace

// Lets the enum be a column type in the test tables; the macro has to stand outside the namespace.
Q_DECLARE_METATYPE(Vertical)

class DrawTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls the function ending in _data first, then runs the test of the same name once for
  // each row, where QFETCH reads the columns by name.
  void fillsAndPixelsLandExactly_data() {
    QTest::addColumn<bool>("throughPainter");
    QTest::newRow("image bits") << false;
    QTest::newRow("painter") << true;
  }
  void fillsAndPixelsLandExactly() {
    QFETCH(bool, throughPainter);
    QImage image = Filled(12, 10, kGrey);
    {
      auto dc = throughPainter ? std::make_unique<ImageDC>(static_cast<QPaintDevice*>(&image))
                               : std::make_unique<ImageDC>(&image);
      CBrush red;
      CBrush blue;
      // Never given a colour: filling with it must paint nothing, just as filling with a null
      // brush must.
      CBrush none;
      red.CreateSolidBrush(RGB(0, 0, 0xFF));
      red.CreateSolidBrush(RGB(0xFF, 0, 0));  // remaking replaces
      blue.CreateSolidBrush(RGB(0, 0, 0xFF));
      // Right and bottom are exclusive, so this covers x 2 to 5 and y 3 to 7, 20 pixels.
      const CRect fill(2, 3, 6, 8);
      // With no width, and in the next rectangle with left beyond right, there is nothing to fill;
      // blue anywhere in the result would betray either one.
      const CRect empty(5, 5, 5, 9);
      const CRect inverted(6, 2, 3, 8);
      const CRect all(0, 0, 12, 10);
      dc->FillRect(&fill, &red);
      dc->FillRect(&empty, &blue);
      dc->FillRect(&inverted, &blue);
      dc->FillRect(&all, &none);
      dc->FillRect(&all, nullptr);
      dc->SetPixel(3, 4, RGB(0x12, 0x34, 0x56));  // a pixel after the painter...
      dc->SetPixel(5, 7, RGB(0, 0, 0xFF));
      const CRect over(5, 7, 6, 8);
      dc->FillRect(&over, &red);  // ...and the painter after a pixel
      // One step beyond each edge, where SetPixel must do nothing. Written unchecked into the
      // image's memory, x 12 of row 0 would land on x 0 of row 1.
      for (const QPoint outside : {QPoint(-1, 0), QPoint(0, -1), QPoint(12, 0), QPoint(0, 10)}) {
        dc->SetPixel(outside.x(), outside.y(), RGB(0, 0xFF, 0));
      }
    }
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // RGB() keeps red in its lowest byte and QRgb keeps blue there, so the three different
        // values at 3,4 would show swapped channels. The blue pixel at 5,7 is expected red, having
        // been filled over last.
        const QRgb expected = QPoint(x, y) == QPoint(3, 4)           ? 0xFF123456
                              : (x >= 2 && x < 6 && y >= 3 && y < 8) ? kRed
                                                                     : kGrey;
        QVERIFY2(image.pixel(x, y) == expected, qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
      }
    }
  }

  void emptyImageIsHarmless() {
    // A null image has no pixels and no painter can start on it. The calls without a checked
    // answer only have to return; the text calls must report that nothing was drawn.
    QImage empty;
    ImageDC bits(&empty);
    ImageDC device(static_cast<QPaintDevice*>(&empty));
    CBrush brush;
    brush.CreateSolidBrush(RGB(1, 2, 3));
    CFont font;
    MakeFont(font, 18, "Arial");
    for (CDC* dc : {static_cast<CDC*>(&bits), static_cast<CDC*>(&device)}) {
      CRect rect(0, 0, 100, 100);
      dc->SetBkMode(TRANSPARENT);
      dc->FillRect(&rect, &brush);
      dc->SetPixel(0, 0, RGB(1, 2, 3));
      dc->SelectObject(&font);
      dc->SetTextColor(RGB(1, 2, 3));
      QCOMPARE(dc->DrawText("text", -1, &rect, DT_WORDBREAK), 0);
      QCOMPARE(dc->TextOut(0, 0, "text", 4), FALSE);
    }
  }

  void cellHeightsMatch_data() {
    QTest::addColumn<QByteArray>("face");
    QTest::addColumn<int>("height");
    for (const char* face : {"Arial", "Arial Bold", "Courier New Bold"}) {
      for (const int height : {12, 18, 23, 31, 124, 183}) {
        QTest::addRow("%s %d", face, height) << QByteArray(face) << height;
      }
    }
  }
  void cellHeightsMatch() {
    QFETCH(QByteArray, face);
    QFETCH(int, height);
    CFont font;
    MakeFont(font, height, face.constData());
    // One pixel is enough, since only the image's density matters for measuring.
    const QImage image = Filled(1, 1, kWhite);
    const QFontMetrics metrics = MetricsOn(font, image);
    const int cell = metrics.ascent() + metrics.descent();
    // One pixel of leeway, as ascent and descent are whole numbers and the height asked for may
    // fall between two font sizes.
    QVERIFY2(std::abs(cell - height) <= 1, qPrintable(QStringLiteral("cell height %1").arg(cell)));
  }

  void facesResolve_data() {
    QTest::addColumn<QByteArray>("face");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("fixedPitch");
    QTest::newRow("Arial") << QByteArray("Arial") << "Liberation Sans" << false << false;
    QTest::newRow("Arial Bold") << QByteArray("Arial Bold") << "Liberation Sans" << true << false;
    QTest::newRow("Courier New Bold") << QByteArray("Courier New Bold") << "Liberation Mono" << true << true;
  }
  void facesResolve() {
    QFETCH(QByteArray, face);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, fixedPitch);
    CFont font;
    MakeFont(font, 23, face.constData());
    // QFontInfo tells which installed font was really matched, while the QFont holds only the
    // request. The test therefore needs the Liberation fonts on the machine.
    const QFontInfo info(font.GetFont()->font);
    QCOMPARE(info.family(), family);
    QCOMPARE(info.bold(), bold);
    QCOMPARE(info.fixedPitch(), fixedPitch);
  }

  void singleLinePlacement_data() {
    QTest::addColumn<UINT>("format");
    QTest::addColumn<Vertical>("vertical");
    QTest::newRow("centred both ways") << UINT{DT_SINGLELINE | DT_VCENTER | DT_CENTER} << Vertical::Centre;
    QTest::newRow("bottom, centred across")
        << UINT{DT_SINGLELINE | DT_BOTTOM | DT_CENTER} << Vertical::Bottom;
    QTest::newRow("top, centred across") << UINT{DT_SINGLELINE | DT_CENTER} << Vertical::Top;
  }
  void singleLinePlacement() {
    QFETCH(UINT, format);
    QFETCH(Vertical, vertical);
    QImage image = Filled(240, 120, kWhite);
    CFont font;
    MakeFont(font, 18, "Arial");
    CRect rect(20, 10, 220, 110);
    int answered = 0;
    {
      ImageDC dc(&image);
      dc.SetBkMode(TRANSPARENT);
      dc.SelectObject(&font);
      answered = dc.DrawText("HHHH", -1, &rect, format);
    }
    const QFontMetrics metrics = MetricsOn(font, image);
    const int cell = metrics.ascent() + metrics.descent();
    // For a cell of 18 in the rectangle from 10 to 110, the cell's top is 10 at the top, 92 at the
    // bottom and 10 + (100 - 18) / 2 = 51 in the centre.
    const int cellTop = vertical == Vertical::Top      ? rect.top
                        : vertical == Vertical::Bottom ? rect.bottom - cell
                                                       : rect.top + (rect.Height() - cell) / 2;
    // A QRect's bottom and right are the last row and column inside it, a CRect's are one past
    // them; hence the + 1 and - 1 in the checks below.
    const QRect ink = InkBox(image, kWhite);
    // The answer is the height of the line alone, wherever in the rectangle it was placed.
    QCOMPARE(answered, cell);
    // "H" stands on the baseline and is as wide on both sides.
    QVERIFY2(std::abs(ink.bottom() + 1 - (cellTop + metrics.ascent())) <= 1,
             qPrintable(QStringLiteral("ink bottom %1").arg(ink.bottom())));
    // Compares the gaps left and right of the ink. Two pixels are allowed for halving an odd
    // remainder and for the blank margins of the glyphs.
    QVERIFY2(std::abs(ink.left() - rect.left - (rect.right - 1 - ink.right())) <= 2,
             qPrintable(QStringLiteral("ink %1..%2").arg(ink.left()).arg(ink.right())));
  }

  // Clipped, the text looks like the same line drawn unclipped with everything outside erased.
  void textIsClippedToItsRectangle() {
    const char* text = "HHHHHHHHHHHH";
    CFont font;
    MakeFont(font, 31, "Arial");
    // Only 12 high and 40 wide, too small for the text in both directions, so all four sides have
    // to clip.
    CRect rect(40, 40, 80, 52);
    QImage drawn = Filled(120, 100, kWhite);
    QImage expected = drawn;
    {
      ImageDC dc(&drawn);
      dc.SetBkMode(TRANSPARENT);
      dc.SelectObject(&font);
      dc.DrawText(text, -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }
    const QFontMetrics metrics = MetricsOn(font, drawn);
    {
      ImageDC dc(&expected);
      dc.SetBkMode(TRANSPARENT);
      dc.SelectObject(&font);
      // Repeats DrawText's centring by hand, where both differences are negative: for a cell of
      // 31, (12 - 31) / 2 is cut to -9 and the line starts at y 31.
      dc.TextOut(rect.left + (rect.Width() - metrics.horizontalAdvance(QLatin1String(text))) / 2,
                 rect.top + (rect.Height() - metrics.ascent() - metrics.descent()) / 2, text, -1);
    }
    const QRect inside(rect.left, rect.top, rect.Width(), rect.Height());
    // The unclipped text must really reach outside, or the comparison would prove nothing about
    // clipping.
    QVERIFY(!inside.contains(InkBox(expected, kWhite)));
    for (int y = 0; y < expected.height(); ++y) {
      for (int x = 0; x < expected.width(); ++x) {
        if (!inside.contains(x, y)) expected.setPixel(x, y, kWhite);
      }
    }
    // Two blank images would be equal as well, so some ink must have survived.
    QVERIFY(!InkBox(drawn, kWhite).isEmpty());
    QVERIFY(drawn == expected);
  }

  // A translation's letters beyond ASCII come as UTF-8, an 8-bit text's as Latin-1: the same words
  // either way look the same, drawn wrapped, on one line or at a point.
  void utf8AndLatin1TextLookTheSame() {
    // The literals are split because a hex escape takes in every hex digit that follows: without
    // the gap, the "e" after \x9F and the "b" after \x9C would become part of the number.
    const char* utf8 = "Gr\xC3\xB6\xC3\x9F" "e \xC3\x9C" "ber \xC3\xA9t\xC3\xA9 \xC3\xB1";
    // The bytes F6 DF cannot occur in valid UTF-8, so the two encodings can be told apart from the
    // text itself.
    const char* latin1 = "Gr\xF6\xDF" "e \xDC" "ber \xE9t\xE9 \xF1";
    CFont font;
    MakeFont(font, 24, "Arial");
    const auto draw = [&font](const char* text) {
      // The wrapped text, the single line below it and the text at 100,0 have separate places, so
      // none hides a difference in another.
      QImage image = Filled(200, 120, kWhite);
      ImageDC dc(&image);
      dc.SetBkMode(TRANSPARENT);
      dc.SelectObject(&font);
      CRect wrapped(0, 0, 90, 80);
      dc.DrawText(text, -1, &wrapped, DT_WORDBREAK);
      CRect line(0, 80, 200, 100);
      dc.DrawText(text, -1, &line, DT_SINGLELINE | DT_LEFT);
      dc.TextOut(100, 0, text, -1);
      return image;
    };
    const QImage expected = draw(latin1);
    QVERIFY(!InkBox(expected, kWhite).isEmpty());
    QVERIFY(draw(utf8) == expected);
  }

  // Drawn wrapped, the text must look exactly like its expected lines drawn one under another.
  void wordBreakKeepsColumnsAndWords_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("widthInChars");
    QTest::addColumn<QStringList>("lines");
    // At 56 characters the heading breaks after "Hard Game", which ends at 50, as "(normal" would
    // reach 58. The last row's "points." ends exactly at 56 and still fits. Empty lines, leading
    // spaces and the runs of spaces between columns must survive.
    QTest::newRow("score table")
        << QByteArray(
               "\n\nScores are listed below:   Normal Game   Hard Game (normal x 6)"
               "\n  One round..................... 10          60  points "
               "\n  Two rounds in a row........... 30         180  points."
               "\n  Three rounds in a row......... 60         360  points."
               "\n  Four rounds in a row......... 100         600  points."
               "\n  Eleven rounds in a row...... 3800       22800  points."
               "\n  Fifteen rounds in a row.... 15000       90000  points. This is a perfect game. ")
        << 56
        << QStringList{"",
                       "",
                       "Scores are listed below:   Normal Game   Hard Game",
                       "(normal x 6)",
                       "  One round..................... 10          60  points ",
                       "  Two rounds in a row........... 30         180  points.",
                       "  Three rounds in a row......... 60         360  points.",
                       "  Four rounds in a row......... 100         600  points.",
                       "  Eleven rounds in a row...... 3800       22800  points.",
                       "  Fifteen rounds in a row.... 15000       90000  points.",
                       "This is a perfect game. "};
    QTest::newRow("a long word stands alone, clipped")
        << QByteArray("longerword ab longerword") << 4 << QStringList{"longerword", "ab", "longerword"};
    // "ab" and its three spaces fill the 5 characters, so "cd" moves down and the spaces do not go
    // with it; "cd ef" then fits exactly.
    QTest::newRow("spaces at a break are dropped")
        << QByteArray("ab   cd ef") << 5 << QStringList{"ab", "cd ef"};
  }
  void wordBreakKeepsColumnsAndWords() {
    QFETCH(QByteArray, text);
    QFETCH(int, widthInChars);
    QFETCH(QStringList, lines);
    CFont font;
    MakeFont(font, 18, "Courier New Bold");
    const QImage probe = Filled(1, 1, kWhite);
    const QFontMetrics metrics = MetricsOn(font, probe);
    const int lineHeight = metrics.ascent() + metrics.descent();
    // The face has a fixed pitch, so this many x's are as wide as any other text of that many
    // characters.
    const int width = metrics.horizontalAdvance(QString(widthInChars, QLatin1Char('x')));
    const int height = static_cast<int>(lines.size() + 1) * lineHeight;  // room to show a line too many

    QImage drawn = Filled(width, height, kWhite);
    QImage expected = drawn;
    int answered = 0;
    {
      ImageDC dc(&drawn);
      dc.SetBkMode(TRANSPARENT);
      dc.SelectObject(&font);
      CRect rect(0, 0, width, height);
      answered = dc.DrawText(text.constData(), -1, &rect, DT_WORDBREAK);
    }
    {
      ImageDC dc(&expected);
      dc.SetBkMode(TRANSPARENT);
      dc.SelectObject(&font);
      for (int i = 0; i < lines.size(); ++i) {
        // The expected lines go out by TextOut, which does no wrapping, one line height apart. The
        // image's edge clips a word that is too long, as the rectangle does for DrawText.
        const QByteArray line = lines[i].toLatin1();
        dc.TextOut(0, i * lineHeight, line.constData(), static_cast<int>(line.size()));
      }
    }
    // Empty lines count too: the score table answers eleven line heights.
    QCOMPARE(answered, static_cast<int>(lines.size()) * lineHeight);
    QVERIFY(drawn == expected);
  }

  // One font of the default point size wraps one text after another, at one width after another,
  // on images of other densities: each must look as a font that wrapped nothing before draws it.
  void wrappedTextKeptWithTheFontFollowsTextWidthAndDensity() {
    struct Draw {
      const char* text;
      int width;
      qreal ratio;
      int dotsPerMeter;
    };
    // Each step but the last changes one thing: the width, the text, the dots per metre (doubled),
    // then the pixel ratio. The last returns to the first draw, so a wrapping kept from any step
    // between would show.
    const Draw draws[] = {{"one two three four five six", 120, 1, 3780}, {"one two three four five six", 60, 1, 3780},
                          {"seven eight nine ten", 60, 1, 3780},         {"seven eight nine ten", 60, 1, 7559},
                          {"seven eight nine ten", 60, 2, 7559},         {"one two three four five six", 120, 1, 3780}};
    CFont kept;
    // The size is in points here, so the letters' size in pixels, and with it the line breaks,
    // follows the image's density.
    MakeFont(kept, 0, "Arial");
    const auto drawn = [](CFont& font, const Draw& draw) {
      QImage image = Filled(240, 200, kWhite);
      image.setDevicePixelRatio(draw.ratio);
      image.setDotsPerMeterX(draw.dotsPerMeter);
      image.setDotsPerMeterY(draw.dotsPerMeter);
      ImageDC dc(&image);
      dc.SetBkMode(TRANSPARENT);
      dc.SelectObject(&font);
      CRect rect(0, 0, draw.width, 100);
      const int height = dc.DrawText(draw.text, -1, &rect, DT_WORDBREAK);
      return std::pair{height, image};
    };
    for (const Draw& draw : draws) {
      // Made anew for each step, this font has nothing kept from earlier draws and serves as the
      // reference.
      CFont fresh;
      MakeFont(fresh, 0, "Arial");
      const auto expected = drawn(fresh, draw);
      const auto actual = drawn(kept, draw);
      QCOMPARE(actual.first, expected.first);
      QVERIFY2(actual.second == expected.second, draw.text);
    }
  }

  void selectedFontAndTextColourAreUsed() {
    QImage image = Filled(200, 60, kWhite);
    CFont small;
    CFont large;
    MakeFont(small, 12, "Arial");
    MakeFont(large, 31, "Arial Bold");
    CRect rect(0, 0, 200, 60);
    ImageDC dc(&image);
    dc.SetBkMode(TRANSPARENT);
    // SelectObject answers the font selected before: none at first, then the very object selected
    // last.
    QCOMPARE(dc.SelectObject(&small), static_cast<CFont*>(nullptr));
    QCOMPARE(dc.SelectObject(&large), &small);
    QCOMPARE(dc.SetTextColor(RGB(0xFF, 0, 0)), RGB(0, 0, 0));
    const QFontMetrics metrics = MetricsOn(large, image);
    // The height answered is the large font's, which shows that the second selection took effect.
    QCOMPARE(dc.DrawText("HHH", 3, &rect, DT_SINGLELINE), metrics.ascent() + metrics.descent());
    bool solid = false;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        QVERIFY(qRed(pixel) == 0xFF && qGreen(pixel) == qBlue(pixel));  // red blended on white
        // A page left white would pass the check above, so at least one pixel must have the full
        // text colour.
        solid = solid || pixel == kRed;
      }
    }
    QVERIFY(solid);
  }

  // A single line drawn on a window's surface again and again, in fonts small and large (glyphs of
  // 64 device pixels and more are kept as line images), lands where the painter's own drawing puts
  // it, in its colours, clipped or not.
  void singleLinesDrawAsThePainterDraws_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("clipped");
    for (const qreal ratio : {1.0, 2.0}) {
      for (const int height : {40, 80, 124, 183}) {
        for (const bool clipped : {false, true}) {
          QTest::addRow("%d at %g%s", height, ratio, clipped ? " clipped" : "") << height << ratio << clipped;
        }
      }
    }
  }
  void singleLinesDrawAsThePainterDraws() {
    QFETCH(int, height);
    QFETCH(qreal, ratio);
    QFETCH(bool, clipped);
    // The first text comes back as the last, so within one pass a line is drawn again by a font
    // that may have kept its image.
    const char* const lines[] = {"Round# 15", "To play again, press the End key", "Score", "Round# 15"};
    CFont font;
    MakeFont(font, height, "Arial");
    const int width = 900;
    // Half the font's height cuts every line; 10 more than the height leaves it room.
    const int lineBox = clipped ? height / 2 : height + 10;
    QImage surface = Speckled(width, lineBox * 4, ratio);
    QImage reference = surface;
    // The second pass uses the same font in another colour, so a line kept from the first must not
    // bring its old colour along.
    for (int pass = 0; pass < 2; ++pass) {
      ImageDC window(&surface);
      ImageDC painter(static_cast<QPaintDevice*>(&reference));
      for (CDC* dc : {static_cast<CDC*>(&window), static_cast<CDC*>(&painter)}) {
        dc->SetBkMode(TRANSPARENT);
        dc->SelectObject(&font);
        dc->SetTextColor(pass == 0 ? RGB(128, 0, 0) : RGB(0, 0, 0x80));
        for (int k = 0; k < 4; ++k) {
          // Both sides move in by different amounts, from 0..900 for the first line to 21..891 for
          // the last, so the repeated text is centred on another x.
          CRect box(k * 7, k * lineBox, width - k * 3, (k + 1) * lineBox);
          dc->DrawText(lines[k], -1, &box, k == 1 ? DT_SINGLELINE | DT_BOTTOM | DT_CENTER : DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        }
      }
    }
    // A height of 40 gives a pixel size of about 36: below the limit at ratio 1, but about 72
    // device pixels at ratio 2.
    const bool large = font.GetFont()->font.pixelSize() * ratio >= 64;
    // Makes sure that large text really went by way of kept line images and small text did not;
    // the pixels alone could not tell.
    QCOMPARE(font.GetFont()->lineImages.Count() > 0, large);
    // Blended once as a whole line, a pixel where two glyphs' edges meet may round otherwise than
    // glyph after glyph does: a few levels, never a misplaced edge.
    int worst = 0;
    for (int y = 0; y < surface.height(); ++y) {
      for (int x = 0; x < surface.width(); ++x) {
        const QRgb a = surface.pixel(x, y);
        const QRgb b = reference.pixel(x, y);
        // Keeps the largest difference found in any one colour channel.
        worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
      }
    }
    QVERIFY2(worst <= 8, qPrintable(QStringLiteral("a pixel differs by %1 levels").arg(worst)));
  }

  void backgroundMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QRgb>("cellCorner");
    QTest::newRow("opaque") << OPAQUE << kWhite;
    QTest::newRow("transparent") << TRANSPARENT << kGrey;
  }
  void backgroundMode() {
    QFETCH(int, mode);
    QFETCH(QRgb, cellCorner);
    QImage image = Filled(60, 40, kGrey);
    {
      ImageDC dc(&image);
      // SetBkMode answers the mode before the call: OPAQUE on a new surface, then the one just
      // set.
      QCOMPARE(dc.SetBkMode(mode), OPAQUE);
      QCOMPARE(dc.SetBkMode(mode), mode);
      dc.TextOut(10, 10, "H", 1);
    }
    // This is the top left corner of the letter's cell, above the top of the "H", so it shows only
    // whether the white background was painted there.
    QCOMPARE(image.pixel(10, 10), cellCorner);
  }
};

// Supplies main with the application object that fonts need. The moc output is included after it
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(DrawTest)
#include "draw_test.moc"

// The dialog font and its dialog units.
#include "platform/qt/dialog_units_p.h"

#include <QFontMetrics>
#include <QString>

namespace {
constexpr int kLogicalDpi = 96;
constexpr int kPointsPerInch = 72;
}  // namespace

QFont DialogFont(const char* /*lpszFaceName: every template face has the one stand-in*/, int nPointSize) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize((nPointSize * kLogicalDpi + kPointsPerInch / 2) / kPointsPerInch);
  return font;
}

DialogUnits DialogUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return DialogUnits{(letters / 26 + 1) / 2, metrics.lineSpacing()};
}

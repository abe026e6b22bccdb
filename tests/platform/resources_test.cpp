// The resource module: clips and icons found by number and type name, bytes as stored.
#include <QFile>
#include <QIcon>
#include <QtTest>

#include <cstring>

#include "platform/qt/icon_p.h"
#include "platform/resources.h"

// Runs each lookup through the same resource calls and checks the result against known facts: the
// stored clip files, a null answer, or an icon's sizes. The clip test runs once for each data row
// and goes find, load, lock, then size; the other two tests take no rows. No state passes between
// tests, as each asks for the resource module or the icon itself.
class ResourcesTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs this with the test by name, so the two must be renamed together. Five numbers
  // times three spellings give fifteen rows, named like "101 SOUND".
  void findsEveryClipByNumberWhateverTheCaseOfItsType_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("type");
    for (int number = 101; number <= 105; ++number) {
      for (const char* type : {"sound", "SOUND", "Sound"}) {
        QTest::addRow("%d %s", number, type) << number << QString::fromLatin1(type);
      }
    }
  }

  void findsEveryClipByNumberWhateverTheCaseOfItsType() {
    QFETCH(int, number);
    QFETCH(QString, type);
    const HMODULE module = AfxGetResourceHandle();
    const HRSRC found = FindResource(module, MAKEINTRESOURCE(static_cast<UINT>(number)),
                                     type.toLatin1().constData());
    QVERIFY(found != nullptr);
    const void* bytes = LockResource(LoadResource(module, found));
    QVERIFY(bytes != nullptr);

    QFile stored(QStringLiteral(QUICKSPY_SOURCE_DIR "/res/sounds/%1.wav").arg(number));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QByteArray expected = stored.readAll();
    // The size is settled first: a mismatch returns from the test here, before memcmp could read
    // past a shorter resource.
    QCOMPARE(SizeofResource(module, found), static_cast<DWORD>(expected.size()));
    QVERIFY(std::memcmp(bytes, expected.constData(), static_cast<std::size_t>(expected.size())) == 0);
    // The same resource is handed out again at the same address.
    QCOMPARE(LockResource(LoadResource(module, FindResource(module, MAKEINTRESOURCE(static_cast<UINT>(number)), "sound"))),
             bytes);
  }

  void answersNothingForWhatIsNotThere() {
    const HMODULE module = AfxGetResourceHandle();
    // 106 is one past the last clip, while 101 exists, so the next two lookups differ from a good
    // one only in type or module.
    QVERIFY(FindResource(module, MAKEINTRESOURCE(106), "sound") == nullptr);
    QVERIFY(FindResource(module, MAKEINTRESOURCE(101), "wave") == nullptr);
    QVERIFY(FindResource(nullptr, MAKEINTRESOURCE(101), "sound") == nullptr);
    QVERIFY(LockResource(nullptr) == nullptr);
    QVERIFY(LoadIcon(130) == nullptr);
  }

  void iconsCarryBothSizes() {
    for (UINT number : {128u, 129u}) {
      const QIcon icon = IconFromResource(LoadIcon(number));
      QVERIFY(!icon.isNull());
      const QList<QSize> sizes = icon.availableSizes();
      QVERIFY(sizes.contains(QSize(16, 16)));
      QVERIFY(sizes.contains(QSize(32, 32)));
      const QImage image = icon.pixmap(QSize(32, 32)).toImage();
      QCOMPARE(image.pixelColor(0, 0).alpha(), 0);  // transparent corners
    }
  }
};

QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"

// The game in each of its languages on the offscreen platform: the catalogues chosen from the
// locale (Qt's own for its dialogs with them), the menu bar and the About box in the language, and
// every text drawn fitting its rectangle on screens of 1024 x 768 and 1920 x 1080.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/about_dialog.h"
#include "app/main_frame.h"
#include "app/spotlet_doc.h"
#include "app/spotlet_view.h"
#include "platform/testing/platform_testing.h"
#include "platform/translate.h"
#include "platform/winapp.h"
#include "res/resource.h"

namespace {

constexpr int kWaitMs = 5000;

// The locale of the user's environment, as a desktop session sets it, with the catalogues it chooses.
std::string UseLocale(const char* lang, const char* language = "") {
  setenv("LANG", lang, 1);
  setenv("LANGUAGE", language, 1);
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  return AfxLoadTranslations(QUICKSPY_BUILT_TRANSLATIONS);
}

// The view with its cues silenced, its paints counted and its session within reach.
class LocalView : public CSpotletView {
 public:
  DECLARE_DYNCREATE(LocalView)
  void PlaySoundCue(std::int32_t /*number*/) override {}
  void OnDraw(CDC* pDC) override {
    ++paints;
    CSpotletView::OnDraw(pDC);
  }
  game::GameSession& Game() { return m_game; }
  int paints = 0;
};
IMPLEMENT_DYNCREATE(LocalView)

// The program as it starts, in a home of its own: frame, menu bar and view, shown maximised.
struct Program {
  Program() {
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    app.AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CSpotletDoc), RUNTIME_CLASS(CMainFrame),
                                              RUNTIME_CLASS(LocalView)));
    if (app.OpenDocumentFile(nullptr) == nullptr) return;
    app.m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    shown = QTest::qWaitForWindowExposed(WidgetOf(*app.m_pMainWnd)) && DrainMessages();
  }
  QStringList MenuTitles() const {
    QStringList titles;
    for (const QAction* popup : WidgetOf(*app.m_pMainWnd)->findChild<QMenuBar*>()->actions()) titles << popup->text();
    return titles;
  }

  QTemporaryDir home;
  CWinApp app{"Quickspy"};
  bool shown = false;
};

// A top-level window whose client area is the view, at the size of a whole screen.
class ScreenOfView {
 public:
  ScreenOfView(int width, int height) {
    m_frame.Create("Quickspy", 0, CRect(0, 0, width, height), nullptr);
    view.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &m_frame);
    app.m_pMainWnd = &m_frame;
    m_frame.ShowWindow(SW_SHOW);
    shown =
        QTest::qWaitForWindowExposed(WidgetOf(m_frame)) && QTest::qWaitFor([this] { return view.paints > 0; }, kWaitMs);
  }
  ~ScreenOfView() {
    app.m_pMainWnd = nullptr;
    view.DestroyWindow();
    m_frame.DestroyWindow();
  }
  ScreenOfView(const ScreenOfView&) = delete;
  ScreenOfView& operator=(const ScreenOfView&) = delete;

  bool Repaint() {
    const int paints = view.paints;
    view.Invalidate();
    return QTest::qWaitFor([&] { return view.paints > paints; }, kWaitMs);
  }

  CWinApp app{"Quickspy"};  // gives the caption line a main window to go to
  LocalView view;
  bool shown = false;

 private:
  CWnd m_frame;
};

// Each text drawn that its rectangle does not hold, one to a line: a single line wider than its
// rectangle, or wrapped text wider or taller than it; empty when all fit.
QString TextsOutside(const std::vector<DrawnText>& texts) {
  QStringList outside;
  for (const DrawnText& text : texts) {
    const int width = text.rect.right - text.rect.left;
    const int height = text.rect.bottom - text.rect.top;
    const bool wrapped = (text.format & DT_WORDBREAK) != 0;
    if (text.extent.cx > width || (wrapped && text.extent.cy > height)) {
      outside << QStringLiteral("'%1' takes %2 x %3 of %4 x %5")
                     .arg(QString::fromStdString(text.text).left(60))
                     .arg(text.extent.cx)
                     .arg(text.extent.cy)
                     .arg(width)
                     .arg(height);
    }
  }
  return outside.join(u'\n');
}

// Runs the About box and answers what of it does not fit: a label whose wrapped text needs more
// height than it has, or a button narrower than its text; and its title.
QString AboutBoxOutside(QString* title) {
  QString outside;
  QTimer::singleShot(0, [&] {
    QTRY_VERIFY(qobject_cast<QDialog*>(QApplication::activeModalWidget()) != nullptr);
    const QPointer<QDialog> box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    const auto close = qScopeGuard([box] {
      if (!box.isNull()) box->reject();
    });
    QVERIFY(QTest::qWaitForWindowExposed(box));
    *title = box->windowTitle();
    QStringList found;
    for (const QLabel* label : box->findChildren<QLabel*>()) {
      if (!label->text().isEmpty() && label->heightForWidth(label->width()) > label->height()) {
        found << QStringLiteral("'%1' needs %2 of %3")
                     .arg(label->text().left(60))
                     .arg(label->heightForWidth(label->width()))
                     .arg(label->height());
      }
    }
    for (const QPushButton* button : box->findChildren<QPushButton*>()) {
      if (button->fontMetrics().horizontalAdvance(button->text()) > button->width()) found << button->text();
    }
    outside = found.join(u'\n');
  });
  CAboutDialog about;
  about.DoModal();
  return outside;
}

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { UseLocale("C"); }

  // The catalogue of the first language asked for that has one, as gettext chooses; English and
  // the C locale need none and show the texts as written. Qt's dialogs speak the same language.
  void languageFromLocale_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("qtCancel");
    QTest::newRow("C, LANGUAGE ignored") << "C"
                                         << "de"
                                         << ""
                                         << "&File"
                                         << "Cancel";
    QTest::newRow("English") << "en_GB.UTF-8"
                             << ""
                             << ""
                             << "&File"
                             << "Cancel";
    QTest::newRow("English first in LANGUAGE") << "de_DE.UTF-8"
                                               << "en:de"
                                               << ""
                                               << "&File"
                                               << "Cancel";
    QTest::newRow("German") << "de_DE.UTF-8"
                            << ""
                            << "de_DE"
                            << "&Datei"
                            << "Abbrechen";
    QTest::newRow("Swiss German, the German catalogue") << "de_CH.UTF-8"
                                                        << ""
                                                        << "de_CH"
                                                        << "&Datei"
                                                        << "Abbrechen";
    QTest::newRow("French") << "fr_FR.UTF-8"
                            << ""
                            << "fr_FR"
                            << "&Fichier"
                            << "Annuler";
    QTest::newRow("Spanish") << "es_ES.UTF-8"
                             << ""
                             << "es_ES"
                             << "&Archivo"
                             << "Cancelar";
    QTest::newRow("LANGUAGE past one without a catalogue") << "de_DE.UTF-8"
                                                           << "pt_BR:es"
                                                           << "es"
                                                           << "&Archivo"
                                                           << "Cancelar";
    QTest::newRow("no catalogue at all") << "pt_BR.UTF-8"
                                         << ""
                                         << ""
                                         << "&File"
                                         << "Cancel";
  }
  void languageFromLocale() {
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QString, installed);
    QFETCH(QString, fileMenu);
    QFETCH(QString, qtCancel);
    QCOMPARE(QString::fromStdString(UseLocale(lang.toUtf8().constData(), language.toUtf8().constData())), installed);
    QCOMPARE(QString::fromUtf8(AfxTranslate("Menu", "&File")), fileMenu);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
  }

  // The real frame's menu bar and the About box in the locale's language, the box's texts within
  // their rectangles.
  void menuBarAndAboutBox_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("aboutTitle");
    QTest::newRow("C") << "C" << QStringList{"&File", "Dot Color", "Game Difficulty", "&Statistics", "&Help"} << "About Quickspy";
    QTest::newRow("German") << "de_DE.UTF-8" << QStringList{"&Datei", "Punktfarbe", "Schwierigkeitsgrad", "&Statistik", "&Hilfe"}
                            << "Über Quickspy";
    QTest::newRow("French") << "fr_FR.UTF-8" << QStringList{"&Fichier", "Couleur du point", "Difficulté", "&Statistiques", "&Aide"}
                            << "À propos de Quickspy";
    QTest::newRow("Spanish") << "es_ES.UTF-8" << QStringList{"&Archivo", "Color del punto", "Dificultad", "&Estadísticas", "Ay&uda"}
                             << "Acerca de Quickspy";
  }
  void menuBarAndAboutBox() {
    QFETCH(QString, lang);
    QFETCH(QStringList, titles);
    QFETCH(QString, aboutTitle);
    UseLocale(lang.toUtf8().constData());
    Program program;
    QVERIFY(program.shown);
    QCOMPARE(program.MenuTitles(), titles);
    QString title;
    QCOMPARE(AboutBoxOutside(&title), QString());
    QCOMPARE(title, aboutTitle);
  }

  // The welcome text within its inset and the game-over screen's texts each on one line within
  // its rectangle, at the screen fonts of a whole screen of either size, in every language.
  void textsFitTheScreen_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("greeting");
    QTest::addColumn<QSize>("size");
    const std::pair<const char*, const char*> languages[] = {{"C", "Welcome to Quickspy."},
                                                             {"de_DE.UTF-8", "Willkommen bei Quickspy."},
                                                             {"fr_FR.UTF-8", "Bienvenue dans Quickspy."},
                                                             {"es_ES.UTF-8", "Bienvenido a Quickspy."}};
    for (const auto& [lang, greeting] : languages) {
      for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        QTest::addRow("%s %dx%d", lang, size.width(), size.height()) << lang << greeting << size;
      }
    }
  }
  void textsFitTheScreen() {
    QFETCH(QString, lang);
    QFETCH(QString, greeting);
    QFETCH(QSize, size);
    UseLocale(lang.toUtf8().constData());
    RecordDrawnTexts(true);
    const auto stopRecording = qScopeGuard([] { RecordDrawnTexts(false); });
    TakeDrawnTexts();
    ScreenOfView screen(size.width(), size.height());
    QVERIFY(screen.shown);
    QVERIFY(screen.Repaint());
    const std::vector<DrawnText> welcome = TakeDrawnTexts();
    QVERIFY(!welcome.empty());
    QVERIFY2(QString::fromStdString(welcome.back().text).startsWith(greeting), welcome.back().text.c_str());
    QCOMPARE(TextsOutside(welcome), QString());

    // The widest round label, and the game ended by a repaint: the game-over screen.
    QTest::keyClick(WidgetOf(screen.view), Qt::Key_End);
    QVERIFY(QTest::qWaitFor([&] { return screen.view.Game().m_nState == game::Playing; }, kWaitMs));
    screen.view.Game().m_nRound = game::kRoundsPerGame;
    QVERIFY(screen.Repaint());
    QCOMPARE(screen.view.Game().m_nState, game::GameOver);
    const std::vector<DrawnText> gameOver = TakeDrawnTexts();
    QVERIFY(gameOver.size() >= 6);
    QCOMPARE(TextsOutside(gameOver), QString());
  }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"

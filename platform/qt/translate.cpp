// The lookup of the program's texts through Qt's translators, and the catalogues installed for the
// user's languages.
#include "platform/translate.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/user_languages.h"

namespace {

struct Translations {
  std::mutex mutex;
  std::string language;  // the language installed; empty for English
  std::unique_ptr<QTranslator> program, qt;
  // Every answer handed out, by language, context and text: it stays for the program's life.
  std::unordered_map<std::string, std::string> answers;
};

Translations& Installed() {
  static Translations translations;
  return translations;
}

void Uninstall(std::unique_ptr<QTranslator>& translator) {
  if (translator != nullptr) QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

// The catalogue name_<language>.qm of that folder, or name_<ll>.qm for a language ll_CC; null when
// neither is there.
std::unique_ptr<QTranslator> Catalogue(const QString& name, const std::string& language, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  const QString wanted = QString::fromStdString(language);
  for (const QString& each : {wanted, wanted.section(u'_', 0, 0)}) {
    if (translator->load(name + u'_' + each + QStringLiteral(".qm"), folder)) return translator;
  }
  return nullptr;
}

}  // namespace

const char* AfxTranslate(const char* lpszContext, const char* lpszText) {
  if (lpszText == nullptr || *lpszText == '\0') return lpszText;
  Translations& translations = Installed();
  const std::lock_guard lock(translations.mutex);
  if (translations.language.empty()) return lpszText;
  const QByteArray answer = QCoreApplication::translate(lpszContext, lpszText).toUtf8();
  if (answer == lpszText) return lpszText;
  std::string key = translations.language + '\x04' + lpszContext + '\x04' + lpszText;
  const auto entry = translations.answers.try_emplace(std::move(key), answer.constData(), answer.size()).first;
  return entry->second.c_str();
}

std::string AfxLoadTranslations(const char* lpszFolder) {
  Translations& translations = Installed();
  const std::lock_guard lock(translations.mutex);
  Uninstall(translations.program);
  Uninstall(translations.qt);
  translations.language.clear();
  const QString folder = QString::fromUtf8(lpszFolder != nullptr ? lpszFolder : "");
  for (const std::string& language : UserLanguages([](const char* name) { return std::getenv(name); })) {
    if (language == "en" || language.starts_with("en_")) break;
    translations.program = Catalogue(QStringLiteral("quickspy"), language, folder);
    if (translations.program == nullptr) continue;
    QCoreApplication::installTranslator(translations.program.get());
    translations.qt = Catalogue(QStringLiteral("qtbase"), language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (translations.qt != nullptr) QCoreApplication::installTranslator(translations.qt.get());
    translations.language = language;
    break;
  }
  return translations.language;
}

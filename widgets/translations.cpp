#include "widgets/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace rv::widgets {
namespace {

// Texts of Qt's dialogs that its Japanese translation lacks (they moved to a new context after
// the translation was made): without them the type column of a file dialog reads "Folder".
class JapaneseFillIns : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    struct FillIn {
      const char* context;
      const char* source;
      const char* japanese;
    };
    static constexpr FillIn kFillIns[] = {
        {"QAbstractFileIconProvider", "Folder", "フォルダー"},
        {"QAbstractFileIconProvider", "Drive", "ドライブ"},
        {"QAbstractFileIconProvider", "Shortcut", "ショートカット"},
        {"QAbstractFileIconProvider", "Unknown", "不明"},
    };
    for (const FillIn& fillIn : kFillIns)
      if (qstrcmp(context, fillIn.context) == 0 && qstrcmp(source, fillIn.source) == 0)
        return QString::fromUtf8(fillIn.japanese);
    return {};
  }
};

}  // namespace

bool InstallQtTranslations(QCoreApplication& app) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const QLocale& locale : {QLocale::system(), QLocale(QLocale::Japanese, QLocale::Japan)}) {
    auto* translator = new QTranslator(&app);
    if (translator->load(locale, "qtbase", "_", folder)) {
      QCoreApplication::installTranslator(translator);
      if (locale.language() == QLocale::Japanese) {
        // Installed last, asked first; it answers only for the texts it holds.
        QCoreApplication::installTranslator(new JapaneseFillIns(&app));
        // What Qt writes by the default locale (the file types and dates of a file dialog)
        // then reads in the language of its texts, also on a machine without a locale.
        QLocale::setDefault(locale);
      }
      return true;
    }
    delete translator;
  }
  return false;
}

}  // namespace rv::widgets

// Qt's own texts (the buttons of message boxes, the file dialogs, the overwrite question) in
// the user's language: both programs call this once, right after creating their application.
#pragma once

class QCoreApplication;

namespace rv::widgets {

// Installs Qt's translations for the system locale, and Japanese when the system locale has
// none (the programs' own texts are Japanese); with the Japanese translation the default
// locale becomes Japanese too. The translators belong to app. True when a translation was
// installed.
bool InstallQtTranslations(QCoreApplication& app);

}  // namespace rv::widgets

#include "Language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace app {

void useRussianToolkitTexts()
{
    // Lives as long as the application, which owns it.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/i18n/qtbase_ru.qm")))
        QCoreApplication::installTranslator(translator);
}

}  // namespace app

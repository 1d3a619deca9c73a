#include "Language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>

namespace app {

namespace {
// Watches every object's events until the first context menu is asked for, and installs the
// translation before that event is handled, so that the menu made for it reads Russian.
class FirstMenuWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        // Lives as long as the application, which owns it.
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QStringLiteral(":/i18n/qtbase_ru.qm")))
            QCoreApplication::installTranslator(translator);
        deleteLater();
        return false;
    }
};
}  // namespace

void useRussianToolkitTexts()
{
    QCoreApplication::instance()->installEventFilter(new FirstMenuWatcher(QCoreApplication::instance()));
}

}  // namespace app

// The program's whole life in one process, for valgrind: start, click all 35 powder icons,
// open and close the ingredient list and the help window, then quit with the close button.
#include "../common/GoldenPowders.h"
#include "Fonts.h"
#include "Startup.h"
#include "WindowSet.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {
void clickControl(QWidget &window, const QString &name)
{
    auto *control = window.findChild<QWidget *>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    QTest::mouseClick(control, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void walk(app::WindowSet &windows)
{
    for (const GoldenPowder &powder : kGoldenPowders)
        clickControl(windows.Form1, QString::fromLatin1(powder.icon));
    clickControl(windows.Form1, QStringLiteral("Image44"));
    clickControl(windows.Form2(), QStringLiteral("Image40"));
    clickControl(windows.Form1, QStringLiteral("Image25"));
    windows.Form3().close();
    if (windows.Form2().isVisible() || windows.Form3().isVisible())
        qFatal("a window stayed open");
    clickControl(windows.Form1, QStringLiteral("Image40"));
}
}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The fonts as the program sets them up: the first frame's texts from pictures where they
    // match, the faces after it.
    if (app::firstTextsMatchPictures())
        ui::deferFontsToPictures();
    else
        ui::registerBundledFonts();
    app::WindowSet windows;
    windows.show(&windows.Form1);
    QTimer::singleShot(0, &application, [&windows] { walk(windows); });
    return application.exec();
}

#include "Accessible.h"
#include "Fonts.h"
#include "Language.h"
#include "Startup.h"
#include "WindowSet.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    app::announceRunning();
    app::choosePlatform();
    app::leaveFramesToTheCompositor();
    app::startNoSessionBus();
    const app::DisplayProbe display;
    if (!display.missing().isEmpty()) {
        std::fprintf(stderr, "zelvika: %s\n", qPrintable(display.missing()));
        return 1;
    }
    QApplication application(argc, argv);
    ui::describeControlsToScreenReaders();
    QApplication::setApplicationName(QStringLiteral("Зельвика"));
    QApplication::setApplicationVersion(QStringLiteral(ZELVIKA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Zelvika"));
    if (app::firstTextsMatchPictures())
        ui::deferFontsToPictures();
    else
        ui::registerBundledFonts();
    // Tooltips and the text boxes' menus in the program's own face, as on the desktop its
    // layouts were made for; no window then needs the desktop's face loaded at start.
    QApplication::setFont(ui::tahoma(11));
    app::useRussianToolkitTexts();

    app::WindowSet windows;
    windows.show(&windows.Form1);
    return application.exec();
}

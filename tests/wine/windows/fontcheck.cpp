// Makes the three windows as the program does and prints, for every named control that draws
// text (pictures draw none, nor does what starts hidden: the keyboard's mark), the face it
// asked for and the face Windows gave it, one control a line:
//   <window> <control> <asked> -> <given>
// Ends with status 1 if any control got another face than it asked for. The Linux window
// tests run this under Wine to see that the labels are drawn in Tahoma there too.
#include "Fonts.h"
#include "Main.h"
#include "Picture.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QApplication>
#include <QFontInfo>
#include <cstdio>

namespace {
int check(const QWidget &window)
{
    int wrong = 0;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        if (control->objectName().isEmpty() || control->isHidden() || dynamic_cast<const ui::Picture *>(control))
            continue;
        const QString asked = control->font().family();
        const QString given = QFontInfo(control->font()).family();
        wrong += given != asked;
        std::printf("%s %s %s -> %s\n", qPrintable(window.objectName()), qPrintable(control->objectName()),
                    qPrintable(asked), qPrintable(given));
    }
    return wrong;
}
}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ui::registerBundledFonts();
    QApplication::setFont(ui::tahoma(11));
    const TForm1 mainWindow;
    const TForm2 list;
    const TForm3 help;
    const int wrong = check(mainWindow) + check(list) + check(help);
    std::printf("%d controls with another face than asked\n", wrong);
    return wrong ? 1 : 0;
}

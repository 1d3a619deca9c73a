#include "BaselineWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    BaselineWindow window(BASELINE_WITH_TEXT);
    window.show();
    return application.exec();
}

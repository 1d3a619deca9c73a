// Says what the X server named by DISPLAY shows (reportScene), for a failed test that is
// not written with Qt Test:   xreport LABEL
#include "XDesktop.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    reportScene(QString::fromLocal8Bit(argv[1]));
    return 0;
}

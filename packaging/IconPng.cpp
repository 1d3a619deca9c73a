// Writes the application icon as the PNG that the desktop's icon theme reads (it reads no .ico).
#include <QCoreApplication>
#include <QImage>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    const QImage icon(args[1]);
    return !icon.isNull() && icon.save(args[2], "PNG") ? 0 : 1;
}

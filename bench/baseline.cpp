#include "BaselineWindow.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <memory>

namespace {
// The Qt controls the program's two hidden windows are made of, bare and hidden: two
// read-only text boxes holding a list, and three tab pages, one with an editable text box.
// Made right after the first paint, as the program makes its own.
struct HiddenControls {
    QWidget list;
    QWidget help;

    HiddenControls()
    {
        for (int i = 0; i < 2; ++i) {
            auto *box = new QPlainTextEdit(&list);
            box->setReadOnly(true);
            box->setPlainText(QStringLiteral("1) Ромашка\n").repeated(15));
        }
        auto *pages = new QTabWidget(&help);
        for (const char *caption : {"О программе", "Создатели", "Руководство"})
            pages->addTab(new QWidget, QString::fromUtf8(caption));
        new QPlainTextEdit(QStringLiteral("Руководство\n").repeated(10), pages->widget(2));
    }
};
}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    std::unique_ptr<HiddenControls> hidden;
    BaselineWindow window(BASELINE_VARIANT != 0, [&] {
        if (BASELINE_VARIANT == 2)
            hidden = std::make_unique<HiddenControls>();
    });
    window.show();
    return application.exec();
}

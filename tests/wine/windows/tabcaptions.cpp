// Draws the help window's tab captions as the desktop's style draws them on a tab with room to
// spare, in the tab row's font, each into captionN.png (N from 1, in the row's order) in the
// current folder, their ink on a see-through ground. The Linux build's tests under Wine look
// for them in the program's tab row on the screen: drawn by the same font engine, they match
// it pixel for pixel where a caption shows whole.
#include "Fonts.h"
#include "Unit3.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ui::registerBundledFonts();
    QApplication::setFont(ui::tahoma(11));
    const TForm3 help;
    const QTabBar *tabs = help.findChild<QTabBar *>();
    for (int i = 0; i < tabs->count(); ++i) {
        QStyleOptionTab tab;
        tab.initFrom(tabs);
        tab.state |= QStyle::State_Selected;
        tab.text = tabs->tabText(i);
        tab.rect = QRect(0, 0, 2 * tab.fontMetrics.horizontalAdvance(tab.text) + 64, 40);
        QImage drawn(tab.rect.size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setFont(tabs->font());
        QApplication::style()->drawControl(QStyle::CE_TabBarTabLabel, &tab, &painter, nullptr);
        painter.end();
        if (!drawn.save(QStringLiteral("caption%1.png").arg(i + 1)))
            return 1;
    }
    return 0;
}

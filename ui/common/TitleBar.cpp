/*
 * Draws a 24-pixel bar across the top of a window and makes room for it. addTitleBar shifts the
 * content, grows the window, then creates the bar, which the window owns as its parent. Painting
 * reads the window's icon and title afresh each time, so neither is stored here.
 */
#include "TitleBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace ui {

namespace {
constexpr int kIconSize = 16;
constexpr int kMargin = 4;
constexpr int kCloseBoxSize = 20;
}  // namespace

TitleBar::TitleBar(QWidget *window) : QWidget(window)
{
    setGeometry(0, 0, window->width(), kHeight);
    auto *closeBox = new QToolButton(this);
    closeBox->setAccessibleName(QStringLiteral("Закрыть"));
    closeBox->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, closeBox));
    closeBox->setAutoRaise(true);
    closeBox->setFocusPolicy(Qt::NoFocus);  // the window's own tab order stays as it was
    closeBox->setGeometry(width() - kCloseBoxSize - (kHeight - kCloseBoxSize) / 2, (kHeight - kCloseBoxSize) / 2,
                          kCloseBoxSize, kCloseBoxSize);
    // Goes through QWidget::close, so the window's closeEvent can still refuse.
    connect(closeBox, &QToolButton::clicked, window, &QWidget::close);
}

void TitleBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window).darker(115));
    const int iconTop = (kHeight - kIconSize) / 2;
    window()->windowIcon().paint(&painter, QRect(kMargin, iconTop, kIconSize, kIconSize));
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(palette().color(QPalette::WindowText));
    // Starts at 24, after the icon, and stops 28 short of the right edge: a 4-pixel gap, then the
    // close box's 24-pixel square.
    const QRect title(2 * kMargin + kIconSize, 0, width() - 3 * kMargin - kIconSize - kHeight, kHeight);
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, title.width()));
}

void TitleBar::mousePressEvent(QMouseEvent *event)
{
    // windowHandle() is null until the native window exists.
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

void addTitleBar(QWidget *window)
{
    // Runs before the bar is created, or the bar would be moved down too. Direct children only:
    // deeper ones move with their parents.
    for (QWidget *content : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        content->move(content->pos() + QPoint(0, TitleBar::kHeight));
    window->setFixedSize(window->size() + QSize(0, TitleBar::kHeight));
    new TitleBar(window);
}

}  // namespace ui

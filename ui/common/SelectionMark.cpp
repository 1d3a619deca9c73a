#include "SelectionMark.h"

#include "Accessible.h"
#include "Picture.h"

#include <QApplication>
#include <QPainter>

namespace ui {

namespace {
constexpr QColor kBronzeLight(244, 206, 128);  // the skin's lightest bronze
}  // namespace

SelectionMark::SelectionMark(QWidget *window, const QList<QWidget *> &order) : QWidget(window)
{
    setObjectName(QStringLiteral("SelectionMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSilent(this);
    hide();
    for (QWidget *control : order) {
        if (qobject_cast<Picture *>(control)) {
            control->setFocusPolicy(Qt::TabFocus);  // never from a click
            m_pictures.append(control);
        }
    }
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // The focus chain is a ring: where it starts when the window becomes active is set apart.
    order.first()->setFocus();
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &SelectionMark::follow);
}

bool SelectionMark::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == parentWidget()
        && m_keysUsed != (type == QEvent::KeyPress)) {
        m_keysUsed = type == QEvent::KeyPress;
        follow();
    }
    return false;
}

// Around the picture that has the focus, one pixel out, over whatever lies there.
void SelectionMark::follow()
{
    QWidget *focus = QApplication::focusWidget();
    const bool shown = m_keysUsed && m_pictures.contains(focus);
    if (shown) {
        setGeometry(focus->geometry().adjusted(-1, -1, 1, 1));
        setMask(QRegion(rect()) - QRegion(rect().adjusted(1, 1, -1, -1)));
        raise();
    }
    setVisible(shown);
}

void SelectionMark::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), kBronzeLight);
}

}  // namespace ui

#include "Unit2.h"

#include "Controls.h"
#include "Fonts.h"
#include "Picture.h"
#include "SelectionMark.h"
#include "Skin.h"
#include "Unit2Layout.h"

#include <QEvent>
#include <QPen>
#include <QPlainTextEdit>
#include <QShortcut>

namespace {
// A list box from the layout, filled with its lines and set up as a read-only list.
ui::TextBox *setUpList(ui::TextBox *list, int first, int last)
{
    const QString heading = list->toPlainText();
    list->setAccessibleName(heading);
    list->setFont(ui::tahoma(11, true));
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::gray);  // the border line
    list->setPalette(palette);
    list->setFrameStyle(QFrame::Box | QFrame::Plain);
    list->setLineWidth(1);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    list->setPlainText(form2::listText(heading, first, last));
    // The stand-in bold's strokes are thin; a hairline outline gives them their weight.
    if (ui::boldByOverstrike(list->font()))
        list->outlineText(QPen(Qt::white, 0.7));
    list->setReadOnly(true);
    // Read-only, the caret still moves and selects from the keyboard, as in a native text box.
    list->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    list->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Scrolling moves the drawn lines and paints only the strip that comes into view; but the
    // lines touch and the bold reaches past a line's box, so the moved copy would keep bits of
    // the line scrolled out. Draw the whole view afresh after any scroll (by wheel, bar, page
    // or key alike: the view reports each one with the distance moved).
    QWidget *view = list->viewport();
    QObject::connect(list, &QPlainTextEdit::updateRequest, view, [view](const QRect &, int dy) {
        if (dy != 0)
            view->update();
    });
    return list;
}
}  // namespace

TForm2::TForm2()
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Список Ингридиентов"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(440, 514);
    setFont(ui::tahoma(11, true));
    setPalette(QPalette(Qt::white, Qt::black));
    setAutoFillBackground(true);
    // Creation order is stacking order: skin first, the lists last, above everything.
    const QList<QWidget *> buttons = buildFixed();
    ui::buildControls<form2::kGridControls>(this, Qt::black);
    ui::buildControls<form2::kLinks>(this, Qt::black);
    const QList<QWidget *> lists = buildLists();
    new ui::SelectionMark(this, lists + buttons);
    // As the close button does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

QList<QWidget *> TForm2::buildFixed()
{
    const auto built = ui::buildControls<form2::kFixed>(this, Qt::black);
    ui::applySkinShape(this, built.get<ui::Picture>("Image4"));
    auto *closeButton = built.get<ui::Picture>("Image40");
    auto *helpButton = built.get<ui::Picture>("Image56");
    connect(closeButton, &ui::Picture::clicked, this, &QWidget::close);
    connect(helpButton, &ui::Picture::clicked, this, &TForm2::helpRequested);
    return {helpButton, closeButton};
}

QList<QWidget *> TForm2::buildLists()
{
    const auto built = ui::buildControls<form2::kLists>(this, Qt::black);
    m_herbList = setUpList(built.get<ui::TextBox>("Memo1"), 1, 15);
    QPlainTextEdit *stoneList = setUpList(built.get<ui::TextBox>("Memo2"), 16, 47);
    return {m_herbList, stoneList};
}

void TForm2::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange)
        focusFirstList();
    QWidget::changeEvent(event);
}

// Shown inside a window that is active already (where the list is a part of the main window),
// the list gets no activation of its own to take the keyboard at.
void TForm2::showEvent(QShowEvent *event)
{
    focusFirstList();
    QWidget::showEvent(event);
}

void TForm2::focusFirstList()
{
    if (isActiveWindow() && !focusWidget())
        m_herbList->setFocus(Qt::ActiveWindowFocusReason);
}

// Tab goes round the list's own controls also where the list is a part of another window,
// whose controls it covers.
bool TForm2::focusNextPrevChild(bool next)
{
    if (isWindow())
        return QWidget::focusNextPrevChild(next);
    QWidget *from = focusWidget();
    if (!from)
        return false;
    for (QWidget *to = from;;) {
        to = next ? to->nextInFocusChain() : to->previousInFocusChain();
        if (to == from)
            return false;
        if (isAncestorOf(to) && to->isVisible() && to->isEnabled() && (to->focusPolicy() & Qt::TabFocus)) {
            to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

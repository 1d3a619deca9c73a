#include "Unit2.h"

#include "Controls.h"
#include "Fonts.h"
#include "Picture.h"
#include "Skin.h"
#include "Unit2Layout.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <QTextCursor>

namespace {
// A list box from the layout, filled with its lines and set up as a read-only list.
QPlainTextEdit *setUpList(QPlainTextEdit *memo, int first, int last)
{
    const QString heading = memo->toPlainText();
    memo->setAccessibleName(heading);
    memo->setFont(ui::tahoma(11, true));
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::gray);  // the border line
    memo->setPalette(palette);
    memo->setFrameStyle(QFrame::Box | QFrame::Plain);
    memo->setLineWidth(1);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setPlainText(form2::listText(heading, first, last));
    if (ui::boldByOverstrike(memo->font())) {
        // The stand-in bold's strokes are thin; a hairline outline gives them their weight.
        QTextCursor all(memo->document());
        all.select(QTextCursor::Document);
        QTextCharFormat outlined;
        outlined.setTextOutline(QPen(Qt::white, 0.7));
        all.mergeCharFormat(outlined);
    }
    memo->setReadOnly(true);
    // Read-only, the caret still moves and selects from the keyboard, as in a native text box.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Scrolling moves the drawn lines and paints only the strip that comes into view; but the
    // lines touch and the bold reaches past a line's box, so the moved copy would keep bits of
    // the line scrolled out. Draw the whole view afresh after any scroll (by wheel, bar, page
    // or key alike: the view reports each one with the distance moved).
    QWidget *view = memo->viewport();
    QObject::connect(memo, &QPlainTextEdit::updateRequest, view, [view](const QRect &, int dy) {
        if (dy != 0)
            view->update();
    });
    return memo;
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
    buildFixed();
    ui::buildControls(this, form2::grid(), Qt::black);
    ui::buildControls(this, form2::links(), Qt::black);
    buildLists();
}

void TForm2::buildFixed()
{
    const ui::Built built = ui::buildControls(this, form2::fixedControls(), Qt::black);
    ui::applySkinShape(this);
    connect(built.get<ui::Picture>("Image40"), &ui::Picture::clicked, this, &QWidget::close);
    connect(built.get<ui::Picture>("Image56"), &ui::Picture::clicked, this, &TForm2::helpRequested);
}

void TForm2::buildLists()
{
    const ui::Built built = ui::buildControls(this, form2::lists(), Qt::black);
    m_memo1 = setUpList(built.get<QPlainTextEdit>("Memo1"), 1, 15);
    QPlainTextEdit *memo2 = setUpList(built.get<QPlainTextEdit>("Memo2"), 16, 47);
    setTabOrder(m_memo1, memo2);
}

void TForm2::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !focusWidget())
        m_memo1->setFocus(Qt::ActiveWindowFocusReason);
    QWidget::changeEvent(event);
}

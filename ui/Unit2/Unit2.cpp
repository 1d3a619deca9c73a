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
#include <QtMath>

namespace {
constexpr ui::FontSpec kNumberFont = {11, false};

// Keeps a label centred where the layout centres it, whatever width its font gives the text.
void centreOn(QWidget *label, double centre)
{
    label->move(qFloor(centre - label->width() / 2.0), label->y());
}

QPlainTextEdit *makeList(QWidget *parent, const char *name, int x, const QStringList &lines)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setAccessibleName(lines.first());
    memo->setGeometry(x, 328, 121, 153);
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
    memo->setPlainText(lines.join(QLatin1Char('\n')));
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
    buildGrid();
    buildLinks();
    buildLists();
}

void TForm2::buildFixed()
{
    ui::buildControls(this, unit2::fixedControls(), Qt::black);
    ui::applySkinShape(this);
    centreOn(findChild<QWidget *>(QStringLiteral("Label1")), unit2::kTitleCentre);
    connect(findChild<ui::Picture *>(QStringLiteral("Image40")), &ui::Picture::clicked, this,
            &TForm2::Image40Click);
    connect(findChild<ui::Picture *>(QStringLiteral("Image56")), &ui::Picture::clicked, this,
            &TForm2::Image56Click);
}

void TForm2::buildGrid()
{
    // Each number label after its picture, so that "15" is drawn over the edge of picture 15.
    for (const unit2::GridEntry &e : unit2::grid()) {
        const QByteArray file = QStringLiteral("ingredients/%1.jpg").arg(e.number, 2, 10, QLatin1Char('0')).toUtf8();
        const QByteArray line = unit2::listLine(e).toUtf8();  // a screen reader names it as the list does
        const QByteArray number = QByteArray::number(e.number);
        ui::buildControl(this, {.kind = ui::Kind::Picture, .name = e.picture, .x = e.pictureX, .y = e.pictureY,
                                .picture = file.constData(), .accessibleName = line.constData()}, Qt::black);
        ui::buildControl(this, {.kind = ui::Kind::Label, .name = e.label, .x = e.labelX, .y = e.labelY,
                                .font = kNumberFont, .text = number.constData()}, Qt::black);
    }
}

void TForm2::buildLinks()
{
    for (const ui::ControlSpec &row : unit2::links())
        centreOn(ui::buildControl(this, row, Qt::black), unit2::kLinksCentre);
}

void TForm2::buildLists()
{
    m_memo1 = makeList(this, "Memo1", 32, unit2::listLines("Цветы и Травы:", 1, 15));
    QPlainTextEdit *memo2 = makeList(this, "Memo2", 288, unit2::listLines("Камни:", 16, 47));
    setTabOrder(m_memo1, memo2);
}

void TForm2::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !focusWidget())
        m_memo1->setFocus(Qt::ActiveWindowFocusReason);
    QWidget::changeEvent(event);
}

void TForm2::Image40Click()
{
    close();
}

void TForm2::Image56Click()
{
    emit helpRequested();
}

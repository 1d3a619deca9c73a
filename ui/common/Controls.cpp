/*
 * Turns rows of a layout table into child widgets of a window. The table-wide buildControls passes
 * each row to buildControl, where make picks the widget by kind, and the name, tooltip and
 * screen-reader settings shared by all kinds are applied afterwards. Rows must come in order,
 * because a caption is looked up among the controls already built. Optional texts are tested by
 * their first character, so "none" is an empty string, not null.
 */
#include "Controls.h"

#include "Accessible.h"
#include "Fonts.h"
#include "Picture.h"
#include "TextBox.h"
#include "TextLabel.h"

#include <QFontMetricsF>
#include <QTabWidget>
#include <QtMath>

namespace ui {

namespace {
// Tahoma draws these blanks 3 px wide on the screen the pages were laid out for; a
// substitute's wider blanks would run the rules into the portrait and off the page.
QFont ruleFont()
{
    QFont font = tahoma(11);
    // Word spacing is added to a blank's own advance, so the difference brings it to 3 px: a blank
    // 4 px wide gets -1.
    font.setWordSpacing(3 - QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
    return font;
}
}  // namespace

// A link is underlined whatever its row says, and a rule ignores the row's font altogether.
QFont labelFont(const ControlSpec &row)
{
    const FontSpec &f = row.font;
    switch (row.kind) {
    case Kind::Link:
        return tahoma(f.px, f.bold, true);
    case Kind::Rule:
        return ruleFont();
    default:
        return tahoma(f.px, f.bold, f.underline);
    }
}

namespace {
QWidget *makeLabel(QWidget *parent, const ControlSpec &row, QColor background)
{
    auto *label = new TextLabel(parent, labelFont(row), QColor(row.color), background);
    label->move(row.x, row.y);
    label->setRightAligned(row.align == Align::Right);
    const QString text = QString::fromUtf8(row.text);
    if (*row.picture && textsFromPictures())
        label->setTextPicture(text, QString::fromUtf8(row.picture));
    else
        label->setText(text);
    // Centring needs the label's final width, so it follows the text. In a box of 100, a label 61
    // wide moves right by 19; one 103 wide starts 2 px left of the box.
    if (row.align == Align::Centre)
        label->move(row.x + qFloor((row.width - label->width()) / 2.0), row.y);
    return label;
}

QWidget *makeTextBox(QWidget *parent, const ControlSpec &row)
{
    auto *box = new TextBox(QString::fromUtf8(row.text), parent);
    box->setGeometry(row.x, row.y, row.width, row.height);
    return box;
}

QWidget *makePage(QWidget *parent, const ControlSpec &row)
{
    // Created without a parent because addTab gives it one.
    auto *page = new QWidget;
    const QString caption = QString::fromUtf8(row.text);
    qobject_cast<QTabWidget *>(parent)->addTab(page, caption);
    // Named as its tab once it is a page: a screen reader may ask what it is at once.
    page->setAccessibleName(caption);
    return page;
}

QWidget *makePicture(QWidget *parent, const ControlSpec &row)
{
    // Only an icon passes its width on; with 0 the picture takes its size from the file.
    auto *picture = new Picture(parent, QString::fromUtf8(row.picture), row.kind == Kind::Icon ? row.width : 0);
    picture->move(row.x, row.y);
    return picture;
}

QWidget *make(QWidget *parent, const ControlSpec &row, QColor labelBackground)
{
    switch (row.kind) {
    case Kind::Label:
    case Kind::Link:
    case Kind::Rule:
        return makeLabel(parent, row, labelBackground);
    case Kind::TextBox:
        return makeTextBox(parent, row);
    case Kind::TabPage:
        return makePage(parent, row);
    case Kind::Picture:
    case Kind::Icon:
        break;
    }
    return makePicture(parent, row);
}
}  // namespace

QWidget *buildControl(QWidget *parent, const ControlSpec &row, QColor labelBackground)
{
    QWidget *widget = make(parent, row, labelBackground);
    widget->setObjectName(QString::fromLatin1(row.name));
    if (*row.tooltip)
        widget->setToolTip(QString::fromUtf8(row.tooltip));
    // A label is named by whatever text it shows at the time.
    const bool isPicture = row.kind == Kind::Picture || row.kind == Kind::Icon;
    // The first non-empty name wins; a tooltip stands in for pictures only.
    for (const char *name : {row.accessibleName, isPicture ? row.tooltip : ""}) {
        if (*name) {
            widget->setAccessibleName(QString::fromUtf8(name));
            break;
        }
    }
    if (row.silent || row.kind == Kind::Rule)
        setSilent(widget);
    return widget;
}

namespace detail {
QList<QWidget *> buildControls(QWidget *parent, std::span<const ControlSpec> rows, std::span<const int> captions,
                               QColor labelBackground)
{
    QList<QWidget *> built;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QWidget *widget = buildControl(parent, rows[i], labelBackground);
        // With captions {-1, 0}, row 1 is captioned by the first control built.
        if (captions[i] >= 0)
            setCaption(widget, built[captions[i]]);
        built.append(widget);
    }
    return built;
}
}  // namespace detail

}  // namespace ui

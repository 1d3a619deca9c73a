#include "Controls.h"

#include "Accessible.h"
#include "Fonts.h"
#include "Picture.h"
#include "TextLabel.h"

#include <QHash>

namespace ui {

namespace {
QWidget *makeLabel(QWidget *parent, const ControlSpec &row, QColor background)
{
    const FontSpec &f = row.font;
    auto *label = new TextLabel(parent, tahoma(f.px, f.bold, f.underline), QColor(row.color), background);
    if (row.rightEdge > 0) {
        label->move(row.rightEdge, row.y);
        label->setRightAligned(true);
    } else {
        label->move(row.x, row.y);
    }
    label->setText(QString::fromUtf8(row.text));
    return label;
}

QWidget *makePicture(QWidget *parent, const ControlSpec &row)
{
    auto *picture = new Picture(parent, QString::fromUtf8(row.picture));
    picture->move(row.x, row.y);
    return picture;
}
}  // namespace

QWidget *buildControl(QWidget *parent, const ControlSpec &row, QColor labelBackground)
{
    QWidget *widget = row.kind == Kind::Label ? makeLabel(parent, row, labelBackground)
                                               : makePicture(parent, row);
    widget->setObjectName(QString::fromLatin1(row.name));
    if (*row.tooltip)
        widget->setToolTip(QString::fromUtf8(row.tooltip));
    // A label is named by whatever text it shows at the time.
    for (const char *name : {row.accessibleName, row.kind == Kind::Label ? "" : row.tooltip}) {
        if (*name) {
            widget->setAccessibleName(QString::fromUtf8(name));
            break;
        }
    }
    return widget;
}

void buildControls(QWidget *parent, std::span<const ControlSpec> rows, QColor labelBackground)
{
    QHash<QByteArrayView, QWidget *> built;
    for (const ControlSpec &row : rows) {
        QWidget *widget = buildControl(parent, row, labelBackground);
        if (*row.caption)
            setCaption(widget, built.value(row.caption));
        built.insert(row.name, widget);
    }
}

}  // namespace ui

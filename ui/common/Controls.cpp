#include "Controls.h"

#include "Fonts.h"
#include "Picture.h"
#include "TextLabel.h"

namespace ui {

namespace {
QWidget *makeLabel(QWidget *parent, const ControlSpec &spec, QColor background)
{
    const FontSpec &f = spec.font;
    auto *label = new TextLabel(parent, tahoma(f.px, f.bold, f.underline), QColor(spec.color), background);
    if (spec.rightEdge > 0) {
        label->move(spec.rightEdge, spec.y);
        label->setRightAligned(true);
    } else {
        label->move(spec.x, spec.y);
    }
    label->setText(QString::fromUtf8(spec.text));
    return label;
}

QWidget *makePicture(QWidget *parent, const ControlSpec &spec)
{
    auto *picture = new Picture(parent, art(QString::fromUtf8(spec.picture)));
    picture->move(spec.x, spec.y);
    return picture;
}
}  // namespace

QWidget *buildControl(QWidget *parent, const ControlSpec &spec, QColor labelBackground)
{
    QWidget *widget = spec.kind == Kind::Label ? makeLabel(parent, spec, labelBackground)
                                               : makePicture(parent, spec);
    widget->setObjectName(QString::fromLatin1(spec.name));
    if (*spec.tooltip)
        widget->setToolTip(QString::fromUtf8(spec.tooltip));
    for (const char *name : {spec.accessibleName, spec.text, spec.tooltip}) {
        if (*name) {
            widget->setAccessibleName(QString::fromUtf8(name));
            break;
        }
    }
    return widget;
}

void buildControls(QWidget *parent, std::span<const ControlSpec> specs, QColor labelBackground)
{
    for (const ControlSpec &spec : specs)
        buildControl(parent, spec, labelBackground);
}

}  // namespace ui

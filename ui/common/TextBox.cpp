#include "TextBox.h"

#include <QMouseEvent>

namespace ui {

TextBox::TextBox(const QString &text, QWidget *parent) : QPlainTextEdit(text, parent) {}

bool TextBox::viewportEvent(QEvent *event)
{
    // Qt arms its drag when a plain press lands on the selection; a press with Shift only
    // extends it. The caret goes where the press is, so the view does not scroll.
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton && press->modifiers() != Qt::ShiftModifier
            && textCursor().hasSelection())
            setTextCursor(cursorForPosition(press->position().toPoint()));
    }
    return QPlainTextEdit::viewportEvent(event);
}

}  // namespace ui

#include "TextBox.h"

#include <QMimeData>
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

void TextBox::insertFromMimeData(const QMimeData *source)
{
    // Qt 6.4 reads the first of the source's formats without asking whether it has any, and
    // X11's selection and clipboard have none while no application owns them: a middle click
    // or Ctrl+V would crash the program. Only the text goes on, so that markdown offered first
    // is not read as rich text either.
    if (!source || !source->hasText())
        return;
    QMimeData text;
    text.setText(source->text());
    QPlainTextEdit::insertFromMimeData(&text);
}

}  // namespace ui

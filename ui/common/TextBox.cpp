#include "TextBox.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QPen>
#include <QRawFont>
#include <QTextCharFormat>
#include <QTextCursor>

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

void TextBox::outlineText(const QPen &pen)
{
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextCharFormat outlined;
    outlined.setTextOutline(pen);
    all.mergeCharFormat(outlined);
    m_outlined = true;
}

void TextBox::paintEvent(QPaintEvent *event)
{
    // Qt 6.4 loads outlined text's glyphs through the face's FreeType transform as the last glyph
    // it rasterised from that face (at any size, for any widget) left it: moved by where within
    // a pixel that glyph began. The outlines then round to other points, and the text comes out
    // a few grey levels off after some text drawn before it. A font engine made on the face (a
    // copy at another size) sets the transform back first.
    if (m_outlined) {
        QRawFont face = QRawFont::fromFont(font());
        face.setPixelSize(face.pixelSize() + 1);
    }
    QPlainTextEdit::paintEvent(event);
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

#pragma once

#include <QPlainTextEdit>

namespace ui {

// A multi-line text box whose text is never dragged away: selecting, copying, pasting and
// typing work as in any text box, but a press on the selection starts a new selection
// instead of a drag. Nothing here is worth dragging, and Qt's text drag can outlive its
// button (the box's auto-scroll may start it after the release), holding every
// application's pointer until the program ends. What is pasted or dropped into it comes in
// as its plain text, or not at all.
class TextBox : public QPlainTextEdit
{
public:
    TextBox(const QString &text, QWidget *parent);

    // Draws every glyph of the text it holds now with an outline of `pen` round it, as well as
    // filled.
    void outlineText(const QPen &pen);

protected:
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    bool m_outlined = false;
};

}  // namespace ui

#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// A one-line label that is always exactly as wide as its text: every space is drawn at
// full width, and a label keeps its top-left corner (or, right-aligned, its right edge)
// when its text changes. Drawn on `background`, or see-through when it is invalid.
class TextLabel : public QWidget
{
    Q_OBJECT
public:
    TextLabel(QWidget *parent, const QFont &font, QColor color, QColor background);

    QString text() const { return m_text; }
    void setText(const QString &text);
    // Shows `text` as `picture` (below :/art/), the picture generator's drawing of it in this
    // label's face and colour, at its size, until the program's faces are registered
    // (registerDeferredFonts) or the text changes; then the live text, which looks the same.
    void setTextPicture(const QString &text, const QString &picture);
    void setRightAligned(bool rightAligned) { m_rightAligned = rightAligned; }

    // How wide a label is that shows `text` in `font`: its advance, rounded up.
    static int widthOf(const QFont &font, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fit();
    void resizeTo(int width);
    void setTextOnly(const QString &text);

    QString m_text;
    QString m_picture;  // shown instead of the live text while set
    QColor m_color;
    QColor m_background;
    bool m_rightAligned = false;
};

}  // namespace ui

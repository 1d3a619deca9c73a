#pragma once

#include <QLabel>

// The main window's description box: wrapped, read-only text, which it may show first as the
// picture generator's drawing of it, as ui::TextLabel::setTextPicture does.
class DescriptionBox : public QLabel
{
    Q_OBJECT
public:
    explicit DescriptionBox(QWidget *parent);

    // Shows `text` as `picture` (below :/art/) at the box's top left, until the program's faces
    // are registered (ui::registerDeferredFonts) or the text changes; then the live text.
    void setTextPicture(const QString &text, const QString &picture);
    // A new text, drawn live. Hides QLabel's, which knows nothing of the picture.
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawLive();

    QString m_picture;  // shown instead of the live text while set
};

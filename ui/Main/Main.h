// The main window, where the user picks a powder and reads its recipe. It keeps the
// program's own names: class TForm1, instance Form1 (app::WindowSet), folder Main; the
// controls' names are mapped to their roles beside the rows of the form1 tables.
#pragma once

#include "DragPicture.h"
#include "PowderCatalogue.h"

#include <QList>
#include <QWidget>
#include <array>

class DescriptionBox;
namespace ui {
class TextLabel;
}

// The main window: the skin with its close and help buttons, the powder shelf and the
// recipe panel.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    TForm1();

    // Writes the row's nine texts into the recipe panel.
    void ShowPowder(const TPowderEntry &entry);

    // What the drag makes of a place the window system gives the window unasked.
    void setUnaskedDragPlace(UnaskedPlace answer) { m_background->setUnaskedPlace(answer); }

signals:
    void listRequested();
    void helpRequested();
    // A press on the background picture has begun a drag: see DragPicture::dragStarted.
    void dragStarted();
    // The window manager refused the drag's move to where the user took the window: see
    // DragPicture::handOverRequested.
    void moveHandOverRequested(QPoint placed, QPoint pointer);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<QWidget *> buildFrame();
    void buildShelf();
    QWidget *buildPanel();
    void buildDescription(QWidget *caption);
    QWidget *shelfNeighbour(QWidget *from, int key) const;

    // A label of the panel and the text of a row it shows: the powder's name, degree,
    // element and four ingredients.
    struct Display {
        ui::TextLabel *label;
        std::string_view TPowderEntry::*field;
    };
    DragPicture *m_background = nullptr;         // Image2
    std::array<Display, 7> m_displays{};
    QList<QWidget *> m_shelf;                    // the powder icons, in the catalogue's order
    DescriptionBox *m_descriptionBox = nullptr;  // Descr
    ui::TextLabel *m_brewTimeLabel = nullptr;    // Label18
};

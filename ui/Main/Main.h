#pragma once

#include "PowderCatalogue.h"

#include <QWidget>

class QLabel;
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

signals:
    void listRequested();
    void helpRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildFrame();
    void buildShelf();
    void buildPanel();
    void PowderClick(const QString &iconName);

    ui::TextLabel *display(const char *name) const;
    QLabel *m_descr = nullptr;
};

// The help window, opened by the help buttons of the main and list windows. It keeps the
// program's own names: class TForm3, instance Form3 (app::WindowSet), folder Unit3; the
// controls' names are mapped to their roles beside the rows of the form3 tables.
#pragma once

#include <QWidget>

// The help window: about, credits and guide pages on one tabbed page control.
class TForm3 : public QWidget
{
public:
    TForm3();

private:
    void buildPages();
};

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

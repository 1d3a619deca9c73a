#pragma once

#include <QWidget>

// The help window.
class TForm3 : public QWidget
{
public:
    TForm3();
};

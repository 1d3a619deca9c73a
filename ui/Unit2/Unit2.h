#pragma once

#include <QWidget>

// The ingredient list window.
class TForm2 : public QWidget
{
    Q_OBJECT
public:
    TForm2();

signals:
    void helpRequested();
};

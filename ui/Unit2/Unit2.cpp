#include "Unit2.h"

#include "Fonts.h"

TForm2::TForm2()
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Список Ингридиентов"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(440, 514);
    setFont(ui::tahoma(11, true));
    setPalette(QPalette(Qt::white, Qt::black));
    setAutoFillBackground(true);
}

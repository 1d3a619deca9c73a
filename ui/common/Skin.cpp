#include "Skin.h"

#include <QBitmap>
#include <QPixmap>
#include <QWidget>

namespace ui {

void applySkinShape(QWidget *window, const QPixmap &skin)
{
    window->setMask(skin.createMaskFromColor(QColor(0, 255, 255), Qt::MaskInColor));
}

}  // namespace ui

#include "Skin.h"
#include "Art.h"
#include "Picture.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace ui {

namespace {
// The kept pixels as one rectangle per run in each row: built straight from the scan lines,
// it skips the mask bitmap and the bitmap-to-region pass the window would otherwise make.
QRegion keptRegion(const QImage &skin)
{
    QList<QRect> runs;
    const auto isKept = [](QRgb pixel) { return pixel != kSkinKey; };
    for (int y = 0; y < skin.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(skin.constScanLine(y));
        const QRgb *const end = row + skin.width();
        for (const QRgb *kept = std::find_if(row, end, isKept); kept != end;) {
            const QRgb *cut = std::find(kept, end, kSkinKey);
            runs.append(QRect(int(kept - row), y, int(cut - kept), 1));
            kept = std::find_if(cut, end, isKept);
        }
    }
    QRegion region;
    region.setRects(runs.constData(), int(runs.size()));
    return region;
}

// Qt hands a window's shape to the window system, in the screen's own pixels, only when the
// shape is set: moved onto a screen of another scale, or left on one whose scale changed, the
// window would keep the shape of the old scale, cut too small or too large (Qt 6.4's X11 and
// Windows platforms add no step of their own). The widget ignores the same shape set again,
// so it is set again on the window's QWindow, once Qt has taken in the new scale.
class ShapeKeeper : public QObject
{
public:
    explicit ShapeKeeper(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
        for (QScreen *screen : QGuiApplication::screens())
            watch(screen);
        connect(qGuiApp, &QGuiApplication::screenAdded, this, &ShapeKeeper::watch);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ScreenChangeInternal)
            applyAgainLater();
        return false;
    }

private:
    void watch(QScreen *screen)
    {
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ShapeKeeper::applyAgainLater);
    }
    void applyAgainLater()
    {
        QMetaObject::invokeMethod(this, [this] {
            if (QWindow *handle = m_window->windowHandle())
                handle->setMask(handle->mask());
        }, Qt::QueuedConnection);
    }

    QWidget *m_window;
};
}  // namespace

void applySkinShape(QWidget *window, Picture *skin)
{
    skin->setSkin();
    // Made once: both skinned windows share it, and the skin never changes.
    static const QRegion shape = keptRegion(art(QStringLiteral("skin/skin.bmp")).toImage().convertToFormat(QImage::Format_RGB32));
    window->setMask(shape);
    new ShapeKeeper(window);
}

}  // namespace ui

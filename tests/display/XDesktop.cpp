#include "XDesktop.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

QString xtool(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QRgb screenPixel(QPoint at)
{
    // Straight from the X server: the test's own Qt may run on another platform.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    auto cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(at.x()), int16_t(at.y()),
                                1, 1, ~0u);
    xcb_get_image_reply_t *reply = xcb_get_image_reply(connection, cookie, nullptr);
    QRgb pixel = 0;
    if (reply && xcb_get_image_data_length(reply) >= 4) {
        uint32_t value = 0;
        std::memcpy(&value, xcb_get_image_data(reply), 4);
        pixel = qRgb(int(value >> 16) & 0xff, int(value >> 8) & 0xff, int(value) & 0xff);
    }
    std::free(reply);
    xcb_disconnect(connection);
    return pixel;
}

QImage screenshot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

namespace {
// Whether a point of the title banner shows the skin's colour there (near it, for a display
// that scales and smooths the window).
bool painted(const QRect &window)
{
    static const QImage skin(QStringLiteral(SKIN_BMP));
    const QPoint probe(60, 4);
    const QRgb expected = skin.pixel(probe);
    const QRgb seen = screenPixel(window.topLeft() + probe * window.width() / skin.width());
    return std::abs(qRed(seen) - qRed(expected)) + std::abs(qGreen(seen) - qGreen(expected))
        + std::abs(qBlue(seen) - qBlue(expected)) < 60;
}
}  // namespace

Program::Program()
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(ZELVIKA_EXE), {});
    m_main = window(QStringLiteral("Зельвика v1.1"));
    // Ready once it is painted: a slow start (a sanitizer build, a busy machine) would
    // otherwise miss the test's first click.
    QTRY_VERIFY_WITH_TIMEOUT(m_main && painted(geometry(m_main)), 10000);
    QTest::qWait(200);  // let the window manager settle it before the test looks
}

Program::~Program()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

qulonglong Program::window(const QString &title, int timeoutMs) const
{
    // xdotool's own name matching is unreliable with Cyrillic titles: compare here instead.
    const QStringList search = {"search", "--onlyvisible", "--pid", QString::number(m_process.processId())};
    const QDeadlineTimer deadline(timeoutMs);
    do {
        for (const QString &id : xtool("xdotool", search).split('\n', Qt::SkipEmptyParts)) {
            if (xtool("xdotool", {"getwindowname", id}) == title)
                return id.toULongLong();
        }
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return 0;
}

int Program::waitForExit(int timeoutMs)
{
    // waitForFinished() says false for a process that has already ended.
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(timeoutMs))
        return -1;
    if (m_process.exitStatus() != QProcess::NormalExit)
        return -1;
    return m_process.exitCode();
}

QRect geometry(qulonglong window)
{
    if (!window)
        return {};  // xwininfo would wait for the user to pick one
    // xwininfo, not xdotool: xdotool adds a framed window's offset in its frame twice.
    const QString info = xtool("xwininfo", {"-id", QString::number(window)});
    const auto value = [&](const char *key) {
        return QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(key))).match(info).captured(1).toInt();
    };
    return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")};
}

QMargins frameExtents(qulonglong window)
{
    const QString line = xtool("xprop", {"-id", QString::number(window), "_NET_FRAME_EXTENTS"});
    const QStringList lrtb = line.section('=', 1).split(',', Qt::SkipEmptyParts);
    if (lrtb.size() != 4)
        return {};
    return {lrtb[0].toInt(), lrtb[2].toInt(), lrtb[1].toInt(), lrtb[3].toInt()};
}

void clickAt(qulonglong window, QPoint point)
{
    mouseTo(geometry(window).topLeft() + point);
    xtool("xdotool", {"click", "1"});
    QTest::qWait(150);
}

void mouseTo(QPoint screenPoint)
{
    // --sync waits for the pointer to move, forever when it is there already.
    const QString here = xtool("xdotool", {"getmouselocation", "--shell"});
    if (here.startsWith(QStringLiteral("X=%1\nY=%2\n").arg(screenPoint.x()).arg(screenPoint.y())))
        return;
    xtool("xdotool", {"mousemove", "--sync", QString::number(screenPoint.x()), QString::number(screenPoint.y())});
}

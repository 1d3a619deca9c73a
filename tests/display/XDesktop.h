#pragma once

#include <QImage>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QStringList>

// Runs an X tool (xdotool, xprop, wmctrl) and returns what it printed.
QString xtool(const QString &program, const QStringList &args);

// The whole screen as the user sees it.
QImage screenshot();

// One pixel of the screen, read from the X server named by DISPLAY.
QRgb screenPixel(QPoint at);

// A running copy of the program, found and driven from outside as a user would.
class Program
{
public:
    Program();   // starts it and waits for its main window
    ~Program();  // ends it if the test has not

    // The id of the program's visible window titled `title`, or 0 after `timeoutMs`.
    qulonglong window(const QString &title, int timeoutMs = 5000) const;
    qulonglong main() const { return m_main; }

    // Exit status once the program ended within `timeoutMs`, or -1.
    int waitForExit(int timeoutMs = 5000);
    qint64 pid() const { return m_process.processId(); }

private:
    QProcess m_process;
    qulonglong m_main = 0;
};

// Client geometry of a window on the screen, and the frame the window manager put around it.
QRect geometry(qulonglong window);
QMargins frameExtents(qulonglong window);

// Pointer actions at a point relative to a window's top-left corner.
void clickAt(qulonglong window, QPoint point);
void mouseTo(QPoint screenPoint);

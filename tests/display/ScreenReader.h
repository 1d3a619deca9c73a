#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QStringList>
#include <optional>

// The program as a screen reader reaches it, on a desktop without input devices: turned on as
// Orca turns it on, over the accessibility bus that the session bus at `sessionBus` starts for
// it. A window is found by its name, at the top or as a part of another window.
class ScreenReader
{
public:
    explicit ScreenReader(const QString &sessionBus);
    ~ScreenReader();
    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;

    // Presses the button named `button` in process `pid`'s window named `window`, or in a part
    // of it (a title bar), through its one action; false where no such button is offered within
    // the while a window takes to show.
    bool press(qint64 pid, const QString &window, const QString &button);

    // Waits until process `pid` says its window named `window` shows on the screen (or, with
    // `shown` false, that it does not); false where that does not come within the while a
    // window takes to show.
    bool awaitShowing(qint64 pid, const QString &window, bool shown = true);

    // The name of what has the keyboard in process `pid`, as far as it shows; empty where
    // nothing has.
    QString focused(qint64 pid) const;

private:
    QList<uint> states(const QString &program, const QString &path) const;
    QString focusedUnder(const QString &program, const QString &path) const;
    QDBusMessage call(const QString &service, const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const;
    std::optional<QString> connectionOf(qint64 pid) const;
    QStringList children(const QString &program, const QString &parent) const;
    std::optional<QString> frame(const QString &program, const QString &name) const;
    QString name(const QString &program, const QString &path) const;
    uint role(const QString &program, const QString &path) const;
    std::optional<QString> child(const QString &program, const QString &parent, const QString &name,
                                 std::optional<uint> role = std::nullopt) const;

    QDBusConnection m_session;
    QDBusConnection m_bus{QString()};
};

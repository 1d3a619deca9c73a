// Two X sessions of xsession.sh started side by side, as two desktops run at once: what the
// session bus of each starts on demand lives in that session's own folders, so that a screen
// reader's client in one session never reaches the other session's programs.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {
constexpr int kActivationMs = 60000;  // the accessibility bus started on a busy machine

// What a session's bus starts for a screen reader: its accessibility bus, and the process that
// runs it.
class AccessibilityBus
{
public:
    explicit AccessibilityBus(const QString &sessionFolder)
        : m_name(QStringLiteral("zelvika-") + QDir(sessionFolder).dirName())
    {
        QDBusConnection bus = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=") + sessionFolder + QStringLiteral("/bus"), m_name);
        const QDBusMessage address = bus.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
            QStringLiteral("GetAddress")), QDBus::Block, kActivationMs);
        // An error's first argument is its message, not an address.
        if (address.type() == QDBusMessage::ReplyMessage)
            m_address = address.arguments().value(0).toString();
        if (m_address.isEmpty())
            qWarning("no accessibility bus: %s %s", qPrintable(address.errorName()), qPrintable(address.errorMessage()));
        const QString daemon = QStringLiteral("org.freedesktop.DBus");
        const QDBusMessage pid = bus.call(QDBusMessage::createMethodCall(
            daemon, QStringLiteral("/org/freedesktop/DBus"), daemon, QStringLiteral("GetConnectionUnixProcessID"))
            << QStringLiteral("org.a11y.Bus"));
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid.arguments().value(0).toUInt()));
        if (environ.open(QIODevice::ReadOnly))
            m_environment = environ.readAll().split('\0');
    }
    ~AccessibilityBus() { QDBusConnection::disconnectFromBus(m_name); }

    // The folder of the socket it listens on, or empty where it gives no socket path.
    QString socketFolder() const
    {
        for (const QString &part : m_address.split(QLatin1Char(','))) {
            const qsizetype at = part.indexOf(QLatin1String("path="));
            if (at >= 0)
                return QFileInfo(part.mid(at + 5)).path();
        }
        return {};
    }

    // A variable of its launcher's environment.
    QString variable(const QByteArray &name) const
    {
        for (const QByteArray &entry : m_environment) {
            if (entry.startsWith(name + '='))
                return QString::fromLocal8Bit(entry.mid(name.size() + 1));
        }
        return {};
    }

private:
    QString m_name;
    QString m_address;
    QList<QByteArray> m_environment;
};

// Whether `path` lies inside folder `folder`.
bool inside(const QString &path, const QString &folder)
{
    return !path.isEmpty() && QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
}
}  // namespace

class TestSessionBuses : public QObject
{
    Q_OBJECT
private slots:
    void accessibilityBusIsTheSessionsOwn_data();
    void accessibilityBusIsTheSessionsOwn();
};

void TestSessionBuses::accessibilityBusIsTheSessionsOwn_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("the folder of its socket") << "socket";
    QTest::newRow("its launcher's home") << "HOME";
    QTest::newRow("its launcher's runtime folder") << "XDG_RUNTIME_DIR";
}

// Each session's accessibility bus, and what the process that runs it was given, lie in that
// session's folder: never in the other's, never in one both share.
void TestSessionBuses::accessibilityBusIsTheSessionsOwn()
{
    QFETCH(QString, what);
    // The two sessions' folders, as the test is given them.
    const QStringList sessions = {qEnvironmentVariable("ZELVIKA_SESSION_A"), qEnvironmentVariable("ZELVIKA_SESSION_B")};
    QVERIFY(!sessions.contains(QString()));
    QStringList found;
    for (const QString &session : sessions) {
        const AccessibilityBus bus(session);
        found << (what == QLatin1String("socket") ? bus.socketFolder() : bus.variable(what.toLatin1()));
        QVERIFY2(inside(found.last(), session),
                 qPrintable(QStringLiteral("%1 is \"%2\", outside the session's folder %3").arg(what, found.last(), session)));
    }
    QVERIFY(found.first() != found.last());
}

QTEST_GUILESS_MAIN(TestSessionBuses)
#include "tst_session_buses.moc"

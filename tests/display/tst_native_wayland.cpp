// The program on a Wayland compositor's own surfaces, with no X server anywhere: weston's
// headless desktop (OwnWeston). It starts and stays up, draws no aqua pixel, its skin's
// cut-out shows the desktop, its list and help windows are children of the main window, and
// its close button ends it with status 0. The compositor has no input devices: the buttons
// are pressed as a screen reader presses them, through AT-SPI, and no drag can be tried.
#include "OwnWeston.h"
#include "Places.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <optional>

namespace {
constexpr int kShowMs = 60000;  // a window shown, or the program ended, on a busy machine
const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
constexpr uint kPushButton = 43;  // ATSPI_ROLE_PUSH_BUTTON

// The program as a screen reader reaches it: turned on as Orca turns it on, over the
// accessibility bus that the session bus starts for it.
class ScreenReader
{
public:
    explicit ScreenReader(const QString &sessionBus)
        : m_session(QDBusConnection::connectToBus(sessionBus, QStringLiteral("zelvika-session")))
    {
        QDBusMessage enable = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Set"));
        enable << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled")
               << QVariant::fromValue(QDBusVariant(true));
        m_session.call(enable);
        const QDBusMessage address = m_session.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
            QStringLiteral("GetAddress")));
        if (!address.arguments().isEmpty())
            m_bus = QDBusConnection::connectToBus(address.arguments().first().toString(), QStringLiteral("zelvika-a11y"));
    }
    ~ScreenReader()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("zelvika-a11y"));
        QDBusConnection::disconnectFromBus(QStringLiteral("zelvika-session"));
    }

    // Presses the button named `button` in process `pid`'s window titled `window`, through its
    // one action; false where no such button is offered within the while a window takes to show.
    bool press(qint64 pid, const QString &window, const QString &button)
    {
        for (const QDeadlineTimer deadline(kShowMs); !deadline.hasExpired(); QTest::qWait(100)) {
            const std::optional<QString> program = connectionOf(pid);
            const std::optional<QString> frame = program ? child(*program, kRoot, window) : std::nullopt;
            const std::optional<QString> found = frame ? child(*program, *frame, button, kPushButton) : std::nullopt;
            if (found)
                return call(*program, *found, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {0})
                    .arguments()
                    .value(0)
                    .toBool();
        }
        return false;
    }

private:
    QDBusMessage call(const QString &service, const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        return m_bus.call(message);
    }

    std::optional<QString> connectionOf(qint64 pid) const
    {
        const QString bus = QStringLiteral("org.freedesktop.DBus");
        const QStringList names = call(bus, QStringLiteral("/org/freedesktop/DBus"), bus, QStringLiteral("ListNames"))
                                      .arguments()
                                      .value(0)
                                      .toStringList();
        for (const QString &name : names) {
            const QVariant owner = call(bus, QStringLiteral("/org/freedesktop/DBus"), bus,
                                        QStringLiteral("GetConnectionUnixProcessID"), {name})
                                       .arguments()
                                       .value(0);
            if (name.startsWith(QLatin1Char(':')) && owner.toLongLong() == pid)
                return name;
        }
        return std::nullopt;
    }

    // The object paths of `parent`'s children.
    QStringList children(const QString &program, const QString &parent) const
    {
        const QVariant reply = call(program, parent, kAccessible, QStringLiteral("GetChildren")).arguments().value(0);
        const auto list = reply.value<QDBusArgument>();
        QStringList paths;
        list.beginArray();
        while (!list.atEnd()) {
            QString service;
            QDBusObjectPath path;
            list.beginStructure();
            list >> service >> path;
            list.endStructure();
            paths << path.path();
        }
        list.endArray();
        return paths;
    }

    // The child of `parent` named `name` (and of `role`, where given).
    std::optional<QString> child(const QString &program, const QString &parent, const QString &name,
                                 std::optional<uint> role = std::nullopt) const
    {
        for (const QString &path : children(program, parent)) {
            const QVariant named = call(program, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                        QStringLiteral("Get"), {kAccessible, QStringLiteral("Name")})
                                       .arguments()
                                       .value(0);
            if (named.value<QDBusVariant>().variant().toString() != name)
                continue;
            if (!role || call(program, path, kAccessible, QStringLiteral("GetRole")).arguments().value(0).toUInt() == *role)
                return path;
        }
        return std::nullopt;
    }

    QDBusConnection m_session;
    QDBusConnection m_bus{QString()};
};
}  // namespace

class TestNativeWayland : public QObject
{
    Q_OBJECT
private slots:
    void startsWithTheCutOutSeeThrough_data();
    void startsWithTheCutOutSeeThrough();
    void listAndHelpAreChildrenOfTheMainWindow();
    void closeButtonEndsWithStatusZero();

private:
    static QRect start(TestProcess &program, const OwnWeston &desktop, const QProcessEnvironment &environment);
    static std::optional<OwnWeston::View> view(const OwnWeston &desktop, qint64 pid, const QString &title);
    static QRect awaitView(const OwnWeston &desktop, qint64 pid, const QString &title);
    static int desktopThroughCutOuts(const QImage &shot, const QList<OwnWeston::View> &views, const QStringList &skinned);
};

// Starts the program and waits for its main window to be on the screen: where it is then, or
// empty where it did not come.
QRect TestNativeWayland::start(TestProcess &program, const OwnWeston &desktop, const QProcessEnvironment &environment)
{
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZELVIKA_EXE), {});
    return awaitView(desktop, program.processId(), kMainTitle);
}

std::optional<OwnWeston::View> TestNativeWayland::view(const OwnWeston &desktop, qint64 pid, const QString &title)
{
    for (const OwnWeston::View &view : desktop.views()) {
        if (view.pid == pid && view.title == title)
            return view;
    }
    return std::nullopt;
}

// Where the compositor shows the window, once it does; empty after a while.
QRect TestNativeWayland::awaitView(const OwnWeston &desktop, qint64 pid, const QString &title)
{
    std::optional<OwnWeston::View> shown;
    if (!QTest::qWaitFor([&] { return (shown = view(desktop, pid, title)).has_value(); }, kShowMs))
        return {};
    return shown->place;
}

// Holds every pixel of `shot` against the windows `views` (from the front): none is aqua, and
// where the front window there is one of the `skinned` and is cut out, with no window beneath
// it, the desktop shows. How many pixels showed it through a cut-out; -1, said and the
// picture kept for the log, at the first pixel that is wrong.
int TestNativeWayland::desktopThroughCutOuts(const QImage &shot, const QList<OwnWeston::View> &views,
                                             const QStringList &skinned)
{
    static const QImage skin(QStringLiteral(SKIN_BMP));
    const auto bare = [&](QPoint at) {
        return std::none_of(views.begin(), views.end(), [at](const OwnWeston::View &view) { return view.place.contains(at); });
    };
    const QRect screen = shot.rect();
    const QList<QPoint> corners = {screen.topLeft(), screen.topRight(), screen.bottomLeft(), screen.bottomRight()};
    const QRgb desktopColour = shot.pixel(*std::find_if(corners.begin(), corners.end(), bare));
    int through = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QPoint at(x, y);
            const auto front = std::find_if(views.begin(), views.end(), [at](const OwnWeston::View &view) { return view.place.contains(at); });
            const bool cutOut = front != views.end() && skinned.contains(front->title)
                && skin.pixel(at - front->place.topLeft()) == kSkinKey
                && std::none_of(front + 1, views.end(), [at](const OwnWeston::View &view) { return view.place.contains(at); });
            through += cutOut;
            if (shot.pixel(at) == kSkinKey || (cutOut && shot.pixel(at) != desktopColour)) {
                qWarning("screen pixel %d,%d is %s", x, y, shot.pixel(at) == kSkinKey ? "aqua" : "not the desktop");
                keepForTheLog({shot});
                return -1;
            }
        }
    }
    return through;
}

void TestNativeWayland::startsWithTheCutOutSeeThrough_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::newRow("a wayland session without xwayland") << "" << "";
    // An X display no server answers on: the program must not turn to it.
    QTest::newRow("wayland chosen by the user") << "wayland" << ":4913";
}

// The main window whole, no aqua anywhere, and the desktop wherever the skin is aqua.
void TestNativeWayland::startsWithTheCutOutSeeThrough()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    const QImage skin(QStringLiteral(SKIN_BMP));
    QVERIFY(!skin.isNull());
    OwnWeston desktop;
    QVERIFY2(desktop.running(), "weston did not show its desktop within 60 s");
    QProcessEnvironment environment = desktop.environment();
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    TestProcess program;
    const QRect where = start(program, desktop, environment);
    QCOMPARE(where.size(), kMainSize);
    const QImage shot = desktop.screenshot();
    QVERIFY(!shot.isNull());
    QCOMPARE(desktopThroughCutOuts(shot, desktop.views(), {kMainTitle}), 3158);  // every aqua pixel of the skin
    // The frame strips at the sides, where no control lies over the skin.
    for (int y = 0; y < kMainSize.height(); ++y) {
        for (int x : {0, 1, 2, 3, 4, 5, 6, 7, 8, 431, 432, 433, 434, 435, 436, 437, 438, 439}) {
            if (skin.pixel(x, y) != kSkinKey && shot.pixel(where.topLeft() + QPoint(x, y)) != skin.pixel(x, y)) {
                keepForTheLog({shot});
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 of the window is wrong").arg(x).arg(y)));
            }
        }
    }
    QCOMPARE(program.state(), QProcess::Running);
}

// The compositor is told each window's parent as the window is made (xdg_toplevel.set_parent):
// the list and the help window name the main window's, and lie above it; no aqua shows, and
// the list's cut-out is as see-through as the main window's.
void TestNativeWayland::listAndHelpAreChildrenOfTheMainWindow()
{
    OwnWeston desktop;
    QVERIFY2(desktop.running(), "weston did not show its desktop within 60 s");
    ScreenReader reader(desktop.sessionBus());
    TestProcess program;
    QVERIFY2(!start(program, desktop, desktop.environment()).isEmpty(), "the main window did not show");
    QVERIFY2(reader.press(program.processId(), kMainTitle, kListTitle), "no list button to press");
    QVERIFY(!awaitView(desktop, program.processId(), kListTitle).isEmpty());
    QVERIFY2(reader.press(program.processId(), kListTitle, QStringLiteral("Помощь")), "no help button to press");
    const QRect help = awaitView(desktop, program.processId(), kHelpTitle);
    // Weston draws no frames: the help window's title bar is Qt's, above its client area.
    QVERIFY2(help.height() >= kHelpSize.height() + 20 && help.width() >= kHelpSize.width(),
             qPrintable(QStringLiteral("the help window is %1 x %2 on the screen, its client area alone 337 x 233: no title bar")
                            .arg(help.width()).arg(help.height())));

    QStringList order;
    for (const OwnWeston::View &view : desktop.views())
        order << view.title;
    QCOMPARE(order, (QStringList{kHelpTitle, kListTitle, kMainTitle}));  // from the front
    const QString requests = desktop.requests();
    QHash<QString, QString> toplevelOf;  // title -> its xdg_toplevel
    static const QRegularExpression titled(QStringLiteral(R"re((xdg_toplevel@\d+)\.set_title\("(.*)"\))re"));
    for (const QRegularExpressionMatch &match : titled.globalMatch(requests))
        toplevelOf.insert(match.captured(2), match.captured(1));
    QVERIFY2(toplevelOf.size() == 3, qPrintable(requests.right(4000)));
    static const QRegularExpression parented(QStringLiteral(R"re((xdg_toplevel@\d+)\.set_parent\((.*)\))re"));
    QHash<QString, QString> parentOf;
    for (const QRegularExpressionMatch &match : parented.globalMatch(requests))
        parentOf.insert(match.captured(1), match.captured(2));
    QCOMPARE(parentOf.value(toplevelOf.value(kListTitle)), toplevelOf.value(kMainTitle));
    QCOMPARE(parentOf.value(toplevelOf.value(kHelpTitle)), toplevelOf.value(kMainTitle));
    QVERIFY(!parentOf.contains(toplevelOf.value(kMainTitle)));

    const QImage shot = desktop.screenshot();
    QVERIFY(!shot.isNull());
    // Both skins' cut-outs, as far as the compositor's places leave them over the desktop.
    QVERIFY(desktopThroughCutOuts(shot, desktop.views(), {kMainTitle, kListTitle}) > 1000);
    QCOMPARE(program.state(), QProcess::Running);
}

void TestNativeWayland::closeButtonEndsWithStatusZero()
{
    OwnWeston desktop;
    QVERIFY2(desktop.running(), "weston did not show its desktop within 60 s");
    ScreenReader reader(desktop.sessionBus());
    TestProcess program;
    QVERIFY2(!start(program, desktop, desktop.environment()).isEmpty(), "the main window did not show");
    QVERIFY2(reader.press(program.processId(), kMainTitle, QStringLiteral("Закрыть")), "no close button to press");
    QVERIFY(program.waitForFinished(kShowMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestNativeWayland)
#include "tst_native_wayland.moc"

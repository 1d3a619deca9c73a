// A long seeded stream of random use driven into the program's real windows on an X desktop:
// clicks, double clicks, drags of every button, wheel turns, key presses, the other windows
// shown and hidden, and the selection and clipboard left without an owner, as when the
// application that last held them closes. Half of the pointer's acts aim at a control (a
// button, a tab, a list, the guide), the rest at any point. Afterwards the windows must still
// be sound and memory must not have grown.
// The test command replays one fixed stream; ZELVIKA_RANDOM_SEED=<seed> runs another.
#include "../common/GoldenPowders.h"
#include "Fonts.h"
#include "TextLabel.h"
#include "WindowSet.h"

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QMenu>
#include <QPointer>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <malloc.h>
#include <unistd.h>

namespace {
constexpr int kWarmUpEvents = 4000;
constexpr int kMeasuredEvents = 20000;
constexpr quint32 kFixedSeed = 20240613;
// Growth allowed over the measured stream, as a share of what the program held after its
// warm-up: a leak of a few hundred bytes an event passes it, whatever the platform's base.
constexpr long kAllowedGrowthPercent = 3;

// The nine display controls of the recipe panel, in the order of a catalogue row's texts.
constexpr const char *kDisplays[] = {"IngrName", "IngrStepen", "Stihia", "Ingr1", "Ingr2",
                                     "Ingr3", "Ingr4", "Descr", "Label18"};

quint32 seedForRun()
{
    bool given = false;
    const quint32 seed = qEnvironmentVariable("ZELVIKA_RANDOM_SEED").toUInt(&given);
    return given ? seed : kFixedSeed;
}

long residentKiB()
{
    malloc_trim(0);  // give freed memory back first, so only what is still held counts
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.value(1).toLong() * sysconf(_SC_PAGESIZE) / 1024;
}

QStringList rowTexts(const GoldenPowder &powder)
{
    QStringList texts;
    for (const char *shown : powder.texts)
        texts << QString::fromUtf8(shown);
    return texts;
}

QStringList panelTexts(const TForm1 &form)
{
    QStringList texts;
    for (const char *name : kDisplays) {
        if (const auto *label = form.findChild<ui::TextLabel *>(QLatin1String(name)))
            texts << label->text();
        else if (const auto *box = form.findChild<QLabel *>(QLatin1String(name)))
            texts << box->text();
    }
    return texts;
}

// Every named control of a window, as proof that none was lost, replaced or added.
QStringList controls(const QWidget &window)
{
    QStringList names;
    for (const QWidget *child : window.findChildren<QWidget *>())
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_")))
            names << child->objectName();
    names.sort();
    return names;
}

// A menu that runs its own event loop (a scroll bar's context menu) would stop the stream
// until it closes: it gets a random click and closes, as a user would dismiss it.
class MenuDismisser : public QObject
{
public:
    explicit MenuDismisser(QRandomGenerator &random) : m_random(random) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *menu = qobject_cast<QMenu *>(watched);
        if (menu && event->type() == QEvent::Show)
            QTimer::singleShot(0, menu, [this, menu] { answer(menu); });
        return false;
    }

private:
    void answer(QMenu *menu)
    {
        QPointer<QMenu> open = menu;
        const QPoint at(int(m_random.bounded(qMax(1, menu->width()))), int(m_random.bounded(qMax(1, menu->height()))));
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        if (open)
            open->close();
    }

    QRandomGenerator &m_random;
};

// One random user: every call does one thing a user could do with mouse or keyboard.
class RandomUser
{
public:
    RandomUser(app::WindowSet &windows, quint32 seed) : m_windows(windows), m_random(seed), m_menus(m_random) {}

    void act()
    {
        const int roll = int(m_random.bounded(100));
        if (roll < 35)
            click(false);
        else if (roll < 45)
            click(true);
        else if (roll < 65)
            drag();
        else if (roll < 75)
            wheel();
        else if (roll < 94)
            key();
        else if (roll < 98)
            toggleWindow();
        else
            ownersGone();
        QCoreApplication::processEvents();
    }

private:
    QWidget *visibleWindow()
    {
        QList<QWidget *> shown;
        for (QWidget *w : std::initializer_list<QWidget *>{&m_windows.Form1, &m_windows.Form2(), &m_windows.Form3()})
            if (w->isVisible())
                shown << w;
        return shown.at(int(m_random.bounded(qsizetype(shown.size()))));
    }

    // A point of the window, on one of its controls or anywhere; never the main window's close
    // button, which would end the run.
    QPoint pointOn(const QWidget *window)
    {
        const QWidget *close = m_windows.Form1.findChild<QWidget *>(QStringLiteral("Image40"));
        for (;;) {
            const QRect target = m_random.bounded(2) ? aimAt(window) : window->rect();
            const QPoint p(target.x() + int(m_random.bounded(target.width())), target.y() + int(m_random.bounded(target.height())));
            if (window != &m_windows.Form1 || !close->geometry().contains(p))
                return p;
        }
    }

    // One of the window's controls that the user can see, or one of the help window's tabs:
    // where it lies in the window.
    QRect aimAt(const QWidget *window)
    {
        QList<QRect> targets;
        for (const QWidget *child : window->findChildren<QWidget *>()) {
            if (child->isVisible() && !child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_")))
                targets << QRect(child->mapTo(window, QPoint()), child->size());
        }
        for (const QTabBar *tabs : window->findChildren<QTabBar *>()) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                targets << tabs->tabRect(tab).translated(tabs->mapTo(window, QPoint()));
        }
        const QRect target = targets.value(m_random.bounded(qMax(qsizetype(1), targets.size())), window->rect());
        return target.intersected(window->rect()).isEmpty() ? window->rect() : target.intersected(window->rect());
    }

    // Anywhere near the window, outside it too: a drag outruns the window it started on.
    QPoint pointNear(const QWidget *window)
    {
        return {int(m_random.bounded(-200, window->width() + 200)),
                int(m_random.bounded(-200, window->height() + 200))};
    }

    Qt::MouseButton button()
    {
        static constexpr Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                                      Qt::MiddleButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton};
        return buttons[m_random.bounded(int(std::size(buttons)))];
    }

    Qt::KeyboardModifiers modifiers()
    {
        static constexpr Qt::KeyboardModifier mods[] = {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier,
                                                        Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
        return mods[m_random.bounded(6)];
    }

    void click(bool twice)
    {
        QWidget *window = visibleWindow();
        if (twice)
            QTest::mouseDClick(window->windowHandle(), button(), modifiers(), pointOn(window));
        else
            QTest::mouseClick(window->windowHandle(), button(), modifiers(), pointOn(window));
    }

    void drag()
    {
        QWidget *window = visibleWindow();
        QWindow *handle = window->windowHandle();
        const Qt::MouseButton held = button();
        QTest::mousePress(handle, held, modifiers(), pointOn(window));
        for (int moves = int(m_random.bounded(1, 10)); moves > 0; --moves)
            QTest::mouseMove(handle, pointNear(window));
        // Now and then another button ends it, as a user fumbling with the mouse would.
        QTest::mouseRelease(handle, m_random.bounded(5) == 0 ? button() : held, {}, pointNear(window));
        QTest::mouseRelease(handle, held, {}, pointNear(window));
    }

    void wheel()
    {
        QWidget *window = visibleWindow();
        const QPoint at = pointOn(window);
        const int notches = int(m_random.bounded(-3, 4)) * 120;
        const bool sideways = m_random.bounded(4) == 0;
        QWheelEvent event(at, window->mapToGlobal(at), {}, sideways ? QPoint(notches, 0) : QPoint(0, notches),
                          Qt::NoButton, modifiers(), Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window->windowHandle(), &event);
    }

    void key()
    {
        static constexpr Qt::Key keys[] = {
            Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Left,     Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,
            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,    Qt::Key_End,    Qt::Key_Space,  Qt::Key_Return,
            Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_A,      Qt::Key_C,      Qt::Key_V,
            Qt::Key_X,      Qt::Key_Z,       Qt::Key_F1,       Qt::Key_F4,     Qt::Key_Menu,   Qt::Key_W};
        // To the window that has the focus (a popup menu too), which the press may close.
        QPointer<QWindow> target = QGuiApplication::focusWindow();
        if (!target)
            target = visibleWindow()->windowHandle();
        Qt::Key pressed = keys[m_random.bounded(int(std::size(keys)))];
        // But not a press of the main window's close button, which would end the run. (The main
        // window's keys go to its focus, active or not.)
        const QWidget *close = m_windows.Form1.findChild<QWidget *>(QStringLiteral("Image40"));
        if (m_windows.Form1.focusWidget() == close && (pressed == Qt::Key_Space || pressed == Qt::Key_Return))
            pressed = Qt::Key_Tab;
        const Qt::KeyboardModifiers held = modifiers();
        QTest::keyPress(target, pressed, held);
        if (target)
            QTest::keyRelease(target, pressed, held);
    }

    void toggleWindow()
    {
        QWidget *other = m_random.bounded(2) ? static_cast<QWidget *>(&m_windows.Form2()) : &m_windows.Form3();
        if (other->isVisible() && m_random.bounded(2))
            other->close();
        else
            m_windows.show(other);
    }

    // The application that last selected or copied text has closed: the selection and the
    // clipboard have no owner, and what the program reads of them has no format at all.
    void ownersGone()
    {
        for (const QClipboard::Mode mode : {QClipboard::Selection, QClipboard::Clipboard})
            QGuiApplication::clipboard()->clear(mode);
    }

    app::WindowSet &m_windows;
    QRandomGenerator m_random;
    MenuDismisser m_menus;
};

// The stream's own noise: events sent past a window's edge on purpose, and what the
// offscreen platform cannot do. Every other message still reaches the log.
QtMessageHandler defaultHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("occurs outside target window"))
        || message.startsWith(QLatin1String("This plugin does not support")))
        return;
    defaultHandler(type, context, message);
}
}  // namespace

class TestRandomUse : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        defaultHandler = qInstallMessageHandler(quietHandler);
        ui::registerBundledFonts();
    }
    void windowsSurviveRandomUse();
};

void TestRandomUse::windowsSurviveRandomUse()
{
    const quint32 seed = seedForRun();
    qInfo("random use seed: %u (replay with ZELVIKA_RANDOM_SEED=%u)", seed, seed);

    app::WindowSet windows;
    windows.show(&windows.Form1);
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Form1));
    const QStringList before[] = {controls(windows.Form1), controls(windows.Form2()), controls(windows.Form3())};
    const QStringList startTexts = panelTexts(windows.Form1);

    // What the guide holds, its edits and their undo steps, is the player's; it is put back as
    // it was before each measure, so that only what the program itself keeps is compared.
    auto *guide = windows.Form3().findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    const QString guideText = guide->toPlainText();
    const auto measure = [&] {
        guide->setPlainText(guideText);
        return residentKiB();
    };
    RandomUser user(windows, seed);
    for (int i = 0; i < kWarmUpEvents; ++i)
        user.act();
    const long warm = measure();
    for (int i = 0; i < kMeasuredEvents; ++i)
        user.act();
    [[maybe_unused]] const long grown = measure() - warm;  // not compared under ASan

    QVERIFY2(windows.Form1.isVisible(), "the main window closed");
    QCOMPARE(windows.Form1.size(), QSize(440, 514));
    QCOMPARE(windows.Form2().size(), QSize(440, 514));
    QCOMPARE(windows.Form3().minimumSize(), windows.Form3().maximumSize());
    QCOMPARE(windows.Form1.findChild<QLabel *>(QStringLiteral("Descr"))->size(), QSize(225, 81));
    QCOMPARE(controls(windows.Form1), before[0]);
    QCOMPARE(controls(windows.Form2()), before[1]);
    QCOMPARE(controls(windows.Form3()), before[2]);

    const QStringList shown = panelTexts(windows.Form1);
    QCOMPARE(shown.size(), 9);
    const bool oneRow = std::ranges::any_of(kGoldenPowders, [&](const GoldenPowder &p) { return rowTexts(p) == shown; });
    QVERIFY2(shown == startTexts || oneRow, qPrintable(shown.join(QLatin1String(" | "))));

#if defined(__SANITIZE_ADDRESS__)
    qInfo("resident memory not compared: AddressSanitizer keeps freed memory in quarantine");
#else
    qInfo("resident memory after warm-up %ld KiB, grown by %ld KiB", warm, grown);
    QVERIFY2(warm > 0, "no resident size in /proc/self/statm");
    QVERIFY2(grown * 100 < warm * kAllowedGrowthPercent,
             qPrintable(QStringLiteral("%1 KiB on %2 KiB").arg(grown).arg(warm)));
#endif
}

QTEST_MAIN(TestRandomUse)
#include "tst_random_use.moc"

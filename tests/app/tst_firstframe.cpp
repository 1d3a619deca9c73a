// The main window's first frame is drawn before the desktop's font set-up is read, with the
// program's own faces alone; the desktop's set-up takes over before anything else is made,
// and nothing the main window shows changes as it does.
#include "Controls.h"
#include "Fonts.h"
#include "MainLayout.h"
#include "Startup.h"
#include "WindowSet.h"

#include <QApplication>
#include <QFontDatabase>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Rows whose texts grow and shrink the panel: the longest name, the two-column ingredients, the
// finishing powder's "...", the shortest name.
const QList<const char *> kIcons = {"Image31", "Image16", "Image41", "Image1"};

// The main window as it shows each of those rows, by icon.
QHash<QByteArray, QImage> framesOf(TForm1 &form)
{
    QHash<QByteArray, QImage> frames;
    for (const char *icon : kIcons) {
        form.ShowPowder(*FindByIcon(icon));
        frames.insert(icon, form.grab().toImage());
    }
    return frames;
}

// Lets the labels hear of the fonts set up anew.
void handlePending()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
}  // namespace

class TestFirstFrame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void desktopFontsTakeOverUnseen();
    void picturesAreTheLiveTexts_data();
    void picturesAreTheLiveTexts();

private:
    QTemporaryDir m_home;  // a user of their own, without font settings of their own
};

void TestFirstFrame::initTestCase()
{
    QVERIFY(m_home.isValid());
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(variable, m_home.path().toLocal8Bit());
}

void TestFirstFrame::desktopFontsTakeOverUnseen()
{
    const QStringList environment = QProcessEnvironment::systemEnvironment().toStringList();
    // As the program starts.
    app::drawFirstFrameInOwnFaces();
    ui::registerBundledFonts();
    QApplication::setFont(ui::tahoma(11));
    app::WindowSet windows;
    const QStringList firstFamilies = QFontDatabase::families();
    const QImage startFrame = windows.Form1.grab().toImage();
    const QHash<QByteArray, QImage> firstFrames = framesOf(windows.Form1);
    // Nothing of the desktop's set-up is read for them: only the program's faces are known.
    for (const char *face : {"Tahoma", "MS Sans Serif"})
        QVERIFY2(firstFamilies.contains(QLatin1String(face)), face);
    QVERIFY2(firstFamilies.size() <= 5, qPrintable(firstFamilies.join(QLatin1String(", "))));
    // Child processes get the environment the program got.
    QCOMPARE(QProcessEnvironment::systemEnvironment().toStringList(), environment);

    windows.Form2();  // the rest of the start, as after the first paint
    handlePending();
    QVERIFY2(QFontDatabase::families().size() > firstFamilies.size() + 5, "the desktop's fonts are not set up");
    // What the window showed last, then every row again, and a window made anew at its start.
    QVERIFY(windows.Form1.grab().toImage() == firstFrames.value(kIcons.back()));
    const QHash<QByteArray, QImage> laterFrames = framesOf(windows.Form1);
    for (const char *icon : kIcons)
        QVERIFY2(laterFrames.value(icon) == firstFrames.value(icon), icon);
    QVERIFY(TForm1().grab().toImage() == startFrame);
}

void TestFirstFrame::picturesAreTheLiveTexts_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("file");
    for (std::span<const ui::ControlSpec> table : form1::kTextTables) {
        for (const ui::ControlSpec &row : table) {
            if (*row.picture)
                QTest::newRow(row.name) << QByteArray(row.name) << QString::fromUtf8(row.picture);
        }
    }
    const ui::ControlSpec &description = form1::kDescription;
    QTest::newRow(description.name) << QByteArray(description.name) << QString::fromUtf8(description.picture);
}

// Each picture of a first text holds its control's live text at the window's place of it, pixel
// for pixel, and is as large as its label.
void TestFirstFrame::picturesAreTheLiveTexts()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, file);
    const QImage picture = ui::art(file).toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!picture.isNull(), qPrintable(file));
    TForm1 live;
    const QWidget *control = live.findChild<QWidget *>(QLatin1String(name));
    QVERIFY(control);
    const QImage shown = live.grab(QRect(control->pos(), picture.size())).toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(shown == picture, qPrintable(file));
    if (name != form1::kDescription.name)
        QCOMPARE(control->size(), picture.size());
}

QTEST_MAIN(TestFirstFrame)
#include "tst_firstframe.moc"

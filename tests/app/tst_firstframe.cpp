// The main window's first frame shows its fixed texts as the picture generator drew them and
// loads no font before it; once the program's faces are registered the live text takes over,
// and nothing the main window shows changes as it does.
#include "Controls.h"
#include "Fonts.h"
#include "MainLayout.h"
#include "Startup.h"
#include "WindowSet.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qfontdatabase_p.h>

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

// Lets the labels hear of the faces registered.
void handlePending()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Whether anything of fonts has been set up: Qt's list of fonts read, or a face loaded.
bool fontsTouched()
{
    return QFontDatabasePrivate::instance()->populated || !QFontCache::instance()->engineCache.isEmpty();
}
}  // namespace

class TestFirstFrame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // These two first: they start before the faces are registered.
    void liveTextTakesOverUnseen();
    void textChangedFirstIsDrawnLive();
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
    // fonts-wine's faces under Debian's stock rules, at scale 1: the desktop the pictures are of.
    QVERIFY(app::firstTextsMatchPictures());
}

void TestFirstFrame::liveTextTakesOverUnseen()
{
    // As the program starts.
    ui::deferFontsToPictures();
    QApplication::setFont(ui::tahoma(11));
    app::WindowSet windows;
    const QImage firstFrame = windows.Form1.grab().toImage();
    QVERIFY2(!fontsTouched(), "fonts were set up for the first frame");

    windows.Form2();  // the rest of the start, as after the first paint
    handlePending();
    QVERIFY(QFontDatabase::families().contains(QLatin1String("Tahoma")));
    QVERIFY(windows.Form1.grab().toImage() == firstFrame);
    // And each row shown later as in a window whose texts were live from the start.
    const QHash<QByteArray, QImage> laterFrames = framesOf(windows.Form1);
    TForm1 live;
    QVERIFY(live.grab().toImage() == firstFrame);
    const QHash<QByteArray, QImage> liveFrames = framesOf(live);
    for (const char *icon : kIcons)
        QVERIFY2(laterFrames.value(icon) == liveFrames.value(icon), icon);
}

// A screen reader may press a powder before the first frame is shown: its texts need the faces.
void TestFirstFrame::textChangedFirstIsDrawnLive()
{
    TForm1 live;
    const QHash<QByteArray, QImage> liveFrames = framesOf(live);
    ui::deferFontsToPictures();
    TForm1 pictured;
    const QHash<QByteArray, QImage> frames = framesOf(pictured);
    QVERIFY(!ui::textsFromPictures());
    for (const char *icon : kIcons)
        QVERIFY2(frames.value(icon) == liveFrames.value(icon), icon);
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

// Each picture holds its control's live text at the window's place of it, pixel for pixel, and
// a label drawn from it is as large as the live one.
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

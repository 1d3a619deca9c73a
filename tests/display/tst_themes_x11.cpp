// The help window under other desktops' themes and styles, as their users start the program:
// every label on its pages as readable as on the default desktop, and the three tabs whole in
// their row. Each theme is chosen by the environment the program starts in; one whose style
// or platform theme is not installed fails here (the test command installs them).
#include "../common/Contrast.h"
#include "Fonts.h"
#include "Places.h"
#include "TextLabel.h"
#include "Unit3.h"
#include "XDesktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLibraryInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

namespace {
const QSize kHelpClient(337, 233);
const QRect kTabRow(0, 0, 337, 24);  // the 18 px tabs and what a style draws around them

// A label on the help window's pages: its page and its place in the window.
struct PageLabel {
    QString name;
    int page;
    QRect place;
};

// The labels as the help window lays them out: on their pages, whose area starts at kPage.
QList<PageLabel> pageLabels()
{
    const TForm3 form;
    const auto *pages = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    QList<PageLabel> labels;
    for (const ui::TextLabel *label : form.findChildren<ui::TextLabel *>()) {
        const int page = pages->indexOf(label->parentWidget());
        labels.append({label->objectName() + QStringLiteral(" \"") + label->text() + '"', page,
                       label->geometry().translated(kPage)});
    }
    return labels;
}

// A caption as the theme's style draws it on a tab with room to spare, in the tab row's font,
// from a fraction of a pixel further right (text may stand between pixels): how much of each
// pixel its ink covers, 0 to 1, over the box its ink fills. (A style may draw a caption in
// another weight than the font's: Adwaita draws them bold.)
struct Caption {
    QString text;
    QList<QList<double>> cover;  // [y][x]
    int width() const { return int(cover.first().size()); }
    int height() const { return int(cover.size()); }
};

Caption drawnCaption(const QString &text, const QFont &font, const QString &styleKey, double shift)
{
    const std::unique_ptr<QStyle> style(QStyleFactory::create(styleKey));
    QStyleOptionTab tab;
    tab.state = QStyle::State_Enabled | QStyle::State_Selected;
    tab.fontMetrics = QFontMetrics(font);
    tab.palette = style->standardPalette();
    tab.text = text;
    tab.rect = QRect(0, 0, 2 * tab.fontMetrics.horizontalAdvance(text) + 64, 40);
    QImage image(tab.rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.translate(shift, 0);
    style->drawControl(QStyle::CE_TabBarTabLabel, &tab, &painter, nullptr);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    Caption caption{text, {}};
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        caption.cover.append(QList<double>());
        for (int x = ink.left(); x <= ink.right(); ++x)
            caption.cover.last().append(qAlpha(image.pixel(x, y)) / 255.0);
    }
    return caption;
}

// How closely the screen at `at` shows the caption's columns [from, to): the correlation of
// its ink with the screen's brightness there, its sign dropped (light text on a dark tab
// correlates as well as dark on light).
double likeness(const QImage &shot, const Caption &caption, QPoint at, int from, int to)
{
    double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (int y = 0; y < caption.height(); ++y) {
        for (int x = from; x < to; ++x) {
            const double ink = caption.cover[y][x], seen = qGray(shot.pixel(at + QPoint(x, y)));
            n += 1;
            sx += ink, sy += seen, sxx += ink * ink, syy += seen * seen, sxy += ink * seen;
        }
    }
    const double spread = (n * sxx - sx * sx) * (n * syy - sy * sy);
    return spread > 0 ? std::abs(n * sxy - sx * sy) / std::sqrt(spread) : 0;
}

// Where the tab row shows the caption best, with the likeness of the whole caption there and
// of its first and last letters' width, which a cut caption loses first.
struct Found {
    QRect box;
    double whole = 0, ends = 0;
};

Found find(const QImage &row, const Caption &caption)
{
    const int end = std::min(caption.width(), 6);
    Found best;
    for (int y = 0; y + caption.height() <= row.height(); ++y) {
        for (int x = 0; x + caption.width() <= row.width(); ++x) {
            const double whole = likeness(row, caption, {x, y}, 0, caption.width());
            if (whole <= best.whole)
                continue;
            best = {QRect(QPoint(x, y), QSize(caption.width(), caption.height())), whole,
                    std::min(likeness(row, caption, {x, y}, 0, end),
                             likeness(row, caption, {x, y}, caption.width() - end, caption.width()))};
        }
    }
    return best;
}

// A desktop's theme: the environment it starts programs with and what it needs installed.
struct Theme {
    QStringList environment;
    QString style;          // its widget style's key
    QString platformTheme;  // a platform theme plug-in's file
    bool dark = false;
};
}  // namespace
Q_DECLARE_METATYPE(Theme)

class TestThemesX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void labelsReadAsOnTheDefaultDesktop_data() { themes(); }
    void labelsReadAsOnTheDefaultDesktop();
    void tabsStandWholeInTheirRow_data() { themes(); }
    void tabsStandWholeInTheirRow();

private:
    void themes();
    // The first `pages` pages of the help window as the program shows them under `theme`,
    // the help window active, or, with `away`, the main window (no keyboard focus marked).
    QList<QImage> helpPages(const Theme &theme, int pages, bool away = false);
    void keepOnFailure(const QList<QImage> &shots);

    QTemporaryDir m_config;
    QHash<QString, double> m_defaultContrast;
};

void TestThemesX11::initTestCase()
{
    ui::registerBundledFonts();
    QVERIFY(m_config.isValid());
    // qt6ct's own "darker" colour scheme with Fusion, as its settings dialog writes them.
    QVERIFY(QDir(m_config.path()).mkpath(QStringLiteral("qt6ct")));
    QFile settings(m_config.filePath(QStringLiteral("qt6ct/qt6ct.conf")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                   "custom_palette=true\nstyle=Fusion\n");
    settings.close();

    // The figures every theme is held to: the labels as the default desktop shows them.
    const QList<QImage> shown = helpPages({{}, "Fusion", {}, false}, 2);
    QVERIFY(!shown.isEmpty());
    for (const PageLabel &label : pageLabels())
        m_defaultContrast.insert(label.name, inkContrast(shown[label.page], label.place));
    QVERIFY(m_defaultContrast.size() > 20);
}

void TestThemesX11::themes()
{
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes/");
    const QString xdgConfig = QStringLiteral("XDG_CONFIG_HOME=") + m_config.path();
    QTest::addColumn<Theme>("theme");
    QTest::newRow("default desktop") << Theme{{}, "Fusion", {}, false};
    QTest::newRow("Fusion") << Theme{{"QT_STYLE_OVERRIDE=Fusion"}, "Fusion", {}, false};
    QTest::newRow("Adwaita") << Theme{{"QT_STYLE_OVERRIDE=adwaita"}, "adwaita", {}, false};
    QTest::newRow("Adwaita dark") << Theme{{"QT_STYLE_OVERRIDE=adwaita-dark"}, "adwaita-dark", {}, true};
    QTest::newRow("GNOME, GTK's Adwaita") << Theme{{"XDG_CURRENT_DESKTOP=GNOME"}, "Fusion", plugins + "libqgtk3.so", false};
    QTest::newRow("GNOME, GTK's Adwaita dark")
        << Theme{{"XDG_CURRENT_DESKTOP=GNOME", "GTK_THEME=Adwaita:dark"}, "Fusion", plugins + "libqgtk3.so", true};
    QTest::newRow("qt6ct, darker, Fusion")
        << Theme{{"QT_QPA_PLATFORMTHEME=qt6ct", xdgConfig}, "Fusion", plugins + "libqt6ct.so", true};
}

QList<QImage> TestThemesX11::helpPages(const Theme &theme, int pages, bool away)
{
    if (!QStyleFactory::keys().contains(theme.style, Qt::CaseInsensitive)) {
        qWarning("style %s is not installed", qPrintable(theme.style));
        return {};
    }
    if (!theme.platformTheme.isEmpty() && !QFile::exists(theme.platformTheme)) {
        qWarning("platform theme %s is not installed", qPrintable(theme.platformTheme));
        return {};
    }
    // Whatever else the test was started with, only the theme's own settings reach the program.
    Program program(QStringList{"env", "-u", "QT_STYLE_OVERRIDE", "-u", "QT_QPA_PLATFORMTHEME", "-u", "XDG_CURRENT_DESKTOP",
                                "-u", "GTK_THEME"} + theme.environment);
    clickAt(program.main(), kHelpButton);
    const qulonglong help = program.window(kHelpTitle);
    if (!help)
        return {};
    mouseTo({0, 0});  // nothing hovered
    if (away)
        xtool("xdotool", {"windowactivate", QString::number(program.main())});
    QList<QImage> shown;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)  // the tab row has the focus: the next page
            xtool("xdotool", {"key", "ctrl+Tab"});
        // Drawn, and holding still.
        QImage now = grab(help, QRect(QPoint(), kHelpClient)), last;
        for (QDeadlineTimer deadline(20000); !deadline.hasExpired() && (last != now || (page > 0 && now == shown.last()));) {
            QTest::qWait(400);
            last = std::exchange(now, grab(help, QRect(QPoint(), kHelpClient)));
        }
        shown << now;
    }
    return shown;
}

void TestThemesX11::keepOnFailure(const QList<QImage> &shots)
{
    for (int i = 0; i < shots.size(); ++i) {
        const QString tag = QString::fromUtf8(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "_");
        const QString file = QStringLiteral("themes_x11_%1_page%2.png").arg(tag).arg(i + 1);
        shots[i].save(file);
        qInfo("the help window as shown: %s", qPrintable(QDir::current().filePath(file)));
    }
}

// Every label, in its own colour, reads at least as well as on the default desktop, or at
// 4.5:1 (WCAG's floor for text) where the default shows less.
void TestThemesX11::labelsReadAsOnTheDefaultDesktop()
{
    QFETCH(Theme, theme);
    const QList<QImage> shown = helpPages(theme, 2);
    QVERIFY2(!shown.isEmpty(), "no help window under this theme");
    if (theme.dark) {
        // The theme is in effect: the window's face around the page control is dark.
        const QRgb face = shown[0].pixel(kHelpClient.width() - 1, kHelpClient.height() - 1);
        QVERIFY2(contrast(face, qRgb(0, 0, 0)) < 4.5, qPrintable(QString::number(face, 16)));
    }
    QStringList unreadable;
    double least = 21;
    for (const PageLabel &label : pageLabels()) {
        const double wanted = std::min(4.5, m_defaultContrast.value(label.name)) - 0.01;
        const double seen = inkContrast(shown[label.page], label.place);
        least = std::min(least, seen / std::min(4.5, m_defaultContrast.value(label.name)));
        if (seen < wanted)
            unreadable << QStringLiteral("%1: %2:1, wanted %3:1").arg(label.name).arg(seen, 0, 'f', 2).arg(wanted, 0, 'f', 2);
    }
    qInfo("the least readable label at %.2f of what it needs", least);
    if (!unreadable.isEmpty())
        keepOnFailure(shown);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join('\n')));
}

// Each caption shows whole, in the row and apart from the others, in the row's order: none
// is cut, scrolled away or covered by scroll arrows.
void TestThemesX11::tabsStandWholeInTheirRow()
{
    QFETCH(Theme, theme);
    // The focus mark some styles draw around the current tab's caption would stand in the way.
    const QList<QImage> shown = helpPages(theme, 1, true);
    QVERIFY2(!shown.isEmpty(), "no help window under this theme");
    const QImage row = shown[0].copy(kTabRow);
    const TForm3 form;
    const QTabBar *tabs = form.findChild<QTabBar *>();
    QStringList seen;
    bool whole = true;
    int right = -1;
    for (int i = 0; i < tabs->count(); ++i) {
        Found found;
        for (double shift = 0; shift < 1; shift += 0.125) {
            const Found here = find(row, drawnCaption(tabs->tabText(i), tabs->font(), theme.style, shift));
            if (here.whole > found.whole)
                found = here;
        }
        const bool ok = found.whole > 0.9 && found.ends > 0.9 && found.box.left() > right;
        seen << QStringLiteral("\"%1\" at %2..%3: likeness %4, its ends %5%6")
                    .arg(tabs->tabText(i)).arg(found.box.left()).arg(found.box.right())
                    .arg(found.whole, 0, 'f', 3).arg(found.ends, 0, 'f', 3).arg(ok ? "" : " <-");
        whole = whole && ok;
        right = found.box.right();
    }
    qInfo("%s", qPrintable(seen.join(QStringLiteral("; "))));
    if (!whole)
        keepOnFailure(shown);
    QVERIFY2(whole, qPrintable(seen.join('\n')));
}

QTEST_MAIN(TestThemesX11)
#include "tst_themes_x11.moc"

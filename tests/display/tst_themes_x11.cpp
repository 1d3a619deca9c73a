// The help window under other desktops' themes and styles, as their users start the program:
// every label on its pages as readable as on the default desktop, and the three tabs whole in
// their row. Each theme is chosen by the environment the program starts in; one whose style
// or platform theme is not installed fails here (the test command installs them).
#include "Captions.h"
#include "Fonts.h"
#include "HelpLabels.h"
#include "XDesktop.h"

#include <QDir>
#include <QLibraryInfo>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// A caption as the theme's style draws it on a tab with room to spare, in the tab row's font,
// from a fraction of a pixel further right (text may stand between pixels). A style may draw
// it in another weight than the font's: Adwaita draws captions bold.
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
    return captionFromDrawing(text, image);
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
    m_defaultContrast = labelContrasts(helpPages({{}, "Fusion", {}, false}, 2));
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
    return ::helpPages(program, pages, away);
}

// Every label, in its own colour, reads at least as well as on the default desktop, or at
// 4.5:1 (WCAG's floor for text) where the default shows less.
void TestThemesX11::labelsReadAsOnTheDefaultDesktop()
{
    QFETCH(Theme, theme);
    const QList<QImage> shown = helpPages(theme, 2);
    QVERIFY2(!shown.isEmpty(), "no help window under this theme");
    if (theme.dark) {
        // The theme is in effect: the tab row, which follows it, is dark.
        const QRgb row = commonest(shown[0], kTabRow);
        QVERIFY2(contrast(row, qRgb(0, 0, 0)) < 4.5, qPrintable(QString::number(row, 16)));
    }
    double least = 0;
    const QStringList unreadable = readWorse(labelContrasts(shown), m_defaultContrast, &least);
    qInfo("the least readable label at %.2f of what it needs", least);
    if (!unreadable.isEmpty())
        keepForTheLog(shown);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join('\n')));
}

// Each caption shows whole, in the row and apart from the others, in the row's order: none
// is cut, scrolled away or covered by scroll arrows; and each reads on its tab.
void TestThemesX11::tabsStandWholeInTheirRow()
{
    QFETCH(Theme, theme);
    // The focus mark some styles draw around the current tab's caption would stand in the way.
    const QList<QImage> shown = helpPages(theme, 1, true);
    QVERIFY2(!shown.isEmpty(), "no help window under this theme");
    const TForm3 form;
    const QTabBar *tabs = form.findChild<QTabBar *>();
    QList<QList<Caption>> drawings;
    for (int i = 0; i < tabs->count(); ++i) {
        drawings.append(QList<Caption>());
        for (double shift = 0; shift < 1; shift += 0.125)
            drawings.last() << drawnCaption(tabs->tabText(i), tabs->font(), theme.style, shift);
    }
    const QString cut = captionsCut(shown, drawings);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    const QStringList faint = captionsFaint(shown, drawings);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
}

QTEST_MAIN(TestThemesX11)
#include "tst_themes_x11.moc"

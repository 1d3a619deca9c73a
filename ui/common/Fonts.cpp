#include "Fonts.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>
#include <QtMath>
#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace ui {

namespace {
constexpr const char *kWineFonts = "/usr/share/wine/fonts/";
constexpr std::array kTahomaFiles = {"tahoma.ttf", "tahomabd.ttf"};
constexpr std::array kSansSerifFiles = {"ms_sans_serif.ttf"};
// Tahoma's vertical metrics in font units (usWinAscent, usWinDescent, unitsPerEm).
constexpr double kAscent = 2049, kDescent = 423, kEm = 2048;

bool g_wineTahoma = false;
bool g_deferred = false;

QString wineFont(const char *file) { return QString::fromLatin1(kWineFonts) + QLatin1String(file); }

// True when the files were registered.
bool addIfMissing(const QString &family, std::span<const char *const> files)
{
    // Only a face of that very name counts: hasFamily would also accept whatever the system's
    // aliases map the name to, and costs a pass over the whole fontconfig set-up each time.
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return false;
    bool added = false;
    for (const char *file : files)
        added |= QFontDatabase::addApplicationFont(wineFont(file)) >= 0;
    return added;
}
}  // namespace

void registerBundledFonts()
{
    // Once registered, fonts-wine's Tahoma stays: a later call finds it and adds nothing.
    g_wineTahoma = addIfMissing(QStringLiteral("Tahoma"), kTahomaFiles) || g_wineTahoma;
    addIfMissing(QStringLiteral("MS Sans Serif"), kSansSerifFiles);
}

void deferFontsToPictures() { g_deferred = true; }

bool textsFromPictures() { return g_deferred; }

void registerDeferredFonts()
{
    if (std::exchange(g_deferred, false))
        registerBundledFonts();
}

bool bundledFontsInstalled()
{
    const auto installed = [](const char *file) { return QFileInfo::exists(wineFont(file)); };
    return std::ranges::all_of(kTahomaFiles, installed) && std::ranges::all_of(kSansSerifFiles, installed);
}

QFont tahoma(int pixelSize, bool bold, bool underline)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    // Glyph by glyph at their own advances, as the desktop the layouts were made for drew
    // them: no pair kerning, and none of the shaping that Cyrillic and Latin do not need.
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

bool boldByOverstrike(const QFont &font)
{
    return g_wineTahoma && font.bold() && font.family() == QLatin1String("Tahoma");
}

int lineHeight(int pixelSize) { return qRound(pixelSize * (kAscent + kDescent) / kEm); }

int baseline(int pixelSize) { return qRound(pixelSize * kAscent / kEm); }

}  // namespace ui

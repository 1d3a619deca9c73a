#pragma once

#include <QImage>
#include <QString>
#include <vector>

// How a picture is written to disk. Every writer produces the same bytes on every run.
enum class ArtFormat {
    Bmp24,   // uncompressed 24-bit BMP, bottom-up, 54-byte header
    // Uncompressed 32-bit BMP, top-down: rows as a 32-bit screen image holds them (blue, green,
    // red, 255), from byte 60; embedded alone, after the 4-byte length Qt's resource compiler
    // puts before a file, they start on a word boundary, as such an image's rows must.
    Bmp32,
    Bmp555,  // uncompressed 16-bit 5-5-5 BMP
    Jpeg,    // baseline JPEG, 24-bit colour
    Ico8,    // icon file, one 256-colour image per entry of `images`
    IcoSet,  // icon file: each image of `images` twice, in 256 colours and in 32-bit colour with alpha
    Png,     // PNG, lossless
};

struct Art {
    QString file;                // path below assets/art, e.g. "shelf/Image11.bmp"
    ArtFormat format;
    std::vector<QImage> images;  // exactly one, except for the icon formats
    int exactBytes = 0;          // when > 0 the written file must have exactly this size (JPEG is padded)
};

// Each returns the pictures of one theme, drawn from the sources under assets/sources.
std::vector<Art> skinArt();        // SkinBitmap, close and help button pictures
std::vector<Art> powderArt();      // 34 powder icons (not Image41), 4 vials, list button
std::vector<Art> ingredientArt();  // 47 numbered, 5 metals, Амилус (also Image41), Файналь
std::vector<Art> helpArt();        // application icon, help window's chart icon and portrait
// The main window's fixed texts as it draws them live; last, as it sets fontconfig up anew.
std::vector<Art> textArt();

// A picture written again from the bytes of another, with exactly the pixels Qt's reader gives
// for those, for a reader that cannot take the other's form: the program's first paint reads
// uncompressed bitmaps in place, the desktop's icon theme reads PNG. Its file is
// derived/<form>/<from>.<suffix> (derivedFile), by which name the build finds what it stands for.
struct Derived {
    QString from;      // the picture it is made from, e.g. "skin/help.jpg"
    ArtFormat format;  // Bmp24, Bmp32 or Png
};

std::vector<Derived> derivedArt();  // Derived.cpp
QString derivedFile(const Derived &derived);
// The picture of `derived`, from `written`, the bytes of the picture it is made from.
Art deriveArt(const Derived &derived, const QByteArray &written);

// Absolute path of a file under assets/sources (set from the command line).
QString sourcePath(const QString &relative);

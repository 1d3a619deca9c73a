#include "Main.h"

#include "Accessible.h"
#include "Controls.h"
#include "DragPicture.h"
#include "Fonts.h"
#include "Picture.h"
#include "Skin.h"
#include "TextLabel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>

using ui::ControlSpec;
using ui::Kind;

namespace {
constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kGrey = qRgb(128, 128, 128);
constexpr ui::FontSpec kBold13 = {13, true};
constexpr ui::FontSpec kBold11 = {11, true};

constexpr ControlSpec kHeaders[] = {
    {.kind = Kind::Picture, .name = "Image36", .x = 24, .y = 40, .picture = "shelf/Image36.bmp",
     .tooltip = "Под этой пробиркой находятся порошки магии огня"},
    {.kind = Kind::Picture, .name = "Image37", .x = 64, .y = 40, .picture = "shelf/Image37.bmp",
     .tooltip = "Под этой пробиркой находятся порошки магии воды"},
    {.kind = Kind::Picture, .name = "Image38", .x = 104, .y = 40, .picture = "shelf/Image38.bmp",
     .tooltip = "Под этой пробиркой находятся порошки магии земли"},
    {.kind = Kind::Picture, .name = "Image39", .x = 144, .y = 40, .picture = "shelf/Image39.bmp",
     .tooltip = "Под этой пробиркой находятся порошки магии воздуха"},
    {.kind = Kind::Label, .name = "Label2", .x = 24, .y = 72, .color = qRgb(255, 0, 0), .text = "Огонь"},
    {.kind = Kind::Label, .name = "Label3", .x = 64, .y = 72, .color = qRgb(0, 0, 255), .text = " Вода"},
    {.kind = Kind::Label, .name = "Label4", .x = 104, .y = 72, .color = qRgb(0, 128, 0), .text = "Земля"},
    {.kind = Kind::Label, .name = "Label5", .x = 144, .y = 72, .color = qRgb(255, 255, 0), .text = "Воздух"},
};

// The shelf: element columns at x 24, 64, 104, 144; rows 32 px apart from y 88.
struct ShelfIcon {
    const char *name;
    int column;
    int row;
};
constexpr ShelfIcon kShelf[] = {
    {"Image11", 0, 0}, {"Image13", 0, 1}, {"Image10", 0, 2}, {"Image24", 0, 3}, {"Image12", 0, 4},
    {"Image32", 0, 5}, {"Image20", 0, 6}, {"Image28", 0, 7}, {"Image30", 0, 8}, {"Image35", 0, 9},
    {"Image14", 1, 0}, {"Image15", 1, 1}, {"Image16", 1, 2}, {"Image21", 1, 3}, {"Image33", 1, 4},
    {"Image17", 1, 5}, {"Image34", 1, 6}, {"Image43", 1, 7}, {"Image29", 1, 8},
    {"Image6", 2, 0},  {"Image7", 2, 1},  {"Image8", 2, 2},  {"Image19", 2, 3}, {"Image23", 2, 4},
    {"Image27", 2, 5}, {"Image31", 2, 6}, {"Image9", 2, 7},
    {"Image1", 3, 0},  {"Image3", 3, 1},  {"Image4", 3, 2},  {"Image5", 3, 3},  {"Image18", 3, 4},
    {"Image26", 3, 5}, {"Image22", 3, 6},
    {"Image41", 0, 11},  // the finishing powder, apart below the fire column
};

constexpr ControlSpec kPanel[] = {
    {.kind = Kind::Label, .name = "Label9", .x = 192, .y = 40, .font = kBold13, .color = kSilver, .text = "Название магического порошка:"},
    {.kind = Kind::Label, .name = "IngrName", .x = 192, .y = 56, .font = kBold13, .color = kWhite, .text = "...", .caption = "Label9"},
    {.kind = Kind::Label, .name = "Label6", .x = 192, .y = 72, .font = kBold13, .color = kSilver, .text = "Требуемая степень мага:"},
    {.kind = Kind::Label, .name = "IngrStepen", .x = 192, .y = 88, .font = kBold13, .color = kWhite, .text = "...", .caption = "Label6"},
    {.kind = Kind::Label, .name = "Label7", .x = 192, .y = 104, .font = kBold13, .color = kSilver, .text = "Стихия для развития:"},
    {.kind = Kind::Label, .name = "Stihia", .x = 192, .y = 120, .font = kBold13, .color = kWhite, .text = "...", .caption = "Label7"},
    {.kind = Kind::Label, .name = "Label17", .x = 192, .y = 136, .font = kBold13, .color = kSilver, .text = "Вариться:"},
    {.kind = Kind::Label, .name = "Label18", .x = 192, .y = 152, .font = kBold13, .color = kWhite, .text = "...", .caption = "Label17"},
    {.kind = Kind::Label, .name = "Label8", .x = 192, .y = 168, .font = kBold13, .color = kSilver, .text = "Ингридиенты:"},
    {.kind = Kind::Label, .name = "Label10", .x = 192, .y = 184, .font = kBold11, .color = kSilver, .text = "Камень:"},
    {.kind = Kind::Label, .name = "Ingr1", .x = 248, .y = 183, .font = kBold13, .color = kWhite, .text = "...", .caption = "Label10"},
    {.kind = Kind::Label, .name = "Label11", .x = 200, .y = 200, .font = kBold11, .color = kSilver, .text = "Трава:"},
    {.kind = Kind::Label, .name = "Ingr2", .x = 248, .y = 198, .font = kBold13, .color = kWhite, .text = "...", .caption = "Label11"},
    {.kind = Kind::Label, .name = "Label13", .x = 190, .y = 216, .font = kBold11, .color = kSilver, .text = "Металл:"},
    {.kind = Kind::Label, .name = "Ingr3", .x = 248, .y = 214, .font = kBold13, .color = kWhite, .text = "...", .caption = "Label13"},
    {.kind = Kind::Label, .name = "Label14", .x = 189, .y = 232, .font = kBold11, .color = kSilver, .text = "В конце:"},
    {.kind = Kind::Label, .name = "Ingr4", .x = 248, .y = 230, .font = kBold13, .color = kWhite, .text = "...", .caption = "Label14"},
    {.kind = Kind::Picture, .name = "Image44", .x = 192, .y = 256, .picture = "shelf/Image44.bmp",
     .accessibleName = "Список Ингридиентов"},
    {.kind = Kind::Label, .name = "Label12", .x = 192, .y = 288, .font = kBold13, .color = kSilver, .text = "Описание:"},
    {.kind = Kind::Label, .name = "Label19", .x = 89, .y = 456, .font = {11, true, true}, .color = kGrey, .text = "www.klan.example"},
    {.kind = Kind::Label, .name = "Label16", .x = 265, .y = 456, .font = {11, true, true}, .color = kGrey, .text = "www.sfera.example"},
    {.kind = Kind::Label, .name = "Label15", .x = 90, .y = 472, .font = kBold11, .color = qRgb(69, 69, 69),
     .text = "© 2004 Команда «Зельвика». Все права защищены."},
};
}  // namespace

TForm1::TForm1()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Зельвика v1.1"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(440, 514);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    buildFrame();
    buildShelf();
    buildPanel();
}

void TForm1::buildFrame()
{
    auto *background = new DragPicture(this, QStringLiteral("skin/skin.bmp"));
    background->setObjectName(QStringLiteral("Image2"));
    ui::applySkinShape(this);

    auto *help = new ui::Picture(this, QStringLiteral("skin/help.jpg"));
    help->setObjectName(QStringLiteral("Image25"));
    help->move(16, 8);
    help->setAccessibleName(QStringLiteral("Помощь"));
    connect(help, &ui::Picture::clicked, this, &TForm1::helpRequested);

    auto *close = new ui::Picture(this, QStringLiteral("skin/close.bmp"));
    close->setObjectName(QStringLiteral("Image40"));
    close->setToolTip(QStringLiteral("Закрыть"));
    close->setAccessibleName(QStringLiteral("Закрыть"));
    close->move(415, 8);
    connect(close, &ui::Picture::clicked, this, &QWidget::close);
}

void TForm1::buildShelf()
{
    ui::buildControls(this, kHeaders, Qt::black);
    for (const ShelfIcon &icon : kShelf) {
        const QString name = QString::fromLatin1(icon.name);
        const QString file = name == QLatin1String("Image41") ? QStringLiteral("ingredients/amilus.jpg")
                                                               : QStringLiteral("shelf/%1.bmp").arg(name);
        auto *picture = new ui::Picture(this, file);
        picture->setObjectName(name);
        if (const TPowderEntry *entry = FindByIcon(name.toStdString()))
            picture->setAccessibleName(QString::fromUtf8(entry->Name.data(), qsizetype(entry->Name.size())));
        picture->move(24 + 40 * icon.column, 88 + 32 * icon.row);
        connect(picture, &ui::Picture::clicked, this, [this, name] { PowderClick(name); });
    }
}

void TForm1::buildPanel()
{
    ui::buildControls(this, kPanel, Qt::black);
    connect(findChild<ui::Picture *>(QStringLiteral("Image44")), &ui::Picture::clicked, this,
            &TForm1::listRequested);

    m_descr = new QLabel(this);
    // Before its first text: a screen reader's first look at it decides what it is.
    ui::setCaption(m_descr, display("Label12"));
    m_descr->setText(QStringLiteral("..."));
    m_descr->setObjectName(QStringLiteral("Descr"));
    m_descr->setGeometry(192, 304, 225, 81);
    m_descr->setFont(ui::tahoma(11));
    m_descr->setWordWrap(true);
    m_descr->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_descr->setEnabled(false);  // never focused, selected or scrolled
    QPalette palette;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, Qt::black);
        palette.setColor(group, QPalette::WindowText, Qt::white);
    }
    m_descr->setPalette(palette);
    m_descr->setAutoFillBackground(true);
}

ui::TextLabel *TForm1::display(const char *name) const
{
    return findChild<ui::TextLabel *>(QLatin1String(name));
}

void TForm1::ShowPowder(const TPowderEntry &entry)
{
    const auto text = [](std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); };
    display("IngrName")->setText(text(entry.Name));
    display("IngrStepen")->setText(text(entry.Degree));
    display("Stihia")->setText(text(entry.Element));
    display("Ingr1")->setText(text(entry.Stone));
    display("Ingr2")->setText(text(entry.Herb));
    display("Ingr3")->setText(text(entry.Metal));
    display("Ingr4")->setText(text(entry.Finisher));
    m_descr->setText(text(entry.Description));
    display("Label18")->setText(text(entry.BrewTime));
}

void TForm1::PowderClick(const QString &iconName)
{
    if (const TPowderEntry *entry = FindByIcon(iconName.toStdString()))
        ShowPowder(*entry);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, whatever else is shown.
    event->accept();
    QCoreApplication::exit(0);  // plain exit: quit() would first ask every window to close
}

#include "Main.h"

#include "Accessible.h"
#include "Controls.h"
#include "DragPicture.h"
#include "Fonts.h"
#include "MainLayout.h"
#include "Picture.h"
#include "Skin.h"
#include "TextLabel.h"

#include <QLabel>

namespace {
QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// What tells two powders of one name apart without sight: their element and degree.
QString powderDescription(const TPowderEntry &entry)
{
    QStringList parts;
    for (std::string_view part : {entry.Element, entry.Degree}) {
        if (part != "...")
            parts << text(part).trimmed();
    }
    return parts.join(QStringLiteral(", "));
}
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
    // Made here, not from a table: the skin is the window's own picture and drags it.
    auto *background = new DragPicture(this, QStringLiteral("skin/skin.bmp"));
    background->setObjectName(QStringLiteral("Image2"));
    connect(background, &DragPicture::handOverRequested, this, &TForm1::moveHandOverRequested);
    ui::applySkinShape(this);

    const ui::Built built = ui::buildControls(this, form1::frame(), Qt::black);
    auto *helpButton = built.get<ui::Picture>("Image25");
    auto *closeButton = built.get<ui::Picture>("Image40");
    connect(helpButton, &ui::Picture::clicked, this, &TForm1::helpRequested);
    connect(closeButton, &ui::Picture::clicked, this, &QWidget::close);
}

void TForm1::buildShelf()
{
    ui::buildControls(this, form1::headers(), Qt::black);
    const ui::Built built = ui::buildControls(this, form1::shelf(), Qt::black);
    for (const ui::ControlSpec &row : form1::shelf()) {
        auto *powderIcon = built.get<ui::Picture>(row.name);
        const TPowderEntry *entry = FindByIcon(row.name);
        if (entry) {
            powderIcon->setAccessibleName(text(entry->Name));
            powderIcon->setAccessibleDescription(powderDescription(*entry));
        }
        connect(powderIcon, &ui::Picture::clicked, this, [this, entry] {
            if (entry)
                ShowPowder(*entry);
        });
    }
}

void TForm1::buildPanel()
{
    const ui::Built built = ui::buildControls(this, form1::panel(), Qt::black);
    auto *listButton = built.get<ui::Picture>("Image44");
    connect(listButton, &ui::Picture::clicked, this, &TForm1::listRequested);
    // In the order in which ShowPowder writes them.
    m_displays = {{
        {built.get<ui::TextLabel>("IngrName"), &TPowderEntry::Name},
        {built.get<ui::TextLabel>("IngrStepen"), &TPowderEntry::Degree},
        {built.get<ui::TextLabel>("Stihia"), &TPowderEntry::Element},
        {built.get<ui::TextLabel>("Ingr1"), &TPowderEntry::Stone},
        {built.get<ui::TextLabel>("Ingr2"), &TPowderEntry::Herb},
        {built.get<ui::TextLabel>("Ingr3"), &TPowderEntry::Metal},
        {built.get<ui::TextLabel>("Ingr4"), &TPowderEntry::Finisher},
    }};
    m_brewTimeLabel = built.get<ui::TextLabel>("Label18");
    QWidget *descriptionCaption = built.get("Label12");
    buildDescription(descriptionCaption);
}

void TForm1::buildDescription(QWidget *caption)
{
    m_descriptionBox = new QLabel(this);
    // Before its first text: a screen reader's first look at it decides what it is.
    ui::setCaption(m_descriptionBox, caption);
    m_descriptionBox->setText(QStringLiteral("..."));
    m_descriptionBox->setObjectName(QStringLiteral("Descr"));
    m_descriptionBox->setGeometry(192, 304, 225, 81);
    m_descriptionBox->setFont(ui::tahoma(11));
    m_descriptionBox->setWordWrap(true);
    m_descriptionBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_descriptionBox->setEnabled(false);  // never focused, selected or scrolled
    QPalette palette;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, Qt::black);
        palette.setColor(group, QPalette::WindowText, Qt::white);
    }
    m_descriptionBox->setPalette(palette);
    m_descriptionBox->setAutoFillBackground(true);
}

void TForm1::ShowPowder(const TPowderEntry &entry)
{
    for (const Display &display : m_displays)
        display.label->setText(text(entry.*display.field));
    m_descriptionBox->setText(text(entry.Description));
    m_brewTimeLabel->setText(text(entry.BrewTime));
}

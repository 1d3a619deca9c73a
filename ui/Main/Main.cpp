#include "Main.h"

#include "Accessible.h"
#include "Controls.h"
#include "DescriptionBox.h"
#include "DragPicture.h"
#include "Fonts.h"
#include "MainLayout.h"
#include "Picture.h"
#include "SelectionMark.h"
#include "Skin.h"
#include "TextLabel.h"

#include <QKeyEvent>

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
    const QList<QWidget *> titleButtons = buildFrame();
    buildShelf();
    QWidget *listButton = buildPanel();
    // The shelf in the catalogue's order, then the list button, then the title's buttons.
    new ui::SelectionMark(this, m_shelf + QList<QWidget *>{listButton} + titleButtons);
}

QList<QWidget *> TForm1::buildFrame()
{
    // Made here, not from a table: the skin is the window's own picture and drags it.
    m_background = new DragPicture(this, QStringLiteral("skin/skin.bmp"));
    m_background->setObjectName(QStringLiteral("Image2"));
    connect(m_background, &DragPicture::dragStarted, this, &TForm1::dragStarted);
    connect(m_background, &DragPicture::handOverRequested, this, &TForm1::moveHandOverRequested);
    ui::applySkinShape(this, m_background);

    const auto built = ui::buildControls<form1::kFrame>(this, QColor(form1::kLabelGround));
    auto *helpButton = built.get<ui::Picture>("Image25");
    auto *closeButton = built.get<ui::Picture>("Image40");
    connect(helpButton, &ui::Picture::clicked, this, &TForm1::helpRequested);
    connect(closeButton, &ui::Picture::clicked, this, &QWidget::close);
    return {helpButton, closeButton};
}

void TForm1::buildShelf()
{
    ui::buildControls<form1::kHeaders>(this, QColor(form1::kLabelGround));
    const auto built = ui::buildControls<form1::kShelf>(this, QColor(form1::kLabelGround));
    const QList<ui::Picture *> powderIcons = built.all<ui::Picture>();
    for (qsizetype i = 0; i < powderIcons.size(); ++i) {
        ui::Picture *powderIcon = powderIcons[i];
        const TPowderEntry *entry = FindByIcon(form1::kShelf[i].name);
        if (entry) {
            powderIcon->setAccessibleName(text(entry->Name));
            powderIcon->setAccessibleDescription(powderDescription(*entry));
        }
        m_shelf.append(powderIcon);
        connect(powderIcon, &ui::Picture::clicked, this, [this, entry] {
            if (entry)
                ShowPowder(*entry);
        });
    }
}

QWidget *TForm1::buildPanel()
{
    const auto built = ui::buildControls<form1::kPanel>(this, QColor(form1::kLabelGround));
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
    return listButton;
}

void TForm1::buildDescription(QWidget *caption)
{
    const ui::ControlSpec &row = form1::kDescription;
    m_descriptionBox = new DescriptionBox(this);
    // Before its first text: a screen reader's first look at it decides what it is.
    ui::setCaption(m_descriptionBox, caption);
    const QString first = QString::fromUtf8(row.text);
    if (ui::textsFromPictures())
        m_descriptionBox->setTextPicture(first, QString::fromUtf8(row.picture));
    else
        m_descriptionBox->setText(first);
    m_descriptionBox->setObjectName(QLatin1String(row.name));
    m_descriptionBox->setGeometry(row.x, row.y, row.width, row.height);
    m_descriptionBox->setFont(ui::labelFont(row));
    m_descriptionBox->setWordWrap(true);
    m_descriptionBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_descriptionBox->setEnabled(false);  // never focused, selected or scrolled
    // On the skin's black, unfilled: a filled box would cut the skin's paint into pieces.
    QPalette palette;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, QColor(row.color));
    m_descriptionBox->setPalette(palette);
}

void TForm1::ShowPowder(const TPowderEntry &entry)
{
    for (const Display &display : m_displays)
        display.label->setText(text(entry.*display.field));
    m_descriptionBox->setText(text(entry.Description));
    m_brewTimeLabel->setText(text(entry.BrewTime));
}

// The arrows move the keyboard's selection over the shelf as it stands: left and right along a
// row, from one element's column to the next, up and down a column.
void TForm1::keyPressEvent(QKeyEvent *event)
{
    if (QWidget *next = shelfNeighbour(focusWidget(), event->key()))
        next->setFocus(Qt::TabFocusReason);
    else
        QWidget::keyPressEvent(event);
}

// The nearest icon on `from`'s row or column in the arrow's direction; none past the shelf's
// edge or an empty place at a row's end.
QWidget *TForm1::shelfNeighbour(QWidget *from, int key) const
{
    QPoint step;
    switch (key) {
    case Qt::Key_Left: step = {-1, 0}; break;
    case Qt::Key_Right: step = {1, 0}; break;
    case Qt::Key_Up: step = {0, -1}; break;
    case Qt::Key_Down: step = {0, 1}; break;
    default: return nullptr;
    }
    if (!m_shelf.contains(from))
        return nullptr;
    QWidget *nearest = nullptr;
    int nearestDistance = 0;
    for (QWidget *icon : m_shelf) {
        const QPoint d = icon->pos() - from->pos();
        const int along = d.x() * step.x() + d.y() * step.y();
        const int across = d.x() * step.y() + d.y() * step.x();
        if (across == 0 && along > 0 && (!nearest || along < nearestDistance)) {
            nearest = icon;
            nearestDistance = along;
        }
    }
    return nearest;
}

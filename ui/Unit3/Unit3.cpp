#include "Unit3.h"

#include "Controls.h"
#include "Fonts.h"
#include "PageControl.h"
#include "Unit3Layout.h"

#include <QPlainTextEdit>
#include <QShortcut>

namespace {
constexpr QSize kClientSize(337, 233);
// The page area, 329 x 201, inside the page control's border and under its tab row.
constexpr QMargins kPageMargins(4, 28, 4, 4);

// The guide: editable, wrapped at the box's width, and never scrolled by a bar; the view
// follows the caret instead.
void setUpGuide(QPlainTextEdit *guide)
{
    guide->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    guide->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    guide->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    guide->setTabChangesFocus(true);
    // The selection shows only while the guide has the focus.
    QPalette palette = guide->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Text));
    guide->setPalette(palette);
}
// The colours of the texts drawn straight on the pages.
QList<QColor> inks()
{
    QList<QColor> inks;
    const std::span<const ui::ControlSpec> pages[] = {form3::kAbout, form3::kCredits, form3::kGuide};
    for (std::span<const ui::ControlSpec> page : pages) {
        for (const ui::ControlSpec &row : page) {
            const bool onPage = row.kind == ui::Kind::Label || row.kind == ui::Kind::Link || row.kind == ui::Kind::Rule;
            if (onPage && !inks.contains(QColor(row.color)))
                inks << QColor(row.color);
        }
    }
    return inks;
}
}  // namespace

TForm3::TForm3()
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Помощь"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    setFont(ui::tahoma(11));
    buildPages();
    // As the close box does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

void TForm3::buildPages()
{
    auto *pageControl = new PageControl(this, kPageMargins, inks());
    pageControl->setObjectName(QStringLiteral("PageControl1"));
    pageControl->setGeometry(rect());
    const auto sheets = ui::buildControls<form3::kSheets>(pageControl, QColor());
    ui::buildControls<form3::kAbout>(sheets.get("TabSheet1"), QColor());
    ui::buildControls<form3::kCredits>(sheets.get("TabSheet2"), QColor());
    const auto guide = ui::buildControls<form3::kGuide>(sheets.get("TabSheet3"), QColor());
    setUpGuide(guide.get<QPlainTextEdit>("Memo1"));
}

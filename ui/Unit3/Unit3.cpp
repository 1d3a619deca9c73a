#include "Unit3.h"

#include "CloseBoxOnly.h"
#include "Controls.h"
#include "Fonts.h"
#include "KeptAbove.h"
#include "PageControl.h"
#include "Unit3Layout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

namespace {
constexpr QSize kClientSize(337, 233);
// The page area, 329 x 201, inside the page control's border and under its tab row.
constexpr QMargins kPageMargins(4, 28, 4, 4);

// The guide: editable, wrapped at the box's width, and never scrolled by a bar; the view
// follows the caret instead.
void setUpGuide(QPlainTextEdit *memo)
{
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->setTabChangesFocus(true);
    // The selection shows only while the guide has the focus.
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Text));
    memo->setPalette(palette);
}
}  // namespace

TForm3::TForm3()
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Помощь"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(kClientSize);
    setFont(ui::tahoma(11));
    buildPages();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &TForm3::keepAboveWhile);
}

void TForm3::buildPages()
{
    auto *pageControl = new QTabWidget(this);
    pageControl->setObjectName(QStringLiteral("PageControl1"));
    auto *style = new PageControlStyle(kPageMargins);
    style->setParent(pageControl);
    pageControl->setStyle(style);
    pageControl->tabBar()->setStyle(style);
    pageControl->setGeometry(rect());
    ui::Built built;
    for (const form3::Page &page : form3::pages())
        built.unite(ui::buildControls(ui::buildControl(pageControl, page.sheet, QColor()), page.controls, QColor()));
    setUpGuide(built.get<QPlainTextEdit>("Memo1"));
}

bool TForm3::event(QEvent *event)
{
    // Qt writes its own window-manager hints each time it makes the native window.
    if (event->type() == QEvent::WinIdChange)
        askForCloseBoxOnly(this);
    return QWidget::event(event);
}

// While another application is active its windows may cover the help window.
void TForm3::keepAboveWhile(Qt::ApplicationState state)
{
    setKeptAbove(this, state == Qt::ApplicationActive);
}

#include "PageControl.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
constexpr int kTabHeight = 18;
constexpr int kTabMargins = 12;  // both sides of a caption together

// The page of a desktop without a theme of its own (Qt's light palette, Fusion's page): the
// label colours were chosen on it.
constexpr QRgb kDefaultPage = qRgb(251, 251, 251);
// The page the labels get where the theme's would not do: white, on which they read at least as
// well as on any desktop's own light page (Windows' visual styles draw theirs white).
constexpr QRgb kWhitePage = qRgb(255, 255, 255);
// WCAG's floor for text.
constexpr double kLeastContrast = 4.5;

// WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How an ink reads on the least favourable of the colours it may stand on.
double worstContrast(QColor ink, const QList<QColor> &ground)
{
    double worst = 21;
    for (QColor colour : ground)
        worst = std::min(worst, contrast(ink, colour));
    return worst;
}

// A style's own tab widget with the page control's fixed measures. It stands right on the
// desktop's real style: a proxy style in between (qt6ct puts one there) would answer that
// style's own questions, such as the margins it cuts a caption to, without asking this one.
class PageControlStyle : public QProxyStyle
{
public:
    PageControlStyle(QMargins pageMargins, const QList<QColor> &inks)
        : QProxyStyle(realStyle()), m_pageMargins(pageMargins), m_inks(inks)
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return kTabMargins;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_TabBarTab)
            result.setHeight(kTabHeight);
        return result;
    }

    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override
    {
        if (element == SE_TabWidgetTabContents)
            return option->rect.marginsRemoved(m_pageMargins);
        const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
        if (element == SE_TabBarTabText && tab) {
            const QStyleOptionTab natural = naturalTab(*tab, widget);
            return QProxyStyle::subElementRect(element, &natural, widget);
        }
        return QProxyStyle::subElementRect(element, option, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
        if (element != CE_TabBarTabLabel || !tab) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // A caption in the scheme's ink on a tab the style drew in colours of its own (Windows'
        // visual styles keep their light tab pictures under a dark colour scheme) turns black
        // or white, whichever reads better there.
        const QList<QColor> ground = tabGround(*tab, widget);
        const QPalette::ColorRole role = widget ? widget->foregroundRole() : QPalette::WindowText;
        QStyleOptionTab readable(*tab);
        if (worstContrast(tab->palette.color(role), ground) < kLeastContrast) {
            const QColor ink = worstContrast(Qt::black, ground) >= worstContrast(Qt::white, ground) ? Qt::black : Qt::white;
            for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
                readable.palette.setColor(text, ink);
        }
        QProxyStyle::drawControl(element, &readable, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // The labels keep their colours; a page they would not read on turns white.
        if (element == PE_FrameTabWidget && widget && !readable(themePage(option, widget)))
            painter->fillRect(pageArea(widget), QColor(kWhitePage));
    }

private:
    static QStyle *realStyle()
    {
        const QStyle *style = QApplication::style();
        while (const auto *proxy = qobject_cast<const QProxyStyle *>(style))
            style = proxy->baseStyle();
        return QStyleFactory::create(style->name());  // none: Qt's own choice, as for any proxy
    }

    // A tab whose margins had to shrink (PageTabBar) gives its caption the room it would have
    // in a tab of the style's own width, centred on it: whole, where the style would cut the
    // caption to its usual margins.
    QStyleOptionTab naturalTab(const QStyleOptionTab &tab, const QWidget *widget) const
    {
        const QSize caption = tab.fontMetrics.size(Qt::TextShowMnemonic, tab.text)
            + QSize(pixelMetric(PM_TabBarTabHSpace, &tab, widget), pixelMetric(PM_TabBarTabVSpace, &tab, widget));
        const int missing = QProxyStyle::sizeFromContents(CT_TabBarTab, &tab, caption, widget).width() - tab.rect.width();
        QStyleOptionTab natural(tab);
        if (missing > 0)
            natural.rect.adjust(-missing / 2, 0, missing - missing / 2, 0);
        return natural;
    }

    QRect pageArea(const QWidget *widget) const { return widget->rect().marginsRemoved(m_pageMargins); }

    // The colours the theme gives the page area: the style's pane drawn over the window's
    // background, seen at its centre and near its corners.
    QList<QColor> themePage(const QStyleOption *option, const QWidget *widget) const
    {
        QImage drawn(widget->size(), QImage::Format_RGB32);
        drawn.fill(option->palette.color(QPalette::Window));
        QPainter painter(&drawn);
        QProxyStyle::drawPrimitive(PE_FrameTabWidget, option, &painter, widget);
        painter.end();
        const QRect page = pageArea(widget).adjusted(2, 2, -2, -2);
        QList<QColor> colours;
        for (QPoint at : {page.center(), page.topLeft(), page.topRight(), page.bottomLeft(), page.bottomRight()})
            colours << drawn.pixelColor(at);
        return colours;
    }

    // The colours a tab's shape gives the middle of its caption's place, a quarter, a half and
    // three quarters down (a style may shade its tabs; its edges may run along the place's
    // own), drawn over the window's background.
    QList<QColor> tabGround(const QStyleOptionTab &tab, const QWidget *widget) const
    {
        QImage drawn(tab.rect.size(), QImage::Format_RGB32);
        drawn.fill(tab.palette.color(QPalette::Window));
        QPainter painter(&drawn);
        painter.translate(-tab.rect.topLeft());
        QProxyStyle::drawControl(CE_TabBarTabShape, &tab, &painter, widget);
        painter.end();
        QRect caption = subElementRect(SE_TabBarTabText, &tab, widget).translated(-tab.rect.topLeft()) & drawn.rect();
        if (caption.isEmpty())
            caption = drawn.rect();
        QList<QColor> colours;
        for (int quarter : {1, 2, 3})
            colours << drawn.pixelColor(caption.center().x(), caption.top() + caption.height() * quarter / 4);
        return colours;
    }

    // Whether every ink reads on every colour at least as well as on the default page, or at
    // 4.5:1 where that is less.
    bool readable(const QList<QColor> &page) const
    {
        return std::all_of(m_inks.begin(), m_inks.end(), [&](QColor ink) {
            return worstContrast(ink, page) >= std::min(kLeastContrast, contrast(ink, QColor(kDefaultPage)));
        });
    }

    QMargins m_pageMargins;
    QList<QColor> m_inks;
};

// Tabs as wide as the style makes them, unless the row cannot hold them all: then the room
// around each caption is cut, evenly, to what fits, and never the caption itself.
class PageTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        QList<int> natural;
        for (int i = 0; i < count(); ++i)
            natural << QTabBar::tabSizeHint(i).width();
        QSize size = QTabBar::tabSizeHint(index);
        const int row = rowWidth();
        if (std::accumulate(natural.begin(), natural.end(), 0) <= row)
            return size;
        QList<int> captions, margins;
        for (int i = 0; i < count(); ++i) {
            captions << drawnCaptionWidth(i);
            margins << std::max(0, natural[i] - captions.last());
        }
        // The widest margin every tab may keep: the largest that fits.
        const auto widthWithin = [&](int cap) {
            int total = 0;
            for (int i = 0; i < count(); ++i)
                total += captions[i] + std::min(margins[i], cap);
            return total;
        };
        int cap = *std::max_element(margins.begin(), margins.end());
        while (cap > 0 && widthWithin(cap) > row)
            --cap;
        size.setWidth(captions[index] + std::min(margins[index], cap));
        return size;
    }

private:
    // How wide the style draws a tab's caption, from the ink it leaves: a style may draw it in
    // another weight than the tab row's font (Adwaita draws it bold), selected or not.
    int drawnCaptionWidth(int index) const
    {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        option.rect = QRect(0, 0, 2 * option.fontMetrics.horizontalAdvance(option.text) + 64, kTabHeight);
        QRect ink;
        for (bool selected : {false, true}) {
            option.state.setFlag(QStyle::State_Selected, selected);
            option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
            QImage drawn(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            painter.setFont(font());
            style()->drawControl(QStyle::CE_TabBarTabLabel, &option, &painter, this);
            painter.end();
            for (int y = 0; y < drawn.height(); ++y) {
                const auto *line = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
                for (int x = 0; x < drawn.width(); ++x) {
                    if (qAlpha(line[x]))
                        ink |= QRect(x, y, 1, 1);
                }
            }
        }
        return ink.width();
    }

    // The room the page control gives its tab row: all its width, less what the style keeps
    // free at the ends.
    int rowWidth() const
    {
        const QWidget *control = parentWidget();
        if (!control)
            return width();
        QStyleOptionTabWidgetFrame option;
        option.initFrom(control);
        option.shape = shape();
        option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
        option.tabBarSize = QSize(control->width(), height());
        option.leftCornerWidgetSize = option.rightCornerWidgetSize = QSize(0, 0);
        return style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, control).width();
    }
};
}  // namespace

PageControl::PageControl(QWidget *parent, QMargins pageMargins, const QList<QColor> &inks) : QTabWidget(parent)
{
    auto *tabs = new PageTabBar;
    tabs->setObjectName(tabBar()->objectName());  // as the tab widget's own, which it replaces
    tabs->setDrawBase(tabBar()->drawBase());
    setTabBar(tabs);
    auto *style = new PageControlStyle(pageMargins, inks);
    style->setParent(this);
    setStyle(style);
    tabBar()->setStyle(style);
    // A caption is never shortened.
    tabBar()->setElideMode(Qt::ElideNone);
}

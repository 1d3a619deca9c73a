#include "PageControl.h"

#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kTabHeight = 18;
constexpr int kTabMargins = 12;  // both sides of a caption together

// The page of a desktop without a theme of its own (Qt's light palette, Fusion's page): the
// label colours were chosen on it.
constexpr QRgb kLightPage = qRgb(251, 251, 251);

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

// The desktop's own style with the page control's fixed measures.
class PageControlStyle : public QProxyStyle
{
public:
    PageControlStyle(QMargins pageMargins, const QList<QColor> &inks) : m_pageMargins(pageMargins), m_inks(inks)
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
        return QProxyStyle::subElementRect(element, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // The labels keep their colours; a page they would not read on gets the light page.
        if (element == PE_FrameTabWidget && widget && !readable(themePage(option, widget)))
            painter->fillRect(pageArea(widget), QColor(kLightPage));
    }

private:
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

    // Whether every ink reads on every colour at least as well as on the light page, or at
    // 4.5:1 where that is less.
    bool readable(const QList<QColor> &page) const
    {
        return std::all_of(m_inks.begin(), m_inks.end(), [&](QColor ink) {
            const double wanted = std::min(4.5, contrast(ink, QColor(kLightPage)));
            return std::all_of(page.begin(), page.end(), [&](QColor c) { return contrast(ink, c) >= wanted; });
        });
    }

    QMargins m_pageMargins;
    QList<QColor> m_inks;
};

}  // namespace

PageControl::PageControl(QWidget *parent, QMargins pageMargins, const QList<QColor> &inks) : QTabWidget(parent)
{
    auto *style = new PageControlStyle(pageMargins, inks);
    style->setParent(this);
    setStyle(style);
    tabBar()->setStyle(style);
}

#include "PageControl.h"

#include <QStyleOption>

namespace {
constexpr int kTabHeight = 18;
constexpr int kTabMargins = 12;  // both sides of a caption together
}

PageControlStyle::PageControlStyle(QMargins pageMargins) : m_pageMargins(pageMargins) {}

int PageControlStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                  const QWidget *widget) const
{
    if (metric == PM_TabBarTabHSpace)
        return kTabMargins;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize PageControlStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                         const QSize &size, const QWidget *widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_TabBarTab)
        result.setHeight(kTabHeight);
    return result;
}

QRect PageControlStyle::subElementRect(SubElement element, const QStyleOption *option,
                                       const QWidget *widget) const
{
    if (element == SE_TabWidgetTabContents)
        return option->rect.marginsRemoved(m_pageMargins);
    return QProxyStyle::subElementRect(element, option, widget);
}

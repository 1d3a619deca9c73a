#pragma once

#include <QProxyStyle>

// The desktop's own style, but with the tab row and page area of the help window's page
// control: tabs 18 px high with narrow side margins, so that the three fit in one row, and a
// page area inset from the control's edges by `pageMargins`.
class PageControlStyle : public QProxyStyle
{
public:
    explicit PageControlStyle(QMargins pageMargins);

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override;

private:
    QMargins m_pageMargins;
};

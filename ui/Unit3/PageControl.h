#pragma once

#include <QColor>
#include <QList>
#include <QTabWidget>

// The help window's page control: a tab widget that keeps the window's fixed layout under the
// desktop's own style. Its tabs are 18 px high and all stand whole in one row, their captions
// never cut (where the style's margins around the captions would overflow the row, they
// shrink) and readable on the tabs the style draws. Its page area lies inset from the
// control's edges by `pageMargins`, and the texts drawn on the pages, in the colours `inks`,
// stay readable whatever page the desktop's theme draws.
class PageControl : public QTabWidget
{
public:
    PageControl(QWidget *parent, QMargins pageMargins, const QList<QColor> &inks);
};

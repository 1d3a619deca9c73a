// How readable the help window's labels are on the screen, for the window tests that link the
// program's windows (zelvika_ui): where each label stands, and its contrast there.
#pragma once

#include "../common/Contrast.h"
#include "Places.h"
#include "TextLabel.h"
#include "Unit3.h"

#include <QHash>
#include <QImage>
#include <QStringList>
#include <QTabWidget>

// Each label's contrast on the help window's pages as helpPages() grabs them, by its name and
// text, as the help window lays the labels out: on their pages, whose area starts at kPage.
inline QHash<QString, double> labelContrasts(const QList<QImage> &pages)
{
    const TForm3 form;
    const auto *control = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    QHash<QString, double> contrasts;
    for (const ui::TextLabel *label : form.findChildren<ui::TextLabel *>()) {
        const int page = control->indexOf(label->parentWidget());
        if (page < pages.size())
            contrasts.insert(label->objectName() + QStringLiteral(" \"") + label->text() + '"',
                             inkContrast(pages[page], label->geometry().translated(kPage)));
    }
    return contrasts;
}

// The labels that read worse than on the default desktop (`onDefault`), or below 4.5:1
// (WCAG's floor for text) where the default shows less, a line each. `least` gets the lowest
// share of what a label needs that any label shows.
inline QStringList readWorse(const QHash<QString, double> &seen, const QHash<QString, double> &onDefault, double *least)
{
    QStringList worse;
    *least = 21;
    for (auto it = onDefault.cbegin(); it != onDefault.cend(); ++it) {
        const double wanted = std::min(4.5, it.value()), shown = seen.value(it.key());
        *least = std::min(*least, shown / wanted);
        if (shown < wanted - 0.01)
            worse << QStringLiteral("%1: %2:1, wanted %3:1").arg(it.key()).arg(shown, 0, 'f', 2).arg(wanted, 0, 'f', 2);
    }
    worse.sort();
    return worse;
}

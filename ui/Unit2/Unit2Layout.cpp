/*
 * Selects the grid's ready-made lines by ingredient number to fill a list box.
 */
#include "Unit2Layout.h"

#include <QStringList>

namespace form2 {

QString listText(const QString &heading, int first, int last)
{
    QStringList lines{heading};
    for (std::size_t i = 0; i < std::size(kGrid); ++i) {
        // Both ends count, and kGridTexts[i] is built from kGrid[i], so one index serves both.
        if (kGrid[i].number >= first && kGrid[i].number <= last)
            lines << QString::fromUtf8(kGridTexts[i].line);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace form2


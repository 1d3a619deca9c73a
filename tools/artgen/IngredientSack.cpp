// The finishing powders, Амилус and Файналь: a cloth sack heaped with powder.
#include "IngredientPaint.h"

#include <QPainter>
#include <utility>

namespace ingredient {

// A white cloth sack, open at the top, filled with a heap of powder of the accent colour.
void sack(QPainter &p, const Look &k)
{
    const QColor cloth = k.main, powder = k.accent;
    QPainterPath body(QPointF(9, 11));
    body.cubicTo(QPointF(6, 15), QPointF(2.5, 21), QPointF(3.5, 26));
    body.cubicTo(QPointF(4.5, 30.5), QPointF(27.5, 30.5), QPointF(28.5, 26));
    body.cubicTo(QPointF(29.5, 21), QPointF(26, 15), QPointF(23, 11));
    body.closeSubpath();
    roundBody(p, body, cloth, 0.7);
    p.save();
    p.setClipPath(body);
    p.setPen(QPen(lit(cloth, 0.3), 0.45, Qt::SolidLine, Qt::RoundCap));
    for (const auto &[a, b] : {std::pair{QPointF(10, 13), QPointF(7, 24)},
                              {QPointF(14, 13), QPointF(13, 21)},
                              {QPointF(21, 13), QPointF(24, 22)}}) {
        QPainterPath fold(a);
        fold.quadTo((a + b) / 2 + QPointF(-1, 0), b);
        p.drawPath(fold);
    }
    p.restore();
    // The rolled-down rim, its far edge behind the heap.
    const QRectF mouth(5.5, 7.5, 21, 7);
    QPainterPath heap(QPointF(7.5, 11.5));
    heap.cubicTo(QPointF(9, 4), QPointF(13, 1.5), QPointF(16, 1.5));
    heap.cubicTo(QPointF(19.5, 1.5), QPointF(23.5, 4), QPointF(24.5, 11.5));
    heap.closeSubpath();
    QPainterPath rimBack;
    rimBack.addEllipse(mouth);
    p.fillPath(rimBack, lit(cloth, 0.25));
    QRadialGradient pg(QPointF(12.5, 4.5), 13);
    pg.setColorAt(0, lit(powder, 0.95));
    pg.setColorAt(0.4, lit(powder, 0.62));
    pg.setColorAt(1, lit(powder, 0.25));
    p.fillPath(heap, pg);
    Rng rng(k.seed);
    speckle(p, rng, heap, lit(powder, 1.0), 18, 0.35);
    speckle(p, rng, heap, lit(powder, 0.2), 14, 0.35);
    QPainterPath rimFront(QPointF(5.5, 11));
    rimFront.cubicTo(QPointF(6, 15.5), QPointF(26, 15.5), QPointF(26.5, 11));
    p.strokePath(rimFront, QPen(lit(cloth, 0.15), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(rimFront, QPen(lit(cloth, 0.75), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(rimFront.translated(-0.3, -0.5), QPen(lit(cloth, 1.0), 0.8, Qt::SolidLine, Qt::RoundCap));
}

} // namespace ingredient

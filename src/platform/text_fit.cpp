#include "platform/text_fit.h"

#include <QFontMetrics>

namespace tiri {

namespace {
bool fits(const FontSpec& spec, const QString& text, QSize box) {
    const QFontMetrics fm(makeFont(spec));
    const QRect r = fm.boundingRect(QRect(0, 0, box.width(), 1000000), Qt::TextWordWrap | Qt::AlignHCenter, text);
    return r.height() <= box.height() && r.width() <= box.width();
}
}  // namespace

FontSpec fitWrapped(const FontSpec& spec, const QString& text, QSize box) {
    FontSpec s = spec;
    // Pixel sizes step by one: 20 twips to a point, 15 to a pixel.
    int pixels = qRound(spec.points * 20.0 / kTwipsPerPixel);
    while (pixels > 1 && !fits(s, text, box)) {
        --pixels;
        s.points = pixels * kTwipsPerPixel / 20.0;
    }
    return s;
}

}  // namespace tiri

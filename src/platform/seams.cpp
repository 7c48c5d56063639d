#include "platform/seams.h"

#include <cmath>

namespace tiri {

qint64 secondsBetween(const QDateTime& from, const QDateTime& to) {
    // The clock reads whole seconds: count the second boundaries crossed.
    const qint64 a = from.toMSecsSinceEpoch();
    const qint64 b = to.toMSecsSinceEpoch();
    auto floorDiv = [](qint64 v) { return v >= 0 ? v / 1000 : -((-v + 999) / 1000); };
    return floorDiv(b) - floorDiv(a);
}

int randomWhole(RandomSource& rnd, int span, int base) {
    const double r = static_cast<double>(rnd.next());
    return static_cast<int>(std::floor(r * span + base));
}

}  // namespace tiri

/*
 * Builds the cursors once from a table of pictures, and answers questions about a pointer's file
 * and hotspot from the same table.
 */
#include "shell/pointers.h"

#include <QPixmap>

namespace tiri {

namespace {
struct Entry {
    const char* file;
    QPoint hotspot;
    Qt::CursorShape fallback;  // when the picture is missing
};
// Rows are found by the numeric value of DesignPointer, so their order must match the enum's.
const Entry kTable[kDesignPointerCount] = {
    {"cursor_clicavel.png", {5, 0}, Qt::PointingHandCursor},
    {"cursor_interrogacao.png", {16, 16}, Qt::WhatsThisCursor},
    {"cursor_som.png", {16, 16}, Qt::PointingHandCursor},
    {"cursor_mosca.png", {16, 16}, Qt::OpenHandCursor},
    {"cursor_vaca.png", {16, 16}, Qt::OpenHandCursor},
    {"cursor_capa.png", {16, 15}, Qt::SizeAllCursor},
    {"cursor_certo.png", {9, 8}, Qt::PointingHandCursor},
    {"cursor_errado.png", {15, 15}, Qt::ForbiddenCursor},
};
}  // namespace

Pointers::Pointers() {
    for (int i = 0; i < kDesignPointerCount; ++i) {
        const QPixmap pm(QStringLiteral(":/design/") + QLatin1String(kTable[i].file));
        // A picture that cannot be loaded gives a null pixmap; the system shape then stands in,
        // with its own hotspot and not the table's.
        cursors_[i] = pm.isNull() ? QCursor(kTable[i].fallback) : QCursor(pm, kTable[i].hotspot.x(), kTable[i].hotspot.y());
    }
}

QPoint Pointers::hotspot(DesignPointer p) { return kTable[static_cast<int>(p)].hotspot; }

QString Pointers::file(DesignPointer p) { return QString::fromLatin1(kTable[static_cast<int>(p)].file); }

}  // namespace tiri

/*
 * Draws SVG sources into images, encodes images as GIF, JPEG or PNG, and writes them below the
 * output directory. The drawing methods all go through one cache of loaded SVGs, and a second
 * cache keeps the measured extent of each drawing. The encoders hand their bytes to a common write
 * step, which also remembers each finished picture for the contact sheet, so the sheet has to come
 * after the pictures it should show. Problems are collected as messages and do not stop the run.
 */
#include "art.h"

#include "gif.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImageWriter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace art {

// The fill is needed because a new QImage holds undefined pixels. Premultiplied alpha is the
// format QPainter blends into fastest.
QImage blank(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}
QImage blank(int w, int h) { return blank(QSize(w, h)); }

Art::Art(QString sourceDir, QString outputDir) : src_(std::move(sourceDir)), out_(std::move(outputDir)) {}
Art::~Art() = default;

// This only records and prints the message; the caller decides whether to go on.
void Art::fail(const QString& message) {
    errors_ << message;
    std::fprintf(stderr, "tiri-art: %s\n", qPrintable(message));
}

// A missing or invalid file is cached as null, so its error is reported once however often the
// name is asked for. The cache owns the renderer, so callers must not delete the pointer.
QSvgRenderer* Art::renderer(const QString& name) {
    auto it = svgs_.find(name);
    if (it != svgs_.end()) return it->get();
    const QString file = src_ + QLatin1Char('/') + name + QStringLiteral(".svg");
    std::shared_ptr<QSvgRenderer> r;
    if (QFileInfo::exists(file)) {
        r = std::make_shared<QSvgRenderer>(file);
        if (!r->isValid()) {
            fail(QStringLiteral("%1.svg does not load").arg(name));
            r.reset();
        }
    } else {
        fail(QStringLiteral("%1.svg is missing").arg(name));
    }
    svgs_.insert(name, r);
    return r.get();
}

bool Art::hasSvg(const QString& name) {
    return QFileInfo::exists(src_ + QLatin1Char('/') + name + QStringLiteral(".svg"));
}

// Without a renderer a 512 x 512 size stands in, so the scale computations of the callers never
// divide by zero for a missing file.
QSizeF Art::svgSize(const QString& name) {
    QSvgRenderer* r = renderer(name);
    if (!r) return {512, 512};
    const QRectF vb = r->viewBoxF();
    return vb.isEmpty() ? QSizeF(r->defaultSize()) : vb.size();
}

// The picture keeps its proportions inside the box: one of 512 x 256 in a 100 x 100 box is drawn
// 100 x 50 and, when centred, starts 25 down. The rectangle is returned even if nothing could be
// drawn.
QRectF Art::drawSvg(QPainter& p, const QString& name, const QRectF& box, Qt::Alignment align, bool mirror) {
    QSvgRenderer* r = renderer(name);
    const QSizeF s = svgSize(name);
    const double k = std::min(box.width() / s.width(), box.height() / s.height());
    const QSizeF d(s.width() * k, s.height() * k);
    double x = box.left() + (box.width() - d.width()) / 2, y = box.top() + (box.height() - d.height()) / 2;
    if (align & Qt::AlignLeft) x = box.left();
    if (align & Qt::AlignRight) x = box.right() - d.width();
    if (align & Qt::AlignTop) y = box.top();
    if (align & Qt::AlignBottom) y = box.bottom() - d.height();
    const QRectF target(QPointF(x, y), d);
    if (!r) return target;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (mirror) {
        // Flips about the target's vertical centre line, so the mirrored picture covers the same
        // rectangle.
        p.translate(target.center().x(), 0);
        p.scale(-1, 1);
        p.translate(-target.center().x(), 0);
    }
    r->render(&p, target);
    p.restore();
    return target;
}

// The foot is the middle of the bottom edge. A 200 x 400 picture with h = 100 and its foot at 300,
// 400 gets the box 275, 300, 50 x 100.
QRectF Art::drawSvgStanding(QPainter& p, const QString& name, QPointF foot, double h, bool mirror) {
    const QSizeF s = svgSize(name);
    const double w = s.width() * h / s.height();
    return drawSvg(p, name, QRectF(foot.x() - w / 2, foot.y() - h, w, h), Qt::AlignCenter, mirror);
}

// Finds the drawn part by rendering with the longer side at 1024 pixels and scanning for pixels
// with an alpha over 8. The result is in the SVG's own units, measured from the top left of its
// view box.
QRectF Art::svgContent(const QString& name) {
    auto it = content_.find(name);
    if (it != content_.end()) return *it;
    const QSizeF s = svgSize(name);
    const double k = 1024.0 / std::max(s.width(), s.height());
    const QSize px(int(std::ceil(s.width() * k)), int(std::ceil(s.height() * k)));
    QImage img = blank(px);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter p(&img);
        if (QSvgRenderer* r = renderer(name)) r->render(&p, QRectF(QPointF(0, 0), QSizeF(px)));
    }
    int x0 = px.width(), y0 = px.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < px.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < px.width(); ++x)
            if (qAlpha(line[x]) > 8) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    // x1 and y1 are the last drawn pixels, hence the + 1: with k = 2, pixels 100 to 299 give left
    // 50 and width 100. If nothing was drawn x1 is still -1 and the whole size is used.
    const QRectF c = x1 < 0 ? QRectF(QPointF(0, 0), s) : QRectF(x0 / k, y0 / k, (x1 + 1 - x0) / k, (y1 + 1 - y0) / k);
    content_.insert(name, c);
    return c;
}

QRectF Art::drawContent(QPainter& p, const QString& name, const QRectF& box, Qt::Alignment align, bool mirror) {
    const QRectF c = svgContent(name);
    const QSizeF s = svgSize(name);
    const double k = std::min(box.width() / c.width(), box.height() / c.height());
    const QSizeF d(c.width() * k, c.height() * k);
    double x = box.left() + (box.width() - d.width()) / 2, y = box.top() + (box.height() - d.height()) / 2;
    if (align & Qt::AlignLeft) x = box.left();
    if (align & Qt::AlignRight) x = box.right() - d.width();
    if (align & Qt::AlignTop) y = box.top();
    if (align & Qt::AlignBottom) y = box.bottom() - d.height();
    const QRectF drawn(QPointF(x, y), d);
    // the whole view box, placed so that its drawn part lands on `drawn`
    QRectF whole(x - c.left() * k, y - c.top() * k, s.width() * k, s.height() * k);
    // Mirroring swaps the side margins, so the right one now lies left of the drawing. With a
    // width of 100, content from 10 to 40, k = 2 and drawn.left() = 50, the whole box starts at 50
    // - 60 * 2 = -70.
    if (mirror) whole.moveLeft(drawn.left() - (s.width() - c.right()) * k);
    drawSvg(p, name, whole, Qt::AlignCenter, mirror);
    return drawn;
}

QImage Art::renderSvg(const QString& name, QSize size, bool mirror) {
    QImage img = blank(size);
    QPainter p(&img);
    drawSvg(p, name, QRectF(QPointF(0, 0), QSizeF(size)), Qt::AlignCenter, mirror);
    return img;
}

QImage Art::renderContent(const QString& name, QSize size) {
    QImage img = blank(size);
    QPainter p(&img);
    drawContent(p, name, QRectF(QPointF(0, 0), QSizeF(size)));
    return img;
}

bool Art::write(const QString& path, const QByteArray& bytes, const QString& note) {
    const QString file = out_ + QLatin1Char('/') + path;
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        fail(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    // The image is decoded back from the bytes, so the contact sheet shows what the encoding left
    // of it.
    made_.push_back({path, QImage::fromData(bytes), note});
    return true;
}

void Art::gif(const QString& path, const QImage& image, QColor matte) {
    const GifResult g = encodeGif(image, matte);
    if (!g.error.isEmpty()) {
        fail(QStringLiteral("%1: %2").arg(path, g.error));
        return;
    }
    // The size limit applies to paths with exactly one slash outside design/. Reaching it is
    // reported, but the file is still written.
    if (path.count(QLatin1Char('/')) == 1 && !path.startsWith(QStringLiteral("design/")) &&
        g.bytes.size() >= kCatalogueMaxBytes)
        fail(QStringLiteral("%1 is %2 bytes, more than a catalogue picture may be").arg(path).arg(g.bytes.size()));
    write(path, g.bytes,
          QStringLiteral("GIF %1x%2, %3 colours, %4 B").arg(image.width()).arg(image.height()).arg(g.colours).arg(g.bytes.size()));
}

namespace {

// Walks the JPEG markers up to the first scan: true for a baseline file
// (SOI, an SOF0 frame, no other frame type).
bool isBaselineJpeg(const QByteArray& b) {
    // Plain char may be signed, and 0xFF would then compare as -1.
    const auto at = [&](qsizetype i) { return static_cast<unsigned char>(b.at(i)); };
    if (b.size() < 4 || at(0) != 0xFF || at(1) != 0xD8) return false;
    bool sof0 = false;
    qsizetype i = 2;
    while (i + 4 <= b.size()) {
        if (at(i) != 0xFF) return false;
        const unsigned marker = at(i + 1);
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        // The length counts its own two bytes but not the marker's, so a length of 67 moves on by
        // 69.
        const int len = (at(i + 2) << 8) | at(i + 3);
        if (marker == 0xC0) sof0 = true;
        else if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) return false;
        if (marker == 0xDA) return sof0;
        i += 2 + len;
    }
    return false;
}

}  // namespace

void Art::jpeg(const QString& path, const QImage& image, int maxBytes) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    int quality = 92;
    // Quality falls from 92 in steps of 2 until the file is smaller than maxBytes, with 40 as the
    // last try. A limit of zero or less accepts the first result.
    for (;; quality -= 2) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpg");
        writer.setQuality(quality);
        writer.setProgressiveScanWrite(false);
        writer.setOptimizedWrite(true);
        if (!writer.write(rgb)) {
            fail(QStringLiteral("%1: %2").arg(path, writer.errorString()));
            return;
        }
        if (maxBytes <= 0 || bytes.size() < maxBytes) break;
        if (quality <= 40) {
            fail(QStringLiteral("%1 does not fit in %2 bytes even at quality %3").arg(path).arg(maxBytes).arg(quality));
            return;
        }
    }
    if (!isBaselineJpeg(bytes)) {
        fail(QStringLiteral("%1 is not a baseline JPEG").arg(path));
        return;
    }
    write(path, bytes, QStringLiteral("JPEG %1x%2, q%3, %4 B").arg(image.width()).arg(image.height()).arg(quality).arg(bytes.size()));
}

void Art::png(const QString& path, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG")) {
        fail(QStringLiteral("%1: cannot encode PNG").arg(path));
        return;
    }
    write(path, bytes, QStringLiteral("PNG %1x%2, %3 B").arg(image.width()).arg(image.height()).arg(bytes.size()));
}

bool Art::writeContactSheet(const QString& file) const {
    // Thumbnails at their own size up to 240 px, on a checker board so that
    // transparency shows, with the file name and format under each.
    const int cell = 250, label = 34, cols = 8;
    // Rounds up: 17 pictures give (17 + 7) / 8 = 3 rows.
    const int rows = (static_cast<int>(made_.size()) + cols - 1) / cols;
    QImage sheet(cols * cell, rows * (cell + label), QImage::Format_RGB32);
    sheet.fill(QColor(0x55, 0x5a, 0x66));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    for (size_t i = 0; i < made_.size(); ++i) {
        const Made& m = made_[i];
        const int cx = static_cast<int>(i % cols) * cell, cy = static_cast<int>(i / cols) * (cell + label);
        QSize s = m.image.size();
        // Only larger pictures are scaled, so 480 x 120 becomes 240 x 60 and small ones keep their
        // size.
        if (s.width() > cell - 10 || s.height() > cell - 10) s.scale(cell - 10, cell - 10, Qt::KeepAspectRatio);
        const QRect r(cx + (cell - s.width()) / 2, cy + (cell - s.height()) / 2, s.width(), s.height());
        for (int y = r.top(); y <= r.bottom(); y += 8)
            for (int x = r.left(); x <= r.right(); x += 8)
                p.fillRect(QRect(x, y, 8, 8).intersected(r), ((x - r.left()) / 8 + (y - r.top()) / 8) % 2 ? QColor(0xcc, 0xcc, 0xcc) : QColor(0xf4, 0xf4, 0xf4));
        p.drawImage(r, m.image);
        p.setPen(Qt::white);
        p.drawText(QRect(cx, cy + cell, cell, label / 2), Qt::AlignCenter, m.path);
        p.setPen(QColor(0xdd, 0xdd, 0xaa));
        p.drawText(QRect(cx, cy + cell + label / 2, cell, label / 2), Qt::AlignCenter, m.note);
    }
    p.end();
    return sheet.save(file, "PNG");
}

}  // namespace art

#pragma once
// The tool's working context: where the SVG sources are, where the pictures
// go, and the record of everything written (for the contact sheet).

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QSvgRenderer;

namespace art {

// The game's shared palette.
namespace pal {
inline const QColor ink{0x2b, 0x1a, 0x10};
inline const QColor white{0xff, 0xff, 0xff};
inline const QColor cream{0xff, 0xf4, 0xd6};
inline const QColor yellow{0xff, 0xd2, 0x3f};
inline const QColor orange{0xff, 0x9f, 0x1c};
inline const QColor red{0xe6, 0x39, 0x46};
inline const QColor pink{0xff, 0xb5, 0xc2};
inline const QColor cheek{0xff, 0x8f, 0xa3};
inline const QColor lightBlue{0x8e, 0xca, 0xe6};
inline const QColor blue{0x21, 0x9e, 0xbc};
inline const QColor navy{0x02, 0x3e, 0x8a};
inline const QColor green{0x70, 0xc2, 0x4a};
inline const QColor darkGreen{0x2d, 0x7a, 0x2d};
inline const QColor brown{0xa0, 0x52, 0x2d};
inline const QColor lightBrown{0xd9, 0xa0, 0x66};
inline const QColor grey{0x9a, 0xa5, 0xb1};
inline const QColor darkGrey{0x4a, 0x4e, 0x57};
}  // namespace pal

// The largest catalogue picture, in bytes.
inline constexpr int kCatalogueMaxBytes = 28000;

class Art {
public:
    Art(QString sourceDir, QString outputDir);
    ~Art();

    // --- sources: "animals/cow" is src/animals/cow.svg
    bool hasSvg(const QString& name);
    QSizeF svgSize(const QString& name);
    // Draws the SVG fitted into `box` (aspect kept), aligned as asked;
    // mirrored left to right when `mirror`. Returns the rectangle drawn into.
    QRectF drawSvg(QPainter& p, const QString& name, const QRectF& box,
                   Qt::Alignment align = Qt::AlignCenter, bool mirror = false);
    // Draws the SVG with its height `h`, the middle of its bottom edge at `foot`.
    QRectF drawSvgStanding(QPainter& p, const QString& name, QPointF foot, double h, bool mirror = false);
    // The part of the SVG's view box that is actually drawn on (in view box units).
    QRectF svgContent(const QString& name);
    // Draws the SVG so that its drawn part fits `box` (aspect kept), aligned as
    // asked. Returns the rectangle the drawn part occupies.
    QRectF drawContent(QPainter& p, const QString& name, const QRectF& box,
                       Qt::Alignment align = Qt::AlignCenter, bool mirror = false);
    // The SVG alone on a transparent picture of exactly `size` (fitted, centred).
    QImage renderSvg(const QString& name, QSize size, bool mirror = false);
    // The SVG's drawn part alone on a transparent picture of exactly `size`
    // (drawContent into the whole picture): a sprite of the game.
    QImage renderContent(const QString& name, QSize size);

    // --- outputs, paths relative to the output folder ("MENU/MOSCA.gif")
    void gif(const QString& path, const QImage& image, QColor matte);
    // JPEG, baseline; with maxBytes > 0 the quality is lowered until it fits.
    void jpeg(const QString& path, const QImage& image, int maxBytes = 0);
    void png(const QString& path, const QImage& image);

    void fail(const QString& message);
    const QStringList& errors() const { return errors_; }

    struct Made {
        QString path;
        QImage image;  // as read back from the written bytes
        QString note;  // format and size
    };
    const std::vector<Made>& made() const { return made_; }
    bool writeContactSheet(const QString& file) const;

private:
    QSvgRenderer* renderer(const QString& name);
    bool write(const QString& path, const QByteArray& bytes, const QString& note);

    QString src_, out_;
    QHash<QString, std::shared_ptr<QSvgRenderer>> svgs_;
    QHash<QString, QRectF> content_;
    QStringList errors_;
    std::vector<Made> made_;
};

// A blank ARGB picture of the given size, all transparent.
QImage blank(QSize size);
QImage blank(int w, int h);

}  // namespace art

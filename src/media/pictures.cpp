/*
 * Passes a catalogued resource to the decoder by way of a file on disk, tried first in the
 * program's folder and then in the cache folder. Each write replaces the one before under the same
 * name, so a returned path must be decoded before the next call.
 */
#include "media/pictures.h"

#include "platform/controls.h"

#include <QDir>
#include <QFile>

namespace tiri {

namespace {
const QString kFileName = QStringLiteral("tmp.gif");
}

PictureLoader::PictureLoader(const Catalogue& catalogue, QString programFolder, QString cacheFolder)
    : catalogue_(catalogue), programFolder_(std::move(programFolder)), cacheFolder_(std::move(cacheFolder)) {}

bool PictureLoader::writeTo(const QString& path, const QByteArray& bytes) const {
    QFile f(path);
    // Shortened to the new picture, so no bytes of a longer one stay behind it.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const bool ok = f.write(bytes) == bytes.size();
    // The write may only fill a buffer; the flush shows whether the bytes reached the file. An
    // empty array passes both tests.
    return f.flush() && ok;
}

QString PictureLoader::CarregaFigura(const QString& name, const QString& type) {
    const QByteArray bytes = catalogue_.bytes(name, type);
    const QString primary = QDir(programFolder_).filePath(kFileName);
    // An empty folder would give a path relative to the working directory, hence the test.
    if (!programFolder_.isEmpty() && writeTo(primary, bytes)) return primary;
    if (!cacheFolder_.isEmpty()) {
        QDir().mkpath(cacheFolder_);
        const QString fallback = QDir(cacheFolder_).filePath(kFileName);
        if (writeTo(fallback, bytes)) return fallback;
    }
    return primary;
}

QImage PictureLoader::load(const QString& name, const QString& type) {
    return loadPicture(CarregaFigura(name, type));
}

void PictureLoader::loadInto(Image& image, const QString& name, const QString& type) {
    image.setPicture(load(name, type), type.toUpper() + QLatin1Char('/') + name.toUpper());
}

}  // namespace tiri

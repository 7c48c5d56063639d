#pragma once
// The picture loader: every picture the game puts into an image at run time
// goes through one file, tmp.gif in the program's folder.  CarregaFigura
// writes the resource's bytes there and returns the path; the caller decodes
// the file at once.  Nothing is cached.  Where the program's folder cannot be
// written (an installed program's usually can't), the file goes to the
// user's cache folder instead.

#include "media/catalogue.h"

#include <QImage>
#include <QString>

namespace tiri {

class Image;

class PictureLoader {
public:
    PictureLoader(const Catalogue& catalogue, QString programFolder, QString cacheFolder);

    // Writes the resource (name, type) to the picture file and returns its
    // full path.  A key outside the catalogue writes an empty file.
    QString CarregaFigura(const QString& name, const QString& type);

    // CarregaFigura, then the picture decoded from the returned path: what
    // every caller does in one step.  An empty picture for a key outside the
    // catalogue.
    QImage load(const QString& name, const QString& type);
    // load(), put into the image (named "TYPE/NAME" in capitals).
    void loadInto(Image& image, const QString& name, const QString& type);

private:
    bool writeTo(const QString& path, const QByteArray& bytes) const;
    const Catalogue& catalogue_;
    QString programFolder_;
    QString cacheFolder_;
};

}  // namespace tiri

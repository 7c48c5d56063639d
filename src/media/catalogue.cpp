/*
 * Walks the resource tree once, at construction, and keeps only a hash from key to path. Later
 * lookups build their key the same way as the walk did, and the contents are read from the path
 * anew at each request.
 */
#include "media/catalogue.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tiri {

Catalogue::Catalogue(QString root) : root_(std::move(root)) {
    QDirIterator types(root_, QDir::Dirs | QDir::NoDotAndDotDot);
    while (types.hasNext()) {
        const QString typeDir = types.next();
        const QString type = QFileInfo(typeDir).fileName();
        QDirIterator files(typeDir, QDir::Files);
        while (files.hasNext()) {
            const QString path = files.next();
            // The name is the file name without its extension, if it has one.
            paths_.insert(key(QFileInfo(path).completeBaseName(), type), path);
        }
    }
}

// Filling and lookup both go through here, so "Vaca" of "som" and "VACA" of "SOM" meet at
// "SOM/VACA".
QString Catalogue::key(const QString& name, const QString& type) {
    return type.toUpper() + QLatin1Char('/') + name.toUpper();
}

QByteArray Catalogue::bytes(const QString& name, const QString& type) const {
    const auto it = paths_.constFind(key(name, type));
    if (it == paths_.constEnd()) return {};
    QFile f(*it);
    // A failed open looks like an unknown key to the caller; contains() tells them apart.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool Catalogue::contains(const QString& name, const QString& type) const {
    return paths_.contains(key(name, type));
}

QStringList Catalogue::keys() const {
    QStringList k = paths_.keys();
    std::sort(k.begin(), k.end());
    return k;
}

}  // namespace tiri

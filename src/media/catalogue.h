#pragma once
// The game's embedded resources, addressed by a name and a type.
//
// Each resource is one complete file (a wave, a GIF or a JPEG) compiled into
// the binary with Qt's resource system under <root>/<TYPE>/<NAME>.  Names and
// types match without regard to letter case, and a name is unique only within
// its type ("VACA" of "SOM" is a sound, "VACA" of "COMOSELE" a picture).

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace tiri {

class Catalogue {
public:
    // root: the resource folder that holds one sub-folder per type.
    explicit Catalogue(QString root = QStringLiteral(":/res"));

    // The resource's bytes, or an empty array when the key is not catalogued.
    QByteArray bytes(const QString& name, const QString& type) const;
    bool contains(const QString& name, const QString& type) const;

    // Every key, as "TYPE/NAME" in capitals, sorted.
    QStringList keys() const;

private:
    static QString key(const QString& name, const QString& type);
    QString root_;
    QHash<QString, QString> paths_;  // "TYPE/NAME" in capitals -> resource path
};

}  // namespace tiri

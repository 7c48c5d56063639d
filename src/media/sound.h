#pragma once
// The sound player: one wave resource at a time, played from memory without
// waiting.  TocaSom lets pending window events run before it reads the sound
// and again after the sound has started; ParaSom stops whatever plays.

#include "media/catalogue.h"
#include "platform/seams.h"

#include <QByteArray>

namespace tiri {

class SoundPlayer {
public:
    SoundPlayer(const Catalogue& catalogue, WaveOutput& output, EventPump& events);

    void TocaSom(const QString& name, const QString& type);
    void ParaSom();

    // The bytes of the sound started last, kept for as long as the output may
    // be reading them.
    const QByteArray& strSomAtual() const { return strSomAtual_; }

private:
    const Catalogue& catalogue_;
    WaveOutput& output_;
    EventPump& events_;
    QByteArray strSomAtual_;
};

}  // namespace tiri

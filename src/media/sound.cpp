#include "media/sound.h"

namespace tiri {

SoundPlayer::SoundPlayer(const Catalogue& catalogue, WaveOutput& output, EventPump& events)
    : catalogue_(catalogue), output_(output), events_(events) {}

void SoundPlayer::TocaSom(const QString& name, const QString& type) {
    events_.doEvents();
    if (output_.deviceCount() == 0) return;
    // A buffer of this call's own: a sound started by a handler in the yield
    // above lives in strSomAtual_ and stays alive until the output has been
    // handed this one.
    QByteArray sound = catalogue_.bytes(name, type);
    output_.play(sound.constData(), sound.size());
    // The output no longer reads the previous buffer: release it.
    strSomAtual_ = std::move(sound);
    events_.doEvents();
}

void SoundPlayer::ParaSom() { output_.stop(); }

}  // namespace tiri

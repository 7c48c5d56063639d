#pragma once
// The help balloons of the activities: a bordered label on an opaque
// background with a short piece of advice, centred in Verdana 8.25 bold and
// wrapped within its box; hidden until the activity shows it.  And the
// games' "Jogar Novamente!": underlined Comic Sans MS, bold, on a transparent
// background, sized to its text, hidden until a game ends.

#include "platform/controls.h"

namespace tiri {

Label* makeBalloon(QWidget* panel, double left, double top, double width, double height, const QString& caption,
                   quint32 foreColor, quint32 backColor);

Label* makeReplay(QWidget* panel, double left, double top, double width, double height, double points,
                  quint32 foreColor);

}  // namespace tiri

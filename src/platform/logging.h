#pragma once
// The toolkit's own messages (warnings of the sound server, the pictures,
// the fonts) go through the game's logging category "tiribambo", which is
// off by default: a child's screen shows nothing and the terminal stays quiet,
// and a parent who reports a fault turns it on with
//   QT_LOGGING_RULES="tiribambo=true" tiribambo

#include <QLoggingCategory>

namespace tiri {

Q_DECLARE_LOGGING_CATEGORY(lcGame)

// Installs the handler that passes Qt's messages through lcGame.
void routeQtMessages();

}  // namespace tiri

#include "platform/logging.h"

namespace tiri {

// Only fatal messages by default, which cannot be turned off anyway.
Q_LOGGING_CATEGORY(lcGame, "tiribambo", QtFatalMsg)

namespace {
QtMessageHandler g_previous = nullptr;

void throughGame(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg && !lcGame().isEnabled(type)) return;
    const char* from = context.category ? context.category : "default";
    const QString text = QStringLiteral("[%1] %2").arg(QString::fromLatin1(from), message);
    if (g_previous) g_previous(type, context, text);
}
}  // namespace

void routeQtMessages() { g_previous = qInstallMessageHandler(throughGame); }

}  // namespace tiri

// Tiribambo: a picture-and-sound game for children of one to four years.

#include "platform/controls.h"
#include "platform/logging.h"
#include "platform/real_seams.h"
#include "shell/frm_principal.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The game logs nothing of its own; the toolkit's messages are kept for
    // a bug report, behind a logging rule that is off by default.
    tiri::routeQtMessages();
    // The pointer warp needs X11: on Wayland run through XWayland, unless the
    // user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tiribambo"));
    tiri::installFontSubstitutes();

    tiri::RealSeams real;
    tiri::FrmPrincipal window(real.seams());
    window.Form_Load();
    window.showFullScreenWindow();
    return app.exec();
}

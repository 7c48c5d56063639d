// Tiribambo: a picture-and-sound game for children of one to four years.

#include "platform/controls.h"
#include "platform/logging.h"
#include "platform/real_seams.h"
#include "shell/frm_principal.h"

#include <QApplication>

#ifdef TIRI_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

int main(int argc, char* argv[]) {
    // The game logs nothing of its own; the toolkit's messages are kept for
    // a bug report, behind a logging rule that is off by default.
    tiri::routeQtMessages();
    // The pointer warp needs X11: on Wayland run through XWayland, unless the
    // user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
#ifdef TIRI_FONTCONFIG
    // The first frame's captions need the font configuration, the longest
    // read before that frame: it is read while the toolkit connects to the
    // display.
    std::thread fonts([] { FcInit(); });
#endif
    QApplication app(argc, argv);
#ifdef TIRI_FONTCONFIG
    fonts.join();
#endif
    QApplication::setApplicationName(QStringLiteral("tiribambo"));
    tiri::installFontSubstitutes();

    tiri::RealSeams real;
    tiri::FrmPrincipal window(real.seams());
    window.Form_Load();
    window.showFullScreenWindow();
    return app.exec();
}

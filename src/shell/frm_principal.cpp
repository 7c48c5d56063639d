/*
 * Builds the game's window with all its screens, then routes the window's events to them. The
 * constructor goes from the outside in: picFundo first, because the panels and the strip's labels
 * become its children, then the screens, then the strip and the handlers. Form_Load centres the
 * box, shows the entry screen and starts its countdown. Closing passes through closeEvent to
 * Form_Unload, which stops the sound. The backdrop takes its own path: a worker thread decodes it
 * and the first paint collects it.
 */
#include "shell/frm_principal.h"

#include "activities/comosele.h"
#include "activities/contar.h"
#include "activities/moscas.h"
#include "activities/peixe.h"
#include "activities/quem.h"
#include "activities/som.h"
#include "shell/entrada.h"
#include "shell/menu.h"
#include "shell/panels.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>

#ifndef TIRI_MAKER_URL
// A build may define its own address, but it must be a string literal, because QStringLiteral
// accepts nothing else.
#define TIRI_MAKER_URL "https://www.velutra.com.br/"
#endif

namespace tiri {

// Members initialise in the order the class declares them, so the catalogue exists before the
// picture loader and the sound player that take it. Both timers begin enabled with an interval of
// 0: they are idle, and a later setInterval alone starts them.
FrmPrincipal::FrmPrincipal(Seams& s)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      seams(s),
      catalogue(s.catalogueRoot),
      pictures(catalogue, s.programFolder, s.cacheFolder),
      sound(catalogue, *s.wave, *s.events),
      tmrAjuda(*s.scheduler, 0, true),
      tmrGeral(*s.scheduler, 0, true) {
    // The screen size is read on this thread and passed by value, and readBackdrop is static, so
    // the worker touches no member of the half-built window. A future from std::async waits in its
    // destructor: destroying the window before its first paint blocks until the decoding ends.
    backdropAhead_ = std::async(std::launch::async, readBackdrop, s.screen->sizePixels());
    setWindowTitle(QStringLiteral("Tiribambo - Zimbaru"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/design/icon32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/design/icon16.png"), QSize(16, 16));
    setWindowIcon(icon);
    // Qt no longer clears the window before a paint, so paintEvent has to cover every pixel
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // At 15 twips a pixel this is 772 x 534 pixels.
    resize(11580 / 15, 8010 / 15);  // the design's client area, until maximised

    picFundo = new PictureBox(this);
    picFundo->setBackColor(0x80000005u);
    picFundo->setPicturePathAhead(QStringLiteral(":/design/picFundo.jpg"));
    // A starting place only: Form_Load moves the box once the screen's size is taken into account.
    picFundo->Move(-15, 0, 11550, 8010);
    picFundo->autoSizeToPicture();

    // The panels, in the order they were laid in the design.
    entrada = std::make_unique<Entrada>(*this);
    menu = std::make_unique<Menu>(*this);
    moscas = std::make_unique<Moscas>(*this);
    comosele = std::make_unique<ComoSeLe>(*this);
    peixe = std::make_unique<Peixe>(*this);
    quem = std::make_unique<Quem>(*this);
    som = std::make_unique<SomAnimal>(*this);
    contar = std::make_unique<Contar>(*this);

    // Filled once the screens exist, since their constructors create these panels; until then the
    // entries are null. Entrada reads the list to decide whether "Voltar ao Menu" stays visible.
    paineis_ = {moscas->picMosca, comosele->picComosele, peixe->picPeixe, quem->picQuem, som->picSom, contar->picContar};

    // This creates the labels that the next lines attach handlers to; before it runs, lblVoltar
    // and lblQuestao are null.
    buildStrip();
    lblVoltar->Click = [this] { lblVoltar_Click(); };
    lblQuestao->Click = [this] { entrada->lblQuestao_Click(); };
    tmrAjuda.onTimer = [this] { tmrAjuda_Timer(); };
}

// Defaulted here and not in the header, because deleting through the unique_ptr members needs the
// complete screen classes, which the header only declares.
FrmPrincipal::~FrmPrincipal() = default;

void FrmPrincipal::buildStrip() {
    auto label = [this](double left, double top, double w, double h, const QString& caption, const FontSpec& font,
                        quint32 color) {
        auto* l = new Label(picFundo);
        l->Move(left, top, w, h);
        l->setFontSpec(font);
        l->setForeColor(color);
        l->setCaption(caption);
        l->setAutoSize(true);
        return l;
    };
    lblVoltar = label(9360, 7660, 1665, 315, QStringLiteral("Voltar ao Menu"), {"Comic Sans MS", 11.25, true}, 0x00E0E0E0u);
    setDesignPointer(*lblVoltar, DesignPointer::Clicavel);
    lblVoltar->setVisible(false);

    lblQuestao = label(11265, 7630, 195, 360, QStringLiteral("?"), {"MS Sans Serif", 13.5, true}, 0x00C0FFFFu);
    lblQuestao->setAlignment(Label::AlignCenter);
    setDesignPointer(*lblQuestao, DesignPointer::Interrogacao);
    lblQuestao->setToolTipText(QStringLiteral(" Informações Sobre o Programa..."));

    Label5 = label(480, 7695, 1890, 240, QStringLiteral("Desenvolvido por"), {"Verdana", 9.75, true}, 0x00FFFFFFu);

    lblVelutra = label(2480, 7695, 2445, 240, QStringLiteral("Velutra Tecnologia"), {"Verdana", 9.75, true, false, true},
                       0x0000FFFFu);
    setDesignPointer(*lblVelutra, DesignPointer::Clicavel);
    lblVelutra->Click = [this] { lblVelutra_Click(); };

    lblFechar = label(11250, 0, 255, 360, QStringLiteral("X"), {"MS Sans Serif", 13.5, true}, 0x00FFFFFFu);
    lblFechar->setAlignment(Label::AlignCenter);
    setDesignPointer(*lblFechar, DesignPointer::Clicavel);
    lblFechar->setToolTipText(QStringLiteral(" Fechar o Programa..."));
    lblFechar->Click = [this] { lblFechar_Click(); };
}

// The box is centred, then shifted 100 twips left and 550 up. A screen of 28800 x 16200 (1920 x
// 1080 pixels) and a box of 11550 x 8010 give left 14400 - 5775 - 100 = 8525 and top 8100 - 4005 -
// 550 = 3545. A low screen can make the top negative: a height of 9000 gives -55.
QPointF FrmPrincipal::placeFundo(double W, double H, double w, double h) {
    // Worked out in floating point and kept as single precision.
    const float left = static_cast<float>(W / 2 - w / 2 - 100);
    const float top = static_cast<float>(H / 2 - h / 2 - 550);
    return {left, top};
}

QSizeF FrmPrincipal::screenTwips() const {
    const QSize px = seams.screen->sizePixels();
    return {px.width() * kTwipsPerPixel, px.height() * kTwipsPerPixel};
}

void FrmPrincipal::Form_Load() {
    setScreenPointer(vbHourglass);
    const QSizeF screen = screenTwips();
    const QPointF place = placeFundo(screen.width(), screen.height(), picFundo->Width(), picFundo->Height());
    picFundo->setLeft(place.x());
    picFundo->setTop(place.y());
    entrada->picEnter->setVisible(true);
    menu->picMenu->setVisible(false);
    // The timer is already enabled, so the interval starts the count. SaiEntrada sets it back to 0
    // when the entry screen goes.
    tmrGeral.setInterval(3000);
    ParaSom();
    TocaSom(QStringLiteral("ENTRADA"), QStringLiteral("SOM"));
    setScreenPointer(vbDefault);
}

// The flag makes later calls do nothing, so a second close event does not stop the sound again.
void FrmPrincipal::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    ParaSom();
}

void FrmPrincipal::Form_KeyDown(int keyCode, int shift) {
    Q_UNUSED(shift);
    // Only the panels' own visibility counts, the fish first: what lies in
    // front of them does not matter.
    if (peixe->picPeixe->Visible()) peixe->Form_KeyDown(keyCode);
    else if (comosele->picComosele->Visible()) comosele->Form_KeyDown(keyCode);
}

QPoint FrmPrincipal::unidadesPonteiro(QPointF fundo, QSizeF screen, double x, double y) {
    // The panel's place in picFundo (390, 350) and picFundo's in the window
    // (which fills the screen from its top-left corner) add up to 900, 650.
    const double sx = fundo.x() + 900 + x;
    const double sy = fundo.y() + 650 + y;
    // Nearest whole number, halfway to even.
    const int dx = static_cast<int>(std::nearbyint(sx * 65535 / screen.width()));
    // With picFundo at 8525, 3545 on a screen of 28800 x 16200, the point 1000, 1000 becomes 10425
    // * 65535 / 28800 = 23722 across and 5195 * 65535 / 16200 = 21016 down.
    const int dy = static_cast<int>(std::nearbyint(sy * 65535 / screen.height()));
    return {dx, dy};
}

void FrmPrincipal::MovePonteiro(double x, double y) {
    const QPoint d = unidadesPonteiro(QPointF(picFundo->Left(), picFundo->Top()), screenTwips(), x, y);
    seams.pointer->mouseEvent(PointerMover::kMouseMove | PointerMover::kMouseAbsolute, d.x(), d.y());
}

// close() delivers the close event before it returns, so Form_Unload has run by the time quit()
// asks the event loop to end.
void FrmPrincipal::lblFechar_Click() {
    close();
    QCoreApplication::quit();
}

QString FrmPrincipal::makerAddress() { return QStringLiteral(TIRI_MAKER_URL); }

void FrmPrincipal::lblVelutra_Click() { seams.web->open(makerAddress()); }

void FrmPrincipal::showFullScreenWindow() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen) setGeometry(screen->geometry());
    showMaximized();
    // Applied again because maximising may leave out areas the desktop reserves. With no primary
    // screen the window is just maximised.
    if (screen) setGeometry(screen->geometry());
}

FrmPrincipal::Backdrop FrmPrincipal::readBackdrop(QSize window) {
    // Drawn unscaled from the top-left corner: only the part the window covers
    // is ever seen, so only that part is decoded.
    QImageReader reader(QStringLiteral(":/design/fundo_janela.jpg"));
    Backdrop b;
    b.full = reader.size();
    // The clip must be set before read() to limit the decoding. The full size is kept beside the
    // part so that paintEvent can tell a part cut short from a picture that simply ends there.
    reader.setClipRect(QRect(QPoint(0, 0), window).intersected(QRect(QPoint(0, 0), b.full)));
    b.part = reader.read();
    return b;
}

void FrmPrincipal::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // get() waits if the worker is still decoding and leaves the future invalid, so later paints
    // skip it.
    if (backdropAhead_.valid()) backdrop_ = backdropAhead_.get();
    const QImage& part = backdrop_.part;
    // Decodes again only when the window has outgrown the part and the picture has more to give.
    // With a picture 1920 wide and a part of 1366, a window of 1600 decodes again; once the part
    // is 1920 wide, a window of 2000 does not, and the strip beyond it keeps the fill colour. A
    // null part is tried again at each paint.
    if (part.isNull() || (part.width() < width() && part.width() < backdrop_.full.width()) ||
        (part.height() < height() && part.height() < backdrop_.full.height()))
        backdrop_ = readBackdrop(size());
    p.fillRect(rect(), QColor(0x20, 0x30, 0x50));
    if (!backdrop_.part.isNull()) p.drawImage(0, 0, backdrop_.part);
}

void FrmPrincipal::keyPressEvent(QKeyEvent* e) {
    // Accepted even when KeyPreview is off, so the key goes no further either way.
    e->accept();
    if (!KeyPreview) return;
    Form_KeyDown(vbKeyCode(e->key()), vbShiftMask(e->modifiers()));
}

void FrmPrincipal::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

}  // namespace tiri

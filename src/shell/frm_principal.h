#pragma once
// frmPrincipal: the game's one window.  Borderless and maximised, its own
// background picture drawn from the top-left corner, and inside it the
// background box picFundo that holds the eight panels (entry screen, menu and
// one per activity) and the labels of the bottom strip and the top-right
// corner.  It owns every panel, control and timer and the services the
// activities use: the catalogue, the picture loader and the sound player.

#include "media/catalogue.h"
#include "media/pictures.h"
#include "media/sound.h"
#include "platform/controls.h"
#include "platform/seams.h"
#include "platform/timer.h"
#include "shell/pointers.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <array>
#include <future>
#include <memory>

namespace tiri {

class Entrada;
class Menu;
class Moscas;
class ComoSeLe;
class Peixe;
class Quem;
class SomAnimal;
class Contar;

class FrmPrincipal : public QWidget {
    Q_OBJECT
public:
    explicit FrmPrincipal(Seams& seams);
    ~FrmPrincipal() override;

    // Services.
    Seams& seams;
    Catalogue catalogue;
    PictureLoader pictures;
    SoundPlayer sound;
    Pointers pointers;
    void ParaSom() { sound.ParaSom(); }
    void TocaSom(const QString& name, const QString& type) { sound.TocaSom(name, type); }
    // Stop, then play a sound of type "SOM": every sound effect of the game.
    void Efeito(const QString& name) {
        ParaSom();
        TocaSom(name, QStringLiteral("SOM"));
    }
    // Handles the pending window events once (the fish and cow drags do).
    void DoEvents() { seams.events->doEvents(); }
    void Randomize() { seams.random->reseed(); }
    float Rnd() { return seams.random->next(); }
    // The whole part of Rnd() * span + base.
    int RndWhole(int span, int base) { return randomWhole(*seams.random, span, base); }
    QDateTime Now() const { return seams.clock->now(); }
    // The pointer warp: puts the mouse pointer over the point x, y (twips) of
    // an activity panel, which lies at 390, 350 inside picFundo.
    void MovePonteiro(double x, double y);
    // The same move as the absolute units (0 to 65535 across the screen)
    // that the pointer seam takes.
    static QPoint unidadesPonteiro(QPointF fundo, QSizeF screenTwips, double x, double y);
    // The pointer of the design (kind custom, with its picture).
    void setDesignPointer(Control& c, DesignPointer p) { c.setPointer(vbCustom, pointers[p]); }

    // The design.
    PictureBox* picFundo = nullptr;
    Timer tmrAjuda;  // help balloons
    Timer tmrGeral;  // the entry screen's 3000 ms
    Label* lblVoltar = nullptr;
    Label* lblQuestao = nullptr;
    Label* Label5 = nullptr;
    Label* lblVelutra = nullptr;
    Label* lblFechar = nullptr;
    // Key preview: while on, every key press reaches Form_KeyDown.
    bool KeyPreview = true;

    // The screens, each with its own panel inside picFundo.
    std::unique_ptr<Entrada> entrada;
    std::unique_ptr<Menu> menu;
    std::unique_ptr<Moscas> moscas;
    std::unique_ptr<ComoSeLe> comosele;
    std::unique_ptr<Peixe> peixe;
    std::unique_ptr<Quem> quem;
    std::unique_ptr<SomAnimal> som;
    std::unique_ptr<Contar> contar;
    // The six activity panels, in the menu's order.
    const std::array<PictureBox*, 6>& paineisAtividades() const { return paineis_; }

    // Events.
    void Form_Load();
    void Form_Unload();
    void Form_KeyDown(int keyCode, int shift);
    void lblFechar_Click();
    void lblVelutra_Click();
    // The return to the menu (shell/voltar.cpp).
    void lblVoltar_Click();
    // The help timer's tick (shell/ajuda.cpp).
    void tmrAjuda_Timer();

    // picFundo's left and top for a screen of W x H twips and a box of w x h.
    static QPointF placeFundo(double W, double H, double w, double h);
    // The screen's size in twips.
    QSizeF screenTwips() const;
    // Gives the window the whole screen, also where no window manager
    // maximises it.
    void showFullScreenWindow();

    // The address the maker's link opens (a build setting).
    static QString makerAddress();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildStrip();
    std::array<PictureBox*, 6> paineis_{};
    // The window's background picture: the part a window of the screen's
    // size shows is decoded in a thread of its own while the window is
    // built, and what a larger window shows by the first paint that needs it.
    struct Backdrop {
        QImage part;
        QSize full;
    };
    static Backdrop readBackdrop(QSize window);
    std::future<Backdrop> backdropAhead_;
    Backdrop backdrop_;
    bool unloaded_ = false;
};

}  // namespace tiri

// The counting game: its panel, the start with its target, the cow drag with
// its bounds and pointer warps, the pen count, the win, the frozen game, the
// balloon, the replay and the reopening, on the real window with scripted
// draws, the manual clock and real mouse events where routing matters.

#include "activities/contar.h"
#include "platform/real_seams.h"
#include "shell/menu.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "harness.h"

using namespace tiri;
using namespace tiri::testing;

namespace {

// The draw that makes the target come out as n.
float alvo(int n) { return (n - 1 + 0.5f) / 12; }

class CountingGame : public AtTheMenu {
protected:
    CountingGame() : c(*f.contar) {}

    // The menu's counting icon and "Jogar Novamente!".
    void abre(int target = 12) {
        rnd.script({alvo(target)});
        f.menu->imgMenu_Click(5);
    }
    void denovo(int target) {
        rnd.script({alvo(target)});
        c.lblContarNovamente_Click();
    }

    Image* vaca(int i) const { return c.imgVacaContar(i); }
    QPointF onde(int i) const { return {vaca(i)->Left(), vaca(i)->Top()}; }
    void poe(int i, double left, double top) { vaca(i)->Move(left, top); }
    // A move over cow i as the control passes it on: x, y from its corner.
    void move(int i, int button, double x, double y) {
        auto handler = vaca(i)->MouseMove;
        handler(button, 0, x, y);
    }
    // A left-button step that takes cow i (inside the bounds) to left, top.
    void leva(int i, double left, double top) {
        move(i, 1, left - vaca(i)->Left() + Contar::kPegaX, top - vaca(i)->Top() + Contar::kPegaY);
    }

    QString conta() const { return c.lblCurral->Caption(); }
    int naCerca() const {
        int n = 0;
        for (int i = 0; i <= 11; ++i) n += vaca(i)->Left() >= 6400 && vaca(i)->Top() <= 6000;
        return n;
    }
    bool resultado() const {
        const bool shown = c.lblContarParabens(0)->Visible();
        EXPECT_EQ(c.lblContarParabens(1)->Visible(), shown);
        EXPECT_EQ(c.lblContarNovamente->Visible(), shown);
        return shown;
    }

    // The warps made so far, and the ones that the panel points name.
    std::vector<QPoint> warps() const {
        std::vector<QPoint> out;
        for (const auto& m : h.fakes.pointer.moves) {
            EXPECT_EQ(m.flags, 0x8001u);
            out.emplace_back(m.dx, m.dy);
        }
        return out;
    }
    std::vector<QPoint> pontos(std::initializer_list<QPointF> points) const {
        std::vector<QPoint> out;
        for (const QPointF& p : points)
            out.push_back(FrmPrincipal::unidadesPonteiro({f.picFundo->Left(), f.picFundo->Top()}, f.screenTwips(), p.x(),
                                                          p.y()));
        return out;
    }
    // As on the desktop, a warp raises a pointer move of its own, handled with
    // the next pending events.
    void warpsMoveThePointer() {
        h.fakes.pointer.onMove = [this](const RecordingPointer::Move& m) {
            const QPoint p = QtPointerMover::pointerPixel(m.dx, m.dy, h.fakes.screen.size);
            h.fakes.events.post([this, p] { mexe(p); });
        };
    }
    // A real pointer move, remembered: presses and releases come where the
    // pointer is, as a hand's do.
    void mexe(QPoint p) {
        ponteiro = p;
        QTest::mouseMove(h.window(), p);
    }
    QPoint ponteiro;

    // A point of the panel in the window's pixels.
    QPoint noPainel(double left, double top) const {
        return h.at(c.picContar, QPoint(qFloor(left / 15), qFloor(top / 15)));
    }
    // Whether the child can take cow i: some pixel of it on the panel where
    // no label lies over it (another cow may: that one can be taken away).
    bool alcancavel(int i) const {
        const QRect r = vaca(i)->geometry();
        for (int y = r.top(); y <= r.bottom(); y += 3)
            for (int x = r.left(); x <= r.right(); x += 3)
                if (c.picContar->rect().contains(x, y) && qobject_cast<Image*>(c.picContar->childAt(x, y)) &&
                    c.picContar->childAt(x, y) != c.imgTituloContar)
                    return true;
        return false;
    }

    Contar& c;
};

// ---------------------------------------------------------------- the panel

TEST_F(CountingGame, ThePanelsControlsHaveTheirDesignValuesInTheirStackingOrder) {
    EXPECT_EQ(c.picContar->parentWidget(), f.picFundo);
    EXPECT_FALSE(c.picContar->Visible());
    EXPECT_EQ(c.picContar->Picture().size(), QSize(719, 487));

    // Front-most first.
    std::vector<DesignPlace> cases = {
        {"lblContarParabens(1)", c.lblContarParabens(1), 960, 2280, 8940, 4035, false, vbDefault},
        {"Label9", c.Label9, 6600, 1575, 1815, 360, true, vbDefault},
        {"lblContarNovamente", c.lblContarNovamente, 3720, 6480, -1, -1, false, vbCustom},
        {"lblContarParabens(0)", c.lblContarParabens(0), 1000, 2320, 8940, 4035, false, vbDefault},
        {"lblCurral", c.lblCurral, 9720, 6360, 855, 735, true, vbDefault},
    };
    for (int i = 11; i >= 1; --i)
        cases.push_back({"cow", vaca(i), Contar::kCasa[i].x(), Contar::kCasa[i].y(), 1095, 660, true, vbCustom});
    const std::vector<DesignPlace> under = {
        {"lblContar", c.lblContar, 6120, 435, 2055, 735, true, vbDefault},
        {"lblContarNumero", c.lblContarNumero, 5040, 435, 855, 735, true, vbDefault},
        {"Label8", c.Label8, 5280, 1185, 3375, 375, true, vbDefault},
        {"Label7", c.Label7, 4800, 180, 3495, 375, true, vbDefault},
        {"cow 0", vaca(0), 120, 3600, 1095, 660, true, vbCustom},
        {"lblAjudaContar", c.lblAjudaContar, 120, 1065, 3855, 460, false, vbDefault},
        {"imgTituloContar", c.imgTituloContar, 120, 120, 3855, 930, true, vbArrowQuestion},
    };
    cases.insert(cases.end(), under.begin(), under.end());
    expectDesignPlaces(c.picContar, cases);
    expectStackedAsListed(c.picContar, cases);

    struct Text {
        Label* label;
        const char* caption;
        const char* font;
        int pixelSize;  // the points at 20 twips each
        bool underline;
        QColor colour;
    } texts[] = {
        {c.lblContarParabens(1), "Parabéns, muito obrigado pela sua ajuda.", "Arial", 75, false, QColor(0xFF, 0xC0, 0xFF)},
        {c.lblContarParabens(0), "Parabéns, muito obrigado pela sua ajuda.", "Arial", 75, false, QColor(0x00, 0x00, 0x40)},
        {c.Label9, "Mãos a obra!!!", "Arial", 16, false, QColor(0x00, 0x00, 0xC0)},
        {c.lblContarNovamente, "Jogar Novamente!", "Comic Sans MS", 27, true, QColor(0xC0, 0xC0, 0x00)},
        {c.lblCurral, "0", "Arial", 48, false, QColor(0xFF, 0xFF, 0xFF)},
        {c.lblContar, "", "Arial", 48, false, QColor(0x00, 0x00, 0x40)},
        {c.lblContarNumero, "", "Arial", 48, false, QColor(0xFF, 0x00, 0x00)},
        {c.Label8, "dentro do cercado.", "Arial", 21, false, QColor(0x00, 0x00, 0x40)},
        {c.Label7, "Preciso colocar", "Arial", 19, false, QColor(0x00, 0x00, 0x40)},
        {c.lblAjudaContar, "Ajude a vovô arrastando as vacas para dentro do cercado.", "Verdana", 11, false,
         QColor(0x00, 0x00, 0x80)},
    };
    for (const Text& t : texts) {
        EXPECT_EQ(t.label->Caption(), QString::fromUtf8(t.caption));
        EXPECT_EQ(t.label->font().family(), t.font) << t.caption;
        EXPECT_EQ(t.label->font().pixelSize(), t.pixelSize) << t.caption;
        EXPECT_TRUE(t.label->font().bold()) << t.caption;
        EXPECT_FALSE(t.label->font().italic()) << t.caption;
        EXPECT_EQ(t.label->font().underline(), t.underline) << t.caption;
        EXPECT_EQ(t.label->foreColor(), t.colour) << t.caption;
    }
    // "Jogar Novamente!" sizes itself to its text; it takes the clickable pointer.
    EXPECT_EQ(c.lblContarNovamente->height(), QFontMetrics(c.lblContarNovamente->font()).height());
    EXPECT_EQ(c.lblContarNovamente->MouseIcon()->hotSpot(), f.pointers[DesignPointer::Clicavel].hotSpot());

    // One cow picture, stretched to every cow's size, with the cow pointer.
    for (int i = 0; i <= 11; ++i) {
        EXPECT_EQ(vaca(i)->PictureName(), "imgVacaContar.gif") << i;
        EXPECT_EQ(vaca(i)->Picture().size(), QSize(89, 60)) << i;
        EXPECT_TRUE(vaca(i)->Stretch()) << i;
        EXPECT_EQ(vaca(i)->MouseIcon()->hotSpot(), f.pointers[DesignPointer::Vaca].hotSpot()) << i;
    }
    // The title unstretched in its bordered box.
    EXPECT_EQ(c.imgTituloContar->Picture().size(), QSize(255, 60));
    EXPECT_FALSE(c.imgTituloContar->Stretch());
    // No home place lies in the pen.
    for (const QPointF& p : Contar::kCasa) EXPECT_FALSE(p.x() >= 6400 && p.y() <= 6000);
}

// Renders a label alone: its ink, in the panel's pixels.
std::vector<QPoint> tinta(Label* l) {
    QImage img(l->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    l->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    std::vector<QPoint> ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 64) ink.push_back(l->geometry().topLeft() + QPoint(x, y));
    return ink;
}

TEST_F(CountingGame, TheSentenceStandsInTheGrandmothersBalloonAndTheCountOnThePensSign) {
    const QImage backdrop = c.picContar->Picture();
    const auto white = [](QRgb p) { return qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235; };
    const auto sign = [](QRgb p) { return qRed(p) < 110 && qRed(p) > qGreen(p) && qGreen(p) > qBlue(p); };
    struct Case {
        int target;
        const char* count;
    } cases[] = {{1, "1"}, {12, "12"}, {10, "8"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.target);
        if (c.picContar->Visible()) volta();
        abre(k.target);
        c.lblCurral->setCaption(k.count);  // the widest counts, as the game writes them
        struct Part {
            Label* label;
            std::function<bool(QRgb)> over;
            const char* where;
        } parts[] = {{c.Label7, white, "balloon"},  {c.lblContarNumero, white, "balloon"}, {c.lblContar, white, "balloon"},
                     {c.Label8, white, "balloon"},  {c.Label9, white, "balloon"},          {c.lblCurral, sign, "sign"}};
        for (const Part& p : parts) {
            const std::vector<QPoint> ink = tinta(p.label);
            ASSERT_GT(ink.size(), 20u) << p.label->Caption().toStdString();
            int off = 0;
            QPoint first;
            for (const QPoint& q : ink)
                if (!backdrop.rect().contains(q) || !p.over(backdrop.pixel(q))) {
                    if (off++ == 0) first = q;
                }
            EXPECT_EQ(off, 0) << p.label->Caption().toStdString() << " off the " << p.where << ", first at "
                              << first.x() << "," << first.y();
        }
        // The number right-aligned against its word, the word from its left edge.
        int numberRight = 0, wordLeft = 10000;
        for (const QPoint& q : tinta(c.lblContarNumero)) numberRight = std::max(numberRight, q.x());
        for (const QPoint& q : tinta(c.lblContar)) wordLeft = std::min(wordLeft, q.x());
        EXPECT_GE(numberRight, c.lblContarNumero->geometry().right() - 4);
        EXPECT_LE(wordLeft, c.lblContar->geometry().left() + 4);
    }
}

// ---------------------------------------------------------------- the start

TEST_F(CountingGame, TheTargetIsOneDrawAfterOneReseedAndNamesOneVacaOrManyVacas) {
    struct Case {
        float r;
        const char* number;
        const char* word;
    } cases[] = {
        {0.0f, "1", "vaca"},       {0.08333f, "1", "vaca"},   {0.08334f, "2", "vacas"},
        {alvo(2), "2", "vacas"},   {0.5f, "7", "vacas"},      {alvo(10), "10", "vacas"},
        {0.9166f, "11", "vacas"},  {0.91667f, "12", "vacas"}, {kQuaseUm, "12", "vacas"},
    };
    abre();
    for (const Case& k : cases) {
        rnd.log.clear();
        rnd.script({k.r});
        c.lblContarNovamente_Click();
        EXPECT_EQ(rnd.log, "RD") << k.r;
        EXPECT_EQ(c.lblContarNumero->Caption(), k.number) << k.r;
        EXPECT_EQ(c.intVacasMeta, QString(k.number).toInt()) << k.r;
        EXPECT_EQ(c.lblContar->Caption(), k.word) << k.r;
    }
}

TEST_F(CountingGame, TheStartPutsEverythingBackBeforeTheFarmSound) {
    abre(2);
    leva(11, 7000, 4000);
    leva(5, 7500, 5000);
    ASSERT_TRUE(resultado());
    for (int i = 0; i <= 10; ++i) poe(i, 500 + 700 * i, 3000 + 300 * i);
    c.lblAjudaContar->setVisible(false);

    // When the sound's yield runs, the game stands ready.
    bool readyInYield = false;
    h.fakes.events.onEveryCall = [&] {
        if (readyInYield) return;
        bool home = true;
        for (int i = 0; i <= 11; ++i) home = home && onde(i) == Contar::kCasa[i];
        readyInYield = home && conta() == "0" && c.lblContarNumero->Caption() == "9" && c.lblContar->Caption() == "vacas" &&
                       !c.lblContarParabens(0)->Visible() && !c.lblContarParabens(1)->Visible() &&
                       !c.lblContarNovamente->Visible() && c.lblAjudaContar->Visible();
    };
    h.clearSounds();
    h.fakes.pointer.moves.clear();
    denovo(9);
    h.fakes.events.onEveryCall = nullptr;
    EXPECT_TRUE(readyInYield);
    EXPECT_EQ(h.soundLog(), (QStringList{"stop", "SOM/FAZENDA"}));
    EXPECT_TRUE(warps().empty());
    // The start arms no timer: the balloon stays.
    EXPECT_EQ(f.tmrAjuda.Interval(), 0);
    h.fakes.clock.advance(20000);
    EXPECT_TRUE(c.lblAjudaContar->Visible());

    // From the menu: the menu's stop, then the farm.
    volta();
    h.clearSounds();
    abre(3);
    EXPECT_EQ(h.soundLog(), (QStringList{"stop", "stop", "SOM/FAZENDA"}));
    EXPECT_TRUE(c.picContar->Visible());
}

// ---------------------------------------------------------------- the drag

TEST_F(CountingGame, ALeftButtonMoveClampsOrStepsEachAxisAndWarpsThePointerAtABound) {
    struct Case {
        const char* what;
        double left, top, x, y;
        double expectedLeft, expectedTop;
        std::vector<QPointF> warps;
    } cases[] = {
        {"a step", 3000, 4000, 600, 300, 3150, 4050, {}},
        {"a step back", 3000, 4000, 0, 0, 2550, 3750, {}},
        {"the pointer run ahead of the cow", 3000, 4000, 3000, 2000, 5550, 5750, {}},
        {"on the top and left bounds: stepped", 80, 2900, 500, 300, 130, 2950, {}},
        {"on the bottom and right bounds: stepped", 8900, 6500, 400, 200, 8850, 6450, {}},
        {"stepped past the bounds, partly off the panel", 80, 6500, 0, 659, -370, 6909, {}},
        {"stepped past the right and top bounds", 8900, 2900, 1094, 0, 9544, 2650, {}},
        {"above the top bound", 3000, 2899, 600, 300, 3150, 2900, {{3000, 2900}}},
        {"below the bottom bound", 3000, 6501, 600, 300, 3150, 6500, {{3000, 6400}}},
        {"left of the left bound", 79, 4000, 600, 300, 80, 4050, {{80, 4050}}},
        {"right of the right bound", 8901, 4000, 600, 300, 8900, 4050, {{8800, 4050}}},
        {"beyond both, up and right", 9000, 2000, 600, 300, 8900, 2900, {{9000, 2900}, {8800, 2900}}},
        {"beyond both, down and left", -370, 6909, 10, 10, 80, 6500, {{-370, 6400}, {80, 6500}}},
    };
    abre(12);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        poe(7, k.left, k.top);
        h.fakes.pointer.moves.clear();
        const int turns = h.fakes.events.calls;
        move(7, 1, k.x, k.y);
        EXPECT_DOUBLE_EQ(vaca(7)->Left(), k.expectedLeft);
        EXPECT_DOUBLE_EQ(vaca(7)->Top(), k.expectedTop);
        std::vector<QPoint> expected;
        for (const QPointF& p : k.warps) expected.push_back(pontos({p})[0]);
        EXPECT_EQ(warps(), expected);
        EXPECT_EQ(h.fakes.events.calls, turns + 1);  // one turn of pending events
        EXPECT_EQ(conta(), QString::number(naCerca()));
    }
}

TEST_F(CountingGame, TheTurnComesAfterBothAxesAndBeforeTheRecount) {
    abre(12);
    QPointF inTurn;
    QString countInTurn;
    h.fakes.events.post([&] {
        inTurn = onde(4);
        countInTurn = conta();
    });
    leva(4, 7000, 5000);
    EXPECT_EQ(inTurn, QPointF(7000, 5000));
    EXPECT_EQ(countInTurn, "0");
    EXPECT_EQ(conta(), "1");
}

TEST_F(CountingGame, TheWarpedPointersOwnMoveStepsTheCowBackInsideTheBound) {
    abre(12);
    warpsMoveThePointer();
    struct Case {
        const char* what;
        double left, top;
    } cases[] = {{"right", 9500, 4000}, {"left", -300, 4000}, {"bottom", 3000, 6800}, {"top", 3000, 2500}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        poe(10, k.left, k.top);
        // A press on the cow and a one-pixel move: the clamp, the warp, and in
        // the turn the move that the warp raised.
        const QPoint p = h.at(vaca(10), QPoint(20, 20));
        mexe(p);
        QTest::mousePress(h.window(), Qt::LeftButton, {}, p);
        h.fakes.pointer.moves.clear();
        mexe(p + QPoint(1, 0));
        ASSERT_EQ(warps().size(), 1u);
        EXPECT_GT(vaca(10)->Left(), Contar::kEsquerdaMin);
        EXPECT_LT(vaca(10)->Left(), Contar::kEsquerdaMax);
        EXPECT_GT(vaca(10)->Top(), Contar::kTopoMin);
        EXPECT_LT(vaca(10)->Top(), Contar::kTopoMax);
        // ...and it stands under the warped pointer.
        EXPECT_TRUE(vaca(10)->geometry().contains(c.picContar->mapFrom(f.window(), ponteiro)));
        QTest::mouseRelease(h.window(), Qt::LeftButton, {}, ponteiro);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    }
}

TEST_F(CountingGame, OnlyTheLeftButtonAloneDragsAndEveryMoveRecountsAndTestsTheWin) {
    const int masks[] = {0, 2, 3, 4, 5, 6, 7};
    abre(2);
    for (int b : masks) {
        SCOPED_TRACE(b);
        denovo(2);
        poe(7, 7000, 4000);  // one cow in the pen, not yet counted
        h.fakes.pointer.moves.clear();
        h.clearSounds();
        const int turns = h.fakes.events.calls;
        move(0, b, 900, 500);
        EXPECT_EQ(onde(0), Contar::kCasa[0]);
        EXPECT_EQ(conta(), "1");
        EXPECT_FALSE(c.lblAjudaContar->Visible());
        EXPECT_FALSE(resultado());
        EXPECT_TRUE(warps().empty());
        EXPECT_EQ(h.fakes.events.calls, turns);  // no turn of pending events
        EXPECT_TRUE(h.soundLog().isEmpty());

        poe(9, 9000, 5000);  // past the right bound, in the pen where it stands
        move(9, b, 900, 500);
        EXPECT_EQ(onde(9), QPointF(9000, 5000));
        EXPECT_TRUE(warps().empty());
        EXPECT_EQ(conta(), "2");
        EXPECT_TRUE(resultado());
        EXPECT_EQ(h.soundLog(), (QStringList{"stop", "SOM/APLAUSOS"}));
    }
}

// ---------------------------------------------------------------- the pen

TEST_F(CountingGame, ACowCountsExactlyWhileItsCornerIsInsideThePen) {
    struct Case {
        const char* what;
        double left, top;
        bool in;
    } cases[] = {
        {"on both edges", 6400, 6000, true},
        {"a pixel left of the left edge", 6385, 6000, false},
        {"a hair left of it", 6399.5, 6000, false},
        {"a pixel below the bottom edge", 6400, 6015, false},
        {"a hair below it", 6400, 6000.5, false},
        {"at the top bound", 6400, 2900, true},
        {"beyond the right bound", 9000, 5000, true},
        {"beyond the right and top bounds", 9544, 2650, true},
        {"off the right of the panel", 10340, -250, true},
        {"outside, low", 8000, 6500, false},
        {"outside, left", 3000, 4000, false},
    };
    abre(12);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        poe(3, k.left, k.top);
        move(0, 0, 10, 10);  // any move over any cow recounts
        EXPECT_EQ(conta(), k.in ? "1" : "0");
    }
    // Dragged there rather than placed: the same rule.
    poe(3, 6000, 5000);
    leva(3, 6400, 6000);
    EXPECT_EQ(conta(), "1");
    leva(3, 6385, 6000);
    EXPECT_EQ(conta(), "0");
    leva(3, 6400, 6015);
    EXPECT_EQ(conta(), "0");
}

TEST_F(CountingGame, TheCountMustEqualTheTargetMoreCowsInThePenDoNotWin) {
    abre(3);
    const double places[][2] = {{6400, 3000}, {7500, 3000}, {6400, 4000}, {7500, 4000}, {6400, 5000}};
    for (int i = 0; i < 2; ++i) {
        leva(6 + i, places[i][0], places[i][1]);
        EXPECT_EQ(conta(), QString::number(i + 1));
        EXPECT_FALSE(resultado());
    }
    // Two more arrive together: five in the pen, three asked for.
    poe(8, places[2][0], places[2][1]);
    poe(9, places[3][0], places[3][1]);
    leva(10, places[4][0], places[4][1]);
    EXPECT_EQ(conta(), "5");
    EXPECT_FALSE(resultado());
    h.clearSounds();
    leva(10, 3000, 5000);
    EXPECT_EQ(conta(), "4");
    EXPECT_FALSE(resultado());
    EXPECT_TRUE(h.soundLog().isEmpty());
    leva(9, 5000, 5000);
    EXPECT_EQ(conta(), "3");
    EXPECT_TRUE(resultado());
    EXPECT_EQ(h.soundLog(), (QStringList{"stop", "SOM/APLAUSOS"}));
    // Twelve in the pen for twelve asked.
    denovo(12);
    for (int i = 0; i <= 11; ++i) {
        EXPECT_FALSE(resultado());
        leva(i, 6400 + 300 * (i % 4), 3000 + 900 * (i / 4));
    }
    EXPECT_EQ(conta(), "12");
    EXPECT_TRUE(resultado());
}

// ---------------------------------------------------------------- the win

TEST_F(CountingGame, AfterTheWinNothingMovesNotEvenTheBalloonWhileTheTitleStillWorks) {
    abre(1);
    leva(2, 7000, 4000);
    ASSERT_TRUE(resultado());
    poe(5, 9500, 2000);  // beyond two bounds, and it stays there
    const QString caption = conta();

    // The balloon left hidden by the winning move stays hidden.
    h.clearSounds();
    h.fakes.pointer.moves.clear();
    const int turns = h.fakes.events.calls;
    for (int b : {0, 1, 3}) {
        move(5, b, 900, 600);
        move(2, b, 0, 0);
    }
    EXPECT_FALSE(c.lblAjudaContar->Visible());
    EXPECT_EQ(onde(5), QPointF(9500, 2000));
    EXPECT_EQ(onde(2), QPointF(7000, 4000));
    EXPECT_EQ(conta(), caption);

    // The title shows it and arms the help timer, in the won game too.
    h.moveOver(c.imgTituloContar);
    EXPECT_TRUE(c.lblAjudaContar->Visible());
    EXPECT_EQ(f.tmrAjuda.Interval(), 5000);
    move(5, 1, 900, 600);
    EXPECT_TRUE(c.lblAjudaContar->Visible());  // shown stays shown
    EXPECT_TRUE(resultado());
    EXPECT_TRUE(h.soundLog().isEmpty());
    EXPECT_TRUE(warps().empty());
    EXPECT_EQ(h.fakes.events.calls, turns);

    // Real drags on a won game change nothing either.
    const QPoint p = h.centre(vaca(0));
    QTest::mousePress(h.window(), Qt::LeftButton, {}, p);
    QTest::mouseMove(h.window(), p + QPoint(80, -40));
    QTest::mouseRelease(h.window(), Qt::LeftButton, {}, p + QPoint(80, -40));
    EXPECT_EQ(onde(0), Contar::kCasa[0]);
    EXPECT_EQ(h.fakes.events.calls, turns);
}

TEST_F(CountingGame, AMoveInsideAnothersTurnRunsWholeAndTheOuterWinRestartsTheApplause) {
    abre(2);
    leva(7, 7000, 4000);
    ASSERT_EQ(conta(), "1");
    h.clearSounds();
    // The outer move takes cow 0 a little way; in its turn, cow 1 reaches the
    // pen and wins.  The outer move then recounts and wins once more.
    bool innerWon = false;
    h.fakes.events.post([&] {
        leva(1, 8000, 5000);
        innerWon = resultado() && h.playing() == "SOM/APLAUSOS";
    });
    leva(0, 1000, 4000);
    EXPECT_TRUE(innerWon);
    EXPECT_EQ(onde(0), QPointF(1000, 4000));
    EXPECT_EQ(conta(), "2");
    EXPECT_TRUE(resultado());
    EXPECT_EQ(h.soundLog(), (QStringList{"stop", "SOM/APLAUSOS", "stop", "SOM/APLAUSOS"}));
    EXPECT_EQ(h.playing(), "SOM/APLAUSOS");

    // A move that comes while the applause starts finds the game won.
    denovo(1);
    h.fakes.pointer.moves.clear();
    h.fakes.events.post([&] { move(3, 1, 5000, 600); });
    poe(4, 6400, 6000);
    move(11, 0, 0, 0);  // no button: no turn of its own; the first yield is the applause's
    EXPECT_TRUE(resultado());
    EXPECT_EQ(onde(3), Contar::kCasa[3]);
    EXPECT_TRUE(warps().empty());
}

TEST_F(CountingGame, LeavingForTheMenuInsideTheTurnDropsTheRestOfTheMove) {
    struct Case {
        const char* what;
        bool innerWins;
    } cases[] = {{"the outer move would win", false}, {"an inner move won first", true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        abre(1);
        h.clearSounds();
        h.fakes.events.post([&] {
            if (k.innerWins) leva(6, 7000, 3000);
            volta();
        });
        leva(0, 8000, 4000);
        EXPECT_FALSE(c.picContar->Visible());
        EXPECT_TRUE(f.menu->picMenu->Visible());
        EXPECT_NE(h.playing(), "SOM/APLAUSOS");
        QStringList afterReturn = h.soundLog();
        afterReturn = afterReturn.mid(afterReturn.lastIndexOf("stop"));
        EXPECT_EQ(afterReturn, QStringList{"stop"});

        // The next opening is a new game.
        rnd.log.clear();
        abre(4);
        EXPECT_EQ(rnd.log, "RD");
        EXPECT_EQ(conta(), "0");
        EXPECT_EQ(c.lblContarNumero->Caption(), "4");
        EXPECT_FALSE(resultado());
        for (int i = 0; i <= 11; ++i) EXPECT_EQ(onde(i), Contar::kCasa[i]) << i;
        volta();
    }
}

// ---------------------------------------------------------------- replay, reopening, balloon

TEST_F(CountingGame, TheReplayAndEveryNewOpeningStartANewGame) {
    abre(2);
    leva(0, 6500, 3000);
    leva(1, 7000, 5500);
    ASSERT_TRUE(resultado());
    h.fakes.clock.advance(4000);

    // A real click on "Jogar Novamente!", which lies over the cows; the same
    // target may come again.
    rnd.script({alvo(2)});
    rnd.log.clear();
    h.clearSounds();
    h.click(c.lblContarNovamente);
    EXPECT_EQ(rnd.log, "RD");
    EXPECT_EQ(c.lblContarNumero->Caption(), "2");
    EXPECT_EQ(conta(), "0");
    EXPECT_FALSE(resultado());
    EXPECT_TRUE(c.lblAjudaContar->Visible());
    EXPECT_EQ(onde(0), Contar::kCasa[0]);
    EXPECT_EQ(onde(1), Contar::kCasa[1]);
    EXPECT_EQ(h.soundLog(), (QStringList{"stop", "SOM/FAZENDA"}));
    // ...and the new game plays.
    leva(2, 7000, 3000);
    EXPECT_EQ(conta(), "1");
    EXPECT_FALSE(resultado());

    // Back to the menu mid-game: the cows stay where they are until the
    // next opening, which starts afresh.
    volta();
    EXPECT_EQ(onde(2), QPointF(7000, 3000));
    h.fakes.clock.advance(10000);
    abre(5);
    EXPECT_EQ(c.lblContarNumero->Caption(), "5");
    EXPECT_EQ(c.lblContar->Caption(), "vacas");
    EXPECT_EQ(conta(), "0");
    EXPECT_EQ(onde(2), Contar::kCasa[2]);
    EXPECT_TRUE(c.lblAjudaContar->Visible());

    // A won game left for the menu is a new game at the next opening too.
    for (int i = 0; i < 5; ++i) leva(i, 6500 + 400 * i, 3000);
    ASSERT_TRUE(resultado());
    volta();
    abre(1);
    EXPECT_FALSE(resultado());
    EXPECT_EQ(c.lblContar->Caption(), "vaca");
    leva(8, 7000, 4000);
    EXPECT_TRUE(resultado());
}

TEST_F(CountingGame, TheBalloonShowsAtTheStartHidesAtTheFirstCowMoveAndComesBackFromTheTitle) {
    abre(12);
    EXPECT_TRUE(c.lblAjudaContar->Visible());
    h.moveOver(vaca(4));  // a real move, no button
    EXPECT_FALSE(c.lblAjudaContar->Visible());
    EXPECT_EQ(onde(4), Contar::kCasa[4]);
    h.moveOver(c.imgTituloContar);
    EXPECT_TRUE(c.lblAjudaContar->Visible());
    EXPECT_EQ(f.tmrAjuda.Interval(), 5000);
    h.fakes.clock.advance(5000);
    EXPECT_FALSE(c.lblAjudaContar->Visible());
    // A move over the title at another point brings it back.
    h.move(h.at(c.imgTituloContar, QPoint(10, 10)));
    EXPECT_TRUE(c.lblAjudaContar->Visible());
    // The balloon itself takes the move and does nothing with it.
    h.move(h.at(c.lblAjudaContar, QPoint(5, 5)));
    EXPECT_TRUE(c.lblAjudaContar->Visible());
}

// ---------------------------------------------------------------- real pointers

TEST_F(CountingGame, TheFrontMostCowUnderThePointerTakesTheDragAndKeepsItUntilRelease) {
    abre(12);
    // Cow 2 half under cow 9, clear of the others.
    poe(2, 5500, 2900);
    poe(9, 6000, 3100);
    const QPoint overlap = noPainel(6200, 3300);
    ASSERT_EQ(c.picContar->childAt(c.picContar->mapFrom(f.window(), overlap)), vaca(9));
    h.move(overlap);
    QTest::mousePress(h.window(), Qt::LeftButton, {}, overlap);
    // The pointer runs far ahead, across cow 11: cow 9 follows it.
    const QPoint far = h.centre(vaca(11)) + QPoint(0, -2);
    QTest::mouseMove(h.window(), far);
    EXPECT_EQ(onde(2), QPointF(5500, 2900));
    EXPECT_EQ(onde(11), Contar::kCasa[11]);
    const QPoint grip = c.picContar->mapFrom(f.window(), far) * 15 - QPoint(450, 250);
    EXPECT_NEAR(vaca(9)->Left(), grip.x(), 15);
    EXPECT_NEAR(vaca(9)->Top(), grip.y(), 15);
    // Into the pen, released there.
    const QPoint pen = noPainel(8000, 5000);
    QTest::mouseMove(h.window(), pen);
    QTest::mouseRelease(h.window(), Qt::LeftButton, {}, pen);
    EXPECT_EQ(conta(), "1");
    EXPECT_NEAR(vaca(9)->Left(), 8000 - 450, 15);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // After the release a move with no button moves nothing.
    const QPointF rested = onde(9);
    h.move(pen + QPoint(-30, 10));
    EXPECT_EQ(onde(9), rested);

    // The right button drags nothing; the left and the right together neither,
    // and the left alone again does.
    const QPoint on2 = h.at(vaca(2), QPoint(10, 10));
    h.move(on2);
    QTest::mousePress(h.window(), Qt::RightButton, {}, on2);
    QTest::mouseMove(h.window(), on2 + QPoint(40, 0));
    QTest::mouseRelease(h.window(), Qt::RightButton, {}, on2 + QPoint(40, 0));
    EXPECT_EQ(onde(2), QPointF(5500, 2900));
    h.move(on2);
    QTest::mousePress(h.window(), Qt::LeftButton, {}, on2);
    QTest::mousePress(h.window(), Qt::RightButton, {}, on2);
    QTest::mouseMove(h.window(), on2 + QPoint(40, 0));
    EXPECT_EQ(onde(2), QPointF(5500, 2900));
    QTest::mouseRelease(h.window(), Qt::RightButton, {}, on2 + QPoint(40, 0));
    QTest::mouseMove(h.window(), on2 + QPoint(41, 0));
    EXPECT_DOUBLE_EQ(vaca(2)->Left(), 5500 + (10 + 41) * 15 - 450);
    EXPECT_DOUBLE_EQ(vaca(2)->Top(), 2900 + 10 * 15 - 250);
    QTest::mouseRelease(h.window(), Qt::LeftButton, {}, on2 + QPoint(41, 0));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(CountingGame, ADragThatLeavesThePanelOrTheWindowLeavesTheCowWithinReach) {
    abre(12);
    struct Case {
        const char* what;
        QPoint to;  // window pixels; the panel spans 146..864 and 104..590
    } cases[] = {
        {"below the panel", {400, 700}},      {"left of the panel", {20, 300}},
        {"above the panel", {400, 10}},       {"right of the panel", {1000, 300}},
        {"below the window", {400, 5000}},    {"left of and above the window", {-3000, -2000}},
        {"right of the window", {9000, 300}}, {"just past the panel's corner", {866, 592}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        poe(6, Contar::kCasa[6].x(), Contar::kCasa[6].y());
        mexe(h.centre(vaca(6)));
        QTest::mousePress(h.window(), Qt::LeftButton, {}, ponteiro);
        mexe(k.to);
        QTest::mouseRelease(h.window(), Qt::LeftButton, {}, ponteiro);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        EXPECT_TRUE(alcancavel(6)) << vaca(6)->Left() << ", " << vaca(6)->Top();
        EXPECT_EQ(conta(), QString::number(naCerca()));

        // Past a bound, it comes back to it with the next left-button move
        // over it, and the pointer is warped onto it.
        const double left = vaca(6)->Left(), top = vaca(6)->Top();
        const bool up = top < 2900, down = top > 6500, leftOut = left < 80, rightOut = left > 8900;
        ASSERT_TRUE(up || down || leftOut || rightOut);
        const QRect r = vaca(6)->geometry().intersected(c.picContar->rect());
        QPoint on;
        for (int y = r.top(); y <= r.bottom() && on.isNull(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (c.picContar->childAt(x, y) == vaca(6)) {
                    on = h.at(c.picContar, QPoint(x, y));
                    break;
                }
        ASSERT_FALSE(on.isNull());
        mexe(on);
        QTest::mousePress(h.window(), Qt::LeftButton, {}, ponteiro);
        h.fakes.pointer.moves.clear();
        mexe(on + QPoint(0, 1));
        QTest::mouseRelease(h.window(), Qt::LeftButton, {}, ponteiro);
        if (up || down) EXPECT_DOUBLE_EQ(vaca(6)->Top(), up ? 2900 : 6500);
        if (leftOut || rightOut) EXPECT_DOUBLE_EQ(vaca(6)->Left(), leftOut ? 80 : 8900);
        std::vector<QPointF> expected;
        if (up || down) expected.emplace_back(left, up ? 2900 : 6400);
        if (leftOut || rightOut) expected.emplace_back(leftOut ? 80 : 8800, vaca(6)->Top());
        std::vector<QPoint> units;
        for (const QPointF& p : expected) units.push_back(pontos({p})[0]);
        EXPECT_EQ(warps(), units);
        EXPECT_TRUE(alcancavel(6));
    }
}

TEST_F(CountingGame, WildHandsNeverLoseACowAndTheCountAlwaysMatchesThePen) {
    std::mt19937 rng(20261222);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int i = 0; i < 200; ++i) rnd.push(std::uniform_real_distribution<float>(0.0f, 0.9999f)(rng));
    abre(12);
    warpsMoveThePointer();
    Qt::MouseButtons held;
    mexe(h.centre(vaca(5)));
    // Moves inside the turns too, now and then.
    int depth = 0;
    h.fakes.events.onEveryCall = [&] {
        if (depth > 1 || pick(5)) return;
        ++depth;
        mexe(ponteiro + QPoint(pick(81) - 40, pick(81) - 40));
        --depth;
    };
    int wins = 0, moved = 0;
    for (int step = 0; step < 6000; ++step) {
        std::vector<QPointF> before;
        for (int i = 0; i <= 11; ++i) before.push_back(onde(i));
        switch (pick(12)) {
            case 0: case 1: case 2: case 3: case 4:
                // A small move, a leap across the window, or far out of it.
                if (pick(6)) mexe(ponteiro + QPoint(pick(61) - 30, pick(61) - 30));
                else mexe(pick(3) ? QPoint(pick(1024), pick(768)) : QPoint(pick(6000) - 3000, pick(6000) - 3000));
                break;
            case 5: case 6:
                mexe(h.at(vaca(pick(12)), QPoint(pick(73), pick(44))));  // onto a cow
                break;
            case 7: case 8: {
                const Qt::MouseButton b = pick(4) ? Qt::LeftButton : Qt::RightButton;
                if (held & b) {
                    QTest::mouseRelease(h.window(), b, {}, ponteiro);
                    held &= ~b;
                } else {
                    QTest::mousePress(h.window(), b, {}, ponteiro);
                    held |= b;
                }
                break;
            }
            case 9:
                h.fakes.clock.advance(pick(6000));
                break;
            case 10:
                if (c.lblContarNovamente->Visible()) {
                    ++wins;
                    c.lblContarNovamente_Click();
                }
                break;
            case 11:
                // Cows driven straight into the pen now and then, so that games end.
                if (!pick(3)) leva(pick(12), 6400 + pick(2500), 2900 + pick(3100));
                break;
        }
        for (int i = 0; i <= 11; ++i) moved += before[i] != onde(i);
        ASSERT_TRUE(c.picContar->Visible()) << "step " << step;
        ASSERT_EQ(conta(), QString::number(naCerca())) << "step " << step;
        ASSERT_EQ(resultado(), conta() == c.lblContarNumero->Caption()) << "step " << step;
        // While the game runs (the result, once shown, lies over the meadow).
        for (int i = 0; i <= 11 && !resultado(); ++i)
            ASSERT_TRUE(alcancavel(i)) << "step " << step << " cow " << i << " at " << vaca(i)->Left() << ", "
                                       << vaca(i)->Top();
    }
    h.fakes.events.onEveryCall = nullptr;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton})
        if (held & b) QTest::mouseRelease(h.window(), b, {}, ponteiro);
    // The hand did play: cows moved often and games were won.
    EXPECT_GT(moved, 500);
    EXPECT_GT(wins, 0);
}

}  // namespace

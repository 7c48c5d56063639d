// A small child's two hands on the mouse and the keyboard, for a long time:
// a hundred thousand random moves, clicks, double clicks, drags with every
// set of buttons, key mashing with auto-repeat, "?" and "Voltar ao Menu" at
// any moment and jumps in time, through the real window.  Events also arrive
// inside the sound player's yields and inside the drag steps' turns of
// pending events, and the pointer warp's own move arrives there as the X
// server would send it.  Run under AddressSanitizer, UndefinedBehaviorSanitizer
// and LeakSanitizer in CI.  Nothing may crash or leak, and after every event
// what the child sees must obey the game's rules.
//
// Now and then the hand stays in an activity and plays it on purpose: it
// swats the flies, steers the aquarium under the falling fish, turns covers
// and answers, drags cows to the pen and back, asks for words and animal
// calls.  Random events still come in between, so those games are played
// to their ends under the same random hands.

#include "activities/comosele.h"
#include "activities/contar.h"
#include "activities/moscas.h"
#include "activities/peixe.h"
#include "activities/quem.h"
#include "activities/som.h"
#include "harness.h"
#include "platform/real_seams.h"
#include "shell/entrada.h"
#include "shell/menu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <random>
#include <vector>

using namespace tiri;
using tiri::testing::Harness;

namespace {

const char* const kTags[] = {"mosca", "comosele", "peixe", "quem", "somanimal", "contar"};
enum Atividade { kMosca, kComoSeLe, kPeixe, kQuem, kSom, kContar };

// The seven words of the syllable activity as the child hears them spelt.
struct Palavra {
    const char* word;
    std::vector<const char*> stages;
};
const Palavra kPalavras[] = {
    {"RATO", {"RA", "RA - TO"}},
    {"VACA", {"VA", "VA - CA"}},
    {"CAVALO", {"CA", "CA - VA", "CA - VA - LO"}},
    {"FOCA", {"FO", "FO - CA"}},
    {"MACACO", {"MA", "MA - CA", "MA - CA - CO"}},
    {"TATU", {"TA", "TA - TU"}},
    {"ARARA", {"A", "A - RA", "A - RA - RA"}},
};
const Palavra* palavra(const QString& word) {
    for (const Palavra& p : kPalavras)
        if (word == QLatin1String(p.word)) return &p;
    return nullptr;
}

class Monkey {
public:
    explicit Monkey(Harness& h) : h_(h), f_(*h.frm), hand_(20261221), draws_(7) {}

    void run(int count);

    // What the run reached, for the closing checks.
    int visits[6] = {};
    int playedVisits[6] = {};
    int flyGamesEnded = 0;
    int fishGamesEnded = 0;
    int fishSaved = 0;
    int wordsSpelt = 0;
    int quizGamesEnded = 0;
    int quizRight = 0, quizWrong = 0, quizRightWithHelp = 0;
    int animalCalls = 0;
    int cowGamesWon = 0;
    int aquariumWarps = 0, cowWarps = 0;
    int aquariumClamps = 0, cowClamps = 0;
    int nestedEvents = 0;
    int eventsInDragTurns = 0;
    int step = 0;

private:
    int pick(int n) { return static_cast<int>(hand_() % static_cast<unsigned>(n)); }
    bool chance(int oneIn) { return pick(oneIn) == 0; }
    QWindow* window() const { return h_.window(); }

    // Random draws that never run out.
    void feedDraws();
    // The controls a hand is drawn to: every visible one that handles an
    // event.  Each one's pointer moves are watched, so that a pointer warp
    // can be checked against the control whose move made it, and a drag step
    // against the bounds at its turn of pending events.
    void refreshTargets();
    void watchMoves(Control* c);
    // The quiz's clicks that start games and deals or switch the help, in
    // their order among the sounds.
    void watchQuiz();
    QPoint randomPoint();
    QPoint nudge(QPoint p);
    QPoint awayFromTheCorners(QPoint p) const;
    Qt::KeyboardModifiers randomModifiers();
    QPoint onPanel(PictureBox* panel, double x, double y) const;

    void act();
    void nested();
    void turnOfEvents();
    void deliverWarps();
    void move(QPoint p);
    void click(QPoint p, Qt::MouseButton b);
    void clickOn(QWidget* w) { click(h_.centre(w), Qt::LeftButton); }
    void doubleClick(QPoint p);
    void press(Qt::MouseButton b);
    void pressOrRelease();
    void releaseAll();
    void keys();
    void key(Qt::Key k) { QTest::keyClick(window(), k); }
    void timeJump();
    void openActivity(int i);
    void clickQuestion();
    void clickVoltar();

    // Playing on purpose: one aimed event for the activity being played.
    int shownActivity() const;
    void aimed();
    bool replayOrNudge(Label* novamente);
    void aimFlies();
    void aimWords();
    void aimFish();
    void aimQuiz();
    void aimSounds();
    void aimCows();
    void planCowDrag();

    // The invariants, after every event that the hand started.
    void check();
    void checkShell();
    void checkFlies();
    void checkSounds();
    void checkFish();
    void checkWords();
    void checkQuiz();
    void checkCows();
    void tally();

    // The pointer warp lands on what is being dragged, and its own move
    // reaches the window at the next turn of pending events.
    void onWarp(const RecordingPointer::Move& m);

    // A drag step under way: the aquarium or a cow, where it stood when its
    // left-button move arrived.  At the step's turn of pending events (or at
    // its end, if it took none) what stood beyond a bound is on it.
    struct DragStep {
        Control* what;
        double left, top;
        bool checked = false;
    };
    std::vector<DragStep> steps_;
    void checkStep(DragStep& s);

    // The quiz's score as the answers earned it, from the sounds each answer
    // and cover make and the clicks that deal, start and switch help.
    struct QuizMark {
        size_t at;  // how many sound events had been recorded
        enum Kind { NewGame, Deal, Help } kind;
        bool help;
    };
    std::vector<QuizMark> quizMarks_;
    // The nesting depth at which each recorded sound event was made.
    std::vector<int> levels_;
    void tagLevels();
    void scoreTheQuiz();
    bool quizKnown_ = false;
    bool quizHelp_ = false;
    int quizExpected_ = 0;
    int quizCovers_ = 0;
    int quizAnswers_ = 0;

    Harness& h_;
    FrmPrincipal& f_;
    std::mt19937 hand_;
    std::mt19937 draws_;
    qint64 pushed_ = 0;
    std::vector<QPointer<Control>> targets_;
    QRect closeBox_, linkBox_;
    QPoint last_{500, 300};
    Qt::MouseButtons held_ = Qt::NoButton;
    int depth_ = 0;
    // The control whose pointer move is being handled, innermost first.
    Control* moving_ = nullptr;
    // Warp moves not yet delivered.
    std::vector<QPoint> warpMoves_;
    // The sounds heard during the last event, by name.
    QStringList heard_;
    bool keyPreviewWasOff_ = false;
    bool panelShown_[6] = {};
    bool comoSeLeOpened_ = false;
    QString lastCaption_;
    // The activity played on purpose, the events it may still take, and the
    // aimed events planned ahead (a drag: reach, press, moves, release).
    int playing_ = -1;
    int playLeft_ = 0;
    std::deque<std::function<void()>> plan_;
    Image* dragCow_ = nullptr;
    QPointF cowGoal_;
    bool ended_[6] = {};
};

void Monkey::feedDraws() {
    std::uniform_real_distribution<float> u(0.0f, 0.9999f);
    while (pushed_ - h_.fakes.random.draws < 4096) {
        h_.fakes.random.push(u(draws_));
        ++pushed_;
    }
    if (h_.fakes.random.log.size() > 100000) h_.fakes.random.log.clear();
}

void Monkey::checkStep(DragStep& s) {
    s.checked = true;
    Control& c = *s.what;
    if (&c == f_.peixe->imgAquario) {
        if (s.left < Peixe::kAquarioMin) EXPECT_EQ(c.Left(), Peixe::kAquarioMin) << "step " << step << ": aquarium from " << s.left;
        if (s.left > Peixe::kAquarioMax) EXPECT_EQ(c.Left(), Peixe::kAquarioMax) << "step " << step << ": aquarium from " << s.left;
        aquariumClamps += s.left < Peixe::kAquarioMin || s.left > Peixe::kAquarioMax;
        return;
    }
    const bool clamped = s.top < Contar::kTopoMin || s.top > Contar::kTopoMax || s.left < Contar::kEsquerdaMin ||
                         s.left > Contar::kEsquerdaMax;
    cowClamps += clamped;
    if (s.top < Contar::kTopoMin) EXPECT_EQ(c.Top(), Contar::kTopoMin) << "step " << step << ": cow from top " << s.top;
    if (s.top > Contar::kTopoMax) EXPECT_EQ(c.Top(), Contar::kTopoMax) << "step " << step << ": cow from top " << s.top;
    if (s.left < Contar::kEsquerdaMin) EXPECT_EQ(c.Left(), Contar::kEsquerdaMin) << "step " << step << ": cow from left " << s.left;
    if (s.left > Contar::kEsquerdaMax) EXPECT_EQ(c.Left(), Contar::kEsquerdaMax) << "step " << step << ": cow from left " << s.left;
}

void Monkey::watchMoves(Control* c) {
    if (!c->MouseMove || c->property("monkeyWatched").toBool()) return;
    c->setProperty("monkeyWatched", true);
    bool cow = false;
    for (int i = 0; i <= Contar::kUltimaVaca; ++i) cow |= c == f_.contar->imgVacaContar(i);
    const bool aquarium = c == f_.peixe->imgAquario;
    c->MouseMove = [this, c, cow, aquarium, handler = c->MouseMove](int b, int s, double x, double y) {
        Control* outer = moving_;
        moving_ = c;
        // A left-button move that drags: the aquarium until its game's end,
        // a cow until the game is won.
        const bool drags =
            b == 1 && ((aquarium && !f_.peixe->lblPeixeParabens(0)->Visible()) ||
                       (cow && f_.contar->lblCurral->Caption() != f_.contar->lblContarNumero->Caption()));
        if (drags) steps_.push_back({c, c->Left(), c->Top()});
        handler(b, s, x, y);
        if (drags) {
            if (!steps_.back().checked) checkStep(steps_.back());
            steps_.pop_back();
        }
        moving_ = outer;
    };
}

void Monkey::watchQuiz() {
    Quem& q = *f_.quem;
    auto mark = [this](QuizMark::Kind k) {
        tagLevels();
        quizMarks_.push_back({h_.fakes.wave.events.size(), k, f_.quem->chkQuemAjuda->Value() != 0});
    };
    q.chkQuemAjuda->Click = [mark, handler = q.chkQuemAjuda->Click] {
        handler();
        mark(QuizMark::Help);
    };
    for (int i = 0; i < 2; ++i) {
        Label* l = q.lblQuemProximo(i);
        l->Click = [this, mark, handler = l->Click] {
            const bool deal = f_.quem->lblQuemProximo(0)->Caption() == QStringLiteral("Próximo");
            handler();
            mark(deal ? QuizMark::Deal : QuizMark::NewGame);
        };
    }
    Image* icon = f_.menu->imgMenu(kQuem);
    icon->Click = [this, mark, handler = icon->Click] {
        const bool shown = f_.quem->picQuem->Visible();
        handler();
        if (!shown && f_.quem->picQuem->Visible()) mark(QuizMark::NewGame);
    };
}

void Monkey::refreshTargets() {
    targets_.clear();
    for (Control* c : f_.findChildren<Control*>()) {
        watchMoves(c);
        if (!c->isVisible() || c == f_.lblFechar || c == f_.lblVelutra) continue;
        if (c->Click || c->MouseMove || c->DblClick) targets_.emplace_back(c);
    }
}

QPoint Monkey::awayFromTheCorners(QPoint p) const {
    // Never "X" (the end of the run) and seldom the maker's link.
    if (closeBox_.adjusted(-2, -2, 2, 2).contains(p) || linkBox_.adjusted(-2, -2, 2, 2).contains(p)) return {500, 300};
    return p;
}

QPoint Monkey::randomPoint() {
    const int r = pick(10);
    if (r < 5 && !targets_.empty()) {
        // Somewhere on a control that does something: a fly, a cow, an icon.
        Control* c = targets_[pick(static_cast<int>(targets_.size()))];
        if (c && c->isVisible() && c->width() > 0 && c->height() > 0)
            return awayFromTheCorners(h_.at(c, QPoint(pick(c->width()), pick(c->height()))));
    }
    if (r < 9) return QPoint(146 + pick(720), 104 + pick(488));  // the panel area
    return awayFromTheCorners(QPoint(pick(1024), pick(768)));    // the strip and the frame too
}

QPoint Monkey::nudge(QPoint p) {
    p += QPoint(pick(81) - 40, pick(61) - 30);
    return awayFromTheCorners(QPoint(qBound(0, p.x(), 1023), qBound(0, p.y(), 767)));
}

QPoint Monkey::onPanel(PictureBox* panel, double x, double y) const {
    const QPoint p = h_.at(panel, QPoint(twipsToPixels(x), twipsToPixels(y)));
    return awayFromTheCorners(QPoint(qBound(0, p.x(), 1023), qBound(0, p.y(), 767)));
}

Qt::KeyboardModifiers Monkey::randomModifiers() {
    Qt::KeyboardModifiers m;
    if (chance(6)) m |= Qt::ShiftModifier;
    if (chance(15)) m |= Qt::ControlModifier;
    if (chance(25)) m |= Qt::AltModifier;
    return m;
}

void Monkey::move(QPoint p) {
    last_ = p;
    QTest::mouseMove(window(), p);
}

void Monkey::click(QPoint p, Qt::MouseButton b) {
    if (held_ != Qt::NoButton) return;
    last_ = p;
    QTest::mouseClick(window(), b, randomModifiers(), p);
}

void Monkey::doubleClick(QPoint p) {
    if (held_ != Qt::NoButton) return;
    last_ = p;
    QTest::mouseDClick(window(), chance(5) ? Qt::RightButton : Qt::LeftButton, {}, p);
}

void Monkey::press(Qt::MouseButton b) {
    if (held_ & b) return;
    held_ |= b;
    QTest::mousePress(window(), b, randomModifiers(), last_);
}

void Monkey::pressOrRelease() {
    if (held_ != Qt::NoButton) {
        releaseAll();
        return;
    }
    // Any set of the three buttons, the left alone most often.
    const int mask = chance(2) ? 1 : 1 + pick(7);
    const Qt::MouseButton order[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    for (int i = 0; i < 3; ++i)
        if (mask & (1 << i)) press(order[i]);
}

void Monkey::releaseAll() {
    const Qt::MouseButton order[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    for (Qt::MouseButton b : order) {
        if (!(held_ & b)) continue;
        held_ &= ~b;
        QTest::mouseRelease(window(), b, {}, last_);
    }
}

void Monkey::keys() {
    static const Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Left,   Qt::Key_Right, Qt::Key_Space,
                                    Qt::Key_A,    Qt::Key_Z,     Qt::Key_Return, Qt::Key_Shift, Qt::Key_Up,
                                    Qt::Key_Down, Qt::Key_Tab,   Qt::Key_Escape, Qt::Key_F1,    Qt::Key_5,
                                    Qt::Key_Delete};
    const Qt::Key k = kKeys[pick(static_cast<int>(std::size(kKeys)))];
    if (chance(3)) {
        // A key held down: the first press, then the system's auto-repeat.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : h_.frm.get();
        const int repeats = 1 + pick(12);
        for (int i = 0; i <= repeats; ++i) {
            QKeyEvent press(QEvent::KeyPress, k, {}, QString(), i > 0);
            QApplication::sendEvent(target, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, k, {});
        QApplication::sendEvent(target, &release);
        return;
    }
    const int n = 1 + pick(4);  // mashed
    for (int i = 0; i < n; ++i) QTest::keyClick(window(), k, randomModifiers());
}

void Monkey::timeJump() {
    const int r = pick(20);
    if (r < 14) h_.fakes.clock.advance(pick(500));
    else if (r < 19) h_.fakes.clock.advance(500 + pick(2500));
    else h_.fakes.clock.advance(3000 + pick(5000));
}

void Monkey::clickQuestion() {
    releaseAll();
    clickOn(f_.lblQuestao);
}

void Monkey::clickVoltar() {
    if (!f_.lblVoltar->isVisible()) return;
    releaseAll();
    clickOn(f_.lblVoltar);
}

void Monkey::openActivity(int i) {
    releaseAll();
    clickVoltar();
    // The entry screen, called back or still waiting, gives way to a click.
    if (f_.entrada->picEnter->Visible()) clickOn(f_.entrada->picEnter);
    if (f_.menu->picMenu->isVisible()) clickOn(f_.menu->imgMenu(i));
}

void Monkey::nested() {
    // Now and then something happens while a sound starts or a drag step
    // lets pending events run.
    if (depth_ >= 2 || !chance(3)) return;
    tagLevels();
    ++depth_;
    ++nestedEvents;
    eventsInDragTurns += !steps_.empty();
    const int r = pick(20);
    if (r < 11) move(chance(2) ? nudge(last_) : randomPoint());
    else if (r < 14) click(randomPoint(), Qt::LeftButton);
    else if (r < 16) key(chance(2) ? Qt::Key_Left : Qt::Key_Space);
    else if (r < 19) h_.fakes.clock.advance(pick(400));
    else if (chance(2)) clickVoltar();
    else clickQuestion();
    tagLevels();
    --depth_;
}

void Monkey::deliverWarps() {
    if (warpMoves_.empty()) return;
    tagLevels();
    ++depth_;
    for (QPoint p : std::exchange(warpMoves_, {})) move(p);
    tagLevels();
    --depth_;
}

void Monkey::turnOfEvents() {
    // A drag step's turn: its bounds are settled by now.
    if (!steps_.empty() && !steps_.back().checked) checkStep(steps_.back());
    // Pending events: the warp's own moves first, then whatever the hand does.
    deliverWarps();
    nested();
}

void Monkey::onWarp(const RecordingPointer::Move& m) {
    EXPECT_EQ(m.flags, PointerMover::kMouseMove | PointerMover::kMouseAbsolute) << "step " << step;
    const QPoint p = QtPointerMover::pointerPixel(m.dx, m.dy, h_.fakes.screen.size);
    if (moving_) {
        const QRect r(h_.at(moving_, {0, 0}), moving_->size());
        EXPECT_TRUE(r.contains(p)) << "step " << step << ": the warp to " << p.x() << "," << p.y()
                                   << " misses the dragged control at " << r.x() << "," << r.y();
        if (moving_ == f_.peixe->imgAquario) ++aquariumWarps;
        else ++cowWarps;
    } else {
        ADD_FAILURE() << "step " << step << ": a pointer warp outside a drag";
    }
    // The X server reports the pointer's new place as a move of its own.
    warpMoves_.push_back(p);
}

int Monkey::shownActivity() const {
    for (int i = 0; i < 6; ++i)
        if (f_.paineisAtividades()[i]->Visible()) return i;
    return -1;
}

void Monkey::act() {
    // Playing on purpose, most events aim at the game; "?" and the way back
    // stay within reach, less often.
    const bool play = playing_ >= 0 && shownActivity() == playing_;
    if (play && pick(10) < 6) {
        aimed();
    } else {
        switch (pick(20)) {
            case 0: case 1: case 2: case 3: case 4:
                move(chance(2) ? nudge(last_) : randomPoint());
                break;
            case 5: case 6: case 7:
                click(randomPoint(), chance(5) ? Qt::RightButton : Qt::LeftButton);
                break;
            case 8:
                doubleClick(randomPoint());
                break;
            case 9: case 10:
                pressOrRelease();
                break;
            case 11: case 12:
                keys();
                break;
            case 13: case 14: case 15:
                timeJump();
                break;
            case 16:
                if (play && !chance(40)) move(nudge(last_));
                else if (chance(3)) clickQuestion();
                else clickVoltar();
                break;
            case 17:
                if (!play && chance(3)) openActivity(pick(6));
                else move(nudge(last_));
                break;
            case 18:
                // The entry screen waits for a click.
                if (f_.entrada->picEnter->isVisible()) click(randomPoint(), Qt::LeftButton);
                else move(nudge(last_));
                break;
            default:
                if (chance(40)) click(linkBox_.center(), Qt::LeftButton);
                else move(nudge(last_));
                break;
        }
    }
    // Warps made outside any turn of events arrive now.
    deliverWarps();
}

// ---------------------------------------------------------------- playing on purpose

void Monkey::aimed() {
    if (f_.entrada->picEnter->isVisible()) {
        releaseAll();
        click(randomPoint(), Qt::LeftButton);
        return;
    }
    if (!plan_.empty()) {
        auto next = std::move(plan_.front());
        plan_.pop_front();
        next();
        return;
    }
    switch (playing_) {
        case kMosca: aimFlies(); break;
        case kComoSeLe: aimWords(); break;
        case kPeixe: aimFish(); break;
        case kQuem: aimQuiz(); break;
        case kSom: aimSounds(); break;
        case kContar: aimCows(); break;
    }
}

// While a game's "Jogar Novamente!" shows, one time in three a click on it,
// else a nudge of the pointer; false while it is hidden.
bool Monkey::replayOrNudge(Label* novamente) {
    if (!novamente->Visible()) return false;
    if (chance(3)) clickOn(novamente);
    else move(nudge(last_));
    return true;
}

void Monkey::aimFlies() {
    Moscas& m = *f_.moscas;
    if (replayOrNudge(m.lblMoscaNovamente)) return;
    if (chance(4)) {
        h_.fakes.clock.advance(m.tmrMosca.Interval());
        return;
    }
    std::vector<Image*> flying;
    for (int i = 0; i <= Moscas::kUltimaMosca; ++i)
        if (Image* fly = m.imgMosca.find(i); fly && fly->Visible()) flying.push_back(fly);
    if (flying.empty()) move(nudge(last_));
    else move(h_.centre(flying[pick(static_cast<int>(flying.size()))]));
}

void Monkey::aimWords() {
    ComoSeLe& c = *f_.comosele;
    const int r = pick(10);
    if (r < 3) {
        if (chance(2)) click(h_.centre(c.imgComoSom(pick(2))), Qt::LeftButton);
        else key(chance(2) ? Qt::Key_Space : Qt::Key_M);
    } else if (r < 8) {
        h_.fakes.clock.advance(1000);
    } else if (r < 9) {
        key(chance(2) ? Qt::Key_Left : Qt::Key_Right);
    } else {
        click(h_.centre(chance(2) ? c.imgComoAnterior : c.imgComoProximo), Qt::LeftButton);
    }
}

void Monkey::aimFish() {
    Peixe& p = *f_.peixe;
    Image& aq = *p.imgAquario;
    if (p.lblPeixeNovamente->Visible()) {
        if (chance(3)) clickOn(p.lblPeixeNovamente);
        else h_.fakes.clock.advance(p.tmrPeixeMov.Interval());
        return;
    }
    if (!p.blnPeixeIniciado) {
        key(chance(2) ? Qt::Key_Space : Qt::Key_Right);
        return;
    }
    // The fish nearest to the aquarium's mouth that can still be saved.
    Image* next = nullptr;
    for (int i = 0; i < p.imgPeixe.Count(); ++i) {
        Image* fish = p.imgPeixe.find(i);
        if (fish && fish->Visible() && fish->Top() < 5010 && (!next || fish->Top() > next->Top())) next = fish;
    }
    if (!next) {
        h_.fakes.clock.advance(p.tmrPeixeMov.Interval());
        return;
    }
    const double want = next->Left() - 960;  // its left 960 right of the aquarium's
    const double off = want - aq.Left();
    if (std::abs(off) < 400) {
        h_.fakes.clock.advance(p.tmrPeixeMov.Interval());
    } else if (chance(3) && held_ == Qt::NoButton) {
        // A drag: reach the aquarium, press, carry it, let go.  The place
        // wanted may lie past a bound: the next move clamps it and warps.
        plan_.push_back([this] { move(onPanel(f_.peixe->picPeixe, f_.peixe->imgAquario->Left() + 450, 5400)); });
        plan_.push_back([this] { press(Qt::LeftButton); });
        for (int k = 0; k < 2 + pick(3); ++k)
            plan_.push_back([this, want] { move(onPanel(f_.peixe->picPeixe, want + 450 + pick(301) - 150, 5400)); });
        plan_.push_back([this] { releaseAll(); });
        aimed();
    } else {
        key(off < 0 ? Qt::Key_Left : Qt::Key_Right);
    }
}

void Monkey::aimQuiz() {
    Quem& q = *f_.quem;
    if (q.lblQuemProximo(0)->Visible()) {
        clickOn(q.lblQuemProximo(pick(2)));
        return;
    }
    const int r = pick(20);
    std::vector<Image*> covers;
    for (int i = 0; i < 9; ++i)
        if (q.imgQuestao(i)->Visible()) covers.push_back(q.imgQuestao(i));
    if (r < 12 && !covers.empty()) clickOn(covers[pick(static_cast<int>(covers.size()))]);
    else if (r < 19) clickOn(q.imgQuemEscolha(pick(4)));
    else clickOn(q.chkQuemAjuda);
}

void Monkey::aimSounds() {
    const size_t before = h_.fakes.wave.events.size();
    clickOn(f_.som->imgSons(pick(SomAnimal::kUltimoBicho + 1)));
    for (size_t i = before; i < h_.fakes.wave.events.size(); ++i)
        if (h_.fakes.wave.events[i].kind == RecordingWaveOutput::Event::Play) {
            ++animalCalls;
            break;
        }
}

void Monkey::aimCows() {
    Contar& c = *f_.contar;
    if (replayOrNudge(c.lblContarNovamente)) return;
    releaseAll();
    planCowDrag();
    if (!plan_.empty()) aimed();
}

void Monkey::planCowDrag() {
    // One cow to the pen while fewer than asked stand there, one out of it
    // while more do; now and then it is flung past a bound on the way.
    Contar& c = *f_.contar;
    const int target = c.lblContarNumero->Caption().toInt();
    int inPen = 0;
    for (int i = 0; i <= Contar::kUltimaVaca; ++i) {
        Image* v = c.imgVacaContar(i);
        inPen += v->Left() >= Contar::kCurralEsquerda && v->Top() <= Contar::kCurralTopo;
    }
    const bool toPen = inPen < target;
    std::vector<Image*> candidates;
    for (int i = 0; i <= Contar::kUltimaVaca; ++i) {
        Image* v = c.imgVacaContar(i);
        const bool in = v->Left() >= Contar::kCurralEsquerda && v->Top() <= Contar::kCurralTopo;
        if (in != toPen) candidates.push_back(v);
    }
    if (candidates.empty()) return;
    Image* cow = candidates[pick(static_cast<int>(candidates.size()))];
    plan_.push_back([this, cow] {
        move(onPanel(f_.contar->picContar, cow->Left() + 300 + pick(400), cow->Top() + 150 + pick(300)));
    });
    plan_.push_back([this, toPen] {
        // The cow the press takes is whichever lies in front under the pointer.
        dragCow_ = nullptr;
        for (int i = 0; i <= Contar::kUltimaVaca; ++i) {
            Image* v = f_.contar->imgVacaContar(i);
            if (f_.childAt(last_) == v) dragCow_ = v;
        }
        if (!dragCow_) {
            plan_.clear();
            return;
        }
        cowGoal_ = toPen ? QPointF(6500 + pick(2300), 3000 + pick(2900)) : QPointF(300 + pick(5000), 3000 + pick(3400));
        if (chance(4)) {
            // Past a bound, by up to a cow's width or height.
            switch (pick(4)) {
                case 0: cowGoal_.setX(Contar::kEsquerdaMin - pick(1000)); break;
                case 1: cowGoal_.setX(Contar::kEsquerdaMax + pick(1000)); break;
                case 2: cowGoal_.setY(Contar::kTopoMin - pick(600)); break;
                default: cowGoal_.setY(Contar::kTopoMax + pick(600)); break;
            }
        }
        press(Qt::LeftButton);
    });
    for (int k = 0; k < 14; ++k) {
        plan_.push_back([this] {
            if (!dragCow_ || held_ != Qt::LeftButton) return;
            const double dx = std::clamp(cowGoal_.x() - dragCow_->Left(), -600.0, 600.0);
            const double dy = std::clamp(cowGoal_.y() - dragCow_->Top(), -450.0, 450.0);
            move(onPanel(f_.contar->picContar, dragCow_->Left() + 450 + dx, dragCow_->Top() + 250 + dy));
        });
    }
    plan_.push_back([this] {
        releaseAll();
        dragCow_ = nullptr;
    });
}

// ---------------------------------------------------------------- the invariants

void Monkey::checkShell() {
    // At most one menu icon lit, each Tag its name or its name and "SS".
    int lit = 0;
    for (int i = 0; i < 6; ++i) {
        const QString tag = f_.menu->imgMenu(i)->Tag;
        ASSERT_TRUE(tag == kTags[i] || tag == QString(kTags[i]) + "SS") << "step " << step << " tag " << tag.toStdString();
        lit += tag.endsWith("SS");
    }
    ASSERT_LE(lit, 1) << "step " << step;
    // One activity at a time, and the window never closes.
    int shown = 0;
    for (PictureBox* p : f_.paineisAtividades()) shown += p->Visible();
    ASSERT_LE(shown, 1) << "step " << step;
    ASSERT_TRUE(f_.isVisible()) << "step " << step;
    // Once key preview has gone off, only the fish and the syllables turn it on.
    if (!f_.KeyPreview) keyPreviewWasOff_ = true;
    else if (keyPreviewWasOff_)
        ASSERT_TRUE(f_.peixe->picPeixe->Visible() || f_.comosele->picComosele->Visible()) << "step " << step;
}

void Monkey::tagLevels() {
    while (levels_.size() < h_.fakes.wave.events.size()) levels_.push_back(depth_);
}

void Monkey::checkSounds() {
    // Every sound played is one of the catalogue's, and the output plays the
    // player's own buffer or nothing.  Reading every byte of what plays
    // catches a buffer released too early.
    heard_.clear();
    for (const auto& e : h_.fakes.wave.events) {
        if (e.kind != RecordingWaveOutput::Event::Play) continue;
        const QString name = h_.name(e);
        ASSERT_NE(name, "?") << "step " << step << ": a sound that is no resource";
        heard_ << name;
    }
    scoreTheQuiz();
    h_.fakes.wave.events.clear();
    levels_.clear();
    quizMarks_.clear();
    const auto* playing = h_.fakes.wave.playing;
    ASSERT_TRUE(playing == nullptr || playing == f_.sound.strSomAtual().constData()) << "step " << step;
    h_.fakes.wave.touch();
}

void Monkey::scoreTheQuiz() {
    // Walks this event's sounds and the quiz's clicks in the order they came:
    // a new game scores 0, each turned cover lowers the worth by 3 from 28, a
    // right answer earns the worth (3 with help on, as help stood when it was
    // judged, before its sound's stop), a wrong one costs 5.
    tagLevels();
    const auto& events = h_.fakes.wave.events;
    std::vector<bool> helpAt(events.size() + 1);
    size_t m = 0;
    for (size_t i = 0; i <= events.size(); ++i) {
        for (; m < quizMarks_.size() && quizMarks_[m].at <= i; ++m) {
            const QuizMark& q = quizMarks_[m];
            if (q.kind == QuizMark::Help) {
                quizHelp_ = q.help;
                continue;
            }
            if (q.kind == QuizMark::NewGame) {
                quizKnown_ = true;
                quizExpected_ = 0;
                quizHelp_ = false;
            }
            quizCovers_ = 0;
            quizAnswers_ = 0;
        }
        helpAt[i] = quizHelp_;
        if (i == events.size() || events[i].kind != RecordingWaveOutput::Event::Play) continue;
        const QString name = h_.name(events[i]);
        if (name == "SOM/POP") {
            ++quizCovers_;
        } else if (name == "SOM/EH" || name == "SOM/AH") {
            ++quizAnswers_;
            ASSERT_LE(quizAnswers_, 1) << "step " << step << ": a second answer in one turn";
            if (name == "SOM/AH") {
                quizExpected_ -= 5;
                ++quizWrong;
                continue;
            }
            // The stop made just before this sound, at its own depth.
            size_t s = i;
            while (s > 0 && !(events[s - 1].kind == RecordingWaveOutput::Event::Stop && levels_[s - 1] == levels_[i])) --s;
            ASSERT_GT(s, 0u) << "step " << step << ": a sound without its stop";
            const bool help = helpAt[s - 1];
            quizExpected_ += help ? 3 : 28 - 3 * quizCovers_;
            ++quizRight;
            quizRightWithHelp += help;
        }
    }
}

void Monkey::checkFlies() {
    // Flies 1 to 20 are loaded exactly while the fly panel is shown, and no
    // visible fly stands off the panel.
    Moscas& m = *f_.moscas;
    for (int i = 1; i <= 20; ++i) ASSERT_EQ(m.imgMosca.exists(i), m.picMosca->Visible()) << "step " << step << " fly " << i;
    bool flying = false;
    for (int i = 0; i <= 20; ++i) {
        Image* fly = m.imgMosca.find(i);
        if (!fly || !fly->Visible()) continue;
        flying = true;
        ASSERT_GE(fly->Left(), 0) << "step " << step;
        ASSERT_GE(fly->Top(), 1200) << "step " << step;
        ASSERT_LE(fly->Left() + fly->Width(), 10790) << "step " << step;
        ASSERT_LE(fly->Top() + fly->Height(), 7300) << "step " << step;
    }
    // On the shown panel the result and the replay show exactly when no fly is left.
    if (m.picMosca->Visible()) {
        ASSERT_EQ(m.lblMoscaNovamente->Visible(), !flying) << "step " << step;
        ASSERT_EQ(m.lblMoscaParabens(0)->Visible(), !flying) << "step " << step;
        ASSERT_EQ(m.lblMoscaParabens(1)->Visible(), !flying) << "step " << step;
    }
}

void Monkey::checkFish() {
    Peixe& p = *f_.peixe;
    // Fish 0 to count - 1 without a gap, 1 to 20 of them.
    const int count = p.imgPeixe.Count();
    ASSERT_GE(count, 1) << "step " << step;
    ASSERT_LE(count, 20) << "step " << step;
    ASSERT_EQ(p.imgPeixe.UBound(), count - 1) << "step " << step;
    int visible = 0;
    for (int i = 0; i < count; ++i) {
        Image* fish = p.imgPeixe.find(i);
        ASSERT_NE(fish, nullptr) << "step " << step << " fish " << i;
        if (!fish->Visible()) continue;
        ++visible;
        ASSERT_GE(fish->Left(), 1440) << "step " << step;
        ASSERT_LE(fish->Left(), 8879) << "step " << step;
        ASSERT_LE(fish->Top(), Peixe::kLinhaPerda) << "step " << step << ": a lost fish still shows";
    }
    // A saved fish was released: never more saved than fish released.  On
    // the shown panel a saved fish is hidden, so the saved and the still
    // visible are never more than that either (a step that the return to the
    // menu cut short leaves its fish to the next opening, which clears them).
    ASSERT_GE(p.intPeixesSalvos, 0) << "step " << step;
    ASSERT_LE(p.intPeixesSalvos, count) << "step " << step;
    if (p.picPeixe->Visible()) ASSERT_LE(p.intPeixesSalvos + visible, count) << "step " << step;
    // The aquarium stays level and where a move could take it.
    Image& aq = *p.imgAquario;
    ASSERT_EQ(aq.Top(), 4800) << "step " << step;
    ASSERT_GE(aq.Left(), Peixe::kAquarioMin - Peixe::kAncora) << "step " << step;
    ASSERT_LE(aq.Left(), Peixe::kAquarioMax + aq.Width() - Peixe::kAncora) << "step " << step;
    // The result tells the count saved.
    if (p.lblPeixeNovamente->Visible()) {
        const QString text = QStringLiteral("Parabéns, você salvou %1 peixes.").arg(p.intPeixesSalvos);
        ASSERT_EQ(p.lblPeixeParabens(0)->Caption(), text) << "step " << step;
        ASSERT_EQ(p.lblPeixeParabens(1)->Caption(), text) << "step " << step;
    }
}

void Monkey::checkWords() {
    // The caption is a stage of the word of the animal shown, or the word.
    ComoSeLe& c = *f_.comosele;
    const QString shown = c.imgComoBicho->PictureName();
    ASSERT_TRUE(shown.startsWith("COMOSELE/")) << "step " << step << " " << shown.toStdString();
    const QString word = shown.mid(9);
    const Palavra* p = palavra(word);
    ASSERT_NE(p, nullptr) << "step " << step << " " << shown.toStdString();
    const QString caption = c.lblComoTitulo->Caption();
    bool stage = false;
    for (const char* s : p->stages) stage |= caption == QLatin1String(s);
    ASSERT_TRUE(stage || caption == word) << "step " << step << ": \"" << caption.toStdString() << "\" over "
                                          << word.toStdString();
    if (c.picComosele->Visible()) comoSeLeOpened_ = true;
    if (comoSeLeOpened_) {
        ASSERT_EQ(c.strComoBichos[c.intComoAtual], word) << "step " << step;
        // All seven names, each once.
        for (const Palavra& w : kPalavras)
            ASSERT_EQ(std::count(c.strComoBichos.begin(), c.strComoBichos.end(), QLatin1String(w.word)), 1)
                << "step " << step << " " << w.word;
    }
    if (caption == word && lastCaption_ == QLatin1String(p->stages.back())) ++wordsSpelt;
    lastCaption_ = caption;
}

void Monkey::checkQuiz() {
    Quem& q = *f_.quem;
    if (!quizKnown_) return;
    // Exactly one right icon.
    int right = 0;
    for (int i = 0; i < 4; ++i) right += q.imgQuemEscolha(i)->Tag == QStringLiteral("ESCOLHA");
    ASSERT_EQ(right, 1) << "step " << step;
    if (!q.picQuem->Visible()) return;
    // The score is what the answers of this game earned, within its range.
    ASSERT_EQ(q.intQuemPontos, quizExpected_) << "step " << step;
    ASSERT_GE(q.intQuemPontos, -35) << "step " << step;
    ASSERT_LE(q.intQuemPontos, 196) << "step " << step;
    const bool answered = q.lblQuemProximo(0)->Visible();
    ASSERT_EQ(q.lblQuemProximo(1)->Visible(), answered) << "step " << step;
    if (answered) {
        ASSERT_EQ(q.lblQuemPontos->Caption(), QString::number(quizExpected_)) << "step " << step;
        // Answered: no cover and no piece, the whole animal.
        for (int i = 0; i < 9; ++i) {
            ASSERT_FALSE(q.imgQuestao(i)->Visible()) << "step " << step << " cover " << i;
            ASSERT_FALSE(q.imgQuemImagem(i)->Visible()) << "step " << step << " piece " << i;
        }
        ASSERT_EQ(q.imgQuem->PictureName(), "QUEM/" + q.strQuemAnimal) << "step " << step;
    } else {
        ASSERT_EQ(quizAnswers_, 0) << "step " << step << ": an answer left the turn open";
    }
    // The end of the game after the seventh answer.
    const bool over = q.lblQuemProximo(0)->Caption() != QStringLiteral("Próximo");
    ASSERT_EQ(q.lblQuemFim->Visible(), over) << "step " << step;
    if (over) ASSERT_EQ(q.strQuemUsados.size(), 14) << "step " << step;
}

void Monkey::checkCows() {
    Contar& c = *f_.contar;
    // No move is in progress here: the count is the cows in the pen.
    int inPen = 0;
    for (int i = 0; i <= Contar::kUltimaVaca; ++i) {
        Image* v = c.imgVacaContar(i);
        inPen += v->Left() >= Contar::kCurralEsquerda && v->Top() <= Contar::kCurralTopo;
        // A cow stays at least partly on the panel, where a hand can take it.
        ASSERT_GT(v->Left() + v->Width(), 0) << "step " << step << " cow " << i;
        ASSERT_LT(v->Left(), c.picContar->Width()) << "step " << step << " cow " << i;
        ASSERT_GT(v->Top() + v->Height(), 0) << "step " << step << " cow " << i;
        ASSERT_LT(v->Top(), c.picContar->Height()) << "step " << step << " cow " << i;
    }
    // A move cut short by the return to the menu leaves its count to the
    // next opening, which starts anew: what the shown panel tells holds.
    if (!c.picContar->Visible()) return;
    ASSERT_EQ(c.lblCurral->Caption(), QString::number(inPen)) << "step " << step;
    // Won exactly while the count is the target.
    const bool won = c.lblCurral->Caption() == c.lblContarNumero->Caption();
    ASSERT_EQ(c.lblContarNovamente->Visible(), won) << "step " << step;
    ASSERT_EQ(c.lblContarParabens(0)->Visible(), won) << "step " << step;
    ASSERT_EQ(c.lblContarParabens(1)->Visible(), won) << "step " << step;
}

void Monkey::check() {
    void (Monkey::*const checks[])() = {&Monkey::checkSounds, &Monkey::checkShell, &Monkey::checkFlies, &Monkey::checkFish,
                                        &Monkey::checkWords,  &Monkey::checkQuiz,  &Monkey::checkCows};
    for (auto c : checks) {
        (this->*c)();
        if (::testing::Test::HasFatalFailure()) return;
    }
}

void Monkey::tally() {
    // The games that reached their ends, and the visits: one visit in four
    // the hand stays to play what it opened.
    const bool ended[6] = {
        f_.moscas->picMosca->Visible() && f_.moscas->lblMoscaNovamente->Visible(),
        false,
        f_.peixe->picPeixe->Visible() && f_.peixe->lblPeixeNovamente->Visible(),
        f_.quem->picQuem->Visible() && f_.quem->lblQuemFim->Visible(),
        false,
        f_.contar->picContar->Visible() && f_.contar->lblContarNovamente->Visible(),
    };
    for (int i = 0; i < 6; ++i) {
        if (ended[i] && !ended_[i]) {
            if (i == kMosca) ++flyGamesEnded;
            if (i == kPeixe) {
                ++fishGamesEnded;
                fishSaved += f_.peixe->intPeixesSalvos;
            }
            if (i == kQuem) ++quizGamesEnded;
            if (i == kContar) ++cowGamesWon;
            if (i == playing_) playLeft_ = std::min(playLeft_, 20);
        }
        ended_[i] = ended[i];
        const bool shown = f_.paineisAtividades()[i]->Visible();
        if (shown && !panelShown_[i]) {
            ++visits[i];
            if (playing_ < 0 && chance(4)) {
                playing_ = i;
                playLeft_ = i == kSom ? 60 : i == kComoSeLe ? 200 : 1500;
                ++playedVisits[i];
            }
        }
        panelShown_[i] = shown;
    }
    if (playing_ >= 0 && (--playLeft_ <= 0 || !panelShown_[playing_])) {
        playing_ = -1;
        plan_.clear();
        dragCow_ = nullptr;
    }
}

void Monkey::run(int count) {
    feedDraws();
    closeBox_ = QRect(h_.at(f_.lblFechar, {0, 0}), f_.lblFechar->size());
    linkBox_ = QRect(h_.at(f_.lblVelutra, {0, 0}), f_.lblVelutra->size());
    watchQuiz();
    h_.fakes.events.onEveryCall = [this] { turnOfEvents(); };
    h_.fakes.pointer.onMove = [this](const RecordingPointer::Move& m) { onWarp(m); };
    for (step = 0; step < count; ++step) {
        if (step % 16 == 0) refreshTargets();
        // What the event loop would do between two events: delete the
        // unloaded controls.
        if (step % 512 == 0) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        feedDraws();
        act();
        check();
        if (::testing::Test::HasFatalFailure()) break;
        tally();
    }
    releaseAll();
    h_.fakes.events.onEveryCall = nullptr;
    h_.fakes.pointer.onMove = nullptr;
}

}  // namespace

TEST(Monkey, ATwoYearOldsHandsNeverBreakTheGame) {
    Harness h;
    h.start();
    Monkey monkey(h);
    monkey.run(100000);
    std::printf(
        "visits %d %d %d %d %d %d (played %d %d %d %d %d %d); games ended: flies %d, fish %d (%d saved), quiz %d "
        "(answers %d right, %d with help, %d wrong), cows %d; words spelt %d, animal calls %d; warps %d aquarium, "
        "%d cows; clamps %d aquarium, %d cows; events inside yields %d, inside drag turns %d\n",
        monkey.visits[0], monkey.visits[1], monkey.visits[2], monkey.visits[3], monkey.visits[4], monkey.visits[5],
        monkey.playedVisits[0], monkey.playedVisits[1], monkey.playedVisits[2], monkey.playedVisits[3],
        monkey.playedVisits[4], monkey.playedVisits[5], monkey.flyGamesEnded, monkey.fishGamesEnded, monkey.fishSaved,
        monkey.quizGamesEnded, monkey.quizRight, monkey.quizRightWithHelp, monkey.quizWrong, monkey.cowGamesWon,
        monkey.wordsSpelt, monkey.animalCalls, monkey.aquariumWarps, monkey.cowWarps, monkey.aquariumClamps,
        monkey.cowClamps, monkey.nestedEvents, monkey.eventsInDragTurns);
    if (::testing::Test::HasFatalFailure()) return;
    // A run that never left the menu, never finished a game or never pushed
    // a drag past its bounds proves little.
    for (int i = 0; i < 6; ++i) EXPECT_GE(monkey.visits[i], 50) << kTags[i] << " opened too seldom";
    EXPECT_GE(monkey.flyGamesEnded, 20) << "too few fly games played to their end";
    EXPECT_GE(monkey.fishGamesEnded, 8) << "too few fish games played to their end";
    EXPECT_GE(monkey.fishSaved, 120) << "too few fish saved";
    EXPECT_GE(monkey.quizGamesEnded, 20) << "too few quiz games played to their end";
    EXPECT_GE(monkey.quizRight, 60) << "too few right answers";
    EXPECT_GE(monkey.quizRightWithHelp, 15) << "too few right answers with help on";
    EXPECT_GE(monkey.quizWrong, 150) << "too few wrong answers";
    EXPECT_GE(monkey.cowGamesWon, 7) << "too few counting games won";
    EXPECT_GE(monkey.wordsSpelt, 150) << "too few words spelt to their end";
    EXPECT_GE(monkey.animalCalls, 500) << "too few animal calls";
    EXPECT_GE(monkey.aquariumWarps, 70) << "too few aquarium warps";
    EXPECT_GE(monkey.cowWarps, 300) << "too few cow warps";
    EXPECT_GE(monkey.aquariumClamps, 70) << "too few aquarium moves from past a bound";
    EXPECT_GE(monkey.cowClamps, 300) << "too few cow moves from past a bound";
    EXPECT_GE(monkey.nestedEvents, 4000) << "too few events inside the yields";
    EXPECT_GE(monkey.eventsInDragTurns, 1000) << "too few events inside the drag steps' turns";
}

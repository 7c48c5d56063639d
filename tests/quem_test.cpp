// The puzzle quiz: its panel, the start of a game, the deal with its draws,
// the help option, the covers, the answers and their points, the end of a
// game, the balloon, and clicks that arrive while a sound is starting; on the
// real window with scripted draws and real mouse events where routing
// matters.

#include "activities/quem.h"
#include "shell/menu.h"

#include <QSet>
#include <gtest/gtest.h>

#include "harness.h"

using namespace tiri;
using namespace tiri::testing;

namespace {

// A name's position is the animal's number: the digit kept in strQuemUsados, in the tag of a wrong
// icon and in the draws. So 2 is GIRAFA, and reordering this list would shift the expectations
// built from it.
const char* const kNomes[7] = {"CACHORRO", "ELEFANTE", "GIRAFA", "LEAO", "MACACO", "PINGUIM", "URSO"};

// One deal's draws: the animal, the right slot, then the three wrong animals.
struct Deal {
    // The animals run from 0 to 6 and the slot from 0 to 3. The wrong animals go into the slots
    // after the right one, wrapping round: slot 1 with 0, 4, 6 puts them in slots 2, 3 and 0. They
    // must differ from the animal and from each other, or the deal draws again and the later draws
    // are used for the wrong purpose.
    int animal, slot, w1, w2, w3;
};

// Each test starts from the menu with a fresh fixture. The helpers queue draws before the click
// that uses them, because the deal happens inside that click.
class Quiz : public AtTheMenu {
protected:
    Quiz() : q(*f.quem) {}

    // Queues one deal's draws, each accepted at once.
    void push(const Deal& d) {
        // The queue order is the order in which the deal asks: animal, slot, then three wrong
        // animals. The animal draws are scaled to 7 and the slot draw to 4, so swapping two lines
        // here gives another deal rather than an error.
        rnd.push(drawFor(d.animal, 7));
        rnd.push(drawFor(d.slot, 4));
        for (int w : {d.w1, d.w2, d.w3}) rnd.push(drawFor(w, 7));
    }
    // The menu's quiz icon, with the first deal's draws.
    void abre(const Deal& d = {2, 1, 0, 4, 6}) {
        // Pushed first, since the click on the menu icon runs the whole first deal before it
        // returns.
        push(d);
        f.menu->imgMenu_Click(3);
    }
    // "Próximo" (or "Recomeçar"), with the next deal's draws.
    void proximo(const Deal& d) {
        // No check is made that the turn has been answered, so callers answer first, as a player
        // must before the label shows. Animals already dealt must not be passed here without extra
        // draws queued for the retry.
        push(d);
        q.lblQuemProximo_Click(0);
    }
    // Seven deals, one for each animal, each with the right icon in slot
    // animal mod 4 and the three animals after it as the wrong ones.
    static Deal dealFor(int turn) {
        // Stepping by 3 modulo 7 visits the seven animals once each. The slots that follow are 0,
        // 3, 2, 2, 1, 1, 0, so the right icon also appears in all four places. The last turn is
        // animal 4 in slot 0.
        const int a = (turn * 3) % 7;  // 0, 3, 6, 2, 5, 1, 4
        return {a, a % 4, (a + 1) % 7, (a + 2) % 7, (a + 3) % 7};
    }

    // The right icon is known by its tag, not its picture, because a wrong icon's tag holds its
    // animal's digit instead.
    int rightIcon() const {
        for (int i = 0; i < 4; ++i)
            if (q.imgQuemEscolha(i)->Tag == "ESCOLHA") return i;
        // Happens when no deal has tagged an icon. wrongIcon() would then return 0, so it means
        // something only after a deal.
        return -1;
    }
    // The slot after the right one, wrapping from 3 to 0. It always differs from rightIcon() and
    // holds the first wrong animal of the deal.
    int wrongIcon() const { return (rightIcon() + 1) % 4; }
    // Adds the Visible() results as 0 or 1, so the total runs from 9 on a fresh deal down to 0
    // after an answer.
    int visibleCovers() const {
        int n = 0;
        for (int i = 0; i < 9; ++i) n += q.imgQuestao(i)->Visible();
        return n;
    }
    // During a turn this is the number of covers turned, 9 minus visibleCovers(); after an answer
    // both counts are 0.
    int visiblePieces() const {
        int n = 0;
        for (int i = 0; i < 9; ++i) n += q.imgQuemImagem(i)->Visible();
        return n;
    }
    // Compares the image and the hot spot rather than object identity, so a copied cursor still
    // matches. The null test on MouseIcon() has to come before the dereferences.
    bool pointerIs(const Control& c, DesignPointer p) const {
        return c.MousePointer() == vbCustom && c.MouseIcon() &&
               c.MouseIcon()->pixmap().toImage() == f.pointers[p].pixmap().toImage() &&
               c.MouseIcon()->hotSpot() == f.pointers[p].hotSpot();
    }
    // The help option by a real click on the box.
    void toggleHelp() { h.click(q.chkQuemAjuda); }
    // A point of the panel, in the window's pixels.
    QPoint onPanel(double left, double top) const { return h.atTwips(q.picQuem, left, top); }

    // Bound once in the constructor to the fixture's own quiz, so the tests read its state
    // directly and no copy can go stale.
    Quem& q;
};

// ---------------------------------------------------------------- the panel

TEST_F(Quiz, ThePanelsControlsHaveTheirDesignValuesAndStackingOrder) {
    // The place values below are in twips, 15 to a pixel, and relative to picQuem, which is why
    // the parent is checked first.
    EXPECT_EQ(q.picQuem->parentWidget(), f.picFundo);
    EXPECT_FALSE(q.picQuem->Visible());
    EXPECT_DOUBLE_EQ(q.picQuem->Left(), 390);
    EXPECT_DOUBLE_EQ(q.picQuem->Top(), 350);
    EXPECT_EQ(q.picQuem->Picture().size(), QSize(719, 487));

    const QCursor* clicavel = &f.pointers[DesignPointer::Clicavel];
    auto design = [&](DesignPointer p) { return &f.pointers[p]; };
    // From the front to the back.
    std::vector<DesignPlace> cases = {
        {"chkQuemAjuda", q.chkQuemAjuda, 2160, 7020, 3615, 255, true, vbDefault},
        {"lblAjudaQuem", q.lblAjudaQuem, 7080, 780, 3630, 450, false, vbDefault},
        {"lblQuemFim", q.lblQuemFim, 7080, 840, 3615, 5775, false, vbDefault},
        {"lblQuemProximo(0)", q.lblQuemProximo(0), 2280, 6120, 2775, 495, false, vbCustom, clicavel},
        {"lblQuemProximo(1)", q.lblQuemProximo(1), 2310, 6150, 2775, 495, false, vbCustom, clicavel},
        {"imgYes", q.imgYes, 9720, 5760, 375, 375, false, vbCustom, design(DesignPointer::Certo)},
        {"imgNo", q.imgNo, 9240, 5760, 375, 375, false, vbCustom, design(DesignPointer::Errado)},
    };
    // Cover i sits in column i % 3 and row i / 3. Cover 5, for example, is at 5520, 3360, the
    // right end of the middle row.
    const double colunas[3] = {1200, 3360, 5520}, linhas[3] = {1320, 3360, 5400};
    // Counts down because the list runs from front to back: cover 8 lies in front of cover 0. The
    // same holds for the pieces and the answer icons below.
    for (int i = 8; i >= 0; --i)
        cases.push_back({"imgQuestao", q.imgQuestao(i), colunas[i % 3], linhas[i / 3], 585, 570, true, vbCustom,
                         design(DesignPointer::Capa)});
    // Left, top, width and height of each piece. The rectangles overlap and differ in size, unlike
    // the even grid of covers, so they are listed rather than computed.
    const double pecas[9][4] = {
        {570, 680, 2040, 2310},  {2250, 675, 2820, 2205}, {4400, 675, 2340, 1995},
        {570, 2430, 2415, 2250}, {2160, 2250, 2985, 2925}, {4170, 2250, 2565, 2460},
        {570, 4360, 2460, 2310}, {2080, 4680, 3135, 1995}, {4420, 4370, 2310, 2310},
    };
    for (int i = 8; i >= 0; --i)
        cases.push_back({"imgQuemImagem", q.imgQuemImagem(i), pecas[i][0], pecas[i][1], pecas[i][2], pecas[i][3], true,
                         vbDefault});
    cases.push_back({"lblQuemPontos", q.lblQuemPontos, 9980, 6800, 735, 375, true, vbDefault});
    // The icons stand in two staggered columns, the even ones at 9030 and the odd ones at 7530.
    const double escolhas[4][2] = {{9030, 1500}, {7530, 2850}, {9030, 4180}, {7530, 5520}};
    for (int i = 3; i >= 0; --i)
        cases.push_back({"imgQuemEscolha", q.imgQuemEscolha(i), escolhas[i][0], escolhas[i][1], 1185, 1185, true,
                         vbCustom, design(DesignPointer::Interrogacao)});
    cases.push_back({"imTituloQuem", q.imTituloQuem, 7080, 120, 3630, 615, true, vbArrowQuestion});
    cases.push_back({"imgQuem", q.imgQuem, 570, 680, 6150, 6000, true, vbDefault});

    // The first check takes the controls one by one; the second depends on the order in which they
    // were added to the list, so a new control has to be inserted at its right depth.
    expectDesignPlaces(q.picQuem, cases);
    expectStackedAsListed(q.picQuem, cases);

    // The cover's picture, a "?" with its transparent surroundings.
    const QImage capa = q.imgQuestao(4)->Picture();
    // 585 by 570 twips at 15 to a pixel gives 39 by 38, so the picture fits its control without
    // scaling.
    EXPECT_EQ(capa.size(), QSize(39, 38));
    EXPECT_EQ(qAlpha(capa.pixel(0, 0)), 0);
    for (int i = 0; i < 9; ++i) {
        // Each cover lies inside its own piece's rectangle and no other's.
        const QRect c = q.imgQuestao(i)->geometry();
        // The pieces' rectangles overlap, so being inside the own piece is not enough. Turning a
        // cover must reveal a spot that belongs to its piece alone.
        for (int k = 0; k < 9; ++k) EXPECT_EQ(q.imgQuemImagem(k)->geometry().contains(c), k == i) << i << " " << k;
    }
    // The title control carries no picture of its own; it serves as a zone with a question pointer
    // that reacts to mouse moves.
    EXPECT_TRUE(q.imTituloQuem->Picture().isNull());

    // The two labels of the same caption are offset by 30 twips: the yellow one in front, the
    // black one behind as its shadow.
    struct Text {
        Control* c;
        const char* caption;
        double points;
        QColor fore;
    } texts[] = {
        {q.lblQuemProximo(0), "Próximo", 20.25, QColor(0xFF, 0xFF, 0x00)},
        {q.lblQuemProximo(1), "Próximo", 20.25, QColor(0x00, 0x00, 0x00)},
        {q.lblQuemPontos, "200", 15.75, QColor(0xFF, 0xFF, 0x00)},
        {q.lblQuemFim, nullptr, 27.75, QColor(0x00, 0x00, 0x80)},
    };
    for (const Text& t : texts) {
        auto* l = static_cast<Label*>(t.c);
        SCOPED_TRACE(l->Caption().toStdString());
        // The end notice has a null caption in the table because its long text is checked
        // separately below.
        if (t.caption) EXPECT_EQ(l->Caption(), QString::fromUtf8(t.caption));
        EXPECT_EQ(l->font().family(), "Verdana");
        EXPECT_EQ(QFontInfo(l->font()).family(), "DejaVu Sans");  // what is actually drawn
        EXPECT_TRUE(l->font().bold());
        // A point is 20 twips and a pixel 15, so 20.25 points become 27 pixels, 15.75 become 21
        // and 27.75 become 37.
        EXPECT_EQ(l->font().pixelSize(), qRound(t.points * 20 / 15));
        EXPECT_EQ(l->foreColor(), t.fore);
    }
    const QString fim = q.lblQuemFim->Caption();
    // 57 blanks, FIM, 15 blanks, DE, 13 blanks and JOGO: 57 + 3 + 15 + 2 + 13 + 4 = 94. The blanks
    // steer the word wrap, so their number matters to the layout tested next.
    EXPECT_EQ(fim.size(), 94);
    EXPECT_EQ(fim, QString(57, ' ') + "FIM" + QString(15, ' ') + "DE" + QString(13, ' ') + "JOGO");

    // The check box: its caption, font and colours.
    CheckBox& chk = *q.chkQuemAjuda;
    EXPECT_EQ(chk.Caption(), "Ativar ajuda no Icone do Animal");
    EXPECT_EQ(chk.font().family(), "Verdana");
    EXPECT_EQ(chk.font().pixelSize(), 11);
    EXPECT_TRUE(chk.font().bold());
    EXPECT_EQ(chk.Value(), 0);
    EXPECT_EQ(chk.Tag, "");
    const QImage box = chk.grab().toImage();
    // A point near the top right corner, away from the caption's letters, shows the plain
    // background.
    EXPECT_EQ(QColor(box.pixel(box.width() - 2, 1)), QColor(0x80, 0x80, 0xFF));
    // Counts pixels of exactly the text colour. Smoothed edges blend with the background and are
    // not counted, so the threshold below is a modest one.
    int yellow = 0;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x) yellow += QColor(box.pixel(x, y)) == QColor(0xFF, 0xFF, 0x80);
    EXPECT_GT(yellow, 40);  // the caption's letters
}

// The caption has no line breaks, so the three lines come from wrapping the blanks at the label's
// width. The test therefore looks at the drawn pixels instead of the text.
TEST_F(Quiz, TheEndNoticeShowsFimDeJogoOnThreeLinesBelowBlankOnes) {
    q.lblQuemFim->setVisible(true);
    const QImage img = q.lblQuemFim->grab().toImage();
    // 3615 by 5775 twips at 15 to a pixel. It is an ASSERT because the scan below reads pixels by
    // position.
    ASSERT_EQ(img.size(), QSize(241, 385));
    EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(Qt::black));  // the border
    EXPECT_EQ(QColor(img.pixel(3, 3)), QColor(0xFF, 0xE0, 0xC0));
    // Bands of rows that hold letters, with how wide their ink is.
    struct Band {
        int top, bottom, left, right;
    };
    // One entry for each run of consecutive rows with ink. A row without ink ends the run, so each
    // line of text becomes one band, listed from the top.
    std::vector<Band> bands;
    bool inBand = false;
    // Starts at 1 and stops before the last row, as the columns do, to keep the border out of the
    // scan.
    for (int y = 1; y < img.height() - 1; ++y) {
        // Starts with an empty range: left beyond the last column and right at -1, so right stays
        // negative exactly when the row holds no ink.
        int left = img.width(), right = -1;
        for (int x = 1; x < img.width() - 1; ++x) {
            const QColor c(img.pixel(x, y));
            // The background has full red and fails the second test; black has no blue and fails
            // the first. Pixels that are mostly navy pass, while faint smoothed edges drop out.
            if (c.blue() > 0x40 && c.red() < 0x60) {  // navy ink
                left = std::min(left, x);
                right = x;
            }
        }
        if (right >= 0) {
            // Opens a band only after a row without ink; otherwise the row widens and lengthens
            // the last one. On a new band the updates below change nothing.
            if (!inBand) bands.push_back({y, y, left, right});
            Band& b = bands.back();
            b.bottom = y;
            b.left = std::min(b.left, left);
            b.right = std::max(b.right, right);
        }
        inBand = right >= 0;
    }
    // Must stop the test here if it fails, because bands 0 to 2 are indexed below.
    ASSERT_EQ(bands.size(), 3u);
    // Below blank lines, one word to a line: JOGO wider than FIM, FIM wider than DE.
    const int lineHeight = QFontMetrics(q.lblQuemFim->font()).height();
    // The first word starts at least one full line down, which proves that the leading blanks
    // really take up space.
    EXPECT_GE(bands[0].top, lineHeight);
    const auto width = [](const Band& b) { return b.right - b.left; };
    EXPECT_GT(width(bands[2]), width(bands[0]));
    EXPECT_GT(width(bands[0]), width(bands[1]));
    for (const Band& b : bands) EXPECT_LT(b.bottom, img.height() - 1);
}

TEST_F(Quiz, EveryPictureTheQuizNamesIsInTheCatalogue) {
    EXPECT_TRUE(f.catalogue.contains("QUESTAO", "QUEM"));
    for (int a = 0; a < 7; ++a) {
        const QString name = Quem::NomeAnimalQuem(a);
        EXPECT_EQ(name, kNomes[a]);
        EXPECT_TRUE(f.catalogue.contains(name, "QUEM")) << kNomes[a];
        EXPECT_TRUE(f.catalogue.contains(name + "I", "QUEM")) << kNomes[a];
        for (int k = 1; k <= 9; ++k) EXPECT_TRUE(f.catalogue.contains(name + QString::number(k), "QUEM")) << k;
    }
    // A number outside 0 to 6 gives an empty name rather than an index error. The samples take
    // both neighbours of the range and two far values, one of them the lowest 16-bit integer.
    for (int outside : {-1, 7, 255, -32768}) EXPECT_EQ(Quem::NomeAnimalQuem(outside), "") << outside;
}

// ---------------------------------------------------------------- the start and the deal

TEST_F(Quiz, OpeningTheQuizDealsTheFirstTurn) {
    // Sets a score caption other than zero, so that the "0" read below must come from the opening.
    q.lblQuemPontos->setCaption("200");
    abre({2, 1, 0, 4, 6});
    // R is a reseed and D a draw. The animal is drawn after a reseed, the slot directly after it
    // with none, and each wrong animal after a reseed of its own: RDD, RD, RD, RD.
    EXPECT_EQ(rnd.log, "RDDRDRDRD");
    EXPECT_TRUE(q.picQuem->Visible());
    EXPECT_TRUE(q.lblAjudaQuem->Visible());
    EXPECT_EQ(q.lblQuemPontos->Caption(), "0");
    EXPECT_EQ(q.intQuemPontos, 0);
    // The worth of an untouched turn. Each cover turned takes off 3, so after all nine 28 - 27 = 1
    // is left.
    EXPECT_EQ(q.intQuemValor, 28);
    // Each animal dealt is added as its digit and a comma, so a game's list grows by two
    // characters a deal.
    EXPECT_EQ(q.strQuemUsados, "2,");
    EXPECT_EQ(q.bytQuemAnimal, 2);
    EXPECT_EQ(q.strQuemAnimal, "GIRAFA");
    EXPECT_EQ(q.imgQuem->PictureName(), "QUEM/QUESTAO");
    EXPECT_TRUE(q.imgQuem->Visible());
    // 6150 by 6000 twips, so the question picture fills the same area as the full animal picture
    // that replaces it.
    EXPECT_EQ(q.imgQuem->Picture().size(), QSize(410, 400));
    EXPECT_EQ(visibleCovers(), 9);
    EXPECT_EQ(visiblePieces(), 0);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(q.imgQuemImagem(i)->PictureName(), "QUEM/GIRAFA" + QString::number(i + 1));
        // The piece's picture gives it its size, as the table has it.
        EXPECT_EQ(q.imgQuemImagem(i)->Picture().size(), q.imgQuemImagem(i)->size()) << i;
    }
    // The middle piece is the same size in twips as in the design table, 199 by 195 pixels, so
    // loading another animal's picture has not changed it.
    EXPECT_DOUBLE_EQ(q.imgQuemImagem(4)->Width(), 2985);
    EXPECT_DOUBLE_EQ(q.imgQuemImagem(4)->Height(), 2925);
    EXPECT_EQ(q.chkQuemAjuda->Value(), 0);
    EXPECT_EQ(q.chkQuemAjuda->Tag, "");
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(pointerIs(*q.imgQuemEscolha(i), DesignPointer::Interrogacao)) << i;
    EXPECT_FALSE(q.lblQuemProximo(0)->Visible());
    EXPECT_FALSE(q.lblQuemProximo(1)->Visible());
    EXPECT_FALSE(q.lblQuemFim->Visible());
    // The right icon in slot 1, the wrong ones in 2, 3 and 0.
    const char* pictures[4] = {"QUEM/URSOI", "QUEM/GIRAFAI", "QUEM/CACHORROI", "QUEM/MACACOI"};
    const char* tags[4] = {"6", "ESCOLHA", "0", "4"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q.imgQuemEscolha(i)->PictureName(), pictures[i]) << i;
        EXPECT_EQ(q.imgQuemEscolha(i)->Tag, tags[i]) << i;
        // 1185 twips is 79 pixels, so the picture and the control agree.
        EXPECT_EQ(q.imgQuemEscolha(i)->Picture().size(), QSize(79, 79));
        EXPECT_DOUBLE_EQ(q.imgQuemEscolha(i)->Width(), 1185);
    }
    // No operation of the start or the deal plays a sound (the menu stops one).
    EXPECT_NE(h.playing(), "SOM/POP");
}

TEST_F(Quiz, TheDealRedrawsTakenAnimalsAfterAReseedAndPlacesTheWrongOnesAfterTheRightSlot) {
    // Each case opens a game with animal 3 and then scripts the second deal. In the last one
    // animal 0 goes to slot 1; the wrong draws 0, 6, 6, 3, 6, 1 lose the 0 and the two repeated
    // 6s, leaving 6, 3, 1 for slots 2, 3 and 0. The 3 is accepted although it was dealt before.
    struct Case {
        const char* what;
        std::vector<float> draws;  // the second deal's
        // Shows the retries as well: a rejected animal adds one more RD, while the slot's lone D
        // follows the first accepted animal.
        const char* log;
        int animal;
        const char* icons[4];  // the animals' digits, "ESCOLHA" on the right one
    } cases[] = {
        {"all accepted, right in slot 0", {drawFor(5, 7), drawFor(0, 4), drawFor(1, 7), drawFor(2, 7), drawFor(3, 7)},
         "RDDRDRDRD", 5, {"ESCOLHA", "1", "2", "3"}},
        {"right in slot 3, the wrong ones round to 0",
         {drawFor(4, 7), kQuaseUm, drawFor(0, 7), drawFor(6, 7), drawFor(5, 7)}, "RDDRDRDRD", 4,
         {"0", "6", "5", "ESCOLHA"}},
        {"the animal dealt before is drawn again",
         {drawFor(3, 7), drawFor(3, 7), drawFor(0, 7), drawFor(2, 4), drawFor(1, 7), drawFor(2, 7), drawFor(4, 7)},
         "RDRDRDDRDRDRD", 0, {"2", "4", "ESCOLHA", "1"}},
        {"a wrong animal equal to the turn's or to one placed before is drawn again",
         {0.0f, drawFor(1, 4), 0.0f, drawFor(6, 7), drawFor(6, 7), drawFor(3, 7), drawFor(6, 7), drawFor(1, 7)},
         "RDDRDRDRDRDRDRD", 0, {"1", "ESCOLHA", "6", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // From the second case on the quiz is still open, so it goes back to the menu before
        // abre() starts a new game.
        if (q.picQuem->Visible()) volta();
        abre({3, 0, 0, 1, 2});
        q.imgQuemEscolha_Click(0);  // answered, so "Próximo" shows
        // Drops the first deal's entries, so the log compared below belongs to the second deal
        // alone.
        rnd.log.clear();
        for (float d : c.draws) rnd.push(d);
        // Uses the shadow label, index 1, where proximo() uses index 0: both must deal the next
        // turn.
        q.lblQuemProximo_Click(1);
        EXPECT_EQ(rnd.log, c.log);
        EXPECT_EQ(q.bytQuemAnimal, c.animal);
        EXPECT_EQ(q.strQuemUsados, "3," + QString::number(c.animal) + ",");
        for (int i = 0; i < 4; ++i) {
            const QString tag = QString::fromLatin1(c.icons[i]);
            EXPECT_EQ(q.imgQuemEscolha(i)->Tag, tag) << i;
            // A wrong icon's tag is its animal's number. The right icon's tag hides the number, so
            // it is taken from the case.
            const int shown = tag == "ESCOLHA" ? c.animal : tag.toInt();
            EXPECT_EQ(q.imgQuemEscolha(i)->PictureName(), QString("QUEM/") + kNomes[shown] + "I") << i;
        }
        EXPECT_EQ(q.intQuemValor, 28);
        EXPECT_EQ(visibleCovers(), 9);
        EXPECT_EQ(visiblePieces(), 0);
        EXPECT_EQ(q.imgQuem->PictureName(), "QUEM/QUESTAO");
    }
}

TEST_F(Quiz, OverSevenDealsTheUsedListGainsEachAnimalOnceAndTheRightSlotTakesAllFour) {
    // Each deal first redraws every animal dealt before it.
    QSet<int> rightSlots;
    QString expected;
    for (int turn = 0; turn < 7; ++turn) {
        SCOPED_TRACE(turn);
        const Deal d = dealFor(turn);
        // These draws are rejected before the one pushed by abre() or proximo() is accepted. On
        // turn 2 the queue begins 0, 3, 6, and only 6 is still free.
        for (int k = 0; k < turn; ++k) rnd.push(drawFor(dealFor(k).animal, 7));
        if (turn == 0) abre(d);
        else proximo(d);
        expected += QString::number(d.animal) + ",";
        EXPECT_EQ(q.strQuemUsados, expected);
        // One digit and one comma for each deal. A longer list would mean that a rejected animal
        // had been recorded too.
        EXPECT_EQ(q.strQuemUsados.size(), 2 * (turn + 1));
        EXPECT_EQ(q.strQuemAnimal, kNomes[d.animal]);
        EXPECT_EQ(q.imgQuemEscolha(d.slot)->Tag, "ESCOLHA");
        rightSlots << rightIcon();
        // Four different animals, exactly one of them the right one.
        QSet<QString> shown;
        // Counted over all four icons, because finding the tag in the expected slot does not rule
        // out a second one left over from the turn before.
        int right = 0;
        for (int i = 0; i < 4; ++i) {
            shown << q.imgQuemEscolha(i)->PictureName();
            right += q.imgQuemEscolha(i)->Tag == "ESCOLHA";
        }
        EXPECT_EQ(shown.size(), 4);
        EXPECT_EQ(right, 1);
        // Answers the turn so that the next deal may follow. A wrong answer serves as well as a
        // right one, since the score plays no part here.
        q.imgQuemEscolha_Click(wrongIcon());
    }
    EXPECT_EQ(q.strQuemUsados, "0,3,6,2,5,1,4,");
    EXPECT_EQ(rightSlots, (QSet<int>{0, 1, 2, 3}));
}

// The wrong animals are checked against the present turn only, not against the used list. Animal 3
// is the first answer and then comes back as the first wrong icon, in the slot after 2.
TEST_F(Quiz, AWrongIconMayShowTheAnswerOfAnEarlierTurn) {
    abre({3, 0, 0, 1, 2});
    q.imgQuemEscolha_Click(0);
    proximo({5, 2, 3, 0, 1});
    EXPECT_EQ(q.imgQuemEscolha(3)->PictureName(), "QUEM/LEAOI");
    EXPECT_EQ(q.imgQuemEscolha(3)->Tag, "3");
    EXPECT_EQ(q.imgQuemEscolha(2)->Tag, "ESCOLHA");
}

TEST_F(Quiz, AGeneratorStuckOnOneValueStillDealsSevenDifferentAnimals) {
    // With a constant draw, drawing again can never find a free animal. The deal must reach one in
    // some other way, or this test would hang.
    rnd.script({0.5f});  // 3 for every animal, 2 for every slot, for ever
    f.menu->imgMenu_Click(3);
    for (int turn = 1; turn < 7; ++turn) {
        // The slot draw always gives 2, so icon 0 is a wrong one on every turn and the score falls
        // without affecting the deals.
        q.imgQuemEscolha_Click(0);
        q.lblQuemProximo_Click(0);
        QSet<QString> shown;
        for (int i = 0; i < 4; ++i) shown << q.imgQuemEscolha(i)->PictureName();
        EXPECT_EQ(shown.size(), 4) << turn;
    }
    // Reads every second character, the digits between the commas. Seven different digits in a
    // list of 14 characters mean that no animal was dealt twice.
    QSet<QChar> animals;
    for (int i = 0; i < q.strQuemUsados.size(); i += 2) animals << q.strQuemUsados[i];
    EXPECT_EQ(animals.size(), 7);
    EXPECT_EQ(q.strQuemUsados.size(), 14);
}

// ---------------------------------------------------------------- covers and answers

TEST_F(Quiz, ACoverPopsHidesTheBalloonAndItselfShowsItsPieceAndLowersTheWorth) {
    abre();
    ASSERT_TRUE(q.lblAjudaQuem->Visible());
    h.clearSounds();
    h.click(q.imgQuestao(4));
    // Each sound is logged as a stop of whatever is playing followed by its own name, so one sound
    // makes two entries.
    EXPECT_EQ(h.soundLog(), (QStringList{"stop", "SOM/POP"}));
    EXPECT_FALSE(q.lblAjudaQuem->Visible());
    EXPECT_FALSE(q.imgQuestao(4)->Visible());
    EXPECT_TRUE(q.imgQuemImagem(4)->Visible());
    EXPECT_EQ(visibleCovers(), 8);
    EXPECT_EQ(visiblePieces(), 1);
    // 28 - 3 for the first cover; the second one below brings it to 22.
    EXPECT_EQ(q.intQuemValor, 25);
    // The piece shows through where its picture is transparent: a click
    // there reaches the next cover, which lies in front of all pieces.
    h.click(q.imgQuestao(5));
    EXPECT_FALSE(q.imgQuestao(5)->Visible());
    // Being exactly 3 lower shows that the second click turned one cover and was not taken by the
    // piece already showing.
    EXPECT_EQ(q.intQuemValor, 22);
    // The score is shown only by an answer.
    EXPECT_EQ(q.lblQuemPontos->Caption(), "0");
    EXPECT_FALSE(q.lblQuemProximo(0)->Visible());
}

// A wrong answer costs 5 whatever came before. A right one earns 3 with the help on, otherwise 28
// less 3 for each cover turned: after four covers 28 - 12 = 16. With the help on, the automatic
// answer of the ninth cover earns 3 and not 1.
TEST_F(Quiz, EachAnswerScoresAsTheTableGives) {
    struct Case {
        const char* what;
        int covers;  // turned before the answer; 9: the automatic answer
        bool help, right;
        int points;
        const char* sound;
    } cases[] = {
        {"right at once", 0, false, true, 28, "SOM/EH"},   {"right at once, help on", 0, true, true, 3, "SOM/EH"},
        {"right after 1", 1, false, true, 25, "SOM/EH"},   {"right after 4", 4, false, true, 16, "SOM/EH"},
        {"right after 8", 8, false, true, 4, "SOM/EH"},    {"right after 8, help on", 8, true, true, 3, "SOM/EH"},
        {"the ninth cover", 9, false, true, 1, "SOM/EH"},  {"the ninth cover, help on", 9, true, true, 3, "SOM/EH"},
        {"wrong at once", 0, false, false, -5, "SOM/AH"},  {"wrong at once, help on", 0, true, false, -5, "SOM/AH"},
        {"wrong after 8", 8, false, false, -5, "SOM/AH"},  {"wrong after 3, help on", 3, true, false, -5, "SOM/AH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (q.picQuem->Visible()) volta();
        // The elephant is in slot 2; animals 5, 0 and 3 fill slots 3, 0 and 1. So icon 2 is right
        // and icon 0 wrong in all the cases.
        abre({1, 2, 5, 0, 3});
        // Comes after the opening, because a new game unchecks the help.
        if (c.help) toggleHelp();
        ASSERT_EQ(q.chkQuemAjuda->Tag, c.help ? "Ativado" : "");
        // Stops at eight, since the ninth cover answers by itself and its sounds have to be logged
        // after the clearing below.
        for (int i = 0; i < std::min(c.covers, 8); ++i) q.imgQuestao_Click(i);
        h.clearSounds();
        if (c.covers == 9) q.imgQuestao_Click(8);
        else h.click(q.imgQuemEscolha(c.right ? 2 : 0));
        QStringList sounds{"stop", c.sound};
        // Prepending works backwards: first the POP, then its stop in front, giving stop, POP,
        // stop, EH. The cover's own sound comes before that of the answer it causes.
        if (c.covers == 9) sounds.prepend("SOM/POP"), sounds.prepend("stop");
        EXPECT_EQ(h.soundLog(), sounds);
        EXPECT_EQ(q.intQuemPontos, c.points);
        EXPECT_EQ(q.lblQuemPontos->Caption(), QString::number(c.points));
        // An answer clears away covers and pieces alike, turned or not, and the full picture takes
        // their place.
        EXPECT_EQ(visibleCovers(), 0);
        EXPECT_EQ(visiblePieces(), 0);
        EXPECT_TRUE(q.imgQuem->Visible());
        EXPECT_EQ(q.imgQuem->PictureName(), "QUEM/ELEFANTE");
        EXPECT_EQ(q.imgQuem->Picture().size(), QSize(410, 400));
        for (int i : {0, 1}) {
            EXPECT_TRUE(q.lblQuemProximo(i)->Visible());
            EXPECT_EQ(q.lblQuemProximo(i)->Caption(), "Próximo");
        }
        EXPECT_FALSE(q.lblQuemFim->Visible());
        // The answer leaves the icons, the help and the worth as they were.
        EXPECT_EQ(q.imgQuemEscolha(2)->PictureName(), "QUEM/ELEFANTEI");
        EXPECT_EQ(q.chkQuemAjuda->Value(), c.help ? 1 : 0);
        // The worth follows the covers even when the help fixes the reward at 3, which shows that
        // the reward is chosen at the answer and the worth is not overwritten.
        EXPECT_EQ(q.intQuemValor, 28 - 3 * c.covers);
    }
}

// The reward depends on the help's state at the moment of the answer, not on whether it was on
// earlier in the turn.
TEST_F(Quiz, HelpSwitchedInMidTurnChangesThePointersAtOnceAndDecidesTheReward) {
    abre({1, 2, 5, 0, 3});
    q.imgQuestao_Click(0);
    q.imgQuestao_Click(1);
    toggleHelp();
    EXPECT_EQ(q.chkQuemAjuda->Value(), 1);
    EXPECT_EQ(q.chkQuemAjuda->Tag, "Ativado");
    // With the help on the pointers give the answer away: the right icon gets one pointer and the
    // other three another.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(pointerIs(*q.imgQuemEscolha(i), i == 2 ? DesignPointer::Certo : DesignPointer::Errado)) << i;
    toggleHelp();
    EXPECT_EQ(q.chkQuemAjuda->Tag, "");
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(pointerIs(*q.imgQuemEscolha(i), DesignPointer::Interrogacao)) << i;
    // Off again at the answer: the worth after two covers.
    q.imgQuemEscolha_Click(2);
    // 28 - 2 * 3. Having had the help on for a while costs nothing once it is off again.
    EXPECT_EQ(q.intQuemPontos, 22);

    // On for the next deal: the setting stays and the new right icon gets the
    // right-answer pointer.
    toggleHelp();
    // Moves the right icon from slot 2 to slot 0, so a pointer left over from the last turn would
    // show up below.
    proximo({4, 0, 2, 3, 6});
    EXPECT_EQ(q.chkQuemAjuda->Value(), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(pointerIs(*q.imgQuemEscolha(i), i == 0 ? DesignPointer::Certo : DesignPointer::Errado)) << i;
    EXPECT_EQ(q.intQuemPontos, 22);  // a deal leaves the score alone
    q.imgQuemEscolha_Click(0);
    // 22 + 3: the help is on, so the untouched turn earns 3 instead of 28.
    EXPECT_EQ(q.intQuemPontos, 25);
}

// An icon stays visible and clickable after the answer, so the quiz itself has to ignore the
// click. This is tested between two turns and again after the seventh, where the ended game is a
// separate state.
TEST_F(Quiz, AnswersAfterTheAnswerAndAfterTheEndDoNothing) {
    abre(dealFor(0));
    q.imgQuemEscolha_Click(0);
    ASSERT_EQ(q.intQuemPontos, 28);
    h.clearSounds();
    // Again, right and wrong, by real clicks and double clicks.
    h.click(q.imgQuemEscolha(0));
    h.click(q.imgQuemEscolha(2));
    QTest::mouseDClick(h.window(), Qt::LeftButton, {}, h.centre(q.imgQuemEscolha(3)));
    EXPECT_TRUE(h.soundLog().isEmpty());
    EXPECT_EQ(q.intQuemPontos, 28);
    EXPECT_EQ(q.lblQuemPontos->Caption(), "28");
    EXPECT_EQ(q.imgQuem->PictureName(), "QUEM/CACHORRO");

    // Six wrong answers follow the right one, so the game ends at 28 - 30 = -2.
    for (int turn = 1; turn < 7; ++turn) {
        proximo(dealFor(turn));
        q.imgQuemEscolha_Click(wrongIcon());
    }
    ASSERT_TRUE(q.lblQuemFim->Visible());
    // Kept so that the clicks after the end are compared with the score actually reached.
    const qint16 end = q.intQuemPontos;
    h.clearSounds();
    for (int i = 0; i < 4; ++i) h.click(q.imgQuemEscolha(i));
    EXPECT_TRUE(h.soundLog().isEmpty());
    EXPECT_EQ(q.intQuemPontos, end);
    EXPECT_EQ(q.lblQuemProximo(0)->Caption(), "Recomeçar");
}

TEST_F(Quiz, ADoubleClickOnAnIconIsOneAnswer) {
    abre({1, 2, 5, 0, 3});
    h.clearSounds();
    // A double click delivers two presses to the same icon. The second finds the turn already
    // answered, so it neither scores nor makes a sound.
    QTest::mouseDClick(h.window(), Qt::LeftButton, {}, h.centre(q.imgQuemEscolha(1)));
    EXPECT_EQ(h.soundLog(), (QStringList{"stop", "SOM/AH"}));
    EXPECT_EQ(q.intQuemPontos, -5);
}

// These are the extremes: 7 * -5 = -35 and 7 * 28 = 196. The score can go below zero and is not
// held at 0.
TEST_F(Quiz, SevenAnswersEndTheGameBetweenMinus35And196) {
    struct Case {
        const char* what;
        bool right;
        int score;
    } cases[] = {{"seven wrong", false, -35}, {"seven right with no cover turned", true, 196}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (q.picQuem->Visible()) volta();
        abre(dealFor(0));
        for (int turn = 0; turn < 7; ++turn) {
            if (turn > 0) proximo(dealFor(turn));
            EXPECT_EQ(q.lblQuemProximo(0)->Caption(), "Próximo");
            EXPECT_FALSE(q.lblQuemFim->Visible());
            // Cleared on each turn, so after the loop the log holds the seventh answer alone.
            h.clearSounds();
            h.click(q.imgQuemEscolha(c.right ? rightIcon() : wrongIcon()));
        }
        EXPECT_EQ(q.lblQuemPontos->Caption(), QString::number(c.score));
        // The applause follows the answer's sound at once and stops it first, like any other
        // sound. It comes after right and wrong last answers alike.
        EXPECT_EQ(h.soundLog(), (QStringList{"stop", c.right ? "SOM/EH" : "SOM/AH", "stop", "SOM/APLAUSOS"}));
        EXPECT_EQ(h.playing(), "SOM/APLAUSOS");
        for (int i : {0, 1}) {
            EXPECT_TRUE(q.lblQuemProximo(i)->Visible());
            EXPECT_EQ(q.lblQuemProximo(i)->Caption(), "Recomeçar");
        }
        EXPECT_TRUE(q.lblQuemFim->Visible());
        EXPECT_EQ(q.imgQuem->PictureName(), QString("QUEM/") + kNomes[dealFor(6).animal]);
    }
}

TEST_F(Quiz, ProximoDealsAnAnimalNotYetDealtAndKeepsScoreAndHelp) {
    abre({1, 2, 5, 0, 3});
    toggleHelp();
    q.imgQuemEscolha_Click(0);
    ASSERT_EQ(q.intQuemPontos, -5);
    rnd.log.clear();
    // Queued ahead of push(), so animal 1 is offered first and refused because the used list
    // already holds it.
    rnd.push(drawFor(1, 7));  // taken: a second try
    push({6, 3, 0, 1, 2});
    h.click(q.lblQuemProximo(0));
    // RD for the refused animal, then RDD for the accepted one and its slot.
    EXPECT_TRUE(rnd.log.startsWith("RDRDD"));
    EXPECT_EQ(q.strQuemUsados, "1,6,");
    EXPECT_EQ(q.strQuemAnimal, "URSO");
    EXPECT_EQ(q.intQuemPontos, -5);
    EXPECT_EQ(q.lblQuemPontos->Caption(), "-5");
    EXPECT_EQ(q.chkQuemAjuda->Value(), 1);
    EXPECT_FALSE(q.lblQuemProximo(0)->Visible());
    EXPECT_FALSE(q.lblQuemProximo(1)->Visible());
    EXPECT_EQ(visibleCovers(), 9);
    EXPECT_EQ(q.imgQuem->PictureName(), "QUEM/QUESTAO");
}

TEST_F(Quiz, RecomecarAndTheMenuStartANewGame) {
    struct Case {
        const char* what;
        bool fromMenu;
        int turns;  // answered before the new game
    } cases[] = {{"Recomeçar after the seventh answer", false, 7},
                 {"the menu in the middle of a turn", true, 3},
                 {"the menu after the end", true, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (q.picQuem->Visible()) volta();
        abre(dealFor(0));
        // Turned on so that the new game has something to reset; with the box already clear, the
        // checks below would prove nothing.
        toggleHelp();
        for (int turn = 0; turn < c.turns; ++turn) {
            if (turn > 0) proximo(dealFor(turn));
            q.imgQuemEscolha_Click(rightIcon());
        }
        // Leaves a turn half played, with one cover open, to show that the restart does not depend
        // on a finished game.
        if (c.turns < 7) {
            proximo(dealFor(c.turns));
            q.imgQuestao_Click(0);
        }
        // Guards the check for 0 further down. With the help on each right answer gives 3, so the
        // score stands at 9 or 21 here.
        ASSERT_NE(q.intQuemPontos, 0);
        // Hidden by hand to tell the two ways apart: opening from the menu shows the balloon,
        // while "Recomeçar" leaves it as it finds it.
        q.lblAjudaQuem->setVisible(false);
        rnd.log.clear();
        if (c.fromMenu) {
            volta();
            abre({4, 3, 0, 1, 2});
            EXPECT_TRUE(q.lblAjudaQuem->Visible());  // the menu shows it
        } else {
            ASSERT_EQ(q.lblQuemProximo(1)->Caption(), "Recomeçar");
            push({4, 3, 0, 1, 2});
            h.click(q.lblQuemProximo(0));
            EXPECT_FALSE(q.lblAjudaQuem->Visible());  // the start leaves it alone
        }
        // No redraw appears, although animal 4 was the seventh one dealt in the full games, so the
        // used list was emptied before the first draw.
        EXPECT_EQ(rnd.log, "RDDRDRDRD");
        EXPECT_EQ(q.lblQuemPontos->Caption(), "0");
        EXPECT_EQ(q.intQuemPontos, 0);
        EXPECT_EQ(q.chkQuemAjuda->Value(), 0);
        EXPECT_EQ(q.chkQuemAjuda->Tag, "");
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(pointerIs(*q.imgQuemEscolha(i), DesignPointer::Interrogacao)) << i;
        EXPECT_FALSE(q.lblQuemFim->Visible());
        for (int i : {0, 1}) {
            EXPECT_FALSE(q.lblQuemProximo(i)->Visible());
            EXPECT_EQ(q.lblQuemProximo(i)->Caption(), "Próximo");
        }
        EXPECT_EQ(q.strQuemUsados, "4,");
        EXPECT_EQ(visibleCovers(), 9);
        EXPECT_EQ(visiblePieces(), 0);
        EXPECT_EQ(q.imgQuem->PictureName(), "QUEM/QUESTAO");
        EXPECT_EQ(q.intQuemValor, 28);
    }
}

// The end state cannot show the order of the steps, as the deal fills the icons again. The test
// therefore looks at the controls from inside the first draw.
TEST_F(Quiz, TheStartClearsTheIconsBeforeTheDealAndUnchecksTheHelpOnce) {
    abre();
    toggleHelp();
    q.imgQuemEscolha_Click(0);
    // What the icons and the box hold when the deal's first draw is made.
    QStringList seen;
    int clicks = 0;
    // Counts the clicks and still calls the quiz's own handler, so the box behaves as usual while
    // being watched.
    q.chkQuemAjuda->Click = [&] {
        ++clicks;
        q.chkQuemAjuda_Click();
    };
    // Passes everything on to the scripted source, so the draws are the same as without it.
    struct Spy final : RandomSource {
        RandomSource* inner;
        std::function<void()> onDraw;
        void reseed() override { inner->reseed(); }
        float next() override {
            // The callback is taken out before it runs, so it fires on the first draw only and the
            // later draws of the deal leave the record alone.
            if (onDraw) std::exchange(onDraw, nullptr)();
            return inner->next();
        }
    } spy;
    spy.inner = &rnd;
    spy.onDraw = [&] {
        for (int i = 0; i < 4; ++i) seen << q.imgQuemEscolha(i)->PictureName() + "|" + q.imgQuemEscolha(i)->Tag;
        seen << q.chkQuemAjuda->Tag << q.imgQuem->PictureName();
    };
    // Put in after the first game, so the first draw it sees is the one made by IniciaQuem().
    f.seams.random = &spy;
    push({4, 3, 0, 1, 2});
    q.IniciaQuem();
    // The spy is a local of this test while the fixture outlives the test body, so the seam must
    // point back to the fixture's source.
    f.seams.random = &rnd;
    // Four icons without picture or tag, the help's tag already empty, and the question picture
    // already in place.
    EXPECT_EQ(seen, (QStringList{"|", "|", "|", "|", "", "QUEM/QUESTAO"}));
    // The unchecking raised the box's Click once; the start applied it again.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(q.chkQuemAjuda->Tag, "");
}

// ---------------------------------------------------------------- the balloon

TEST_F(Quiz, TheBalloonShowsOverTheTitleHidesOnTheBarePanelAndStaysOverThePictures) {
    abre();
    ASSERT_TRUE(q.lblAjudaQuem->Visible());
    // The order matters, since the balloon keeps its state from step to step. The first three
    // steps show that it is left alone, the fourth hides it, the title brings it back, and the
    // last bare spot hides it again.
    struct Step {
        const char* where;
        QPoint at;
        bool balloon;
    } steps[] = {
        {"the full-picture area", onPanel(3000, 3000), true},
        {"an answer icon", onPanel(9600, 2100), true},
        {"the check box", onPanel(4000, 7150), true},
        {"the bare panel", onPanel(7000, 6900), false},
        {"the title zone", onPanel(8000, 400), true},
        {"the balloon itself", onPanel(8000, 1000), true},
        {"the score", onPanel(10300, 6980), true},
        {"a cover", onPanel(1500, 1600), true},
        {"the bare panel below the title", onPanel(7200, 1400), false},
    };
    for (const Step& s : steps) {
        h.move(s.at);
        EXPECT_EQ(q.lblAjudaQuem->Visible(), s.balloon) << s.where;
    }
    // An answer leaves it as it is; a turned cover hides it.
    h.move(onPanel(8000, 400));
    q.imgQuemEscolha_Click(0);
    EXPECT_TRUE(q.lblAjudaQuem->Visible());
    proximo({3, 0, 0, 1, 2});
    h.click(q.imgQuestao(7));
    EXPECT_FALSE(q.lblAjudaQuem->Visible());
    // The help timer leaves it alone.
    f.tmrAjuda.setInterval(5000);
    q.imTituloQuem_MouseMove(0, 0, 0, 0);
    // Three times the timer's interval, so a help timer started by the title would have fired by
    // now and hidden the balloon.
    h.fakes.clock.advance(15000);
    EXPECT_TRUE(q.lblAjudaQuem->Visible());
}

// ---------------------------------------------------------------- clicks inside the sounds' yields

TEST_F(Quiz, ClicksArrivingWhileASoundStartsNeverGiveASecondAnswerOrAPieceAfterTheAnswer) {
    // A sound yields to the event loop while it starts, so a handler can be interrupted by new
    // clicks halfway through. Clicks on covers and icons made then must take effect after the
    // running handler, or not at all once the turn is answered.
    struct Case {
        const char* what;
        // The click that starts it, then what comes inside its first yield.
        std::function<void()> first, inside;
        // The score, the worth, and the covers and pieces still visible at the end. After an
        // answer the last two are 0 whatever had been turned.
        int points, worth, covers, pieces;
        bool answered;
        QStringList sounds;
    };
    using Hand = std::function<void()>;
    // The returned closure outlives this call, so it copies i instead of referring to it.
    auto cover = [this](int i) -> Hand { return [this, i] { h.click(q.imgQuestao(i)); }; };
    auto icon = [this](int i) -> Hand { return [this, i] { h.click(q.imgQuemEscolha(i)); }; };
    // Two clicks on one spot this close would make a double click: the
    // second as the control raises it, a little later.
    auto again = [this](int i) -> Hand { return [this, i] { q.imgQuestao.Click(i); }; };
    auto both = [](Hand a, Hand b) -> Hand {
        return [a, b] {
            a();
            b();
        };
    };
    // The right icon is 2.
    Case cases[] = {
        {"the same cover twice", cover(4), again(4), 0, 25, 8, 1, false, {"stop", "SOM/POP"}},
        {"another cover: turned after the first", cover(4), cover(5), 0, 22, 7, 2, false,
         {"stop", "SOM/POP", "stop", "SOM/POP"}},
        {"an answer while a cover pops: the cover, then the answer", cover(4), icon(2), 25, 25, 0, 0, true,
         {"stop", "SOM/POP", "stop", "SOM/EH"}},
        {"a wrong answer, then a right one inside its sound", icon(0), icon(2), -5, 28, 0, 0, true,
         {"stop", "SOM/AH"}},
        {"a right answer, then a wrong one inside its sound", icon(2), icon(0), 28, 28, 0, 0, true,
         {"stop", "SOM/EH"}},
        {"a cover inside an answer's sound", icon(2), cover(3), 28, 28, 0, 0, true, {"stop", "SOM/EH"}},
        {"a cover and an answer inside a cover's sound", cover(4), both(cover(6), icon(0)), -5, 22, 0, 0, true,
         {"stop", "SOM/POP", "stop", "SOM/POP", "stop", "SOM/AH"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (q.picQuem->Visible()) volta();
        abre({1, 2, 5, 0, 3});
        h.clearSounds();
        // Has to be posted before the first click, whose sound then lets it in. Posted afterwards,
        // it would miss the moment being tested.
        h.fakes.events.post(c.inside);
        c.first();
        EXPECT_EQ(h.soundLog(), c.sounds);
        EXPECT_EQ(q.intQuemPontos, c.points);
        // Tells a cover that was turned from one that was ignored. In the last case covers 4 and 6
        // both count, 28 - 6 = 22, before the wrong icon takes 5 from the score.
        EXPECT_EQ(q.intQuemValor, c.worth);
        EXPECT_EQ(visibleCovers(), c.covers);
        EXPECT_EQ(visiblePieces(), c.pieces);
        EXPECT_EQ(q.lblQuemProximo(0)->Visible(), c.answered);
        if (c.answered) EXPECT_EQ(q.lblQuemPontos->Caption(), QString::number(c.points));
    }
}

// The ninth cover starts two sounds in one click, its POP and the answer's EH, so there are
// several points at which another click could answer the same turn.
TEST_F(Quiz, TheNinthCoverAnswersOnceWhateverIsClickedInsideItsSounds) {
    // Inside the POP of the ninth cover, inside the EH of its answer, and both.
    for (int depth : {1, 2, 3}) {
        SCOPED_TRACE(depth);
        if (q.picQuem->Visible()) volta();
        abre({1, 2, 5, 0, 3});
        for (int i = 0; i < 8; ++i) q.imgQuestao_Click(i);
        h.clearSounds();
        // The number of yields that get clicks. With 1 they come inside the first only; higher
        // values reach the later ones.
        int yields = depth;
        h.fakes.events.onEveryCall = [&] {
            // Counts down before clicking, so a yield caused by the clicks themselves uses up the
            // count too and the nesting ends.
            if (yields-- <= 0) return;
            for (int i = 0; i < 4; ++i) h.click(q.imgQuemEscolha(i));
            h.click(q.imgQuestao(8));
        };
        q.imgQuestao_Click(8);
        // The callback refers to this round's counter, so it must be gone before the next round.
        h.fakes.events.onEveryCall = nullptr;
        // The automatic answer at 28 - 27. The wrong icons clicked inside the sounds would have
        // cost 5, and the right one would have scored twice.
        EXPECT_EQ(q.intQuemPontos, 1);
        EXPECT_EQ(h.soundLog(), (QStringList{"stop", "SOM/POP", "stop", "SOM/EH"}));
        EXPECT_EQ(visibleCovers(), 0);
        EXPECT_EQ(visiblePieces(), 0);
        EXPECT_TRUE(q.lblQuemProximo(0)->Visible());
    }
}

// When the interrupted handler resumes, its turn no longer exists. It must notice this and stop,
// or it would turn a cover or add points in the new game.
TEST_F(Quiz, ANewGameBegunInsideASoundDropsTheRestOfTheOldClick) {
    struct Case {
        const char* what;
        bool onCover;
    } cases[] = {{"a cover's POP", true}, {"an answer's EH", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (q.picQuem->Visible()) volta();
        abre({1, 2, 5, 0, 3});
        // Back to the menu and into the quiz again while the sound starts.
        h.fakes.events.post([&] {
            // Runs in the middle of the old click's handler: the game is left and another one
            // dealt before that handler goes on.
            volta();
            abre({4, 3, 0, 1, 2});
        });
        if (c.onCover) h.click(q.imgQuestao(4));
        else h.click(q.imgQuemEscolha(2));
        EXPECT_TRUE(q.picQuem->Visible());
        EXPECT_EQ(q.strQuemAnimal, "MACACO");
        EXPECT_EQ(q.intQuemPontos, 0);
        EXPECT_EQ(q.lblQuemPontos->Caption(), "0");
        EXPECT_EQ(q.intQuemValor, 28);
        // All nine covers are there, number 4 included, so the old click did not turn the cover of
        // the same index in the new deal.
        EXPECT_EQ(visibleCovers(), 9);
        EXPECT_EQ(visiblePieces(), 0);
        EXPECT_EQ(q.imgQuem->PictureName(), "QUEM/QUESTAO");
        EXPECT_FALSE(q.lblQuemProximo(0)->Visible());
    }
}

TEST_F(Quiz, LeavingForTheMenuInsideTheLastAnswersSoundBringsNoApplause) {
    abre(dealFor(0));
    // Answers six turns and deals after each one, which leaves the seventh dealt and unanswered.
    for (int turn = 1; turn < 7; ++turn) {
        q.imgQuemEscolha_Click(wrongIcon());
        proximo(dealFor(turn));
    }
    // Waits for the next sound to start, that of the seventh answer, so the panel is already
    // closed when the end of the game would be announced.
    h.fakes.events.post([&] { volta(); });
    q.imgQuemEscolha_Click(rightIcon());
    EXPECT_TRUE(f.menu->picMenu->Visible());
    EXPECT_FALSE(q.picQuem->Visible());
    EXPECT_NE(h.playing(), "SOM/APLAUSOS");
    abre();
    // One digit and a comma: the reopened quiz is on its first deal and not on the eighth of the
    // old game.
    EXPECT_EQ(q.strQuemUsados.size(), 2);
    EXPECT_FALSE(q.lblQuemFim->Visible());
}

TEST_F(Quiz, RecomecarInsideTheApplauseStartsAGameWhoseCoversTakeClicks) {
    abre(dealFor(0));
    for (int turn = 1; turn < 7; ++turn) {
        q.imgQuemEscolha_Click(rightIcon());
        proximo(dealFor(turn));
    }
    // Inside the applause: an icon of the ended game, "Recomeçar", then an
    // icon and a cover of the new game.
    bool done = false;
    h.fakes.events.onEveryCall = [&] {
        // The same callback is also reached from the answer's own sound, so it waits for the
        // applause. The flag is set before the clicks, because these can lead to further yields
        // that must not repeat them.
        if (done || h.playing() != "SOM/APLAUSOS") return;
        done = true;
        h.click(q.imgQuemEscolha(3));  // the new game's right slot: it must not count
        // Puts the right icon in slot 3 and animals 0, 1 and 2 in slots 0, 1 and 2, so icon 0
        // clicked below is a wrong answer.
        push({4, 3, 0, 1, 2});
        h.click(q.lblQuemProximo(0));
        h.click(q.imgQuemEscolha(0));  // held until the applause's handler ends
        h.click(q.imgQuestao(2));
    };
    q.imgQuemEscolha_Click(rightIcon());
    h.fakes.events.onEveryCall = nullptr;
    // Without this the test could pass or fail for the wrong reason, if the applause had never
    // called the script.
    ASSERT_TRUE(done);
    EXPECT_EQ(q.strQuemUsados, "4,");
    EXPECT_FALSE(q.lblQuemFim->Visible());
    // The clicks on the new game count, in the order they were made.
    EXPECT_EQ(q.intQuemPontos, -5);
    EXPECT_TRUE(q.lblQuemProximo(0)->Visible());
    EXPECT_EQ(q.lblQuemProximo(0)->Caption(), "Próximo");
    // The cover was clicked after the answer, so it turns nothing; handled before it, it would
    // have used up a turned cover's sound and worth first.
    EXPECT_EQ(visiblePieces(), 0);
}

}  // namespace

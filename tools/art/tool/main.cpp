// tiri-art: draws every picture of Tiribambo and writes it into assets/.
//
//   tiri-art --src tools/art/src --out assets [--sheet contact.png] [--only GROUP,...]
//
// GROUP is menu, aquarium, quiz, cards, design or pointers. The exit status
// is non-zero when a source is missing or a picture breaks its constraints.

#include "art.h"
#include "jigsaw.h"
#include "pictures.h"
#include "props.h"

#include <QCommandLineParser>
#include <QFontInfo>
#include <QGuiApplication>

#include <cstdio>

// Runs the chosen groups one after another on a single Art object, which gathers the written
// pictures and the problems; those problems decide the exit status at the end.
int main(int argc, char** argv) {
    // This has to come before QGuiApplication, which picks its platform plugin on construction.
    // Offscreen lets the tool run without a display, and a value already set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Draws the pictures of Tiribambo."));
    cli.addHelpOption();
    cli.addOption({QStringLiteral("src"), QStringLiteral("Folder of the SVG sources."), QStringLiteral("dir"), QStringLiteral("tools/art/src")});
    cli.addOption({QStringLiteral("out"), QStringLiteral("Folder the pictures go to."), QStringLiteral("dir"), QStringLiteral("assets")});
    cli.addOption({QStringLiteral("sheet"), QStringLiteral("Also write a contact sheet PNG of every picture."), QStringLiteral("file")});
    cli.addOption({QStringLiteral("only"), QStringLiteral("Only these groups (menu, aquarium, quiz, cards, design, pointers)."), QStringLiteral("groups")});
    cli.process(app);

    art::Art art(cli.value(QStringLiteral("src")), cli.value(QStringLiteral("out")));
    // QFontInfo tells which font was really matched; Qt silently substitutes another family when
    // the one asked for is missing.
    const QFontInfo font(art::comic(40));
    if (font.family() != QStringLiteral("Comic Neue"))
        art.fail(QStringLiteral("the Comic Neue font is not installed (got %1)").arg(font.family()));

    // Without --only the list is empty, which selects every group. Names are compared exactly, so
    // "Quiz" or " quiz" does not select the quiz group.
    const QStringList only = cli.value(QStringLiteral("only")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const auto wanted = [&](const char* g) { return only.isEmpty() || only.contains(QLatin1String(g)); };
    if (wanted("menu")) art::makeMenuIcons(art);
    if (wanted("aquarium")) art::makeAquarium(art);
    if (wanted("quiz")) {
        QString error;
        // An empty vector means a broken layout; makeQuiz is then skipped, as it has no owner map
        // to cut the pieces by.
        const std::vector<int> owners = art::jigsawOwners(&error);
        if (owners.empty()) art.fail(QStringLiteral("jigsaw: %1").arg(error));
        else art::makeQuiz(art, owners);
    }
    if (wanted("cards")) art::makeSyllableCards(art);
    if (wanted("design")) art::makeDesign(art);
    if (wanted("pointers")) art::makePointers(art);

    // The sheet comes last, when the groups have made their pictures.
    if (cli.isSet(QStringLiteral("sheet")) && !art.writeContactSheet(cli.value(QStringLiteral("sheet"))))
        art.fail(QStringLiteral("cannot write the contact sheet"));
    std::printf("tiri-art: %zu pictures written, %lld problems\n", art.made().size(), static_cast<long long>(art.errors().size()));
    return art.errors().isEmpty() ? 0 : 1;
}

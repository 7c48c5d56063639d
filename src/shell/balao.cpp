/*
 * Both functions make a label as a child of the given panel, style it and return it still hidden,
 * leaving the caller to show it.
 */
#include "shell/balao.h"

namespace tiri {

Label* makeBalloon(QWidget* panel, double left, double top, double width, double height, const QString& caption,
                   quint32 foreColor, quint32 backColor) {
    auto* l = new Label(panel);
    l->Move(left, top, width, height);
    l->setFontSpec({QStringLiteral("Verdana"), 8.25, true});
    l->setForeColor(foreColor);
    l->setBackColor(backColor);
    l->setOpaque(true);
    l->setBorder(true);
    l->setAlignment(Label::AlignCenter);
    l->setCaption(caption);
    l->setVisible(false);
    return l;
}

Label* makeReplay(QWidget* panel, double left, double top, double width, double height, double points,
                  quint32 foreColor) {
    auto* l = new Label(panel);
    l->Move(left, top, width, height);
    // The flags after the size are bold, italic and underline: bold and underlined here, but
    // upright.
    l->setFontSpec({QStringLiteral("Comic Sans MS"), points, true, false, true});
    l->setForeColor(foreColor);
    l->setCaption(QStringLiteral("Jogar Novamente!"));
    // The label follows its text, so the width and height passed in do not fix its final box.
    l->setAutoSize(true);
    l->setVisible(false);
    return l;
}

}  // namespace tiri

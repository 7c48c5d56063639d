// The start-up anchor: the least a Qt program does to show a picture.  One
// frameless window over the whole screen, one JPEG decoded and drawn from its
// top-left corner: the game's window background, from the same embedded
// resources as the game, so the two binaries load alike.
//
//   bare_window [picture]      (default: the game's window background)

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {
class Window final : public QWidget {
public:
    explicit Window(const QString& path) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), picture_(path) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.drawImage(0, 0, picture_);
    }

private:
    QImage picture_;
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window w(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(":/design/fundo_janela.jpg"));
    if (QScreen* s = QGuiApplication::primaryScreen()) w.setGeometry(s->geometry());
    w.showMaximized();
    return app.exec();
}

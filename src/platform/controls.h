#pragma once
// The controls of the game's window, in the manner of the original form
// runtime: places and sizes in twips (15 to a pixel, kept as real numbers,
// the pixel rectangle derived from them), Visible, Tag, a mouse pointer,
// bring-to-front, and Click / MouseMove events with Button (1 left, 2 right,
// 4 middle), Shift (1 shift, 2 ctrl, 4 alt) and X, Y in twips.
//
// A visible control takes every mouse event over its whole rectangle, also
// where it draws nothing, and passes none to its container; a hidden control
// takes none; a button pressed on a control keeps sending it the moves until
// it is released.  A press ends when its control hides: while the buttons
// stay down, each move then goes to whatever visible control lies under the
// pointer, with the buttons held, until they are all released.  A Click is a
// left press released over the control it began on; the second press of a
// double click raises DblClick instead of starting another Click.

#include <QCursor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <future>
#include <optional>

class QImageReader;

namespace tiri {

constexpr double kTwipsPerPixel = 15.0;
inline int twipsToPixels(double twips) { return qRound(twips / kTwipsPerPixel); }

// Pointer kinds by number.
enum PointerKind : int {
    vbDefault = 0,
    vbSizeWE = 9,
    vbHourglass = 11,
    vbArrowQuestion = 14,
    vbCustom = 99,
};

// A colour of the design, 00BBGGRR; values with the top bit set are system colours.
QColor vbColor(quint32 bgr);

struct FontSpec {
    QString name;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
// The font at its designed size, 20 twips to a point, independent of the screen's DPI.
QFont makeFont(const FontSpec& spec);
// Maps the design's font names to the free families installed with the game.
void installFontSubstitutes();

class Control : public QWidget {
    Q_OBJECT
public:
    explicit Control(QWidget* parent);

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);

    // The control's own Visible setting (a control on a hidden panel can be Visible).
    bool Visible() const { return visible_; }
    void setVisible(bool visible) override;

    QString Tag;

    int MousePointer() const { return pointer_; }
    void setMousePointer(int kind);
    // The control's own pointer picture, shown while the kind is vbCustom.
    const std::optional<QCursor>& MouseIcon() const { return icon_; }
    void setMouseIcon(const std::optional<QCursor>& icon);
    // Kind and picture together, as the design gives them.
    void setPointer(int kind, const std::optional<QCursor>& icon = std::nullopt);

    // Brings the control in front of its siblings.
    void ZOrder() { raise(); }

    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int button, int shift, double x, double y)> MouseMove;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void applyGeometry();
    void applyCursor();
    virtual void designSizeChanged() {}
    // A left press released over this control.
    virtual void clicked();
    // Raises MouseMove with the buttons held and a point of this control.
    void deliverMove(int buttons, int shift, QPointF pixels);

private:
    // Hands a press that this control (or one inside it) holds over to the
    // outermost control, which passes each move on to the control under the
    // pointer until the buttons are released.
    void endPress();
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    int pointer_ = vbDefault;
    std::optional<QCursor> icon_;
    bool leftPressedHere_ = false;
};

// A picture box: a panel with a back colour and a picture drawn unscaled from
// its top-left corner.  The picture may be given as a resource path, decoded
// the first time the box is painted.
class PictureBox : public Control {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    void setBackColor(quint32 bgr);
    void setPicture(const QImage& picture);
    void setPicturePath(const QString& path);  // decoded on first paint
    // The same for a picture the next frame shows: decoded from now on in a
    // thread of its own, taken by the first paint (which waits for it).
    void setPicturePathAhead(const QString& path);
    const QImage& Picture();
    // Whether a picture has been decoded for it (a given path waits for the
    // first paint).
    bool pictureDecoded() const { return !picture_.isNull(); }
    // Takes the size of its picture (from the file's header where it is
    // still being decoded ahead, otherwise decoding it now).
    void autoSizeToPicture();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor back_;
    QImage picture_;
    QString path_;
    std::future<QImage> ahead_;
    QSize aheadSize_;
};

// An image control: shows its picture with its transparency, stretched to its
// size or, without stretching, taking the picture's size.
class Image : public Control {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);
    void setStretch(bool stretch) { stretch_ = stretch; update(); }
    bool Stretch() const { return stretch_; }
    void setBorder(bool single) { border_ = single; update(); }
    // name: where the picture came from ("TYPE/NAME" of the catalogue, a design
    // file, or empty when cleared): what tests and the rest of the game look at.
    void setPicture(const QImage& picture, const QString& name = {});
    // A picture of the window's design, by its resource path: sized now from
    // the file's header, decoded the first time it is shown or asked for.
    void setPictureFile(const QString& path, const QString& name);
    // The same for a picture's bytes (a catalogue resource).
    void setPictureData(const QByteArray& bytes, const QString& name);
    void clearPicture() { setPicture(QImage()); }
    const QImage& Picture() const;
    // Whether its picture has been decoded (one given by file or bytes waits
    // until it is first shown or asked for).
    bool pictureDecoded() const { return !picture_.isNull(); }
    const QString& PictureName() const { return pictureName_; }
    // Copies the design values of another image (as a newly loaded element of
    // a control array does), hidden.
    void copyDesignFrom(const Image& model);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Sized from the header reader reads; path or bytes kept to decode from.
    void setPendingPicture(QImageReader& reader, const QString& path, const QByteArray& bytes, const QString& name);

    mutable QImage picture_;
    mutable QString pendingPath_;  // decoded on first use
    mutable QByteArray pendingBytes_;  // the same
    QString pictureName_;
    bool stretch_ = false;
    bool border_ = false;
};

class Label : public Control {
    Q_OBJECT
public:
    enum Align { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
    explicit Label(QWidget* parent);

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& text);
    void setFontSpec(const FontSpec& spec);
    void setForeColor(quint32 bgr);
    void setBackColor(quint32 bgr);
    void setOpaque(bool opaque);  // transparent otherwise
    void setAlignment(Align a);
    void setAutoSize(bool on);
    void setWordWrap(bool on);
    void setBorder(bool single);
    void setToolTipText(const QString& tip) { setToolTip(tip); }

    QColor foreColor() const { return fore_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void fit();
    QString caption_;
    QColor fore_, back_;
    bool opaque_ = false;
    Align align_ = AlignLeft;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    bool border_ = false;
};

// A check box: a small square and its caption; Value 0 unchecked, 1 checked.
// A click toggles it; every change of the value, by a click or by code,
// raises Click.
class CheckBox : public Control {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent);
    int Value() const { return value_; }
    void setValue(int v);
    void setCaption(const QString& text);
    const QString& Caption() const { return caption_; }
    void setFontSpec(const FontSpec& spec);
    void setForeColor(quint32 bgr);
    void setBackColor(quint32 bgr);

protected:
    void paintEvent(QPaintEvent*) override;
    void clicked() override;
    // A quick second click toggles it again, as any click does.
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QString caption_;
    QColor fore_, back_;
    int value_ = 0;
};

// The program-wide pointer: vbHourglass over every control, or vbDefault to
// let each control show its own.
void setScreenPointer(int kind);
int screenPointer();

// Key codes as the window's key handler sees them (37 left, 39 right, letters
// by their capital's code).
int vbKeyCode(int qtKey);
// The Shift argument of mouse and key events: 1 shift, 2 ctrl, 4 alt.
int vbShiftMask(Qt::KeyboardModifiers modifiers);

// The picture file at path, its format told from its bytes, not its name.
QImage loadPicture(const QString& path);
// The same, from bytes in memory.
QImage decodePicture(const QByteArray& bytes);

}  // namespace tiri

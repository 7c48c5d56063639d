/*
 * Turns Qt's mouse events, cursors and painting into the design's terms on top of QWidget. Setters
 * store the design value, then derive the pixel rectangle, the cursor or a repaint from it. The
 * state of a press is shared by all controls through file-level variables: a press sets it, the
 * release of the last button clears it, and hiding the pressed control can pass it to the
 * outermost control. Picture holders keep a path, bytes or a running decode until Picture() is
 * called, by painting or by a caller. The rest translates colours, fonts, key codes and the
 * program-wide cursor.
 */
#include "platform/controls.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

namespace tiri {

// With the top bit set, the low byte picks a system colour from a fixed table, whatever the
// desktop's own colours are: 0x8000000F gives D4 D0 C8. An index outside the table gives a mid
// grey.
QColor vbColor(quint32 bgr) {
    if (bgr & 0x80000000u) {
        switch (bgr & 0xFFu) {
            case 0x05: return QColor(0xFF, 0xFF, 0xFF);  // window background
            case 0x08: return QColor(0x00, 0x00, 0x00);  // window text
            case 0x0D: return QColor(0x31, 0x6A, 0xC5);  // selection highlight
            case 0x0F: return QColor(0xD4, 0xD0, 0xC8);  // button face
            case 0x12: return QColor(0x00, 0x00, 0x00);  // button text
            default: return QColor(0xC0, 0xC0, 0xC0);
        }
    }
    // Red sits in the lowest byte, the reverse of the usual RRGGBB order: 0x000080FF is red 255,
    // green 128, blue 0.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// Qt tries the substitutes in list order when the named family is missing, so the closest match
// goes first.
void installFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Monotype Corsiva"), {QStringLiteral("Z003"), QStringLiteral("URW Chancery L"), QStringLiteral("DejaVu Serif")});
}

QFont makeFont(const FontSpec& spec) {
    QFont f(spec.name);
    // 8.25 points are 165 twips, so 11 pixels. The floor of 1 is there because Qt rejects a pixel
    // size of zero or less.
    f.setPixelSize(qMax(1, qRound(spec.points * 20.0 / kTwipsPerPixel)));
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// ---------------------------------------------------------------- Control

Control::Control(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends moves only while a button is down, and MouseMove would not be
    // raised for a pointer that merely passes over.
    setMouseTracking(true);
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    applyCursor();
    // A child made after its parent is on screen stays hidden until it is shown explicitly.
    // visible_ already starts as true, so the base call is enough.
    QWidget::setVisible(true);
}

// Position and size are each rounded from the stored twips, which stay unrounded: Left 100 lands
// on pixel 7, yet Left() still returns 100. The right edge is therefore the sum of two rounded
// values: left 8 and width 8 end at pixel 2, though 16 twips alone round to 1. A negative size
// becomes 0.
void Control::applyGeometry() {
    const int x = twipsToPixels(left_);
    const int y = twipsToPixels(top_);
    const int w = qMax(0, twipsToPixels(width_));
    const int h = qMax(0, twipsToPixels(height_));
    setGeometry(x, y, w, h);
}

void Control::setLeft(double v) { left_ = v; applyGeometry(); }
void Control::setTop(double v) { top_ = v; applyGeometry(); }
void Control::setWidth(double v) { width_ = v; applyGeometry(); designSizeChanged(); }
void Control::setHeight(double v) { height_ = v; applyGeometry(); designSizeChanged(); }
void Control::Move(double left, double top) { left_ = left; top_ = top; applyGeometry(); }
// All four values are stored before the geometry is applied, so the widget goes to its new
// rectangle in one step and designSizeChanged() runs once.
void Control::Move(double left, double top, double width, double height) {
    left_ = left; top_ = top; width_ = width; height_ = height;
    applyGeometry();
    designSizeChanged();
}

namespace {
// The buttons held, as the last mouse event of any control reported them.
Qt::MouseButtons g_buttons;
// The control that holds the press, if any.
QPointer<Control> g_pressed;
// The outermost control that took over a press whose control hid.
QPointer<Control> g_router;

// Walks the parent chain to its top, passing over plain widgets in between, and returns the
// highest Control found, or c itself when there is none above it.
Control* outermostControl(Control* c) {
    Control* top = c;
    for (QWidget* w = c->parentWidget(); w; w = w->parentWidget()) {
        if (auto* up = qobject_cast<Control*>(w)) top = up;
    }
    return top;
}
}  // namespace

// visible_ records this control's own setting, apart from whether its container is shown. The
// press is handed over before the widget hides, so the mouse is already grabbed by the outermost
// control when this one goes away.
void Control::setVisible(bool visible) {
    visible_ = visible;
    if (!visible) {
        // A left press forgotten here cannot become a Click if the control is shown again before
        // the button comes up.
        leftPressedHere_ = false;
        // Hiding a panel also ends a press held by a control inside it.
        if (g_pressed && (g_pressed == this || isAncestorOf(g_pressed))) endPress();
    }
    QWidget::setVisible(visible);
}

// Clears g_pressed in every case, but hands over only if a button is still down and the outermost
// control is another one, still visible and not the one being hidden. From then on grabMouse()
// sends the mouse events to the router, until mouseReleaseEvent() lets go after the last button.
void Control::endPress() {
    Control* pressed = g_pressed;
    g_pressed = nullptr;
    if (g_buttons == Qt::NoButton || !pressed) return;
    Control* router = outermostControl(pressed);
    if (router == pressed || router == this || !router->isVisible()) return;
    g_router = router;
    router->grabMouse();
}

void Control::setMousePointer(int kind) { pointer_ = kind; applyCursor(); }
void Control::setMouseIcon(const std::optional<QCursor>& icon) { icon_ = icon; applyCursor(); }
void Control::setPointer(int kind, const std::optional<QCursor>& icon) { pointer_ = kind; icon_ = icon; applyCursor(); }

void Control::applyCursor() {
    switch (pointer_) {
        case vbSizeWE: setCursor(Qt::SizeHorCursor); break;
        case vbHourglass: setCursor(Qt::WaitCursor); break;
        case vbArrowQuestion: setCursor(Qt::WhatsThisCursor); break;
        case vbCustom:
            if (icon_) setCursor(*icon_);
            else setCursor(Qt::ArrowCursor);  // custom with no picture shows the arrow
            break;
        // Other kinds show the arrow too, while pointer_ keeps the number it was given.
        default: setCursor(Qt::ArrowCursor); break;
    }
}

namespace {
// The bits add up: left and middle held together give 5. Other buttons are left out.
int buttonMask(Qt::MouseButtons b) {
    int m = 0;
    if (b & Qt::LeftButton) m |= 1;
    if (b & Qt::RightButton) m |= 2;
    if (b & Qt::MiddleButton) m |= 4;
    return m;
}
}  // namespace

int vbShiftMask(Qt::KeyboardModifiers k) {
    int m = 0;
    if (k & Qt::ShiftModifier) m |= 1;
    if (k & Qt::ControlModifier) m |= 2;
    if (k & Qt::AltModifier) m |= 4;
    return m;
}

void Control::mousePressEvent(QMouseEvent* e) {
    e->accept();
    // buttons() already counts the button that went down; in a release it no longer counts the one
    // that came up. g_buttons therefore holds what is still pressed after the event, which
    // endPress() relies on.
    g_buttons = e->buttons();
    if (g_router == this) return;  // a drag handed over: no new press until all are up
    g_pressed = this;
    if (e->button() == Qt::LeftButton) leftPressedHere_ = true;
}

void Control::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    g_buttons = e->buttons();
    if (g_router == this) return;
    // The second press of a double click: DblClick, and no second Click.
    g_pressed = this;
    // Qt sends press, release, double click, release. With the flag cleared, that last release
    // raises no Click. g_pressed is set before the handler runs, so a handler that hides this
    // control can still hand the held button over.
    leftPressedHere_ = false;
    if (e->button() == Qt::LeftButton && DblClick) {
        auto handler = DblClick;  // the handler may unload this control
        handler();
    }
}

void Control::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    g_buttons = e->buttons();
    // While routing, a release raises no Click; the grab ends when the last button is up, so
    // letting go of right with left still held keeps the moves flowing.
    if (g_router == this) {
        if (e->buttons() == Qt::NoButton) {
            g_router = nullptr;
            releaseMouse();
        }
        return;
    }
    if (e->buttons() == Qt::NoButton && g_pressed == this) g_pressed = nullptr;
    if (e->button() != Qt::LeftButton || !leftPressedHere_) return;
    // Cleared before clicked(), because the handler may hide or unload this control; nothing here
    // touches a member afterwards.
    leftPressedHere_ = false;
    // Over this control itself, not over one that lies on top of it.
    const QPoint p = e->position().toPoint();
    // Qt keeps sending events to the pressed widget when the pointer has left it, hence the
    // rectangle test. childAt() then names the topmost widget at that point, which differs from
    // this one if a sibling or a child covers it.
    if (rect().contains(p) && window()->childAt(mapTo(window(), p)) == this) clicked();
}

void Control::clicked() {
    if (!Click) return;
    auto handler = Click;  // the handler may unload this control
    handler();
}

// Pixels become twips without rounding: x 10.5 is passed as 157.5. During a drag the point can lie
// outside the control, so values may be negative or exceed its size.
void Control::deliverMove(int buttons, int shift, QPointF p) {
    if (!MouseMove) return;
    // The copy keeps the running function alive: ControlArray::Unload() assigns nullptr to
    // MouseMove, which would otherwise destroy the function and its captured index in the middle
    // of the call.
    auto handler = MouseMove;
    handler(buttons, shift, p.x() * kTwipsPerPixel, p.y() * kTwipsPerPixel);
}

void Control::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    g_buttons = e->buttons();
    const int buttons = buttonMask(e->buttons());
    const int shift = vbShiftMask(e->modifiers());
    if (g_router == this) {
        // The press ended with its control: the move belongs to the visible
        // control under the pointer.
        Control* target = this;
        // childAt() returns the deepest widget, which need not be a Control, so the search climbs
        // to the nearest one. If there is none below the router, the router itself gets the move.
        for (QWidget* w = childAt(e->position().toPoint()); w && w != this; w = w->parentWidget()) {
            if (auto* c = qobject_cast<Control*>(w)) {
                target = c;
                break;
            }
        }
        // mapFrom() needs the router to be the target or one of its ancestors, which the search
        // above ensures.
        target->deliverMove(buttons, shift, target->mapFrom(this, e->position()));
        return;
    }
    deliverMove(buttons, shift, e->position());
}

// Accepted so that Qt does not pass the wheel on to the container.
void Control::wheelEvent(QWheelEvent* e) { e->accept(); }

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(QWidget* parent) : Control(parent), back_(vbColor(0x80000005u)) {
    // Tells Qt not to erase the background first. It holds because paintEvent() fills the whole
    // rectangle; a paint that left part of it uncovered would show stale pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackColor(quint32 bgr) { back_ = vbColor(bgr); update(); }

void PictureBox::setPicture(const QImage& picture) {
    // A decode still running is waited for and its result dropped; otherwise the next Picture()
    // would replace the new picture with the old one.
    if (ahead_.valid()) ahead_.wait();
    ahead_ = {};
    picture_ = picture;
    path_.clear();
    update();
}

void PictureBox::setPicturePath(const QString& path) {
    setPicture(QImage());
    // Stored after setPicture(), which clears path_.
    path_ = path;
}

void PictureBox::setPicturePathAhead(const QString& path) {
    setPicture(QImage());
    QImageReader header(path);
    header.setDecideFormatFromContent(true);
    // Reads just the header, on the calling thread, so autoSizeToPicture() has a size without
    // waiting for the decode. An unreadable header leaves it empty.
    aheadSize_ = header.size();
    // The lambda holds its own copy of the path, as it can outlive this call. launch::async forces
    // a thread; a deferred task would not start until get().
    ahead_ = std::async(std::launch::async, [path] { return loadPicture(path); });
}

// get() waits for the decode and leaves the future invalid, so the result is taken once. In the
// path case path_ is cleared even when decoding failed, so a bad file is not read again at each
// paint.
const QImage& PictureBox::Picture() {
    if (ahead_.valid()) {
        picture_ = ahead_.get();
    } else if (picture_.isNull() && !path_.isEmpty()) {
        picture_ = loadPicture(path_);
        path_.clear();
    }
    return picture_;
}

void PictureBox::autoSizeToPicture() {
    const QSize size = ahead_.valid() ? aheadSize_ : Picture().size();
    // With no readable picture the box keeps its size. A picture of 100 by 40 pixels makes it 1500
    // by 600 twips.
    if (size.isEmpty()) return;
    setWidth(size.width() * kTwipsPerPixel);
    setHeight(size.height() * kTwipsPerPixel);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    const QImage& p = Picture();
    if (!p.isNull()) painter.drawImage(0, 0, p);
}

// ---------------------------------------------------------------- Image

Image::Image(QWidget* parent) : Control(parent) {}

namespace {
// The top-left corner stays put. A picture of 20 by 10 with a border takes 22 by 12 pixels, that
// is 330 by 180 twips.
void fitToPicture(Image& img, QSize size, bool border) {
    // A border takes a pixel on each side, outside the picture.
    const int frame = border ? 2 : 0;
    img.Move(img.Left(), img.Top(), (size.width() + frame) * kTwipsPerPixel, (size.height() + frame) * kTwipsPerPixel);
}
}  // namespace

// The pending sources are dropped because Picture() would otherwise decode them over this picture.
// A null picture also clears the name but leaves the size as it was.
void Image::setPicture(const QImage& picture, const QString& name) {
    picture_ = picture;
    pendingPath_.clear();
    pendingBytes_.clear();
    pictureName_ = picture.isNull() ? QString() : name;
    if (!stretch_ && !picture_.isNull()) fitToPicture(*this, picture_.size(), border_);
    update();
}

void Image::setPictureFile(const QString& path, const QString& name) {
    QImageReader reader(path);
    setPendingPicture(reader, path, {}, name);
}

void Image::setPictureData(const QByteArray& bytes, const QString& name) {
    // The buffer serves the header read alone; the bytes themselves are kept for the later decode.
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    setPendingPicture(reader, {}, bytes, name);
}

void Image::setPendingPicture(QImageReader& reader, const QString& path, const QByteArray& bytes, const QString& name) {
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // An unreadable header clears the picture and its name at once, rather than leaving a source
    // that would fail at paint time.
    if (!size.isValid()) {
        setPicture(QImage());
        return;
    }
    picture_ = QImage();
    // Each caller passes either a path or bytes and leaves the other empty, so storing both also
    // discards the previous source.
    pendingPath_ = path;
    pendingBytes_ = bytes;
    pictureName_ = name;
    if (!stretch_) fitToPicture(*this, size, border_);
    update();
}

// Const for callers, though the first call decodes into mutable members. The source is cleared
// whatever the outcome: a failed decode leaves a null picture and is not repeated.
const QImage& Image::Picture() const {
    if (!pendingPath_.isEmpty()) {
        picture_ = loadPicture(pendingPath_);
        pendingPath_.clear();
    } else if (!pendingBytes_.isEmpty()) {
        picture_ = decodePicture(pendingBytes_);
        pendingBytes_.clear();
    }
    return picture_;
}

void Image::copyDesignFrom(const Image& model) {
    // Decodes the model's picture if it is still pending. QImage shares its pixels between copies,
    // so further elements cost no second decode.
    picture_ = model.Picture();
    pendingPath_.clear();
    pendingBytes_.clear();
    pictureName_ = model.pictureName_;
    stretch_ = model.stretch_;
    border_ = model.border_;
    Tag = model.Tag;
    setPointer(model.MousePointer(), model.MouseIcon());
    // Takes the model's size as it stands instead of fitting to the picture, which keeps a
    // stretched size.
    Move(model.Left(), model.Top(), model.Width(), model.Height());
    setVisible(false);
}

void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Called for its effect: it decodes a pending source into picture_, which the lines below use.
    Picture();
    if (!picture_.isNull()) {
        if (stretch_) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(rect(), picture_);
        } else {
            // One pixel in from the corner, matching the two extra pixels fitToPicture() adds for
            // a border.
            const int inset = border_ ? 1 : 0;
            painter.drawImage(inset, inset, picture_);
        }
    }
    if (border_) {
        painter.setPen(Qt::black);
        // A one-pixel pen draws the right and bottom lines just past the rectangle, so it is made
        // one smaller to keep them inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent) : Control(parent), fore_(vbColor(0x80000012u)), back_(vbColor(0x8000000Fu)) {}

void Label::setCaption(const QString& text) {
    if (text == caption_) return;
    caption_ = text;
    fit();
    update();
}

void Label::setFontSpec(const FontSpec& spec) { setFont(makeFont(spec)); fit(); update(); }
void Label::setForeColor(quint32 bgr) { fore_ = vbColor(bgr); update(); }
void Label::setBackColor(quint32 bgr) { back_ = vbColor(bgr); update(); }
void Label::setOpaque(bool opaque) { opaque_ = opaque; update(); }
void Label::setAlignment(Align a) { align_ = a; update(); }
void Label::setAutoSize(bool on) { autoSize_ = on; fit(); update(); }
void Label::setWordWrap(bool on) { wordWrap_ = on; fit(); update(); }
void Label::setBorder(bool single) { border_ = single; update(); }

void Label::fit() {
    if (!autoSize_) return;
    const QFontMetrics fm(font());
    if (wordWrap_) {
        const int w = qMax(1, twipsToPixels(Width()));
        // The width is fixed and the height follows the text; the 100000 pixel depth is merely
        // room enough not to limit it.
        const QRect r = fm.boundingRect(QRect(0, 0, w, 100000), Qt::TextWordWrap, caption_);
        setHeight(r.height() * kTwipsPerPixel);
    } else {
        // Italic letters lean past their advance: leave them room.
        const int slack = font().italic() ? fm.height() / 5 : 1;
        Move(Left(), Top(), (fm.horizontalAdvance(caption_) + slack) * kTwipsPerPixel, fm.height() * kTwipsPerPixel);
    }
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect r = rect();
    if (opaque_) painter.fillRect(r, back_);
    if (border_) {
        painter.setPen(Qt::black);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    int flags = Qt::AlignTop;
    switch (align_) {
        case AlignLeft: flags |= Qt::AlignLeft; break;
        case AlignRight: flags |= Qt::AlignRight; break;
        case AlignCenter: flags |= Qt::AlignHCenter; break;
    }
    // An auto-sized single line must not wrap: its width was fitted to the text in fit().
    if (!autoSize_ || wordWrap_) flags |= Qt::TextWordWrap;
    painter.setFont(font());
    painter.setPen(fore_);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawText(r, flags, caption_);
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(QWidget* parent) : Control(parent), fore_(vbColor(0x80000012u)), back_(vbColor(0x8000000Fu)) {}

// An unchanged value returns early, so a handler that sets the same value again does not raise
// Click without end. The new value is stored first, so the handler reads it through Value().
void CheckBox::setValue(int v) {
    if (v == value_) return;
    value_ = v;
    update();
    if (Click) {
        auto handler = Click;
        handler();
    }
}

void CheckBox::setCaption(const QString& text) { caption_ = text; update(); }
void CheckBox::setFontSpec(const FontSpec& spec) { setFont(makeFont(spec)); update(); }
void CheckBox::setForeColor(quint32 bgr) { fore_ = vbColor(bgr); update(); }
void CheckBox::setBackColor(quint32 bgr) { back_ = vbColor(bgr); update(); }

// Replaces the base version, which would raise Click itself; here setValue() raises it, once per
// toggle.
void CheckBox::clicked() { setValue(value_ ? 0 : 1); }

// Treated as a plain press, it sets leftPressedHere_ so that the following release toggles the
// box. DblClick is not raised.
void CheckBox::mouseDoubleClickEvent(QMouseEvent* e) { Control::mousePressEvent(e); }

void CheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    // The square shrinks with a low control: height 10 gives 8 pixels, height 17 the full 13, with
    // its top at 2.
    const int box = qMin(13, height() - 2);
    const QRect b(1, (height() - box) / 2, box, box);
    painter.fillRect(b, Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(b.adjusted(0, 0, -1, -1));
    if (value_) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        // Two strokes scaled to the square. With height 17 they run from (3.5, 8) down to (6.46,
        // 11.5), then up to (11, 4.5).
        painter.drawLine(QPointF(b.left() + 2.5, b.center().y()), QPointF(b.left() + box * 0.42, b.bottom() - 2.5));
        painter.drawLine(QPointF(b.left() + box * 0.42, b.bottom() - 2.5), QPointF(b.right() - 2, b.top() + 2.5));
    }
    painter.setFont(font());
    painter.setPen(fore_);
    painter.drawText(rect().adjusted(box + 5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

// ---------------------------------------------------------------- program-wide

namespace {
int g_screenPointer = vbDefault;
}

// Qt stacks override cursors, so the stack is emptied first: after two calls with vbHourglass, a
// single vbDefault brings back each control's own cursor.
void setScreenPointer(int kind) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    g_screenPointer = kind;
    switch (kind) {
        case vbHourglass: QGuiApplication::setOverrideCursor(Qt::WaitCursor); break;
        case vbSizeWE: QGuiApplication::setOverrideCursor(Qt::SizeHorCursor); break;
        case vbArrowQuestion: QGuiApplication::setOverrideCursor(Qt::WhatsThisCursor); break;
        // A kind without a case, vbCustom included, sets no override and is recorded as vbDefault,
        // so screenPointer() agrees with what is shown.
        default: g_screenPointer = vbDefault; break;
    }
}

int screenPointer() { return g_screenPointer; }

// Qt numbers letters, digits and function keys in unbroken runs, so an offset is enough: C gives
// 67, 7 gives 55, F5 gives 116. Keypad digits arrive as the same Qt keys and get the same codes as
// the top row.
int vbKeyCode(int k) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 65 + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return 48 + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Backspace: return 8;
        // Qt reports Shift+Tab as a key of its own, Key_Backtab; both give 9, and Shift is told
        // from the modifier mask.
        case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
        case Qt::Key_Return: case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: case Qt::Key_AltGr: return 18;
        case Qt::Key_Pause: return 19;
        case Qt::Key_CapsLock: return 20;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        case Qt::Key_Meta: case Qt::Key_Super_L: return 91;
        case Qt::Key_Super_R: return 92;
        case Qt::Key_Menu: return 93;
        case Qt::Key_NumLock: return 144;
        case Qt::Key_ScrollLock: return 145;
        default: break;
    }
    // Anything else (punctuation, accented letters, media keys) is some other key.
    return 255;
}

namespace {
// Read with the format told from the bytes, in the pixel format that paints fastest.
QImage readPicture(QImageReader& reader) {
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    // A failed read goes back as a null image, which callers test with isNull().
    if (img.isNull()) return img;
    return img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}
}  // namespace

// Also runs on the worker thread of setPicturePathAhead(), so it must keep to QImage and touch no
// widget or QPixmap.
QImage loadPicture(const QString& path) {
    QImageReader reader(path);
    return readPicture(reader);
}

QImage decodePicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    return readPicture(reader);
}

}  // namespace tiri

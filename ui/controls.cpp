#include "controls.h"

#include "design.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QImageReader>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QKeyEvent>
#include <qdrawutil.h>

#include <algorithm>
#include <cstring>

namespace ui {

namespace {

// The bank breaks a line with CR LF; Qt's widgets with a line feed, and a text document with
// a paragraph or a line separator (Shift+Enter).
QString fromCrLf(QString text) { return text.replace(QLatin1String("\r\n"), QLatin1String("\n")); }
QString toCrLf(QString text) {
    return text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n")).replace(QChar::LineSeparator, QLatin1String("\r\n"));
}

}  // namespace

// ---- Label

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);  // a label's caption wraps at word boundaries unless it sizes itself
    setFocusPolicy(Qt::NoFocus);
}

void Label::design(const QRect& twips, const QString& caption, const QColor& fore, const QFont& font) {
    place(this, twips.x(), twips.y(), twips.width(), twips.height());
    setFont(font);
    setForeColor(fore);
    setCaption(caption);
}

// The clock sets its caption on every tick. The same text again repaints and moves nothing:
// QLabel skips a text it already shows, and the sizes fitted to it are those the label has.
void Label::setCaption(const QString& caption) {
    caption_ = caption;
    setText(fromCrLf(caption));
    if (autoSize_) adjustSize();
    fitOneLine();
}

void Label::setForeColor(const QColor& color) {
    if (color == foreColor()) return;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QColor Label::foreColor() const { return palette().color(QPalette::WindowText); }

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    if (on) {
        setWordWrap(false);
        adjustSize();
    }
}

void Label::setOneLine() {
    designWidth_ = width();
    setWordWrap(false);
    fitOneLine();
}

void Label::fitOneLine() {
    if (designWidth_ >= 0) resize(std::max(designWidth_, sizeHint().width()), height());
}

// ---- Button

Button::Button(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

void Button::design(const QRect& twips, const QString& caption, const QColor& back) {
    place(this, twips.x(), twips.y(), twips.width(), twips.height());
    setCaption(caption);
    setBackColor(back);
}

void Button::setBackColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Button, color);
    setPalette(p);
}

QColor Button::backColor() const { return palette().color(QPalette::Button); }

void Button::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool sunken = isDown() || isChecked();
    // The edge takes the system's 3-D colours; the face, and the edge's inner light line, the
    // button's own.
    QPalette edge = palette();
    edge.setColor(QPalette::Light, color(0x80000014));
    edge.setColor(QPalette::Dark, color(0x80000010));
    edge.setColor(QPalette::Shadow, color(0x80000015));
    const QBrush face(backColor());
    qDrawWinButton(&painter, rect(), edge, sunken, &face);

    QRect area = rect().adjusted(3, 3, -3, -3);
    if (sunken) area.translate(1, 1);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    painter.setFont(font());
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::ButtonText));
    } else {
        painter.setPen(Qt::white);
        painter.drawText(area.translated(1, 1), flags, text());
        painter.setPen(grayText(backColor()));
    }
    painter.drawText(area, flags, text());

    if (hasFocus()) {
        QPen dots(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
        dots.setCosmetic(true);
        painter.setPen(dots);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void Button::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// ---- TextBox

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setFrameShape(QFrame::Box);
}

namespace {

// Line breaks as the document holds them: each CR LF, CR or LF a paragraph's end, as Qt
// itself takes them in.
QString documentText(const QString& text) {
    return fromCrLf(text).replace(u'\r', QChar::ParagraphSeparator).replace(u'\n', QChar::ParagraphSeparator);
}

// Whether Qt takes the key in as typed text: a printable character (or a pair of
// surrogates, a formatting character, one for private use), not a Ctrl shortcut.
bool typesText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) return false;
    const QChar c = text.front();
    if (c.category() == QChar::Other_Format) return true;
    const Qt::KeyboardModifiers shortcut = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (shortcut == Qt::ControlModifier) return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse || c.isHighSurrogate() || c == u'\t';
}

}  // namespace

void TextBox::setText(const QString& text) {
    const QString now = document()->toRawText();
    setPlainText(filtered(now, {0, int(now.size()), documentText(text)}).text);
}

QString TextBox::withCrLf(const QString& documentText) { return toCrLf(documentText); }

// The document's raw text, not toPlainText(), which turns non-breaking spaces into plain ones.
// Its line breaks, between paragraphs or within one (Shift+Enter), become CR LF.
QString TextBox::text() const { return withCrLf(document()->toRawText()); }

TextBox::Edit TextBox::filtered(const QString& document, const Edit& edit) const {
    if (!filter_) return edit;
    const Edit kept = filter_(document, edit);
    // An edit whose text is kept out whole changes nothing, so a selection stays.
    if (kept.text.isEmpty() && !edit.text.isEmpty()) return {edit.from, edit.from, {}};
    return kept;
}

// Puts `text` in place of the selection as far as the filter lets it. False when the filter
// lets it in as it is, for Qt to put in its own way (which joins typed keys for undo).
bool TextBox::putFiltered(const QString& text) {
    QTextCursor cursor = textCursor();
    const Edit wanted{cursor.selectionStart(), cursor.selectionEnd(), documentText(text)};
    const Edit edit = filtered(document()->toRawText(), wanted);
    if (edit == wanted) return false;
    if (edit.from == edit.to && edit.text.isEmpty()) return true;
    cursor.setPosition(edit.from);
    cursor.setPosition(edit.to, QTextCursor::KeepAnchor);
    cursor.insertText(edit.text);
    setTextCursor(cursor);
    ensureCursorVisible();
    return true;
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    QString typed;
    if (event->matches(QKeySequence::InsertParagraphSeparator))
        typed = QChar::ParagraphSeparator;
    else if (event->matches(QKeySequence::InsertLineSeparator))
        typed = QChar::LineSeparator;
    else if (typesText(*event))
        typed = event->text();
    if (!typed.isEmpty() && putFiltered(typed))
        event->accept();
    else
        QPlainTextEdit::keyPressEvent(event);
}

// Qt takes the selection out first, then puts the commit string in place of the replacement
// range around the caret: the filter is asked about that, on the text less the selection.
void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty() || !filter_) return QPlainTextEdit::inputMethodEvent(event);
    const QTextCursor cursor = textCursor();
    const int at = cursor.selectionStart();
    const QString rest = document()->toRawText().remove(at, cursor.selectionEnd() - at);
    const int from = at + event->replacementStart();
    const Edit wanted{from, from + event->replacementLength(), documentText(event->commitString())};
    const Edit edit = filtered(rest, wanted);
    if (edit == wanted) return QPlainTextEdit::inputMethodEvent(event);
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    kept.setCommitString(edit.text, edit.from - at, edit.to - edit.from);
    QPlainTextEdit::inputMethodEvent(&kept);
    event->setAccepted(kept.isAccepted());
}

// Every paste, drop and middle click comes here. With no owner of the X clipboard or of the
// primary selection Qt hands over data with no format at all, and Qt 6.4's own insertion
// then ends the program.
void TextBox::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText() && !putFiltered(source->text())) QPlainTextEdit::insertFromMimeData(source);
}

void TextBox::setColors(const QColor& back, const QColor& fore) {
    QPalette p = palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, fore);
    setPalette(p);
}

// ---- Shape

Shape::Shape(QWidget* parent, Kind kind) : QWidget(parent), kind_(kind) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Shape::setBorder(Border style, const QColor& color, int widthPixels) {
    if (style == border_ && color == borderColor_ && widthPixels == borderWidth_) return;
    border_ = style;
    borderColor_ = color;
    borderWidth_ = widthPixels;
    update();
}

void Shape::setFill(const QColor& color) {
    if (filled_ && color == fill_) return;
    filled_ = true;
    fill_ = color;
    update();
}

void Shape::setLeft(double twips) {
    left_ = twips;
    relayout();
}

void Shape::setRect(double left, double top, double width, double height) {
    left_ = left, top_ = top, width_ = width, height_ = height;
    relayout();
}

// The shape covers its width and height in pixels, its border included; a width or height
// of 0 still takes one pixel, so that the outline shows as a line or a dot.
void Shape::relayout() {
    const QRect r = pixelRect(left_, top_, width_, height_);
    setGeometry(r.x(), r.y(), std::max(r.width(), 1), std::max(r.height(), 1));
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (kind_ == Kind::Circle) painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::NoPen);
    QRectF box = rect();
    if (border_ != Border::None) {
        pen = QPen(borderColor_, borderWidth_, border_ == Border::DashDot ? Qt::DashDotLine : Qt::SolidLine);
        pen.setCosmetic(true);
        // The pen straddles its path: half its width in from the edges, it stays inside them.
        const double half = borderWidth_ / 2.0;
        box.adjust(half, half, -half, -half);
    }
    painter.setPen(pen);
    painter.setBrush(filled_ ? QBrush(fill_) : QBrush(Qt::NoBrush));
    if (kind_ == Kind::Circle) {
        const double side = std::min(box.width(), box.height());
        painter.drawEllipse(QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side));
    } else if (box.width() > 0 && box.height() > 0) {
        painter.drawRect(box);
    } else if (box.width() > 0 || box.height() > 0) {
        painter.drawLine(box.topLeft(), box.bottomRight());  // one pixel across
    } else if (border_ != Border::None) {
        painter.fillRect(rect(), borderColor_);  // a dot: a point drawn with a dashed pen would not show
    }
}

// ---- Line

Line::Line(QWidget* parent, double x1, double y1, double x2, double y2, int widthPixels, const QColor& color)
    : QWidget(parent), width_(widthPixels), color_(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPointF a = pixelPoint(x1, y1), b = pixelPoint(x2, y2);
    const double half = widthPixels / 2.0 + 1;
    const QRectF bounds = QRectF(a, b).normalized().adjusted(-half, -half, half, half);
    setGeometry(bounds.toAlignedRect());
    from_ = a - pos();
    to_ = b - pos();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(color_, width_, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from_, to_);
}

// ---- ImageBox

ImageBox::ImageBox(QWidget* parent, bool stretch) : QWidget(parent), stretch_(stretch) {
    setMouseTracking(true);  // moves arrive with no button held as well
}

void ImageBox::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture_);
    } else {
        painter.drawImage(0, 0, picture_);
    }
}

namespace {

int buttonCode(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? ImageBox::LeftButton : 0) | (buttons & Qt::RightButton ? ImageBox::RightButton : 0) |
           (buttons & Qt::MiddleButton ? ImageBox::MiddleButton : 0);
}

int shiftCode(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? ImageBox::ShiftMask : 0) |
           (modifiers & Qt::ControlModifier ? ImageBox::CtrlMask : 0) | (modifiers & Qt::AltModifier ? ImageBox::AltMask : 0);
}

}  // namespace

void ImageBox::mousePressEvent(QMouseEvent* e) {
    emit MouseDown(buttonCode(e->button()), shiftCode(e->modifiers()), float(toTwips(e->position().x())),
                   float(toTwips(e->position().y())));
}

void ImageBox::mouseMoveEvent(QMouseEvent* e) {
    emit MouseMove(buttonCode(e->buttons()), shiftCode(e->modifiers()), float(toTwips(e->position().x())),
                   float(toTwips(e->position().y())));
}

void ImageBox::mouseReleaseEvent(QMouseEvent* e) {
    emit MouseUp(buttonCode(e->button()), shiftCode(e->modifiers()), float(toTwips(e->position().x())),
                 float(toTwips(e->position().y())));
}

// ---- Surface

Surface::Surface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
}

void Surface::print(const QString& text) {
    const QFontMetricsF metrics(font());
    const double lineHeight = toTwips(metrics.height());
    for (const QString& part : fromCrLf(text).split(QLatin1Char('\n'))) {
        printed_.append({part, currentY_});
        update(printedArea(printed_.last(), metrics));
        currentY_ += lineHeight;
    }
}

// The pixels a printed line can touch: its advance, and the font's whole height.
QRect Surface::printedArea(const PrintedLine& p, const QFontMetricsF& metrics) {
    return QRectF(QPointF(0, toPixels(p.top)), QSizeF(metrics.horizontalAdvance(p.text), metrics.height()))
        .adjusted(-1, -1, 1, 1)
        .toAlignedRect();
}

// The round caps reach half the width beyond the ends in every direction; antialiasing one
// pixel more.
QRect Surface::lineArea(const DrawnLine& l) {
    const double reach = l.width / 2.0 + 1;
    return QRectF(pixelPoint(l.from.x(), l.from.y()), pixelPoint(l.to.x(), l.to.y()))
        .normalized()
        .adjusted(-reach, -reach, reach, reach)
        .toAlignedRect();
}

void Surface::line(QPointF from, QPointF to, const QColor& color, int widthPixels) {
    lines_.append({from, to, color, widthPixels});
    update(lineArea(lines_.last()));
}

// Draws only what meets the exposed area: an answer repaints its cross's box, not the window.
void Surface::paintEvent(QPaintEvent* event) {
    // The region, not its bounding box: a cross and a caption far apart are exposed together.
    const QRegion& exposed = event->region();
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF metrics(font());
    for (const PrintedLine& p : printed_)
        if (exposed.intersects(printedArea(p, metrics))) painter.drawText(QPointF(0, toPixels(p.top) + metrics.ascent()), p.text);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const DrawnLine& l : lines_) {
        if (!exposed.intersects(lineArea(l))) continue;
        painter.setPen(QPen(l.color, l.width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(pixelPoint(l.from.x(), l.from.y()), pixelPoint(l.to.x(), l.to.y()));
    }
}

// ---- FormWindow

FormWindow::FormWindow(const QString& caption, double clientWidth, double clientHeight, const QString& backgroundFile,
                       const QColor& backColor)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      surface_(nullptr) {
    setBackground(backgroundFile, backColor);  // first: the decode has the rest of start-up to run in
    setWindowTitle(caption);
    setFont(defaultFont());
    QIcon icon;
    for (int size : {16, 32, 48}) icon.addFile(QStringLiteral(":/icon-%1.png").arg(size));
    setWindowIcon(icon);
    resize(pixelRect(0, 0, clientWidth, clientHeight).size());  // until it is maximised
    surface_ = new Surface(this);
    // A message before the window is shown is centred on the screen, not on the unshown window.
    reporter_ = [this](const QString& message) { QMessageBox::warning(isVisible() ? this : nullptr, windowTitle(), message); };
}

namespace {

// The picture in 24 bits a pixel, converted on the calling thread: Qt converts a picture of
// more than 2^17 pixels on its thread pool, a thread for every core for a few milliseconds'
// work, but a band of at most 2^16 pixels on the thread that asks.
QImage toRgb888(const QImage& picture) {
    if (picture.isNull()) return {};
    QImage converted(picture.size(), QImage::Format_RGB888);
    if (converted.isNull()) return {};
    const int bandRows = std::max(1, (1 << 16) / picture.width());
    for (int top = 0; top < picture.height(); top += bandRows) {
        const int rows = std::min(bandRows, picture.height() - top);
        QImage band(picture.constScanLine(top), picture.width(), rows, picture.bytesPerLine(), picture.format());
        band.setColorTable(picture.colorTable());  // a palette picture's colours
        const QImage part = band.convertedTo(QImage::Format_RGB888);
        for (int row = 0; row < rows; ++row)
            std::memcpy(converted.scanLine(top + row), part.constScanLine(row), size_t(part.bytesPerLine()));
    }
    return converted;
}

}  // namespace

// Held in 24 bits a pixel: every colour of the decoded picture, a quarter less memory than Qt's
// 32-bit form of a JPEG. Only the part within `shown` is decoded, unless `shown` is empty;
// `whole` tells whether that was all of it. A picture that cannot be read counts as whole:
// reading it again would fail again.
FormWindow::Background FormWindow::decodeBackground(const QString& pictureFile, QSize shown) {
    QImageReader reader(pictureFile);
    const QRect all(QPoint(0, 0), reader.size());
    const bool whole = shown.isEmpty() || QRect(QPoint(0, 0), shown).contains(all);
    if (!whole) reader.setClipRect(QRect(QPoint(0, 0), shown) & all);
    QImage image = toRgb888(reader.read());
    return {image, whole || image.isNull()};
}

// A maximised window never outgrows its screen: what lies beyond the largest screen is not
// decoded (a quarter of the quiz's picture on a 1280 x 1024 screen), and is read only if the
// window ever grows past it.
void FormWindow::setBackground(const QString& pictureFile, const QColor& backColor) {
    QSize shown;
    for (const QScreen* screen : QGuiApplication::screens()) shown = shown.expandedTo(screen->size());
    backgroundFile_ = pictureFile;
    decoding_ = std::async(std::launch::async, decodeBackground, pictureFile, shown);
    backColor_ = backColor;
    setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent covers all it is given: no fill before it
    update();
}

const QImage& FormWindow::background() {
    if (decoding_.valid()) background_ = decoding_.get();
    if (!background_.whole && !background_.image.rect().contains(rect())) background_ = decodeBackground(backgroundFile_, {});
    return background_.image;
}

void FormWindow::report(const QString& message) { reporter_(message); }

void FormWindow::showDesign() { showMaximized(); }

void FormWindow::stack(const QList<QWidget*>& frontToBack) {
    const auto windowed = [](QWidget* w) { return qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractScrollArea*>(w); };
    bool surfaceRaised = false;
    for (auto it = frontToBack.rbegin(); it != frontToBack.rend(); ++it) {
        if (!surfaceRaised && windowed(*it)) {
            surface_->raise();
            surfaceRaised = true;
        }
        (*it)->raise();
    }
    if (!surfaceRaised) surface_->raise();
}

void FormWindow::setTabOrder(const QList<QWidget*>& order) {
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    surface_->setGeometry(rect());
    // Only the platform's own resizes carry the maximised size: the first one at showing
    // still has the design's.
    if (event->spontaneous()) fixMaximisedSize();
}

// The border is fixed and the window stays maximised: the user can neither resize it nor
// restore it. A window manager that takes the maximised state away other than by minimising
// (a restore button, a double click on the title) gets it back at once; a minimised window
// comes back maximised too.
void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || windowState() != Qt::WindowNoState) return;
    // Once the platform has finished with the change it reports.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible() && windowState() == Qt::WindowNoState) showMaximized();
        },
        Qt::QueuedConnection);
}

// Maximised, only the minimum is held at the size the window manager gave: a maximum as well
// would make it take the maximised state away.
void FormWindow::fixMaximisedSize() {
    if (isMaximized() && minimumSize() != size()) setMinimumSize(size());
}

// The picture where it reaches, the back colour (without one, the toolkit's) beyond it.
void FormWindow::paintEvent(QPaintEvent* event) {
    const QRect exposed = event->rect();
    QPainter painter(this);
    const QRect part = exposed & background().rect();
    if (!part.isEmpty()) painter.drawImage(part.topLeft(), background_.image, part);
    const QColor beyond = backColor_.isValid() ? backColor_ : palette().color(QPalette::Window);
    for (const QRect& r : QRegion(exposed).subtracted(part)) painter.fillRect(r, beyond);
}

}  // namespace ui

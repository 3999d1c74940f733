#pragma once
// The control kinds of the designs that Qt lacks as such, and the design's window.
// Every place and size a control takes or gives is in twips of the window's client area.

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <future>

namespace ui {

// A label whose back is transparent. With auto-size it takes the size of its text,
// growing right and down from its place, and does not wrap.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);
    // Places the label by its design rectangle in twips, with its caption, colour and font.
    void design(const QRect& twips, const QString& caption, const QColor& fore, const QFont& font);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setForeColor(const QColor& color);
    QColor foreColor() const;
    void setAutoSize(bool on);
    // For a clock: the caption stays on one line, and the label widens to the right (never
    // narrower than its design) where the locale's time or date needs more room.
    void setOneLine();

private:
    void fitOneLine();

    QString caption_;
    bool autoSize_ = false;
    int designWidth_ = -1;  // set by setOneLine()
};

// A push button of the graphical style: a flat face in its back colour inside a raised 3-D
// edge, sunken while pressed, a dotted focus rectangle with the focus, and a disabled caption
// embossed in grey. A caption too long for one line wraps at word boundaries, centred.
// Enter presses it as Space does; it never becomes the window's default button.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent);
    // Places the button by its design rectangle in twips, with its caption and back colour.
    void design(const QRect& twips, const QString& caption, const QColor& back);
    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }
    void setBackColor(const QColor& color);
    QColor backColor() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A multi-line text box. Its text gives each line break as CR LF, as the bank stores it.
// Whatever goes in, typed, pasted, dropped, an input method's commit or set, passes its
// filter first: what the filter keeps out never enters the text, nor its undo history.
// A paste of nothing (an X clipboard that no program owns) puts nothing in.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    // `text` put in place of the characters `from` to `to` of the document's text, in which a
    // line break is one character (U+2029, or U+2028 within a paragraph).
    struct Edit {
        int from = 0, to = 0;
        QString text;
        bool operator==(const Edit&) const = default;
    };
    // Given the document's text and an edit, gives the edit to make instead.
    using Filter = std::function<Edit(const QString& document, const Edit& edit)>;

    explicit TextBox(QWidget* parent);
    void setText(const QString& text);
    QString text() const;
    void setColors(const QColor& back, const QColor& fore);
    void setFilter(Filter filter) { filter_ = std::move(filter); }
    // The document's text with each line break as CR LF.
    static QString withCrLf(const QString& documentText);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    Edit filtered(const QString& document, const Edit& edit) const;
    bool putFiltered(const QString& text);

    Filter filter_;
};

// A rectangle or a circle with a border and a fill. It takes no mouse events: they go to
// what lies beneath.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Circle };
    enum class Border { None, Solid, DashDot };
    explicit Shape(QWidget* parent, Kind kind);
    void setBorder(Border style, const QColor& color, int widthPixels = 1);
    void setFill(const QColor& color);  // solid fill; without it the shape is transparent
    QColor fillColor() const { return fill_; }
    bool filled() const { return filled_; }
    Border borderStyle() const { return border_; }

    void setLeft(double twips);
    void setRect(double left, double top, double width, double height);
    // The design's place and size, in twips; named apart from the widget's own in pixels.
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void relayout();

    Kind kind_;
    Border border_ = Border::Solid;
    QColor borderColor_ = Qt::black;
    int borderWidth_ = 1;
    bool filled_ = false;
    QColor fill_ = Qt::white;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// A straight line between two points, of a width in pixels. It takes no mouse events.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, double x1, double y1, double x2, double y2, int widthPixels, const QColor& color);
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPointF from_, to_;  // pixels, in the widget
    int width_;
    QColor color_;
};

// An image box. Stretched, it scales its picture to its own size; else it draws it from
// its top-left corner. Its mouse events carry the toolkit's button and shift codes and the
// point in single-precision twips relative to the box.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    enum ButtonCode { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
    enum ShiftCode { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };
    ImageBox(QWidget* parent, bool stretch);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

signals:
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    bool stretch_;
};

// The window's own drawing surface: lines of text printed one below the other from the
// top-left corner, and straight lines, all kept so that a repaint draws them again. It lies
// over the window's graphical controls and under its buttons and text boxes, and lets the
// mouse through.
class Surface : public QWidget {
    Q_OBJECT
public:
    struct PrintedLine {
        QString text;
        double top;  // twips
    };
    struct DrawnLine {
        QPointF from, to;  // twips
        QColor color;
        int width;  // pixels
    };
    explicit Surface(QWidget* parent);
    // Prints text at the print position, then moves it one line down; each line break in
    // the text starts a line of its own.
    void print(const QString& text);
    void line(QPointF from, QPointF to, const QColor& color, int widthPixels);
    const QList<PrintedLine>& printed() const { return printed_; }
    const QList<DrawnLine>& lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static QRect printedArea(const PrintedLine& p, const QFontMetricsF& metrics);
    static QRect lineArea(const DrawnLine& l);

    QList<PrintedLine> printed_;
    QList<DrawnLine> lines_;
    double currentY_ = 0;  // twips
};

// The design's window: maximised, a fixed border with a close box only, a background picture
// drawn at its own size, beyond it the back colour (without one, the toolkit's), the window
// icon, and one reporting point for messages.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    using Reporter = std::function<void(const QString& message)>;

    // The background picture is decoded on a helper thread while the window is built; the
    // first paint waits for it.
    FormWindow(const QString& caption, double clientWidth, double clientHeight, const QString& backgroundFile,
               const QColor& backColor = {});
    Surface* surface() const { return surface_; }

    // Every message of the window goes here; a message box unless a test captures them.
    void setReporter(Reporter reporter) { reporter_ = std::move(reporter); }
    void report(const QString& message);

    // Opens the window as the design says: maximised.
    void showDesign();

protected:
    // Stacks the controls, given front to back; the surface goes just under the buttons
    // and text boxes. Also chains the tab order of the controls that take the focus.
    void stack(const QList<QWidget*>& frontToBack);
    void setTabOrder(const QList<QWidget*>& order);
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;

private:
    void fixMaximisedSize();

    struct Background {
        QImage image;
        bool whole = true;  // false: decoded only as far as the screens reached
    };
    static Background decodeBackground(const QString& pictureFile, QSize shown);
    void setBackground(const QString& pictureFile, const QColor& backColor);
    const QImage& background();

    std::future<Background> decoding_;
    QString backgroundFile_;
    Background background_;
    QColor backColor_;
    Surface* surface_;
    Reporter reporter_;
};

}  // namespace ui

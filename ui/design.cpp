#include "design.h"

#include <QApplication>
#include <QDate>
#include <QFontDatabase>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QSet>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTime>
#include <QTranslator>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>

#include <locale.h>

namespace ui {

QPointF pixelPoint(double xTwips, double yTwips) { return {toPixels(xTwips), toPixels(yTwips)}; }

QRect pixelRect(double left, double top, double width, double height) {
    const auto px = [](double twips) { return int(std::lround(toPixels(twips))); };
    return {px(left), px(top), px(width), px(height)};
}

void place(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(pixelRect(left, top, width, height));
}

namespace {

// The Windows system colour indices that the designs use or may use, by their palette role.
QColor systemColor(int index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
        case 1:
            return palette.color(QPalette::Highlight);  // desktop: the palette has none; its accent comes closest
        case 5:
            return palette.color(QPalette::Base);  // window background
        case 8:
            return palette.color(QPalette::Text);  // window text
        case 13:
            return palette.color(QPalette::Highlight);  // highlight
        case 14:
            return palette.color(QPalette::HighlightedText);  // highlighted text
        case 15:
            return palette.color(QPalette::Button);  // button face
        case 16:
            return palette.color(QPalette::Dark);  // button shadow
        case 18:
            return palette.color(QPalette::ButtonText);  // button text
        case 20:
            return palette.color(QPalette::Light);  // button highlight
        case 21:
            return palette.color(QPalette::Shadow);  // 3-D dark shadow
        default:
            return palette.color(QPalette::WindowText);
    }
}

}  // namespace

QColor color(std::uint32_t value) {
    if ((value & 0xFF000000u) == 0x80000000u) return systemColor(int(value & 0xFF));
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

namespace {

// WCAG's relative luminance of an sRGB colour.
double luminance(const QColor& c) {
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

}  // namespace

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor grayText(const QColor& face) {
    // 3.2 rather than 3: the caption's anti-aliased edges should read too.
    int level = 128;
    while (level > 0 && contrast(QColor(level, level, level), face) < 3.2) level -= 8;
    return QColor(level, level, level);
}

namespace {

// The design's families, none of which Debian has, each with the families that stand in for
// it, all holding Cyrillic: first the one that looks most alike, then one that is always there.
const QHash<QString, QStringList>& substitutes() {
    static const QHash<QString, QStringList> table{
        {QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Arial Black"), {QStringLiteral("Roboto Black"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Monotype Corsiva"), {QStringLiteral("Z003"), QStringLiteral("DejaVu Serif")}},
    };
    return table;
}

// Whether a family is installed, from the list of them all, read once: QFontDatabase::hasFamily
// has fontconfig substitute the name on every call, each costing more than the whole list.
// A family that more than one foundry makes is listed once for each, as "Family [Foundry]".
bool isInstalled(const QString& family) {
    static const QSet<QString> all = [] {
        QSet<QString> names;
        for (const QString& listed : QFontDatabase::families())
            names.insert(listed.section(QLatin1String(" ["), 0, 0).toCaseFolded());
        return names;
    }();
    return all.contains(family.toCaseFolded());
}

}  // namespace

// Each family is looked up once: the designs ask for the same few families again and again.
QString fontFamily(const QString& family) {
    static QHash<QString, QString> found;
    if (const auto known = found.constFind(family); known != found.constEnd()) return *known;
    const QStringList candidates = substitutes().value(family, {family});
    const auto installed = std::find_if(candidates.begin(), candidates.end(), isInstalled);
    return found[family] = installed != candidates.end() ? *installed : candidates.last();
}

void installFonts() {
    for (auto it = substitutes().begin(); it != substitutes().end(); ++it) QFont::insertSubstitutions(it.key(), it.value());
    // Z003 has a medium italic face only, in Type 1 files and in an OpenType one. Qt takes a
    // Type 1 file, which it cannot embolden, so the design's bold script would draw no bolder
    // than the regular; registered, the OpenType file takes its place, and Qt emboldens it.
    const QString z003 = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                QStringLiteral("fonts/opentype/urw-base35/Z003-MediumItalic.otf"));
    if (!z003.isEmpty()) QFontDatabase::addApplicationFont(z003);
}

// The substitute is asked for by name, and alone: a design family would first fail its
// match, and a second family would have Qt look up fallbacks for the first at once, each
// search costing more than loading the font.
QFont designFont(const QString& family, double points, int weight, bool italic) {
    QFont font(fontFamily(family));
    font.setPointSizeF(points);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    return font;
}

QFont defaultFont() { return designFont(QStringLiteral("MS Sans Serif"), 8.25); }

namespace {

std::future<void>& fontConfiguration() {
    static std::future<void> reading;
    return reading;
}

}  // namespace

void startFontConfiguration() {
    fontConfiguration() = std::async(std::launch::async, [] {
        // The numbers in the configuration are read in a locale of the thread's own: the
        // application sets the process's locale meanwhile, which is not safe while in use.
        const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
        if (c) uselocale(c);
        // A failure shows when Qt reads the configuration itself, as it would without this.
        static_cast<void>(FcInit());
        if (c) {
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(c);
        }
    });
}

void initApplication() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Read once: without the wait Qt would read it again on this thread meanwhile.
    if (fontConfiguration().valid()) fontConfiguration().get();
    installFonts();
    // Context menus, message box buttons: without the file Qt's own texts stay English.
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_uk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

namespace {

// A time format less its time-zone field (a run of "t" outside quoted text), with the brackets
// round it and the blanks or comma that part it from the time: "HH:mm:ss, t", "H:mm:ss (t)",
// "APh:mm:ss [t]", "t HH:mm:ss". By hand rather than by a regular expression, which would load
// its engine at start-up.
QString withoutZone(QString format) {
    const auto separator = [](QChar c) { return c.isSpace() || c == u','; };
    const QLatin1String opening("(["), closing(")]");
    for (qsizetype at = 0; at < format.size(); ++at) {
        if (format[at] == u'\'') {  // quoted text is printed as it stands
            at = format.indexOf(u'\'', at + 1);
            if (at < 0) break;
            continue;
        }
        if (format[at] != u't') continue;
        qsizetype end = at;
        while (end < format.size() && format[end] == u't') ++end;
        if (at > 0 && end < format.size()) {
            const qsizetype bracket = opening.indexOf(format[at - 1]);
            if (bracket >= 0 && format[end] == closing[bracket]) --at, ++end;
        }
        while (at > 0 && separator(format[at - 1])) --at;
        if (at == 0)  // the zone leads: the separator follows it
            while (end < format.size() && separator(format[end])) ++end;
        format.remove(at, end - at);
        --at;
    }
    return format.trimmed();
}

}  // namespace

Clock::Clock(const QLocale& system)
    : locale_(system.language() == QLocale::C ? QLocale(QLocale::Ukrainian, QLocale::Ukraine) : system),
      // The long format is the one with seconds; Qt adds the time zone to it, which a clock does not show.
      timeFormat_(withoutZone(locale_.timeFormat(QLocale::LongFormat))) {}

QString Clock::time(const QTime& time) const { return locale_.toString(time, timeFormat_); }

QString Clock::date(const QDate& date) const { return locale_.toString(date, QLocale::ShortFormat); }

namespace {

const Clock& systemClock() {
    static const Clock clock(QLocale::system());
    return clock;
}

}  // namespace

QString timeText() { return systemClock().time(QTime::currentTime()); }

QString dateText() { return systemClock().date(QDate::currentDate()); }

bool increment(std::int16_t& value) {
    if (value == std::numeric_limits<std::int16_t>::max()) return false;
    ++value;
    return true;
}

std::int16_t roundToInt16(float value) {
    const float rounded = std::nearbyint(value);  // the default rounding mode: halves to even
    if (!(rounded > std::numeric_limits<std::int16_t>::min())) return std::numeric_limits<std::int16_t>::min();
    if (rounded > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    return std::int16_t(rounded);
}

}  // namespace ui

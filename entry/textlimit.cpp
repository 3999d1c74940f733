#include "textlimit.h"

#include "bank.h"

#include <QApplication>
#include <QTextBoundaryFinder>

namespace entry {

namespace {

using Edit = ui::TextBox::Edit;

// Bytes as the bank stores the document's text: a line break takes two.
qsizetype bytes(QStringView documentText) { return bank::encode(ui::TextBox::withCrLf(documentText.toString())).size(); }

bool held(const QString& documentText) { return bank::holds(ui::TextBox::withCrLf(documentText)); }

// What of a character the code page can hold: the longest start of it, its marks taken apart,
// that composes into what it holds. A letter stays without the mark it has no letter with
// (а and a breve), a sign without its variation selector; an emoji leaves nothing.
QString heldPart(const QString& character) {
    const QString apart = character.normalized(QString::NormalizationForm_D);
    QString part;
    for (qsizetype end = 1; end <= apart.size(); ++end)
        if (const QString start = apart.left(end).normalized(QString::NormalizationForm_C); held(start)) part = start;
    return part;
}

}  // namespace

TextLimit::TextLimit(ui::TextBox* box, int maxBytes) : QObject(box), maxBytes_(maxBytes) {
    box->setFilter([this](const QString& document, const Edit& edit) { return filter(document, edit); });
}

// The edit is taken a character (a grapheme cluster) at a time, in Unicode NFC. A mark that
// comes after its letter composes with it, so the letter before the edit is taken with it.
Edit TextLimit::filter(const QString& document, const Edit& edit) {
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, document);
    boundaries.setPosition(edit.from);
    const int from = edit.from > 0 ? int(boundaries.toPreviousBoundary()) : 0;
    const QString letter = document.mid(from, edit.from - from);
    const QString joined = (letter + edit.text).normalized(QString::NormalizationForm_C);
    const QStringView whole(document);
    qsizetype room = maxBytes_ - bytes(whole.left(from)) - bytes(whole.mid(edit.to));
    QString kept;
    bool refused = false;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, joined);
    for (qsizetype start = 0, end; start < joined.size(); start = end) {
        end = characters.toNextBoundary();
        QString character = joined.mid(start, end - start);
        if (!held(character)) {
            refused = true;
            // The letter before the edit stays as it was when its new mark cannot be held with it.
            character = start == 0 && !letter.isEmpty() ? letter : heldPart(character);
        }
        if (bytes(character) > room) {
            refused = true;
            break;
        }
        room -= bytes(character);
        kept += character;
    }
    if (refused) {
        QApplication::beep();
        emit cut();
    }
    if (kept.startsWith(letter)) return {edit.from, edit.to, kept.mid(letter.size())};
    return {from, edit.to, kept};
}

}  // namespace entry

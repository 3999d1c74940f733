#include "textlimit.h"

#include "bank.h"

#include <QApplication>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace entry {

TextLimit::TextLimit(ui::TextBox* box, int maxBytes) : QObject(box), box_(box), maxBytes_(maxBytes) {
    connect(box, &QPlainTextEdit::textChanged, this, &TextLimit::check);
    check();
}

qsizetype TextLimit::bytes() const { return bank::encode(box_->text()).size(); }

void TextLimit::check() {
    if (cutting_) return;
    QTextDocument* document = box_->document();
    const QString now = document->toRawText();
    if (bytes() <= maxBytes_) {
        fitting_ = now;
        return;
    }
    // The edit's new characters are what stands between the parts it kept of the text
    // that fitted before it.
    const qsizetype shorter = std::min(now.size(), fitting_.size());
    qsizetype start = std::mismatch(now.begin(), now.begin() + shorter, fitting_.begin()).first - now.begin();
    const qsizetype kept = std::mismatch(now.rbegin(), now.rbegin() + (shorter - start), fitting_.rbegin()).first - now.rbegin();
    qsizetype end = now.size() - kept;
    if (start >= end) start = 0, end = now.size();  // no edit to blame: cut the text's end

    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, now);
    const auto boundaryBefore = [&](qsizetype at) {
        characters.setPosition(at);
        if (!characters.isAtBoundary()) characters.toPreviousBoundary();
        return std::max(start, characters.position());
    };
    QTextCursor cursor(document);
    cursor.joinPreviousEditBlock();  // one undo takes back the edit with its cut
    cutting_ = true;
    // Every character takes at least one byte (a surrogate pair two code units), so what
    // fits of the edit is never longer than this; the rest goes one character at a time.
    qsizetype to = boundaryBefore(std::min(end, start + 2 * qsizetype(maxBytes_)));
    do {
        cursor.setPosition(int(to));
        cursor.setPosition(int(end), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        end = to;
        to = to > start ? boundaryBefore(to - 1) : start;
    } while (bytes() > maxBytes_ && end > start);
    cursor.endEditBlock();
    cutting_ = false;
    fitting_ = document->toRawText();
    QApplication::beep();
    emit cut();
}

}  // namespace entry

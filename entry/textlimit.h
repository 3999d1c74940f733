#pragma once
// Keeps a text box within what one bank record can store. An edit (typing, a paste, Enter)
// that would take its text past the limit is cut back at once, at a character boundary,
// to what fits, with a beep: the teacher sees it while typing, and no save is ever refused
// for a text that was already typed.

#include "controls.h"

#include <QObject>
#include <QString>

namespace entry {

class TextLimit : public QObject {
    Q_OBJECT
public:
    // Counts the bytes of box->text() as the bank stores them; owned by the box.
    TextLimit(ui::TextBox* box, int maxBytes);

signals:
    void cut();  // an edit was cut back

private:
    void check();
    qsizetype bytes() const;

    ui::TextBox* box_;
    int maxBytes_;
    QString fitting_;  // the document's text after the last edit that fitted
    bool cutting_ = false;
};

}  // namespace entry

#pragma once
// Keeps a text box to what one bank record can store, so that what the box shows is what the
// pupil will read. Of each edit (typing, a paste, Enter, an input method's commit):
// - a letter that comes decomposed, a letter and then its combining mark as text copied from
//   many PDFs arrives, is composed (Unicode NFC), so that и and a breve go in as й;
// - a character that Windows-1251 has no byte for (emoji, CJK, most symbols) is refused;
// - what would take the text past the limit is cut off, at a character boundary;
// each at once and with a beep, the rest of the edit kept. The teacher sees it while typing,
// and no save is ever refused for a text that was already typed.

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
    void cut();  // an edit was cut back, or a character of it refused

private:
    ui::TextBox::Edit filter(const QString& document, const ui::TextBox::Edit& edit);

    int maxBytes_;
};

}  // namespace entry

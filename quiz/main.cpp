#include "design.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ui::startFontConfiguration();
    QApplication app(argc, argv);
    ui::initApplication();
    quiz::Form1 w;
    if (!w.Form_Load()) return 1;  // the reason has been shown already
    w.showDesign();
    return app.exec();
}

#include "design.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ui::initApplication();
    entry::Form1 window;
    window.Form_Load();
    window.showDesign();
    return app.exec();
}

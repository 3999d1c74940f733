#include "design.h"
#include "form1.h"

#include <QApplication>

#include <csignal>

int main(int argc, char* argv[]) {
    std::signal(SIGXFSZ, SIG_IGN);  // past a file-size limit a save fails with EFBIG and says so
    ui::startFontConfiguration();
    QApplication app(argc, argv);
    ui::initApplication();
    entry::Form1 window;
    window.Form_Load();
    window.showDesign();
    return app.exec();
}

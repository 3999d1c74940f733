// The floor that the start-up benchmark measures the two programs against: a bare Qt
// window, one label, shown maximised, with nothing of this project in it.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Ловирис"));
    label.showMaximized();
    return app.exec();
}

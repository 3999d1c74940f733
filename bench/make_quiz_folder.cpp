// Writes the benchmarks' quiz folder (quiz_folder.h) for scripts/bench-questions:
//   make_quiz_folder FOLDER    the folder must exist
#include "quiz_folder.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2 || !benchfolder::write(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: make_quiz_folder FOLDER (an existing folder to write the quiz into)\n");
        return 1;
    }
    return 0;
}

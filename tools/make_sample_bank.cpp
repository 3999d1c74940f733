// Writes the sample question bank, sample/1.txt and sample/2.txt, for the sample picture
// sample/мал/1.jpg: each question's rectangle goes round one thing in the picture, stored as
// a drag from its top-left to its bottom-right corner would store it, in window twips.
//
//   make_sample_bank FOLDER    (scripts/make-sample-bank runs it on sample/)

#include "bank.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

struct Question {
    const char* text;
    int left, right, top, bottom;  // the thing's box in picture pixels
};

// The things of the sample picture and their boxes.
constexpr Question Questions[] = {
    {"Де сонце?", 820, 960, 30, 170},      {"Покажи хмару", 330, 540, 50, 140},       {"Покажи будинок", 90, 330, 230, 520},
    {"Де дерево?", 410, 560, 200, 520},    {"Знайди автомобіль", 620, 870, 410, 530}, {"Де квітка?", 910, 990, 420, 560},
    {"Покажи пташку", 620, 720, 120, 180},
};

constexpr int Margin = 5;        // pixels of background between a thing and its rectangle
constexpr int PictureTop = 600;  // twips: the picture's top in the window

std::int16_t windowX(int px) { return std::int16_t(15 * px); }
std::int16_t windowY(int py) { return std::int16_t(PictureTop + 15 * py); }

bool fail(const bank::Error& error) {
    std::fprintf(stderr, "make_sample_bank: %s\n", qPrintable(bank::message(error)));
    return false;
}

// Record r of both files, opened and closed around it as the programs do.
bool writeRecord(const QDir& folder, int record, std::int16_t coordinate, const QString& text) {
    auto coordinates = bank::File::open(folder.filePath(bank::CoordinateFile));
    if (!coordinates.ok()) return fail(coordinates.error());
    auto texts = bank::File::open(folder.filePath(bank::TextFile));
    if (!texts.ok()) return fail(texts.error());
    bank::File file1 = coordinates.take(), file2 = texts.take();
    if (auto s = file1.writeCoordinate(record, coordinate); !s.ok()) return fail(s.error());
    if (auto s = file2.writeText(record, text); !s.ok()) return fail(s.error());
    if (auto s = file1.close(); !s.ok()) return fail(s.error());
    if (auto s = file2.close(); !s.ok()) return fail(s.error());
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_bank FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // A bank is never shortened by writing it, so an older, longer one is removed first.
    for (const QString& name : {bank::CoordinateFile, bank::TextFile}) QFile::remove(folder.filePath(name));
    int q = 0;
    for (const Question& question : Questions) {
        ++q;
        const std::int16_t corners[4] = {windowX(question.left - Margin), windowX(question.right + Margin),
                                         windowY(question.top - Margin), windowY(question.bottom + Margin)};
        for (int c = 1; c <= 4; ++c)
            if (!writeRecord(folder, bank::recordNumber(q, c), corners[c - 1], QString::fromUtf8(question.text))) return 1;
    }
    std::printf("%d questions written to %s\n", q, qPrintable(folder.path()));
    return 0;
}

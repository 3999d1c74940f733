/*
 * Copies the sample picture into the folder, makes that folder current, then fills both bank files
 * there by their relative names, four records to a question.
 */
#include "quiz_folder.h"

#include "bank.h"

#include <QDir>
#include <QFile>

#include <cstdint>

namespace benchfolder {

namespace {

// The grid covers Image1's place on the window, twips, but for the picture's first column of
// pixels: a coordinate 0 would end the bank.
constexpr int Left = 15, Top = 600, Width = 15360 - Left, Height = 9375, Columns = 10, Rows = Questions / Columns;

}  // namespace

bool write(const QString& path) {
    const QDir dir(path);
    // QFile::copy never overwrites, so a folder that already has the picture gives false.
    if (!dir.mkpath(QStringLiteral("мал")) ||
        !QFile::copy(QStringLiteral(SAMPLE_DIR "/мал/1.jpg"), dir.filePath(QStringLiteral("мал/1.jpg"))) ||
        !QDir::setCurrent(path))
        return false;
    auto coordinates = bank::File::open(bank::CoordinateFile);
    auto texts = bank::File::open(bank::TextFile);
    if (!coordinates.ok() || !texts.ok()) return false;
    bank::File file1 = coordinates.take(), file2 = texts.take();
    for (int q = 1; q <= Questions; ++q) {
        const int column = (q - 1) % Columns, row = (q - 1) / Columns;
        // Left, right, top, bottom. Multiplying before dividing makes neighbours share an edge
        // exactly: question 12 (column 1, row 1) gets 1549, 3084, 1537, 2475.
        const int corners[] = {Left + Width * column / Columns, Left + Width * (column + 1) / Columns,
                               Top + Height * row / Rows, Top + Height * (row + 1) / Rows};
        for (int c = 1; c <= 4; ++c) {
            const int r = bank::recordNumber(q, c);
            if (!file1.writeCoordinate(r, std::int16_t(corners[c - 1])).ok() ||
                !file2.writeText(r, QStringLiteral("Запитання %1").arg(q)).ok())
                return false;
        }
    }
    // Closed explicitly, since the destructor would drop a close error.
    return file1.close().ok() && file2.close().ok();
}

}  // namespace benchfolder

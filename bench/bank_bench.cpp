// Saving and loading the bank as both programs do it, one record per open of both files,
// through bank/ and through bare POSIX calls on the same files. The baseline gets its
// texts encoded once up front and keeps loaded texts as raw bytes, so it measures the
// file calls alone. Both sides open without waiting and check that what they opened is a
// regular file, as a bank file must be.

#include "bank.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A full save is 4000 records, so each of the two files grows to 4000 x 128 = 512000 bytes.
constexpr int SavedQuestions = 1000;
constexpr int LoadedQuestions = 100;
constexpr int Coordinates = 4;

struct Question {
    // Left, right, top, bottom: the order in which the entry window fills columns 1 to 4 of koord
    // and saves them.
    std::array<std::int16_t, Coordinates> rectangle;
    QString text;
};

std::vector<Question> questions(int count) {
    std::vector<Question> all;
    for (int q = 1; q <= count; ++q) {
        // The remainders keep every corner inside 16 bits: x peaks at 499 * 30 = 14970, its right
        // edge at 15870; y peaks at 600 + 299 * 30 = 9570, its bottom edge at 10170.
        const auto x = std::int16_t(q % 500 * 30), y = std::int16_t(600 + q % 300 * 30);
        all.push_back({{x, std::int16_t(x + 900), y, std::int16_t(y + 600)},
                       QStringLiteral("Запитання №%1: де на малюнку стоїть ця будівля?").arg(q)});
    }
    return all;
}

// Each benchmark works in a fresh folder of its own, as the programs work in theirs.
class Folder {
public:
    // Bank file names are relative, so changing the working directory is what sends both sides'
    // files here.
    Folder() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    // Runs before the members are destroyed, so the process has left the folder by the time
    // QTemporaryDir removes it.
    ~Folder() { QDir::setCurrent(previous_); }
    // Also catches a failed setCurrent(), whose result the constructor drops. The canonical path
    // is compared because the current path comes back with symbolic links resolved.
    bool ok() const { return dir_.isValid() && QDir::currentPath() == QDir(dir_.path()).canonicalPath(); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

bool saveRecord(int r, std::int16_t coordinate, const QString& text) {
    auto coordinates = bank::File::open(bank::CoordinateFile);
    auto texts = bank::File::open(bank::TextFile);
    if (!coordinates.ok() || !texts.ok()) return false;
    bank::File file1 = coordinates.take(), file2 = texts.take();
    // Text first, then coordinate, as the entry window saves them; a failed text leaves the
    // coordinate unwritten.
    const bool written = file2.writeText(r, text).ok() && file1.writeCoordinate(r, coordinate).ok();
    const bool closed1 = file1.close().ok();
    // close() stands first in the chain so that an earlier failure cannot short-circuit it away.
    return file2.close().ok() && closed1 && written;
}

bool loadRecord(int r) {
    auto coordinates = bank::File::open(bank::CoordinateFile, bank::File::Access::Read);
    auto texts = bank::File::open(bank::TextFile, bank::File::Access::Read);
    if (!coordinates.ok() || !texts.ok()) return false;
    bank::File file1 = coordinates.take(), file2 = texts.take();
    auto coordinate = file1.readCoordinate(r);
    auto text = file2.readText(r);
    // Keeps the optimiser from dropping the read. A failed result still holds a default value, so
    // looking at it before ok() is harmless.
    benchmark::DoNotOptimize(coordinate.value());
    benchmark::DoNotOptimize(text.value().constData());
    const bool closed1 = file1.close().ok();
    return file2.close().ok() && closed1 && coordinate.ok() && text.ok();
}

// Numbers records from 1 without a gap, matching bank::recordNumber: question 2 with c = 0 gets r
// = 5 = 4 * (2 - 1) + 1. Stops at the first failure.
template <class Record>
bool everyRecord(const std::vector<Question>& all, Record record) {
    int r = 0;
    for (const Question& question : all)
        for (int c = 0; c < Coordinates; ++c)
            if (!record(++r, question, c)) return false;
    return true;
}

using RawRecord = std::array<char, bank::RecordLength>;
constexpr char CoordinatePath[] = "1.txt";
constexpr char TextPath[] = "2.txt";

// Builds the same record as File::writeText: length low byte first, text, zero filler. The encoded
// text must fit in 126 bytes; the longest here, question 1000, takes 49.
RawRecord rawText(const QString& text) {
    const QByteArray bytes = bank::encode(text);
    RawRecord record{};
    record[0] = char(bytes.size() & 0xFF);
    record[1] = char(bytes.size() >> 8);
    std::memcpy(record.data() + 2, bytes.constData(), std::size_t(bytes.size()));
    return record;
}

// Gives -1 both when open() fails and when the path is no regular file, so callers test only the
// sign.
int rawOpen(const char* path, int access) {
    const int fd = ::open(path, access | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    struct stat st;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool rawSaveRecord(int r, std::int16_t coordinate, const RawRecord& text) {
    const int fd1 = rawOpen(CoordinatePath, O_RDWR);
    const int fd2 = rawOpen(TextPath, O_RDWR);
    RawRecord value{};
    std::memcpy(value.data(), &coordinate, sizeof coordinate);  // little-endian machine
    const off_t at = off_t(r - 1) * bank::RecordLength;
    // A short write counts as failure here, while File::writeRecord goes on with the remainder.
    const bool written = fd1 >= 0 && fd2 >= 0 && ::pwrite(fd2, text.data(), text.size(), at) == bank::RecordLength &&
                         ::pwrite(fd1, value.data(), value.size(), at) == bank::RecordLength;
    // A plain & evaluates both sides, so the second descriptor is closed even when closing the
    // first fails; && would leak it.
    const bool closed = (fd1 < 0 || ::close(fd1) == 0) & (fd2 < 0 || ::close(fd2) == 0);
    return written && closed;
}

bool rawLoadRecord(int r) {
    const int fd1 = rawOpen(CoordinatePath, O_RDONLY);
    const int fd2 = rawOpen(TextPath, O_RDONLY);
    RawRecord coordinate{}, text{};
    const off_t at = off_t(r - 1) * bank::RecordLength;
    // Only the coordinate's 2 bytes are read, where bank::File reads the whole record. Reading
    // past the end gives 0 and passes, leaving the buffer zero.
    const bool read =
        fd1 >= 0 && fd2 >= 0 && ::pread(fd1, coordinate.data(), 2, at) >= 0 && ::pread(fd2, text.data(), text.size(), at) >= 0;
    benchmark::DoNotOptimize(coordinate.data());
    benchmark::DoNotOptimize(text.data());
    const bool closed = (fd1 < 0 || ::close(fd1) == 0) & (fd2 < 0 || ::close(fd2) == 0);
    return read && closed;
}

void saveBank(benchmark::State& state) {
    Folder folder;
    if (!folder.ok()) return state.SkipWithError("no temporary folder");
    const auto all = questions(SavedQuestions);
    // The first pass extends the files; later ones overwrite the same records, since opening never
    // truncates.
    for (auto _ : state)
        if (!everyRecord(all, [](int r, const Question& q, int c) { return saveRecord(r, q.rectangle[c], q.text); }))
            return state.SkipWithError("save failed");
    state.SetItemsProcessed(state.iterations() * SavedQuestions);
}

void saveBankBare(benchmark::State& state) {
    Folder folder;
    if (!folder.ok()) return state.SkipWithError("no temporary folder");
    const auto all = questions(SavedQuestions);
    std::vector<RawRecord> texts;
    for (const Question& question : all) texts.push_back(rawText(question.text));
    for (auto _ : state)
        if (!everyRecord(all, [&](int r, const Question& q, int c) {
                // Four consecutive records share one encoded text: r = 1 to 4 give index 0, r = 5
                // gives 1.
                return rawSaveRecord(r, q.rectangle[c], texts[(r - 1) / Coordinates]);
            }))
            return state.SkipWithError("save failed");
    state.SetItemsProcessed(state.iterations() * SavedQuestions);
}

// The loader is a template argument, so both sides run the same loop over a bank written the same
// way, by saveRecord, before timing starts.
template <bool (*Load)(int)>
void load(benchmark::State& state) {
    Folder folder;
    const auto all = questions(LoadedQuestions);
    // The folder is checked first, so a failed one never lets records be written into the
    // directory the benchmark was started from.
    if (!folder.ok() || !everyRecord(all, [](int r, const Question& q, int c) { return saveRecord(r, q.rectangle[c], q.text); }))
        return state.SkipWithError("could not write the bank to load");
    for (auto _ : state)
        for (int r = 1; r <= LoadedQuestions * Coordinates; ++r)
            if (!Load(r)) return state.SkipWithError("load failed");
    state.SetItemsProcessed(state.iterations() * LoadedQuestions);
}

}  // namespace

// Names match up to the slash, pairing each bank case with its baseline; both of a pair use the
// same time unit.
BENCHMARK(saveBank)->Name("save_1000_questions/bank")->Unit(benchmark::kMillisecond);
BENCHMARK(saveBankBare)->Name("save_1000_questions/posix")->Unit(benchmark::kMillisecond);
BENCHMARK(load<loadRecord>)->Name("load_100_questions/bank")->Unit(benchmark::kMicrosecond);
BENCHMARK(load<rawLoadRecord>)->Name("load_100_questions/posix")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

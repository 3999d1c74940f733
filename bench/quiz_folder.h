#pragma once
// The quiz folder that the pupil's window is benchmarked in: the sample picture and a bank
// of 100 questions whose rectangles tile the picture in a 10 x 10 grid, each touching its
// neighbours as the answers on a real quiz picture do.

#include <QString>

namespace benchfolder {

inline constexpr int Questions = 100;

// Writes the folder into the existing folder `path` and makes it the working directory.
bool write(const QString& path);

}  // namespace benchfolder

#pragma once
// The random numbers of the question draw.

namespace quiz {

// One value r, 0 <= r < 1, from a generator seeded anew for this single value. The seed mixes
// the system's entropy source with a high-resolution clock reading, so that two calls within
// one clock tick still differ: a redraw loop that waits for an unasked question cannot stick
// on one value.
double reseededRandom();

}  // namespace quiz

// The process-wide pseudo-random generator of the RANDOM built-in; seedable for tests.
#pragma once

#include <QtGlobal>

namespace zr::builtins {

// A number from 0 to Bound - 1; 0 for a bound below 1. Safe from any thread.
qint32 RandomBelow(qint32 Bound);
// Restarts the sequence from Seed (the generator starts from a random seed).
void SetRandomSeed(quint32 Seed);

}  // namespace zr::builtins

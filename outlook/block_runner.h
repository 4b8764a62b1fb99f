// Runs split into fixed blocks, each with its own random stream, spread
// over worker threads. The blocks and streams depend only on the seed and
// the number of runs, never on the threads, so that a simulation gives the
// same numbers on any machine as long as it sums per-block results in an
// order-free way (integer counts).
//
// Threading: RunBlocks works on the calling thread and on threads - 1 more
// std::threads that it starts and joins before it returns. Blocks are taken
// from a shared counter; `work` runs concurrently on different workers and
// must only touch the state of its worker (worker index 0..threads-1).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <pcg_random.hpp>

namespace kicktab {

// Part of the reproducibility contract: changing it changes every result.
inline constexpr int64_t kRunsPerBlock = 1024;

struct RunBlock {
    int64_t Index = 0;     // 0, 1, ... in the order of the runs
    int64_t FirstRun = 0;  // Index * kRunsPerBlock
    int64_t Runs = 0;      // kRunsPerBlock, fewer in the last block
};

struct BlockControl {
    // Read before each block; once true, no new block starts.
    const std::atomic<bool>* Cancel = nullptr;
    // Raised by the runs of each finished block (relaxed order): a window's
    // timer may read it from any thread for its progress bar.
    std::atomic<int64_t>* RunsDone = nullptr;
};

// The random stream of a block: PCG32 (pcg-cpp) with the block index as its
// stream and a state scrambled from the seed and the index (SplitMix64), so
// that neighbouring blocks and seeds share nothing visible.
pcg32 BlockStream(uint64_t seed, int64_t block);

// Workers for `requested` threads (0 or less: one per hardware thread),
// never more than there are blocks, at least 1.
int32_t WorkerCount(int32_t requested, int64_t runs);

// Calls work(worker, block) once for every block of runs on WorkerCount
// workers (worker 0 being the calling thread; if the system refuses a
// thread, the others take its blocks). Returns false when cancelled: then
// some blocks were not run.
bool RunBlocks(int64_t runs, int32_t workers, const BlockControl& control,
               const std::function<void(int32_t worker, const RunBlock& block)>& work);

}  // namespace kicktab

/*
 * Splits runs into blocks of kRunsPerBlock and hands them out through one shared atomic counter to
 * worker threads. Each block gets its own PCG32 stream that depends only on the seed and the block
 * index. WorkerCount picks the number of workers. RunBlocks starts workers - 1 threads, runs
 * worker 0 on the calling thread and joins the others before it returns.
 */
#include "outlook/block_runner.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace kicktab {
namespace {

uint64_t SplitMix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

int64_t BlockCount(int64_t runs) {
    // Rounds up, so 2050 runs give (2050 + 1023) / 1024 = 3 blocks; zero or negative runs give no
    // block.
    return runs <= 0 ? 0 : (runs + kRunsPerBlock - 1) / kRunsPerBlock;
}

}  // namespace

pcg32 BlockStream(uint64_t seed, int64_t block) {
    const uint64_t index = static_cast<uint64_t>(block);
    // The index also selects the PCG stream, so blocks differ even if their scrambled states were
    // to match.
    return pcg32(SplitMix64(SplitMix64(seed) ^ index), index);
}

int32_t WorkerCount(int32_t requested, int64_t runs) {
    // hardware_concurrency may report 0; the clamp below then still yields one worker, as it does
    // for zero blocks.
    int64_t workers = requested > 0 ? requested : std::thread::hardware_concurrency();
    workers = std::min(workers, BlockCount(runs));
    return static_cast<int32_t>(std::max<int64_t>(workers, 1));
}

bool RunBlocks(int64_t runs, int32_t workers, const BlockControl& control,
               const std::function<void(int32_t worker, const RunBlock& block)>& work) {
    const int64_t blocks = BlockCount(runs);
    std::atomic<int64_t> next{0};
    std::atomic<bool> cancelled{false};
    auto loop = [&](int32_t worker) {
        for (;;) {
            if (control.Cancel && control.Cancel->load(std::memory_order_relaxed)) {
                cancelled.store(true, std::memory_order_relaxed);
                return;
            }
            // Each index goes to exactly one worker, and indexes at or past blocks end that
            // worker's loop.
            const int64_t index = next.fetch_add(1, std::memory_order_relaxed);
            if (index >= blocks) return;
            RunBlock block;
            block.Index = index;
            block.FirstRun = index * kRunsPerBlock;
            // Only the last block is short: with 2050 runs, block 2 starts at 2048 and holds 2
            // runs.
            block.Runs = std::min(kRunsPerBlock, runs - block.FirstRun);
            work(worker, block);
            if (control.RunsDone)
                control.RunsDone->fetch_add(block.Runs, std::memory_order_relaxed);
        }
    };

    std::vector<std::thread> threads;
    for (int32_t w = 1; w < workers; ++w) {
        try {
            threads.emplace_back(loop, w);
        } catch (const std::system_error&) {
            break;  // fewer threads: the results do not depend on them
        }
    }
    loop(0);
    for (std::thread& t : threads) t.join();
    // This reports only cancellations that a worker saw before claiming a block; a flag raised
    // after the last claim still returns true.
    return !cancelled.load();
}

}  // namespace kicktab

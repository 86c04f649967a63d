/*
 * Times the loading of the game's tables, the multiplication and division of big numbers, and
 * Util::ParseString on an amount. The arithmetic runs over the same operand sizes twice, through
 * BigInteger and through bare GMP calls, so the two can be compared pair by pair. Operands are
 * built from generated binary digits before the timed loops start.
 */
#include "constants/random_source.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "foundation/db_mgr.h"
#include "foundation/util.h"

#include <benchmark/benchmark.h>
#include <gmp.h>

namespace ruvenhall {
namespace {

/// From the baked files to the records.
void LoadAllTables(benchmark::State& state) {
    const Engine engine({.contentFolder = Resources::InstalledFolder()});
    for ([[maybe_unused]] auto iteration : state) {
        // Dropping the previous tables is part of the measured time; it lets every pass load from
        // nothing.
        DiscardSingletons();
        DBMgr::Instance().Initialize();
        DBMgr::Instance().LoadDataBase();
    }
    state.counters["levels"] = static_cast<double>(DBMgr::GetAll<DBLevel>().size());
    DiscardSingletons();
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond)->Iterations(10);

std::string RandomBits(std::int64_t count) {
    RandomSource random(count);
    // The leading 1 fixes the length and rules out zero, so the value can be a divisor: a count of
    // 3 gives 4 to 7.
    std::string bits = "1";
    while (std::ssize(bits) < count)
        bits += random.Next(0, 2) ? '1' : '0';
    return bits;
}

/// The bits of the two operands: a large amount with a small factor, as in most rules, and with a large one.
void OperandSizes(benchmark::internal::Benchmark* benchmark) {
    // Six pairs in all, with the left operand never given fewer bits than the right.
    benchmark->ArgsProduct({{60, 400, 1400}, {20}})->Args({60, 60})->Args({400, 200})->Args({1400, 190});
}

template <class Operation>
void WithBigInteger(benchmark::State& state, Operation operation) {
    const BigInteger left(RandomBits(state.range(0)), 2);
    const BigInteger right(RandomBits(state.range(1)), 2);
    for ([[maybe_unused]] auto iteration : state) {
        // The result is made anew each time, so its construction and destruction are timed too,
        // unlike in WithBareGmp.
        BigInteger result = operation(left, right);
        benchmark::DoNotOptimize(&result);
    }
}
BENCHMARK_CAPTURE(WithBigInteger, Multiply, std::multiplies())->Apply(OperandSizes);
BENCHMARK_CAPTURE(WithBigInteger, Divide, std::divides())->Apply(OperandSizes);

/// The yardstick, at its best: the result's memory is reused.
void WithBareGmp(benchmark::State& state, void (*operation)(mpz_ptr, mpz_srcptr, mpz_srcptr)) {
    mpz_t left, right, result;
    mpz_init_set_str(left, RandomBits(state.range(0)).c_str(), 2);
    mpz_init_set_str(right, RandomBits(state.range(1)).c_str(), 2);
    mpz_init(result);
    for ([[maybe_unused]] auto iteration : state)
        operation(result, left, right);
    // The null pointer marks the end of the argument list for mpz_clears.
    mpz_clears(left, right, result, nullptr);
}
BENCHMARK_CAPTURE(WithBareGmp, Multiply, mpz_mul)->Apply(OperandSizes);
BENCHMARK_CAPTURE(WithBareGmp, Divide, mpz_tdiv_q)->Apply(OperandSizes);

void WriteShortAmount(benchmark::State& state) {
    const BigInteger amount(RandomBits(state.range(0)), 2);
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(Util::ParseString(amount));
}
// In decimal, 60 bits are 18 or 19 digits and 1,400 bits are 422.
BENCHMARK(WriteShortAmount)->Arg(60)->Arg(1400);

} // namespace
} // namespace ruvenhall

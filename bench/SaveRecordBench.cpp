// Writing and reading the whole save record: our codec, and the same record through a real .NET
// binary formatter (mono) for comparison. Mono times itself inside its own process (median of its
// repetitions); those medians are reported here as manual times next to ours.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "persistence/PlayerData.h"
#include "support/SaveRecordSupport.h"

using persistence::PlayerData;
using namespace testing_support;

namespace {

const PlayerData& Record() {
    static const PlayerData d = DistinctiveRecord(0);
    return d;
}

void BM_SaveRecordWrite(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes = persistence::WritePlayerData(Record());
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = double(persistence::WritePlayerData(Record()).size());
}

void BM_SaveRecordRead(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = persistence::WritePlayerData(Record());
    for (auto _ : state) {
        auto read = persistence::ReadPlayerData(bytes);
        if (!read) state.SkipWithError(read.error().c_str());
        benchmark::DoNotOptimize(read);
    }
}

// Medians in nanoseconds from one run of the mono program, or an error text.
struct MonoTimes {
    std::map<std::string, double> ns;
    std::string error;
};

const MonoTimes& Mono() {
    static const MonoTimes times = [] {
        MonoTimes t;
        if (InteropCommand().empty()) {
            t.error = "mono was not found when the build was configured (install mono-mcs and mono-runtime)";
            return t;
        }
        char pattern[] = "/tmp/pellbrook-bench-XXXXXX";
        if (!mkdtemp(pattern)) {
            t.error = "no temporary folder";
            return t;
        }
        const std::string values = std::string(pattern) + "/values.txt";
        WriteText(values, RecordText(Record()));
        CommandResult r = RunInterop("bench '" + values + "' 15 200");
        std::remove(values.c_str());
        std::remove(pattern);
        if (r.status != 0) {
            t.error = "the mono program failed: " + r.out;
            return t;
        }
        std::istringstream in(r.out);
        std::string key;
        double v;
        while (in >> key >> v) t.ns[key] = v;
        return t;
    }();
    return times;
}

void MonoTime(benchmark::State& state, const char* key) {
    const MonoTimes& t = Mono();
    for (auto _ : state) {
        if (!t.error.empty()) {
            state.SkipWithError(t.error.c_str());
            break;
        }
        state.SetIterationTime(t.ns.at(key) * 1e-9);
    }
    if (t.error.empty()) state.counters["bytes"] = t.ns.at("bytes");
}

void BM_MonoFormatterWrite(benchmark::State& state) { MonoTime(state, "write_ns"); }
void BM_MonoFormatterRead(benchmark::State& state) { MonoTime(state, "read_ns"); }

}  // namespace

BENCHMARK(BM_SaveRecordWrite)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveRecordRead)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonoFormatterWrite)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonoFormatterRead)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

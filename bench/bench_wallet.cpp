// Loading and saving a wallet of many item keys, as a play-scene load and a reward do: the cost
// per key must not grow with the number of keys. Compare the per-key times of the sizes.
#include <benchmark/benchmark.h>

#include <string>

#include "data/DataCenter.h"
#include "data/TransformDictionary.h"

namespace {

std::string SavedWallet(int keys) {
    TransformDictionary wallet;
    for (int i = 0; i < keys; ++i) {
        wallet.keys.push_back("item" + std::to_string(i));
        wallet.values.push_back(i);
    }
    wallet.keys.front() = "Money";
    return wallet.ToJson();
}

void BM_WalletLoadAndSave(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const std::string saved = SavedWallet(keys);
    for (auto _ : state) {
        DataCenter dc;
        dc.items = TransformDictionary::FromJson(saved, "bench").ToDictionary();
        dc.AddMoney(100);
        benchmark::DoNotOptimize(TransformDictionary(dc.items).ToJson());
    }
    state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(BM_WalletLoadAndSave)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

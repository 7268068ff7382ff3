// Runs one fuzz target where libFuzzer is not available: every file of its seed corpus,
// then a fixed number of seeded mutations of them, so each run tries the same inputs.
//   deadhills_fuzz_corpus TARGET CORPUS_DIR MUTATIONS [SEED]
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace {

using Bytes = std::vector<uint8_t>;
// Limits mutated inputs only; the seeds themselves run at full length.
constexpr size_t kMaxInput = 16 * 1024;

Bytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Bytes the readers give meaning to: a flip into one of them reaches deeper than noise.
constexpr std::string_view kTokens[] = {"[", "]", "{", "}", ",", ":", "\"", "<", ">", "/", "-", "+", "0", "9",
                                        "1e309", "-2147483649", "nan", "inf", "true", "null", "\n", "\xff",
                                        "\"name\"", "\"children\"", "\"prefab\"", "\"components\"", "\"type\""};

// All draws come from one generator, so an input depends on the seed and on the draws before it:
// adding a draw anywhere changes the inputs that follow.
class Mutator {
public:
    explicit Mutator(uint32_t seed) : random(seed) {}

    Bytes Mutate(const Bytes& original, const std::vector<Bytes>& corpus)
    {
        Bytes out = original;
        const int steps = Pick(1, 4);
        for (int i = 0; i < steps; ++i) Step(out, corpus);
        if (out.size() > kMaxInput) out.resize(kMaxInput);
        return out;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    // Gives 0 for an empty buffer, which is fine for inserting but not for indexing, so the cases
    // that touch a byte check for emptiness first. Otherwise the result is below the size, so
    // insertions land before an existing byte and not at the end.
    size_t At(const Bytes& bytes) { return bytes.empty() ? 0 : static_cast<size_t>(Pick(0, static_cast<int>(bytes.size()) - 1)); }

    void Step(Bytes& out, const std::vector<Bytes>& corpus)
    {
        switch (Pick(0, 5)) {
        case 0:
            if (!out.empty()) out[At(out)] ^= static_cast<uint8_t>(1u << Pick(0, 7));
            break;
        case 1:
            if (!out.empty()) out[At(out)] = static_cast<uint8_t>(Pick(0, 255));
            break;
        case 2: {
            const size_t from = At(out);
            // Cut to what is left: with 10 bytes, a start at 8 and a draw of 16, two bytes go. An
            // empty buffer gives a count of 0 and nothing is erased.
            const size_t count = std::min<size_t>(static_cast<size_t>(Pick(1, 16)), out.size() - std::min(from, out.size()));
            out.erase(out.begin() + static_cast<std::ptrdiff_t>(from), out.begin() + static_cast<std::ptrdiff_t>(from + count));
            break;
        }
        case 3: {
            const std::string_view token = kTokens[Pick(0, static_cast<int>(std::size(kTokens)) - 1)];
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(At(out)), token.begin(), token.end());
            break;
        }
        case 4: {  // repeat a stretch: deep nesting, long lists
            if (out.empty()) break;
            const size_t from = At(out);
            const size_t count = std::min<size_t>(static_cast<size_t>(Pick(1, 64)), out.size() - from);
            // Copied first, because insert must not take its source from the vector it grows.
            const Bytes stretch(out.begin() + static_cast<std::ptrdiff_t>(from), out.begin() + static_cast<std::ptrdiff_t>(from + count));
            // Adds at most 8 times 64 bytes. The position is computed afresh each round, since
            // insert may reallocate.
            for (int r = Pick(1, 8); r > 0; --r) out.insert(out.begin() + static_cast<std::ptrdiff_t>(from), stretch.begin(), stretch.end());
            break;
        }
        default: {  // splice in part of another seed
            // Needs at least one seed, which main ensures. The pick may be the very seed being
            // mutated; that is fine, as out is a separate copy.
            const Bytes& other = corpus[static_cast<size_t>(Pick(0, static_cast<int>(corpus.size()) - 1))];
            if (other.empty()) break;
            const size_t from = At(other);
            const size_t count = std::min<size_t>(static_cast<size_t>(Pick(1, 256)), other.size() - from);
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(At(out)), other.begin() + static_cast<std::ptrdiff_t>(from),
                       other.begin() + static_cast<std::ptrdiff_t>(from + count));
            break;
        }
        }
    }

    std::mt19937 random;
};

} // namespace

int main(int argc, char** argv)
{
    // Exit code 2 marks a run that couldn't start. A fault ends the process inside the target, so
    // the closing message and code 0 are reached only after the inputs have all returned.
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TARGET CORPUS_DIR MUTATIONS [SEED]\n", argv[0]);
        return 2;
    }
    const std::string_view name = argv[1];
    const auto* target = std::find_if(std::begin(dh::fuzz::kTargets), std::end(dh::fuzz::kTargets),
                                      [&](const auto& t) { return t.name == name; });
    if (target == std::end(dh::fuzz::kTargets)) {
        std::fprintf(stderr, "no fuzz target '%s'\n", argv[1]);
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argv[2])) files.push_back(entry.path());
    // directory_iterator promises no order; sorting keeps the pairing of seeds and random draws
    // the same from run to run.
    std::sort(files.begin(), files.end());
    std::vector<Bytes> corpus;
    for (const auto& file : files) corpus.push_back(ReadFile(file));
    // Both the modulo in the mutation loop and the splice step need a seed to pick.
    if (corpus.empty()) {
        std::fprintf(stderr, "no seeds in %s\n", argv[2]);
        return 2;
    }
    const long mutations = std::stol(argv[3]);
    Mutator mutator(argc > 4 ? static_cast<uint32_t>(std::stoul(argv[4])) : 1u);
    // Unchanged seeds go first, so a fault in one of them shows before any mutation is tried.
    for (const Bytes& seed : corpus) target->run(seed.data(), seed.size());
    for (long i = 0; i < mutations; ++i) {
        // Takes the seeds in turn: with 5 seeds, i = 7 starts from index 2. Mutations start from a
        // stored seed and don't build on each other.
        const Bytes input = mutator.Mutate(corpus[static_cast<size_t>(i) % corpus.size()], corpus);
        target->run(input.data(), input.size());
    }
    std::printf("%s: %zu seeds and %ld mutations, no fault\n", argv[1], corpus.size(), mutations);
    return 0;
}

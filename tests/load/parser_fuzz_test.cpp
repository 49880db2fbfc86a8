// The front-end properties over the kept corpus and over seeded random,
// generated and mutated inputs. ZORV_FUZZ_COUNT sets how many random inputs
// run (a few thousand by default, to keep the suite quick); the libFuzzer
// target under tests/fuzz searches far wider.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "tests/fuzz/frontend_check.h"

namespace {

namespace fs = std::filesystem;

// The directory is found from the path the compiler recorded for this source, so the source tree
// must still be there at run time. Directory order is unspecified, so the same seed may pick other
// files on another machine.
std::vector<std::string> corpus() {
    std::vector<std::string> out;
    fs::path dir = fs::path(__FILE__).parent_path().parent_path() / "fuzz" / "corpus";
    for (const auto& entry : fs::directory_iterator(dir)) {
        // Binary mode keeps line endings and control bytes as stored.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        out.push_back(text.str());
    }
    return out;
}

size_t randomcount() {
    const char* count = std::getenv("ZORV_FUZZ_COUNT");
    // Text that is not a number converts to 0, and then the random test runs no inputs.
    return count ? size_t(std::strtoull(count, nullptr, 10)) : 20000;
}

// Expressions from the grammar of the language, so that most of them pass
// the check and reach the comparison with the plain reading.
class Maker {
public:
    explicit Maker(uint32_t seed) : rng(seed) {}

    // At depth 0 or below only the first three cases can be picked, and these do not recurse. The
    // other cases go one level down, so the recursion ends.
    std::string expr(int depth) {
        // The moduli below repeat the lengths of these tables: 10 names, 21 binary and 5 unary
        // operators. Change them together.
        static const char* names[] = {"a", "b", "x", "g", "ab_c", "K", "S", "05", "12", "_"};
        static const char* binary[] = {";", "\\", "?", "\n", "&", "|", "=", "<", ">", "#", " ", "@",
                                       "+", "-", ":", ".", "*", "/", "%", "'", "^"};
        static const char* unary[] = {"!", "\"", "$", "`", "~"};
        int pick = depth <= 0 ? int(rng() % 3) : int(rng() % 12);
        switch (pick) {
        case 0:
        case 1: return names[rng() % 10];
        case 2: return "[" + noise(6) + "]";
        case 3: return "(" + expr(depth - 1) + ")";
        case 4:
        case 5: return expr(depth - 1) + binary[rng() % 21] + expr(depth - 1);
        case 6: return unary[rng() % 5] + expr(depth - 1);
        case 7: return expr(depth - 1) + unary[rng() % 5];
        case 8: return "g(" + expr(depth - 1) + "," + expr(depth - 1) + ")";
        case 9: return "x{" + expr(depth - 1) + "," + expr(depth - 1) + "}" + expr(depth - 1);
        case 10: return expr(depth - 1) + gap() + expr(depth - 1);
        default: return "f(" + expr(depth - 1) + ")" + "(" + expr(depth - 1) + ")";
        }
    }

    // The gap can be empty, and then the two neighbours run together: "a" and "b" become the
    // single name "ab".
    std::string gap() {
        static const char* gaps[] = {" ", "\n", "  ", " \n ", ""};
        return gaps[rng() % 5];
    }

    // Bytes drawn mostly from the characters the front end treats apart.
    std::string noise(size_t most) {
        // The NUL is appended separately because a literal converted to a string ends at its first
        // NUL.
        static const std::string alphabet = std::string("ab_xK05 \n\t\r()[]{},;\\?&|=<>#@+-:.*/%'^!\"$`~") + '\0';
        std::string out;
        // The length runs from 0 to most inclusive. About one byte in eight comes from the whole
        // byte range instead of the alphabet.
        size_t n = rng() % (most + 1);
        for (size_t i = 0; i < n; ++i)
            out += rng() % 8 ? alphabet[rng() % alphabet.size()] : char(rng() % 256);
        return out;
    }

    std::string mutate(std::string s) {
        // Counting down to 0 inclusive gives one to four edits.
        for (int k = int(rng() % 4); k >= 0; --k) {
            // The position may equal the size, which is valid for insert but not for erasing or
            // replacing, so those two cases test it again.
            size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
            switch (rng() % 4) {
            case 0: s.insert(at, noise(3)); break;
            case 1:
                if (!s.empty() && at < s.size()) s.erase(at, 1 + rng() % 3);
                break;
            case 2:
                if (!s.empty() && at < s.size()) s[at] = noise(1).empty() ? '(' : noise(1)[0];
                break;
            default: s.insert(at, s.substr(at / 2, rng() % 8)); break;
            }
        }
        return s;
    }

    uint32_t next() { return rng(); }

private:
    std::mt19937 rng;
};

TEST(ParserFuzz, KeptCorpus) {
    std::vector<std::string> kept = corpus();
    // An empty corpus would otherwise pass without checking anything.
    ASSERT_FALSE(kept.empty());
    for (const std::string& input : kept) EXPECT_EQ(frontend::check(input), "") << "[" << input << "]";
}

// Inputs rotate through four sources: grammatical, mutated grammatical, mutated corpus and plain
// noise. The corpus must not be empty, since its size is used as a modulus. The first fault ends
// the test and prints the input.
TEST(ParserFuzz, SeededRandomInputs) {
    std::vector<std::string> kept = corpus();
    Maker maker(20240611);
    size_t count = randomcount();
    for (size_t i = 0; i < count; ++i) {
        std::string input;
        switch (i % 4) {
        case 0: input = maker.expr(int(maker.next() % 6)); break;
        case 1: input = maker.mutate(maker.expr(int(maker.next() % 5))); break;
        case 2: input = maker.mutate(kept[maker.next() % kept.size()]); break;
        default: input = maker.noise(40); break;
        }
        std::string fault = frontend::check(input);
        ASSERT_EQ(fault, "") << "input " << i << " [" << input << "]";
    }
}

}  // namespace

// Program text before parsing: the bracket and comma check, the normaliser,
// the partner of a bracket, and the cutting of a text at its top-level
// characters (those outside every (..), {..} and [..]). Inside a [..] literal
// only square brackets count and they nest; inside a group ( and { open alike,
// ) and } close alike, and literals are passed over whole.
#pragma once

#include <cstdint>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "term/base/stops.h"

// Positions in a text, in increasing order. Cutters consume it from the front
// when spans are read left to right and from the back when read right to
// left; an offset at an opener stands for its whole group. The parser makes
// one for every span at every level, so an empty list allocates nothing.
class Offsets {
public:
    Offsets() = default;
    Offsets(std::initializer_list<int64_t> list) : v(list) {}
    bool empty() const { return head == v.size(); }
    size_t size() const { return v.size() - head; }
    int64_t front() const {
        SURE(!empty(), "!u.empty()");
        return v[head];
    }
    int64_t back() const {
        SURE(!empty(), "!u.empty()");
        return v.back();
    }
    void push_back(int64_t x) { v.push_back(x); }
    void pop_front() {
        SURE(!empty(), "!u.empty()");
        ++head;
    }
    void pop_back() {
        SURE(!empty(), "!u.empty()");
        v.pop_back();
    }
    std::vector<int64_t>::const_iterator begin() const { return v.begin() + std::ptrdiff_t(head); }
    std::vector<int64_t>::const_iterator end() const { return v.end(); }

private:
    std::vector<int64_t> v;
    size_t head = 0;
};

// The bracket and comma check of a raw program text. On the first fault it
// answers false with message set to the error string ("Match[code]..." or
// "Comma[code]...") and position to base + the index of the fault.
bool progmtch(const std::string& text, int64_t base, std::string& message, int64_t& position);
bool progfine(const std::string& text);
// The text without its leading and trailing blanks and newlines.
std::string progtrim(const std::string& text);
// The text first followed by the texts of rest, in their order.
std::vector<std::string> progvcat(std::string first, std::vector<std::string> rest);
// The normalised text: trimmed, and every run of blanks and newlines between
// tokens dropped or made one blank or one newline.
std::string posecomb(const std::string& text);
// The position of the partner of the bracket at init, or init for any other
// byte and for a bracket that has no partner in hero.
int64_t posedual(const std::string& hero, int64_t init);

// A text with the partner of each of its brackets found in one walk, so that
// a walk over a top level passes a group in one step. A bracket that has no
// partner (only in text the check refuses) is its own partner, a plain byte.
class Source {
public:
    explicit Source(std::string text);
    const std::string& text() const { return hero; }
    int64_t size() const { return int64_t(hero.size()); }
    unsigned char at(int64_t i) const { return static_cast<unsigned char>(hero[size_t(i)]); }
    int64_t dual(int64_t i) const { return duals[size_t(i)]; }

private:
    std::string hero;
    std::vector<int64_t> duals;
};

// A set of bytes, written as the NUL-terminated list of its members; NUL is
// never a member.
class Charset {
public:
    constexpr Charset(const char* list) {
        for (; *list; ++list) {
            unsigned char c = static_cast<unsigned char>(*list);
            bits[c >> 6] |= uint64_t(1) << (c & 63);
        }
    }
    constexpr bool has(unsigned char c) const { return (bits[c >> 6] >> (c & 63)) & 1; }

private:
    uint64_t bits[4] = {0, 0, 0, 0};
};

// A span of a source text, the stretch [b, e); spans never split a group.
struct Span {
    const Source* src;
    int64_t b;
    int64_t e;

    bool none() const { return e <= b; }
    int64_t size() const { return e - b; }
    unsigned char at(int64_t i) const { return src->at(i); }
    // One past the group that opens at i, or i + 1 for any other byte.
    int64_t past(int64_t i) const {
        int64_t d = src->dual(i);
        return (d > i ? d : i) + 1;
    }
    // The stretch strictly inside the group that opens at o; empty when the
    // opener has no partner.
    Span inner(int64_t o) const { return Span{src, o + 1, past(o) - 1 > o ? past(o) - 1 : o + 1}; }
    std::string text() const { return src->text().substr(size_t(b), size_t(e - b)); }
};

// The top-level positions of the characters of set.
Offsets posecuts(const std::string& text, Charset set);
Offsets posecuts(Span t, Charset set);
// The first top-level position at or after start whose character is in set,
// or -1.
int64_t progseek(int64_t start, Span t, Charset set);

// Spans between offsets; they never include the offset characters.
Span brakhead(const Offsets& l, Span t);
Span braktail(Offsets& l, Span t);
Span brakdrop(const Offsets& l, Span t);
Span brakback(Offsets& l, Span t);
Span brakthru(const Offsets& l, Span t);
std::string brakhead(const Offsets& l, const std::string& text);
std::string braktail(Offsets& l, const std::string& text);
bool braknone(const Offsets& l);
bool braksome(const Offsets& l);
// The second offset of l, or d when l holds one offset.
int64_t brakpick(Offsets l, int64_t d);

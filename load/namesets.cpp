#include "load/namesets.h"

#include <utility>

#include "term/base/stops.h"

namespace {

constexpr const char* sortempty = "()";

// std::string orders char as unsigned char, which is the byte order of names.
int sortcomp(const Term& a, const Term& b) { return a.u().compare(b.u()); }

// Puts the elements of front, first to last, before tail.
Term sortlink(std::vector<Term>& front, Term tail) {
    for (size_t i = front.size(); i-- > 0;) tail = selfmate(std::move(front[i]), std::move(tail));
    return tail;
}

}  // namespace

Term sortnone() { return Term(sortempty); }

Term sortlone(Term x) { return selfmate(std::move(x), sortnone()); }

// The chains are walked in loops, never by recursion, so that a long set
// costs no native stack.
Term sortplus(Term a, Term b) {
    std::vector<Term> front;
    while (a.p() && b.p()) {
        Term ha = a.q(), hb = b.q();
        int c = sortcomp(ha, hb);
        if (c == 0) {
            front.push_back(std::move(ha));
            a = a.r();
            b = b.r();
        } else if (c < 0) {
            front.push_back(std::move(ha));
            a = a.r();
        } else {
            front.push_back(std::move(hb));
            b = b.r();
        }
    }
    return sortlink(front, a.o() ? std::move(b) : std::move(a));
}

bool sortseek(Term set, Term x) {
    std::string key = x.u();
    while (set.p()) {
        int c = set.q().u().compare(key);
        if (c == 0) return true;
        if (c > 0) return false;
        set = set.r();
    }
    return false;
}

Term sortstow(Term set, Term x) {
    std::vector<Term> front;
    Term rest = set;
    while (rest.p()) {
        Term h = rest.q();
        int c = sortcomp(h, x);
        if (c == 0) return set;
        if (c > 0) break;
        front.push_back(std::move(h));
        rest = rest.r();
    }
    return sortlink(front, selfmate(std::move(x), std::move(rest)));
}

int64_t sortspan(Term set) {
    int64_t n = 0;
    while (set.p()) {
        ++n;
        set = set.r();
    }
    return n;
}

Term sortskip(Term set, Term x) {
    std::vector<Term> front;
    Term rest = set;
    while (rest.p()) {
        Term h = rest.q();
        int c = sortcomp(h, x);
        if (c == 0) return sortlink(front, rest.r());
        if (c > 0) break;
        front.push_back(std::move(h));
        rest = rest.r();
    }
    return set;
}

std::string sortdump(Term set) {
    if (set.o()) return sortempty;
    std::string out = "(";
    for (bool first = true; set.p(); set = set.r(), first = false) {
        if (!first) out += ' ';
        out += set.q().u();
    }
    return out + ")";
}

void sortsuit(std::vector<std::string>& k, SortLess less) {
    std::vector<std::string> j = k;
    sortswap(j, k, less, 0, int64_t(k.size()));
}

// Top-down merge sort of k[m, m+n) through the scratch j; the recursion
// depth is the logarithm of n. On a tie the right half's element goes first.
void sortswap(std::vector<std::string>& j, std::vector<std::string>& k, SortLess less, int64_t m, int64_t n) {
    if (n < 2) return;
    SURE(j.size() == k.size(), "j.size()==k.size()");
    SURE(m >= 0 && uint64_t(m + n) <= j.size(), "m+n<=j.size()");
    int64_t h = n / 2;
    sortswap(j, k, less, m, h);
    sortswap(j, k, less, m + h, n - h);
    int64_t l = m, r = m + h, o = m;
    while (l < m + h && r < m + n) j[size_t(o++)] = less(k[size_t(l)], k[size_t(r)]) ? k[size_t(l++)] : k[size_t(r++)];
    while (l < m + h) j[size_t(o++)] = k[size_t(l++)];
    while (r < m + n) j[size_t(o++)] = k[size_t(r++)];
    for (int64_t i = m; i < m + n; ++i) k[size_t(i)] = j[size_t(i)];
}

bool mintless(std::string a, std::string b) { return a < b; }

bool planflat(std::string text) {
    for (char c : text)
        if (c == '\n' || c == '[' || c == ']') return false;
    return true;
}

#include "text/values/cards.h"

#include "numbers/pairing.h"
#include "term/base/stops.h"
#include "text/values/render.h"

namespace {

constexpr const char* cardlowr = "abcdefghijklmnopqrustvwzxy";
constexpr const char* cardhigh = "ABCDEFGHIJKLMNOPQRUSTVWZXY";
constexpr const char* carddgts = "0123456789";
constexpr const char* cardoper = "~!@#$%^&*<>-|+/=";
constexpr const char* cardpunc = "\\.`'\":;?(){},";
// Code k is named by the pairing code k + 145, past the small trees.
constexpr uint64_t cardbase = 145;

struct CardTables {
    std::string digs, glyf;
    void run(char rank, const std::string& glyphs) {
        digs.append(glyphs.size(), rank);
        glyf += glyphs;
    }
    CardTables() {
        run('2', carddgts);
        run('2', cardhigh);
        run('2', cardoper);
        run('2', "_");
        run('3', "_");
        run('3', cardlowr);
        run('3', carddgts);
        run('3', cardhigh);
        run('3', cardoper);
        run('3', cardpunc);
        run('1', "_");
        run('1', cardlowr);
        run('1', carddgts);
        run('1', cardhigh);
        run('1', cardoper);
        run('1', cardpunc);
        run('1', "[]");
        run('2', "[](){},");
        run('3', "[]");
        run('2', std::string(cardpunc, 8));
        SURE(digs.size() == 256 && glyf.size() == 256, "cardtables");
    }
};

const CardTables& cardtables() {
    static const CardTables tables;
    return tables;
}

}  // namespace

std::string carddigs() { return cardtables().digs; }

std::string cardglyf() { return cardtables().glyf; }

Card& cardbook() {
    Card& card = bothchar();
    if (!card.empty()) return card;
    const CardTables& t = cardtables();
    for (uint64_t k = 0; k < 256; ++k) {
        unsigned char c = nopqchar(static_cast<unsigned char>(t.digs[k] - '0'), static_cast<unsigned char>(t.glyf[k]));
        if (c == '\n' || c == '[' || c == ']') continue;
        std::string m = twinname(k + cardbase);
        std::string one(1, char(c));
        card[m] = one;
        card[one] = m;
    }
    return card;
}

int64_t cardspot(std::string p) {
    SURE(p != "[]" && p.size() >= 2, "p!=\"[]\"");
    int64_t i = int64_t(p.size()) - 2;
    if (p[size_t(i)] != ']') return i;
    int64_t depth = 1;
    while (depth != 0 && i > 0) {
        --i;
        if (p[size_t(i)] == ']') ++depth;
        else if (p[size_t(i)] == '[') --depth;
    }
    return i;
}

std::string cardleft(std::string p) { return p.substr(0, size_t(cardspot(p))) + "]"; }

// A last item that is a raw newline has no name; it comes back as itself.
std::string cardrght(std::string p) {
    int64_t i = cardspot(p);
    std::string t = p.substr(size_t(i), p.size() - size_t(i) - 1);
    if (t.size() != 1) return t;
    Card& card = cardbook();
    auto l = card.find(t);
    return l == card.end() ? t : l->second;
}

std::string cardjoin(std::string list, std::string item) {
    Card& card = cardbook();
    auto found = card.find(item);
    if (found != card.end()) item = found->second;
    list.pop_back();
    return list + item + "]";
}

bool cardknil(std::string s) { return s == "[]"; }

Card& bothchar() {
    static Card card;
    return card;
}

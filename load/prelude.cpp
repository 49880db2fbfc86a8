#include "load/prelude.h"

#include <utility>

#include "load/names.h"
#include "load/parser.h"
#include "load/source.h"
#include "term/check.h"
#include "term/tables.h"

namespace {

// One definition a piece: the name (an operator in brackets), a backslash
// and a letter for each parameter, a backslash and the body.
constexpr const char* coreparts[] = {
    R"z(,A\a\aS BKK)z",
    R"z(,B\a\b\c\a b(c))z",
    R"z(,C\a\b\c\a c b)z",
    R"z(,D\a\b\c\d\a b c(d))z",
    R"z(,E\a\b\c\d\e\a b c(d,e))z",
    R"z(,F\a\b\Vb a)z",
    R"z(,G\a\VZ BW(BC)DDV(U))z",
    R"z(,H\a\I)z",
    R"z(,I\a\a)z",
    R"z(,J\a\b\c\Va b)z",
    R"z(,K\a\b\a)z",
    R"z(,L\a\aK K(KH))z",
    R"z(,M\a\a a)z",
    R"z(,N\a\K)z",
    R"z(,O\a\b\b a(b))z",
    R"z(,P\a\a XS I)z",
    R"z(,Q\a\aZK)z",
    R"z(,R\a\aZH)z",
    R"z(,U\a\V XJ a)z",
    R"z(,S\a\b\c\a c b(c))z",
    R"z(,T\a\b\b a)z",
    R"z(,V\a\b\c\c a b)z",
    R"z(,W\a\b\a b b)z",
    R"z(,Z\a\b\Za)z",
    R"z(,X\a\b\c\d\Vb a(d,c))z",
    R"z(,Y\a\b\a Ya b)z",
    R"z(,[\]\a\b\c\ABCDEFGHIJKLMNOPQRSTUVWXYZ)z",
    R"z(,[{]\a\b\c\Z)z",
    R"z(,[&]\q\r\q r H)z",
    R"z(,[|]\q\r\qKr)z",
    R"z(,[<]\q\r\less q r)z",
    R"z(,[>]\q\r\gteq q r)z",
    R"z(,[=]\q\r\same q r)z",
    R"z(,[#]\q\r\diff q r)z",
    R"z(,[+]\q\r\plus q r)z",
    R"z(,[-]\q\r\dash q r)z",
    R"z(,[*]\q\r\mult q r)z",
    R"z(,[/]\q\r\over q r)z",
    R"z(,[%]\q\r\cent q r)z",
    R"z(,[^]\q\r\powa q r)z",
    R"z(,[$]\p\   buck p)z",
    R"z(,[~]\p\   wave p)z",
    R"z(,[@]\T)z",
    R"z(,[.]\T)z",
    R"z(,[;]\I)z",
    R"z(,[?]\I)z",
    R"z(,[:]\I)z",
    R"z(,[']\I)z",
    R"z(,["]\I)z",
    R"z(,[!]\VHK)z",
};

constexpr const char* lambtext = "\\";
constexpr const char* lettext = "{";
constexpr const char* failtext = "Z";
constexpr const char* unittext = "I";
constexpr const char* swaptext = "T";
// The parse of an empty pair of parentheses begins with this byte.
constexpr char hollow = '}';

struct Head {
    bool some;    // the piece is a definition
    bool hollow;  // written with an empty pair of parentheses after the name
    std::string name;
    Term body;
};

// A definition is ((\ HEAD) BODY) whose HEAD is a name leaf, or a pair
// (NAME X) with X the parse of "()"; any other piece is no definition.
Head loadhead(const Term& t) {
    Head h{false, false, std::string(), Term()};
    if (t.o()) return h;
    Term lamb = t.q();
    if (lamb.o() || lamb.q().u() != lambtext) return h;
    Term head = lamb.r();
    if (head.p()) {
        Term x = head.r();
        if (x.p() || x.t() != hollow) return h;
        h.hollow = true;
        h.name = head.q().u();
    } else {
        h.name = head.u();
    }
    if (!namesane(h.name)) return h;
    h.some = true;
    h.body = t.r();
    return h;
}

// The placeholder of a builtin of arity n: n lambdas over a, b, ...
// (the first outermost) around the atom Z.
Term loadholl(int n) {
    Term body(failtext);
    for (int i = n - 1; i >= 0; --i) body = Term(lambtext)(Term(std::string(1, char('a' + i))))(body);
    return body;
}

}  // namespace

const std::string& coretext() {
    static const std::string text = [] {
        std::string all;
        for (const char* part : coreparts) all += part;
        return all;
    }();
    return text;
}

bool loadkept(const std::string& bare) {
    if (bare == lambtext || bare == lettext || bare == unittext || bare == swaptext) return true;
    return regstabl().count(bare) != 0;
}

BuiltinTable& loadinit() {
    bothoath().clear();
    bothbike().clear();
    regstabl().clear();
    BuiltinTable& table = regstabl();
    Oath& oath = bothoath();
    std::string text = posecomb(coretext());
    Offsets cuts = posecuts(text, ",");
    while (braksome(cuts)) {
        Head h = loadhead(precbind(braktail(cuts, text)));
        SURE(h.some && !h.hollow, "namesane(u)");
        oath[namenude(h.name)] = h.body;
    }
    return table;
}

Error loadtext(int64_t base, std::string text) {
    Error e;
    std::string message;
    int64_t position = -1;
    if (!progmtch(text, base, message, position)) {
        e.position = position;
        e.type = message.substr(0, 5);
        e.message = std::move(message);
        return e;
    }
    Oath& oath = bothoath();
    Bike& bike = bothbike();
    for (const auto& [name, entry] : regstabl()) oath[name] = loadholl(entry.arity);
    std::string norm = posecomb(text);
    Offsets cuts = posecuts(norm, ",");
    oath[""] = precbind(brakhead(cuts, norm));
    while (braksome(cuts)) {
        int64_t k = cuts.front();
        Head h = loadhead(precbind(braktail(cuts, norm)));
        if (!h.some) continue;
        std::string bare = namenude(h.name);
        if (loadkept(bare)) {
            e.position = base + k + 1;
            e.type = "Built";
            e.message = "Built in function [" + bare + "] cannot be re-defined.";
            return e;
        }
        if (h.hollow) {
            oath[bare] = Term(unittext)(h.body);
            bike[bare] = 1;
        } else {
            oath[bare] = h.body;
            bike.erase(bare);
        }
    }
    return e;
}

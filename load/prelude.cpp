/*
 * Joins the prelude's pieces into one text and loads them as the first entries of oath. Loading
 * combs the text, cuts it at its outer commas and stores the body of each piece under its bare
 * name. It must run before the program's own definitions are added, since it wipes the shared
 * tables.
 */
#include "load/prelude.h"

#include "load/rows.h"

#include "load/definitions.h"
#include "load/parser.h"
#include "load/source.h"
#include "term/base/stops.h"
#include "term/graph/tables.h"
#include "text/bytes/names.h"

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

}  // namespace

const std::string& coretext() {
    static const std::string text = [] {
        std::string all;
        for (const char* part : coreparts) all += part;
        return all;
    }();
    return text;
}

BuiltinTable& loadinit() {
    loadhook();
    bothoath().clear();
    bothbike().clear();
    regstabl().clear();
    // This second call meets the table just cleared, so it refills it through the filler that
    // loadhook registered; the hook therefore has to come first.
    BuiltinTable& table = regstabl();
    Oath& oath = bothoath();
    std::string text = posecomb(coretext());
    // The offsets index the combed text, not coretext(). The comma within (d,e) in E is no cut,
    // because the walk steps over bracket pairs.
    Offsets cuts = posecuts(text, ",");
    while (braksome(cuts)) {
        // braktail also removes the front offset, which ends the loop: ",H\a\I,I\a\a" has cuts 0
        // and 6 and yields "H\a\I" first.
        Head h = loadhead(precbind(braktail(cuts, text)));
        SURE(h.some && !h.hollow, "namesane(u)");
        oath[namenude(h.name)] = h.body;
    }
    return table;
}

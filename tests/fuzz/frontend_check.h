// What must hold when the front end meets any byte string: the bracket and
// comma check reports a well-formed error or passes; the normaliser is
// idempotent and keeps a passing text passing; the partner table agrees with
// posedual; every piece parses, and small pieces read as the plain recursive
// reading does; raw, unchecked text parses too. Shared by the libFuzzer
// target and the replay test; answers "" or the first thing that failed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "load/parser.h"
#include "load/positions.h"
#include "load/source.h"
#include "tests/fuzz/oracle.h"
#include "tests/load/shape.h"

namespace frontend {

// The oracle recurses along the nesting of a piece, so it reads only
// pieces this small and this shallow.
constexpr size_t oraclesize = 4096;
constexpr int64_t oracledepth = 64;

inline int64_t nesting(const std::string& t) {
    int64_t depth = 0, most = 0;
    for (char c : t) {
        if (c == '(' || c == '[' || c == '{') most = std::max(most, ++depth);
        else if (c == ')' || c == ']' || c == '}') --depth;
    }
    return most;
}

inline std::string check(const std::string& data) {
    std::string message;
    int64_t position = -1;
    bool fine = progmtch(data, 0, message, position);
    if (!fine) {
        if (position < 0 || position >= int64_t(data.size())) return "fault position outside the text";
        std::string type = message.substr(0, 5);
        if (type != "Match" && type != "Comma") return "fault type " + type;
        if (message.substr(5, 7) != "[" + sitecode(position) + "]") return "fault code of " + message;
        char c = data[size_t(position)];
        if (type == "Comma" ? c != ',' : !nchrsane(static_cast<unsigned char>(c))) return "fault not at its byte";
    }

    std::string normal = posecomb(data);
    if (posecomb(normal) != normal) return "normaliser not idempotent";
    if (fine && !progfine(normal)) return "normalised text fails the check";

    // Raw text, checked or not, parses to some term.
    shape(precbind(data));
    if (!fine) return "";

    Source source(normal);
    for (int64_t i = 0; i < source.size(); ++i) {
        bool square = source.at(i) == '[' || source.at(i) == ']';
        if ((square || source.dual(i) != i) && source.dual(i) != posedual(normal, i))
            return "partner table disagrees at " + std::to_string(i);
    }

    Offsets l = posecuts(normal, ",");
    std::string piece = brakhead(l, normal);
    while (true) {
        std::string term = shape(precbind(piece));
        if (piece.size() <= oraclesize && nesting(piece) <= oracledepth) {
            std::string plain = oracle::expr(piece);
            if (term != plain) return "piece [" + piece + "] reads " + term + " not " + plain;
        }
        if (braknone(l)) break;
        piece = braktail(l, normal);
    }
    return "";
}

}  // namespace frontend

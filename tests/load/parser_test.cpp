/*
 * Compares the terms that precbind builds with their expected shape, from single operators up to
 * programs nested a million deep. Most tables hold normalised text. Where blanks and line breaks
 * matter, posecomb runs first, as precbind expects its output. Terms too deep to write out are
 * compared by height, which walks them with its own stack. The front-end test follows a program
 * from the bracket check through normalising and cutting at commas to the parser, and the Items
 * tests cover the leaves and call lists beneath the operators.
 */
#include "load/parser.h"

#include <gtest/gtest.h>

#include "load/source.h"
#include "tests/load/shape.h"

namespace {

// Here term is the printed form: (f x) for an application and the bare text for a leaf.
struct ReadCase {
    std::string text;
    std::string term;
};

// Takes a half-open range, so tables of different lengths can share it. A failed row is reported
// with its text and the rows after it still run.
void expectreads(const ReadCase* begin, const ReadCase* end) {
    for (const ReadCase* c = begin; c != end; ++c) EXPECT_EQ(shape(precbind(c->text)), c->term) << "[" << c->text << "]";
}

TEST(Parser, WorkedExamples) {
    // An infix operator is applied to its left side and then its right, so a+b reads as ((+ a) b).
    // A let x{y}b applies the brace to the name, the value and the body, and a line break applies
    // the later line to the earlier one. A missing operand becomes the leaf }: in a<=b the =
    // stands to the right of < with nothing before it, which gives ((< a) ((= }) b)).
    const ReadCase cases[] = {
        {"a\\b", "((\\ a) b)"},
        {"a\\b\\c", "((\\ a) ((\\ b) c))"},
        {"a\\b\\a b", "((\\ a) ((\\ b) (a b)))"},
        {"a;b;c", "((; a) ((; b) c))"},
        {"a;b\\c", "((; a) ((\\ b) c))"},
        {"x{y}b", "((({ x) y) b)"},
        {"x{a,b,c}y", "((({ x) ((, ((, a) b)) c)) y)"},
        {"x{y}b\\c", "((({ x) y) ((\\ b) c))"},
        {"x{}y", "((({ x) }) y)"},
        {"x{y}", "((({ x) y) })"},
        {"a?b?c", "((? ((? a) b)) c)"},
        {"a?b&c", "((? a) ((& b) c))"},
        {"a\nb\nc", "(c (b a))"},
        {"g x y\nh", "(h ((g x) y))"},
        {"a&b&c", "((& a) ((& b) c))"},
        {"a=b&c=d", "((& ((= a) b)) ((= c) d))"},
        {"a=b<c", "((= a) ((< b) c))"},
        {"a<=b", "((< a) ((= }) b))"},
        {"a b c", "((a b) c)"},
        {"a@b@c", "((@ ((@ a) b)) c)"},
        {"a b+c", "(a ((+ b) c))"},
        {"a+b c", "(((+ a) b) c)"},
        {"a+b-c", "((- ((+ a) b)) c)"},
        {"a*b/c", "((/ ((* a) b)) c)"},
        {"a^b^c", "((^ a) ((^ b) c))"},
        {"a+b*c^d", "((+ a) ((* b) ((^ c) d)))"},
        {"a+", "((+ a) })"},
        {"+a", "((+ }) a)"},
        {"x!$", "($ (! x))"},
        {"!$x", "(! ($ x))"},
        {"!", "(! })"},
        {"$g x", "(($ g) x)"},
        {"g!x$y", "((g (! x)) ($ y))"},
        {"g!$x", "(g (! ($ x)))"},
        {"!Kx", "(! (K x))"},
        {"a\"b\"", "(\" (a (\" b)))"},
        // Edge cases.
        {"", "}"},
        {"+", "((+ }) })"},
        {";", "((; }) })"},
        {"\\", "((\\ }) })"},
        {"^", "((^ }) })"},
        {"g(a+b)*c", "((* (g ((+ a) b))) c)"},
        {"[a+b]", "[a+b]"},
        {"x{1}y{2}z", "((({ x) 1) ((({ y) 2) z))"},
        {"a+*b", "((+ a) ((* }) b))"},
    };
    expectreads(std::begin(cases), std::end(cases));
}

// Each level against the one above and below it, and the grouping of its
// own operators.
TEST(Parser, LevelsAndDirections) {
    // The higher the level, the tighter it binds: a+b^c*d groups b^c first, then the product, then
    // the sum. The direction decides between operators of one level, so a-b-c starts with a-b but
    // a^b^c with b^c. It also decides where an empty operand lands: a++b puts } in the left sum,
    // a^^b in the right power.
    const ReadCase cases[] = {
        // 1: ; \ { to the right, loosest.
        {"a;b{c}d\\e", "((; a) ((({ b) c) ((\\ d) e)))"},
        {"a\\b?c", "((\\ a) ((? b) c))"},
        {"a?b\\c", "((\\ ((? a) b)) c)"},
        {"a\\b;c\\d", "((\\ a) ((; b) ((\\ c) d)))"},
        {"x{a}y{b}", "((({ x) a) ((({ y) b) }))"},
        {"{a}b", "((({ }) a) b)"},
        // 2: ? and newline to the left.
        {"a?b\nc", "(c ((? a) b))"},
        {"a\nb?c", "((? (b a)) c)"},
        {"a&b?c", "((? ((& a) b)) c)"},
        // 3: & | to the right.
        {"a|b&c", "((| a) ((& b) c))"},
        {"a&b|c", "((& a) ((| b) c))"},
        {"a=b|c", "((| ((= a) b)) c)"},
        // 4: = < > # to the right.
        {"a#b>c", "((# a) ((> b) c))"},
        {"a>b=c<d", "((> a) ((= b) ((< c) d)))"},
        {"a=b c", "((= a) (b c))"},
        {"a b=c", "((= (a b)) c)"},
        // 5: blank and @ to the left.
        {"a b@c d", "(((@ (a b)) c) d)"},
        {"a@b c", "(((@ a) b) c)"},
        {"a@b+c", "((@ a) ((+ b) c))"},
        // 6: + - : . to the left.
        {"a:b.c", "((. ((: a) b)) c)"},
        {"a-b-c", "((- ((- a) b)) c)"},
        {"a.b*c", "((. a) ((* b) c))"},
        // 7: * / % ' to the left.
        {"a%b'c", "((' ((% a) b)) c)"},
        {"a*b^c", "((* a) ((^ b) c))"},
        {"a^b*c", "((* ((^ a) b)) c)"},
        // 8: ^ to the right, over the unary levels.
        {"a^b^c^d", "((^ a) ((^ b) ((^ c) d)))"},
        {"!a^b!", "((^ (! a)) (! b))"},
        {"a+b^c*d", "((+ a) ((* ((^ b) c)) d))"},
        // Empty operands between operators of one level and of two.
        {"a++b", "((+ ((+ a) })) b)"},
        {"a^^b", "((^ a) ((^ }) b))"},
        {"a\\\\b", "((\\ a) ((\\ }) b))"},
        {"a+", "((+ a) })"},
        {"a;", "((; a) })"},
        {"?a", "((? }) a)"},
    };
    expectreads(std::begin(cases), std::end(cases));
}

TEST(Parser, UnaryRuns) {
    // A unary character with an item after it applies to that item, and one at the end of a run
    // applies to the whole run before it, so g(a)! is (! (g a)). Blanks and infix operators end a
    // run: in a+b! the mark reaches b alone. Several at the end nest outwards, so x~` applies ~
    // first. Call lists bind tighter still: g!x(y) negates nothing but (x y).
    const ReadCase cases[] = {
        {"!a+b", "((+ (! a)) b)"},
        {"a+b!", "((+ a) (! b))"},
        {"~`x", "(~ (` x))"},
        {"x~`", "(` (~ x))"},
        {"!x!", "(! (! x))"},
        {"!!", "(! (! }))"},
        {"!(a)", "(! a)"},
        {"g!(a)", "(g (! a))"},
        {"g(a)!", "(! (g a))"},
        {"g!$x~y", "((g (! ($ x))) (~ y))"},
        {"g!x(y)", "(g (! (x y)))"},
        {"$[t]", "($ [t])"},
        {"g[!]", "(g [!])"},
        {"!(a!b)", "(! (a (! b)))"},
        {"a!b c!d", "((a (! b)) (c (! d)))"},
    };
    expectreads(std::begin(cases), std::end(cases));
}

// Lets, lambdas and call lists nest through groups.
TEST(Parser, GroupsInsideExpressions) {
    // A group bounds a lambda, whose body would otherwise run on to the right: (a\b)(c) applies
    // the lambda to c, while f\g(x) keeps the call inside the body. Parentheses add no node of
    // their own, so (((a))) is the bare leaf.
    const ReadCase cases[] = {
        {"f\\g(x)", "((\\ f) (g x))"},
        {"f x(y)", "(f (x y))"},
        {"g(h(a),b)", "((g (h a)) b)"},
        {"(a\\b)(c)", "(((\\ a) b) c)"},
        {"x{a\\b}x c", "((({ x) ((\\ a) b)) (x c))"},
        {"x{y{1}y}x", "((({ x) ((({ y) 1) y)) x)"},
        {"(p q){V a b}p", "((({ (p q)) ((V a) b)) p)"},
        {"g(x{1}x,2)", "((g ((({ x) 1) x)) 2)"},
        {"(((a)))", "a"},
        {"((a)(b))", "(a b)"},
    };
    expectreads(std::begin(cases), std::end(cases));
}

// The parser reads normalised text; these go through the normaliser first,
// as the loader sends them.
TEST(Parser, NormalisedLines) {
    // A line break beside an operator disappears, as in the first row, while one between two items
    // stays and acts as an operator. Several breaks in a row count as one, and blanks around a
    // break, a brace or an operator leave nothing behind.
    const ReadCase cases[] = {
        {"a\n+b", "((+ a) b)"},
        {"a\\K 7\n5", "((\\ a) (5 (K 7)))"},
        {"  a  +  b  ", "((+ a) b)"},
        {"a \n b", "(b a)"},
        {"g (x) h", "((g x) h)"},
        {"x { y } z", "((({ x) y) z)"},
        {"g( )", "(g })"},
        {"f \\ x \\\n  x x", "((\\ f) ((\\ x) (x x)))"},
        {"a\n\n  b\n c", "(c (b a))"},
    };
    // The shared helper passes its text straight to precbind, so this loop calls posecomb itself.
    for (const ReadCase& c : cases) EXPECT_EQ(shape(precbind(posecomb(c.text))), c.term) << "[" << c.text << "]";
}

// Text that the bracket check would refuse still reads as some term, and a
// bracket without a partner reads as a plain character.
TEST(Parser, UnbalancedTextReadsAsATerm) {
    // A closing parenthesis or square bracket without a partner joins the name before it, so a)b
    // is the leaf a) applied to b, but after a capital it is an item of its own. An unmatched
    // opening one is an item applied to what follows. An open brace still makes a let, with } for
    // the parts that are absent.
    const ReadCase cases[] = {
        {")", ")"},           {"(", "("},           {"[", "["},         {"a)b", "(a) b)"},
        {"(a", "(( a)"},      {"{", "((({ }) }) })"}, {"}", "}"},        {"x{a", "((({ x) }) a)"},
        {"a]", "a]"},         {"[a", "([ a)"},      {"((a)", "(( a)"},  {"A)", "(A ))"},
    };
    expectreads(std::begin(cases), std::end(cases));
}

// The number of applications on the longest path from the root to a leaf.
size_t height(const Term& t) {
    size_t most = 0;
    // The pending nodes are kept on the heap, because recursion over a chain of a million
    // applications could exhaust the call stack. The bare pointers stay valid as t holds the whole
    // term during the walk.
    std::vector<std::pair<const Node*, size_t>> work{{t.n, 0}};
    while (!work.empty()) {
        auto [n, d] = work.back();
        work.pop_back();
        // A node with text is a leaf and has no sides to follow. For ((+ a) b) the leaves lie at
        // depths 2, 2 and 1, so the height is 2.
        if (nodegetu(n)) {
            most = std::max(most, d);
        } else {
            work.push_back({nodeleft(n), d + 1});
            work.push_back({noderght(n), d + 1});
        }
    }
    return most;
}

// Sanitizer builds run the same cases a tenth as deep: they are there to
// watch memory, and native recursion would overflow there long before.
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t deep = 100000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// GCC announces the address sanitizer with a macro and Clang through __has_feature. That question
// sits in a nested condition because a preprocessor without __has_feature could not parse it in
// the same line as the defined test.
constexpr size_t deep = 100000;
#else
constexpr size_t deep = 1000000;
#endif
#else
constexpr size_t deep = 1000000;
#endif
constexpr size_t some = deep / 10;

// The memory is reserved once for the full length, so a million appends do not move the text again
// and again. A count of 0 gives an empty string.
std::string times(const std::string& s, size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (size_t i = 0; i < n; ++i) out += s;
    return out;
}

// Nesting and chains a million deep read without native recursion.
TEST(Parser, MillionDeep) {
    // Parentheses vanish, so a million of them leave the leaf a, while nested square brackets are
    // literal text and come back whole.
    EXPECT_EQ(shape(precbind(times("(", deep) + "a" + times(")", deep))), "a");
    EXPECT_EQ(shape(precbind(times("[", some) + times("]", some))), times("[", some) + times("]", some));
    EXPECT_EQ(shape(precbind("g(a,g(a,b))")), "((g a) ((g a) b))");

    // The heights follow from what a layer adds above the next one. A call or prefix adds one
    // application, and so do a list, a power and a lambda, whose innermost layer has the operator
    // one step deeper, hence the extra 1. A sum puts its left side two applications down, which
    // gives 2 * deep. A let does the same with its value, and the brace of the innermost let lies
    // at 3, so the total is 2 * (some - 1) + 3 = 2 * some + 1.
    const struct {
        const char* what;
        std::string text;
        size_t height;
    } cases[] = {
        {"calls", times("g(", deep) + "a" + times(")", deep), deep},
        {"sums", "a" + times("+a", deep), 2 * deep},
        {"lambdas", times("a\\", deep) + "a", deep + 1},
        {"prefixes", times("!", deep) + "x", deep},
        {"lists", times("g(a,", some) + "b" + times(")", some), some + 1},
        {"powers", "a" + times("^a", some), some + 1},
        {"lines", "a" + times("\na", some), some},
        {"items", times("a ", some) + "a", some},
        {"suffixes", "x" + times("!", some), some},
        {"runs", "g" + times("!x", some), some + 1},
        {"lets", times("x{", some) + "a" + times("}x", some), 2 * some + 1},
        {"operands", times("a+(", some) + "a" + times(")", some), some + 1},
    };
    // The label is printed on failure in place of the text, which can be millions of characters
    // long.
    for (const auto& c : cases) EXPECT_EQ(height(precbind(c.text)), c.height) << c.what;
}

// A deep program goes through the whole front end as the loader runs it.
TEST(Parser, DeepProgramThroughTheFrontEnd) {
    std::string program = "a\\" + times("g(", deep) + "a" + times(")", deep) + ",g\\x\\x";
    std::string message;
    int64_t position = -1;
    // The later steps work on text whose brackets match, so a refusal ends the test here.
    ASSERT_TRUE(progmtch(program, 0, message, position));
    std::string text = posecomb(program);
    // The program has one comma outside its brackets, so it is cut into two pieces: the main
    // expression and the definition of g.
    Offsets l = posecuts(text, ",");
    Term main = precbind(brakhead(l, text));
    // The nested calls are deep applications high, and the lambda around them puts its body one
    // step further down.
    EXPECT_EQ(height(main), deep + 1);
    ASSERT_TRUE(braksome(l));
    // Taking the second piece uses up the offsets, as the check after it confirms. Its binders
    // nest to the right.
    EXPECT_EQ(shape(precbind(braktail(l, text))), "((\\ g) ((\\ x) x))");
    EXPECT_TRUE(braknone(l));

    // With one closing parenthesis too few, the inner pairs match and the outermost opening one is
    // left over, so the error points at position 0.
    std::string open = times("(", deep) + "a" + times(")", deep - 1);
    EXPECT_FALSE(progmtch(open, 0, message, position));
    EXPECT_EQ(position, int64_t(0));
    EXPECT_EQ(message, "Match[,,,,,]Right dangling parenthesis.");
}

TEST(Items, AtomsAndRuns) {
    // Bytes that are neither letters nor digits, such as a tab, a carriage return, \x7f or \xff,
    // are one item each. A group or a bracketed text counts as one item as well, so g[x](y) joins
    // three items from the left.
    const ReadCase cases[] = {
        {"ab12Cd", "(((ab 12) C) d)"},
        {"Kx", "(K x)"},
        {"Goo", "(G oo)"},
        {"x1y", "((x 1) y)"},
        {"1_2", "((1 _) 2)"},
        {"x_1", "(x_ 1)"},
        {"_x", "_x"},
        {"05", "05"},
        {"0000", "0000"},
        {"SKK", "((S K) K)"},
        {"a\tb", "((a \t) b)"},
        {"K\r", "(K \r)"},
        {"\x7f\xff", "(\x7f \xff)"},
        {"(a)b", "(a b)"},
        {"[x]y", "([x] y)"},
        {"x[y]", "(x [y])"},
        {"[x][y]", "([x] [y])"},
        {"g[x](y)", "((g [x]) y)"},
        {"[p[q]r]", "[p[q]r]"},
        {"[(]", "[(]"},
        {"[a b]", "[a b]"},
    };
    for (const ReadCase& c : cases) EXPECT_EQ(shape(precbind(c.text)), c.term) << "[" << c.text << "]";
}

TEST(Items, CallLists) {
    // The same comma has three readings. In a call list it separates arguments, inside braces it
    // is an operator, so g({a,b}) holds ((, a) b) as the value of a let, and inside square
    // brackets it is plain text.
    const ReadCase cases[] = {
        {"g(a,b)", "((g a) b)"},
        {"g(a)(b)", "((g a) b)"},
        {"x(y)(z,w)", "(((x y) z) w)"},
        {"(g)(a,b)", "((g a) b)"},
        {"g(k(a,b),c)", "((g ((k a) b)) c)"},
        {"g(a b)", "(g (a b))"},
        {"g(a+b,c\\d)", "((g ((+ a) b)) ((\\ c) d))"},
        {"12(3)", "(12 3)"},
        {"[t](a,b)", "(([t] a) b)"},
        {"K(a)", "(K a)"},
        {"g()", "(g })"},
        {"g(a,)", "((g a) })"},
        {"g(,a)", "((g }) a)"},
        {"g(,)", "((g }) })"},
        {"g([a,b],c)", "((g [a,b]) c)"},
        {"g({a,b})", "(g ((({ }) ((, a) b)) }))"},
        {"x{a,}y", "((({ x) ((, a) })) y)"},
        {"x{,}y", "((({ x) ((, }) })) y)"},
        {"x{(a,b)}y", "((({ x) (a, b)) y)"},
    };
    for (const ReadCase& c : cases) EXPECT_EQ(shape(precbind(c.text)), c.term) << "[" << c.text << "]";
}

// A comma directly inside a parenthesis that the comma check lets pass (after
// an opener, a brace or a unary character) stays with a name or number before
// it and is an item of its own after any other item.
TEST(Items, CommaOutsideACallList) {
    // After a group or a bracketed text the commas stay separate: !((a),,b) yields a, two comma
    // items and b, joined from the left. A number keeps its comma as a name does, so (12,x) begins
    // with the leaf 12, and its comma.
    const ReadCase cases[] = {
        {"!(a,b)", "(! (a, b))"},
        {"!(12,x)", "(! (12, x))"},
        {"g((a,b))", "(g (a, b))"},
        {"!(A,b)", "(! ((A ,) b))"},
        {"!((a),,b)", "(! (((a ,) ,) b))"},
        {"!([t],x)", "(! (([t] ,) x))"},
        {"!(\t,,)", "(! ((\t ,) ,))"},
        {"!(a,,A,)", "(! ((a,, A) ,))"},
    };
    for (const ReadCase& c : cases) EXPECT_EQ(shape(precbind(c.text)), c.term) << "[" << c.text << "]";
}

TEST(Items, LiteralBytes) {
    const std::string nul(1, '\0');
    // A zero byte reads as a line break, while a real line break inside square brackets is
    // dropped. That is why the bracketed text with both of them shows a single break.
    EXPECT_EQ(shape(precbind("[a" + nul + "b]")), "[a\nb]");
    EXPECT_EQ(shape(precbind("[a\nb]")), "[ab]");
    EXPECT_EQ(shape(precbind("[" + nul + "\n]")), "[\n]");
    EXPECT_EQ(shape(precbind(nul)), "\n");
    EXPECT_EQ(shape(precbind("a" + nul + "b")), "((a \n) b)");
    Term t = precbind("[a" + nul + "b]");
    EXPECT_EQ(t.ulen(), size_t(5));

    // The leaf readers, called directly, follow the same rule for both bytes, so it does not
    // depend on going through precbind.
    EXPECT_EQ(shape(poselitr("[x\ny" + nul + "]")), "[xy\n]");
    EXPECT_EQ(shape(poselone(nul)), "\n");
    EXPECT_EQ(shape(poselone("+")), "+");
    EXPECT_EQ(shape(precterm("abc")), "abc");
}

// A number item and a name item read as leaves of their text as written,
// the digits unread, alone and through the parser.
TEST(Items, NumberAndNameLeaves) {
    // Both readers share one signature, so a function pointer lets a single loop check them
    // directly and then through precbind.
    const struct {
        Term (*reader)(std::string);
        std::string item;
    } cases[] = {{precvalu, "05"},  {precvalu, "0"},  {precvalu, "0000"}, {precvalu, "123456789012345678901234567890"},
                 {precterm, "abc"}, {precterm, "x_"}, {precterm, "_"}};
    for (const auto& c : cases) {
        Term leaf = c.reader(c.item);
        EXPECT_TRUE(leaf.o()) << c.item;
        EXPECT_EQ(leaf.u(), c.item);
        EXPECT_EQ(shape(precbind(c.item)), c.item);
    }
}

// Every application and leaf the parser builds is new: nothing is shared.
TEST(Items, NothingShared) {
    // The repeated a is deliberate: if equal leaves were shared, their owner counts would rise
    // above the 2 checked in the loop.
    Term t = precbind("f(a,a)(a){a}a");
    std::vector<Term> work{t};
    size_t nodes = 0;
    while (!work.empty()) {
        Term x = work.back();
        work.pop_back();
        ++nodes;
        EXPECT_EQ(nodecount(x.n), size_t(2));
        // A leaf has no sides, so only applications put more work on the stack.
        if (x.p()) {
            work.push_back(x.r());
            work.push_back(x.q());
        }
    }
    EXPECT_EQ(nodes, size_t(13));
}

// The call runs in a child process, so its stop does not end the test program. The parentheses are
// escaped because the expected output is matched as a regular expression.
TEST(ItemsDeath, OneCharacterLeaf) { EXPECT_DEATH(poselone("ab"), "cstrlone\\(u\\)"); }

}  // namespace

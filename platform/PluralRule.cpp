// A small recursive-descent reader of the plural expression, and its evaluation.
#include "platform/PluralRule.h"

#include <cctype>
#include <vector>

namespace engine {

// A parsed expression: a number, n, or an operator over its operands.
struct PluralRule::Node {
    // Number and Count are leaves, Not has one operand, Binary two and Choice three, in the order
    // condition, yes, no. evaluate indexes operands by these positions without checking, so a new
    // kind needs its own count kept here, in the reader and there.
    enum class Kind { Number, Count, Not, Binary, Choice };
    Kind kind = Kind::Number;
    std::uint64_t number = 0;
    std::string op{};  // of a Binary node
    std::vector<std::shared_ptr<const Node>> operands{};
};

namespace {

using Node = PluralRule::Node;
using NodePtr = std::shared_ptr<const Node>;

// The binary operators from the loosest to the tightest binding.
const std::vector<std::vector<std::string_view>> binaryLevels{
        {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"},
};

// Turns the text into a tree with one method per kind of binding: choice, the loosest, calls
// binary, which calls unary, then primary, which goes back to choice inside parentheses. Each
// leaves at_ just after what it consumed. A null result means failure, with the reason already in
// problem_, so callers only pass the null on.
class ExpressionReader {
public:
    explicit ExpressionReader(std::string_view text) : text_(text) {}

    NodePtr whole() {
        NodePtr expression = choice();
        skipSpaces();
        // A valid expression may still be followed by leftovers: "n 1" parses as n and stops at
        // the 1, which must be refused, not ignored.
        if (expression && at_ != text_.size())
            return fail("unexpected \"" + std::string(text_.substr(at_)) + "\"");
        return expression;
    }
    const std::string& problem() const { return problem_; }

private:
    // Both branches are read by choice itself, so a chain groups to the right as in C: a ? 0 : b ?
    // 1 : 2 is a ? 0 : (b ? 1 : 2).
    NodePtr choice() {
        NodePtr condition = binary(0);
        if (!condition || !take("?"))
            return condition;
        NodePtr yes = choice();
        if (!yes || !take(":"))
            return yes ? fail("a ? without its :") : nullptr;
        NodePtr no = choice();
        if (!no)
            return nullptr;
        return make({.kind = Node::Kind::Choice, .operands = {condition, yes, no}});
    }

    // Reads operands from the next tighter level, then joins them in a loop, so equal operators
    // group to the left: 10 - 3 - 2 becomes (10 - 3) - 2, which is 5. For n % 10 == 1, the level
    // of == gets n % 10 as its left operand, because % sits at a deeper level.
    NodePtr binary(std::size_t level) {
        if (level == binaryLevels.size())
            return unary();
        NodePtr left = binary(level + 1);
        while (left) {
            const std::string_view op = takeOneOf(binaryLevels[level]);
            if (op.empty())
                return left;
            NodePtr right = binary(level + 1);
            if (!right)
                return nullptr;
            left = make({.kind = Node::Kind::Binary, .op = std::string(op), .operands = {left, right}});
        }
        return left;
    }

    NodePtr unary() {
        skipSpaces();
        // A "!=" where an operand should begin is no negation; it is left to primary, which
        // reports it whole.
        if (at_ < text_.size() && text_[at_] == '!' && !(at_ + 1 < text_.size() && text_[at_ + 1] == '=')) {
            ++at_;
            NodePtr operand = unary();
            return operand ? make({.kind = Node::Kind::Not, .operands = {operand}}) : nullptr;
        }
        return primary();
    }

    NodePtr primary() {
        skipSpaces();
        if (take("(")) {
            NodePtr inside = choice();
            if (!inside)
                return nullptr;
            return take(")") ? inside : fail("a ( without its )");
        }
        if (take("n"))
            return make({.kind = Node::Kind::Count});
        // The cast matters because isdigit is undefined for negative char values, which bytes of
        // non-ASCII text can be.
        if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
            std::uint64_t number = 0;
            while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
                number = number * 10 + static_cast<std::uint64_t>(text_[at_++] - '0');
            return make({.kind = Node::Kind::Number, .number = number});
        }
        return fail(at_ < text_.size() ? "unexpected \"" + std::string(text_.substr(at_)) + "\""
                                       : "the expression ends too soon");
    }

    bool take(std::string_view token) {
        skipSpaces();
        // Near the end of the text substr gives fewer characters, so a longer token simply doesn't
        // match. at_ moves only over matched text and so never passes text_.size(), which substr
        // requires.
        if (text_.substr(at_, token.size()) != token)
            return false;
        at_ += token.size();
        return true;
    }

    // The first operator of the list standing here (each list puts the longer ones first), taken;
    // empty when none.
    std::string_view takeOneOf(const std::vector<std::string_view>& ops) {
        skipSpaces();
        for (const std::string_view op : ops) {
            if (text_.substr(at_, op.size()) != op)
                continue;
            at_ += op.size();
            return op;
        }
        return {};
    }

    void skipSpaces() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])))
            ++at_;
    }

    static NodePtr make(Node node) { return std::make_shared<const Node>(std::move(node)); }
    NodePtr fail(std::string why) {
        // The first reason is kept, since it comes from the place where reading actually broke.
        // Returning null lets callers write return fail(...).
        if (problem_.empty())
            problem_ = std::move(why);
        return nullptr;
    }

    // A view, so the text must outlive the reader; the nodes copy what they need and don't depend
    // on it.
    std::string_view text_;
    std::size_t at_ = 0;
    std::string problem_;
};

// Works in unsigned 64-bit numbers, with comparisons and logic giving 1 or 0 as in C. Nothing
// comes back when a division by zero was met, and that passes up through every enclosing operator.
std::optional<std::uint64_t> evaluate(const Node& node, std::uint64_t n) {
    switch (node.kind) {
        case Node::Kind::Number:
            return node.number;
        case Node::Kind::Count:
            return n;
        case Node::Kind::Not: {
            const auto operand = evaluate(*node.operands[0], n);
            return operand ? std::optional<std::uint64_t>(*operand == 0) : std::nullopt;
        }
        case Node::Kind::Choice: {
            const auto condition = evaluate(*node.operands[0], n);
            if (!condition)
                return std::nullopt;
            // Only the chosen branch is evaluated, so n ? 10 / n : 0 gives 0 for n = 0 without
            // meeting the division.
            return evaluate(*node.operands[*condition != 0 ? 1 : 2], n);
        }
        case Node::Kind::Binary:
            break;
    }
    const auto left = evaluate(*node.operands[0], n);
    const auto right = evaluate(*node.operands[1], n);
    if (!left || !right)
        return std::nullopt;
    const std::string& op = node.op;
    const std::uint64_t a = *left;
    const std::uint64_t b = *right;
    if (op == "||")
        return a != 0 || b != 0;
    if (op == "&&")
        return a != 0 && b != 0;
    if (op == "==")
        return a == b;
    if (op == "!=")
        return a != b;
    if (op == "<")
        return a < b;
    if (op == "<=")
        return a <= b;
    if (op == ">")
        return a > b;
    if (op == ">=")
        return a >= b;
    if (op == "+")
        return a + b;
    if (op == "-")
        return a - b;
    if (op == "*")
        return a * b;
    if (b == 0)
        return std::nullopt;
    return op == "/" ? a / b : a % b;
}

// The value of "name=value;" in the field, spaces around it left out; empty when it is not there.
std::string_view fieldValue(std::string_view field, std::string_view name) {
    // A match inside a longer word is passed over: looking for "plural" in "nplurals=2;
    // plural=..." first hits the second letter of "nplurals", where an n stands before it, and the
    // search goes on to the real field.
    for (std::size_t at = field.find(name); at != std::string_view::npos; at = field.find(name, at + 1)) {
        const bool startsWord = at == 0 || field[at - 1] == ';' || std::isspace(static_cast<unsigned char>(field[at - 1]));
        std::size_t after = at + name.size();
        while (after < field.size() && field[after] == ' ')
            ++after;
        if (!startsWord || after >= field.size() || field[after] != '=')
            continue;
        const std::size_t end = field.find(';', after);
        // For "nplurals=2;" after is 8 and end is 10, so one character is taken from position 9:
        // "2". Without a closing semicolon the value runs to the end of the field.
        std::string_view value = field.substr(after + 1, end == std::string_view::npos ? end : end - after - 1);
        while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front())))
            value.remove_prefix(1);
        while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
            value.remove_suffix(1);
        return value;
    }
    return {};
}

}  // namespace

PluralRule::PluralRule(int forms, std::shared_ptr<const Node> expression)
    : forms_(forms), expression_(std::move(expression)) {}

std::optional<PluralRule> PluralRule::read(std::string_view pluralForms, std::string* problem) {
    auto failed = [&](std::string why) -> std::optional<PluralRule> {
        if (problem)
            *problem = std::move(why);
        return std::nullopt;
    };
    const std::string_view count = fieldValue(pluralForms, "nplurals");
    int forms = 0;
    for (const char digit : count) {
        // The check against 100 comes before the next digit is added, so forms can't exceed 1009
        // and the int never overflows, however long the digits run.
        if (!std::isdigit(static_cast<unsigned char>(digit)) || forms > 100)
            return failed("nplurals is not a whole number: \"" + std::string(count) + "\"");
        forms = forms * 10 + (digit - '0');
    }
    // This also catches a missing or empty nplurals, which leaves forms at 0. From here on forms
    // is at least 1, which formFor relies on for its last form.
    if (forms < 1)
        return failed("no nplurals of 1 or more");
    const std::string_view expression = fieldValue(pluralForms, "plural");
    if (expression.empty())
        return failed("no plural expression");
    ExpressionReader reader(expression);
    NodePtr parsed = reader.whole();
    if (!parsed)
        return failed("plural=" + std::string(expression) + ": " + reader.problem());
    return PluralRule(forms, std::move(parsed));
}

PluralRule PluralRule::english() {
    // The result is dereferenced unchecked because this fixed text always parses. Its comparison
    // gives 0 for n = 1 and 1 for any other count, including 0.
    return *read("nplurals=2; plural=(n != 1);");
}

int PluralRule::formFor(std::uint64_t n) const {
    const auto form = evaluate(*expression_, n);
    // The comparison is made in 64 bits before narrowing to int, so a huge value, such as 0 - 1
    // wrapping around, can't turn into a small or negative form.
    if (!form || *form >= static_cast<std::uint64_t>(forms_))
        return forms_ - 1;
    return static_cast<int>(*form);
}

}  // namespace engine

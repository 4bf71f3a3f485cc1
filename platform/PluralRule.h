// A catalog's plural rule, as its header's Plural-Forms field writes it:
//   nplurals=2; plural=(n != 1);
// The expression is C's: the number n, whole numbers, ( ), ! and the operators * / % + - < <= > >= ==
// != && || and ?:, with C's precedence. It picks which of the catalog's forms a count takes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PluralRule {
public:
    struct Node;

    // Nothing when the field is not of that shape, with the reason in `problem`.
    static std::optional<PluralRule> read(std::string_view pluralForms, std::string* problem = nullptr);
    // English's rule: two forms, the first for exactly one.
    static PluralRule english();

    int forms() const { return forms_; }
    // The form for a count, always below forms(): a rule that answers more (or divides by zero)
    // gives the last form.
    int formFor(std::uint64_t n) const;

private:
    PluralRule(int forms, std::shared_ptr<const Node> expression);

    int forms_;
    std::shared_ptr<const Node> expression_;
};

}  // namespace engine

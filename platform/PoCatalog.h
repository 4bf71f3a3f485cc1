// A message catalog in gettext's PO format, read from its text: each message's English (msgid), its
// context where one English text has two translations (msgctxt), its English plural (msgid_plural)
// and its translations (msgstr, or msgstr[0], msgstr[1], … one a plural form), and the header's
// fields with the plural rule. Comments are skipped, obsolete messages (#~) too; a message marked
// fuzzy is kept but not used for lookups.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/PluralRule.h"

namespace engine {

struct PoMessage {
    std::string context;        // empty without a msgctxt
    std::string english;        // msgid
    std::string englishPlural;  // empty for a message without plural forms
    std::vector<std::string> translations;
    bool fuzzy = false;
    int line = 0;  // of its msgid, from 1
};

class PoCatalog {
public:
    // Reads the whole text; what cannot be read is left out and said in problems().
    static PoCatalog read(std::string_view text);

    const std::vector<PoMessage>& messages() const { return messages_; }  // in file order, no header
    // A header field ("Language", "Plural-Forms"), empty when the header has none.
    std::string headerField(std::string_view name) const;
    // The header's rule; English's when it has none or one that cannot be read (said in problems()).
    const PluralRule& plural() const { return plural_; }
    // "LINE: what is wrong", in file order.
    const std::vector<std::string>& problems() const { return problems_; }

    // The message, unless the catalog lacks it or marks it fuzzy.
    const PoMessage* find(std::string_view context, std::string_view english) const;

private:
    std::vector<PoMessage> messages_;
    std::map<std::string, std::string, std::less<>> header_;
    PluralRule plural_ = PluralRule::english();
    std::map<std::pair<std::string, std::string>, std::size_t, std::less<>> index_;
    std::vector<std::string> problems_;
};

}  // namespace engine

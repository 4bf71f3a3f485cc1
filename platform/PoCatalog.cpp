// Reading a PO file line by line: keyword lines start a part of a message, string lines continue it,
// a new msgctxt or msgid after a msgstr starts the next message.
#include "platform/PoCatalog.h"

#include <cctype>

namespace engine {

namespace {

// Turns PO text into messages, header fields, a plural rule and an index for lookups. read()
// gathers one message at a time in a Reader, and its finish step files that message when the next
// one starts or the text ends. An entry with empty context and English fills header_; the others
// go to messages_, with index_ holding their positions. The plural rule comes last, since it is
// read from the header, and plural messages are then checked against it. What does not parse is
// added to problems_ and reading goes on.
std::string_view trimmed(std::string_view line) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())))
        line.remove_prefix(1);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.remove_suffix(1);
    return line;
}

// The text of a quoted C string, escapes resolved; nothing when it is not one.
std::optional<std::string> quoted(std::string_view text) {
    text = trimmed(text);
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return std::nullopt;
    text = text.substr(1, text.size() - 2);
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            return std::nullopt;
        if (text[i] != '\\') {
            value += text[i];
            continue;
        }
        // In "abc\" the last quote is already cut off above, which leaves a backslash with nothing
        // to escape, so the string was never closed.
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
            case 'n':
                value += '\n';
                break;
            case 't':
                value += '\t';
                break;
            case '"':
            case '\\':
                value += text[i];
                break;
            default:
                return std::nullopt;
        }
    }
    return value;
}

// Which part of a message a keyword line fills.
enum class Part { None, Context, English, EnglishPlural, Translation };

// filling points into this object's own message, so a copied or moved Reader would still point
// into the old one. Assigning a fresh Reader{} works because its pointer is null.
struct Reader {
    PoMessage message;
    bool started = false;          // a msgctxt or msgid was read for `message`
    bool translated = false;       // a msgstr was read for it
    bool fuzzyComing = false;      // "#, fuzzy" stood before it
    Part part = Part::None;
    std::string* filling = nullptr;  // the string that continuation lines extend
};

}  // namespace

PoCatalog PoCatalog::read(std::string_view text) {
    PoCatalog catalog;
    Reader reader;
    int lineNumber = 0;
    auto problem = [&](const std::string& what) {
        catalog.problems_.push_back(std::to_string(lineNumber) + ": " + what);
    };
    auto finish = [&] {
        if (!reader.started)
            return;
        if (!reader.translated) {
            problem("the message \"" + reader.message.english + "\" has no msgstr");
        } else if (reader.message.english.empty() && reader.message.context.empty()) {
            // Only reported: the fields below are still merged in, and a later value replaces an
            // earlier one of the same name.
            if (!catalog.messages_.empty() || !catalog.header_.empty())
                problem("a second header");
            std::string_view fields = reader.message.translations.front();
            while (!fields.empty()) {
                const std::size_t end = fields.find('\n');
                const std::string_view field = fields.substr(0, end);
                // Splits at the first colon, so a value may hold more of them: "A: b:c" gives A
                // the value b:c. A line without a colon is skipped.
                const std::size_t colon = field.find(':');
                if (colon != std::string_view::npos)
                    catalog.header_[std::string(trimmed(field.substr(0, colon)))] =
                            std::string(trimmed(field.substr(colon + 1)));
                fields = end == std::string_view::npos ? std::string_view() : fields.substr(end + 1);
            }
        } else {
            std::pair key{reader.message.context, reader.message.english};
            // The first of two equal messages keeps the index entry, so find() never returns the
            // later one, though messages_ holds both. The size is taken before push_back and is
            // thus this message's position.
            if (catalog.index_.contains(key))
                problem("the message \"" + reader.message.english + "\" stands twice");
            else
                catalog.index_.emplace(std::move(key), catalog.messages_.size());
            catalog.messages_.push_back(std::move(reader.message));
        }
        // Also nulls filling, which may point into the message just moved out.
        reader = Reader{};
    };

    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty())
            continue;
        if (line.front() == '#') {
            if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos)
                reader.fuzzyComing = true;
            continue;
        }
        if (line.front() == '"') {
            const auto more = quoted(line);
            if (!reader.filling || !more)
                problem(more ? "a string that continues nothing" : "not a quoted string: " + std::string(line));
            else
                *reader.filling += *more;
            continue;
        }
        const std::size_t space = line.find_first_of(" \t");
        const std::string_view keyword = line.substr(0, space);
        const auto value = quoted(space == std::string_view::npos ? std::string_view() : line.substr(space));
        if (!value) {
            problem("not a keyword and a quoted string: " + std::string(line));
            // Without this, string lines after the bad line would be added to the part before it.
            reader.filling = nullptr;
            continue;
        }
        // A msgid right after msgctxt belongs to the message that msgctxt opened; any other msgid
        // opens a new one.
        if (keyword == "msgctxt" || (keyword == "msgid" && reader.part != Part::Context)) {
            const bool fuzzy = reader.fuzzyComing;
            if (reader.translated || reader.started)
                finish();
            reader.started = true;
            reader.message.fuzzy = fuzzy;
            reader.message.line = lineNumber;
        }
        if (keyword == "msgctxt") {
            reader.message.context = *value;
            reader.filling = &reader.message.context;
            reader.part = Part::Context;
        } else if (keyword == "msgid") {
            reader.message.english = *value;
            reader.message.line = lineNumber;
            reader.filling = &reader.message.english;
            reader.part = Part::English;
        } else if (keyword == "msgid_plural" && reader.part == Part::English) {
            reader.message.englishPlural = *value;
            reader.filling = &reader.message.englishPlural;
            reader.part = Part::EnglishPlural;
        } else if (keyword.starts_with("msgstr") && (reader.part == Part::English || reader.part == Part::EnglishPlural ||
                                                     reader.part == Part::Translation)) {
            // Decided only here, once continuation lines have filled englishPlural, since
            // msgid_plural may open with an empty string.
            const bool plural = !reader.message.englishPlural.empty();
            // Forms must come in order without gaps: after msgstr[0] one translation is held, so
            // only msgstr[1] is accepted. A message without a plural takes a single bare msgstr.
            const std::string expected =
                    plural ? "msgstr[" + std::to_string(reader.message.translations.size()) + "]" : "msgstr";
            if (keyword != expected || (!plural && reader.translated)) {
                problem("\"" + std::string(keyword) + "\" where \"" + expected + "\" belongs");
                reader.filling = nullptr;
                continue;
            }
            reader.message.translations.push_back(*value);
            // Set anew after each push_back, which may move the strings and leave an older pointer
            // dangling.
            reader.filling = &reader.message.translations.back();
            reader.translated = true;
            reader.part = Part::Translation;
        } else {
            problem("\"" + std::string(keyword) + "\" out of place");
            reader.filling = nullptr;
        }
    }
    // The last message has no successor to trigger this, and in a text with only a header the
    // fields are filled here, before the rule is looked up.
    finish();

    const std::string pluralForms = catalog.headerField("Plural-Forms");
    std::string why;
    if (const auto rule = PluralRule::read(pluralForms, &why))
        catalog.plural_ = *rule;
    else
        catalog.problems_.push_back("header: Plural-Forms: " + why);
    // Needs the rule settled above. With a rule of 3 forms, a message with only msgstr[0] and
    // msgstr[1] is reported but stays in the catalog.
    for (const PoMessage& message : catalog.messages_) {
        const std::size_t forms = static_cast<std::size_t>(catalog.plural_.forms());
        if (!message.englishPlural.empty() && message.translations.size() != forms)
            catalog.problems_.push_back(std::to_string(message.line) + ": \"" + message.english + "\" has " +
                                        std::to_string(message.translations.size()) + " plural forms, the rule " +
                                        std::to_string(forms));
    }
    return catalog;
}

std::string PoCatalog::headerField(std::string_view name) const {
    const auto found = header_.find(name);
    return found == header_.end() ? std::string() : found->second;
}

// The result points into messages_, so it must not outlive the catalog. If the first of two equal
// messages is fuzzy, the lookup gives nullptr even when the later one is not.
const PoMessage* PoCatalog::find(std::string_view context, std::string_view english) const {
    const auto found = index_.find(std::pair{std::string(context), std::string(english)});
    if (found == index_.end() || messages_[found->second].fuzzy)
        return nullptr;
    return &messages_[found->second];
}

}  // namespace engine

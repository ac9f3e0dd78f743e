// Splits a pasted C declaration into words with the text helpers alone. What
// it does not recognise stays in the middle entry or becomes empty entries;
// method pre-generation reads the first three entries.
#include "text/prototype_parser.h"

#include "text/declaration_reader.h"

namespace vt::text {

namespace {

struct Parameter {
    std::string type, marker, name;
};

// "Type name", or one of the FAR pointer forms; anything else is left empty.
Parameter ParseParameter(const std::string& field) {
    const std::string p = CollapseSpaces(TrimBlanks(field));
    if (TextPartCount(p, " ") == 2) return {TextPart(p, " ", 0), "", TextPart(p, " ", 1)};
    for (const char* farForm : {" FAR * ", " FAR *", " FAR*"}) {
        if (p.find(farForm) != std::string::npos)
            return {TextPart(p, farForm, 0) + "*", "FAR", TextPart(p, farForm, 1)};
    }
    return {};
}

}  // namespace

std::optional<StringList> ParsePrototype(const std::string& declaration) {
    if (declaration.empty()) return std::nullopt;
    std::string clean = CollapseSpaces(StripControlChars(WithoutComments(declaration)));
    // The compiler's attributes name nothing, wherever they stand: "int
    // __attribute__((deprecated)) f(int level)" declares f.
    if (const std::string bare = WithoutAttributes(clean); bare != clean) clean = TrimBlanks(CollapseSpaces(bare));

    // The parameter text ends at the first ")" or at the second "(".
    std::string head = TextPart(clean, "(", 0);
    std::string parameterText = TextPart(TextPart(clean, "(", 1), ")", 0);
    // A macro that wraps the list in parentheses of its own, as zlib's
    // "crc32 OF((uLong crc, ...))": one word after the function's name and
    // a "(" right after the first one ("f() throw()" is a plain "()"). The
    // macro's name is no part of the head.
    const std::string words = TrimBlanks(head);
    const std::size_t macro = words.find_last_of(' ');
    if (macro != std::string::npos && TrimBlanks(TextPart(clean, "(", 1)).empty() && TextPartCount(clean, "(") > 2) {
        head = words.substr(0, macro);
        parameterText = TextPart(TextPart(clean, "(", 2), ")", 0);
    }

    std::string returnType = TextPart(head, " ", 0);
    const std::string name = TextPart(head, " ", TextPartCount(head, " ") - 1);
    std::string middle = head;
    if (returnType == "virtual") {
        returnType = TextPart(head, " ", 1);
        middle = RemoveText(middle, "virtual ");
    }
    middle = RemoveText(middle, returnType + " ");
    middle = RemoveText(middle, " " + name);

    StringList entries{returnType, middle, name};
    const auto fields = SplitText(parameterText, ",");
    if (!fields) {
        entries.push_back("0");
        return entries;
    }
    entries.push_back(std::to_string(fields->size()));
    for (const std::string& field : *fields) {
        Parameter parameter = ParseParameter(field);
        entries.push_back(std::move(parameter.type));
        entries.push_back(std::move(parameter.marker));
        entries.push_back(std::move(parameter.name));
    }
    return entries;
}

}  // namespace vt::text

// A small reader of member access expressions: names, "->", ".", "*",
// parentheses and subscripts, blanks anywhere between them.
#include "editors/properties/member_path.h"

#include <cctype>
#include <string_view>
#include <utility>

namespace vt::editors::properties {
namespace {

bool IsIdentifierStart(char ch) { return std::isalpha(static_cast<unsigned char>(ch)) || ch == '_'; }
bool IsIdentifierChar(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; }

// What an expression read so far stands for, relative to the structure.
enum class Reached {
    None,       // nothing within the structure
    Variable,   // the structure variable itself, "fS" or "(fS)"
    Structure,  // the structure as a value, "*fS" or "fS[i]"
    Member,     // a member within it, its path kept
};

class MemberPathReader {
public:
    MemberPathReader(std::string_view text, std::string variable) : text_(text), variable_(std::move(variable)) {}

    std::optional<std::string> Read() {
        const Reached reached = Expression();
        SkipBlanks();
        if (reached != Reached::Member || at_ != text_.size()) return std::nullopt;
        return path_;
    }

private:
    // expression := "*" expression | postfix; nested no deeper than a
    // person writes, so that no text can exhaust the stack.
    Reached Expression() {
        if (++depth_ > kDeepest) return Reached::None;
        SkipBlanks();
        const Reached reached =
            Take('*') ? (Expression() == Reached::Variable ? Reached::Structure : Reached::None) : Postfix();
        --depth_;
        return reached;
    }

    // postfix := primary { "->" name | "." name | "[" ... "]" }
    Reached Postfix() {
        Reached reached = Primary();
        while (reached != Reached::None) {
            SkipBlanks();
            if (Take("->")) {
                reached = reached == Reached::Variable ? AddMember() : Reached::None;
            } else if (Take('.')) {
                reached = AddMember();  // "fS.x" of a Wrapper's structure, as "(*fS).x" and "fS[i].x"
            } else if (Peek() == '[') {
                const std::size_t open = at_;
                if (!SkipSubscript()) return Reached::None;
                if (reached == Reached::Variable) {
                    reached = Reached::Structure;
                } else if (reached == Reached::Member) {
                    path_ += WithoutBlanks(text_.substr(open, at_ - open));  // "parts[2]" of an array of records
                } else {
                    reached = Reached::None;
                }
            } else {
                break;
            }
        }
        return reached;
    }

    // primary := the variable | "(" expression ")"
    Reached Primary() {
        SkipBlanks();
        if (Take('(')) {
            const Reached reached = Expression();
            SkipBlanks();
            return Take(')') ? reached : Reached::None;
        }
        return Name() == variable_ ? Reached::Variable : Reached::None;
    }

    Reached AddMember() {
        SkipBlanks();
        const std::string_view name = Name();
        if (name.empty()) return Reached::None;
        if (!path_.empty()) path_ += '.';
        path_ += name;
        return Reached::Member;
    }

    std::string_view Name() {
        if (at_ >= text_.size() || !IsIdentifierStart(text_[at_])) return {};
        const std::size_t start = at_;
        while (at_ < text_.size() && IsIdentifierChar(text_[at_])) ++at_;
        return text_.substr(start, at_ - start);
    }

    // Past a subscript and the brackets it holds; false when it is not closed.
    bool SkipSubscript() {
        int depth = 0;
        for (; at_ < text_.size(); ++at_) {
            if (text_[at_] == '[') ++depth;
            if (text_[at_] == ']' && --depth == 0) {
                ++at_;
                return true;
            }
        }
        return false;
    }

    static std::string WithoutBlanks(std::string_view text) {
        std::string kept;
        for (const char ch : text) {
            if (!std::isspace(static_cast<unsigned char>(ch))) kept += ch;
        }
        return kept;
    }

    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    bool Take(char ch) {
        if (Peek() != ch) return false;
        ++at_;
        return true;
    }
    bool Take(std::string_view token) {
        if (text_.substr(at_, token.size()) != token) return false;
        at_ += token.size();
        return true;
    }
    void SkipBlanks() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }

    static constexpr int kDeepest = 64;

    std::string_view text_;
    std::string variable_;
    std::size_t at_ = 0;
    int depth_ = 0;
    std::string path_;
};

}  // namespace

std::optional<std::string> MemberPathInStructure(const std::string& reference, const std::string& structureName) {
    return MemberPathReader(reference, "f" + structureName).Read();
}

}  // namespace vt::editors::properties

// Names of modal results and colours, and the accelerator marks of captions.
#include "platform/ui/types.h"

#include <array>
#include <cctype>
#include <utility>

namespace vt::ui {

namespace {

// Lower-cases byte by byte; the cast to unsigned char keeps std::tolower defined for negative char
// values.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Index i is the name of the ModalResult whose value is i, so both lookups below depend on this
// order matching the enum.
constexpr std::array kResultNames{"None", "OK", "Cancel", "Yes", "No", "Abort"};

}  // namespace

const char* ModalResultName(ModalResult result) { return kResultNames[static_cast<int>(result)]; }

// Both sides are lower-cased, so "ok", "OK" and "Ok" all give ModalResult::OK.
std::optional<ModalResult> ModalResultFromName(const std::string& name) {
    for (std::size_t i = 0; i < kResultNames.size(); ++i) {
        if (Lower(kResultNames[i]) == Lower(name)) return static_cast<ModalResult>(i);
    }
    return std::nullopt;
}

std::optional<Color> ColorByName(const std::string& name) {
    static const std::pair<const char*, Color> kNames[] = {
        {"black", colors::Black}, {"white", colors::White},   {"navy", colors::Navy},
        {"blue", colors::Blue},   {"green", colors::Green},   {"lime", colors::Lime},
        {"red", colors::Red},     {"maroon", colors::Maroon}, {"gray", colors::Gray},
        {"grey", colors::Gray},   {"silver", colors::Silver}, {"yellow", colors::Yellow},
        {"purple", colors::Purple}, {"teal", colors::Teal},   {"olive", colors::Olive},
        {"window", colors::Window}, {"btnface", colors::ButtonFace},
    };
    std::string key = Lower(name);
    // Only exactly "#" plus six hex digits is read as a number, e.g. "#00FF80" gives 0x00FF80;
    // "#fff" falls through to the name lookup.
    if (key.size() == 7 && key[0] == '#') {
        std::uint32_t rgb = 0;
        for (char c : key.substr(1)) {
            if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
            // The key is already lower-cased, so 'a' to 'f' covers upper-case digits too.
            rgb = rgb * 16 + static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'a' + 10);
        }
        return Color{rgb};
    }
    // "clNavy" becomes "navy" here; a name without the prefix is looked up as given.
    if (key.rfind("cl", 0) == 0) key = key.substr(2);
    for (const auto& [colorName, color] : kNames) {
        if (key == colorName) return color;
    }
    return std::nullopt;
}

std::string StripAccelerators(const std::string& caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A lone "&" at the end has nothing after it and is kept as shown text.
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // "&x" shows x, "&&" shows &
        shown += caption[i];
    }
    return shown;
}

// In "Save && &Quit" the doubled pair is skipped and 'q' is returned.
char AcceleratorOf(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
        ++i;
    }
    // Reached when there is no mark, only "&&" pairs, or just a trailing "&".
    return 0;
}

}  // namespace vt::ui

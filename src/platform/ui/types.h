// Small value types of the control model: modal results, keys, colours,
// fonts, placement, and the "&" accelerator marks of captions.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vt::ui {

// An event handler. Senders are never read by the tool, so handlers take none.
using Handler = std::function<void()>;

enum class ModalResult { None, OK, Cancel, Yes, No, Abort };
const char* ModalResultName(ModalResult result);                     // "OK", "Cancel", ...
std::optional<ModalResult> ModalResultFromName(const std::string& name);  // any letter case

// Keys the model handles itself; every other key belongs to the focused control.
enum class Key { Enter, Escape, Tab, ShiftTab };

// A colour as 0xRRGGBB.
struct Color {
    std::uint32_t rgb = 0;
    static constexpr Color Rgb(int r, int g, int b) {
        return Color{static_cast<std::uint32_t>(((r & 255) << 16) | ((g & 255) << 8) | (b & 255))};
    }
    int Red() const { return (rgb >> 16) & 255; }
    int Green() const { return (rgb >> 8) & 255; }
    int Blue() const { return rgb & 255; }
    bool operator==(const Color&) const = default;
};

// The named colours the windows use.
namespace colors {
inline constexpr Color Black = Color::Rgb(0, 0, 0);
inline constexpr Color White = Color::Rgb(255, 255, 255);
inline constexpr Color Navy = Color::Rgb(0, 0, 128);
inline constexpr Color Blue = Color::Rgb(0, 0, 255);
inline constexpr Color Green = Color::Rgb(0, 128, 0);
inline constexpr Color Lime = Color::Rgb(0, 255, 0);
inline constexpr Color Red = Color::Rgb(255, 0, 0);
inline constexpr Color Maroon = Color::Rgb(128, 0, 0);
inline constexpr Color Gray = Color::Rgb(128, 128, 128);
inline constexpr Color Silver = Color::Rgb(192, 192, 192);
inline constexpr Color Yellow = Color::Rgb(255, 255, 0);
inline constexpr Color Purple = Color::Rgb(128, 0, 128);
inline constexpr Color Teal = Color::Rgb(0, 128, 128);
inline constexpr Color Olive = Color::Rgb(128, 128, 0);
inline constexpr Color Window = White;       // ground of edits and lists
inline constexpr Color ButtonFace = Silver;  // ground of forms and buttons
}  // namespace colors

// "Navy", "clNavy", "green", "#RRGGBB" -> colour; nothing for an unknown name.
std::optional<Color> ColorByName(const std::string& name);

struct Font {
    std::string name = "MS Sans Serif";
    int size = 8;  // points
    Color color = colors::Black;
    bool bold = false;
    bool fixedPitch = false;  // the lists that show aligned columns
    bool operator==(const Font&) const = default;
};

struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Bounds&) const = default;
};

// A control either keeps its bounds or fills its parent.
enum class Align { None, Client };

// The edges of its parent a control keeps its distance to when the parent is
// resized: anchored left and right it grows with the parent's width, anchored
// right only it moves with the right edge; the same for top and bottom.
struct Anchors {
    bool left = true, top = true, right = false, bottom = false;
    bool operator==(const Anchors&) const = default;
};

namespace anchors {
inline constexpr Anchors TopLeft{};
inline constexpr Anchors All{true, true, true, true};            // lists and memos that grow both ways
inline constexpr Anchors Down{true, true, false, true};          // a column that grows downward
inline constexpr Anchors Across{true, true, true, false};        // a row that grows to the right
inline constexpr Anchors TopRight{false, true, true, false};
inline constexpr Anchors BottomLeft{true, false, false, true};
inline constexpr Anchors BottomRight{false, false, true, true};
inline constexpr Anchors BottomAcross{true, false, true, true};  // a bottom row that widens
}  // namespace anchors

// Where a form appears when shown.
enum class Position { Designed, ScreenCenter };

// Captions mark an accelerator with "&"; "&&" stands for a literal "&".
std::string StripAccelerators(const std::string& caption);          // "E&xit && save" -> "Exit & save"
char AcceleratorOf(const std::string& caption);                     // lower-case letter, or 0

}  // namespace vt::ui

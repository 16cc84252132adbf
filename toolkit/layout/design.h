// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

// The vocabulary in which every screen is designed: places in twips, colours as red/green/blue,
// fonts by family and point size. Screens describe themselves with constexpr tables of these and
// never touch pixels or Qt widgets directly.
namespace toolkit {

struct Rgb {
    int red = -1;
    int green = -1;
    int blue = -1;
    constexpr bool isSystem() const { return red < 0; }
};

// The desktop's own colours, for controls designed with them instead of a fixed colour.
inline constexpr Rgb kSystemColour{};

enum class Family { MsSansSerif, TimesNewRoman, SnapItc, Algerian };

struct FontSpec {
    Family family = Family::MsSansSerif;
    double points = 8.25;
};

enum class Kind {
    Label,
    Button,        // painted in its colour, raised 3-D border
    FlatButton,    // painted in its colour, flat thin border
    SystemButton,  // the desktop's ordinary button
    TextBox,       // single line, thin flat border
    Picture,       // an image at natural size, transparent where the image is
    DrawingBox,    // a surface printed on at a text cursor, thin border
};

enum class Align { Left, Centre };

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
};

struct ControlDesign {
    const char* name = "";
    Kind kind = Kind::Label;
    const char* caption = "";  // UTF-8
    TwipsRect place;
    Rgb background = kSystemColour;
    FontSpec font;
    Align align = Align::Left;
    // What a screen reader calls a control that has no caption of its own (a box is named by the
    // label beside it), or one whose caption does not begin with what the ear needs first.
    // Captioned controls are otherwise called by their caption.
    const char* accessibleName = nullptr;
    // What a screen reader hears of a text box while it is empty.
    const char* accessibleWhenEmpty = nullptr;
};

// Reached only when a name is not in the screen's design table, which stops the build.
void misspeltControlName();

struct FrequencyChartDesign;

// A control's designed name, as code, click tables and focus orders refer to it. Only a screen's
// ControlNames makes one, for a name its design table holds; a control added after the table
// holds its name in a design of its own, which alone makes that name.
class ControlName {
  public:
    constexpr const char* text() const { return text_; }

  private:
    friend class ControlNames;
    friend struct FrequencyChartDesign;
    constexpr explicit ControlName(const char* text) : text_(text) {}
    const char* text_;
};

// The names of one screen's design table, checked as the program is compiled.
class ControlNames {
  public:
    constexpr explicit ControlNames(std::span<const ControlDesign> controls)
        : controls_(controls) {}

    consteval ControlName operator()(const char* name) const {
        for (const ControlDesign& c : controls_) {
            if (std::string_view(c.name) == std::string_view(name)) {
                return ControlName(name);
            }
        }
        misspeltControlName();
        return ControlName(name);
    }

    template <std::size_t N>
    consteval std::array<ControlName, N> operator()(const std::array<const char*, N>& names) const {
        return each(names, std::make_index_sequence<N>{});
    }

  private:
    template <std::size_t N, std::size_t... I>
    consteval std::array<ControlName, N> each(const std::array<const char*, N>& names,
                                              std::index_sequence<I...> /*indices*/) const {
        return {(*this)(names[I])...};
    }

    std::span<const ControlDesign> controls_;
};

struct WindowDesign {
    const char* caption = "";  // UTF-8
    Rgb background = kSystemColour;
    bool maximised = true;
    int clientWidth = 0;  // twips, the restored client area
    int clientHeight = 0;
    bool ownSurface = false;  // the window itself can be printed on, beneath its controls
    // The controls whose captions explain the screen: a screen reader reads them when the window
    // opens, as its description.
    std::span<const ControlName> describedBy = {};
};

// A control in a screen's order by number, which the arrows walk beside the Tab order, and the
// number whose digits, typed, reach it; 0 for one the arrows alone reach.
struct NumberedControl {
    ControlName control;
    int number = 0;
};

struct ScreenDesign {
    WindowDesign window;
    std::span<const ControlDesign> controls;
    // The first of these that can take the focus holds it.
    std::span<const ControlName> focusOrder;
    std::span<const NumberedControl> byNumber = {};
};

}  // namespace toolkit
